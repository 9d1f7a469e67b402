/*
 * Holds the state and widget pointers of one screen that shows either a league table or ranked
 * player lists. The builder fills the public pointers and label vectors once; the button handlers
 * then change an index or a mode and end in OpenPanel, which decides what to draw. Label vectors
 * are parallel, so entry r of each column belongs to row r of its table. Clubs and footballers are
 * ranked through lists of indices, so a new order moves no club. The indices must be set before a
 * redraw, because the badge layout is chosen from them.
 */
#pragma once
// The rankings screen: the youth league's table and ten player statistics
// lists, the tabs and country choosers of the competitions without data.
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"

// The header uses these types through pointers alone, so forward declarations are enough, and the
// source files that read their fields include the full definitions.
class Character;
class Team;
namespace fc {
class Image;
class Node;
class Text;
}  // namespace fc

class RankingsInterface : public fc::Component {
 public:
  // One footballer of the league: his club's index and his member index.
  struct Member {
    // The record keeps two indices and no pointer, so a row's click handler can copy it and pass
    // both numbers on to the detail screens.
    int teamIndex = 0;
    int memberIndex = 0;
  };
  using Labels = std::vector<fc::Text*>;
  using Panels = std::vector<fc::Node*>;
  using Pictures = std::vector<fc::Image*>;

  // Must agree with the ten sort buttons, whose keys run from 0 to 9, and with the ten value
  // columns beside the name.
  static constexpr int kStatisticsLists = 10;

  // The league's data, built at the first showing.
  std::vector<Team*> youthTrainingCampTeams;
  // Maps a table row to a position in youthTrainingCampTeams. If it starts 3, 0, the first row
  // shows club 3 and the second club 0. The entries count from 0 while a footballer's club number
  // counts from 1, so comparisons add 1.
  std::vector<int> youthTrainingCampTeamIndexList;
  // Each of these lists is in display order: entry r fills row r of the statistics panel, and
  // entries beyond the panel's last row are not shown.
  std::vector<Member> youthTrainingCampShootList;
  std::vector<Member> youthTrainingCampPassList;
  std::vector<Member> youthTrainingCampDefendList;
  std::vector<Member> youthTrainingCampFoulList;
  std::vector<Member> youthTrainingCampYellowCardList;
  std::vector<Member> youthTrainingCampRedCardList;
  std::vector<Member> youthTrainingCampGoalsList;
  std::vector<Member> youthTrainingCampAssistList;
  std::vector<Member> youthTrainingCampMVPCountList;
  // May be shorter than the panel, since a footballer needs enough matches to enter it; the rows
  // left over are blanked.
  std::vector<Member> youthTrainingCampCompetitionGradeOfAverageList;

  bool isType = false;  // false the standings, true the statistics
  // The value 1 makes SetZoneBadges mark promotion places; with other values a country's table
  // gets continental and relegation places.
  int competitionIndex = 0;
  // 0 is the youth camp and 1 to 34 are countries, numbered as in the country picker. The badge
  // layout depends on this numbering.
  int leagueCountryIndex = 0;
  // Runs from 0 to 33, because the cup picker has no youth camp entry. The same country is
  // therefore one lower here than in leagueCountryIndex: South Korea is 2 there and 1 here.
  int nationalCupCountryIndex = 0;
  // For this and the next two fields the pickers pass 0 to 3: Europe, America, Asia, Africa.
  int internationalChampionsCupCountryIndex = 0;
  int internationalCupCountryIndex = 0;
  int worldCupPreliminariesCountryIndex = 0;
  // The starting key 6 is the goals list, the seventh sort button counted from 0.
  int dataSortIndex = 6;
  int helpImageIndex = 0;

  // The statistics panel.
  fc::Node* dataPanel = nullptr;
  fc::Text* dataCountryCompetitionText = nullptr;
  // The length of dataNameText sets how many rows are filled or cleared; the other columns are
  // expected to have the same length.
  Labels dataNameText, dataShootText, dataPassText, dataDefendText, dataFoulText, dataYellowCardText,
      dataRedCardText, dataGoalsText, dataAssistText, dataMVPCountText, dataCompetitionGradeOfAverageText;
  std::vector<fc::Node*> dataNameButtons;  // the name label's node of each row, carrying its button
  // One highlight per sort button, indexed by the sort key. SelectDataSortIndex keeps at most one
  // of them visible.
  Pictures dataBackGrounds;
  // Shown by OpenTeamMemberInformation once the chosen footballer's indices have been passed on.
  fc::Node* teamDetailedDataInformationPanel = nullptr;

