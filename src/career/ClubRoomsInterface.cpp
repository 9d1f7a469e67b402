/*
 * Fills the medical room, the dressing room and the boot panel from the user's club and
 * footballer, without changing either. Each OnShow repaints a fixed set of widgets, so old content
 * is cleared before the new is written. The dressing room turns the squad into membersList, an
 * ordered list of positions in the club's member vector, paints its rows from it and later uses
 * the same list to find the member behind a pressed row.
 */
#include "career/ClubRoomsInterface.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "career/GameMainInterface.h"
#include "career/OfficeRequest.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "platform/Utf8.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

namespace {

// A grade that GradeIndex doesn't know, or one beyond the sprite list, leaves the image as it was.
void SetGradeSprite(fc::Image* image, const std::vector<std::string>& sprites, const std::string& grade) {
  const int index = GameMainInterface::GradeIndex(grade);
  if (index >= 0 && index < static_cast<int>(sprites.size())) fc::SetSprite(image, sprites[index]);
}

}  // namespace

void TeamMedicalRoomInterface::OnShow() {
  // GetInjury writes only as many rows as there are injured members, so without this the names of
  // recovered players would stay in the lower rows.
  for (const auto* list : {&nameTexts, &injuryNameTexts, &durationDaysTexts})
    for (fc::Text* text : *list)
      if (text != nullptr) text->text.clear();
  const Team* club = world::UserClub();
  if (club == nullptr) return;
  SetGradeSprite(grade, gradeSprites, club->medicalRoomGrade);
  GetInjury();
}

void TeamMedicalRoomInterface::GetInjury() {
  const Team* club = world::UserClub();
  if (club == nullptr) return;
  std::vector<const Character*> injured;
  for (const Character* m : club->characters)
    if (m != nullptr && m->injury.injuryTime > 0) injured.push_back(m);
  // Longest absence first, then the higher injury grade. Members with 7, 30 and 12 days come out
  // as 30, 12, 7, and full ties keep their squad order because the sort is stable. When rows run
  // out, the shortest absences are the ones left off.
  std::stable_sort(injured.begin(), injured.end(), [](const Character* a, const Character* b) {
    return std::tie(a->injury.injuryTime, a->injury.injuryGrade) > std::tie(b->injury.injuryTime, b->injury.injuryGrade);
  });
  for (size_t r = 0; r < injured.size() && r < nameTexts.size(); ++r) {
    if (fc::Text* t = fc::At(nameTexts, r)) t->text = injured[r]->characterName;
    if (fc::Text* t = fc::At(injuryNameTexts, r)) t->text = injured[r]->injury.injuryName;
    if (fc::Text* t = fc::At(durationDaysTexts, r)) t->text = std::to_string(injured[r]->injury.injuryTime) + "天";
  }
}

void TeamMedicalRoomInterface::ClosePanel() {
  fc::SetShown(closePanel, false);
}

int PlayerDressingRoomInterface::RoleValue(const std::string& seasonTeamPosition) {
  static const std::array<std::pair<const char*, int>, 5> kRoles = {
      {{"核心", 5}, {"主力", 4}, {"轮换", 3}, {"替补", 2}, {"潜力", 1}}};
  // Counts characters, not bytes, since a Chinese character takes three bytes in UTF-8. Text after
  // the role is ignored.
  const std::string head = fc::Utf8First(seasonTeamPosition, 2);
  for (const auto& [role, value] : kRoles)
    if (head == role) return value;
  return 0;
}

void PlayerDressingRoomInterface::OnShow() {
  const Character* user = LoadPlayer::playerCharacter;
  if (user != nullptr) SetGradeSprite(dressingRoomRankImage, rankImages, user->PlayerDressingRoomRank);
  fc::SetShown(card.detailedInformationPanel, false);
  fc::SetShown(replaceFootballBootsPanel, false);
  // GetTeamMember colours the user's row red and yellow but never sets colours back, so they are
  // reset here before the user can land on a different row.
  for (size_t r = 0; r < Btns.size(); ++r) {
    if (Btns[r] != nullptr) Btns[r]->interactable = true;
    if (fc::Text* t = fc::At(positionText, r)) t->color = fc::Color::Black();
    if (fc::Text* t = fc::At(nameText, r)) t->color = fc::Color::White();
  }
  GetTeamMember();
}

