/*
 * Gives a footballer his traits and runs down their remaining days. Traits come from a parent's
 * career through SetParentTrait and from a series of percentage draws in SetCharacterTrait; both
 * write through Add and Set, which keep the level and the days of an index in step. SubTraitTime
 * then takes a day off each running trait and switches off those that reach 0. Some traits also
 * change the footballer himself, such as his money, reputation or potentials.
 */
#include "footballer/Trait.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "footballer/Character.h"
#include "platform/Random.h"

// A name's place is its trait index, and the functions below address traits by number, so
// inserting or reordering entries would shift their meaning.
const std::array<std::string, Trait::kCount>& Trait::Names() {
  static const std::array<std::string, kCount> kNames{
      "缺乏锻炼",
      "绝对专注",
      "花天酒地",
      "优良基因",
      "夜场王子",
      "巧舌如簧",
      "不善言谈",
      "忠孝礼廉",
      "泯然众人",
      "鱼跃龙门",
      "孤僻自卑",
      "优良体质",
      "补贴家用",
      "交游广阔",
      "天性好动",
      "天降大任",
      "聚光灯下",
      "脱颖而出",
      "天性叛逆",
      "青出于蓝",
      "严于律己",
      "温文尔雅",
      "勤能补拙",
      "天赋异禀",
      "洞察人心",
      "事半功倍",
      "勤奋",
      "外星人",
      "球王",
      "大师",
      "魔人",
      "妖星",
      "超新星",
      "组织者",
      "洞悉",
      "狙击手",
      "鹰眼",
      "悍将",
      "堡垒",
      "软脚虾",
      "莽夫",
      "玻璃人",
      "虚弱",
      "硬汉",
      "传奇球员",
      "传奇伙伴",
      "领袖",
      "刺头",
      "贪得无厌",
      "忠心耿耿",
      "闲散",
      "懒惰",
      "肝胆相照",
      "分外眼红",
      "乘人之危",
      "助人为乐",
      "诚实可靠",
      "木讷情人",
      "青春恋人",
      "主场宠儿",
      "主场梦魇",
      "客场杀手",
      "迷失客场",
      "亚战王者",
      "欧战王者",
      "联赛王者",
      "杯赛王者",
      "王者",
      "金融巨鳄",
      "独具慧眼",
      "锦上添花",
      "力挽狂澜",
      "眼疾手快"};
  return kNames;
}

// Runs parallel to Names(): the caption at an index describes the trait at that index.
const std::array<std::string, Trait::kCount>& Trait::Captions() {
  static const std::array<std::string, kCount> kCaptions{
      "减少初始体力值。",
      "每天获得心态经验。",
      " 每天减少体能经验。",
      "更容易获得金钱。",
      "夜场花费增加。",
      "增加各类合同金额。",
      "减少职业合同周薪。",
      "获得额外特性。",
      "每天获得稳定性经验值,心态经验值",
      "获得额外特性。",
      "不太想结交朋友。",
      "增加初始体力值。",
      "每周补贴家用,周薪-20%。",
      "获得额外特性。",
      "每天获得体能经验值。",
      "获得额外特性。",
      "每天减少稳定性经验值50。",
      "更容易获得球迷。",
      "体能经验每天减少。",
      "获得额外特性。",
      "加快天赋属性的成长。",
      "加快心理属性的成长。",
      "加快技巧属性的成长。",
      "训练天赋属性会有额外收获。",
      "训练心理属性会有额外收获。",
      "训练技巧属性会有额外收获。",
      "刻苦的人总会有额外的收获。",
      "增加天赋属性潜力值，提高突破成功率。",
      "增加技巧属性潜力值，提高抢点成功率。",
      "增加心理属性潜力值，提高远射成功率。",
      "更容易获得抢点射门。",
      "更容易获得突破射门。",
      "更容易获得远射射门。",
      "在场上能获得更多的球权。",
      "更容易送出威胁传球。",
      "更容易送出传中。",
      "拦截时更有效率。",
      "抢断时更有效率。",
      "解围时更有效率。",
      "更容易丢失球权。",
      "裁判不喜欢这样的球员。",
      "球员变得更容易受伤。",
      "球员变得更容易受伤。",
      "球员不容易受伤。",
      "生涯末期更容易获得合同",
      "退役后可作为传奇伙伴出现",
      "所有人都愿意与你亲近。",
      "不太容易结交朋友。",
      "可以获得一些金钱的收获，不过会让球队讨厌你。",
      "球队最喜欢就是你这样的球员。",
      "你的身体会逐渐变得缓慢。",
      "你会逐渐变得平庸。",
      "你的状态有所提高。",
      "你的状态有所起伏。",
      "提高合约谈判技巧。",
      "你为人人，人人爱你。",
      "诚实的人总会有额外的收获。",
      "恋爱使人心情愉悦。",
      "恋爱使人心情愉悦。",
      "在主场状态更好。",
      "在主场容易迷失。",
      "在客场状态更好。",
      "在客场容易迷失。",
      "经过亚洲冠军杯的洗礼，心理更稳定。",
      "经过欧洲冠军杯的洗礼，心理更稳定。",
      "经过高级别联赛的洗礼，心理更稳定。",
      "经过国家杯赛的洗礼，心理更稳定。",
      "心理属性稳定成长。",
      "投资最终收益增加50%。",
      "投资最终收益增加30%。",
      "投资最终收益增加10%。",
      "减少50%损失。",
      "减少30%损失。"};
  return kCaptions;
}