  // The league table panel.
  fc::Text* leagueRankCountryCompetitionText = nullptr;
  // Both table panels, for 16 and for 20 clubs, are children of the one league panel and start
  // hidden.
  fc::Node* team16Panel = nullptr;
  Pictures rankTeamNumber16Images;
  // Thirteen columns whose order has to match in three places: the builder, the column helper and
  // the row writer. Adding a column means changing all of them and the table's heading row.
  Labels rankTeamName16Text, rankTeamScore16Text, rankTeamCompetitionCount16Text, rankTeamWinCount16Text,
      rankTeamDrawCount16Text, rankTeamLoseCount16Text, rankTeamGoals16Text, rankTeamGoalsOfFieldAverage16Text,
      rankTeamLost16Text, rankTeamLostOfFieldAverage16Text, rankTeamGoalDifference16Text,
      rankTeamMemberCompetitionGradeAverage16Text, rankTeamMemberGradeAverage16Text;
  fc::Node* team20Panel = nullptr;
  Pictures rankTeamNumber20Images;
  Labels rankTeamName20Text, rankTeamScore20Text, rankTeamCompetitionCount20Text, rankTeamWinCount20Text,
      rankTeamDrawCount20Text, rankTeamLoseCount20Text, rankTeamGoals20Text, rankTeamGoalsOfFieldAverage20Text,
      rankTeamLost20Text, rankTeamLostOfFieldAverage20Text, rankTeamGoalDifference20Text,
      rankTeamMemberCompetitionGradeAverage20Text, rankTeamMemberGradeAverage20Text;
  // Entry k is the plain badge of place k + 1, up to place 20, so a row's 0-based number serves
  // directly as the picture index.
  std::vector<std::string> normalRankNumberImages;
  std::vector<std::string> internationalChampionsCupRankNumberImages;
  std::vector<std::string> upGradeRankNumberImages;
  // Entry k is the badge of place k + 2, because a qualifying place comes after at least one
  // direct place.
  std::vector<std::string> internationalChampionsCupQualifierRankNumberImages;
  // Holds places 15, 16, 18, 19 and 20 in that order. A 16-club table starts reading at entry 0
  // and a 20-club table at entry 2.
  std::vector<std::string> downGradeRankNumberImages;

  // The tabs, the mode toggle, the pickers, the help and the way back.
  Panels allCompetionPanels;
  // One highlight per tab, in tab order 0 to 7, built fully transparent.
  Pictures selectImages;
  fc::Image* typeImage = nullptr;
  std::array<std::string, 2> typeSprites;
  fc::Node* selectCountryPanel = nullptr;
  // The order is league countries, national cup countries, then the continents of the champions
  // cup, the international cup and the preliminaries.
  Panels countryPanels;
  fc::Node* helpPanel = nullptr;
  Panels helpPanelImage;
  // The screen's Build leaves this null, so whoever creates the screen has to set it afterwards.
  fc::Node* gameMainInterfacePanel = nullptr;
  fc::Node* rankingsInterfacePanel = nullptr;

