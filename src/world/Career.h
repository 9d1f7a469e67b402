#pragma once
// The running career in one record: every value that a career carries from
// one press to the next, grouped by subsystem, each group declared beside the
// model code that uses it. The statics that the game's classes name (such as
// MailInterface::mails or GameDate::year) are references into the running
// record, so a new career is a fresh record, a load builds a record beside the
// running one and takes it whole, and a reset is one assignment.
//
// CareerFields.h lists, for every field, the slot file that holds it, or why
// it is derived or not saved.
#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "calendar/WeekPlan.h"
#include "career/MailBox.h"
#include "career/NewsList.h"
#include "career/OfficeState.h"
#include "career/StoryState.h"
#include "loop/LoopState.h"
#include "loop/WeeklyRecords.h"
#include "match/CompetitionSystem.h"
#include "offers/OfferState.h"
#include "residence/House.h"
#include "saves/SlotState.h"
#include "world/ScreenChoices.h"
#include "world/WorldState.h"

struct Career {
  ClockState clock;
  YearPlanState yearPlan;
  WeekPlanState weekPlan;
  WorldState world;
  LeagueState league;
  LoopState loop;
  WeeklyState weekly;
  MailState mail;
  NewsState news;
  OfficeState office;
  StoryState story;
  OfferState offers;
  HouseState houses;
  SlotState slots;
  ScreenChoices screens;

  // The career the game is playing.
  static Career& Running();
  // The running career becomes a fresh record (a new career, or the start of a test).
  static void Restart();
};
