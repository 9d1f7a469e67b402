/*
 * Shows a footballer's club records as season, career, honour and contract panels, one at a time.
 * The derived tab supplies the footballer through Footballer(), and OnShow resets the view to the
 * running season. The season buttons move seasonIndex and refill the texts, while the career data
 * page adds finished seasons to the matches of the running one. Everything is read from the
 * footballer when a panel is opened or turned, so nothing here has to be kept in step with him.
 */
#include "info/ClubRecordTab.h"

#include <string>

#include "calendar/GameDate.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Format.h"
#include "platform/Node.h"
#include "platform/Rounding.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "world/WorldLookups.h"

namespace {

constexpr int kCareerValues = 20;
// Page indexes run from 0 to 2.
constexpr int kLastPage = 2;

// A season starts in August and spans two years: September 2030 and May 2031 both give
// 2030-2031赛季.
std::string CurrentSeasonText() {
  const int y = GameDate::year;
  return GameDate::month >= 8 ? std::to_string(y) + "-" + std::to_string(y + 1) + "赛季"
                              : std::to_string(y - 1) + "-" + std::to_string(y) + "赛季";
}

// A footballer without a club gives an empty name.
std::string ClubNameOf(const Character& c) {
  const Team* club = world::ClubOf(c);
  return club ? club->teamName : "";
}

// Requires matches above 0. For example, 7 goals in 3 matches is 2.33 and shows as 2.3.
std::string PerMatch(double sum, int matches) { return fc::FormatF1(fc::RoundAway(sum / matches, 1)); }

}  // namespace

void ClubRecordTab::OnShow() {
  HidePanels();
  careerPanel_DatePanel_PanelsIndex = 0;
  SetShown(seasonPanel, true);
  OnShowExtra();
  const Character* c = Footballer();
  // An index equal to the number of finished seasons stands for the running one. With three
  // finished seasons, 0 to 2 are history and 3 is the current season, where the tab opens.
  seasonIndex = c ? static_cast<int>(c->competitionInformation.competitionSeasons.size()) : 0;
  GetSeasonData();
}

void ClubRecordTab::HidePanels() {
  for (fc::Node* panel : panels) SetShown(panel, false);
}

// seasonIndex is kept, so coming back from another panel shows the season last viewed.
void ClubRecordTab::OpenSeasonPanel() {
  HidePanels();
  GetSeasonData();
  SetShown(seasonPanel, true);
}

void ClubRecordTab::SubSeasonIndex() {
  if (seasonIndex <= 0) return;
  --seasonIndex;
  GetSeasonData();
}

void ClubRecordTab::AddSeasonIndex() {
  const Character* c = Footballer();
  // The bound is the list's size, not its last index, because the running season lies one step
  // past the finished ones.
  if (!c || seasonIndex >= static_cast<int>(c->competitionInformation.competitionSeasons.size())) return;
  ++seasonIndex;
  GetSeasonData();
}

void ClubRecordTab::OpenCareerPanel() {
  HidePanels();
  SetShown(careerPanel, true);
  OpenCareerPanel_CareerPanel();
}

void ClubRecordTab::OpenCareerPanel_CareerPanel() {
  SetShown(careerPanel_CareerPanel, true);
  SetShown(careerPanel_DatePanel, false);
}

// The totals are recomputed at each opening, and the pages restart at the first.
void ClubRecordTab::OpenCareerPanel_DatePanel() {
  GetCareerPanel_DatePanelData();
  careerPanel_DatePanel_PanelsIndex = 0;
  SetShown(careerPanel_CareerPanel, false);
  SetShown(careerPanel_DatePanel, true);
  ShowPage();
}

void ClubRecordTab::AddCareerPanel_DatePanel_Panels() {
  if (careerPanel_DatePanel_PanelsIndex >= kLastPage) return;
  ++careerPanel_DatePanel_PanelsIndex;
  ShowPage();
}

void ClubRecordTab::SubCareerPanel_DatePanel_Panels() {
  if (careerPanel_DatePanel_PanelsIndex < 1) return;
  --careerPanel_DatePanel_PanelsIndex;
  ShowPage();
}

// Hides all pages before showing one, and shows none if the screen has fewer pages than the index
// asks for.
void ClubRecordTab::ShowPage() {
  for (fc::Node* page : careerPanel_DatePanel_Panels) SetShown(page, false);
  if (careerPanel_DatePanel_PanelsIndex < static_cast<int>(careerPanel_DatePanel_Panels.size()))
    SetShown(careerPanel_DatePanel_Panels[careerPanel_DatePanel_PanelsIndex], true);
}

void ClubRecordTab::OpenHonorPanel() {
  HidePanels();
  SetShown(honorPanel, true);
}

void ClubRecordTab::OpenContractrPanel() {
  HidePanels();
  SetShown(contractPanel, true);
}

