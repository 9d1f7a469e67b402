// The news of one league match: an item per footballer who scored two or
// more, worded by side and result, and the clubs' winning runs.
#include <algorithm>
#include <string>
#include <vector>

#include "calendar/GameDate.h"
#include "career/NewsList.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "league/LeagueNewsTables.h"
#include "match/CompetitionSystem.h"
#include "platform/Random.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

// The template with each "{n}" replaced by values[n]. The text between
// braces is copied a run at a time.
std::string Fill(const std::string& text, const std::vector<std::string>& values) {
  // Fill("{0}-{1}", {"3", "1"}) copies nothing, adds "3", copies "-", adds "1" and returns "3-1".
  std::string out;
  out.reserve(text.size() + 64);
  size_t from = 0;  // the first character not yet copied
  // After a replacement the search goes on behind the closing brace in the template, not in the
  // output, so braces inside a club's or footballer's name are not taken for placeholders.
  for (size_t i = text.find('{'); i != std::string::npos; i = text.find('{', i + 1)) {
    const size_t close = text.find('}', i);
    if (close == std::string::npos) break;
    // The empty "{}" needs its own test, since all_of holds for an empty range and stoul would
    // then throw. Skipping moves on by one character only, so in "{a{0}" the inner "{0}" is still
    // found.
    if (close == i + 1 ||
        !std::all_of(text.begin() + i + 1, text.begin() + close, [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const size_t n = std::stoul(text.substr(i + 1, close - i - 1));
    // `from` stays where it is, so a placeholder without a value remains in the text as written.
    if (n >= values.size()) continue;
    out.append(text, from, i - from);
    out += values[n];
    from = close + 1;
    i = close;
  }
  out.append(text, from, std::string::npos);
  return out;
}

// The item starts unread and carries the game's calendar date at the moment it is made.
NewsItem NewItem(const std::string& country, const std::string& titlecontext,
                                  const std::string& context, const std::string& type) {
  NewsItem news;
  news.title = country + "青训营联赛";
  news.titlecontext = titlecontext;
  news.context = context;
  news.IsRead = false;
  news.type = type;
  news.year = GameDate::year;
  news.month = GameDate::month;
  news.day = GameDate::day;
  return news;
}

// What the news of one side needs to know.
struct SideView {
  // References, so a view must not outlive the clubs and the match record; GetHotNews makes one
  // just for the length of a PostScorers call.
  const Team& own;
  const Team& opponent;
  const std::vector<Member>& members;
  int ownGoals;
  int otherGoals;
  bool home;
  int position;  // in the league table, from 1
};

// Each list follows the placeholder order of its own template, so a reworded headline may need its
// case changed too. The key result * 3 + k is unique for each pair: defeat with variant 2 gives 8,
// whose text names the opponent first.
std::string Headline(int result, int k, const SideView& s, const std::string& scorer, const std::string& goals) {
  const std::string& own = s.own.teamName;
  const std::string& other = s.opponent.teamName;
  std::vector<std::string> values;
  switch (result * 3 + k) {
    case 0: values = {own, scorer, other, goals, own}; break;
    case 1: values = {scorer, goals, own, other}; break;
    case 2: values = {scorer, goals, own}; break;
    case 4: values = {own, other, own, scorer, goals}; break;
    case 8: values = {other, own, scorer, goals}; break;
    default: values = {own, scorer, goals, other}; break;  // draw 0 and 2, defeat 0 and 1
  }
  return Fill(league_news::kHeadlines[result][k], values);
}

std::string Body(int result, const SideView& s, const std::string& scorer, const std::string& goals) {
  // The counter is the fixture index, from 0, so the first round is printed as 1.
  const std::string round = std::to_string(s.own.numberOfYouthTrainingCampCompetitions + 1);
  const std::string& own = s.own.teamName;
  const std::string& other = s.opponent.teamName;
  const std::string points = std::to_string(s.own.teamCompetitionInformation.teamScore);
  const std::string place = std::to_string(s.position);
  const std::string g1 = std::to_string(s.ownGoals);
  const std::string g2 = std::to_string(s.otherGoals);
  // The bodies differ in what they name. Defeats leave out the score (10 values at home, 9 away),
  // the away draw names the opponent a second time (12), and the rest take 11.
  std::vector<std::string> values;
  if (result == 2)
    values = s.home ? std::vector<std::string>{round, own, other, scorer, goals, own, other, own, points, place}
                    : std::vector<std::string>{round, own, other, scorer, goals, own, own, points, place};
  else if (result == 1 && !s.home)
    values = {round, own, other, scorer, goals, own, g1, g2, other, own, points, place};
  else
    values = {round, own, other, scorer, goals, own, g1, g2, own, points, place};
  return Fill(s.home ? league_news::kHomeBodies[result] : league_news::kAwayBodies[result], values);
}

// Line k and footballer k are the same member, so the loop ends with the shorter list. A member
// with fewer than two goals is passed over before the draw and uses up no random number.
void PostScorers(const SideView& s, fc::Random& rng) {
  // Seen from this side: a 2-1 home win is 0 for the home club and 2 for the away club.
  const int result = s.ownGoals > s.otherGoals ? 0 : s.ownGoals == s.otherGoals ? 1 : 2;
  for (size_t k = 0; k < s.members.size() && k < s.own.characters.size(); ++k) {
    const int b = CompetitionSystem::GoalsOf(s.members[k]);
    if (b < 2) continue;
    const Character& scorer = *s.own.characters[k];
    const std::string goals = std::to_string(b);
    const int headline = rng.Next(0, 3);
    news::AddHotNews(NewItem(scorer.country, Headline(result, headline, s, scorer.characterName, goals),
                                         Body(result, s, scorer.characterName, goals),
                                         league_news::kGoalsTypes[result]));
  }
}

// Must run once per club and match, since each call moves the count. A draw ends the run just as a
// defeat does.
void MoveWinningRun(Team& club, bool won) {
  if (!won) {
    club.winnerCount = 0;
    return;
  }
  club.winnerCount += 1;
  for (const league_news::Streak& streak : league_news::kStreaks) {
    // Only the win that reaches a listed length makes news: the third does, the fourth does not.
    if (streak.run != club.winnerCount) continue;
    // The country is read from the first member; a club without members gets an empty one.
    const std::string country = club.characters.empty() ? std::string() : club.characters[0]->country;
    news::AddHotNews(NewItem(country, streak.A + club.teamName + streak.B,
                                         streak.C + club.teamName + streak.D, streak.type));
  }
}

// A side's goals (SideGoals) and the most goals of one of its members who
// has a footballer (the ones PostScorers reads), in one pass.
struct SideTally {
  int goals = 0;
  int most = 0;
};

// A line beyond the club's footballers still counts towards the score but not towards `most`, as
// no scorer could be named for it.
SideTally TallyOf(const std::vector<Member>& members, const Team& club) {
  SideTally tally;
  const size_t named = std::min(members.size(), club.characters.size());
  for (size_t k = 0; k < members.size(); ++k) {
    const int goals = CompetitionSystem::GoalsOf(members[k]);
    tally.goals += goals;
    if (k < named) tally.most = std::max(tally.most, goals);
  }
  return tally;
}

// For order {4, 0, 2}, index 0 gives position 2. An index not in the list gives one more than the
// list's length.
int PositionOf(const std::vector<int>& order, int index) {
  const auto it = std::find(order.begin(), order.end(), index);
  return static_cast<int>(it - order.begin()) + 1;
}

}  // namespace

// For a caller without a table order: it is worked out here, which also refreshes each club's
// table figures.
void CompetitionSystem::GetHotNews(const std::vector<Team*>& team, int competitionInformationIndex, int team1Index,
                                   int team2Index) {
  fc::Random rng;  // its seed taken first, as the news always took it
  const std::vector<int> order = LeagueTableOrder(team);
  GetHotNews(team, competitionInformationIndex, team1Index, team2Index, order, rng);
}

// For a caller that has the order already, as the round driver does for its eight matches.
void CompetitionSystem::GetHotNews(const std::vector<Team*>& team, int competitionInformationIndex, int team1Index,
                                   int team2Index, const std::vector<int>& order) {
  fc::Random rng;
  GetHotNews(team, competitionInformationIndex, team1Index, team2Index, order, rng);
}

// The club indexes count from 0 in `team`, while teamNumber counts from 1, hence the - 1 when the
// position is looked up. Home scorers are posted first, then away scorers, then the runs.
void CompetitionSystem::GetHotNews(const std::vector<Team*>& team, int competitionInformationIndex, int team1Index,
                                   int team2Index, const std::vector<int>& order, fc::Random& rng) {
  const CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  Team& home = *team.at(team1Index);
  Team& away = *team.at(team2Index);
  const SideTally side1 = TallyOf(match.team1Members, home);
  const SideTally side2 = TallyOf(match.team2Members, away);
  const int G1 = side1.goals;
  const int G2 = side2.goals;
  // A side whose best scorer scored fewer than two has no news of scorers.
  if (side1.most >= 2)
    PostScorers({home, away, match.team1Members, G1, G2, true, PositionOf(order, home.teamNumber - 1)}, rng);
  // Clubs and goals are swapped, so PostScorers again reads the match from its own side.
  if (side2.most >= 2)
    PostScorers({away, home, match.team2Members, G2, G1, false, PositionOf(order, away.teamNumber - 1)}, rng);
  // Both runs move whether or not a scorer made news. In a draw both comparisons are false and
  // both runs return to 0.
  MoveWinningRun(home, G1 > G2);
  MoveWinningRun(away, G2 > G1);
}
