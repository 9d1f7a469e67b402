// The user's own time slot and every other footballer's: trainings by the
// year plan (the user) or by a fixed weekly plan (the others), the league
// round, and the close of the day.
#include <algorithm>

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "calendar/WeatherSystem.h"
#include "club/StaffTraining.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "footballer/EXPSystem.h"
#include "loop/ContinueBtn.h"
#include "loop/LoopSeams.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"
#include "world/WorldLookups.h"

namespace {

// The message quotes the limit of 25 tested in TooTiredToTrain, so the two must change together.
const char* const kTooTiredPopup = "由于体力值不足25，无法进行训练\n此日程安排变更为休息";

// Brawn below 25 turns a personal training into a rest, with a message.
bool TooTiredToTrain(Character& user) {
  // Exactly 25 still trains; 24 gets the rest's brawn instead, and the true result tells the
  // caller to skip both the training and its brawn cost.
  if (user.brawn >= 25) return false;
  user.ADDBrawn(20);
  // If the panel has no text at index 0 it is still shown, just without this message.
  if (fc::Text* popup = ContinueBtn::PanelText(ContinueBtn::playerPopupPanel, 0)) popup->text = kTooTiredPopup;
  ContinueBtn::ShowPanel(ContinueBtn::playerPopupPanel);
  return true;
}

// The personal entries of slots 0 and 1; only those at the club do anything.
void PersonalEntry(Character& user, Team& club, const std::string& text) {
  // The tiredness test comes before the brawn is charged, and its limit of 25 lies above the 20
  // that a training costs. Texts are matched whole, so any other entry falls through with no
  // effect.
  if (text == "俱乐部训练场") {
    if (TooTiredToTrain(user)) return;
    user.SubBrawn(20);
    club.assistantCoach.ADDSkill(user, club.GetTrainingGroundAddition());
  } else if (text == "俱乐部健身房") {
    if (TooTiredToTrain(user)) return;
    user.SubBrawn(20);
    club.gym.ADDSkeleton(user, club.gymRank);
  } else if (text == "俱乐部心理室") {
    // Counselling costs no brawn and has no tiredness limit.
    club.psychologicalMentor.ADDMentality(user, club.GetpsychologicalCounselingRoomAddition());
  } else if (text == "俱乐部休息") {
    user.ADDBrawn(20);
  }
}

// Shared by the user and the other footballers; charging the brawn is left to the caller.
void SkillTraining(Character& ch, Team& club) {
  StaffTraining::SkillTrainings(ch, club.coach, club.assistantCoach, club.GetTrainingGroundAddition());
}

void MentalTraining(Character& ch, Team& club) {
  club.psychologicalMentor.ADDMentality(ch, club.GetpsychologicalCounselingRoomAddition());
}

}  // namespace

void ContinueBtn::TrustByForm(Character& ch) {
  // Only the one-letter form texts "S".."E" count (a "C" still holds the trust
  // at its top).
  const std::string& s = ch.state;
  // An empty or longer text leaves the trust untouched, and the test guarantees that s[0] exists
  // for the switch.
  if (s.size() != 1) return;
  switch (s[0]) {
    case 'S': ch.AddTrustValueOfHeadCoach(3); break;
    case 'A': ch.AddTrustValueOfHeadCoach(2); break;
    case 'B': ch.AddTrustValueOfHeadCoach(1); break;
    case 'C': ch.AddTrustValueOfHeadCoach(0); break;
    case 'D': ch.SubTrustValueOfHeadCoach(1); break;
    case 'E': ch.SubTrustValueOfHeadCoach(2); break;
    default: break;
  }
}

