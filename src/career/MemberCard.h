#pragma once
// The detail card of one member of the user's club, as the dressing room and
// the team members list show it: portrait, name, rating, positions, a role
// and the head coach's trust.
#include <string>
#include <vector>

namespace fc {
class Image;
class Node;
class Text;
}
class Character;

struct MemberCard {
  fc::Node* detailedInformationPanel = nullptr;
  fc::Image* characterImage = nullptr;
  fc::Text* characterName = nullptr;
  fc::Text* characterGrade = nullptr;
  fc::Text* characterPosition = nullptr;
  fc::Text* characterTeamPosition = nullptr;
  fc::Text* characterTrustValueOfHeadCoach = nullptr;
  fc::Text* characterClubInterestValue = nullptr;
  fc::Text* characterValue = nullptr;
  fc::Text* characterLikability = nullptr;

  // Fills the card with member m (his outfield rating, also for goalkeepers)
  // and shows it.
  void Fill(const Character& m, const std::string& role, const std::vector<std::string>& allCharacterImages);

  // The playing position's code, then "/" and each other proficient code.
  static std::string Positions(const Character& m);
  // The rating to one decimal, the whole part large and the decimals small.
  static std::string GradeText(double grade);
};
