/*
 * Fills the running career's world state with sixteen generated clubs, a user's footballer and a
 * year plan. Build starts from Reset, then sets the clock, adds the clubs, joins the user to one
 * and writes the plan. The record owns the nodes through builtWorld, while playerteams and
 * playerCharacter are bare pointers into them. MainScreen stands apart and touches none of this
 * state.
 */
#include "world/DevWorld.h"

#include <memory>
#include <string>

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "world/WorldState.h"

namespace {

// Only the year is set by hand; month and day are whatever GameDate::Reset() leaves.
void SetClockToFirstOfAugust(int year) {
  GameDate::Reset();
  GameDate::year = year;
}

void SetAllGrades(Team& team, const std::string& grade) {
  for (std::string* g : {&team.teamRank, &team.administrationBuildingGrade, &team.trainingGroundRank, &team.gymRank,
                         &team.psychologicalCounselingRoomRank, &team.medicalRoomGrade, &team.mainStadiumGrade,
                         &team.coach.rank, &team.assistantCoach.rank, &team.psychologicalMentor.rank})
    *g = grade;
}

// Club k of a new career: formation k - 1 and its 33 generated members.
Team* AddClub(fc::Node& root, int number) {
  std::string name = "青训营" + std::to_string(number);
  fc::Node* node = root.AddChild(name);
  Team* team = node->AddComponent<Team>();
  team->teamNumber = number;
  team->teamName = name;
  team->teamLocation = "城市" + std::to_string(number);
  team->teamEmblemIndex = number - 1;
  // Gives each club a league slot of its own, 1 to 16, which world::ClubIndexInLeagueSlot searches
  // for.
  team->rankingOfYouthTrainingCampCompetitions = number;
  SetAllGrades(*team, "A");
  // The lineup comes before the loop, which stamps the club's name, place and number on the
  // members.
  team->coach.lineup.GetBeginnerLineup(number - 1, *team, nullptr);
  for (Character* member : team->characters) {
    member->teamName = team->teamName;
    member->location = team->teamLocation;
    member->youthTrainingCampTeamNumber = number;
    team->GetUniformNumber(*member);
  }
  return team;
}

// The user: a generated striker joined to his club.
Character* AddUser(Team& club) {
  Character* user = club.node()->AddChild("Player")->AddComponent<Character>();
  user->CreatCharacter(0);
  user->characterName = "玩家";
  world::playerCharacter = user;
  club.JoinTheTeam(*user);
  return user;
}

}  // namespace

fc::Node* DevWorld::MainScreen(fc::Node& root, const fc::Kit& kit, const std::string& button, const std::string& label,
                               fc::Node& screen) {
  fc::Node* main = kit.Panel(root, "gameMainInterfacePanel", "screen");
  kit.Text(*main, "title", "主界面（开发用）", 36);
  kit.Opener(*main, button, label, &screen);
  return main;
}

void DevWorld::Build(int startYear, int userClubNumber) {
  Reset();
  // The world's clubs and the user hang below this node, which the career record holds.
  auto root = std::make_shared<fc::Node>("DevWorld");
  // The record takes the nodes before any club is added; with the local pointer alone, playerteams
  // would dangle once Build returns.
  WorldState::Running().builtWorld = root;
  SetClockToFirstOfAugust(startYear);  // members are born relative to the start year
  for (int number = 1; number <= 16; ++number) world::playerteams.push_back(AddClub(*root, number));
  // A number outside 1 to 16, such as 0 or 17, falls back to club 1.
  if (userClubNumber < 1 || userClubNumber > 16) userClubNumber = 1;
  AddUser(*world::playerteams[userClubNumber - 1]);
  // The calendar goes first, because the two calls after it write into its days.
  GameSchedule::CreatYearCalendar();
  GameSchedule::YouthTrainingCampFootballTimeOfDay();
  GameSchedule::YouthTrainingCampCompetition();
}

fc::Node* DevWorld::Root() { return WorldState::Running().builtWorld.get(); }

void DevWorld::Reset() {
  // The pointers go before the nodes they point into.
  WorldState& world = WorldState::Running();
  world.playerteams.clear();
  world.playerCharacter = nullptr;
  world.builtWorld.reset();
}
