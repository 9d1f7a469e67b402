#include "career/MemberCard.h"

#include "footballer/Character.h"
#include "info/TeamInformationInterface.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Rounding.h"
#include "platform/Text.h"
#include "platform/Utf8.h"

namespace {

void Put(fc::Text* text, const std::string& value) {
  if (text != nullptr) text->text = value;
}

}  // namespace

std::string MemberCard::Positions(const Character& m) {
  std::string out = fc::Utf8First(m.position.position1, 2);
  for (size_t i = 0; i < m.position.positionStrs.size(); ++i) {
    const std::string& code = m.position.positionStrs[i];
    if (code.empty() || code == m.position.position1 || m.position.position[i] <= 0) continue;
    out += "/" + fc::Utf8First(code, 2);
  }
  return out;
}

std::string MemberCard::GradeText(double grade) {
  return TeamInformationInterface::BigGradeText(fc::FormatF1(fc::RoundEven(grade, 1)));
}

void MemberCard::Fill(const Character& m, const std::string& role,
                      const std::vector<std::string>& allCharacterImages) {
  if (characterImage != nullptr && m.characterImageIndex >= 0 &&
      m.characterImageIndex < static_cast<int>(allCharacterImages.size()))
    characterImage->sprite = allCharacterImages[m.characterImageIndex];
  Put(characterName, m.characterName);
  Put(characterGrade, GradeText(m.GetGrade()));
  Put(characterPosition, Positions(m));
  Put(characterTeamPosition, role);
  Put(characterTrustValueOfHeadCoach, std::to_string(m.trustValueOfHeadCoach));
  Put(characterClubInterestValue, "");
  Put(characterValue, "");
  Put(characterLikability, "");
  if (detailedInformationPanel != nullptr) detailedInformationPanel->Show();
}
