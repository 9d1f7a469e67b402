#pragma once
// The pre-match screen: shows the user's fixture of the current round, takes
// his strategy for his own part in the match, has the round played and opens
// the live match panel. Its statics carry the fixture to that panel.
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "world/ScreenChoices.h"

namespace fc {
class Image;
class Node;
class Text;
}  // namespace fc
class Character;
class Team;

class CompetitionInterface : public fc::Component {
 public:
  static inline int& team1Index = ScreenChoices::Running().competitionTeam1Index;  // index of the home club in CreateTeams::playerteams
  static inline int& team2Index = ScreenChoices::Running().competitionTeam2Index;  // index of the away club
  static inline bool& isQuickSimulation = ScreenChoices::Running().isQuickSimulation;

  static void Reset() {
    team1Index = -1;
    team2Index = -1;
    isQuickSimulation = false;
  }

  // One side's card.
  struct TeamCard {
    fc::Text* nameText = nullptr;
    fc::Image* emblemImage = nullptr;
    fc::Image* homeOrAwayImage = nullptr;
    fc::Text* coachNameText = nullptr;
    fc::Text* lineupText = nullptr;
    fc::Text* frontCourtCombatPowerScoreText = nullptr;
    fc::Text* middleCourtCombatPowerScoreText = nullptr;
    fc::Text* backCourtCombatPowerScoreText = nullptr;
  };

  TeamCard team1, team2;
  fc::Text* teamStadiumNameText = nullptr;
  fc::Text* teamCompetitionDateText = nullptr;
  fc::Text* teamStadiumCapacityText = nullptr;
  fc::Text* teamOccupancyRateText = nullptr;
  fc::Text* teamWeatherConditionText = nullptr;
  fc::Text* teamCompetitionContentText = nullptr;
  std::vector<fc::Text*> informationTeam1StartLineupTeamMembersText, informationTeam1RotationTeamMembersText,
      informationTeam2StartLineupTeamMembersText, informationTeam2RotationTeamMembersText;
  std::vector<fc::Text*> competitionStrategyTeam1StartLineupTeamMembersText,
      competitionStrategyTeam1RotationTeamMembersText, competitionStrategyTeam2StartLineupTeamMembersText,
      competitionStrategyTeam2RotationTeamMembersText;
  std::vector<fc::Node*> competitionStrategyAllPanel;
  std::vector<fc::Node*> notEnteredCompetitionSelectImages, enteredCompetitionSelectImages,
      injuryCompetitionSelectImages;
  fc::Node* PlayerDressingRoom = nullptr;
  std::vector<fc::Node*> competitionAllPanel;
  std::vector<std::string> emblemImages;
  std::vector<std::string> homeOrAwayImages;
  int notEnteredCompetitionSelectIndex = 1;
  int enteredCompetitionSelectIndex = 1;
  int injuryCompetitionSelectIndex = 1;

  void OnShow() override;
  void InformationPanelContinueBtn();
  void NotEnteredCompetitionSelectBtn(int index);
  void EnteredCompetitionSelectBtn(int index);
  void InjuryCompetitionSelectBtn(int index);
  void CompetitionStrategyContinueBtn();
  void QuickSimulationBtn();
  void OpenPlayerDressingRoom();

  // The user's case on the strategy page.
  enum class Case { Bench = 0, Starter = 1, Injured = 2 };
  static Case UserCase();

 private:
  bool FindFixture();
  void FillCard(const Team& team, TeamCard& card);
  void FillLineups(const Team& team, std::vector<fc::Text*>& start, std::vector<fc::Text*>& rotation);
  static void Select(std::vector<fc::Node*>& markers, int index, int& field);
  void ApplyStarterOption(int option);
  static void ShowOnly(std::vector<fc::Node*>& panels, int index);
};
