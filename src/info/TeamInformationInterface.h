#pragma once
// The opponent team card: one club of the user's next league fixture, its
// head coach and formation, and its core, key and rotation members from the
// match-day sheet, each with a detail panel that opens his information.
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"

class Character;
class Team;
namespace fc {
class Image;
class Node;
class Text;
}  // namespace fc

class TeamInformationInterface : public fc::Component {
 public:
  using Labels = std::vector<fc::Text*>;

  fc::Node* gameMainInterfacePanel = nullptr;
  fc::Node* teamInformationPanel = nullptr;
  fc::Node* teamDetailedDataInformationPanel = nullptr;
  fc::Node* addFriendPanel = nullptr;
  fc::Node* InformationPanel1 = nullptr;
  fc::Node* InformationPanel2 = nullptr;
  fc::Node* InformationPanel3 = nullptr;
  fc::Image* teamEmblem = nullptr;
  fc::Text* teamName = nullptr;
  fc::Image* characterImage1 = nullptr;
  fc::Text *characterName1 = nullptr, *characterGrade1 = nullptr, *characterPosition1 = nullptr,
           *characterTeamPosition1 = nullptr, *characterTrustValueOfHeadCoach1 = nullptr,
           *characterClubInterestValue1 = nullptr, *characterValue1 = nullptr;
  fc::Image* characterImage2 = nullptr;
  fc::Text *characterName2 = nullptr, *characterGrade2 = nullptr, *characterPosition2 = nullptr,
           *characterTeamPosition2 = nullptr, *characterTrustValueOfHeadCoach2 = nullptr,
           *characterClubInterestValue2 = nullptr, *characterValue2 = nullptr;
  fc::Image* characterImage3 = nullptr;
  fc::Text *characterName3 = nullptr, *characterGrade3 = nullptr, *characterPosition3 = nullptr,
           *characterTeamPosition3 = nullptr, *characterTrustValueOfHeadCoach3 = nullptr,
           *characterClubInterestValue3 = nullptr, *characterValue3 = nullptr;
  fc::Text* coachName = nullptr;
  fc::Image* coachRank = nullptr;
  fc::Text* Lineup = nullptr;
  fc::Text* coachStyle = nullptr;
  Labels coreTeamMemberPositionText, coreTeamMemberNameText, coreTeamMemberGradeText;
  Labels keyTeamMemberPositionText, keyTeamMemberNameText, keyTeamMemberGradeText;
  Labels rotationTeamMemberPositionText, rotationTeamMemberNameText, rotationTeamMemberGradeText;
  std::vector<std::string> teamEmblems;
  std::vector<std::string> ranks;  // "S", "A", "B", "C"
  std::vector<int> coreTeamMemberList, keyTeamMemberList, rotationTeamMemberList;
  int teamIndex = -1;
  int coreTeamMemberIndex = -1, keyTeamMemberIndex = -1, rotationTeamMemberIndex = -1;
  std::vector<std::string> allCharacterImages;

  void OnShow() override;

  void GetTeamInformation(int index);
  void OpenInformationPanel1(int index);
  void OpenInformationPanel2(int index);
  void OpenInformationPanel3(int index);
  void OpenTeamDetailedDataInformation1();
  void OpenTeamDetailedDataInformation2();
  void OpenTeamDetailedDataInformation3();
  void OpenAddFriendPanel();
  void BackBtn();

  // The detail panel's grade: the whole part large, the tenths small.
  static std::string BigGradeText(const std::string& grade);
  // The member order: rating (a goalkeeper's as goalkeeper), then trust.
  static bool ComesFirst(const Character& a, const Character& b);

 private:
  struct Group;
  Group GroupOf(int group);
  Team* ShownTeam() const;
  void OpenInformationPanel(int group, int index);
  void OpenTeamDetailedDataInformation(int group);
};
