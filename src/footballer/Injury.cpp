/*
 * Gives footballers injuries, counts the days down and leaves after-effects on recovery. SetInjury
 * and SecondaryInjury draw a grade from a band table, then the days from that band, while
 * SetPlotInjury fixes the grade at 2. New days are added to those still left, so overlapping
 * injuries lengthen one absence instead of running side by side. The match and story paths pass
 * their days through the medical room and may mail the user; the secondary path does neither.
 */
#include "footballer/Injury.h"

#include <array>
#include <memory>

#include "calendar/GameDate.h"
#include "career/MailBox.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "world/WorldLookups.h"
#include "world/WorldState.h"

namespace {

// The name pools of grades 5 to 1 that every new footballer shares.
using Pools = std::array<std::shared_ptr<const std::vector<std::string>>, 5>;
// Built once, on the first call. Index 0 holds grade 5 and index 4 grade 1, the order in which the
// constructor hands them out.
const Pools& SharedPools() {
  static const Pools kPools = [] {
    const std::vector<std::string> names[5] = {
        {"脊椎错位(头部)", "鼻梁骨骨折(头部)", "严重脑震荡(头部)",
         "肾脏移植(上半身)", "肩部韧带断裂(上半身)", "手臂骨折(上半身)",
         "十字韧带撕裂(大腿)", "半月板摘除(大腿)", "大腿肌肉撕裂(大腿)",
         "跟腱撕裂(小腿)", "脚掌骨裂(小腿)", "小骨骨折(小腿)"},
        {"脊椎弯曲(头部)", "后脑撞击伤(头部)", "眼部充血(头部)",
         "指骨骨裂(上半身)", "胸腔气息紊乱(上半身)", "手腕骨折(上半身)",
         "髌骨肌腱断裂(大腿)", "十字韧带拉伤(大腿)", "半月板损伤(大腿)",
         "跟腱拉伤(小腿)", "脚踝拉伤(小腿)", "脚趾骨折(小腿)"},
        {"暂时性失聪(头部)", "急性中耳炎(头部)", "太阳穴红肿(头部)",
         "手臂脱臼(上半身)", "阑尾炎手术(上半身)", "背部痉挛(上半身)",
         "大腿肌肉拉伤(大腿)", "膝盖红肿(大腿)", "腹股沟拉伤(大腿)",
         "踝关节错位(小腿)", "胫骨后踝骨折(小腿)", "距骨外侧突骨折(小腿)"},
        {"鼻梁骨挫伤(头部)", "轻微脑震荡(头部)", "头部撞击伤(头部)",
         "手指挫伤(上半身)", "腹部肌肉拉伤(上半身)", "胃痉挛(上半身)",
         "大腿撞击伤(大腿)", "膝盖撞击伤(大腿)", "小腿撞击伤(小腿)",
         "脚踝撞击伤(小腿)"},
        {"病毒性感冒", "发烧", "腹泻", "食物中毒", "踝关节突发性不适",
         "膝盖训练扭伤", "腹股沟训练拉伤", "胸腔训练撞击", "头部训练撞击"}};
    Pools pools;
    for (int i = 0; i < 5; ++i)
      pools[i] = std::make_shared<const std::vector<std::string>>(names[i]);
    return pools;
  }();
  return kPools;
}

}  // namespace

Injury::Injury()
    : injuryName5(SharedPools()[0]), injuryName4(SharedPools()[1]),
      injuryName3(SharedPools()[2]), injuryName2(SharedPools()[3]),
      injuryName1(SharedPools()[4]) {}

