#pragma once
// The tables of the youth player generator: quality bands and their level and
// potential ranges, heights by position and weights by height.
#include <array>
#include <vector>

class YouthPlayerTables {
 public:
  // A quality draw 0..99 gives band 1 (0-49), 2 (50-79), 3 (80-94),
  // 4 (95-98) or 5 (99); returned as 0..4.
  static int Band(int draw) { return draw <= 49 ? 0 : draw <= 79 ? 1 : draw <= 94 ? 2 : draw <= 98 ? 3 : 4; }

  struct Range {
    int lo;
    int hi;  // inclusive
  };
  using BandRanges = std::array<Range, 5>;

  static constexpr BandRanges kPrimarySkillLevels{{{2, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 9}}};
  static constexpr BandRanges kSecondarySkillLevels{{{1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}}};
  static constexpr BandRanges kOtherSkillLevels{{{1, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 4}}};
  static constexpr BandRanges kBodyAndMindLevels{{{2, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 9}}};
  static constexpr BandRanges kPrimarySkillPotentials{{{6, 9}, {7, 10}, {8, 11}, {9, 12}, {10, 13}}};
  static constexpr BandRanges kSecondarySkillPotentials{{{4, 7}, {5, 8}, {6, 9}, {7, 10}, {8, 11}}};
  static constexpr BandRanges kOtherSkillPotentials{{{2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}}};
  static constexpr BandRanges kBodyAndMindPotentials{{{6, 9}, {7, 10}, {8, 11}, {9, 12}, {10, 13}}};

  // Heights of one position: draw h 0..99 gives lowest + the index of the
  // first upper end that holds h.
  struct HeightRow {
    const char* code;
    int lowest;
    std::vector<int> drawEnds;
  };
  static const std::vector<HeightRow>& Heights() {
    static const std::vector<HeightRow> kHeights{
    {"ST(中锋)", 177, {0, 2, 4, 9, 19, 29, 39, 49, 59, 69, 74, 79, 83, 86, 89, 91, 93, 95, 97, 98, 99}},
    {"CF(影锋)", 170, {0, 1, 2, 4, 6, 9, 14, 19, 29, 39, 54, 69, 79, 84, 89, 91, 93, 95, 96, 97, 98, 99}},
    {"RW(右边锋)", 165, {1, 3, 6, 9, 14, 19, 24, 29, 34, 39, 49, 59, 69, 79, 89, 94, 96, 97, 98, 99}},
    {"LW(左边锋)", 165, {1, 3, 6, 9, 14, 19, 24, 29, 34, 39, 49, 59, 69, 79, 89, 94, 96, 97, 98, 99}},
    {"AM(前腰)", 165, {0, 1, 2, 4, 6, 9, 14, 19, 24, 29, 34, 39, 46, 53, 60, 67, 74, 79, 84, 89, 94, 96, 98, 99}},
    {"CM(中卫)", 165, {2, 5, 8, 11, 14, 19, 24, 29, 34, 39, 44, 49, 54, 59, 64, 69, 74, 79, 84, 87, 90, 93, 95, 97, 99}},
    {"RM(右前卫)", 165, {1, 4, 7, 10, 15, 20, 27, 34, 41, 48, 55, 62, 69, 76, 83, 88, 91, 94, 96, 98, 99}},
    {"LM(左前卫)", 165, {1, 4, 7, 10, 15, 20, 27, 34, 41, 48, 55, 62, 69, 76, 83, 88, 91, 94, 96, 98, 99}},
    {"DM(后腰)", 176, {1, 3, 5, 8, 13, 18, 23, 28, 38, 48, 58, 68, 78, 88, 93, 96, 99}},
    {"CD(中后卫)", 175, {0, 1, 2, 4, 9, 14, 19, 24, 29, 34, 41, 48, 55, 62, 69, 76, 83, 88, 91, 94, 96, 98, 99}},
    {"RB(右边后卫)", 165, {2, 5, 8, 11, 14, 19, 24, 29, 36, 43, 50, 57, 64, 71, 78, 85, 92, 97, 99}},
    {"LB(左边后卫)", 165, {2, 5, 8, 11, 14, 19, 24, 29, 36, 43, 50, 57, 64, 71, 78, 85, 92, 97, 99}},
    {"GK(门将)", 176, {1, 3, 5, 9, 14, 19, 26, 33, 40, 47, 54, 61, 68, 75, 82, 89, 94, 96, 98, 99}},
    };
    return kHeights;
  }

  // Weight range by height band.
  struct WeightRow {
    int tallest;  // the band's top height
    Range kilograms;
  };
  static constexpr std::array<WeightRow, 5> kWeights{
      {{170, {50, 70}}, {175, {60, 80}}, {185, {65, 85}}, {195, {70, 90}}, {200, {75, 95}}}};
};
