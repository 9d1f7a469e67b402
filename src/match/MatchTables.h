#pragma once
// The constant tables of the match engine, each typed once: the count tables
// of the statistics generators, the injury, assist, penalty and free-kick rows.
#include <array>
#include <string>

#include "platform/Random.h"

class MatchTables {
 public:
  // Rows keyed by an integer grade: grades below the first row share the
  // first row, grades above the last share the last.
  template <typename Row, size_t N>
  struct GradeRows {
    int firstGrade;
    std::array<Row, N> rows;
    [[gnu::always_inline]] constexpr const Row& ForGrade(int grade) const {
      long index = static_cast<long>(grade) - firstGrade;
      if (index < 0) index = 0;
      if (index >= static_cast<long>(N)) index = static_cast<long>(N) - 1;
      return rows[static_cast<size_t>(index)];
    }
  };

  // Cut points: the count for a draw d is the number of cut points at or
  // below d (0 is reached by every draw, the draw's size by none).
  template <size_t N>
  using Cuts = std::array<int, N>;
  template <size_t N>
  static constexpr int CountAtOrBelow(const Cuts<N>& cuts, int d) {
    int count = 0;
    for (int cut : cuts)
      if (cut <= d) ++count;
    return count;
  }

  // A row whose draw is Next(draw), 100 or 1000.
  template <size_t N>
  struct DrawRow {
    int draw;
    Cuts<N> cuts;
  };

  // A draw Next(lo, hi).
  struct Range {
    int lo;
    int hi;
  };

  // Form letters "S".."E" as column 0..5; -1 for any other text.
  static int FormIndex(const std::string& state) {
    if (state.size() != 1) return -1;
    switch (state[0]) {
      case 'S': return 0;
      case 'A': return 1;
      case 'B': return 2;
      case 'C': return 3;
      case 'D': return 4;
      case 'E': return 5;
      default: return -1;
    }
  }
  template <size_t N>
  using FormCells = std::array<Cuts<N>, 6>;

  // ---- Shots: cut points for 1, 2 and 3 shots, grades -7..18.
  static constexpr GradeRows<Cuts<3>, 26> kShots{-7, {{
    {96, 98, 99},  // -7 or less
    {92, 96, 98},  // -6
    {88, 94, 97},  // -5
    {84, 92, 96},  // -4
    {80, 90, 95},  // -3
    {76, 88, 94},  // -2
    {72, 86, 93},  // -1
    {68, 84, 92},  // 0
    {64, 82, 91},  // 1
    {60, 80, 90},  // 2
    {56, 78, 89},  // 3
    {52, 76, 88},  // 4
    {48, 74, 87},  // 5
    {40, 68, 84},  // 6
    {36, 66, 83},  // 7
    {32, 64, 82},  // 8
    {28, 62, 81},  // 9
    {24, 60, 80},  // 10
    {16, 54, 77},  // 11
    {12, 52, 76},  // 12
    {8, 50, 75},  // 13
    {4, 48, 74},  // 14
    {0, 46, 73},  // 15
    {0, 44, 72},  // 16
    {0, 42, 71},  // 17
    {0, 40, 70},  // 18 or more
  }}};

