/*
 * Fills the settlement texts from the newest entry in the user's season list and switches between
 * the pages. isDataPanel1 selects the summary page, and detailedDataIndex is the first of two
 * neighbouring detailed panels on display. The button handlers change one of these and then call
 * the matching Get method, which hides all its panels before showing the selected ones.
 */
#include "match_screens/SeasonSettlementInterface.h"

#include <string>

#include "footballer/Character.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"

namespace {

// A null text is skipped, so a tree that leaves some fields unset can still be filled.
void Put(fc::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

void SeasonSettlementInterface::OnShow() {
  const Character* user = LoadPlayer::playerCharacter;
  // Without a season record (not reachable from the season's close) the
  // summary shows an empty season.
  CompetitionInformation::CompetitionSeason s;
  if (!user || user->competitionInformation.competitionSeasons.empty())
    fc::Log::Write("SeasonSettlementInterface: the footballer has no season record");
  // Works on a copy of the last entry, so showing the screen leaves the career record unchanged.
  if (user && !user->competitionInformation.competitionSeasons.empty())
    s = user->competitionInformation.competitionSeasons.back();
  Put(timeText, s.seasonTime);
  Put(dataPanel1CompetitionCount, std::to_string(s.competitionCount));
  Put(dataPanel1AllGoalsCount, std::to_string(s.allGoals));
  Put(dataPanel1AllAssistCount, std::to_string(s.allAssist));
  for (fc::Text* text : {dataPanel1WorldFootballPlayerOfTheYear, dataPanel1RegionalFootballPlayerOfTheYear,
                         dataPanel1BestYoungPlayer, dataPanel1FairPlayAward})
    Put(text, "否");
  Put(dataPanel1BestPlayerOfMonth, "0次");
  Put(dataPanel2LeagueRank, std::to_string(s.leagueRank));
  for (fc::Text* text : {dataPanel2NationalCupRank, dataPanel2InternationalChampionsCupRank,
                         dataPanel2WorldChampionsCupRank, dataPanel2InternationalCupRank,
                         dataPanel2WorldCupPreliminariesRank, dataPanel2WorldCupRank})
    Put(text, "0");
  for (size_t i = 0; i < panels.size(); ++i) {
    DetailedPanel& p = panels[i];
    // Only the first detailed panel repeats the season's figures: with 24 matches it reads 24 and
    // the others read 0.
    bool first = i == 0;
    Put(p.competitionCount, first ? std::to_string(s.competitionCount) : "0");
    Put(p.allGoalsCount, first ? std::to_string(s.allGoals) : "0");
    Put(p.allAssistCount, first ? std::to_string(s.allAssist) : "0");
    for (fc::Text* text : {p.goldenGlobeAward, p.goldenShoeAward, p.assistKing, p.bestPosition}) Put(text, "否");
  }
  // State is reset before the refresh calls, so showing the screen again starts at the first
  // summary page and detailed panels 0 and 1.
  isDataPanel1 = true;
  GetDataPanel();
  detailedDataIndex = 0;
  GetDetailedDataPanel();
}

void SeasonSettlementInterface::ChangeDataPanel() {
  isDataPanel1 = !isDataPanel1;
  GetDataPanel();
}

void SeasonSettlementInterface::SubDetailedDataPanel() {
  if (detailedDataIndex <= 0) return;
  --detailedDataIndex;
  GetDetailedDataPanel();
}

void SeasonSettlementInterface::AddDetailedDataPanel() {
  // Two panels show at once, so the last valid start is size - 2: with six panels, index 4 shows
  // panels 4 and 5. The cast to int lets the limit go negative for short lists instead of
  // wrapping.
  if (detailedDataIndex >= static_cast<int>(allDetailedDataPanel.size()) - 2) return;
  ++detailedDataIndex;
  GetDetailedDataPanel();
}

void SeasonSettlementInterface::OpenLoadingFile() {
  if (loadingFile) loadingFile->SetActive(true);
}

void SeasonSettlementInterface::GetDataPanel() {
  for (fc::Node* page : allDataPanel) page->SetActive(false);
  size_t shown = isDataPanel1 ? 0 : 1;
  if (shown < allDataPanel.size()) allDataPanel[shown]->SetActive(true);
}

void SeasonSettlementInterface::GetDetailedDataPanel() {
  for (fc::Node* panel : allDetailedDataPanel) panel->SetActive(false);
  // The bounds check lets a list with a single panel show just that one.
  for (int i : {detailedDataIndex, detailedDataIndex + 1})
    if (i >= 0 && i < static_cast<int>(allDetailedDataPanel.size())) allDetailedDataPanel[i]->SetActive(true);
}
