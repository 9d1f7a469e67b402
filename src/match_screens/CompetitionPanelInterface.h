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

  // The line-up widgets of one side's starting eleven.
  struct LineupRows {
    std::vector<fc::Image*> positionImages;
    std::vector<fc::Text*> nameTexts;
    std::vector<fc::Node*> iconHolders;
    std::vector<fc::Button*> buttons;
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
  int gameTime = 0;
  int timeIndex = 0;

  // Widgets.
  fc::Node* competitionTextContet = nullptr;
  fc::NodeTemplate textPrefabs;
  std::vector<fc::Node*> competitionPanelAllPanel;
  std::vector<fc::Node*> btns;
  fc::Button* continueBtn = nullptr;
  fc::Image* continueBtnImage = nullptr;
  std::array<fc::Image*, 2> goalsImages{};
  std::array<fc::Text*, 2> goalsTexts{};
  LineupRows competitionTeam1StartLineup;
  LineupRows competitionTeam2StartLineup;
  LineupRows competitionTeam1Bench;
  LineupRows competitionTeam2Bench;
  fc::NodeTemplate goalsImagePrefabs, assistImagePrefabs, yellowCardImagePrefabs, redCardImagePrefabs,
      injuryImagePrefabs, onFieldImagePrefabs, offFieldImagePrefabs;

  void OnShow() override;
  void OnHide() override;

  void GetTeam1OnFieldMember();
  void GetTeam2OnFieldMember();
  static std::string GetPositionImage(const std::string& position);
  // Puts the panel at the end of the match: every row shown, the score final.
  void QuickSimulationBtn();
  // Opens the statistics page once the match is over.
  void CompetitionContinue();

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
  void DrawStartLineup(const std::vector<int>& list, const Team& team, const std::vector<Icon>& icons,
                       LineupRows& rows);
  std::string RotationText(fc::Random& rng, const TeamText& entry) const;
  std::string GameEndText() const;
};
