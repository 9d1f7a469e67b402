#include "footballer/Character.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "calendar/GameDate.h"
#include "footballer/AttributeGrowth.h"
#include "footballer/EXPSystem.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ShortCompare.h"
#include "platform/Rounding.h"
#include "world/WorldState.h"

namespace {

[[gnu::noinline]] bool ParseWholeSlow(std::string_view text, int& out) {
  auto res = std::from_chars(text.data(), text.data() + text.size(), out);
  return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

// A whole number filling the text (as std::from_chars reads it); plain digits,
// every birth text the game writes, are read in place.
inline bool ParseWhole(std::string_view text, int& out) {
  if (text.empty()) return false;
  if (text.size() <= 9) {
    int value = 0;
    size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
    if (i == text.size()) {
      out = value;
      return true;
    }
  }
  return ParseWholeSlow(text, out);
}

// One, two or four plain digits, the birth texts the game writes, read
// without a loop (four at once as the bytes of one word); any other text the
// general way.
inline bool ParseBirthText(const std::string& text, int& out) {
  const char* p = text.data();
  switch (text.size()) {
    case 1: {
      const unsigned a = static_cast<unsigned char>(p[0]) - '0';
      if (a > 9) break;
      out = static_cast<int>(a);
      return true;
    }
    case 2: {
      const unsigned a = static_cast<unsigned char>(p[0]) - '0', b = static_cast<unsigned char>(p[1]) - '0';
      if ((a > 9) | (b > 9)) break;
      out = static_cast<int>(a * 10 + b);
      return true;
    }
    case 4: {
      uint32_t v;
      std::memcpy(&v, p, 4);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
      v = __builtin_bswap32(v);  // the first digit in the lowest byte
#endif
      // Each byte a digit: its high half 3, and its low half not past 9 (adding
      // 6 would carry into the high half).
      if ((v & 0xF0F0F0F0u) != 0x30303030u || ((v + 0x06060606u) & 0xF0F0F0F0u) != 0x30303030u) break;
      const uint32_t digits = v & 0x0F0F0F0Fu;
      // Pairs of digits, then the two pairs.
      const uint32_t pairs = (digits * 10 + (digits >> 8)) & 0x00FF00FFu;
      out = static_cast<int>((pairs & 0xFFu) * 100 + (pairs >> 16));
      return true;
    }
    default:
      break;
  }
  return ParseWhole(text, out);
}

bool IsCalendarDate(int year, int month, int day) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1) return false;
  if (day <= kDays[month - 1]) return true;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && day == 29 && leap;
}

