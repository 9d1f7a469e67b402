// The rankings screen's two tables: the statistics rows of the chosen list
// with their name buttons, and the league table with its zone badges.
#include <array>

#include "club/Team.h"
#include "footballer/Character.h"
#include "info/OtherMemberClubInformationInterface.h"
#include "info/OtherMemberInformationInterface.h"
#include "info/OtherMemberPlayerInformationInterface.h"
#include "info/RankingsInterface.h"
#include "platform/Button.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"

namespace {

// Opaque red marks the user's own footballer and club; the others are written in opaque black.
constexpr fc::Color kUserColour{1, 0, 0, 1};
constexpr fc::Color kOtherColour{0, 0, 0, 1};

// A row beyond the column's end or a null label is ignored, so callers can colour a whole row
// without checking each column.
void SetColour(const RankingsInterface::Labels& labels, size_t row, fc::Color colour) {
  if (row < labels.size() && labels[row]) labels[row]->color = colour;
}

// Here the row counts from 0. A row or picture index out of range changes nothing, which means the
// badge keeps the sprite it had.
void SetBadge(const RankingsInterface::Pictures& badges, int row, const std::vector<std::string>& pictures,
              int picture) {
  if (row < 0 || row >= static_cast<int>(badges.size()) || !badges[row]) return;
  if (picture >= 0 && picture < static_cast<int>(pictures.size())) badges[row]->sprite = pictures[picture];
}

// Badges of rows first..last (1-based) from pictures[firstPicture..].
void SetBadges(const RankingsInterface::Pictures& badges, int first, int last,
               const std::vector<std::string>& pictures, int firstPicture) {
  // Both numbers advance together. With first 3, last 16 and firstPicture 2, place 3 sets badge 2
  // to picture 2 and place 16 sets badge 15 to picture 15.
  for (int row = first; row <= last; ++row) SetBadge(badges, row - 1, pictures, firstPicture + row - first);
}

bool IsIn(int value, std::initializer_list<int> set) {
  for (int v : set)
    if (v == value) return true;
  return false;
}

}  // namespace

// ---- statistics panel ------------------------------------------------------

void RankingsInterface::SelectDataSortIndex(int index) {
  // All highlights are cleared first, so the previous choice needs no separate record. An index
  // outside the list then leaves none lit.
  for (fc::Image* highlight : dataBackGrounds)
    if (highlight) highlight->color = fc::Color::Clear();
  // Stored ahead of OpenPanel, so the redraw already finds the new key.
  dataSortIndex = index;
  if (index >= 0 && index < static_cast<int>(dataBackGrounds.size()) && dataBackGrounds[index])
    dataBackGrounds[index]->color = fc::Color::White();
  OpenPanel();
}

