#pragma once
// A new career for the loop tests: the 16 clubs with the user in club 1, the
// clock on a chosen day, the year plan with camp trainings and league days,
// and the loop's panels as hidden nodes (the popup with one text, the plot
// panel with two).
#include <gtest/gtest.h>

#include "CalendarFixture.h"
#include "WorldFixture.h"
#include "calendar/GameSchedule.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "loop/LoopSeams.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"

class LoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockToDayOfYear(2022, 0);
    user = &world.AddUser(1);
    GameSchedule::CreatYearCalendar();
    GameSchedule::YouthTrainingCampFootballTimeOfDay();
    GameSchedule::YouthTrainingCampCompetition();
    for (Team* team : CreateTeams::playerteams) team->CreateTeamPositioning(false);
    popupText = Panel(ContinueBtn::playerPopupPanel, "PopupPanel", 1)[0];
    plotTexts = Panel(ContinueBtn::playerPlotDialoguePanel, "PlotDialoguePanel", 2);
    Panel(ContinueBtn::playerCompetitionPanel, "CompetitionPanel", 0);
    Panel(ContinueBtn::playerDialoguePanel, "DialoguePanel", 0);
    Panel(ContinueBtn::playerEndPanel, "EndPanel", 0);
    Panel(ContinueBtn::playerBeginnerEndPanel, "BeginnerEndPanel", 0);
    LoopSeams::youthTrainingCampCompetition = [this](const std::vector<Team*>&) { ++roundsPlayed; };
  }

  // Moves the clock to a date of the game year that began on 1 August 2022
  // (or of `seasonYear`), at a slot.
  static void Clock(int dayOfYearIndex, int slot, int seasonYear = 2022) {
    SetClockToDayOfYear(seasonYear, dayOfYearIndex, slot);
  }
  static GameSchedule::ScheduleDate& Today() { return GameSchedule::scheduleDates[GameDate::dayOfYearIndex]; }
  static bool Shown(fc::Node* panel) { return panel != nullptr && panel->activeSelf(); }
  Team& UserClub() { return world.club(1); }

  WorldFixture world;
  Character* user = nullptr;
  fc::Text* popupText = nullptr;
  std::vector<fc::Text*> plotTexts;
  int roundsPlayed = 0;

 private:
  std::vector<fc::Text*> Panel(fc::Node*& slot, const char* name, int texts) {
    fc::Node* panel = world.league().AddChild(name);
    panel->SetActiveFlag(false);
    std::vector<fc::Text*> out;
    for (int i = 0; i < texts; ++i) out.push_back(panel->AddChild("Text")->AddComponent<fc::Text>("起始"));
    slot = panel;
    return out;
  }
};