// Handles the user alone; OthersSlot skips him in its training loop, so a normal slot needs both
// calls. The current time picks which of today's three texts is read.
void ContinueBtn::ADDGameDate() {
  Character* user = world::User();
  Team* club = world::UserClub();
  if (user == nullptr || club == nullptr) {
    fc::Log::Write("ContinueBtn.ADDGameDate: no user footballer in a club; his slot is skipped");
    return;
  }
  EXPSystem::GetGrowthGrade(*user);
  const GameSchedule::ScheduleDate& today = *world::TodayPlan();
  switch (GameDate::currentTime) {
    case 0: {
      const std::string& text = today.time1;
      if (text == "青训营技巧训练") {
        // A tired user is treated as absent from a camp training, unlike a personal entry, which
        // becomes a rest. The return comes before any brawn, skill or trust change made here.
        if (user->brawn < 25) {
          PlayerAbsenteeism();
          return;
        }
        user->SubBrawn(20);
        SkillTraining(*user, *club);
        TrustByForm(*user);
      } else if (text == "青训营心理训练") {
        MentalTraining(*user, *club);
        TrustByForm(*user);
      } else if (text == "旅程时间") {
        // OthersSlot reads this flag in slot 1 of a match day; without it the user counts as
        // missing the match.
        isParticipateInPreompetitionTrainingOrTravelTime = true;
        user->SubBrawn(10);
      } else if (text == "俱乐部技巧训练" || text == "俱乐部心理训练" || text == "国家队技巧训练" ||
                 text == "国家队心理训练") {
        // These club and national team trainings are only logged: no brawn is spent and no skill
        // changes.
        fc::Log::Write("ContinueBtn.ADDGameDate: " + text + " is not a training of the youth camp");
      } else {
        PersonalEntry(*user, *club, text);
      }
      break;
    }
    case 1:
      // A match day text matches none of the personal entries, so nothing happens here and the
      // match itself is left to OthersSlot.
      PersonalEntry(*user, *club, today.time2);
      break;
    case 2:
      // Travel in the evening gives back 10 brawn, whereas travel in slot 0 costs 10.
      if (today.time3 == "休息") user->ADDBrawn(20);
      else if (today.time3 == "旅程时间") user->ADDBrawn(10);
      break;
    default:
      break;
  }
}

void ContinueBtn::ADDOtherMemberGameDate(bool isAbsenteeism) { OthersSlot(isAbsenteeism, false); }

// Each club's sheet is made before its power, which is worked out from that sheet's starters.
// userAbsent goes to the sheet, so it must be known before the round is prepared.
void ContinueBtn::PrepareRound(bool userAbsent) {
  const auto& teams = CreateTeams::playerteams;
  for (size_t i = 0; i < teams.size(); ++i) {
    teams[i]->CreateTeamPositioning(userAbsent);
    const auto power = CompetitionSystem::GetCombatPowerScore(teams, static_cast<int>(i));
    teams[i]->frontCourtCombatPowerScore = power[0];
    teams[i]->middleCourtCombatPowerScore = power[1];
    teams[i]->backCourtCombatPowerScore = power[2];
  }
  for (std::string& weather : CompetitionSystem::weather) weather = WeatherSystem::GetWeather();
}

// Runs after PlayRound in both branches that play the round at once; the live branch leaves the
// counters alone.
void ContinueBtn::MoveRoundCounters() {
  for (Team* team : CreateTeams::playerteams) ++team->numberOfYouthTrainingCampCompetitions;
}

