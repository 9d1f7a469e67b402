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
  // codes' first two letters differ, so one comparison decides.
  static int CodeIndex(std::string_view text) {
    if (text.size() < 2) return -1;
    int k = -1;
    switch ((text[0] << 8) | text[1]) {
      case ('S' << 8) | 'T': k = 0; break;
      case ('C' << 8) | 'F': k = 1; break;
      case ('R' << 8) | 'W': k = 2; break;
      case ('L' << 8) | 'W': k = 3; break;
      case ('A' << 8) | 'M': k = 4; break;
      case ('C' << 8) | 'M': k = 5; break;
      case ('R' << 8) | 'M': k = 6; break;
      case ('L' << 8) | 'M': k = 7; break;
      case ('D' << 8) | 'M': k = 8; break;
      case ('C' << 8) | 'D': k = 9; break;
      case ('R' << 8) | 'B': k = 10; break;
      case ('L' << 8) | 'B': k = 11; break;
      case ('G' << 8) | 'K': k = 12; break;
      default: return -1;
    }
    // Every code is 8 to 16 bytes long: its first and its last eight bytes
    // cover it.
    const std::string_view code = kCodeTexts[k];
    const size_t n = code.size();
    if (text.size() != n) return -1;
    return Load8(text.data()) == Load8(code.data()) && Load8(text.data() + n - 8) == Load8(code.data() + n - 8) ? k
                                                                                                             : -1;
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
}  // namespace position_detail
