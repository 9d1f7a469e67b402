/*
 * Shows one club's squad in three groups (core, key and rotation members) with a detail panel for
 * each. OnShow blanks the screen, finds the user's current youth camp match and passes one of its
 * two sides to GetTeamInformation, which fills and sorts the group lists and writes the labels. A
 * row index then leads through the sorted list to a character, both for the detail panel and for
 * the ids handed to the other member screens. GroupOf lets the same code serve all three groups,
 * and teamIndex decides which club they read.
 */
#include "info/TeamInformationInterface.h"

#include <algorithm>

#include "club/Team.h"
#include "footballer/Character.h"
#include "info/InformationInterface.h"
#include "career/GameMainInterface.h"
#include "info/OtherMemberClubInformationInterface.h"
#include "info/OtherMemberInformationInterface.h"
#include "info/OtherMemberPlayerInformationInterface.h"
#include "match/CompetitionSystem.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "platform/Utf8.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

namespace {

constexpr fc::Color kUserColour{1, 0, 0, 1};
constexpr fc::Color kOtherColour{0, 0, 0, 1};

// Goalkeepers are rated with their own grade. The test looks for "GK" anywhere in the main
// position, not for an exact match.
double Rating(const Character& c) {
  return c.position.position1.find("GK") != std::string::npos ? c.GetGKGrade() : c.GetGrade();
}

}  // namespace

// One group's lists, labels and detail fields.
struct TeamInformationInterface::Group {
  // The members of Group point into the screen or the shown club and own nothing. This one is null
  // when no club is shown, so check ShownTeam before following it.
  std::vector<int>* places = nullptr;
  std::vector<int>* list = nullptr;
  Labels* position = nullptr;
  Labels* name = nullptr;
  Labels* grade = nullptr;
  int* chosen = nullptr;
  fc::Node* panel = nullptr;
  fc::Image* image = nullptr;
  fc::Text *nameText = nullptr, *gradeText = nullptr, *positionText = nullptr, *roleText = nullptr,
           *trustText = nullptr, *interestText = nullptr, *valueText = nullptr;
};

// Builds the view afresh from the current teamIndex, so a Group taken before teamIndex changes
// would still point at the old club's places. Any number other than 1 or 2 yields the rotation
// group.
TeamInformationInterface::Group TeamInformationInterface::GroupOf(int group) {
  Team* team = ShownTeam();
  Group g;
  switch (group) {
    case 1:
      g = {team ? &team->coreTeamMember : nullptr, &coreTeamMemberList, &coreTeamMemberPositionText,
           &coreTeamMemberNameText, &coreTeamMemberGradeText, &coreTeamMemberIndex, InformationPanel1,
           characterImage1, characterName1, characterGrade1, characterPosition1, characterTeamPosition1,
           characterTrustValueOfHeadCoach1, characterClubInterestValue1, characterValue1};
      break;
    case 2:
      g = {team ? &team->keyTeamMember : nullptr, &keyTeamMemberList, &keyTeamMemberPositionText,
           &keyTeamMemberNameText, &keyTeamMemberGradeText, &keyTeamMemberIndex, InformationPanel2,
           characterImage2, characterName2, characterGrade2, characterPosition2, characterTeamPosition2,
           characterTrustValueOfHeadCoach2, characterClubInterestValue2, characterValue2};
      break;
    default:
      g = {team ? &team->rotationTeamMembers : nullptr, &rotationTeamMemberList, &rotationTeamMemberPositionText,
           &rotationTeamMemberNameText, &rotationTeamMemberGradeText, &rotationTeamMemberIndex, InformationPanel3,
           characterImage3, characterName3, characterGrade3, characterPosition3, characterTeamPosition3,
           characterTrustValueOfHeadCoach3, characterClubInterestValue3, characterValue3};
      break;
  }
  return g;
}

Team* TeamInformationInterface::ShownTeam() const {
  return world::Club(teamIndex);
}

// Higher rating first, then higher coach trust: at equal ratings, trust 60 precedes trust 40. Full
// ties return false both ways, as std::sort requires.
bool TeamInformationInterface::ComesFirst(const Character& a, const Character& b) {
  const double ra = Rating(a), rb = Rating(b);
  if (ra != rb) return ra > rb;
  return a.trustValueOfHeadCoach > b.trustValueOfHeadCoach;
}