// Runs the fixed week of the others, then the league match in slot 1 and the close of the day in
// slot 2. With isJump set, the rests in slots 0 and 1 give no brawn, and an attended match is
// played at once instead of being shown.
void ContinueBtn::OthersSlot(bool isAbsenteeism, bool isJump) {
  const int weekday = GameDate::weekNumber;
  const int slot = GameDate::currentTime;
  const Character* user = world::User();
  for (Team* club : CreateTeams::playerteams) {
    for (Character* ch : club->characters) {
      if (ch == user) continue;
      if (slot == 0) {
        // In slot 0, days 3 and 4 are mental training, days 1 and 5 skill training, and the
        // remaining days 2, 6 and 7 rest.
        if (weekday == 3 || weekday == 4) {
          MentalTraining(*ch, *club);
          TrustByForm(*ch);
        } else if (weekday == 1 || weekday == 5) {
          // On a jump, goalkeepers miss the skill training altogether, including its brawn cost
          // and trust change.
          if (isJump && ch->position.position1.find("GK") != std::string::npos) continue;
          ch->SubBrawn(20);
          SkillTraining(*ch, *club);
          TrustByForm(*ch);
        } else if (!isJump) {
          ch->ADDBrawn(20);
        }
      } else if (slot == 1) {
        // In slot 1, days 1 and 3 are gym work and days 4, 5 and 7 rest; days 2 and 6 change
        // nothing.
        if (weekday == 1 || weekday == 3) {
          ch->SubBrawn(20);
          club->gym.ADDSkeleton(*ch, club->gymRank);
          TrustByForm(*ch);
        } else if ((weekday == 4 || weekday == 5 || weekday == 7) && !isJump) {
          ch->ADDBrawn(20);
        }
      }
    }
  }

  if (slot == 1 && world::TodayPlan()->time2 == "青训营比赛日") {
    const bool onLeave = world::TodayPlan()->isLeave;
    // Leave, absence and a missed journey all mean a round without the user, but leave is tested
    // first below, so a user on leave is not also marked absent.
    if (isAbsenteeism || !isParticipateInPreompetitionTrainingOrTravelTime || onLeave) {
      if (onLeave) {
        fc::Log::Write("游戏角色请假");
      } else {
        fc::Log::Write("游戏角色旷工比赛");
        PlayerAbsenteeism();
      }
      PrepareRound(true);
      fc::Log::Write("进行了青训营的比赛");
      LoopSeams::PlayRound(CreateTeams::playerteams);
      MoveRoundCounters();
    } else if (isJump) {
      PrepareRound(false);
      fc::Log::Write("进行了青训营的比赛");
      LoopSeams::PlayRound(CreateTeams::playerteams);
      MoveRoundCounters();
    } else {
      PrepareRound(false);
      fc::Log::Write("进行了青训营的比赛");
      // The live match is only opened here: the round is not played and the counters do not move
      // in this branch.
      ShowPanel(playerCompetitionPanel);
      isCompetition = true;
    }
    // Cleared on every path, so one journey counts for one match day only.
    isParticipateInPreompetitionTrainingOrTravelTime = false;
  }

  if (slot == 2) {
    // The day is closed for everyone, the user included, before the others get their evening rest;
    // the user's evening brawn comes from ADDGameDate.
    for (Team* club : CreateTeams::playerteams)
      for (Character* ch : club->characters) CloseDay(*ch);
    EXPOfTrait();
    if (!isJump) MoneyOfWeek();
    for (Team* club : CreateTeams::playerteams)
      for (Character* ch : club->characters)
        if (ch != user) ch->ADDBrawn(20);
  }
}

// The injury is shortened before it is tested, so one that ends today no longer lowers the
// attitude. The temporary attitude is read before its days are reduced, so its last day still
// counts.
void ContinueBtn::CloseDay(Character& ch) {
  ch.temporaryGrowthGrade.SubSkillTemporaryGrowthGradeDurationDays();
  ch.temporaryGrowthGrade.SubSkeletonTemporaryGrowthGradeDurationDays();
  ch.temporaryGrowthGrade.SubMentalityTemporaryGrowthGradeDurationDays();
  ch.injury.SubInjuryTime(ch);
  int attitude = ch.mentality.attitude + ch.temporaryAttitude.GetTemporaryAttitude();
  ch.temporaryAttitude.SubTemporaryAttitudeDurationDays();
  if (ch.injury.injuryTime > 0 && ch.injury.injuryGrade >= 1 && ch.injury.injuryGrade <= 5)
    attitude -= ch.injury.injuryGrade;
  // The attitude never goes below 1: a base of 3 with a temporary +1 and a grade 5 injury gives 3
  // + 1 - 5 = -1, passed on as 1.
  ch.GetState(std::max(attitude, 1));
}

void ContinueBtn::MoneyOfWeek() {
  // Pays only in the last slot of day 7, so the caller can call it on any evening.
  if (GameDate::weekNumber != 7 || GameDate::currentTime != 2) return;
  Character* user = world::User();
  if (user == nullptr) return;
  user->money += CaeerOfWeek(user->father.career);
  user->money += CaeerOfWeek(user->mother.career);
}

// Names are compared whole and an unknown one earns 0. Parents who are "运动员" and "上班族" bring 1000
// + 200 = 1200 a week.
int ContinueBtn::CaeerOfWeek(const std::string& caeerName) {
  struct Row {
    const char* career;
    int amount;
  };
  static constexpr Row kRows[] = {{"大富豪", 2000},   {"运动员", 1000},   {"演艺人员", 1000}, {"商业精英", 800},
                                  {"公务人员", 500},  {"科研人员", 500},  {"上班族", 200},   {"劳务人员", 200},
                                  {"奇人异士", 200},  {"无业游民", 0}};
  for (const Row& row : kRows)
    if (caeerName == row.career) return row.amount;
  return 0;
}