// Fills the panel from the given list, one footballer per row, and rewires each name button. It
// neither sorts nor filters, so the list must arrive in its final order.
void RankingsInterface::GetDataPanle_Data(const std::vector<Member>& list) {
  // The name column is included so that blanking and colouring below cover the whole row.
  const std::array<const Labels*, 11> columns = {
      &dataNameText,  &dataShootText,    &dataPassText,    &dataDefendText,
      &dataFoulText,  &dataYellowCardText, &dataRedCardText, &dataGoalsText,
      &dataAssistText, &dataMVPCountText, &dataCompetitionGradeOfAverageText};
  for (size_t r = 0; r < dataNameText.size(); ++r) {
    // Stays null when the row has no node or the node carries no button; the row's text is still
    // written then.
    fc::Button* button = r < dataNameButtons.size() && dataNameButtons[r]
                             ? dataNameButtons[r]->GetComponent<fc::Button>()
                             : nullptr;
    // Runs before the test for an empty row. Without it each redraw would add one more handler to
    // the button, and a row that has become empty would still open the footballer it showed
    // earlier.
    if (button) button->onClick.RemoveAllListeners();
    // A list shorter than the panel leaves the rest of the rows empty.
    const Character* f = r < list.size() ? MemberOf(list[r]) : nullptr;
    // Also reached when MemberOf finds nobody for a record, so such a row is blanked like one past
    // the list's end.
    if (!f) {
      for (const Labels* column : columns) SetText(At(*column, r), "");
      continue;
    }
    // Copied because the click handler outlives this call and the list may be in another order by
    // the time of the click.
    const Member e = list[r];
    if (button) button->onClick.AddListener([this, e] { OpenTeamMemberInformation(e.teamIndex, e.memberIndex); });
    const CompetitionInformation& c = f->competitionInformation;
    SetText(At(dataNameText, r), f->characterName);
    // Averages go through FormatDouble while counts are whole numbers and use to_string.
    SetText(At(dataShootText, r), fc::FormatDouble(c.shootOfFieldAverage));
    SetText(At(dataPassText, r), fc::FormatDouble(c.passOfFieldAverage));
    SetText(At(dataDefendText, r), fc::FormatDouble(c.defendOfFieldAverage));
    SetText(At(dataFoulText, r), fc::FormatDouble(c.foulOfFieldAverage));
    SetText(At(dataYellowCardText, r), std::to_string(c.yellowCard));
    SetText(At(dataRedCardText, r), std::to_string(c.redCard));
    SetText(At(dataGoalsText, r), std::to_string(c.goals));
    SetText(At(dataAssistText, r), std::to_string(c.assist));
    SetText(At(dataMVPCountText, r), std::to_string(c.mvpCount));
    SetText(At(dataCompetitionGradeOfAverageText, r), fc::FormatDouble(c.competitionGradeOfAverage));
    // The comparison is by address, so a different footballer of the same name is not marked. The
    // other colour is set explicitly because the labels are reused, and a red row would otherwise
    // stay red after a new sort.
    const fc::Color colour = f == LoadPlayer::playerCharacter ? kUserColour : kOtherColour;
    for (const Labels* column : columns) SetColour(*column, r, colour);
  }
}

// Empties the text and removes the click handlers too, so a blank name cannot open the details of
// a footballer listed before.
void RankingsInterface::GetDataPanle_NullData() {
  const std::array<const Labels*, 11> columns = {
      &dataNameText,  &dataShootText,    &dataPassText,    &dataDefendText,
      &dataFoulText,  &dataYellowCardText, &dataRedCardText, &dataGoalsText,
      &dataAssistText, &dataMVPCountText, &dataCompetitionGradeOfAverageText};
  for (size_t r = 0; r < dataNameText.size(); ++r) {
    for (const Labels* column : columns) SetText(At(*column, r), "");
    if (r < dataNameButtons.size() && dataNameButtons[r])
      if (auto* button = dataNameButtons[r]->GetComponent<fc::Button>()) button->onClick.RemoveAllListeners();
  }
}

// The three detail screens take their subject from static fields, not from arguments. All three
// pairs are written before the panel is activated, so code that runs on activation sees the new
// footballer.
void RankingsInterface::OpenTeamMemberInformation(int teamIndex, int memberIndex) {
  OtherMemberInformationInterface::teamIndex = teamIndex;
  OtherMemberInformationInterface::memberIndex = memberIndex;
  OtherMemberPlayerInformationInterface::teamIndex = teamIndex;
  OtherMemberPlayerInformationInterface::memberIndex = memberIndex;
  OtherMemberClubInformationInterface::teamIndex = teamIndex;
  OtherMemberClubInformationInterface::memberIndex = memberIndex;
  if (teamDetailedDataInformationPanel) teamDetailedDataInformationPanel->SetActive(true);
}

// ---- league table ----------------------------------------------------------

