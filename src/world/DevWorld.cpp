#include "world/DevWorld.h"

#include <memory>
#include <string>

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Node.h"
#include "world/CreateTeams.h"
#include "world/LoadPlayer.h"

namespace {

// The world's clubs and the user hang below this node.
std::unique_ptr<fc::Node> root;

void SetClockToFirstOfAugust(int year) {
  GameDate::Reset();
  GameDate::year = year;
}

Team* AddClub(fc::Node& root, int number) {
  fc::Node* node = root.AddChild("club" + std::to_string(number));
  Team* team = node->AddComponent<Team>();
  team->teamNumber = number;
  team->teamName = "club" + std::to_string(number);
  team->rankingOfYouthTrainingCampCompetitions = number;
  return team;
}

Character* AddUser(Team& club) {
  Character* user = club.node()->AddChild("player")->AddComponent<Character>();
  user->isYouthTrainingCampPlayer = true;
  user->youthTrainingCampTeamNumber = club.teamNumber;
  user->teamName = club.teamName;
  club.characters.push_back(user);
  return user;
}

}  // namespace

void DevWorld::Build(int startYear, int userClubNumber) {
  Reset();
  root = std::make_unique<fc::Node>("DevWorld");
  for (int number = 1; number <= 16; ++number) CreateTeams::playerteams.push_back(AddClub(*root, number));
  if (userClubNumber < 1 || userClubNumber > 16) userClubNumber = 1;
  LoadPlayer::playerCharacter = AddUser(*CreateTeams::playerteams[userClubNumber - 1]);
  SetClockToFirstOfAugust(startYear);
  GameSchedule::CreatYearCalendar();
  GameSchedule::YouthTrainingCampFootballTimeOfDay();
  GameSchedule::YouthTrainingCampCompetition();
}

fc::Node* DevWorld::Root() { return root.get(); }

void DevWorld::Reset() {
  CreateTeams::playerteams.clear();
  LoadPlayer::playerCharacter = nullptr;
  root.reset();
}