// Sets the last two bytes in small type and the rest in large: "85.5" becomes a large "85" and a
// small ".5". Strings under two bytes are all large, which also keeps the subtraction from
// wrapping.
std::string TeamInformationInterface::BigGradeText(const std::string& s) {
  if (s.size() < 2) return "<size=72>" + s + "</size>";
  return "<size=72>" + s.substr(0, s.size() - 2) + "</size><size=36>" + s.substr(s.size() - 2) + "</size>";
}

void TeamInformationInterface::OnShow() {
  // -1 means no row chosen, which OpenTeamDetailedDataInformation checks before reading a list.
  coreTeamMemberIndex = keyTeamMemberIndex = rotationTeamMemberIndex = -1;
  for (fc::Node* panel : {InformationPanel1, InformationPanel2, InformationPanel3}) SetShown(panel, false);
  // GetTeamInformation appends to these lists, so they have to be empty before it runs.
  coreTeamMemberList.clear();
  keyTeamMemberList.clear();
  rotationTeamMemberList.clear();
  // Colour is reset along with text, because the row of the user's character was turned red and
  // may now belong to someone else.
  for (int group = 1; group <= 3; ++group) {
    const Group g = GroupOf(group);
    for (size_t k = 0; k < g.name->size(); ++k)
      for (const Labels* labels : {g.position, g.name, g.grade})
        if (fc::Text* label = At(*labels, k)) {
          label->text = "";
          label->color = kOtherColour;
        }
  }
  const Team* club = world::UserClub();
  // This and the returns below leave the screen blank but consistent: lists empty, labels cleared,
  // panels hidden.
  if (!club) return;
  const Team& mine = *club;
  // The number of camp matches is used directly as the index of the round to show; once it reaches
  // the table's size there is no round left.
  const int round = mine.numberOfYouthTrainingCampCompetitions;
  const auto& table = CompetitionSystem::youthTrainingCampCompetition;
  if (round < 0 || round >= static_cast<int>(table.size())) return;
  const int side = GameMainInterface::teamIndex;
  if (side < 0 || side > 1) return;
  // Finds the pairing that contains the user's club, then opens the side selected on the main
  // screen. With the pairing {3, 7} and side 1, slot 7 is shown, whichever of the two is the
  // user's.
  for (const auto& match : table[round])
    if (match[0] == mine.rankingOfYouthTrainingCampCompetitions || match[1] == mine.rankingOfYouthTrainingCampCompetitions)
      GetTeamInformation(match[side]);
}

void TeamInformationInterface::GetTeamInformation(int index) {
  // The argument is a league slot, not a club index. If the lookup gives a negative result,
  // teamIndex keeps its former value.
  if (const int club = world::ClubIndexInLeagueSlot(index); club >= 0) teamIndex = club;
  Team* team = ShownTeam();
  if (!team) return;
  for (int group = 1; group <= 3; ++group) {
    Group g = GroupOf(group);
    // Places outside the roster are skipped, so later lookups in team->characters can use list
    // entries without another check.
    for (int place : *g.places)
      if (place >= 0 && place < static_cast<int>(team->characters.size())) g.list->push_back(place);
    // Sorts roster indices, not characters, so the club's own order is untouched.
    std::sort(g.list->begin(), g.list->end(),
              [team](int a, int b) { return ComesFirst(*team->characters[a], *team->characters[b]); });
  }
  if (teamEmblem && team->teamEmblemIndex >= 0 && team->teamEmblemIndex < static_cast<int>(teamEmblems.size()))
    teamEmblem->sprite = teamEmblems[team->teamEmblemIndex];
  SetText(teamName, team->teamName);
  SetText(coachName, team->coach.coachName);
  // The position in this array is also the sprite index: "S" takes ranks[0] and "C" ranks[3]. An
  // unlisted rank leaves the sprite as it was.
  static const char* const kRanks[] = {"S", "A", "B", "C"};
  for (int r = 0; r < 4; ++r)
    if (team->coach.rank == kRanks[r] && coachRank && r < static_cast<int>(ranks.size())) coachRank->sprite = ranks[r];
  SetText(Lineup, team->coach.lineup.lineupName);
  SetText(coachStyle, team->coach.style);
  for (int group = 1; group <= 3; ++group) {
    const Group g = GroupOf(group);
    // Label row k shows list entry k, and OpenInformationPanel relies on that match. Rows past the
    // end of the list stay blank from OnShow.
    for (size_t k = 0; k < g.list->size(); ++k) {
      const Character* m = team->characters[(*g.list)[k]];
      SetText(At(*g.position, k), fc::Utf8First(m->position.position1, 2));
      SetText(At(*g.name, k), m->characterName);
      SetText(At(*g.grade, k), InformationInterface::GradeText(m->GetGrade()));
      // Compares pointers, so the row is marked only if the roster holds the very object that
      // LoadPlayer refers to.
      if (m == LoadPlayer::playerCharacter)
        for (const Labels* labels : {g.position, g.name, g.grade})
          if (fc::Text* label = At(*labels, k)) label->color = kUserColour;
    }
  }
}

