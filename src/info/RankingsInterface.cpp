// The rankings screen's data: the league's clubs, the club index list in table
// order and the ten statistics lists, built once and sorted at every showing.
#include "info/RankingsInterface.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Image.h"
#include "game/CreateTeams.h"

namespace {

// Higher first: negative when a's value comes first.
template <class T>
int HigherFirst(T a, T b) {
  // Equal values fall through to 0, which lets the callers go on to their next tie-break.
  if (a > b) return -1;
  if (a < b) return 1;
  return 0;
}

}  // namespace

// The order matters: the grade list must be complete before SortAll sorts it with the others, and
// ResetState sets the dataSortIndex that is passed on below. BuildLists runs only once because it
// appends without clearing; a second run would list each member twice.
void RankingsInterface::OnShow() {
  if (!built_) BuildLists();
  RebuildGradeList();
  ResetState();
  SortAll();
  SelectCompetitionBtn(0);
  SelectDataSortIndex(dataSortIndex);
  OpenPanel();
}

// Rounds up, so a club with 7 matches asks for 5 (from 4.2). With 0 matches the threshold is 0 and
// members without a single record qualify.
int RankingsInterface::GradeListThreshold(int clubMatches) {
  return static_cast<int>(std::ceil(0.6 * static_cast<double>(clubMatches)));
}

// A pair outside the club list, an empty club slot or a member index outside the club yields
// nullptr, and the stored member may itself be null, so callers must check the result.
Character* RankingsInterface::MemberOf(const Member& member) const {
  if (member.teamIndex < 0 || member.teamIndex >= static_cast<int>(youthTrainingCampTeams.size())) return nullptr;
  const Team* team = youthTrainingCampTeams[member.teamIndex];
  if (!team || member.memberIndex < 0 || member.memberIndex >= static_cast<int>(team->characters.size()))
    return nullptr;
  return team->characters[member.memberIndex];
}

// The key numbers are shared with StatisticsOrder, and both switches must change together. The
// result points to the list itself, not a copy; callers that use it unchecked have to stay within
// 0 to 9.
std::vector<RankingsInterface::Member>* RankingsInterface::StatisticsList(int sortKey) {
  switch (sortKey) {
    case 0: return &youthTrainingCampShootList;
    case 1: return &youthTrainingCampPassList;
    case 2: return &youthTrainingCampDefendList;
    case 3: return &youthTrainingCampFoulList;
    case 4: return &youthTrainingCampYellowCardList;
    case 5: return &youthTrainingCampRedCardList;
    case 6: return &youthTrainingCampGoalsList;
    case 7: return &youthTrainingCampAssistList;
    case 8: return &youthTrainingCampMVPCountList;
    case 9: return &youthTrainingCampCompetitionGradeOfAverageList;
    default: return nullptr;
  }
}

// Members are stored as pairs of positions, not as pointers, so an entry always stands for whoever
// holds that place in the club when it is read.
void RankingsInterface::BuildLists() {
  built_ = true;
  youthTrainingCampTeams = CreateTeams::playerteams;
  for (int k = 0; k < static_cast<int>(youthTrainingCampTeams.size()); ++k) {
    youthTrainingCampTeamIndexList.push_back(k);
    const Team* team = youthTrainingCampTeams[k];
    // The inner loop stops before the last list: average grade has an entry condition that changes
    // with the matches played, so RebuildGradeList fills it.
    for (int j = 0; team && j < static_cast<int>(team->characters.size()); ++j)
      for (int key = 0; key < kStatisticsLists - 1; ++key) StatisticsList(key)->push_back({k, j});
  }
}

// Starts from an empty list at each showing, since both the club's match count and the members'
// records can have changed. In a club with 10 matches a member needs 6 records to be listed.
void RankingsInterface::RebuildGradeList() {
  youthTrainingCampCompetitionGradeOfAverageList.clear();
  for (int k = 0; k < static_cast<int>(youthTrainingCampTeams.size()); ++k) {
    const Team* team = youthTrainingCampTeams[k];
    if (!team) continue;
    const int threshold = GradeListThreshold(team->numberOfYouthTrainingCampCompetitions);
    for (int j = 0; j < static_cast<int>(team->characters.size()); ++j) {
      const Character* member = team->characters[j];
      if (member && static_cast<int>(member->competitionInformation.competitionInformation.size()) >= threshold)
        youthTrainingCampCompetitionGradeOfAverageList.push_back({k, j});
    }
  }
}

