#pragma once
// The members of one side of a match who played (playing time above 0), in
// member order, found once for all the steps after the substitutions, and
// those steps for one side over that list (MinutesAndCorners.cpp,
// Assists.cpp, Penalties.cpp, FreeKicks.cpp).
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "match/CompetitionSystem.h"

namespace fc {
class Random;
}

class PlayedMembers {
 public:
  using Member = CompetitionSystem::TeamMemberInformation;
  // Those of members[0..min(members.size(), limit)) who played.
  explicit PlayedMembers(const std::vector<Member>& members, size_t limit = SIZE_MAX) {
    const size_t n = std::min(members.size(), limit);
    int* to = inPlace_.data();
    if (n > inPlace_.size()) {
      more_.resize(n);
      to = more_.data();
    }
    for (size_t i = 0; i < n; ++i) {
      to[count_] = static_cast<int>(i);
      count_ += members[i].playingTime > 0 ? 1 : 0;
    }
    list_ = std::span<const int>(to, static_cast<size_t>(count_));
  }
  PlayedMembers(const PlayedMembers&) = delete;
  PlayedMembers& operator=(const PlayedMembers&) = delete;
  std::span<const int> List() const { return list_; }

 private:
  std::array<int, 48> inPlace_;
  std::vector<int> more_;
  int count_ = 0;
  std::span<const int> list_;
};

namespace aftermatch {
using Member = CompetitionSystem::TeamMemberInformation;
using Played = std::span<const int>;
// The members a club's step reads, those below its size: lines shorter than
// the club are read past their end as members.at reads them (it throws).
inline size_t ClubLimit(size_t clubSize, const std::vector<Member>& members) {
  if (clubSize > members.size()) (void)members.at(members.size());
  return clubSize;
}
// The counts that follow the minutes played scaled, cards booked as fouls.
void ScaleToMinutes(std::vector<Member>& members, Played played);
// The side's corners from its shots and clearances (two draws).
int Corners(fc::Random& rng, const std::vector<Member>& members, Played played);
// The side's fouls.
int Fouls(const std::vector<Member>& members, Played played);
// The side's free kicks taken by its first free-kick taker who played.
void TakeFreeKicks(const Team& club, int freeKicks, std::vector<Member>& members, Played played, fc::Random& rng);
// The side's penalties: minutes, takers and goals.
void SettlePenalties(const Team& club, std::vector<Member>& members, Played played, fc::Random& rng);
// The side's assists.
void GiveAssists(const Team& club, std::vector<Member>& members, Played played, fc::Random& rng);
}  // namespace aftermatch