  // ---- Shots on target, by shots taken 1, 2, 3 and 4 or more; grades 4..15.
  static constexpr GradeRows<FormCells<1>, 12> kOnTarget1{4, {{
    {{{60}, {80}, {90}, {90}, {90}, {90}}},  // 4 or less
    {{{55}, {75}, {85}, {86}, {87}, {88}}},  // 5
    {{{50}, {70}, {80}, {82}, {84}, {86}}},  // 6
    {{{45}, {65}, {75}, {78}, {81}, {84}}},  // 7
    {{{40}, {60}, {70}, {74}, {79}, {82}}},  // 8
    {{{35}, {55}, {65}, {70}, {76}, {80}}},  // 9
    {{{30}, {50}, {60}, {66}, {73}, {78}}},  // 10
    {{{25}, {45}, {55}, {62}, {70}, {76}}},  // 11
    {{{20}, {40}, {50}, {58}, {67}, {74}}},  // 12
    {{{15}, {35}, {45}, {54}, {64}, {72}}},  // 13
    {{{10}, {30}, {40}, {50}, {61}, {70}}},  // 14
    {{{5}, {25}, {35}, {46}, {58}, {68}}},  // 15 or more
  }}};
  static constexpr GradeRows<FormCells<2>, 12> kOnTarget2{4, {{
    {{{60, 95}, {80, 100}, {90, 100}, {90, 100}, {90, 100}, {90, 100}}},  // 4 or less
    {{{50, 90}, {70, 100}, {80, 100}, {80, 100}, {80, 100}, {80, 100}}},  // 5
    {{{40, 85}, {60, 100}, {70, 100}, {70, 100}, {70, 100}, {70, 100}}},  // 6
    {{{30, 80}, {50, 100}, {60, 95}, {60, 100}, {60, 100}, {60, 100}}},  // 7
    {{{20, 75}, {40, 95}, {50, 90}, {50, 100}, {50, 100}, {50, 100}}},  // 8
    {{{10, 70}, {30, 90}, {40, 85}, {40, 95}, {40, 100}, {40, 100}}},  // 9
    {{{0, 65}, {20, 85}, {30, 80}, {30, 90}, {30, 100}, {30, 100}}},  // 10
    {{{0, 70}, {10, 80}, {20, 75}, {20, 85}, {20, 95}, {20, 100}}},  // 11
    {{{0, 65}, {0, 75}, {10, 70}, {10, 80}, {10, 90}, {10, 100}}},  // 12
    {{{0, 60}, {0, 70}, {0, 65}, {0, 75}, {0, 85}, {0, 95}}},  // 13
    {{{0, 55}, {0, 65}, {0, 60}, {0, 70}, {0, 80}, {0, 90}}},  // 14
    {{{0, 50}, {0, 60}, {0, 55}, {0, 65}, {0, 75}, {0, 85}}},  // 15 or more
  }}};
  static constexpr GradeRows<FormCells<3>, 12> kOnTarget3{4, {{
    {{{50, 90, 95}, {70, 100, 100}, {80, 100, 100}, {80, 100, 100}, {80, 100, 100}, {80, 100, 100}}},  // 4 or less
    {{{35, 80, 90}, {55, 100, 100}, {65, 100, 100}, {65, 100, 100}, {65, 100, 100}, {70, 100, 100}}},  // 5
    {{{20, 70, 85}, {40, 90, 100}, {50, 100, 100}, {50, 100, 100}, {50, 100, 100}, {60, 100, 100}}},  // 6
    {{{5, 60, 80}, {25, 80, 100}, {35, 90, 100}, {40, 90, 100}, {40, 90, 100}, {50, 100, 100}}},  // 7
    {{{0, 50, 75}, {10, 70, 95}, {20, 80, 95}, {30, 80, 95}, {30, 80, 95}, {40, 90, 100}}},  // 8
    {{{0, 40, 70}, {0, 60, 90}, {5, 70, 90}, {30, 70, 90}, {30, 70, 100}, {40, 80, 100}}},  // 9
    {{{0, 30, 65}, {0, 50, 85}, {0, 60, 85}, {20, 60, 85}, {20, 60, 95}, {30, 70, 100}}},  // 10
    {{{0, 20, 60}, {0, 40, 80}, {0, 50, 80}, {20, 50, 80}, {20, 50, 90}, {30, 60, 95}}},  // 11
    {{{0, 10, 55}, {0, 30, 75}, {0, 40, 75}, {10, 40, 75}, {10, 40, 85}, {20, 50, 90}}},  // 12
    {{{0, 0, 50}, {0, 20, 70}, {0, 30, 70}, {10, 30, 70}, {10, 30, 80}, {20, 40, 85}}},  // 13
    {{{0, 0, 45}, {0, 10, 65}, {0, 20, 65}, {0, 20, 65}, {0, 20, 75}, {10, 30, 80}}},  // 14
    {{{0, 0, 40}, {0, 0, 60}, {0, 10, 60}, {0, 10, 60}, {0, 10, 70}, {10, 20, 75}}},  // 15 or more
  }}};
  static constexpr GradeRows<FormCells<4>, 12> kOnTarget4{4, {{
    {{{50, 90, 95, 100}, {70, 95, 100, 100}, {70, 95, 100, 100}, {70, 95, 100, 100}, {70, 95, 100, 100}, {70, 95, 100, 100}}},  // 4 or less
    {{{35, 80, 90, 100}, {55, 85, 95, 100}, {55, 85, 95, 100}, {55, 85, 95, 100}, {55, 85, 95, 100}, {55, 85, 95, 100}}},  // 5
    {{{20, 70, 85, 100}, {40, 75, 90, 100}, {40, 75, 90, 100}, {40, 75, 90, 100}, {40, 75, 90, 100}, {40, 75, 90, 100}}},  // 6
    {{{5, 55, 75, 95}, {25, 65, 85, 100}, {25, 65, 85, 100}, {25, 65, 85, 100}, {25, 65, 85, 100}, {25, 65, 85, 100}}},  // 7
    {{{0, 40, 65, 90}, {10, 50, 75, 95}, {10, 55, 80, 100}, {10, 55, 80, 100}, {10, 55, 80, 100}, {10, 55, 80, 100}}},  // 8
    {{{0, 25, 55, 85}, {0, 35, 65, 90}, {0, 40, 70, 95}, {0, 45, 75, 100}, {0, 45, 75, 100}, {0, 45, 75, 100}}},  // 9
    {{{0, 10, 45, 80}, {0, 20, 55, 85}, {0, 25, 60, 90}, {0, 30, 65, 95}, {0, 35, 70, 100}, {0, 35, 70, 100}}},  // 10
    {{{0, 0, 35, 75}, {0, 5, 45, 80}, {0, 10, 50, 85}, {0, 15, 55, 90}, {0, 20, 60, 95}, {0, 25, 65, 100}}},  // 11
    {{{0, 0, 30, 75}, {0, 0, 35, 75}, {0, 0, 40, 80}, {0, 0, 45, 85}, {0, 5, 50, 90}, {0, 10, 55, 95}}},  // 12
    {{{0, 0, 25, 75}, {0, 0, 30, 75}, {0, 0, 30, 75}, {0, 0, 35, 80}, {0, 0, 40, 85}, {0, 5, 45, 90}}},  // 13
    {{{0, 0, 20, 70}, {0, 0, 20, 70}, {0, 0, 25, 75}, {0, 0, 30, 80}, {0, 0, 35, 85}, {0, 0, 40, 90}}},  // 14
    {{{0, 0, 15, 70}, {0, 0, 15, 70}, {0, 0, 20, 75}, {0, 0, 25, 80}, {0, 0, 30, 85}, {0, 0, 35, 90}}},  // 15 or more
  }}};

