#pragma once
// Where a footballer can play: the 13 position codes, his proficiency flags,
// his main position and the second and third positions that grow with EXP.
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/FieldList.h"
#include "platform/SharedTexts.h"

class Position {
 public:
  static constexpr int kCount = 13;
  static constexpr int kGoalkeeperIndex = 12;
  // The codes' indexes by name.
  enum CodeIndexes : int { kST, kCF, kRW, kLW, kAM, kCM, kRM, kLM, kDM, kCD, kRB, kLB, kGK };
  // The field zone of each code: 0 front, 1 middle, 2 back, 3 goalkeeper.
  static constexpr std::array<int, kCount> kZoneOfCode{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 3};
  // The codes in their fixed index order.
  static const std::array<std::string, kCount>& Codes();
  static constexpr std::array<std::string_view, kCount> kCodeTexts{
      "ST(中锋)", "CF(影锋)", "RW(右边锋)", "LW(左边锋)", "AM(前腰)", "CM(中卫)", "RM(右前卫)",
      "LM(左前卫)", "DM(后腰)", "CD(中后卫)", "RB(右边后卫)", "LB(左边后卫)", "GK(门将)"};
  // The index of the code equal to `text`, or -1 for any other text. The
  // codes' first two letters differ, even in their low five bits each: they
  // pick the one code the text can be, from a table.
  static int CodeIndex(std::string_view text);
  // Whether `text` is the code of index `code` (0..12).
  static bool IsCode(std::string_view text, int code) {
    const std::string_view c = kCodeTexts[code];
    const size_t n = c.size();
    return text.size() == n &&
           ((Load8(text.data()) ^ Load8(c.data())) | (Load8(text.data() + n - 8) ^ Load8(c.data() + n - 8))) == 0;
  }

  // Every footballer's are the same table until a load gives his own.
  fc::SharedTexts<std::array<std::string, kCount>> positionStrs;
  std::array<int, kCount> position{};
  std::string position1;
  std::string position2;
  int position2Level = 1;
  int position2EXP = 0;
  std::string position3;
  int position3Level = 1;
  int position3EXP = 0;

  Position();

  // Marks the code equal to `code` as proficient; any other text changes nothing.
  void SetPosition1(const std::string& code);
  // Whether a proficient position's code contains `str`.
  bool GetProficientInPosition(const std::string& str) const;
  // GetProficientInPosition of every code as bits (bit k: the code of index
  // k). With the shared code table each proficient flag is its own code's
  // bit (read inline); other tables have their texts searched.
  unsigned ProficientCodes() const {
    if (&positionStrs.Get() == sharedCodes_) return FlagBits();
    return SearchedProficientCodes();
  }
  void AddPosition2EXP(double EXP);
  void AddPosition3EXP(double EXP);
  std::string ToString() const;

  SAVE_FIELDS(Position, positionStrs, position, position1, position2, position2Level, position2EXP, position3,
              position3Level, position3EXP)

 private:
  static void AddCappedEXP(int& exp, int& level, double amount);
  // The table every new footballer shares, and its address, set when the
  // first footballer is made.
  static const std::shared_ptr<const std::array<std::string, kCount>>& SharedCodes();
  static inline const std::array<std::string, kCount>* sharedCodes_ = nullptr;
  // Bit p: flag p is 1 or more.
  unsigned FlagBits() const {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    auto positive = [&](int from) {
      return _mm_cmpgt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(position.data() + from)), zero);
    };
    const __m128i lanes = _mm_packs_epi16(_mm_packs_epi32(positive(0), positive(4)), _mm_packs_epi32(positive(8), zero));
    static_assert(kCount == 13);
    return (static_cast<unsigned>(_mm_movemask_epi8(lanes)) & 0xFFFu) | static_cast<unsigned>(position[12] >= 1) << 12;
#else
    unsigned bits = 0;
    for (int p = 0; p < kCount; ++p) bits |= static_cast<unsigned>(position[p] >= 1) << p;
    return bits;
#endif
  }
  unsigned SearchedProficientCodes() const;
  static uint64_t Load8(const char* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
  }
};

namespace position_detail {
constexpr bool CodesOf8To16Bytes() {
  for (std::string_view code : Position::kCodeTexts)
    if (code.size() < 8 || code.size() > 16) return false;
  return true;
}
static_assert(CodesOf8To16Bytes(), "Position::CodeIndex compares a code as two eight-byte words");

// The key of a text's first two letters: their low five bits each.
constexpr int LettersKey(char first, char second) { return (first & 31) << 5 | (second & 31); }
// By LettersKey of a code's first two letters: the code's index plus 1; 0
// where no code starts so.
inline constexpr std::array<int8_t, 1024> kCodeByLetters = [] {
  std::array<int8_t, 1024> table{};
  for (int k = 0; k < Position::kCount; ++k)
    table[LettersKey(Position::kCodeTexts[k][0], Position::kCodeTexts[k][1])] = static_cast<int8_t>(k + 1);
  return table;
}();
constexpr bool CodesKeyedApart() {
  for (int k = 0; k < Position::kCount; ++k)
    if (kCodeByLetters[LettersKey(Position::kCodeTexts[k][0], Position::kCodeTexts[k][1])] != k + 1) return false;
  return true;
}
static_assert(CodesKeyedApart(), "Position::CodeIndex tells the codes apart by their first two letters");
}  // namespace position_detail

inline int Position::CodeIndex(std::string_view text) {
  // Every code is 8 to 16 bytes long: its first and its last eight bytes
  // cover it.
  const size_t n = text.size();
  if (n - 8 > 8) return -1;
  const int k = position_detail::kCodeByLetters[position_detail::LettersKey(text[0], text[1])] - 1;
  if (k < 0) return -1;
  const std::string_view code = kCodeTexts[k];
  if (n != code.size()) return -1;
  return ((Load8(text.data()) ^ Load8(code.data())) | (Load8(text.data() + n - 8) ^ Load8(code.data() + n - 8))) == 0
             ? k
             : -1;
}