  // The cup tables: sub-panels 0 group stage, 1 knockout; titles; label pairs.
  fc::Text* nationalCupRankCountryCompetitionText = nullptr;
  fc::Text* internationalChampionsCupRankCountryCompetitionText = nullptr;
  fc::Text* worldChampionsCupRankCountryCompetitionText = nullptr;
  fc::Text* internationalCupRankCountryCompetitionText = nullptr;
  fc::Text* worldCupPreliminariesRankCountryCompetitionText = nullptr;
  fc::Text* worldCupRankCountryCompetitionText = nullptr;
  Panels nationalCupAllPanels;
  // The group table has eight rows; the rounds after it have 8, 4, 2 and 1 rows.
  Labels nationalCupTeamNameTexts, nationalCupTeamScoreTexts, nationalCupFirstRoundTeamNameText,
      nationalCupFirstRoundTeamGoalsText, nationalCupSecondRoundTeamNameText, nationalCupSecondRoundTeamGoalsText,
      nationalCupThirdRoundTeamNameText, nationalCupThirdRoundTeamGoalsText, nationalCupFourthRoundTeamNameText,
      nationalCupFourthRoundTeamGoalsText;
  Panels internationalChampionsCupAllPanels;
  Labels internationalChampionsCupTeamNameTexts, internationalChampionsCupTeamScoreTexts,
      internationalChampionsCupFirstRoundTeamNameText, internationalChampionsCupFirstRoundTeamGoalsText,
      internationalChampionsCupSecondRoundTeamNameText, internationalChampionsCupSecondRoundTeamGoalsText,
      internationalChampionsCupThirdRoundTeamNameText, internationalChampionsCupThirdRoundTeamGoalsText,
      internationalChampionsCupFourthRoundTeamNameText, internationalChampionsCupFourthRoundTeamGoalsText;
  Panels worldChampionsCupAllPanels;
  Labels worldChampionsCupTeamNameTexts, worldChampionsCupTeamScoreTexts, worldChampionsCupFirstRoundTeamNameText,
      worldChampionsCupFirstRoundTeamGoalsText, worldChampionsCupSecondRoundTeamNameText,
      worldChampionsCupSecondRoundTeamGoalsText, worldChampionsCupThirdRoundTeamNameText,
      worldChampionsCupThirdRoundTeamGoalsText, worldChampionsCupFourthRoundTeamNameText,
      worldChampionsCupFourthRoundTeamGoalsText;
  fc::Node* internationalCupEuropeRankPanel = nullptr;
  Panels internationalCupEuropeAllPanels;
  Labels internationalCupEuropeTeamNameTexts, internationalCupEuropeTeamScoreTexts,
      internationalCupEuropeFirstRoundTeamNameText, internationalCupEuropeFirstRoundTeamGoalsText,
      internationalCupEuropeSecondRoundTeamNameText, internationalCupEuropeSecondRoundTeamGoalsText,
      internationalCupEuropeThirdRoundTeamNameText, internationalCupEuropeThirdRoundTeamGoalsText,
      internationalCupEuropeFourthRoundTeamNameText, internationalCupEuropeFourthRoundTeamGoalsText;
  // The international cup has one tab but two layouts. This one has three knockout rounds where
  // the European one has four.
  fc::Node* internationalCupOtherRankPanel = nullptr;
  Panels internationalCupOtherAllPanels;
  Labels internationalCupOtherTeamNameTexts, internationalCupOtherTeamScoreTexts,
      internationalCupOtherFirstRoundTeamNameText, internationalCupOtherFirstRoundTeamGoalsText,
      internationalCupOtherSecondRoundTeamNameText, internationalCupOtherSecondRoundTeamGoalsText,
      internationalCupOtherThirdRoundTeamNameText, internationalCupOtherThirdRoundTeamGoalsText;
  // An exception to the group and knockout pairing: the entries are regions, 0 Europe, 1 America,
  // 2 Asia and Africa together.
  Panels worldCupPreliminariesAllPanels;
  Labels worldCupPreliminariesEuropeTeamNameTexts, worldCupPreliminariesEuropeTeamScoreTexts,
      worldCupPreliminariesAmericaTeamNameTexts, worldCupPreliminariesAmericaTeamScoreTexts,
      worldCupPreliminariesAsiaAndAfricaTeamNameTexts, worldCupPreliminariesAsiaAndAfricaTeamScoreTexts;
  Panels worldCupAllPanels;
  Labels worldCupTeamNameTexts, worldCupTeamScoreTexts, worldCupFirstRoundTeamNameText,
      worldCupFirstRoundTeamGoalsText, worldCupSecondRoundTeamNameText, worldCupSecondRoundTeamGoalsText,
      worldCupThirdRoundTeamNameText, worldCupThirdRoundTeamGoalsText, worldCupFourthRoundTeamNameText,
      worldCupFourthRoundTeamGoalsText;
  fc::Node* qualifierBtn = nullptr;
  fc::Node* qualifierPanel = nullptr;
  // Belongs to the qualifier panel nested inside the champions cup tab, and is kept apart from
  // that cup's own pair of stages.
  Panels qualifierAllPanels;
  Labels internationalChampionsCupQualifierGroupStageTeamNameTexts,
      internationalChampionsCupQualifierGroupStageTeamScoreTexts,
      internationalChampionsCupQualifierKnockoutTeamNameTexts, internationalChampionsCupQualifierKnockoutTeamScoreTexts;

  void OnShow() override;