  // ---- Goals, by shots on target 1, 2 (grades 4..15) and 3 or more (3..15).
  static constexpr GradeRows<FormCells<1>, 12> kGoals1{4, {{
    {{{80}, {80}, {80}, {80}, {80}, {90}}},  // 4 or less
    {{{75}, {76}, {77}, {78}, {79}, {89}}},  // 5
    {{{70}, {72}, {74}, {76}, {78}, {88}}},  // 6
    {{{65}, {68}, {71}, {74}, {77}, {87}}},  // 7
    {{{60}, {64}, {68}, {72}, {76}, {86}}},  // 8
    {{{55}, {60}, {65}, {70}, {75}, {85}}},  // 9
    {{{50}, {56}, {62}, {68}, {74}, {84}}},  // 10
    {{{45}, {52}, {59}, {66}, {73}, {83}}},  // 11
    {{{40}, {48}, {56}, {64}, {72}, {82}}},  // 12
    {{{35}, {44}, {53}, {62}, {71}, {81}}},  // 13
    {{{30}, {40}, {50}, {60}, {70}, {80}}},  // 14
    {{{25}, {36}, {47}, {58}, {69}, {79}}},  // 15 or more
  }}};
  static constexpr GradeRows<FormCells<2>, 12> kGoals2{4, {{
    {{{60, 95}, {80, 100}, {90, 100}, {90, 100}, {90, 100}, {90, 100}}},  // 4 or less
    {{{50, 90}, {70, 100}, {80, 100}, {80, 100}, {80, 100}, {80, 100}}},  // 5
    {{{40, 85}, {60, 100}, {70, 100}, {70, 100}, {70, 100}, {70, 100}}},  // 6
    {{{30, 80}, {50, 100}, {60, 100}, {60, 100}, {60, 100}, {60, 100}}},  // 7
    {{{20, 75}, {40, 95}, {50, 100}, {50, 100}, {50, 100}, {50, 100}}},  // 8
    {{{10, 70}, {30, 90}, {40, 95}, {40, 100}, {40, 100}, {40, 100}}},  // 9
    {{{0, 65}, {20, 85}, {30, 90}, {30, 95}, {30, 100}, {30, 100}}},  // 10
    {{{0, 60}, {10, 80}, {20, 85}, {20, 90}, {20, 95}, {20, 100}}},  // 11
    {{{0, 55}, {0, 75}, {10, 80}, {10, 85}, {10, 90}, {10, 95}}},  // 12
    {{{0, 50}, {0, 70}, {0, 75}, {0, 80}, {0, 85}, {0, 90}}},  // 13
    {{{0, 45}, {0, 65}, {0, 70}, {0, 75}, {0, 80}, {0, 85}}},  // 14
    {{{0, 40}, {0, 60}, {0, 65}, {0, 70}, {0, 75}, {0, 80}}},  // 15 or more
  }}};
  static constexpr GradeRows<FormCells<2>, 13> kGoals3{3, {{
    {{{50, 100}, {60, 100}, {60, 100}, {60, 100}, {70, 100}, {75, 100}}},  // 3 or less
    {{{40, 95}, {50, 100}, {50, 100}, {50, 100}, {60, 100}, {65, 100}}},  // 4
    {{{30, 90}, {40, 100}, {40, 100}, {40, 100}, {50, 100}, {55, 100}}},  // 5
    {{{20, 85}, {30, 95}, {30, 100}, {30, 100}, {40, 100}, {45, 100}}},  // 6
    {{{10, 80}, {20, 90}, {20, 100}, {20, 100}, {30, 100}, {40, 100}}},  // 7
    {{{0, 75}, {10, 85}, {10, 95}, {10, 100}, {20, 100}, {35, 100}}},  // 8
    {{{0, 70}, {0, 80}, {0, 90}, {0, 100}, {10, 100}, {30, 100}}},  // 9
    {{{0, 65}, {0, 75}, {0, 85}, {0, 95}, {0, 100}, {25, 100}}},  // 10
    {{{0, 60}, {0, 70}, {0, 80}, {0, 90}, {0, 95}, {15, 100}}},  // 11
    {{{0, 55}, {0, 65}, {0, 75}, {0, 85}, {0, 90}, {10, 100}}},  // 12
    {{{0, 50}, {0, 60}, {0, 70}, {0, 80}, {0, 85}, {0, 95}}},  // 13
    {{{0, 45}, {0, 55}, {0, 65}, {0, 75}, {0, 80}, {0, 90}}},  // 14
    {{{0, 40}, {0, 50}, {0, 60}, {0, 70}, {0, 75}, {0, 85}}},  // 15 or more
  }}};

