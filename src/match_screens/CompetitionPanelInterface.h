#pragma once
// The live match panel: turns the stored record of the user's match into a
// sorted timeline with one commentary line per entry, and draws its rows.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "match/CompetitionSystem.h"
#include "platform/Component.h"
#include "platform/NodeTemplate.h"

namespace fc {
class Button;
class Image;
class Node;
class Random;
class Text;
}  // namespace fc
class Team;

class CompetitionPanelInterface : public fc::Component {
 public:
  // One entry of one side's timeline.
  struct CompetitionInformationText {
    std::string type;
    int member1 = 0;
    int member2 = 0;
    int member3 = 0;
    int time = 0;
    int teamIndex = 0;
  };
  // One entry of the commentary; teamIndex 0 for the match phases.
  struct TeamText {
    std::string type;
    int member1 = 0;
    int member2 = 0;
    int member3 = 0;
    int time = 0;
    std::string text;
    int teamIndex = 0;
  };
  // The icon counts of one member of one side.
  struct Icon {
    int goals = 0;
    int assist = 0;
    int yellowCard = 0;
    int redCard = 0;
    int injury = 0;
    int onField = 0;
    int offField = 0;
  };

  // The widgets of one line-up list, one element per row.
  struct LineupRows {
    std::vector<fc::Image*> positionImages;
    std::vector<fc::Text*> nameTexts;
    std::vector<fc::Node*> iconHolders;
    std::vector<fc::Button*> buttons;
    std::vector<fc::Image*> backgrounds;
  };
  // The statistics texts of one side.
  struct TeamData {
    fc::Text* ballControlRateText = nullptr;
    fc::Text* shootText = nullptr;
    fc::Text* passText = nullptr;
    fc::Text* defendText = nullptr;
    fc::Text* foulText = nullptr;
    fc::Text* yellowCardText = nullptr;
    fc::Text* redCardText = nullptr;
    fc::Text* mistakesText = nullptr;
    fc::Text* penaltyText = nullptr;
    fc::Text* cornerText = nullptr;
  };
  // The member page's texts.
  struct MemberData {
    fc::Text *memberDataNameText = nullptr, *memberDataGoalsText = nullptr, *memberDatAssistText = nullptr,
             *memberDataShootText = nullptr, *memberDataShootsOnTargetText = nullptr, *memberDataPassText = nullptr,
             *memberDataMistakesText = nullptr, *memberDataDefendText = nullptr, *memberDataFoulText = nullptr,
             *memberDataSaveText = nullptr, *memberDataOffsideText = nullptr, *memberDataYellowCardText = nullptr,
             *memberDataRedCardText = nullptr, *memberDataCreatingPenaltyText = nullptr,
             *memberDataIsStartLineupText = nullptr, *memberDataPlayingTimeText = nullptr,
             *memberDataScoreText = nullptr, *memberDataIsMVPText = nullptr, *memberDataIsInjuryText = nullptr,
             *memberDataIncomeText = nullptr;
  };

  CompetitionPanelInterface();

  // The timeline.
  std::vector<CompetitionInformationText> team1Text;
  std::vector<CompetitionInformationText> team2Text;
  std::vector<TeamText> teamTexts;
  std::vector<int> team1OnFieldMember;
  std::vector<int> team2OnFieldMember;
  std::vector<int> team1OffFieldMember;
  std::vector<int> team2OffFieldMember;
  std::vector<Icon> team1Icons;
  std::vector<Icon> team2Icons;
  int competitionInformationIndex = -1;
  std::map<std::string, int> typeSort;
  std::map<std::string, int> positionSort;
  int team1Goals = 0;
  int team2Goals = 0;
  int team1TextIndex = 0;
  int team2TextIndex = 0;
  int gameTime = 0;
  double timeIndex = 0;