void RankingsInterface::ResetState() {
  isType = false;
  competitionIndex = 0;
  leagueCountryIndex = 0;
  nationalCupCountryIndex = 0;
  internationalChampionsCupCountryIndex = 0;
  internationalCupCountryIndex = 0;
  worldCupPreliminariesCountryIndex = 0;
  // Key 6 is the goals list, which makes it the statistic selected at every showing.
  dataSortIndex = 6;
  helpImageIndex = 0;
  // When typeImage is set, typeSprites must hold at least one entry.
  if (typeImage) typeImage->sprite = typeSprites[0];
}

// Sorts the index list and leaves the clubs in their places, because the member pairs refer to
// clubs by position. std::sort does not keep the order of equal entries, so full ties may come out
// either way round.
void RankingsInterface::SortAll() {
  std::sort(youthTrainingCampTeamIndexList.begin(), youthTrainingCampTeamIndexList.end(),
            [this](int a, int b) { return StandingsOrder(a, b) < 0; });
  for (int key = 0; key < kStatisticsLists; ++key) {
    std::vector<Member>& list = *StatisticsList(key);
    std::sort(list.begin(), list.end(),
              [this, key](const Member& a, const Member& b) { return StatisticsOrder(key, a, b) < 0; });
  }
}

// Points decide first, then goal difference, goals scored and two grade averages. With 30 points
// each and differences of 8 and 5, the club with 8 leads whatever its goals.
int RankingsInterface::StandingsOrder(int a, int b) const {
  Team* teamA = youthTrainingCampTeams[a];
  Team* teamB = youthTrainingCampTeams[b];
  // Both calls come before any figure is read and run again for every comparison. The figures must
  // not change between comparisons, or the sort would lose a consistent order.
  teamB->teamCompetitionInformation.GetYouthTrainingCampInformation();
  teamA->teamCompetitionInformation.GetYouthTrainingCampInformation();
  const TeamCompetitionInformation& x = teamA->teamCompetitionInformation;
  const TeamCompetitionInformation& y = teamB->teamCompetitionInformation;
  if (int c = HigherFirst(x.teamScore, y.teamScore)) return c;
  if (int c = HigherFirst(x.teamGoalDifference, y.teamGoalDifference)) return c;
  if (int c = HigherFirst(x.teamGoals, y.teamGoals)) return c;
  if (int c = HigherFirst(x.teamMemberCompetitionGradeAverage, y.teamMemberCompetitionGradeAverage)) return c;
  return HigherFirst(x.teamMemberGradeAverage, y.teamMemberGradeAverage);
}

// Keys 0 to 5 compare a single statistic and leave ties at 0, while 6 to 9 go on to tie-breaks.
// The higher value leads for fouls and cards as well.
int RankingsInterface::StatisticsOrder(int sortKey, const Member& a, const Member& b) const {
  const Character* fa = MemberOf(a);
  const Character* fb = MemberOf(b);
  if (!fa || !fb) return 0;
  const CompetitionInformation& x = fa->competitionInformation;
  const CompetitionInformation& y = fb->competitionInformation;
  switch (sortKey) {
    case 0: return HigherFirst(x.shootOfFieldAverage, y.shootOfFieldAverage);
    case 1: return HigherFirst(x.passOfFieldAverage, y.passOfFieldAverage);
    case 2: return HigherFirst(x.defendOfFieldAverage, y.defendOfFieldAverage);
    case 3: return HigherFirst(x.foulOfFieldAverage, y.foulOfFieldAverage);
    case 4: return HigherFirst(x.yellowCard, y.yellowCard);
    case 5: return HigherFirst(x.redCard, y.redCard);
    default: break;
  }
  // The four-key chains: the list's own statistic, then its tie-breaks.
  const int g = HigherFirst(x.competitionGradeOfAverage, y.competitionGradeOfAverage);
  const int goals = HigherFirst(x.goals, y.goals);
  const int assist = HigherFirst(x.assist, y.assist);
  const int mvp = HigherFirst(x.mvpCount, y.mvpCount);
  // For key 6, two scorers with 10 goals and average grades 7.2 and 6.9 are split by the grade;
  // MVP count and assists matter only if that ties too. Keys outside 6 to 8 that get this far use
  // the last chain, led by the grade.
  const std::array<int, 4> chain = sortKey == 6   ? std::array<int, 4>{goals, g, mvp, assist}
                                   : sortKey == 7 ? std::array<int, 4>{assist, g, mvp, goals}
                                   : sortKey == 8 ? std::array<int, 4>{mvp, g, goals, assist}
                                                  : std::array<int, 4>{g, mvp, goals, assist};
  // The first difference decides, so the order inside each chain is the ranking rule.
  for (int c : chain)
    if (c) return c;
  return 0;
}