  // ---- Passing: short-pass base draws (grades 7..15), killer passes
  // (grades 5..15), and cut points for 1..5 crosses (grades 5..15).
  static constexpr GradeRows<Range, 9> kShortPassBase{7, {{
      {25, 36}, {30, 43}, {35, 50}, {40, 58}, {45, 66}, {50, 74}, {55, 83}, {60, 93}, {65, 103},
  }}};
  // The draw p of the short-pass form factor p x 0.01 + 1.0, by form letter.
  static constexpr std::array<Range, 6> kShortPassForm{{{15, 26}, {10, 21}, {5, 16}, {0, 11}, {-5, 6}, {-10, 1}}};
  static constexpr GradeRows<Range, 11> kKillerPasses{5, {{
      {0, 2}, {0, 3}, {1, 3}, {1, 4}, {2, 4}, {2, 5}, {3, 5}, {3, 6}, {4, 6}, {4, 7}, {5, 7},
  }}};
  static constexpr GradeRows<Cuts<5>, 11> kCrosses{5, {{
    {90, 100, 100, 100, 100},  // 5 or less
    {75, 90, 100, 100, 100},  // 6
    {60, 80, 100, 100, 100},  // 7
    {55, 70, 95, 100, 100},  // 8
    {35, 55, 85, 95, 100},  // 9
    {15, 35, 70, 85, 95},  // 10
    {0, 15, 55, 75, 90},  // 11
    {0, 0, 40, 65, 85},  // 12
    {0, 0, 25, 55, 80},  // 13
    {0, 0, 10, 45, 75},  // 14
    {0, 0, 0, 35, 70},  // 15 or more
  }}};

