#pragma once
// The statistics generators as one footballer's line calls them, on what the
// line reads of him once: his form letter as its column (-1 for a text the
// tables do not know) and his position's terms from the position tables. A
// code that no row of a table names adds no term and takes no draw there,
// as a {0, 0} range does. Each makes its own generator, as the named
// generators of CompetitionSystem do: they read the same from their texts and
// call these. The bodies are inline, so that a line's twenty generators sit
// in the line itself.
#include <array>
#include <climits>
#include <string>

#include "match/MatchTables.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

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

// RoundAwayToInt(n / 2.0) and RoundAwayToInt(n / 3.0) in whole numbers: a
// half goes away from zero, and a third never lies half-way (its double is
// far nearer its own value than a half).
inline int HalfRounded(int n) { return n / 2 + n % 2; }
inline int ThirdRounded(int n) {
  const int q = n / 3;
  const int r = n % 3;
  return q + (r == 2) - (r == -2);
}
// RoundAwayToInt(a - n / 3.0): a whole number less the third, held in the
// int range as the rounding holds it.
inline int LessThirdRounded(int a, int n) {
  const long long v = static_cast<long long>(a) - ThirdRounded(n);
  return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

// The footballer's injury modifier in percentage points: the weather, a
// light injury and the frail and tough traits.
int InjuryModifier(const Character& footballer, const std::string& weather);

// ---- Shots: count 0..3; on target and goals from the count before (-1 for
// a negative count or an unknown form column).
inline int Shoots(int grade) {
  fc::Random rng;
  return MatchTables::DrawCount(rng, MatchTables::kShots.ForGrade(grade));
}

inline int ShotsOnTarget(int numberOfShoot, int form, int grade) {
  if (numberOfShoot < 0) return -1;
  if (numberOfShoot == 0) return 0;
  if (form < 0) return -1;
  fc::Random rng;
  switch (numberOfShoot) {
    case 1: return MatchTables::DrawCount(rng, MatchTables::kOnTarget1.ForGrade(grade)[form]);
    case 2: return MatchTables::DrawCount(rng, MatchTables::kOnTarget2.ForGrade(grade)[form]);
    case 3: return MatchTables::DrawCount(rng, MatchTables::kOnTarget3.ForGrade(grade)[form]);
    default: return MatchTables::DrawCount(rng, MatchTables::kOnTarget4.ForGrade(grade)[form]);
  }
}

inline int Goals(int numberOfShootOnTarget, int form, int grade) {
  if (numberOfShootOnTarget < 0) return -1;
  if (numberOfShootOnTarget == 0) return 0;
  if (form < 0) return -1;
  fc::Random rng;
  switch (numberOfShootOnTarget) {
    case 1: return MatchTables::DrawCount(rng, MatchTables::kGoals1.ForGrade(grade)[form]);
    case 2: return MatchTables::DrawCount(rng, MatchTables::kGoals2.ForGrade(grade)[form]);
    default: return MatchTables::DrawCount(rng, MatchTables::kGoals3.ForGrade(grade)[form]);
  }
}

// ---- Passing.
inline int ShortPassCount(int grade, int form, double positionFactor) {
  fc::Random rng;
  const MatchTables::Range baseRange = MatchTables::kShortPassBase.ForGrade(grade);
  const int base = rng.Next(baseRange.lo, baseRange.hi);
  double f = 1.0;
  if (form >= 0) {
    const MatchTables::Range p = MatchTables::kShortPassForm[form];
    f = rng.Next(p.lo, p.hi) * 0.01 + 1.0;
  }
  return fc::RoundAwayToInt((f * base) * positionFactor);
}

inline int KillerPassCount(int grade) {
  fc::Random rng;
  const MatchTables::Range r = MatchTables::kKillerPasses.ForGrade(grade);
  return rng.Next(r.lo, r.hi);
}

inline int CrossCount(int grade, MatchTables::Range positionTerm) {
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kCrosses.ForGrade(grade));
  return base + MatchTables::DrawTerm(rng, positionTerm);
}

// ---- Defence.
inline int FormTerm(fc::Random& rng, const std::array<MatchTables::Range, 6>& terms, int form) {
  return form >= 0 ? MatchTables::DrawTerm(rng, terms[form]) : 0;
}

// Base x aggressiveness factor, plus the form term, rounded half away from zero.
inline int ScaledAction(int grade, int aggressiveness, int form, const std::array<MatchTables::Range, 6>& formTerms) {
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kDefensiveActions.ForGrade(grade));
  const double x = base * MatchTables::kAggressiveness.ForGrade(aggressiveness);
  return fc::RoundAwayToInt(x + FormTerm(rng, formTerms, form));
}

inline int Tackle(int grade, int aggressiveness, int form) {
  return ScaledAction(grade, aggressiveness, form, MatchTables::kTackleForm);
}

inline int Interception(int grade, int aggressiveness, int form) {
  return ScaledAction(grade, aggressiveness, form, MatchTables::kInterceptionForm);
}

inline int ClearanceKick(int grade) {
  fc::Random rng;
  return MatchTables::DrawCount(rng, MatchTables::kDefensiveActions.ForGrade(grade));
}

inline int Save(bool keeper, int form, int grade) {
  if (!keeper) return 0;
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kSaves.ForGrade(grade));
  return base + FormTerm(rng, MatchTables::kSaveForm, form);
}

inline int PossessionLost(int grade, int form, MatchTables::Range positionTerm) {
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kPossessionLost.ForGrade(grade));
  const int term = MatchTables::DrawTerm(rng, positionTerm);
  return base + term + FormTerm(rng, MatchTables::kPossessionLostForm, form);
}

// ---- Fouls, offsides, penalties won and cards.
inline int Foul(int grade, MatchTables::Range positionTerm) {
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kFouls.ForGrade(grade));
  return base + MatchTables::DrawTerm(rng, positionTerm);
}

inline int Offside(MatchTables::Range positionTerm) {
  fc::Random rng;  // made even when the position adds nothing
  return MatchTables::DrawTerm(rng, positionTerm);
}

inline int PenaltiesWon(int grade) {
  fc::Random rng;
  return MatchTables::DrawCount(rng, MatchTables::kPenaltiesWon.ForGrade(grade));
}

inline int YellowCards(int grade) {
  fc::Random rng;
  return MatchTables::DrawCount(rng, MatchTables::kYellowCards.ForGrade(grade));
}

inline int RedCards(int grade, int yellowCardCount) {
  if (yellowCardCount == 2) return 1;
  fc::Random rng;
  return MatchTables::DrawCount(rng, MatchTables::kRedCards.ForGrade(grade));
}

// The injury draw against the footballer's threshold on a generator made for it.
inline bool Injured(fc::Random& rng, MatchTables::InjuryRow row, int modifier) {
  const int threshold = row.threshold - (row.draw == 1000 ? 10 * modifier : modifier);
  return rng.Next(row.draw) >= threshold;
}

}  // namespace linedraws