namespace {

// Grade and base days of an injury: draw bands of 0..99 and day ranges
// (both ends included).
struct InjuryBand {
  // Highest draw of the band, included; the band begins just after the previous one's.
  int lastDraw;
  int grade;
  int minDays;
  int maxDays;
};
// The chances are 45, 35, 15, 4 and 1 percent for grades 1 to 5, the steps between neighbouring
// lastDraw values.
constexpr InjuryBand kMatchInjuryBands[] = {
    {44, 1, 1, 15}, {79, 2, 15, 30}, {94, 3, 30, 90}, {98, 4, 90, 180}, {99, 5, 180, 364}};
// Leans to graver injuries than the match table: 32, 30, 25, 10 and 3 percent, with the same days
// per grade.
constexpr InjuryBand kSecondaryInjuryBands[] = {
    {31, 1, 1, 15}, {61, 2, 15, 30}, {86, 3, 30, 90}, {96, 4, 90, 180}, {99, 5, 180, 364}};

// Returns the first band whose lastDraw reaches the draw, so a table has to be sorted by lastDraw.
// A draw of 40 is grade 1 in the match table but grade 2 in the secondary one.
template <size_t N>
const InjuryBand& BandOf(const InjuryBand (&bands)[N], int draw) {
  for (const auto& band : bands)
    if (draw <= band.lastDraw) return band;
  return bands[N - 1];
}

// Medical room percentages: a draw range (both ends included) and whether it
// shortens or lengthens the time off.
struct MedicalRoom {
  const char* grade;
  int minPercent;
  int maxPercent;
  bool shortens;
};
constexpr MedicalRoom kMedicalRooms[] = {
    {"S", 30, 40, true}, {"A", 20, 30, true}, {"B", 10, 20, true},
    {"C", 0, 10, true},  {"D", 0, 10, false}, {"E", 10, 20, false}};

// Frailty after a serious injury: the chance (of 100) of becoming
// injury-prone, for ages 16..20 (trait 41) and 21..26 (trait 42).
struct Frailty {
  int young;
  int adult;
};
Frailty FrailtyOf(int grade) {
  switch (grade) {
    case 3: return {10, 5};
    case 4: return {30, 30};
    case 5: return {60, 60};
    default: return {0, 0};
  }
}

constexpr int kTraitGlass = 41;
constexpr int kTraitFrail = 42;
constexpr int kTraitTough = 43;

}  // namespace

const std::vector<std::string>& Injury::Pool(int grade) const {
  switch (grade) {
    case 5: return injuryName5.Get();
    case 4: return injuryName4.Get();
    case 3: return injuryName3.Get();
    case 2: return injuryName2.Get();
    default: return injuryName1.Get();
  }
}

std::string Injury::DrawName(int grade) const {
  const auto& pool = Pool(grade);
  // A load can replace the pools, and an empty one has no index to draw.
  if (pool.empty()) return "";
  fc::Random rng;
  return pool[rng.Next(0, static_cast<int>(pool.size()))];
}

void Injury::SetInjury(Character& character, const std::string& medicalRoomGrade) {
  fc::Random rng;
  const InjuryBand& band = BandOf(kMatchInjuryBands, rng.Next(0, 100));
  const int baseDays = rng.Next(band.minDays, band.maxDays + 1);
  // Only a graver injury takes over the name and grade; an equal or milder one just adds its days
  // below.
  if (injuryGrade < band.grade) {
    injuryName = DrawName(band.grade);
    injuryGrade = band.grade;
  }
  injuryTime += MedicalRoomGradeAdjustingTime(character, baseDays, medicalRoomGrade);

  if (band.grade >= 3) {
    const int age = character.GetAge();
    const Frailty frailty = FrailtyOf(band.grade);
    int trait = -1;
    int threshold = 0;
    if (age >= 16 && age <= 20) {
      trait = kTraitGlass;
      threshold = frailty.young;
    } else if (age >= 21 && age <= 26) {
      trait = kTraitFrail;
      threshold = frailty.adult;
    }
    // A draw of 0..99 is below the threshold in that many cases of 100: at age 18 a grade 4 injury
    // brings trait 41 with 30 percent. Trait 43 blocks it. Ages outside 16..26 leave trait at -1,
    // which must be ruled out before it serves as an index.
    if (trait >= 0 && rng.Next(0, 100) < threshold && !character.trait.TraitIsTrue(kTraitTough)) {
      character.trait.traitIsTrue[trait] = 1;  // on for good
      character.trait.traitTime[trait] = -1;
    }
  }

  // True when the new injury took over or equals the standing grade; a milder one sends nothing.
  // The mail has to come after the days are added, because its text quotes the total.
  if (injuryGrade == band.grade && &character == world::playerCharacter) SendInjuryMail(character);
}

// A standing injury of grade 3 or more keeps its name and grade and sends no mail, but still gets
// the extra days.
void Injury::SetPlotInjury(Character& character, const std::string& medicalRoomGrade) {
  fc::Random rng;
  if (injuryGrade < 2) {
    injuryName = DrawName(2);
    injuryGrade = 2;
  }
  const int baseDays = rng.Next(15, 31);
  injuryTime += MedicalRoomGradeAdjustingTime(character, baseDays, medicalRoomGrade);
  if (injuryGrade == 2 && &character == world::playerCharacter) SendInjuryMail(character);
}