  // ---- Defence: cut points for 1..6 tackles, interceptions or clearances,
  // for 0..6 balls lost, and for 1..4 saves; grades 4..15.
  static constexpr GradeRows<Cuts<6>, 12> kDefensiveActions{4, {{
    {50, 75, 95, 100, 100, 100},  // 4 or less
    {44, 70, 91, 100, 100, 100},  // 5
    {38, 65, 87, 100, 100, 100},  // 6
    {32, 60, 83, 100, 100, 100},  // 7
    {26, 55, 79, 98, 100, 100},  // 8
    {20, 50, 75, 95, 98, 100},  // 9
    {14, 45, 71, 92, 96, 99},  // 10
    {8, 40, 67, 89, 94, 98},  // 11
    {2, 35, 63, 86, 92, 97},  // 12
    {0, 30, 59, 83, 90, 96},  // 13
    {0, 25, 55, 80, 88, 95},  // 14
    {0, 20, 51, 77, 86, 94},  // 15 or more
  }}};
  static constexpr GradeRows<Cuts<6>, 12> kPossessionLost{4, {{
    {0, 0, 27, 54, 76, 90},  // 4 or less
    {0, 0, 31, 57, 78, 91},  // 5
    {0, 5, 35, 60, 80, 92},  // 6
    {0, 10, 39, 63, 82, 93},  // 7
    {0, 15, 43, 66, 84, 94},  // 8
    {0, 20, 47, 69, 86, 95},  // 9
    {0, 25, 51, 72, 88, 96},  // 10
    {0, 30, 55, 75, 90, 97},  // 11
    {6, 35, 59, 78, 92, 98},  // 12
    {12, 40, 63, 81, 94, 99},  // 13
    {18, 45, 67, 84, 96, 100},  // 14
    {24, 50, 71, 87, 98, 100},  // 15 or more
  }}};
  static constexpr GradeRows<Cuts<4>, 12> kSaves{4, {{
    {50, 75, 95, 100},  // 4 or less
    {43, 70, 92, 99},  // 5
    {36, 65, 89, 98},  // 6
    {29, 60, 86, 97},  // 7
    {22, 55, 83, 96},  // 8
    {15, 50, 80, 95},  // 9
    {8, 45, 77, 94},  // 10
    {1, 40, 74, 93},  // 11
    {0, 35, 71, 92},  // 12
    {0, 30, 68, 91},  // 13
    {0, 25, 65, 90},  // 14
    {0, 20, 62, 89},  // 15 or more
  }}};
  // Tackle and interception factor by aggressiveness 4 (and below) .. 15.
  static constexpr GradeRows<double, 12> kAggressiveness{4, {{
      0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5,
  }}};

