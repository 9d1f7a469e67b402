#pragma once
// The main screen of the career: the user's card, today's slots, the next
// league match, the mail badge and the score ticker, redrawn from the shared
// statics every frame, and the buttons that open the other screens.
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "world/ScreenChoices.h"
#include "platform/Routine.h"

namespace fc {
class Image;
class Layout;
class Node;
class Text;
}
class Team;

class GameMainInterface : public fc::Component {
 public:
  // Which side of the user's next league match the team card shows: 0 home,
  // 1 away; -1 until a team card has been opened in this run.
  static inline int& teamIndex = ScreenChoices::Running().mainTeamIndex;

  // Panels: the main screen's own, then the screens it opens.
  fc::Node* closePanel = nullptr;
  fc::Node* clubPanel = nullptr;
  fc::Node* settingsPanel = nullptr;
  fc::Node* mailPanel = nullptr;
  fc::Node* gameCalendarPanel = nullptr;
  fc::Node* setSchedulePanel = nullptr;
  fc::Node* informationPanel = nullptr;
  fc::Node* teamInformationPanel = nullptr;
  fc::Node* rankingsInterfacePanel = nullptr;
  fc::Node* HotNewsPanel = nullptr;
  fc::Node* mapPanel = nullptr;

  // Mail badge.
  fc::Image* mailIamge = nullptr;
  fc::Text* mailText = nullptr;

  // Footballer card.
  fc::Image* characterImage = nullptr;
  fc::Text* nameText = nullptr;
  fc::Text* moneyText = nullptr;
  fc::Text* staminaText = nullptr;
  fc::Text* characterGradeText = nullptr;
  fc::Text* trustValueOfHeadCoachText = nullptr;
  fc::Node* suspensionImage = nullptr;
  fc::Image* stateGrade = nullptr;
  fc::Text* teamNameText = nullptr;
  fc::Text* areaText = nullptr;
  fc::Text* ageText = nullptr;
  fc::Text* isInjuryText = nullptr;
  fc::Text* teamPositionText = nullptr;
  fc::Text* characterFansNumberText = nullptr;
  fc::Text* characterReputationText = nullptr;
  fc::Text* characterValueText = nullptr;
  fc::Text* characterSocialStatus = nullptr;

  // Date and slots.
  fc::Text* gameDateText = nullptr;
  fc::Text* time1Text = nullptr;
  fc::Text* time2Text = nullptr;
  fc::Text* time3Text = nullptr;
  fc::Image* time1Image = nullptr;
  fc::Image* time2Image = nullptr;
  fc::Image* time3Image = nullptr;

  // Next match: team 1 the home side, team 2 the away side.
  fc::Text* team1Name = nullptr;
  fc::Text* team2Name = nullptr;
  fc::Image* team1Rank = nullptr;
  fc::Image* team2Rank = nullptr;
  fc::Text* team1CoachName = nullptr;
  fc::Text* team2CoachName = nullptr;
  fc::Text* team1Lineup = nullptr;
  fc::Text* team2Lineup = nullptr;
  fc::Text* team1Popularity = nullptr;
  fc::Text* team2Popularity = nullptr;
  fc::Text* team1NumberOfFans = nullptr;
  fc::Text* team2NumberOfFans = nullptr;
  fc::Text* team1CoachOffend = nullptr;
  fc::Text* team2CoachOffend = nullptr;
  fc::Text* team1CoachControl = nullptr;
  fc::Text* team2CoachControl = nullptr;
  fc::Text* team1CoachDffend = nullptr;
  fc::Text* team2CoachDffend = nullptr;
  fc::Text* StadiumCapacity = nullptr;
  fc::Text* OccupancyRate = nullptr;
  fc::Text* nextMatchName = nullptr;
  fc::Text* nextMatchDate = nullptr;

  // Sprite lists: slot pictures per slot, grade pictures for "S".."E",
  // portraits by characterImageIndex.
  std::array<std::string, 3> currentTimeSprite;
  std::array<std::string, 3> defaulttimeSprite;
  std::array<std::string, 6> teamGrades;
  std::array<std::string, 6> stateGrades;
  std::vector<std::string> allCharacterImages;

  // The score ticker and its place on the screen.
  fc::Text* competitionInfromationText = nullptr;
  fc::Layout* competitionInfromationLayout = nullptr;

  void Start() override;
  void Update(double dt) override;
  void FixedUpdate() override;

  void OpenTeamInformationPanel(int index);
  void OpenHotNewsPanel();
  void OpenMailPanel();
  void OpenMapPanel();
  void OpenClubPanel();
  void OpenGameCalendarPanel();
  void OpenSetSchedulePanel();
  void OpenInformationPanel();
  void OpenRankingsInterfacePanel();
  void OpenSettingsPanel();

  // The ticker's move of one fixed step.
  fc::Routine TextStart();

  // The index of a country name in the 34 countries of four continents, or -1.
  static int GetCountryIndex(const std::string& country);

  // The index of a grade letter "S".."E" in the grade pictures, or -1.
  static int GradeIndex(const std::string& grade);
  // The short text of a slot's activity: the first keyword it contains.
  static std::string SlotText(const std::string& activity, int slot);

  static void Reset() { teamIndex = -1; }

 private:
  void DrawCard();
  void DrawMailBadge();
  void DrawDateAndSlots();
  void DrawNextMatch();
  void DrawClubCard(const Team& club, int side);
  void ClearNextMatch();
  // Shows a screen over the main screen; a screen that is not there leaves
  // the main screen as it is.
  void Open(fc::Node* panel);
};