namespace {

// Lets one row writer serve both table sizes: it holds pointers to the component's label vectors,
// in the fixed order that WriteClubRow uses.
struct TableColumns {
  std::array<const RankingsInterface::Labels*, 13> labels;
};

TableColumns Columns16(const RankingsInterface& ui) {
  return {{&ui.rankTeamName16Text, &ui.rankTeamScore16Text, &ui.rankTeamCompetitionCount16Text,
           &ui.rankTeamWinCount16Text, &ui.rankTeamDrawCount16Text, &ui.rankTeamLoseCount16Text,
           &ui.rankTeamGoals16Text, &ui.rankTeamGoalsOfFieldAverage16Text, &ui.rankTeamLost16Text,
           &ui.rankTeamLostOfFieldAverage16Text, &ui.rankTeamGoalDifference16Text,
           &ui.rankTeamMemberCompetitionGradeAverage16Text, &ui.rankTeamMemberGradeAverage16Text}};
}

TableColumns Columns20(const RankingsInterface& ui) {
  return {{&ui.rankTeamName20Text, &ui.rankTeamScore20Text, &ui.rankTeamCompetitionCount20Text,
           &ui.rankTeamWinCount20Text, &ui.rankTeamDrawCount20Text, &ui.rankTeamLoseCount20Text,
           &ui.rankTeamGoals20Text, &ui.rankTeamGoalsOfFieldAverage20Text, &ui.rankTeamLost20Text,
           &ui.rankTeamLostOfFieldAverage20Text, &ui.rankTeamGoalDifference20Text,
           &ui.rankTeamMemberCompetitionGradeAverage20Text, &ui.rankTeamMemberGradeAverage20Text}};
}

// Builds the thirteen texts in the order of Columns16 and Columns20. The match is by position
// alone, so swapping two entries in one place would put figures under the wrong heading without a
// compile error.
void WriteClubRow(const TableColumns& columns, size_t row, const Team& team) {
  const TeamCompetitionInformation& t = team.teamCompetitionInformation;
  const std::array<std::string, 13> texts = {
      team.teamName,
      std::to_string(t.teamScore),
      std::to_string(t.teamCompetitionCount),
      std::to_string(t.teamWincount),
      std::to_string(t.teamDrawCount),
      std::to_string(t.teamLoseCount),
      std::to_string(t.teamGoals),
      fc::FormatDouble(t.teamGoalsOfFieldAverage),
      std::to_string(t.teamLost),
      fc::FormatDouble(t.teamLostOfFieldAverage),
      std::to_string(t.teamGoalDifference),
      fc::FormatDouble(t.teamMemberCompetitionGradeAverage),
      fc::FormatDouble(t.teamMemberGradeAverage)};
  for (size_t c = 0; c < texts.size(); ++c) SetText(At(*columns.labels[c], row), texts[c]);
}

}  // namespace

void RankingsInterface::ColourYouthRows() {
  // Without a player the number is 0. That matches no row, because the comparison below is with an
  // index from 0 upward plus 1.
  const int userClub = LoadPlayer::playerCharacter ? LoadPlayer::playerCharacter->youthTrainingCampTeamNumber : 0;
  const TableColumns columns = Columns16(*this);
  for (size_t r = 0; r < rankTeamName16Text.size() && r < youthTrainingCampTeamIndexList.size(); ++r) {
    // A footballer of club number 4 colours the row whose list entry is 3.
    const fc::Color colour = userClub == youthTrainingCampTeamIndexList[r] + 1 ? kUserColour : kOtherColour;
    for (const Labels* column : columns.labels) SetColour(*column, r, colour);
  }
}

// Writes texts and badges but no colours; the row colours come from ColourYouthRows.
void RankingsInterface::GetRankPanle_16(const std::vector<Team*>& teams, const std::vector<int>& teamIndexList) {
  SetZoneBadges(false);
  const TableColumns columns = Columns16(*this);
  for (size_t r = 0; r < rankTeamName16Text.size() && r < teamIndexList.size(); ++r) {
    const int index = teamIndexList[r];
    // An entry that is out of range or names a null club is passed over, and the later rows keep
    // their own positions.
    if (index >= 0 && index < static_cast<int>(teams.size()) && teams[index]) WriteClubRow(columns, r, *teams[index]);
  }
}

