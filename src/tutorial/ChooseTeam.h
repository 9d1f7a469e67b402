#pragma once
// The club panel of a new career: pages through the sixteen youth-camp clubs
// with their head coach, formation and roster, and joins the user to one.
#include <string>
#include <vector>

#include "platform/Component.h"

class Character;
namespace fc {
class Node;
class Text;
class Image;
class Button;
}  // namespace fc

class ChooseTeam : public fc::Component {
 public:
  fc::Text* coachName = nullptr;
  fc::Text* lineup = nullptr;
  fc::Text* coachRank = nullptr;
  fc::Text* teamName = nullptr;
  fc::Image* lineupImage = nullptr;
  fc::Image* teamEmblem = nullptr;
  std::vector<fc::Text*> characterName;
  std::vector<fc::Text*> characterGrade;
  std::vector<fc::Text*> characterPosition;
  Character* character = nullptr;
  int index = 0;
  fc::Node* dialogPanel = nullptr;
  fc::Node* teamPanel = nullptr;
  fc::Node* dialogPanel2 = nullptr;
  fc::Node* skipBtn = nullptr;
  fc::Node* popupPanel = nullptr;
  fc::Text* popupText = nullptr;
  fc::Button* choosBtn = nullptr;
  std::vector<std::string> allTeamEmblemImages;
  std::vector<std::string> allTeamLineupImages;
  fc::Node* errorPanel = nullptr;

  // Builds the page of the shown club once the world exists.
  void Awake() override;

  void FrontBtn();
  void BackBTn();
  void ChooseTeamBtn();
  void CloseTeamsPanle();
  void ContinueBtn();
  // The formation picture's index by the formation's exact name; 0 and an
  // error report for any other name.
  int GetLineupIndex(const std::string& lineupName);

  // The sixteen beginner formations in the order of their pictures.
  static const std::vector<std::string>& LineupNames();
  // Every club's set-piece orders, team sheet, combat power, season roles and
  // market values, as joining a club sets them.
  static void PrepareClubs();

 private:
  void ShowPage();
  bool Refuse();
  void Join();
  void SaveCareerStart();
  void PostWelcome();
};