// Without a footballer the texts keep their previous content.
void ClubRecordTab::GetSeasonData() {
  const Character* c = Footballer();
  if (!c) return;
  const CompetitionInformation& history = c->competitionInformation;
  const int seasons = static_cast<int>(history.competitionSeasons.size());
  // The running season has no entry in competitionSeasons yet, so its figures come from the live
  // counters and its name from the game date. Its league rank stays blank.
  if (seasonIndex >= seasons) {
    SetText(seasonCurrentYellowCardText, std::to_string(c->currentYellowCard));
    SetText(seasonAllYellowCardText, std::to_string(history.yellowCard));
    // This is a mark, not a count: three suspensions also show as 1.
    SetText(seasonIsSuspensionsText, c->numberOfSuspensions > 0 ? "1" : "");
    SetText(seasonAllRedCardText, std::to_string(history.redCard));
    SetText(seasonTimeText, CurrentSeasonText());
    SetText(seasonTeamNameText, ClubNameOf(*c));
    SetText(seasonTeamCountryText, "中国");
    SetText(seasonCompetitionCountText, std::to_string(history.competitionInformation.size()));
    SetText(seasonGoalsText, std::to_string(history.goals));
    SetText(seasonAssistText, std::to_string(history.assist));
    SetText(seasonLeagueRankText, "");
  } else if (seasonIndex >= 0) {
    const CompetitionInformation::CompetitionSeason& r = history.competitionSeasons[seasonIndex];
    // Current yellow cards and suspensions describe the present, so a finished season shows 0 and
    // a blank.
    SetText(seasonCurrentYellowCardText, "0");
    SetText(seasonAllYellowCardText, std::to_string(r.yellowCard));
    SetText(seasonIsSuspensionsText, "");
    SetText(seasonAllRedCardText, std::to_string(r.redCard));
    SetText(seasonTimeText, r.seasonTime);
    SetText(seasonTeamNameText, r.teamName);
    SetText(seasonTeamCountryText, r.teamCountry);
    SetText(seasonCompetitionCountText, std::to_string(r.competitionCount));
    SetText(seasonGoalsText, std::to_string(r.allGoals));
    SetText(seasonAssistText, std::to_string(r.allAssist));
    SetText(seasonLeagueRankText, std::to_string(r.leagueRank));
  }
  SetText(seasonNationalCupRankText, "");
  SetText(seasonInternationalChampionsCupText, "");
  SetText(seasonWorldChampionsCupText, "");
}

// Career totals come from two sources: one summary for each finished season and one record for
// each match of the running season. Both must feed the same sums, so a new statistic has to be
// added in both loops.
void ClubRecordTab::GetCareerPanel_DatePanelData() {
  const Character* c = Footballer();
  if (!c) return;
  const CompetitionInformation& history = c->competitionInformation;
  int m = 0, g = 0, a = 0, s = 0, t = 0, p = 0, d = 0, l = 0, f = 0;
  double w = 0;
  for (const CompetitionInformation::CompetitionSeason& r : history.competitionSeasons) {
    m += r.competitionCount;
    g += r.allGoals;
    a += r.allAssist;
    s += r.allNumberOfSnatchShoot + r.allNumberOfBreakthroughShoot + r.allNumberOfLongRangeShoot;
    t += r.allNumberOfSnatchShootsOnTarget + r.allNumberOfBreakthroughShootsOnTarget +
         r.allNumberOfLongRangeShootsOnTarget;
    p += r.allShortPassCount + r.allKillerPassCount + r.allCrossCount;
    d += r.allInterceptionCount + r.allClearanceKickCount + r.allSaveCount + r.allTackleCount;
    l += r.allPossessionLost;
    f += r.allFoulCount;
    // A season's average is weighted by its matches. An average of 7.0 over 10 matches adds 70;
    // two running matches graded 8 and 6 bring it to 84 over 12, again 7.0.
    w += r.competitionGradeOfaverage * r.competitionCount;
  }
  // Each entry of the running season is one match, so the list's size is its match count.
  m += static_cast<int>(history.competitionInformation.size());
  for (const CompetitionInformation::Information& x : history.competitionInformation) {
    g += x.numberOfSnatchGoals + x.numberOfBreakthroughGoals + x.numberOfLongRangeGoals + x.penaltygoalsCount +
         x.freeGoals;
    a += x.assistCount;
    s += x.numberOfSnatchShoot + x.numberOfBreakthroughShoot + x.numberOfLongRangeShoot;
    t += x.numberOfSnatchShootsOnTarget + x.numberOfBreakthroughShootsOnTarget + x.numberOfLongRangeShootsOnTarget;
    p += x.shortPassCount + x.killerPassCount + x.crossCount;
    d += x.interceptionCount + x.clearanceKickCount + x.saveCount + x.tackleCount;
    l += x.possessionLost;
    f += x.foulCount;
    w += x.competitionGrade;
  }
  // With no matches all twenty values stay 0, which also avoids dividing by zero.
  std::vector<std::string> values(kCareerValues, "0");
  if (m >= 1) {
    // The order must match the order of careerPanel_DateText, since values are assigned by
    // position. Cards and injuries come from the footballer's own totals, not from the sums above.
    values = {std::to_string(m), std::to_string(g), std::to_string(a), std::to_string(c->yellowCard),
              std::to_string(c->redCard), PerMatch(g, m), PerMatch(a, m), PerMatch(w, m),
              std::to_string(s), std::to_string(t), std::to_string(p), std::to_string(d),
              std::to_string(l), PerMatch(s, m), PerMatch(t, m), PerMatch(p, m),
              std::to_string(f), PerMatch(f, m), std::to_string(c->allInjuryCount),
              std::to_string(c->allInjuryTime)};
  }
  // Stops at the shorter list, so a screen with fewer text fields simply shows fewer values.
  for (size_t i = 0; i < careerPanel_DateText.size() && i < values.size(); ++i)
    SetText(careerPanel_DateText[i], values[i]);
}
