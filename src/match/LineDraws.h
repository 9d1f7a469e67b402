#pragma once
// The statistics generators as one footballer's line calls them, on what the
// line reads of him once: his form letter as its column (-1 for a text the
// tables do not know) and his position's terms from the position tables. A
// code that no row of a table names adds no term and takes no draw there,
// as a {0, 0} range does. The generators of CompetitionSystem read the same
// from their texts and call these, so both ways draw alike.
#include <string>

#include "match/MatchTables.h"
#include "platform/Random.h"

class Character;

namespace linedraws {

// The terms of a position code (its first two characters) in every table.
struct PositionTerms {
  double shortPassFactor = 0;
  MatchTables::Range cross{0, 0};
  MatchTables::Range possessionLost{0, 0};
  MatchTables::Range foul{0, 0};
  MatchTables::Range offside{0, 0};
};
PositionTerms TermsOf(const std::string& position);

int ShotsOnTarget(int numberOfShoot, int form, int grade);
int Goals(int numberOfShootOnTarget, int form, int grade);
int ShortPassCount(int grade, int form, double positionFactor);
int CrossCount(int grade, MatchTables::Range positionTerm);
int Tackle(int grade, int aggressiveness, int form);
int Interception(int grade, int aggressiveness, int form);
int Save(bool keeper, int form, int grade);
int PossessionLost(int grade, int form, MatchTables::Range positionTerm);
int Foul(int grade, MatchTables::Range positionTerm);
int Offside(MatchTables::Range positionTerm);
// The footballer's injury modifier in percentage points: the weather, a
// light injury and the frail and tough traits.
int InjuryModifier(const Character& footballer, const std::string& weather);
// The injury draw against the footballer's threshold on a generator made for it.
inline bool Injured(fc::Random& rng, MatchTables::InjuryRow row, int modifier) {
  const int threshold = row.threshold - (row.draw == 1000 ? 10 * modifier : modifier);
  return rng.Next(row.draw) >= threshold;
}

}  // namespace linedraws
