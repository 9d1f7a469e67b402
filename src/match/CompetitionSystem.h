#pragma once
// The league's match code as one holder of static state and operations: the
// youth league's fixture table, round dates and the weather of the next round.
#include <array>
#include <string>

class CompetitionSystem {
 public:
  // The date of one league round.
  struct CompetitionDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
  };

  // [round 0..29][match 0..7][0 home, 1 away] = league slot 1..16.
  using FixtureTable = std::array<std::array<std::array<int, 2>, 8>, 30>;
  static FixtureTable youthTrainingCampCompetition;
  static std::array<CompetitionDate, 30> youthTrainingCampCompetitionDate;
  // The weather of each match of the round about to be played, in fixture order.
  static std::array<std::string, 8> weather;

  // Builds the fixture table and the round dates of the season that holds
  // today, and writes the user's travel into his club's league days.
  static void CreateYouthTrainingCampCompetition();
  // Writes "旅程时间" into slots 0 and 2 of every plan day (matched by month
  // and day) of a round in which this league slot plays.
  static void WriteTravel(int userLeagueSlot);

  // The program-start values of the statics.
  static void Reset() {
    youthTrainingCampCompetition = {};
    youthTrainingCampCompetitionDate = {};
    weather = {};
  }
};

// Statics whose types are nested records are defined once the class is complete.
inline CompetitionSystem::FixtureTable CompetitionSystem::youthTrainingCampCompetition{};
inline std::array<CompetitionSystem::CompetitionDate, 30> CompetitionSystem::youthTrainingCampCompetitionDate{};
inline std::array<std::string, 8> CompetitionSystem::weather{};