void PlayerDressingRoomInterface::GetTeamMember() {
  for (size_t r = 0; r < Btns.size(); ++r) {
    if (Btns[r] != nullptr) Btns[r]->interactable = false;
    if (fc::Text* t = fc::At(positionText, r)) t->text.clear();
    if (fc::Text* t = fc::At(nameText, r)) t->text.clear();
  }
  membersList.clear();
  const Team* club = world::UserClub();
  if (club == nullptr) return;
  const auto& members = club->characters;
  for (size_t i = 0; i < members.size(); ++i)
    if (members[i] != nullptr && RoleValue(members[i]->seasonTeamPosition) > 0)
      membersList.push_back(static_cast<int>(i));
  // Compares role first, then rating, reputation and fans, highest first. A 主力 (4) therefore
  // stands above a 轮换 (3) whatever their ratings; the later values only settle ties.
  std::stable_sort(membersList.begin(), membersList.end(), [&members](int a, int b) {
    const Character& x = *members[a];
    const Character& y = *members[b];
    return std::make_tuple(RoleValue(x.seasonTeamPosition), office::RoleRating(x), x.reputation, x.fansNumber) >
           std::make_tuple(RoleValue(y.seasonTeamPosition), office::RoleRating(y), y.reputation, y.fansNumber);
  });
  // Rows beyond the list stay out of sight.
  for (size_t r = 0; r < Btns.size(); ++r)
    if (Btns[r] != nullptr) fc::SetShown(Btns[r]->node(), r < membersList.size());
  for (size_t r = 0; r < membersList.size() && r < Btns.size(); ++r) {
    const Character& m = *members[membersList[r]];
    // Compared by address: the user is marked only if the club holds the same object as
    // playerCharacter. His own row can't be pressed.
    const bool isUser = &m == LoadPlayer::playerCharacter;
    if (Btns[r] != nullptr) Btns[r]->interactable = !isUser;
    if (fc::Text* t = fc::At(positionText, r)) {
      t->text = fc::Utf8First(m.position.position1, 2);
      if (isUser) t->color = fc::Color::Red();
    }
    if (fc::Text* t = fc::At(nameText, r)) {
      t->text = m.characterName;
      if (isUser) t->color = fc::Color::Yellow();
    }
  }
}

void PlayerDressingRoomInterface::OpenDetailedInformationPanel(int index) {
  const Team* club = world::UserClub();
  // The index is a row, not a squad position; membersList translates it. The list must have been
  // filled from the club's current members.
  if (club == nullptr || index < 0 || index >= static_cast<int>(membersList.size())) return;
  const Character* m = club->characters[membersList[index]];
  if (m != nullptr) card.Fill(*m, m->seasonTeamPosition, allCharacterImages);
}

void PlayerDressingRoomInterface::OpenReplaceFootballBootsPanel() {
  fc::SetShown(replaceFootballBootsPanel, true);
}

void PlayerDressingRoomInterface::ClosePanel() {
  fc::SetShown(closePanel, false);
}

int ReplaceFootballBootsPanelInterface::SlotsOf(const std::string& grade) {
  static constexpr std::array<int, 6> kSlots = {15, 12, 8, 5, 3, 2};
  const int index = GameMainInterface::GradeIndex(grade);
  return index >= 0 ? kSlots[index] : -1;
}

void ReplaceFootballBootsPanelInterface::OnShow() {
  const Character* user = LoadPlayer::playerCharacter;
  // An unknown grade keeps the previous shoesCount.
  if (user != nullptr && SlotsOf(user->PlayerDressingRoomRank) >= 0) shoesCount = SlotsOf(user->PlayerDressingRoomRank);
  for (size_t i = 0; i < slots.size(); ++i) {
    // With 8 slots, positions 0 to 7 show the boots and can be pressed, while those from 8 on show
    // the lock.
    const bool open = static_cast<int>(i) < shoesCount;
    Slot& slot = slots[i];
    if (slot.lockImages != nullptr) slot.lockImages->color = open ? fc::Color{1, 1, 1, 0} : fc::Color::White();
    if (slot.shoesImages != nullptr) slot.shoesImages->color = open ? fc::Color::White() : fc::Color{1, 1, 1, 0};
    if (slot.footballBoots != nullptr) slot.footballBoots->interactable = open;
    for (fc::Text* prop : slot.props)
      if (prop != nullptr) prop->text.clear();
  }
}

void ReplaceFootballBootsPanelInterface::ClosePanel() {
  fc::SetShown(closePanel, false);
}
