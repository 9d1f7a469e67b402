/*
 * Builds or restores the league of sixteen youth clubs behind a career, then links the user's
 * footballer into it. Awake clears the old competition state and branches on
 * LoadingInformation::IsCreate: one path generates clubs and calendar and stores them in the slot,
 * the other reads the clubs back. Both publish the clubs through the shared WorldState and record
 * this component as their owner, which the destructor checks before clearing the list. Start comes
 * last because it needs both the clubs and the footballer that LoadPlayer publishes. Failures are
 * caught step by step and shown on the error panel.
 */
#include "game/CreateTeams.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "calendar/GameSchedule.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "footballer/RandomName.h"
#include "match/CompetitionSystem.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "slot_screens/LoadingInformation.h"
#include "saves/SaveSchedule.h"
#include "saves/SaveSlot.h"
#include "saves/SaveTeams.h"
#include "saves/SaveTime.h"
#include "slot_screens/ScreenParts.h"
#include "saves/SlotCheck.h"
#include "saves/SlotLoad.h"
#include "saves/SlotSave.h"
#include "game/LoadPlayer.h"

namespace {

constexpr const char* kStyles[3] = {"进攻", "中场", "后场"};

// An empty template is allowed: the club then gets a plain unnamed child node, which CreateClub
// names later.
fc::Node* NewNode(const fc::NodeTemplate& tmpl, fc::Node& parent) {
  return tmpl ? tmpl.Instantiate(parent) : parent.AddChild("");
}

}  // namespace

void CreateTeams::Awake() {
  // The running career becomes the slot's: a fresh record for a new career,
  // the record read whole for a load.
  for (const std::string& problem : slot_load::Take()) screen_parts::ReportError(errorPanel, problem);
  // Nothing of the previous career's league may carry over: its fixture table
  // and round records are made anew from the clubs.
  CompetitionSystem::Reset();
  if (LoadingInformation::IsCreate) {
    CreateWorld();
  } else {
    LoadWorld();
  }
}

// Needs playerteams and LoadPlayer::playerCharacter filled, and both are set in Awake methods. An
// exception from PutPlayerBack ends here as a message, so it doesn't leave the component.
void CreateTeams::Start() {
  try {
    PutPlayerBack();
  } catch (const std::exception&) {
    screen_parts::ReportError(errorPanel, "错误(Bug):加载游戏_队伍中玩家角色加载");
  }
}

void CreateTeams::LoadClock(fc::Node* errorPanel, const char* message) {
  try {
    SaveTime time;
    SaveTime::LoadGameTime(LoadingInformation::index, time);
    time.ToGameDate();
  } catch (const std::exception&) {
    screen_parts::ReportError(errorPanel, message);
  }
}

// The clock is loaded before the clubs and the year calendar are made. Each stage has its own try
// block, so a failure is reported under that stage's message and the later stages still run.
void CreateTeams::CreateWorld() {
  LoadClock(errorPanel, "错误(Bug):创建游戏_加载游戏时间");
  // The new career's clubs and plan are stored as one transaction of the slot.
  const int slot = LoadingInformation::index;
  // Stays empty when the transaction can't be opened, which is why the commit below tests it
  // first.
  std::optional<fc::SaveTransaction> store;
  try {
    store.emplace(SaveSlot::Folder(slot), fc::SaveTransaction::Start::KeepingOtherFiles);
  } catch (const std::exception& e) {
    screen_parts::ReportError(errorPanel, slot_save::SaveFailed(slot, e));
  }
  try {
    CreateClubs();
  } catch (const std::exception& e) {
    screen_parts::ReportError(errorPanel, std::string("错误(Bug):创建游戏_队伍创建") + e.what());
  }
  try {
    GameSchedule::CreatYearCalendar();
  } catch (const std::exception&) {
    screen_parts::ReportError(errorPanel, "错误(Bug):创建游戏_日程表创建");
  }
  try {
    SaveSchedule::SaveGameSchedule();
  } catch (const std::exception&) {
    screen_parts::ReportError(errorPanel, "错误(Bug):创建游戏_日程表存储");
  }
  try {
    if (store) store->Commit();
  } catch (const std::exception& e) {
    screen_parts::ReportError(errorPanel, slot_save::SaveFailed(slot, e));
  }
  // Clearing the flag makes the next Awake take the load path unless a new career sets it again.
  LoadingInformation::IsCreate = false;
}

