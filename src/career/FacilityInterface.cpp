/*
 * Runs a facility visit from the choice on the screen to the training itself. OnShow clears the
 * earlier choice and draws grade and costs; OpenPanel, on confirm, checks the choice and the
 * brawn, takes the cost and calls UseSlot. UseSlot compares the current slot with today's plan to
 * decide between attendance, absence and plain training, and moves the day on through ContinueBtn.
 * The subclasses at the end supply the grade, the plan texts and the training through virtual
 * methods, so the shared flow never asks which facility it is.
 */
#include "career/FacilityInterface.h"

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "career/OfficeRequest.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "platform/Format.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

namespace {

constexpr int kBrawnNeeded = 25;
// Less than the amount needed, so a training that passes the check at exactly 25 leaves 5.
constexpr int kBrawnCost = 20;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

void FacilityInterface::OnShow() {
  fc::SetShown(promptPanel, false);
  // Forgets the choice of the last visit, so confirming without choosing again leads to the prompt
  // instead of a training.
  index = -1;
  const Team* club = world::UserClub();
  if (club == nullptr) return;
  const std::string& grade = Grade(*club);
  fc::SetText(gradeText, grade);
  if (upgradeCostText != nullptr)
    upgradeCostText->text =
        fc::FormatN0(int64_t{Team::GetTrainingGroundOrGymOrPsychologicalCounselingRoomUpgradeCost(grade)});
  if (maintenanceCostText != nullptr)
    maintenanceCostText->text =
        fc::FormatN0(int64_t{Team::GetTrainingGroundOrGymOrPsychologicalCounselingRoomMaintenanceCost(grade)}) +
        "/周";
}

void FacilityInterface::OpenPanel() {
  if (index == 1) {
    fc::SetShown(LegendaryPartnerPanel, true);
    return;
  }
  // Catches every value but 0 and 1, including the -1 set by OnShow.
  if (index != 0) {
    fc::SetShown(promptPanel, true);
    return;
  }
  Character* user = LoadPlayer::playerCharacter;
  // Checked before any brawn is taken, so a missing footballer or club costs nothing.
  if (user == nullptr || world::UserClub() == nullptr) return;
  const Kind kind = Describe();
  // Brawn of 24 is refused and 25 is enough. A facility that needs no brawn skips both this check
  // and the cost below.
  if (kind.needsBrawn && user->brawn < kBrawnNeeded) {
    fc::SetShown(trainingFailedPopup, true);
    return;
  }
  // Emptied before the slot runs and appended to afterwards, so text added to it in between stays
  // ahead of the completion line.
  if (popupText != nullptr) popupText->text.clear();
  if (kind.needsBrawn) user->SubBrawn(kBrawnCost);
  office::WeeklySettlementFirst(weeklySettlementPanel);
  UseSlot();
  fc::SetShown(gameMainInterface, true);
  fc::SetShown(clubInterface, false);
  if (popupText != nullptr) popupText->text += kind.completion;
  fc::SetShown(popupPanel, true);
}

void FacilityInterface::UseSlot() {
  Character* user = LoadPlayer::playerCharacter;
  Team* club = world::UserClub();
  const GameSchedule::ScheduleDate* plan = world::TodayPlan();
  if (user == nullptr || club == nullptr || plan == nullptr) return;
  const auto& today = *plan;
  // Attending the planned camp training ends here, without the facility's own Train. The gym keeps
  // the default AttendsAtSlot0, which is false, so it does not take this branch.
  if (GameDate::currentTime == 0 && AttendsAtSlot0(today.time1)) {
    ContinueBtn::GameContinue(false);
    return;
  }
  // An absence is booked in slot 0 when the plan names a camp training held elsewhere, and in slot
  // 1 on a match day. Slot 2 books none. This reads the current slot, so it comes before
  // GameContinue moves the game on.
  if ((GameDate::currentTime == 0 && MissesAtSlot0(today.time1)) ||
      (GameDate::currentTime == 1 && Contains(today.time2, "比赛日")))
    ContinueBtn::PlayerAbsenteeism();
  ContinueBtn::GameContinue(true);
  // Reached with or without an absence: a footballer who skipped his plan still gets the training
  // he chose.
  Train(*club, *user);
}

void FacilityInterface::ClosePanel() {
  fc::SetShown(closePanel, false);
}

const std::string& TeamGymInterface::Grade(const Team& club) const { return club.gymRank; }
// Compares the whole plan text, while the other two facilities search inside it. A longer text
// that merely contains one of these names is not a miss for the gym.
bool TeamGymInterface::MissesAtSlot0(const std::string& time1) const {
  return time1 == "青训营技巧训练" || time1 == "青训营心理训练";
}
void TeamGymInterface::Train(Team& club, Character& user) const { club.gym.ADDSkeleton(user, club.gymRank); }

const std::string& TeamTrainingGroundInterface::Grade(const Team& club) const { return club.trainingGroundRank; }
// The training ground and the counselling room mirror each other: the camp training one counts as
// attended is the one the other counts as missed.
bool TeamTrainingGroundInterface::MissesAtSlot0(const std::string& time1) const {
  return Contains(time1, "青训营心理训练");
}
bool TeamTrainingGroundInterface::AttendsAtSlot0(const std::string& time1) const {
  return Contains(time1, "青训营技巧训练");
}
// Passes on an addition worked out by the club, as the counselling room does; the gym hands over
// its rank letter instead.
void TeamTrainingGroundInterface::Train(Team& club, Character& user) const {
  club.assistantCoach.ADDSkill(user, club.GetTrainingGroundAddition());
}

const std::string& TeamPsychologicalCounselingRoomInterface::Grade(const Team& club) const {
  return club.psychologicalCounselingRoomRank;
}
bool TeamPsychologicalCounselingRoomInterface::MissesAtSlot0(const std::string& time1) const {
  return Contains(time1, "青训营技巧训练");
}
bool TeamPsychologicalCounselingRoomInterface::AttendsAtSlot0(const std::string& time1) const {
  return Contains(time1, "青训营心理训练");
}
void TeamPsychologicalCounselingRoomInterface::Train(Team& club, Character& user) const {
  club.psychologicalMentor.ADDMentality(user, club.GetpsychologicalCounselingRoomAddition());
}
