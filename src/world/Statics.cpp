#include "world/Statics.h"

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "calendar/SetSchedulePanel.h"
#include "career/GameMainInterface.h"
#include "career/CharacterDialogueInterface.h"
#include "career/GameMainInterfaceDialogue.h"
#include "career/HotNewsInterface.h"
#include "career/LeaveInterface.h"
#include "career/Manager_officeInterface.h"
#include "career/MapInterface.h"
#include "career/MailInterface.h"
#include "loop/ContinueBtn.h"
#include "match_screens/CompetitionInterface.h"
#include "loop/LoopSeams.h"
#include "loop/WeeklySettlementSystem.h"
#include "creation/BaseInformationPropRule.h"
#include "creation/PositionOption.h"
#include "match/CompetitionSystem.h"
#include "career/CaptainApplicationInterface.h"
#include "career/FreeKickOrderInterface.h"
#include "career/LocationChangeInterface.h"
#include "career/MainCoach_OfficeInterface.h"
#include "career/PenaltyOrderInterface.h"
#include "offers/EndPanelInterface.h"
#include "offers/RecommendInterface.h"
#include "residence/ResidenceEnteringResidentialKitchenInterface.h"
#include "residence/ResidenceEnteringResidentialMainInterface.h"
#include "residence/ResidencePurchasePropertyInterface.h"
#include "saves/LoadingInformation.h"
#include "editor/TeamEditingToolTeamInformationInterface.h"
#include "world/CreateTeams.h"
#include "world/DevWorld.h"
#include "info/OtherMemberClubInformationInterface.h"
#include "info/OtherMemberInformationInterface.h"
#include "info/OtherMemberPlayerInformationInterface.h"
#include "world/LoadPlayer.h"
#include "platform/AudioMixer.h"
#include "platform/Display.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"

namespace fc {

void ResetAllStatics() {
  RandomSource::Reset();
  FileSteps::Reset();
  AudioMixer::Reset();
  Display::Reset();
  // Owners of game statics add their resets here, one line each.
  GameDate::Reset();
  GameSchedule::Reset();
  SetSchedulePanel::Reset();
  CompetitionSystem::Reset();
  CompetitionInterface::Reset();
  LoadPlayer::Reset();
  CreateTeams::Reset();
  DevWorld::Reset();
  HotNewsInterface::Reset();
  GameMainInterface::Reset();
  MailInterface::Reset();
  ContinueBtn::Reset();
  LoopSeams::Reset();
  OtherMemberInformationInterface::Reset();
  OtherMemberPlayerInformationInterface::Reset();
  OtherMemberClubInformationInterface::Reset();
  WeeklySettlementSystem::Reset();
  MapInterface::Reset();
  Manager_officeInterface::Reset();
  LeaveInterface::Reset();
  GameMainInterfaceDialogue::Reset();
  CharacterDialogueInterface::Reset();
  EndPanelInterface::Reset();
  LoadingInformation::Reset();
  PenaltyOrderInterface::Reset();
  FreeKickOrderInterface::Reset();
  LocationChangeInterface::Reset();
  CaptainApplicationInterface::Reset();
  MainCoach_OfficeDialogue::Reset();
  RecommendInterface::Reset();
  BaseInformationPropRule::Reset();
  PositionOption::Reset();
  TeamEditingToolTeamInformationInterface::Reset();
  ResidencePurchasePropertyInterface::Reset();
  ResidenceEnteringResidentialMainInterface::Reset();
  ResidenceEnteringResidentialKitchenInterface::Reset();
}

}  // namespace fc
