/*
 * Keeps the proficiency flags by code index and answers which codes they cover, and grows the
 * second and third positions. New footballers share one code table, whose address tells
 * ProficientCodes whether the flags can be read directly or the texts must be searched.
 */
#include "footballer/Position.h"

#include <memory>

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

// The code table every new footballer shares.
const std::shared_ptr<const std::array<std::string, Position::kCount>>& Position::SharedCodes() {
  static const auto kCodes = [] {
    auto codes = std::make_shared<const std::array<std::string, Position::kCount>>(Position::Codes());
    // Recorded while the table is built, so it is set before the first constructor finishes; the
    // static pointer keeps the table alive and the address valid.
    sharedCodes_ = codes.get();
    return codes;
  }();
  return kCodes;
}

Position::Position() : positionStrs(SharedCodes()) {}

// Sets the flag only; the position1 text is left as it is.
void Position::SetPosition1(const std::string& code) {
  for (int i = 0; i < kCount; ++i)
    if (positionStrs[i] == code) position[i] = 1;
}

// A substring search: "CD" finds the code at index 9, and an empty text matches as soon as one
// flag is set.
bool Position::GetProficientInPosition(const std::string& str) const {
  for (int i = 0; i < kCount; ++i)
    if (position[i] >= 1 && positionStrs[i].find(str) != std::string::npos) return true;
  return false;
}

unsigned Position::SearchedProficientCodes() const {
  unsigned proficient = 0;
  for (int p = 0; p < kCount; ++p) {
    if (position[p] < 1) continue;
    const std::string& text = positionStrs[p];
    // A code's own text holds no other code.
    if (const int code = CodeIndex(text); code >= 0) {
      proficient |= 1u << code;
      continue;
    }
    // A text that is no exact code may contain several codes, each giving its bit, or none.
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
