#include "footballer/Position.h"

#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "footballer/AttributeGrowth.h"
#include "footballer/EXPSystem.h"

const std::array<std::string, Position::kCount>& Position::Codes() {
  static const std::array<std::string, kCount> kCodes = [] {
    std::array<std::string, kCount> codes;
    for (int k = 0; k < kCount; ++k) codes[k] = std::string(kCodeTexts[k]);
    return codes;
  }();
  return kCodes;
}

namespace {

// The code table every new footballer shares.
const std::shared_ptr<const std::array<std::string, Position::kCount>>& SharedCodes() {
  static const auto kCodes = std::make_shared<const std::array<std::string, Position::kCount>>(Position::Codes());
  return kCodes;
}

}  // namespace

Position::Position() : positionStrs(SharedCodes()) {}

void Position::SetPosition1(const std::string& code) {
  for (int i = 0; i < kCount; ++i)
    if (positionStrs[i] == code) position[i] = 1;
}

bool Position::GetProficientInPosition(const std::string& str) const {
  for (int i = 0; i < kCount; ++i)
    if (position[i] >= 1 && positionStrs[i].find(str) != std::string::npos) return true;
  return false;
}

unsigned Position::ProficientCodes() const {
  unsigned proficient = 0;
  if (&positionStrs.Get() == SharedCodes().get()) {
    // Text p is code p, which holds no other code: bit p is flag p >= 1.
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    auto positive = [&](int from) {
      return _mm_cmpgt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(position.data() + from)), zero);
    };
    const __m128i lanes = _mm_packs_epi16(_mm_packs_epi32(positive(0), positive(4)), _mm_packs_epi32(positive(8), zero));
    proficient = static_cast<unsigned>(_mm_movemask_epi8(lanes)) & 0xFFFu;
    proficient |= static_cast<unsigned>(position[12] >= 1) << 12;
    static_assert(kCount == 13);
#else
    for (int p = 0; p < kCount; ++p) proficient |= static_cast<unsigned>(position[p] >= 1) << p;
#endif
    return proficient;
  }
  for (int p = 0; p < kCount; ++p) {
    if (position[p] < 1) continue;
    const std::string& text = positionStrs[p];
    // A code's own text holds no other code.
    if (const int code = CodeIndex(text); code >= 0) {
      proficient |= 1u << code;
      continue;
    }
    for (int k = 0; k < kCount; ++k)
      if (text.find(kCodeTexts[k]) != std::string::npos) proficient |= 1u << k;
  }
  return proficient;
}

void Position::AddCappedEXP(int& exp, int& level, double amount) {
  // No floor: a negative amount lowers the EXP and the level without limit.
  AttributeGrowth::GrowToCeiling(exp, level, amount);
}

void Position::AddPosition2EXP(double EXP) { AddCappedEXP(position2EXP, position2Level, EXP); }

void Position::AddPosition3EXP(double EXP) { AddCappedEXP(position3EXP, position3Level, EXP); }

std::string Position::ToString() const {
  return "Position1:" + position1 + "Position2:" + position2 + "Position3:" + position3;
}