  // ---- Discipline: cut points for 1..4 fouls (grades 0..5), penalties won
  // (grades 4..15), yellow cards and straight red cards (grades -2..5).
  static constexpr GradeRows<Cuts<4>, 6> kFouls{0, {{
    {50, 80, 95, 100},  // 0 or less
    {30, 65, 85, 95},  // 1
    {10, 50, 75, 90},  // 2
    {0, 35, 65, 85},  // 3
    {0, 20, 55, 80},  // 4
    {0, 5, 45, 75},  // 5 or more
  }}};
  static constexpr GradeRows<DrawRow<2>, 12> kPenaltiesWon{4, {{
    {100, {99, 100}},  // 4 or less
    {1000, {980, 995}},  // 5
    {100, {97, 99}},  // 6
    {1000, {960, 985}},  // 7
    {100, {95, 98}},  // 8
    {1000, {940, 975}},  // 9
    {100, {93, 97}},  // 10
    {1000, {920, 965}},  // 11
    {100, {91, 96}},  // 12
    {1000, {900, 955}},  // 13
    {100, {89, 95}},  // 14
    {1000, {880, 945}},  // 15 or more
  }}};
  static constexpr GradeRows<DrawRow<2>, 8> kYellowCards{-2, {{
    {100, {90, 100}},  // -2 or less
    {100, {88, 99}},  // -1
    {1000, {860, 985}},  // 0
    {100, {84, 98}},  // 1
    {1000, {820, 975}},  // 2
    {100, {80, 97}},  // 3
    {1000, {780, 965}},  // 4
    {100, {76, 96}},  // 5 or more
  }}};
  static constexpr GradeRows<DrawRow<1>, 8> kRedCards{-2, {{
    {100, {99}},  // -2 or less
    {1000, {985}},  // -1
    {100, {98}},  // 0
    {1000, {975}},  // 1
    {100, {97}},  // 2
    {1000, {965}},  // 3
    {100, {96}},  // 4
    {1000, {955}},  // 5 or more
  }}};

  // ---- Injury, by stamina 1..15: the draw and the threshold before the
  // modifier (in points, times 10 on a per-mille draw).
  struct InjuryRow {
    int draw;
    int threshold;
  };
  static constexpr GradeRows<InjuryRow, 15> kInjury{1, {{
      {100, 90}, {1000, 905}, {100, 91}, {1000, 915}, {100, 92}, {1000, 925}, {100, 93}, {1000, 935},
      {100, 94}, {1000, 945}, {100, 95}, {1000, 955}, {100, 96}, {1000, 965}, {100, 97},
  }}};

  // ---- Assists, by open goals 1, 2, 3 or more and killer passes 1..7 or
  // more: cut points for 1, 2 and 3 assists.
  static constexpr GradeRows<std::array<Cuts<3>, 7>, 3> kAssists{1, {{
      {{{60, 100, 100}, {45, 100, 100}, {30, 100, 100}, {15, 100, 100}, {15, 100, 100}, {15, 100, 100},
        {15, 100, 100}}},
      {{{60, 100, 100}, {45, 90, 100}, {30, 80, 100}, {15, 70, 100}, {0, 60, 100}, {0, 50, 100},
        {0, 40, 100}}},
      {{{60, 100, 100}, {45, 90, 100}, {30, 80, 95}, {15, 70, 90}, {0, 60, 85}, {0, 50, 80}, {0, 40, 75}}},
  }}};