namespace {

// The name and caption tables every new footballer shares.
using Texts = std::array<std::string, Trait::kCount>;
const std::shared_ptr<const Texts>& SharedNames() {
  static const std::shared_ptr<const Texts> kNames = std::make_shared<const Texts>(Trait::Names());
  return kNames;
}
const std::shared_ptr<const Texts>& SharedCaptions() {
  static const std::shared_ptr<const Texts> kCaptions = std::make_shared<const Texts>(Trait::Captions());
  return kCaptions;
}

}  // namespace

Trait::Trait() : traitStr(SharedNames()), traitCaption(SharedCaptions()) {}

// Gives traits that are already on the same durations SetCharacterTrait uses: 2912 days for 20 to
// 22, permanent for 23 to 25. Days already counted off are overwritten.
void Trait::InitTraitTime() {
  for (int i : {20, 21, 22})
    if (traitIsTrue[i] > 0) traitTime[i] = 2912;
  for (int i : {23, 24, 25})
    if (traitIsTrue[i] > 0) traitTime[i] = -1;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight traits at a time where the processor has the wider vectors.
__attribute__((target_clones("avx2", "default")))
#endif
void Trait::SubTraitTime() {
  // One pass, without branches, so that it runs as vector code.
  for (int i = 0; i < kCount; ++i) {
    // Only positive counts move, so -1 stays permanent and 0 does not slip to -1, which would read
    // as permanent.
    const int days = traitTime[i] - (traitTime[i] > 0 ? 1 : 0);
    traitTime[i] = days;
    // A count going from 1 to 0 clears the level in the same pass. A level set without days is
    // cleared too, so whoever switches a trait on must also write its time.
    traitIsTrue[i] = days == 0 ? 0 : traitIsTrue[i];
  }
}

// Two parents with the same career can raise a trait to level 2. The trait becomes permanent,
// whatever days it had before.
void Trait::Add(int index) {
  traitIsTrue[index] += 1;
  traitTime[index] = -1;
}

// Overwrites level and days, so repeated calls leave the level at 1.
void Trait::Set(int index, int days) {
  traitIsTrue[index] = 1;
  traitTime[index] = days;
}

namespace {

// One trait switched on by a parent's career: added (stacking per parent) or
// set to level 1 (the companion traits 30 to 40).
struct CareerTrait {
  int index;
  bool stacks;
};

struct CareerRow {
  const char* career;
  std::vector<CareerTrait> low;   // draw 0..44
  std::vector<CareerTrait> mid;   // draw 45..89
  std::vector<CareerTrait> high;  // draw 90..99
  int64_t moneyLow;               // draw 0..44
  int64_t moneyRest;              // draw 45..99
};

// Each row's high list is its low and mid lists joined, so the top ten draws bring both sets. The
// career text is the lookup key and must match the caller's string exactly.
const std::vector<CareerRow>& CareerTable() {
  static const std::vector<CareerRow> kCareers{
      {"科研人员", {{0, true}}, {{1, true}, {34, false}}, {{0, true}, {1, true}, {34, false}}, 50000, 50000},
      {"商业精英", {{2, true}}, {{3, true}, {35, false}}, {{2, true}, {3, true}, {35, false}}, 100000, 150000},
      {"大富豪", {{4, true}, {39, false}}, {{5, true}}, {{4, true}, {39, false}, {5, true}}, 500000, 500000},
      {"公务人员",
       {{6, true}, {40, false}},
       {{7, true}, {38, false}},
       {{6, true}, {40, false}, {7, true}, {38, false}},
       50000,
       50000},
      {"上班族", {{8, true}}, {{9, true}, {31, false}}, {{8, true}, {9, true}, {31, false}}, 30000, 30000},
      {"劳务人员", {{10, true}}, {{11, true}, {37, false}}, {{10, true}, {11, true}, {37, false}}, 10000, 10000},
      {"无业游民",
       {{12, true}, {26, true}},
       {{13, true}, {33, false}},
       {{12, true}, {26, true}, {13, true}, {33, false}},
       0,
       0},
      {"奇人异士", {{14, true}}, {{15, true}, {30, false}}, {{14, true}, {15, true}, {30, false}}, 20000, 20000},
      {"演艺人员", {{16, true}}, {{17, true}}, {{16, true}, {17, true}}, 100000, 100000},
      {"运动员", {{18, true}}, {{19, true}, {32, false}}, {{18, true}, {19, true}, {32, false}}, 100000, 100000},
  };
  return kCareers;
}

constexpr int kTimedTraitDays = 728;   // two game years
constexpr int kLifeTraitDays = 2912;   // eight game years

}  // namespace

void Trait::SetParentTrait(const std::string& career, Character& character) {
  for (const CareerRow& row : CareerTable()) {
    // A career that matches no row changes nothing: no traits and no money.
    if (career != row.career) continue;
    fc::Random rng;
    int r = rng.Next(0, 100);
    // A draw of 44 takes the low list, 45 the mid list and 90 the high list.
    const std::vector<CareerTrait>& traits = r <= 44 ? row.low : r <= 89 ? row.mid : row.high;
    for (const CareerTrait& t : traits) {
      if (t.stacks) {
        Add(t.index);
      } else {
        Set(t.index);
      }
    }
    // Money has only two steps, so mid and high draws pay the same: 商业精英 brings 100000 up to 44
    // and 150000 from 45. It is added, so a second parent's share comes on top.
    character.money += r <= 44 ? row.moneyLow : row.moneyRest;
    return;
  }
}

void Trait::SetCharacterTrait(Character& character) {
  fc::Random rng;
  // Draws run from 0 to 99, so "<= 9" is a 10% chance and "== 0" is 1%.
  auto draw = [&rng] { return rng.Next(0, 100); };

  int a = draw();
  if (a <= 9) Set(41);
  int b = draw();
  if (b <= 9) Set(42);
  // Trait 43 excludes 41 and 42, though those two may occur together. The draw stands first in the
  // condition so that it is made even when a or b already rules the trait out; the chance is 10%
  // of 81%, or 8.1%.
  if (draw() <= 9 && a > 9 && b > 9) Set(43);

  int c = draw();
  if (c <= 4) Set(46, kTimedTraitDays);
  // 47 is possible only where 46 failed, which makes its chance 5% of 95%, or 4.75%.
  if (draw() <= 4 && c >= 5) {
    Set(47, kTimedTraitDays);
    // The trait comes with one point of attitude that lasts the same 728 days.
    character.temporaryAttitude.temporaryAttitude.push_back({1, kTimedTraitDays});
  }
  int d = draw();
  if (d <= 4) Set(48, kTimedTraitDays);
  // 48 and 49 exclude each other in the same way as 46 and 47.
  if (draw() <= 4 && d >= 5) Set(49, kTimedTraitDays);

  int e = draw();
  if (e <= 4) Set(50, kTimedTraitDays);
  int f = draw();
  if (f <= 4) Set(51, kTimedTraitDays);
  // Needs both 50 and 51 to have missed: 30% of 95% of 95%, about 27%. Unlike those two it has no
  // day limit.
  if (draw() <= 29 && e > 4 && f > 4) Set(26);

  if (draw() <= 19) {
    Set(55);
    character.fansNumber += 500000;
    character.reputation += 50;
  }
  for (int index : {56, 57, 58})
    if (draw() <= 9) Set(index);
  // Each index has its own draw, so a footballer may get none or all three.
  for (int index : {20, 21, 22})
    if (draw() <= 19) Set(index, kLifeTraitDays);
  for (int index : {23, 24, 25})
    if (draw() <= 19) Set(index);

  // Traits 27 to 32 are drawn only for zones 0 and 1; other footballers skip these draws entirely.
  int zone = character.AreasOnTheFootballField();
  if (zone == 0 || zone == 1) {
    // A whole-number draw cannot express 0.2%, hence the fraction: about one footballer in 500 for
    // each of the three.
    if (rng.NextDouble() * 100 < 0.2) {
      Set(27);
      character.characterSkeleton.SetSkeletonTrait12();
    }
    if (rng.NextDouble() * 100 < 0.2) {
      Set(28);
      // Lifts the skill potentials present at this moment, so they must be filled in before this
      // method runs; values written later would replace the floor of 12.
      character.characterSkill.SetSkillTrait12();
    }
    if (rng.NextDouble() * 100 < 0.2) {
      Set(29);
      character.mentality.SetMentalityTrait12();
    }
    for (int index : {30, 31, 32})
      if (draw() == 0) Set(index);
  }

  // From here on the zone no longer matters. 33 to 38 have a 1% chance each, 39 and 40 have 2%.
  for (int index : {33, 34, 35, 36, 37})
    if (draw() == 0) Set(index);
  if (draw() == 0) Set(38);
  for (int index : {39, 40})
    if (draw() <= 1) Set(index);
}
