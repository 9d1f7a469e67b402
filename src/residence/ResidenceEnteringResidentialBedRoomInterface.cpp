/*
 * Runs the bedroom screen on the home that the main home screen keeps in its shared house
 * reference. OnShow picks the panels from isInvitation, then fills in the upgrade fee and the rest
 * status. Questions go through Ask, which opens one shared box; the matching Yes method then does
 * the work. Resting and upgrading both start from the bedroom grade, and an upgrade writes the new
 * grade into that same house record.
 */
#include "residence/ResidenceEnteringResidentialBedRoomInterface.h"

#include "calendar/GameDate.h"
#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "platform/Format.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "residence/ResidenceEnteringResidentialMainInterface.h"
#include "game/LoadPlayer.h"

namespace {

using Home = ResidenceEnteringResidentialMainInterface;

constexpr const char* kInvitation =
    "目前卧室只有你一个居住，你可以点击邀请按钮选择你的恋人进入卧室。请注意，一旦你邀请了一位恋人进入到你当前区域住宅的卧室，"
    "那么在你没有将她请离或者她没有主动离开之前，千万不要再次邀请恋人进入，否则后果是相当严重的。还有一点需要提醒你，"
    "一旦你与任何一个恋人结婚，那么不需要你的邀请，她会自动出现在卧室内。";

// False with no home, so callers may dereference Home::house once this has returned true. Grade
// "S" is excluded because GetGradeIndex has no name for the step above it.
bool Upgradable() {
  return Home::house && Home::house->type != "球队宿舍" && Home::house->houseBedRoomGrade != "S";
}

}  // namespace

int ResidenceEnteringResidentialBedRoomInterface::GetGradeIndexvalue(const std::string& grade) {
  return ResidencePurchasePropertyInterface::GradeValue(grade);
}

std::string ResidenceEnteringResidentialBedRoomInterface::GetGradeIndex(int value) {
  static constexpr const char* kByValue[] = {"E", "D", "C", "B", "A", "S"};
  return value >= 0 && value <= 5 ? kByValue[value] : "";
}

// A negative grade value marks a text that is no grade and gives 0, which SetRest takes as no
// rest. Value 3, for example, gives 12 + 2 * 3 = 18.
int ResidenceEnteringResidentialBedRoomInterface::RestAmount(const std::string& grade) {
  int value = GetGradeIndexvalue(grade);
  return value < 0 ? 0 : 12 + 2 * value;  // "E" 12 .. "S" 22
}

// Button 0 stays visible with every message, so passing 0 as the button leaves a plain notice with
// nothing to confirm.
void ResidenceEnteringResidentialBedRoomInterface::Ask(const std::string& message, int button) {
  for (size_t i = 0; i < dialoguePanelallBtns.size(); ++i)
    fc::SetShown(dialoguePanelallBtns[i], i == 0 || static_cast<int>(i) == button);
  if (dialogueText != nullptr) dialogueText->text = message;
  fc::SetShown(dialoguePanel, true);
}

void ResidenceEnteringResidentialBedRoomInterface::ShowUpgrade() {
  const bool upgradable = Upgradable();
  fc::SetShown(facilityUpgradeBtn, upgradable);
  fc::SetShown(upgradeFeePanel, upgradable);
  if (upgradable && upgradeFeeText != nullptr) upgradeFeeText->text = fc::FormatN0(GetUpgradeFee());
}

void ResidenceEnteringResidentialBedRoomInterface::OnShow() {
  if (isInvitation) {
    fc::SetShown(informationPanel, true);
    fc::SetShown(leaveBtn, true);
    fc::SetShown(invitationListPanel, false);
  } else {
    fc::SetShown(invitationListPanel, true);
    fc::SetShown(informationPanel, false);
    fc::SetShown(leaveBtn, false);
    Ask(kInvitation, 1);
  }
  ShowUpgrade();
  fc::SetText(restStatusText, RestStatus());
}