  // ---- Penalties: the thresholds T and U on the draw, by penalty grade 4..12.
  struct PenaltyRow {
    int T;
    int U;
  };
  static constexpr GradeRows<PenaltyRow, 9> kPenaltyOutcome{4, {{
      {50, 10}, {45, 10}, {40, 10}, {35, 10}, {30, 5}, {25, 5}, {20, 5}, {15, 0}, {10, 0},
  }}};

  // ---- Free kicks, by free-kick grade 5 (and below) .. 15 and count 0..5 or
  // more: the draw (0: none) and the cut points for one and for two goals.
  static constexpr GradeRows<std::array<DrawRow<2>, 6>, 11> kFreeKicks{5, {{
      {{{0, {0, 0}}, {0, {0, 0}}, {0, {0, 0}}, {0, {0, 0}}, {0, {0, 0}}, {0, {0, 0}}}},
      {{{0, {0, 0}}, {100, {99, 100}}, {1000, {985, 1000}}, {100, {98, 100}}, {1000, {975, 1000}}, {100, {97, 100}}}},
      {{{0, {0, 0}}, {1000, {985, 1000}}, {100, {98, 100}}, {1000, {975, 1000}}, {100, {97, 100}}, {1000, {965, 1000}}}},
      {{{0, {0, 0}}, {100, {98, 100}}, {1000, {975, 1000}}, {100, {97, 100}}, {1000, {965, 1000}}, {100, {96, 100}}}},
      {{{0, {0, 0}}, {1000, {975, 1000}}, {100, {97, 100}}, {1000, {965, 1000}}, {100, {96, 100}}, {1000, {955, 1000}}}},
      {{{0, {0, 0}}, {100, {97, 100}}, {1000, {965, 1000}}, {100, {96, 100}}, {1000, {955, 1000}}, {100, {95, 100}}}},
      {{{0, {0, 0}}, {1000, {960, 995}}, {1000, {955, 995}}, {1000, {950, 995}}, {1000, {945, 995}}, {1000, {940, 995}}}},
      {{{0, {0, 0}}, {1000, {950, 995}}, {1000, {945, 995}}, {1000, {940, 995}}, {1000, {935, 995}}, {1000, {930, 995}}}},
      {{{0, {0, 0}}, {1000, {940, 990}}, {1000, {935, 990}}, {1000, {930, 990}}, {1000, {925, 990}}, {1000, {920, 990}}}},
      {{{0, {0, 0}}, {1000, {930, 990}}, {1000, {925, 990}}, {1000, {920, 990}}, {1000, {915, 990}}, {1000, {910, 990}}}},
      {{{0, {0, 0}}, {1000, {920, 990}}, {1000, {915, 990}}, {1000, {910, 990}}, {1000, {905, 990}}, {1000, {900, 990}}}},
  }}};
  // ---- Terms by position (first two characters of the code) and by form
  // letter; a range {0, 0} and a code not listed add 0 with no draw.
  struct PositionFactor {
    const char* code;
    double factor;
  };
  struct PositionRange {
    const char* code;
    Range range;
  };
  struct PositionPriority {
    const char* code;
    int priority;
  };
  static constexpr std::array<PositionFactor, 13> kShortPassPosition{{
      {"AM", 1.2}, {"CM", 1.1}, {"LM", 1.0}, {"RM", 1.0}, {"DM", 0.9}, {"LW", 0.8}, {"RW", 0.8},
      {"LB", 0.7}, {"RB", 0.7}, {"CF", 0.7}, {"ST", 0.6}, {"CD", 0.6}, {"GK", 0.4},
  }};
  static constexpr std::array<PositionRange, 6> kCrossPosition{{
      {"LM", {1, 3}}, {"RM", {1, 3}}, {"LW", {0, 2}}, {"RW", {0, 2}}, {"LB", {0, 2}}, {"RB", {0, 2}},
  }};
  static constexpr std::array<PositionRange, 13> kPossessionLostPosition{{
      {"ST", {2, 5}}, {"RW", {2, 5}}, {"LW", {2, 5}}, {"CF", {3, 6}}, {"AM", {1, 4}}, {"CM", {1, 4}},
      {"GK", {1, 4}}, {"RM", {0, 3}}, {"LM", {0, 3}}, {"DM", {0, 2}}, {"CD", {0, 2}}, {"RB", {0, 2}},
      {"LB", {0, 2}},
  }};
  static constexpr std::array<PositionRange, 12> kFoulPosition{{
      {"ST", {0, 2}}, {"CF", {0, 2}}, {"RW", {0, 2}}, {"LW", {0, 2}}, {"AM", {0, 2}}, {"CM", {0, 3}},
      {"RM", {0, 3}}, {"LM", {0, 3}}, {"DM", {0, 4}}, {"CD", {0, 4}}, {"RB", {0, 4}}, {"LB", {0, 4}},
  }};
  static constexpr std::array<PositionRange, 8> kOffsides{{
      {"ST", {0, 5}}, {"RW", {0, 5}}, {"LW", {0, 5}}, {"CF", {0, 4}}, {"RM", {0, 3}}, {"LM", {0, 3}},
      {"AM", {0, 2}}, {"CM", {0, 2}},
  }};
  // The assist order's position keys.
  static constexpr std::array<PositionPriority, 13> kPositionSort{{
      {"AM", 13}, {"RM", 12}, {"LM", 11}, {"CM", 10}, {"RW", 9}, {"LW", 8}, {"CF", 7},
      {"ST", 6}, {"DM", 5}, {"RB", 4}, {"LB", 3}, {"CD", 2}, {"GK", 1},
  }};
  // Form terms by letter "S".."E".
  static constexpr std::array<Range, 6> kTackleForm{{{1, 3}, {0, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
  static constexpr std::array<Range, 6> kInterceptionForm{{{1, 4}, {0, 3}, {0, 2}, {0, 0}, {0, 0}, {0, 0}}};
  static constexpr std::array<Range, 6> kSaveForm = kInterceptionForm;
  static constexpr std::array<Range, 6> kPossessionLostForm{{{0, 0}, {0, 2}, {0, 3}, {1, 3}, {1, 4}, {2, 5}}};

  // The entry of `table` whose code the position code starts with, or null.
  template <typename Entry, size_t N>
  static const Entry* ForPosition(const std::array<Entry, N>& table, const std::string& position) {
    if (position.size() < 2) return nullptr;
    // position.compare(0, 2, code) == 0: the code is these two characters.
    for (const Entry& entry : table) {
      const char* code = entry.code;
      if (code[0] == position[0] && code[0] != '\0' && code[1] == position[1] && code[1] != '\0' && code[2] == '\0')
        return &entry;
    }
    return nullptr;
  }
  // The draws below take any generator with Next(lo, hi) and Next(hi) as
  // fc::Random has them.
  // A term drawn from `range`; {0, 0} adds 0 with no draw.
  template <typename Rng>
  [[gnu::always_inline]] static int DrawTerm(Rng& rng, Range range) {
    return range.lo == range.hi ? range.lo : rng.Next(range.lo, range.hi);
  }
  // One draw of Next(draw) counted against `cuts`.
  template <typename Rng, size_t N>
  [[gnu::always_inline]] static int DrawCount(Rng& rng, const Cuts<N>& cuts, int draw = 100) {
    return CountAtOrBelow(cuts, rng.Next(draw));
  }
  template <typename Rng, size_t N>
  [[gnu::always_inline]] static int DrawCount(Rng& rng, const DrawRow<N>& row) {
    return DrawCount(rng, row.cuts, row.draw);
  }
};
