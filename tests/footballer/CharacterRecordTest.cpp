/*
 * Checks the whole footballer record: its field list, its starting values, its trip through JSON,
 * the sharing of its name tables and its cloning. One helper fills a record with values unlike the
 * defaults, so that a field lost in saving or copying shows up. The round trip and the clone test
 * both start from that record, and the clone test also pins which parts are left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "footballer/Character.h"
#include "platform/Json.h"
#include "platform/Node.h"

namespace {

// A footballer with every block holding something other than its defaults.
void FillEverything(Character& c) {
  c.characterName = "赵伟";
  c.area = "亚洲";
  c.country = "中国";
  c.year = "2005";
  c.month = "3";
  c.day = "10";
  c.height = 181;
  c.weight = 72;
  c.reach = 185;
  c.preferredFoot = "左脚";
  // Larger than a 32-bit integer can hold, so the round trip also proves that money keeps its full
  // width.
  c.money = 5000000000LL;
  c.uniformNumber = 9;
  c.socialStatus = "新秀";
  c.characterImageIndex = 7;
  c.location = "上海";
  c.brawn = 90;
  c.maxBrawn = 145;
  c.state = "A";
  c.position.position1 = "ST(中锋)";
  // Raises the flag in the position array. Clone carries that array over but not the position1
  // text, so the clone test relies on this call.
  c.position.SetPosition1("ST(中锋)");
  c.position.position2 = "CF(影锋)";
  c.position.position2EXP = 478124;
  c.position.position2Level = 10;
  c.father.parentName = "钱刚";
  c.father.career = "运动员";
  c.mother.height = 165;
  c.characterSkeleton.PropLevel(3, 4, 5, 6, 7, 8, 9, 10, 11, 2);
  c.characterSkeleton.SetEXP();
  c.characterSkill.skillProp[4] = 9;
  c.characterSkill.skillProp1 = {0, 4, 5};
  c.mentality.PropMaxLevel(11, 12, 13, 14, 15);
  c.trait.traitIsTrue[41] = 1;
  c.trait.traitTime[41] = -1;
  c.skillGrade = "B";
  c.skillAddition = 0.65;
  c.ageAddition = 0.35;
  c.ageAttenuation = 0.5;
  c.isYouthTrainingCampPlayer = true;
  c.youthTrainingCampTeamNumber = 4;
  c.teamName = "青训营";
  c.trustValueOfHeadCoach = 70;
  c.teamPosition = "主力";
  c.seasonTeamPosition = "核心/队长";
  c.fansNumber = 500000;
  c.reputation = 50;
  c.penaltyOrder = 1;
  c.freeKickOrder = 2;
  c.currentYellowCard = 1;
  c.yellowCard = 3;
  c.redCard = 1;
  c.numberOfSuspensions = 1;
  CompetitionInformation::Information match;
  match.numberOfSnatchGoals = 2;
  match.isMVP = true;
  // 8.25 has an exact binary form, so the loaded value can be compared with plain equality.
  match.competitionGrade = 8.25;
  c.competitionInformation.competitionInformation.push_back(match);
  CompetitionInformation::CompetitionSeason season;
  season.seasonTime = "2022-2023赛季";
  season.competitionGradeOfaverage = 7.1;
  c.competitionInformation.competitionSeasons.push_back(season);
  c.competitionInformation.goals = 2;
  c.injury.injuryName = "发烧";
  c.injury.injuryGrade = 1;
  c.injury.injuryTime = 3;
  c.temporaryAttitude.temporaryAttitude.push_back({-2, 14});
  c.temporaryGrowthGrade.skeletonTemporaryGrowthGrade.push_back({-1, 364});
  c.allInjuryCount = 2;
  c.allInjuryTime = 17;
  c.PlayerDressingRoomRank = "E";
  c.characterValue = 1000000;
}

}  // namespace

// The field list drives the JSON text, which starts with characterName and ends with
// characterValue, so adding or moving a field changes the saved form. The count is checked at
// compile time, the order by sampled indices from 0 to 59.
TEST(CharacterRecord, HasSixtyFieldsInOrder) {
  static_assert(fc::kFieldCount<Character> == 60);
  const auto& names = fc::kFieldNamesOf<Character>;
  EXPECT_EQ(names[0], "characterName");
  EXPECT_EQ(names[18], "position");
  EXPECT_EQ(names[24], "trait");
  EXPECT_EQ(names[52], "competitionInformation");
  EXPECT_EQ(names[59], "characterValue");
}

TEST(CharacterRecord, ConstructorDefaults) {
  Character c;
  EXPECT_EQ(c.skillGrade, "C");
  EXPECT_EQ(c.skeletonGrade, "C");
  EXPECT_EQ(c.mentalityGrade, "C");
  EXPECT_EQ(c.teamPosition, "");
  EXPECT_EQ(c.state, "");
  EXPECT_EQ(c.position.positionStrs[12], "GK(门将)");
  EXPECT_EQ(c.position.position2Level, 1);
  EXPECT_EQ(c.characterSkeleton.antipodal, 1);
  EXPECT_EQ(c.characterSkill.skillProp[28], 1);
  EXPECT_EQ(c.characterSkill.skillStr[25], "门将站位");
  EXPECT_EQ(c.mentality.max_Attitude, 10);
  EXPECT_EQ(c.trait.traitStr[72], "眼疾手快");
  // The leading space is part of the caption, so trimming the table would fail here.
  EXPECT_EQ(c.trait.traitCaption[2], " 每天减少体能经验。");
  EXPECT_EQ(c.injury.injuryName5.size(), 12u);
  EXPECT_EQ(c.injury.injuryName2.size(), 10u);
  EXPECT_EQ(c.injury.injuryName1.size(), 9u);
  EXPECT_TRUE(c.competitionInformation.competitionInformation.empty());
}

TEST(CharacterRecord, FullRecordRoundTripsThroughTheCodec) {
  Character original;
  FillEverything(original);
  std::string text = fc::ToJson(original);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. The next check ends in the closing brace and so pins the last two fields.
  EXPECT_EQ(text.rfind("{\"characterName\":\"赵伟\",\"area\":", 0), 0u);
  EXPECT_NE(text.find("\"PlayerDressingRoomRank\":\"E\",\"characterValue\":1000000}"), std::string::npos);

  Character loaded;
  fc::FromJson(text, loaded);
  // Encoding the loaded record again compares every saved field at once, nested blocks and lists
  // included. A field that the encoder left out would be missing from both texts, which is why
  // some values are also checked directly.
  EXPECT_EQ(fc::ToJson(loaded), text);
  EXPECT_EQ(loaded.money, 5000000000LL);
  EXPECT_EQ(loaded.competitionInformation.competitionInformation.at(0).competitionGrade, 8.25);
  EXPECT_EQ(loaded.temporaryAttitude.temporaryAttitude.at(0).durationDays, 14);
}

TEST(CharacterRecord, MissingMembersKeepTheConstructorsValues) {
  Character loaded;
  // A partial save overlays a constructed record: named members are written, absent ones keep
  // their defaults, and an unknown member is skipped even when its value is a list.
  fc::FromJson(R"({"characterName":"孙勇","brawn":80,"mentality":{"attitude":7},"unknownMember":[1,2]})", loaded);
  EXPECT_EQ(loaded.characterName, "孙勇");
  EXPECT_EQ(loaded.brawn, 80);
  EXPECT_EQ(loaded.mentality.attitude, 7);
  EXPECT_EQ(loaded.mentality.max_Attitude, 10);  // missing inside a block too
  EXPECT_EQ(loaded.skillGrade, "C");
  EXPECT_EQ(loaded.trait.traitStr[0], "缺乏锻炼");
  EXPECT_EQ(loaded.position.positionStrs[0], "ST(中锋)");
}

TEST(CharacterRecord, NameTablesAreSharedUntilARecordGetsItsOwn) {
  // Every new footballer reads the same trait and injury name tables; a load
  // or a write gives one record its own, and the others keep theirs.
  Character a, b;
  // Equal addresses, not just equal texts, show that both records read one table in memory.
  EXPECT_EQ(&a.trait.traitStr.Get(), &b.trait.traitStr.Get());
  EXPECT_EQ(&a.injury.injuryName3.Get(), &b.injury.injuryName3.Get());
  EXPECT_EQ(&a.characterSkill.skillStr.Get(), &b.characterSkill.skillStr.Get());
  EXPECT_EQ(&a.position.positionStrs.Get(), &b.position.positionStrs.Get());
  EXPECT_EQ(fc::ToJson(a.trait).rfind(R"({"traitStr":["缺乏锻炼","绝对专注",)", 0), 0u);

  std::string text = fc::ToJson(a);
  const std::string pool = R"("injuryName1":["病毒性感冒","发烧",)";
  ASSERT_NE(text.find(pool), std::string::npos);
  // Closes the list after one name and hands the remaining eight to an unknown member, so the text
  // stays valid JSON. On loading, injuryName1 gets a single entry and the rest is ignored.
  text.replace(text.find(pool), pool.size(), R"("injuryName1":["感冒"],"unused":["发烧",)");
  text.replace(text.find("缺乏锻炼"), std::string("缺乏锻炼").size(), "新的特性");
  fc::FromJson(text, a);
  EXPECT_EQ(a.trait.traitStr[0], "新的特性");
  EXPECT_EQ(a.injury.injuryName1.Get(), std::vector<std::string>{"感冒"});
  const std::string saved = fc::ToJson(a);
  // In the new save, injuryName follows directly after the shortened list: the unknown member was
  // not kept.
  EXPECT_NE(saved.find(R"("injuryName1":["感冒"],"injuryName":)"), std::string::npos);
  EXPECT_NE(saved.find(R"("traitStr":["新的特性","绝对专注",)"), std::string::npos);
  EXPECT_EQ(b.trait.traitStr[0], "缺乏锻炼");
  EXPECT_EQ(b.injury.injuryName1.size(), 9u);

  Injury copy = a.injury;
  // Own() gives the record a table it may write to. The copy came from a record that already had
  // its own table, and the write still must not reach that one; the next line does the same to a
  // table b was still sharing.
  copy.injuryName1.Own()[0] = "发烧";
  b.injury.injuryName2.Own()[0] = "挫伤";
  EXPECT_EQ(a.injury.injuryName1[0], "感冒");
  EXPECT_EQ(copy.injuryName1[0], "发烧");
  EXPECT_EQ(b.injury.injuryName2[0], "挫伤");
  // Built after the writes, so it would show a change that had leaked into the shared tables.
  const Character fresh;
  EXPECT_EQ(fresh.injury.injuryName2[0], "鼻梁骨挫伤(头部)");
  EXPECT_EQ(fresh.trait.traitStr[0], "缺乏锻炼");

  // A table of fixed length still refuses a list of another length.
  Trait t;
  // Unlike injuryName1, which accepted one name in place of nine, this table throws when the
  // length differs.
  EXPECT_THROW(fc::FromJson(R"({"traitCaption":["一"]})", t), fc::JsonError);
}

TEST(CharacterRecord, CloneIsASecondRecordOnTheSameNode) {
  fc::Node node("member");
  Character* source = node.AddComponent<Character>();
  FillEverything(*source);
  // Clone adds the new record to the source's node. The source pointer is used again afterwards,
  // so adding a component must not move the existing ones.
  Character* copy = source->Clone();
  ASSERT_NE(copy, source);
  EXPECT_EQ(node.GetComponents<Character>().size(), 2u);
  EXPECT_EQ(copy->characterName, "赵伟");
  EXPECT_EQ(copy->year, "2005");
  EXPECT_EQ(copy->day, "");  // the copy has no birth day
  EXPECT_EQ(copy->state, "A");
  EXPECT_EQ(copy->characterSkeleton.legStrength, 10);
  // Levels are carried over but their experience is not: legStrength stays 10 while legStrengthEXP
  // is 0, although the source had called SetEXP.
  EXPECT_EQ(copy->characterSkeleton.legStrengthEXP, 0);
  EXPECT_EQ(copy->characterSkill.skillProp[4], 9);
  EXPECT_EQ(copy->position.position[0], 1);
  EXPECT_EQ(copy->position.position1, "");
  EXPECT_EQ(copy->trustValueOfHeadCoach, 0);
  EXPECT_EQ(copy->injury.injuryGrade, 0);
  EXPECT_EQ(copy->trait.traitIsTrue[41], 0);
  EXPECT_TRUE(copy->characterSkill.skillProp1.empty());
  // Writing to the copy must leave the source at 9, which shows that the skill levels are not
  // shared.
  copy->characterSkill.skillProp[4] = 15;
  EXPECT_EQ(source->characterSkill.skillProp[4], 9);
}

// A record outside a node has nowhere to put the second component, so Clone throws instead of
// returning null.
TEST(CharacterRecord, CloneOfADetachedRecordIsRefused) {
  Character loose;
  EXPECT_THROW(loose.Clone(), std::logic_error);
}
