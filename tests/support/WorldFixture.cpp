/*
 * Builds a sixteen-club world in memory and publishes it through the game's own statics, so game
 * code finds it where it would find a real career. The constructor makes the clubs, AddUser adds
 * one more footballer to a club, and the destructor withdraws both. The accessors read the shared
 * list and keep no copy, so two fixtures must not be alive at once: the second would replace the
 * clubs of the first.
 */
#include "WorldFixture.h"

#include <string>

#include "calendar/GameDate.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "footballer/EXPSystem.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"

namespace {

// Indexed by club number minus 1: club 5 takes entry 4 and is named 成都青训营.
constexpr const char* kCities[16] = {"北京", "上海", "广州", "深圳", "成都", "重庆", "武汉", "西安",
                                     "南京", "杭州", "天津", "青岛", "大连", "沈阳", "长沙", "昆明"};

// Writes one grade through a list of member addresses; a grade field left out of the list keeps
// its default value.
void SetAllGrades(Team& team, const std::string& grade) {
  for (std::string* g : {&team.teamRank, &team.administrationBuildingGrade, &team.trainingGroundRank, &team.gymRank,
                         &team.psychologicalCounselingRoomRank, &team.medicalRoomGrade, &team.mainStadiumGrade,
                         &team.coach.rank, &team.assistantCoach.rank, &team.psychologicalMentor.rank})
    *g = grade;
}

}  // namespace

// A footballer with levels set from the seed (members of one club rate
// differently), for tests that need to know what they get.
void WorldFixture::FillMember(Character& member, int positionIndex, int seed) {
  // The index must be a valid place in Position::Codes().
  const std::string& code = Position::Codes()[positionIndex];
  member.characterName = "球员" + std::to_string(seed);
  member.area = "亚洲";
  member.country = "中国";
  // Year 0 means no clock has been set, so 2022 stands in. Seed 7 then gives 2022 - 16 - 1 = 2005;
  // the subtracted age is 16 to 18.
  int year = GameDate::year != 0 ? GameDate::year : 2022;
  member.year = std::to_string(year - 16 - seed % 3);
  member.month = std::to_string(1 + seed % 12);
  // Days stop at 28, so the date exists in every month.
  member.day = std::to_string(1 + seed % 28);
  member.height = 170 + seed % 20;
  member.weight = 60 + seed % 15;
  member.characterImageIndex = seed % 20;
  member.isYouthTrainingCampPlayer = true;
  member.position.position1 = code;
  member.position.SetPosition1(code);
  member.position.position2 = code;
  member.position.position3 = code;
  // The base is 4 to 10 and a skill adds 0 to 3, so levels stay at 13 or lower, under the maximum
  // of 15. Seed 7 gives base 4 and a first skill of 4 + 7 % 4 = 7.
  const int base = 4 + seed % 7;
  for (int s = 0; s < Skill::kCount; ++s) {
    member.characterSkill.skillProp[s] = base + (s + seed) % 4;
    member.characterSkill.maxSkillProp[s] = 15;
    // Experience is derived from the level just written, so the two agree.
    member.characterSkill.skillPropEXP[s] = EXPSystem::GetEXP(member.characterSkill.skillProp[s]);
    member.characterSkill.max_SkillPropEXP[s] = EXPSystem::GetEXP(15);
  }
  member.mentality.PropLevel(base, base + 1, base, base + 1, base);
  member.mentality.PropMaxLevel(15, 15, 15, 15, 15);
  member.mentality.SetEXP();
  member.mentality.SetMaxEXP();
  member.characterSkeleton.PropLevel(base, base, base, base, base, base, base, base, base, 1);
  member.characterSkeleton.PropMaxLevel(15, 15, 15, 15, 15);
  member.characterSkeleton.SetEXP();
  member.characterSkeleton.SetMaxEXP();
  member.reputation = seed % 50;
  member.fansNumber = 100 * (seed % 30);
  member.state = "C";
  member.characterSkill.GetSkillProp(member);
  // The maximum must be worked out before the bar is filled from it.
  member.GetOtherCharactermaxBrawn();
  member.brawn = member.maxBrawn;
}

WorldFixture::WorldFixture() : root_(std::make_unique<fc::Node>("YouthTrainingCamp")) {
  if (GameDate::year == 0) GameDate::year = 2022;  // a new career's first day unless a test set one
  // Clubs are appended below, so leftovers would break the rule that club k sits at place k - 1.
  CreateTeams::playerteams.clear();
  for (int k = 1; k <= 16; ++k) {
    fc::Node* clubNode = root_->AddChild("Team" + std::to_string(k));
    Team* team = clubNode->AddComponent<Team>();
    team->teamNumber = k;
    team->teamName = std::string(kCities[k - 1]) + "青训营";
    team->teamLocation = kCities[k - 1];
    team->stadiumName = std::string(kCities[k - 1]) + "体育场";
    team->teamEmblemIndex = k - 1;
    team->rankingOfYouthTrainingCampCompetitions = k;
    team->coach.coachName = "教练" + std::to_string(k);
    team->coach.style = "中场";
    team->assistantCoach.assistantCoachName = "助教" + std::to_string(k);
    team->psychologicalMentor.psychologicalMentorName = "导师" + std::to_string(k);
    SetAllGrades(*team, "A");
    // The loop below needs the members that this call leaves in team->characters.
    team->coach.lineup.GetBeginnerLineup(k - 1, *team, nullptr);
    for (Character* member : team->characters) {
      member->teamName = team->teamName;
      member->location = team->teamLocation;
      member->youthTrainingCampTeamNumber = k;
      team->GetUniformNumber(*member);
    }
    CreateTeams::playerteams.push_back(team);
  }
}

// The body runs before root_ is destroyed, so the statics are emptied while the nodes still exist
// and never point at freed ones.
WorldFixture::~WorldFixture() {
  CreateTeams::playerteams.clear();
  LoadPlayer::playerCharacter = nullptr;
}

// Numbers outside 1 to 16 throw std::out_of_range.
Team& WorldFixture::club(int teamNumber) const { return *CreateTeams::playerteams.at(teamNumber - 1); }

const std::vector<Team*>& WorldFixture::clubs() const { return CreateTeams::playerteams; }

Character& WorldFixture::AddUser(int teamNumber, int positionIndex) {
  Team& team = club(teamNumber);
  Character* user = team.node()->AddChild("Player")->AddComponent<Character>();
  FillMember(*user, positionIndex, 7);
  user->characterName = "玩家";
  LoadPlayer::playerCharacter = user;
  // FillMember filled the bar to the maximum for other characters; the user's comes from
  // GetmaxBrawn, so the bar is filled again.
  user->GetmaxBrawn();
  user->brawn = user->maxBrawn;
  team.JoinTheTeam(*user);
  return *user;
}
