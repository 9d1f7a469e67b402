/*
 * Checks the youth generator by running CreatCharacter and holding the finished records to the
 * ranges they must keep. The clock is set first in the tests that look at birth dates, because the
 * allowed dates follow from it. Most tests leave the draws to chance and check bounds on many
 * footballers, while the birth date test reads the recorded draws to check the ranges asked for.
 * The last tests send a record through the JSON codec and print a whole squad.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "FootballerFixture.h"
#include "footballer/EXPSystem.h"
#include "footballer/RandomName.h"
#include "footballer/YouthPlayerTables.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Utf8.h"

namespace {

// Tallest generated height by position index.
constexpr int kTallest[13] = {197, 191, 184, 184, 188, 189, 185, 185, 192, 197, 183, 183, 195};
constexpr int kShortest[13] = {177, 170, 165, 165, 165, 165, 165, 165, 176, 175, 165, 165, 176};

// Packs the date as yyyymmdd so that plain integer order is date order: 2006, 8, 1 becomes
// 20060801. An empty field makes stoi throw.
int BirthKey(const Character& c) { return std::stoi(c.year) * 10000 + std::stoi(c.month) * 100 + std::stoi(c.day); }

bool StartsWithSurname(const std::string& name) {
  for (const auto& s : RandomName::surName)
    if (name.rfind(s, 0) == 0) return true;
  return false;
}

// 16 clubs of 33 footballers on 1 August 2022, attached to nodes.
struct NewCareerSquads {
  fc::Node root{"teams"};
  std::vector<Character*> players;
  NewCareerSquads() {
    // The date must be set before the loop, as each birth date is drawn against it.
    SetClockDate(2022, 8, 1);
    // 528 footballers over 13 positions give indexes 0 to 7 41 times and 8 to 12 40 times. The
    // test repeats i % 13 to know which position to expect.
    for (int i = 0; i < 16 * 33; ++i) {
      Character* c = root.AddChild("member")->AddComponent<Character>();
      c->CreatCharacter(i % 13);
      players.push_back(c);
    }
  }
};

}  // namespace

TEST(YouthGenerator, FiveHundredTwentyEightFootballersOfANewCareer) {
  NewCareerSquads world;
  int earliest = 99999999, latest = 0;
  std::map<int, int> byAge;
  for (std::size_t i = 0; i < world.players.size(); ++i) {
    const Character& c = *world.players[i];
    int index = static_cast<int>(i % 13);
    SCOPED_TRACE(c.characterName + " " + c.position.position1);
    int birth = BirthKey(c);
    earliest = std::min(earliest, birth);
    latest = std::max(latest, birth);
    int m = std::stoi(c.month), d = std::stoi(c.day);
    EXPECT_LE(d, GameDate::MonthLength(m));  // July 30 days, February 28
    ++byAge[c.GetAge()];

    EXPECT_GE(c.height, kShortest[index]);
    EXPECT_LE(c.height, kTallest[index]);
    // The first band that reaches the height is the one that applies. Without the break, the
    // taller bands would be checked as well and fail a correct weight. This relies on the bands
    // running from short to tall.
    for (const auto& band : YouthPlayerTables::kWeights) {
      if (c.height <= band.tallest) {
        EXPECT_GE(c.weight, band.kilograms.lo);
        EXPECT_LE(c.weight, band.kilograms.hi);
        break;
      }
    }

    EXPECT_EQ(c.position.position1, Position::Codes()[index]);
    EXPECT_EQ(c.position.position[index], 1);
    EXPECT_NE(c.position.position2, c.position.position3);
    EXPECT_EQ(c.position.position2.find("GK"), std::string::npos);
    EXPECT_EQ(c.position.position3.find("GK"), std::string::npos);
    EXPECT_FALSE(c.position.GetProficientInPosition(c.position.position2));
    EXPECT_FALSE(c.position.GetProficientInPosition(c.position.position3));
    EXPECT_EQ(c.position.position2EXP, 478124);
    EXPECT_EQ(c.position.position3EXP, 183153);
    int flags = 0;
    for (int f : c.position.position) flags += f;
    // The main position takes one flag, which leaves room for at most one more.
    EXPECT_LE(flags, 2);
    if (index != 12) {
      EXPECT_EQ(c.position.position[12], 0);
    }

    for (int k = 0; k < Skill::kCount; ++k) {
      EXPECT_GE(c.characterSkill.skillProp[k], 1);
      EXPECT_LE(c.characterSkill.skillProp[k], 9);
      EXPECT_GE(c.characterSkill.maxSkillProp[k], 2);
      EXPECT_LE(c.characterSkill.maxSkillProp[k], 13);
      EXPECT_EQ(c.characterSkill.skillPropEXP[k], EXPSystem::GetEXP(c.characterSkill.skillProp[k]));
    }
    const Skeleton& s = c.characterSkeleton;
    EXPECT_EQ(s.staminaEXP, EXPSystem::GetEXP(s.stamina));
    EXPECT_GE(s.max_Stamina, 6);
    EXPECT_LE(s.max_Stamina, 13);
    EXPECT_EQ(c.mentality.attitudeEXP, EXPSystem::GetEXP(c.mentality.attitude));
    EXPECT_EQ(c.brawn, c.maxBrawn);
    EXPECT_GT(c.maxBrawn, 0);
    EXPECT_TRUE(StartsWithSurname(c.characterName));
    EXPECT_TRUE(StartsWithSurname(c.mother.parentName));
    EXPECT_EQ(c.father.career, "");
    EXPECT_EQ(c.country, "中国");
    EXPECT_EQ(c.area, "亚洲");
    EXPECT_EQ(c.socialStatus, "新秀");
    EXPECT_EQ(c.reach, 0);
    EXPECT_EQ(c.preferredFoot, "");
    EXPECT_GE(c.characterImageIndex, 0);
    EXPECT_LE(c.characterImageIndex, 19);
    if (c.AreasOnTheFootballField() >= 2) {
      for (int t = 27; t <= 32; ++t) EXPECT_EQ(c.trait.traitIsTrue[t], 0);
    }
  }
  // On 1 August 2022 someone born on 1 August 2006 turns 16 that day, and someone born on 2 August
  // 2003 is still 18 until the next day. One day beyond either end would give an age of 15 or 19.
  EXPECT_GE(earliest, 20030802);
  EXPECT_LE(latest, 20060801);
  EXPECT_EQ(byAge.size(), 3u);  // all 16, 17 or 18
  EXPECT_EQ(byAge.begin()->first, 16);
  EXPECT_EQ(byAge.rbegin()->first, 18);
}

// An empty script fixes no values but makes Asked record every draw with its range. The record
// keeps growing over the 400 rounds, so each round notes its size first and looks only at what was
// added after that.
TEST(YouthGenerator, BirthDateDrawsFollowTheYearAndMonth) {
  SetClockDate(2022, 8, 1);
  fc::RandomSource::Script({});  // record the draws
  int augustOf2006 = 0, augustOf2003 = 0;
  for (int n = 0; n < 400; ++n) {
    std::size_t from = fc::RandomSource::Asked().size();
    Character c;
    c.CreatCharacter(n % 13);
    const auto& asked = fc::RandomSource::Asked();
    // The year draw is recognised by its range, since the number of draws before it is not
    // assumed. Month and day must follow it directly.
    std::size_t y = from;
    while (y < asked.size() && !(asked[y].lo == 2003 && asked[y].hi == 2007)) ++y;
    ASSERT_LT(y + 2, asked.size());
    int year = static_cast<int>(asked[y].value);
    const auto& month = asked[y + 1];
    const auto& day = asked[y + 2];
    EXPECT_EQ(c.year, std::to_string(year));
    // The upper ends are exclusive: {8, 13} means August to December and {1, 9} January to August.
    // The first and last years are cut so that ages stay within 16 to 18.
    const std::map<int, std::pair<int, int>> monthRanges{{2003, {8, 13}}, {2004, {1, 13}}, {2005, {1, 13}}, {2006, {1, 9}}};
    EXPECT_EQ(std::make_pair(month.lo, month.hi), monthRanges.at(year));
    if (year == 2006 && month.value == 8) {
      ++augustOf2006;
      EXPECT_EQ(c.day, "1");
      EXPECT_EQ(day.hi, 100);  // no day draw: the next draw is the height's
    } else if (year == 2003 && month.value == 8) {
      ++augustOf2003;
      EXPECT_EQ(day.lo, 2);
      EXPECT_EQ(day.hi, 32);
    } else {
      EXPECT_EQ(day.lo, 1);
      EXPECT_EQ(day.hi, GameDate::MonthLength(static_cast<int>(month.value)) + 1);
    }
  }
  // Without these counts the two special branches could go untested unnoticed. With even draws,
  // 400 rounds give about 12 in August 2006 and 20 in August 2003.
  EXPECT_GT(augustOf2006, 0);
  EXPECT_GT(augustOf2003, 0);
}

TEST(YouthGenerator, GoalkeeperSkillsWalkedFromTheirStarts) {
  SetClockDate(2022, 8, 1);
  Character c;
  c.CreatCharacter(12);
  EXPECT_EQ(c.position.position1, "GK(门将)");
  // Every skill got a drawn level and potential, none left at the new block's values.
  for (int k = 0; k < Skill::kCount; ++k) {
    EXPECT_GE(c.characterSkill.maxSkillProp[k], 2) << k;
    EXPECT_EQ(c.characterSkill.max_SkillPropEXP[k], EXPSystem::GetEXP(c.characterSkill.maxSkillProp[k])) << k;
  }
  EXPECT_EQ(c.characterSkill.skillProp3.front(), 0);  // group selectors, not skills
}

// 13 and -1 lie just outside the valid indexes 0 to 12. The call must log and return before it
// fills in a name.
TEST(YouthGenerator, BadPositionIndexLeavesTheRecordAlone) {
  Character c;
  c.CreatCharacter(13);
  c.CreatCharacter(-1);
  EXPECT_EQ(c.characterName, "");
  EXPECT_TRUE(fc::Log::Contains("CreatCharacter"));
}

TEST(YouthGenerator, GeneratedFootballerRoundTripsThroughTheCodec) {
  SetClockDate(2022, 8, 1);
  Character c;
  c.CreatCharacter(4);
  c.GetState(c.mentality.attitude);
  std::string text = fc::ToJson(c);
  Character back;
  fc::FromJson(text, back);
  EXPECT_EQ(fc::ToJson(back), text);
  // A tolerance of 0 demands the very same double, so the text must carry numbers without
  // rounding.
  EXPECT_NEAR(back.GetGrade(), c.GetGrade(), 0);
}

TEST(YouthGenerator, PrintsAGeneratedSquad) {
  SetClockDate(2022, 8, 1);
  // A youth squad: back line, midfield and front, goalkeepers last.
  const int squad[] = {9, 9, 9, 9, 10, 10, 11, 11, 8, 8, 8, 5, 5, 5, 6, 6, 7, 7, 4, 4, 4,
                       2, 2, 3, 3, 1, 1, 0, 0, 0, 12, 12, 12};
  std::ostringstream out;
  std::vector<std::unique_ptr<Character>> members;
  for (int index : squad) {
    auto c = std::make_unique<Character>();
    c->CreatCharacter(index);
    c->GetState(c->mentality.attitude);
    bool gk = c->position.position1.find("GK") != std::string::npos;
    double rating = gk ? c->GetGKGrade() : c->GetGrade();
    std::string traits;
    for (int t = 0; t < Trait::kCount; ++t)
      if (c->trait.TraitIsTrue(t)) traits += (traits.empty() ? "" : "、") + c->trait.traitStr[t];
    // Pads by characters, not bytes, since a Chinese character takes three bytes in UTF-8. The min
    // keeps the unsigned subtraction from wrapping: three characters get one space, five get none.
    out << c->characterName << std::string(4 - std::min<std::size_t>(4, fc::Utf8Length(c->characterName)), ' ')
        << "  " << c->GetAge() << "岁 " << c->year << "-" << c->month << "-" << c->day << "  "
        << c->position.position1 << " / " << c->position.position2 << " / " << c->position.position3 << "  "
        << c->height << "cm " << c->weight << "kg  评分 " << std::fixed << std::setprecision(1) << rating
        << "  状态 " << c->state << "  体力 " << c->maxBrawn << "  特性 " << (traits.empty() ? "-" : traits) << "\n";
    EXPECT_GT(rating, 0.39);  // above every level 1
    EXPECT_LT(rating, 20.0);
    members.push_back(std::move(c));
  }
  std::cout << out.str();
  EXPECT_EQ(members.size(), 33u);
}
