#pragma once
// The creation wizard's constant tables: countries with their continents,
// the body-potential bands, the parents' careers and the questionnaire.
#include <array>
#include <string_view>

namespace creation_tables {

struct Country {
  std::string_view country;
  std::string_view area;
};
inline constexpr std::array<Country, 34> kCountries = {{
    {"澳大利亚", "亚洲"}, {"韩国", "亚洲"},     {"泰国", "亚洲"},     {"日本", "亚洲"},     {"沙特", "亚洲"},
    {"伊朗", "亚洲"},     {"印度", "亚洲"},     {"中国", "亚洲"},     {"比利时", "欧洲"},   {"德国", "欧洲"},
    {"俄罗斯", "欧洲"},   {"法国", "欧洲"},     {"荷兰", "欧洲"},     {"葡萄牙", "欧洲"},   {"苏格兰", "欧洲"},
    {"西班牙", "欧洲"},   {"意大利", "欧洲"},   {"英格兰", "欧洲"},   {"阿尔及利亚", "非洲"}, {"埃及", "非洲"},
    {"加纳", "非洲"},     {"肯尼亚", "非洲"},   {"摩洛哥", "非洲"},   {"南非", "非洲"},     {"尼日利亚", "非洲"},
    {"塞内加尔", "非洲"}, {"加拿大", "美洲"},   {"美国", "美洲"},     {"墨西哥", "美洲"},   {"阿根廷", "美洲"},
    {"巴西", "美洲"},     {"哥伦比亚", "美洲"}, {"秘鲁", "美洲"},     {"乌拉圭", "美洲"},
}};

// A band: values from `from` up to the next band's start give `level`.
struct Band {
  int from;
  int level;
};
inline constexpr std::array<Band, 9> kHeadBands = {{{320, 6}, {328, 7}, {336, 8}, {344, 9}, {352, 8}, {360, 7}, {368, 6}, {384, 5}, {392, 4}}};
inline constexpr std::array<Band, 9> kBodyBands = {{{45, 5}, {51, 6}, {56, 7}, {66, 8}, {71, 9}, {81, 8}, {86, 7}, {91, 6}, {96, 5}}};
inline constexpr std::array<Band, 9> kThighBands = {{{160, 5}, {164, 6}, {168, 7}, {172, 9}, {176, 8}, {180, 7}, {184, 6}, {192, 5}, {196, 4}}};
inline constexpr std::array<Band, 9> kCalfBands = {{{90, 5}, {102, 6}, {112, 7}, {132, 8}, {142, 9}, {162, 8}, {172, 7}, {182, 6}, {192, 5}}};

// The level of `value` in the bands, or `unchanged` below the first band.
template <size_t N>
constexpr int BandLevel(const std::array<Band, N>& bands, int value, int unchanged) {
  int level = unchanged;
  for (const Band& band : bands)
    if (value >= band.from) level = band.level;
  return level;
}

inline constexpr std::array<std::string_view, 10> kCareers = {"科研人员", "商业精英", "大富豪", "公务人员", "上班族",
                                                              "劳务人员", "无业游民", "奇人异士", "演艺人员", "运动员"};

// Question 2: the six skills of each answer.
inline constexpr std::array<std::array<int, 6>, 5> kQuestion2 = {{
    {0, 1, 2, 3, 4, 5}, {5, 13, 14, 15, 16, 11}, {0, 10, 27, 26, 28, 15}, {5, 17, 20, 21, 9, 11}, {13, 7, 8, 9, 10, 11}}};

// Question 3: the mental value raised (0 offend, 1 defend, 2 pass, -1 none)
// and the skills named (7, or 8 when the eighth is not -1).
struct Answer3 {
  int mental;
  std::array<int, 8> skills;
};
inline constexpr std::array<Answer3, 7> kQuestion3 = {{
    {0, {0, 3, 4, 5, 7, 11, 13, -1}},
    {-1, {1, 4, 5, 10, 12, 14, 20, 22}},
    {0, {4, 6, 10, 12, 15, 19, 21, -1}},
    {2, {0, 3, 12, 14, 16, 26, 28, -1}},
    {-1, {2, 6, 10, 14, 15, 17, 20, 23}},
    {1, {4, 13, 12, 17, 18, 19, 22, -1}},
    {2, {1, 5, 13, 14, 20, 21, 28, -1}},
}};

}  // namespace creation_tables