void RankingsInterface::GetSecondLeagueYouthRows() {
  // The plain badges and the row colours of the top-league tab's youth table,
  // not those of whichever table was shown last.
  ColourYouthRows();
  SetZoneBadges(false);
  const TableColumns columns = Columns16(*this);
  for (size_t r = 0; r < youthTrainingCampTeams.size() && r < youthTrainingCampTeamIndexList.size(); ++r) {
    Team* team = youthTrainingCampTeams[youthTrainingCampTeamIndexList[r]];
    if (!team) continue;
    // Works on the same record that WriteClubRow reads next, so it has to stay ahead of it.
    team->teamCompetitionInformation.GetYouthTrainingCampInformation();
    WriteClubRow(columns, r, *team);
  }
}

// Blanks each label row whatever the number of clubs, but still sets the badges, so a league
// without data shows its places and zones.
void RankingsInterface::GetRankPanle_Null16() {
  SetZoneBadges(false);
  const TableColumns columns = Columns16(*this);
  for (size_t r = 0; r < rankTeamName16Text.size(); ++r)
    for (const Labels* column : columns.labels) SetText(At(*column, r), "");
}

void RankingsInterface::GetRankPanle_Null20() {
  SetZoneBadges(true);
  const TableColumns columns = Columns20(*this);
  for (size_t r = 0; r < rankTeamName20Text.size(); ++r)
    for (const Labels* column : columns.labels) SetText(At(*column, r), "");
}

// Paints the place badges from the country, the league level and the table size. The cases run
// from the most special to the general: youth camp, second league, then top leagues with
// continental places above and relegation places below.
void RankingsInterface::SetZoneBadges(bool twentyRows) {
  const Pictures& badges = twentyRows ? rankTeamNumber20Images : rankTeamNumber16Images;
  const int country = leagueCountryIndex;
  // The youth camp, on either tab: every row its plain number.
  if (country == 0) {
    for (int k = 0; k < static_cast<int>(badges.size()); ++k) SetBadge(badges, k, normalRankNumberImages, k);
    return;
  }
  // Second leagues promote two clubs of 16 or three of 20. The plain badges then go on from the
  // next place, so place 3 takes picture 2, which is the plain 3.
  if (competitionIndex == 1) {
    if (!twentyRows) {
      SetBadges(badges, 1, 2, upGradeRankNumberImages, 0);
      SetBadges(badges, 3, 16, normalRankNumberImages, 2);
    } else {
      SetBadges(badges, 1, 3, upGradeRankNumberImages, 0);
      SetBadges(badges, 4, 20, normalRankNumberImages, 3);
    }
    return;
  }
  // Continental places of the top leagues, by country.
  int places = 0;
  // A qualifying place exists only in the 20-club tables.
  bool qualifier = twentyRows;
  // The sets cover countries 1 to 34 once each, so the final return is reached only by an index
  // outside that range. China, 8, gets three places and Belgium, 25, gets one.
  if (IsIn(country, {1, 3, 6, 7, 9, 11, 14, 15, 18, 19, 20, 24})) places = 2;
  else if (IsIn(country, {2, 4, 5, 8, 10, 12, 13, 16, 17, 21, 22, 23})) places = 3;
  else if (IsIn(country, {25, 27, 30, 31})) places = 1;
  else if (IsIn(country, {28, 29})) places = 2;
  else if (IsIn(country, {26, 32, 33, 34})) places = 3;
  else return;
  const int rows = twentyRows ? 20 : 16;
  SetBadges(badges, 1, places, internationalChampionsCupRankNumberImages, 0);
  int next = places + 1;
  if (qualifier) {
    // With three direct places the qualifier is row 4, badge 3, and takes picture 2, whose name
    // ends in 4. With one direct place it is row 2 and takes picture 0, ending in 2.
    SetBadge(badges, next - 1, internationalChampionsCupQualifierRankNumberImages, places - 1);
    ++next;
  }
  // Relegation covers the last two places of 16 and the last three of 20.
  const int firstDown = twentyRows ? 18 : 15;
  // The plain zone fills the gap between the other two. For England's 20 clubs next is 5, so
  // places 5 to 17 take pictures 4 to 16.
  SetBadges(badges, next, firstDown - 1, normalRankNumberImages, next - 1);
  SetBadges(badges, firstDown, rows, downGradeRankNumberImages, twentyRows ? 2 : 0);
}