// The local list becomes playerteams only after SaveTeam returns, so an exception while creating
// or storing leaves the published list as it was.
void CreateTeams::CreateClubs() {
  if (youthTrainingCampteams == nullptr) throw std::runtime_error("no node for the clubs");
  std::vector<Team*> teams;
  for (int i = 0; i < 16; ++i) teams.push_back(CreateClub(i));
  SaveTeams record;
  record.teams = teams;
  record.SaveTeam();  // stored before it is published
  playerteams = teams;
  WorldState::Running().clubsOwner = this;
}

// Expects i from 0 to 15, the range of youthTrainingCampName. For i = 0 the club gets teamNumber
// 1, emblem 0, the name 明日之星 and the stadium 青年训练场1.
Team* CreateTeams::CreateClub(int i) {
  fc::Random rng;
  Team* team = NewNode(teamTemplate, *youthTrainingCampteams)->AddComponent<Team>();
  team->teamNumber = i + 1;
  team->coach.coachName = RandomName::GetBoyName();
  team->coach.rank = "A";
  team->coach.lineup.GetBeginnerLineup(i, *team, nullptr);
  team->coach.style = kStyles[rng.Next(0, 3)];
  team->assistantCoach.assistantCoachName = RandomName::GetBoyName();
  team->assistantCoach.rank = "A";
  team->psychologicalMentor.psychologicalMentorName = RandomName::GetBoyName();
  team->psychologicalMentor.rank = "A";
  team->trainingGroundRank = team->gymRank = team->psychologicalCounselingRoomRank = team->medicalRoomGrade = "A";
  team->rankingOfYouthTrainingCampCompetitions = i + 1;
  team->teamName = youthTrainingCampName[i];
  team->node()->SetName(team->teamName);
  team->teamEmblemIndex = i;
  team->stadiumName = "青年训练场" + std::to_string(i + 1);
  team->teamRank = "A";
  team->teamLocation = "北京东";
  // Runs after the club's name, number and location are set, because each member receives copies
  // of them.
  for (Character* member : team->characters) {
    member->location = team->teamLocation;
    member->node()->SetName(member->characterName);
    member->isYouthTrainingCampPlayer = true;
    member->youthTrainingCampTeamNumber = team->teamNumber;
    member->teamName = team->teamName;
    member->trustValueOfHeadCoach = 100;
    member->GetState(member->mentality.attitude);
  }
  for (Character* member : team->characters) team->GetUniformNumber(*member);
  return team;
}

void CreateTeams::LoadWorld() {
  try {
    SaveTeams record;
    if (youthTrainingCampteams == nullptr) throw std::runtime_error("no node for the clubs");
    record.LoadTeam(&teamTemplate, &memberTemplate, *youthTrainingCampteams);
    playerteams = record.teams;
    WorldState::Running().clubsOwner = this;
  } catch (const std::exception&) {
    screen_parts::ReportError(errorPanel, "错误(Bug):加载游戏_队伍加载");
  }
  // With isBeginner set, the tutorial is skipped and the main screen shown; otherwise the tutorial
  // panel is left as it stands.
  if (WorldState::Running().isBeginner) {
    if (beginnerPanel != nullptr) beginnerPanel->Hide();
    if (gameMainInterface != nullptr) gameMainInterface->Show();
  }
}

CreateTeams::~CreateTeams() {
  // The clubs go with this screen set's nodes: nothing may point at them after.
  WorldState& world = WorldState::Running();
  // A newer screen set may already have published its own clubs, and the owner test keeps this
  // destructor from clearing them.
  if (world.clubsOwner == this) {
    world.playerteams.clear();
    world.clubsOwner = nullptr;
  }
}

// Loading gives the clubs their own Character objects, so the user's entry is swapped for the
// object LoadPlayer published. Code that recognises the user by pointer then finds him in his
// club.
void CreateTeams::PutPlayerBack() {
  if (!WorldState::Running().isBeginner) return;
  Character* user = LoadPlayer::playerCharacter;
  if (user == nullptr) throw std::runtime_error("no footballer loaded");
  // Club number 5 gives index 4. A footballer with number 0 gives -1 and is rejected by the range
  // check.
  const int index = user->youthTrainingCampTeamNumber - 1;
  if (index < 0 || index >= static_cast<int>(playerteams.size()))
    throw std::out_of_range("the footballer's club is not in the list");
  // The reference lets the assignment change the club's own list. A name alone could be shared by
  // two footballers, so both parents' names must match too.
  for (Character*& member : playerteams[index]->characters) {
    if (member != nullptr && member->characterName == user->characterName &&
        member->father.parentName == user->father.parentName &&
        member->mother.parentName == user->mother.parentName)
      member = user;
  }
}