  // Widgets.
  fc::Node* competitionTextContet = nullptr;
  fc::NodeTemplate textPrefabs;
  std::vector<fc::Node*> competitionPanelAllPanel;
  std::vector<fc::Node*> btns;
  fc::Button* continueBtn = nullptr;
  fc::Image* continueBtnImage = nullptr;
  fc::Image* competitionTeam1GoalsImage = nullptr;
  fc::Image* competitionTeam2GoalsImage = nullptr;
  fc::Text* competitionTeam1GoalsText = nullptr;
  fc::Text* competitionTeam2GoalsText = nullptr;
  fc::Text* gameCompetitionTimeText = nullptr;
  LineupRows competitionTeam1StartLineup;
  LineupRows competitionTeam2StartLineup;
  LineupRows competitionTeam1Rotation;
  LineupRows competitionTeam2Rotation;
  TeamData team1Data, team2Data;
  MemberData memberData;
  std::array<std::string, 13> positionImages;
  // The main screen's and calendar's panels, and the match screens' panel
  // that holds this one; set by whoever places the panel.
  fc::Node* gameMainInterFacePanel = nullptr;
  fc::Node* calendarPanel = nullptr;
  fc::Node* CompetitionPanel = nullptr;
  fc::NodeTemplate goalsImagePrefabs, assistImagePrefabs, yellowCardImagePrefabs, redCardImagePrefabs,
      injuryImagePrefabs, onFieldImagePrefabs, offFieldImagePrefabs;

  void OnShow() override;
  void OnHide() override;
  void Update(double dt) override;

  void GetTeam1OnFieldMember();
  void GetTeam2OnFieldMember();
  std::string GetPositionImage(const std::string& position) const;
  // Jumps the clock to the final whistle.
  void QuickSimulationBtn();
  // Fills and opens the statistics page.
  void CompetitionContinue();
  void GetTeamInformation();
  // Back to the main screen; the loop processes the match day's late slot.
  void BackBtn();

  // Icons, score and the member lists at a minute, from the timeline.
  void GetTeam1IconNumber(int gameTime);
  void GetTeam2IconNumber(int gameTime);
  void GetTeam1IconNumberOfType(const CompetitionInformationText& team1Text);
  void GetTeam2IconNumberOfType(const CompetitionInformationText& team2Text);
  static void TeamIconClear(std::vector<Icon>& icon);
  void GetTeam1OffFieldMember();
  void GetTeam2OffFieldMember();
  void GetColorPlayerText();
  void GetTeam1StartLineupMemberInformation(int memberIndex);
  void GetTeam1RotationMemberInformation(int memberIndex);
  void GetTeam2StartLineupMemberInformation(int memberIndex);
  void GetTeam2RotationMemberInformation(int memberIndex);
  void GetPlayerInformation();

  // Commentary lines.
  std::string GetCompetitionGoalsText(const std::string& type, const std::string& teamName,
                                      const std::string& characterName) const;
  std::string GetCompetitionInjuryText(const std::string& teamName, const std::string& characterName,
                                       int injuryGrade) const;
  std::string GetCompetitionYellowCardText(const std::string& teamName, const std::string& characterName,
                                           int yellowCard) const;
  std::string GetCompetitionRedCardText(const std::string& teamName, const std::string& characterName) const;
  std::string GetCompetitionStartText() const;
  std::string GetCompetitionMiddleText() const;

  // "00:05" for minute 5, "01:35" for minute 95.
  static std::string TimeLabel(int minute);
  // The match length of the record: both halves with their stoppage minutes.
  int MatchLength() const;
  // The home and away clubs of the fixture, or nullptr when out of range.
  Team* Team1() const;
  Team* Team2() const;
  const CompetitionSystem::CompetitionInformation* Record() const;

 private:
  void ResetPanel();
  void FillOnFieldLists();
  bool FindMatch();
  void BuildSideTimeline(fc::Random& rng, int side);
  void BuildCommentaryList();
  void WriteLines(fc::Random& rng);
  void CreateRows();
  int PositionRank(const Team& team, int member) const;
  void SortOnField(std::vector<int>& list, const Team& team) const;
  void DrawLineup(const std::vector<int>& list, const Team& team, const std::vector<Icon>& icons,
                  LineupRows& rows);
  void Recount(int side, int minute);
  void ApplyEntry(int side, const CompetitionInformationText& entry);
  void StepClock();
  void RevealRows();
  void ShowScore();
  void FillTeamData(int side, TeamData& data);
  void ShowPage(int page);
  void ClearBackgrounds();
  void ShowMemberPage(int side, const std::vector<int>& list, LineupRows& rows, int memberIndex);
  void FillMemberData(const Team& team, int member, const CompetitionSystem::TeamMemberInformation& record);
  void FillNotPlayed();
  const CompetitionSystem::TeamMemberInformation* MemberRecord(int side, int member) const;
  std::vector<LineupRows*> AllLists();
  std::string RotationText(fc::Random& rng, const TeamText& entry) const;
  std::string GameEndText() const;
};