void Injury::SendInjuryMail(const Character& character) const {
  Mail mail;
  mail.title = "伤病邮件";
  mail.fromName = "主教练:";
  // Without a club the sender stays the bare title.
  if (const Team* club = world::ClubOf(character)) mail.fromName += club->coach.coachName;
  mail.year = GameDate::year;
  mail.month = GameDate::month;
  mail.day = GameDate::day;
  if (injuryGrade == 1) {
    mail.context = "经过队医的诊断，你目前的伤病为" + injuryName + "，它不会影响你参加比赛，不过你还要随时注意自己的身体。";
  } else {
    mail.context = "经过队医的诊断，我们得到一个很不幸的消息，你遭遇了" + injuryName + "，你将缺席" +
                   std::to_string(injuryTime) + "天，在此期间你无法上场比赛，球队会为你安排恢复性训练。";
  }
  MailState::Running().mails.push_back(std::move(mail));
}

// The parameter hides the field of the same name: the field is left alone here and the caller adds
// the result. Grade "A" with a draw of 25 turns 20 days into 20 + 500 * -0.01 = 15; grade "E" with
// a draw of 15 turns them into 23. The career totals grow at every call, so call it once per
// injury.
int Injury::MedicalRoomGradeAdjustingTime(Character& character, int injuryTime, const std::string& medicalRoomGrade) {
  character.allInjuryCount += 1;
  int result = -1;
  for (const auto& room : kMedicalRooms) {
    if (medicalRoomGrade != room.grade) continue;
    fc::Random rng;
    const int percent = rng.Next(room.minPercent, room.maxPercent + 1);
    const int product = percent * injuryTime;
    const double days = room.shortens ? injuryTime + product * -0.01 : product * 0.01 + injuryTime;
    result = fc::RoundAwayToInt(days);
    break;
  }
  character.allInjuryTime += result;
  return result;
}

// SubInjuryTime calls this only while days are left, so the part after the return runs once per
// recovery, when the count hits 0.
void Injury::CountDown(Character& character) {
  injuryTime -= 1;
  if (injuryTime > 0) return;

  auto& attitude = character.temporaryAttitude.temporaryAttitude;
  auto& growth = character.temporaryGrowthGrade;
  // The grade standing at the end decides, whichever injury set it. Grade 1 leaves nothing;
  // attitude suffers from grade 2 up, skeleton growth from grade 3 up, skill and mentality growth
  // at grade 5 only. The grade must therefore be cleared after this switch.
  switch (injuryGrade) {
    case 2:
      attitude.push_back({-2, 14});
      break;
    case 3:
      attitude.push_back({-3, 21});
      growth.skeletonTemporaryGrowthGrade.push_back({-1, 364});
      break;
    case 4:
      attitude.push_back({-4, 28});
      growth.skeletonTemporaryGrowthGrade.push_back({-1, -1});
      break;
    case 5:
      attitude.push_back({-5, 42});
      growth.skeletonTemporaryGrowthGrade.push_back({-1, -1});
      growth.skillTemporaryGrowthGrade.push_back({-1, -1});
      growth.mentalityTemporaryGrowthGrade.push_back({-1, -1});
      break;
    default:
      break;
  }
  injuryName.clear();
  injuryGrade = 0;
}

// With a margin above 10 the chance is flat: draws 0..sureChance count, so 2 means 3 percent. From
// a margin of 10 down it starts at base and climbs by slope per point: brawn 40 against 60 minutes
// in a match gives 30 * 0.003 + 0.03 = 0.12.
void Injury::SecondaryInjury(int brawn, int playingTime, int sureChance, double slope, double base) {
  fc::Random rng;
  const int margin = brawn - playingTime;
  const bool injured = margin > 10 ? rng.Next(0, 100) <= sureChance
                                   : rng.NextDouble() < (playingTime - brawn + 10) * slope + base;
  if (!injured) return;
  const InjuryBand& band = BandOf(kSecondaryInjuryBands, rng.Next(0, 100));
  const int days = rng.Next(band.minDays, band.maxDays + 1);
  injuryName = DrawName(band.grade);
  injuryGrade = band.grade;
  injuryTime += days;
}

void Injury::CompetitionSecondaryInjury(int brawn, const CompetitionSystem::TeamMemberInformation& information) {
  SecondaryInjury(brawn, information.playingTime, 2, 0.003, 0.03);
}

// Brawn 40 against 60 minutes gives 30 * 0.002 + 0.02 = 0.08 here.
void Injury::TrainingSecondaryInjury(int brawn, const CompetitionSystem::TeamMemberInformation& information) {
  SecondaryInjury(brawn, information.playingTime, 1, 0.002, 0.02);
}

// A sureChance of 0 still lets draw 0 count, hence 1 percent.
void Injury::GymSecondaryInjury(int brawn, const CompetitionSystem::TeamMemberInformation& information) {
  SecondaryInjury(brawn, information.playingTime, 0, 0.001, 0.01);
}