void ResidenceEnteringResidentialBedRoomInterface::SetRest() {
  if (!Home::house) return;
  const int amount = RestAmount(Home::house->houseBedRoomGrade);
  if (amount == 0) return;
  if (LoadPlayer::playerCharacter) LoadPlayer::playerCharacter->ADDBrawn(amount);
  // Runs before the status text is built, so that the text shows the clock and stamina as they are
  // after the rest.
  ContinueBtn::GameContinue(true);
  fc::SetText(restStatusText, RestStatus());
}

std::string ResidenceEnteringResidentialBedRoomInterface::RestStatus() {
  static constexpr const char* kSlots[3] = {"白天", "夜晚", "深夜"};
  std::string status;
  if (const Character* user = LoadPlayer::playerCharacter)
    status = "体力 " + std::to_string(user->brawn) + "/" + std::to_string(user->maxBrawn) + " · ";
  // Kept apart so the range check below can guard the table: slot 1 reads "夜晚", and a slot outside
  // 0 to 2 adds no name.
  const int slot = GameDate::currentTime;
  return status + std::to_string(GameDate::month) + "月" + std::to_string(GameDate::day) + "日 " +
         (slot >= 0 && slot < 3 ? kSlots[slot] : "");
}

// The fee is the bedroom area times a rate set by house type, whatever the current grade. An area
// of 20 in a "公寓" costs 20 * 10000 = 200000. A missing home or a type without a rate gives -1,
// which callers must not treat as a price.
int64_t ResidenceEnteringResidentialBedRoomInterface::GetUpgradeFee() const {
  if (!Home::house) return -1;
  const std::string& type = Home::house->type;
  int64_t step = type == "公寓" ? 10000 : type == "平层" ? 15000 : type == "别墅" ? 20000 : type == "庄园" ? 25000 : -1;
  return step < 0 ? -1 : Home::house->houseBedRoomArea * step;
}

void ResidenceEnteringResidentialBedRoomInterface::OpenDialoguePanelFacilityUpgrade() {
  if (!Upgradable()) return;
  const std::string& grade = Home::house->houseBedRoomGrade;
  Ask("是否要花费" + fc::FormatN0(GetUpgradeFee()) + "对该设施进行升级，目前该设施等级为" + grade + "，升级后为" +
          GetGradeIndex(GetGradeIndexvalue(grade) + 1) + "。",
      2);
}

void ResidenceEnteringResidentialBedRoomInterface::FacilityUpgradeYes() {
  // Checked again here because the answer comes later than the question and works on the home as
  // it is now.
  if (!Upgradable()) return;
  const int64_t fee = GetUpgradeFee();
  Character* user = LoadPlayer::playerCharacter;
  // The fee is paid only from money the user has: short money changes nothing.
  if (user == nullptr || fee < 0 || user->money < fee) {
    Ask("对不起，你的金钱无法升级此设施", 0);
    return;
  }
  user->money -= fee;
  Home::house->houseBedRoomGrade = GetGradeIndex(GetGradeIndexvalue(Home::house->houseBedRoomGrade) + 1);
  // Comes after the grade change, so that reaching "S" hides the upgrade button and the fee at
  // once.
  ShowUpgrade();
  fc::SetShown(dialoguePanel, false);
}

void ResidenceEnteringResidentialBedRoomInterface::OpenDialoguePanelInvitation(int) { Ask(kInvitation, 1); }

void ResidenceEnteringResidentialBedRoomInterface::OpenDialoguePanelLeave() {
  Ask("是否要请离XX？一旦请离幸福值会大幅度降低。", 3);
}

// Puts the panels in the state OnShow gives an empty bedroom, but closes the question box instead
// of opening the invitation text.
void ResidenceEnteringResidentialBedRoomInterface::LeaveYes() {
  fc::SetShown(informationPanel, false);
  fc::SetShown(leaveBtn, false);
  fc::SetShown(dialoguePanel, false);
  fc::SetShown(invitationListPanel, true);
  isInvitation = false;
}

void ResidenceEnteringResidentialBedRoomInterface::CloseDialoguePanel() { fc::SetShown(dialoguePanel, false); }