[[gnu::noinline, gnu::cold]] void LogNoBirthDate(const Character& ch) {
  fc::Log::Write("Character.GetAge: no birth date for \"" + ch.characterName + "\" (year \"" + ch.year +
                 "\", month \"" + ch.month + "\", day \"" + ch.day + "\"); age 0");
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

int Character::ReadAge() const {
  int birthYear = 0, birthMonth = 0, birthDay = 0;
  const bool valid = ParseBirthText(year, birthYear) && ParseBirthText(month, birthMonth) &&
                     ParseBirthText(day, birthDay) && IsCalendarDate(birthYear, birthMonth, birthDay);
  if (!valid) [[unlikely]] {
    LogNoBirthDate(*this);
    return 0;
  }
  // Kept only for texts of the usual lengths, which BirthKey packs; a date
  // read from any other texts is read again at every call.
  uint64_t bytes;
  uint8_t sizes;
  if (BirthKey(bytes, sizes)) {
    birthMemo.bytes = bytes;
    birthMemo.year = birthYear;
    birthMemo.month = static_cast<uint8_t>(birthMonth);
    birthMemo.day = static_cast<uint8_t>(birthDay);
    birthMemo.sizes = sizes;
  }
  return AgeOn(birthYear, birthMonth, birthDay);
}

Character* Character::Clone() const {
  if (node() == nullptr) throw std::logic_error("Character.Clone: the footballer is attached to no node");
  Character* copy = node()->AddComponent<Character>();
  CarryInto(*copy);
  return copy;
}

void Character::CarryInto(Character& copy) const {
  // A copy refreshed in place mostly holds these texts already.
  fc::AssignText(copy.characterName, characterName);
  fc::AssignText(copy.country, country);
  fc::AssignText(copy.year, year);
  fc::AssignText(copy.month, month);
  copy.height = height;
  copy.weight = weight;
  fc::AssignText(copy.state, state);
  fc::AssignText(copy.preferredFoot, preferredFoot);
  copy.fansNumber = fansNumber;
  copy.reputation = reputation;
  copy.position.position = position.position;
  copy.characterSkill.skillProp = characterSkill.skillProp;
  // The levels as PropLevel sets them, written here without the calls.
  const Skeleton& s = characterSkeleton;
  Skeleton& t = copy.characterSkeleton;
  t.explosiveness = s.explosiveness;
  t.limitingVelocity = s.limitingVelocity;
  t.reaction = s.reaction;
  t.bounce = s.bounce;
  t.flexible = s.flexible;
  t.strong = s.strong;
  t.balence = s.balence;
  t.legStrength = s.legStrength;
  t.stamina = s.stamina;
  t.antipodal = s.antipodal;
  const Mentality& m = mentality;
  Mentality& n = copy.mentality;
  n.determinacy = m.determinacy;
  n.offend = m.offend;
  n.defend = m.defend;
  n.pass = m.pass;
  n.attitude = m.attitude;
}

void Character::AddTrustValueOfHeadCoach(int value) {
  long long trust = static_cast<long long>(trustValueOfHeadCoach) + value;
  trustValueOfHeadCoach = static_cast<int>(trust < 100 ? trust : 100);
}

void Character::SubTrustValueOfHeadCoach(int value) {
  long long trust = static_cast<long long>(trustValueOfHeadCoach) - value;
  trustValueOfHeadCoach = static_cast<int>(trust > 0 ? trust : 0);
}

int Character::AreasOnTheFootballField() const {
  const std::string& p = position.position1;
  // A code itself (the usual case) is read by its index: the same answer as
  // the search below gives for it.
  if (const int code = Position::CodeIndex(p); code >= 0) return Position::kZoneOfCode[code];
  if (Contains(p, "ST") || Contains(p, "CF") || Contains(p, "RW") || Contains(p, "LW")) return 0;
  if (Contains(p, "AM") || Contains(p, "CM") || Contains(p, "RM") || Contains(p, "LM") || Contains(p, "DM")) return 1;
  if (Contains(p, "CD") || Contains(p, "RB") || Contains(p, "LB")) return 2;
  if (Contains(p, "GK")) return 3;
  return -1;
}

int Character::MaxBrawnFrom(int base) const {
  int value = base + 5 * characterSkeleton.stamina;
  if (trait.traitIsTrue[0] > 0) value -= 15 * trait.traitIsTrue[0];
  if (trait.traitIsTrue[11] > 0) value += 15 * trait.traitIsTrue[11];
  static constexpr double kInjuryShare[] = {-0.1, -0.2, -0.4, -0.6, -0.8};
  if (injury.injuryTime > 0 && injury.injuryGrade >= 1 && injury.injuryGrade <= 5)
    value = fc::RoundAwayToInt(value + value * kInjuryShare[injury.injuryGrade - 1]);
  return value;
}

void Character::GetmaxBrawn() { maxBrawn = MaxBrawnFrom(60); }

void Character::GetOtherCharactermaxBrawn() { maxBrawn = MaxBrawnFrom(100); }

void Character::RecomputeMaxBrawn() {
  if (this == world::playerCharacter) {
    GetmaxBrawn();
  } else {
    GetOtherCharactermaxBrawn();
  }
}

namespace {

// Stamina growth by an amount as a real or a whole one: the gain is refused
// once the EXP plus the gain reaches 1000 into the potential's level (below
// level 15), the EXP stops below the potential's next phase at level 15.
// False when the gain was refused.
template <typename Amount>
bool GrowStamina(Skeleton& s, Amount EXP) {
  using Sum = std::conditional_t<std::is_integral_v<Amount>, long long, double>;
  const int potential = s.max_Stamina;
  if (s.stamina < 15) {
    if (static_cast<Sum>(s.staminaEXP) + EXP >= EXPSystem::EXPPhase[potential - 1] + 1000) return false;
    s.staminaEXP = AttributeGrowth::SaturatingAdd(s.staminaEXP, AttributeGrowth::WholeEXP(EXP));
  } else if (static_cast<Sum>(s.staminaEXP) + EXP < EXPSystem::EXPPhase[potential]) {
    s.staminaEXP = AttributeGrowth::SaturatingAdd(s.staminaEXP, AttributeGrowth::WholeEXP(EXP));
  } else {
    s.staminaEXP = EXPSystem::kMaxEXP;
  }
  s.stamina = EXPSystem::LevelFrom(s.staminaEXP, s.stamina);
  return true;
}

[[gnu::noinline, gnu::cold]] void RefuseStamina(int potential) {
  fc::Log::Write("Character.AddStaminaEXP: gain refused for stamina potential " + std::to_string(potential));
}

}  // namespace

void Character::AddStaminaEXP(double EXP) {
  const int potential = characterSkeleton.max_Stamina;
  if (potential < 1 || potential > 15) return RefuseStamina(potential);
  if (GrowStamina(characterSkeleton, EXP)) RecomputeMaxBrawn();
}

void Character::AddStaminaEXP(int EXP) {
  const int potential = characterSkeleton.max_Stamina;
  if (potential < 1 || potential > 15) return RefuseStamina(potential);
  if (GrowStamina(characterSkeleton, EXP)) RecomputeMaxBrawn();
}

void Character::SubStaminaEXP(double EXP) {
  Skeleton& s = characterSkeleton;
  AttributeGrowth::Shrink(s.staminaEXP, s.stamina, EXP);
  RecomputeMaxBrawn();
}

void Character::SubStaminaEXP(int EXP) {
  Skeleton& s = characterSkeleton;
  AttributeGrowth::Shrink(s.staminaEXP, s.stamina, EXP);
  RecomputeMaxBrawn();
}