void TeamInformationInterface::OpenInformationPanel1(int index) { OpenInformationPanel(1, index); }
void TeamInformationInterface::OpenInformationPanel2(int index) { OpenInformationPanel(2, index); }
void TeamInformationInterface::OpenInformationPanel3(int index) { OpenInformationPanel(3, index); }

// index is a row in the sorted group list, not a roster position. Invalid rows return before the
// previous choice or panel changes.
void TeamInformationInterface::OpenInformationPanel(int group, int index) {
  const Group g = GroupOf(group);
  const Team* team = ShownTeam();
  if (!team || index < 0 || index >= static_cast<int>(g.list->size())) return;
  *g.chosen = index;
  for (int other = 1; other <= 3; ++other) SetShown(GroupOf(other).panel, other == group);
  const Character& m = *team->characters[(*g.list)[index]];
  if (g.image && m.characterImageIndex >= 0 && m.characterImageIndex < static_cast<int>(allCharacterImages.size()))
    g.image->sprite = allCharacterImages[m.characterImageIndex];
  SetText(g.nameText, m.characterName);
  SetText(g.gradeText, BigGradeText(InformationInterface::GradeText(m.GetGrade())));
  // The main position comes first, followed by every other code with a value above 0, joined with
  // "/". The main code is skipped in the loop so it does not appear twice.
  std::string positions = fc::Utf8First(m.position.position1, 2);
  const auto& codes = Position::Codes();
  for (int k = 0; k < Position::kCount; ++k)
    if (codes[k] != m.position.position1 && m.position.position[k] > 0) positions += "/" + fc::Utf8First(codes[k], 2);
  SetText(g.positionText, positions);
  SetText(g.roleText, m.seasonTeamPosition);
  SetText(g.trustText, std::to_string(m.trustValueOfHeadCoach));
  // Interest and value are blanked rather than filled, so no earlier text remains in them.
  SetText(g.interestText, "");
  SetText(g.valueText, "");
}

void TeamInformationInterface::OpenTeamDetailedDataInformation1() { OpenTeamDetailedDataInformation(1); }
void TeamInformationInterface::OpenTeamDetailedDataInformation2() { OpenTeamDetailedDataInformation(2); }
void TeamInformationInterface::OpenTeamDetailedDataInformation3() { OpenTeamDetailedDataInformation(3); }

// Resolves the chosen row to a roster index, which stays meaningful outside this sorted list, and
// does nothing until a row has been chosen.
void TeamInformationInterface::OpenTeamDetailedDataInformation(int group) {
  const Group g = GroupOf(group);
  if (*g.chosen < 0 || *g.chosen >= static_cast<int>(g.list->size())) return;
  const int member = (*g.list)[*g.chosen];
  // The ids go to all three member screens before the panel is shown, so whichever of them reads
  // its fields on opening finds the same club and member.
  OtherMemberInformationInterface::teamIndex = teamIndex;
  OtherMemberInformationInterface::memberIndex = member;
  OtherMemberPlayerInformationInterface::teamIndex = teamIndex;
  OtherMemberPlayerInformationInterface::memberIndex = member;
  OtherMemberClubInformationInterface::teamIndex = teamIndex;
  OtherMemberClubInformationInterface::memberIndex = member;
  SetShown(teamDetailedDataInformationPanel, true);
}

void TeamInformationInterface::OpenAddFriendPanel() { SetShown(addFriendPanel, true); }

// Swaps the two screens only; lists and choices remain until OnShow clears them.
void TeamInformationInterface::BackBtn() {
  SetShown(teamInformationPanel, false);
  SetShown(gameMainInterfacePanel, true);
}