  // The orders: negative when the first comes first, positive when the second
  // does, 0 when neither.
  int StandingsOrder(int a, int b) const;
  int StatisticsOrder(int sortKey, const Member& a, const Member& b) const;
  // The statistics list of a sort key, or nullptr outside 0..9.
  std::vector<Member>* StatisticsList(int sortKey);
  // The footballer a member record names.
  Character* MemberOf(const Member& member) const;
  // The number of league matches a footballer needs for the grade list.
  static int GradeListThreshold(int clubMatches);

  // Statistics panel.
  void SelectDataSortIndex(int index);
  // Tabs, mode, countries, help and the way back.
  void SelectCompetitionBtn(int index);
  void ChangeType();
  void SubLeagueCountryIndex();
  void SubNationalCupCountryIndex();
  void SubInternationalChampionsCupCountryIndex();
  void SubInternationalCupCountryIndex();
  void SubWorldCupPreliminariesCountryIndex();
  void AddLeagueCountryIndex();
  void AddNationalCupCountryIndex();
  void AddInternationalChampionsCupCountryIndex();
  void AddInternationalCupCountryIndex();
  void AddWorldCupPreliminariesCountryIndex();
  void SetLeagueCountryIndex(int index);
  void SetNationalCupCountryIndex(int index);
  void SetInternationalChampionsCupCountryIndex(int index);
  void SetInternationalCupCountryIndex(int index);
  void SetWorldCupPreliminariesCountryIndex(int index);
  void DataPanelOpenSubContry();
  void DataPanelOpenAddContry();
  void OpenSelectCountry(int index);
  void DataPanelOpenSelectCountry();
  // The builder passes most of these stage openers as member pointers that take no argument and
  // return nothing, so their signatures must stay alike.
  void OpenNationalCupGroupStagePanel();
  void OpenInternationalChampionsCupGroupStagePanel();
  void OpenWorldChampionsCupGroupStagePanel();
  void OpenInternationalCupEuropeGroupStagePanel();
  void OpenInternationalCupOtherGroupStagePanel();
  void OpenWorldCupGroupStagePanel();
  void OpenInternationalChampionsCupQualifierGroupStagePanel();
  void OpenNationalCupKnockoutPanel();
  void OpenInternationalChampionsCupKnockoutPanel();
  void OpenWorldChampionsCupKnockoutPanel();
  void OpenInternationalCupEuropeKnockoutPanel();
  void OpenInternationalCupOtherKnockoutPanel();
  void OpenWorldCupKnockoutPanel();
  void OpenInternationalChampionsCupQualifierKnockoutPanel();
  void OpenInternationalChampionsCupQualifierPanel();
  void OpenHelpPanle();
  void AddHelpPanle();
  void SubHelpPane();
  void BackBtn();

  // The panel dispatch that every button ends in.
  void OpenPanel();

 private:
  bool built_ = false;

  void BuildLists();
  void RebuildGradeList();
  void ResetState();
  void SortAll();

  void GetDataPanle_Data(const std::vector<Member>& list);
  void GetDataPanle_NullData();
  // Takes plain numbers since it is called from a row's click handler, which may run long after
  // the list was drawn.
  void OpenTeamMemberInformation(int teamIndex, int memberIndex);

  void ColourYouthRows();
  void GetRankPanle_16(const std::vector<Team*>& teams, const std::vector<int>& teamIndexList);
  void GetSecondLeagueYouthRows();
  void GetRankPanle_Null16();
  void GetRankPanle_Null20();
  // The argument selects the badge column to paint and also the zone sizes, so it must fit the
  // panel being filled.
  void SetZoneBadges(bool twentyRows);

  void CloseAllPanel();
  void OpenLeagueTab();
  void OpenCupTab();
  void GetRankPanel_NullNationalCup();
  void GetRankPanel_NullInternationalChampionsCup();
  void GetRankPanel_NullWorldChampionsCup();
  void GetRankPanel_NullInternationalCupEurope();
  void GetRankPanel_NullInternationalCupOther();
  void GetRankPanel_NullworldCupPreliminariesEurope();
  void GetRankPanel_NullworldCupPreliminariesAmerica();
  void GetRankPanel_NullworldCupPreliminariesAsiaAndAfrica();
  void GetRankPanel_NullWorldCup();
  void GetRankPanel_NullInternationalChampionsCupQualifier();
};
