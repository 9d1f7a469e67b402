/*
 * Turns one footballer's data into the texts of the detail card, using Positions and GradeText for
 * the two values that need formatting, and shows the panel once the texts are set.
 */
#include "career/MemberCard.h"

#include "footballer/Character.h"
#include "info/TeamInformationInterface.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Rounding.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "platform/Utf8.h"

std::string MemberCard::Positions(const Character& m) {
  std::string out = fc::Utf8First(m.position.position1, 2);
  for (size_t i = 0; i < m.position.positionStrs.size(); ++i) {
    const std::string& code = m.position.positionStrs[i];
    // With position1 "CM" and codes CM, LB, ST valued 90, 0, 40, the result is "CM/ST".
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
  // An index outside the list leaves the sprite as it is.
  if (m.characterImageIndex >= 0 && m.characterImageIndex < static_cast<int>(allCharacterImages.size()))
    fc::SetSprite(characterImage, allCharacterImages[m.characterImageIndex]);
  fc::SetText(characterName, m.characterName);
  fc::SetText(characterGrade, GradeText(m.GetGrade()));
  fc::SetText(characterPosition, Positions(m));
  fc::SetText(characterTeamPosition, role);
  fc::SetText(characterTrustValueOfHeadCoach, std::to_string(m.trustValueOfHeadCoach));
  // These three are blanked so that a reused card shows no earlier text.
  fc::SetText(characterClubInterestValue, "");
  fc::SetText(characterValue, "");
  fc::SetText(characterLikability, "");
  fc::SetShown(detailedInformationPanel, true);
}
