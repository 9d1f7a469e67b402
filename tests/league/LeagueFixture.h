#pragma once
// A new career's league on its first league day: the 16 clubs with the user
// in club 1, the season's fixtures, every club's team sheet with set-piece
// orders and combat power, and the day's weather, as the loop prepares them.
#include <string>

#include "CalendarFixture.h"
#include "WorldFixture.h"
#include "calendar/WeatherSystem.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"

namespace leaguetest {

using Member = CompetitionSystem::TeamMemberInformation;

class LeagueFixture {
 public:
  // `dayOfYear` 14 is 15 August 2022, a day without a story script.
  explicit LeagueFixture(int dayOfYear = 14) {
    SetClockToDayOfYear(2022, dayOfYear, 1);
    user = &world.AddUser(1, 0);
    user->PlayerDressingRoomRank = "E";
    CompetitionSystem::CreateYouthTrainingCampCompetition();
    for (Team* club : world.clubs()) {
      club->CreatePenaltyOrder();
      club->CreateFreeKickOrder();
    }
    PrepareSheets();
  }

  // The loop's preparation of a league day.
  void PrepareSheets(bool userAbsent = false) {
    const auto& clubs = world.clubs();
    for (size_t i = 0; i < clubs.size(); ++i) {
      clubs[i]->CreateTeamPositioning(userAbsent);
      const auto power = CompetitionSystem::GetCombatPowerScore(clubs, static_cast<int>(i));
      clubs[i]->frontCourtCombatPowerScore = power[0];
      clubs[i]->middleCourtCombatPowerScore = power[1];
      clubs[i]->backCourtCombatPowerScore = power[2];
    }
    for (std::string& weather : CompetitionSystem::weather) weather = WeatherSystem::GetWeather();
  }

  // The round driver with the callers' steps around it.
  void PlayRound(bool userAbsent = false) {
    PrepareSheets(userAbsent);
    CompetitionSystem::YouthTrainingCampCompetition(world.clubs());
    for (Team* club : world.clubs()) ++club->numberOfYouthTrainingCampCompetitions;
  }

  const std::vector<Team*>& clubs() const { return world.clubs(); }

  WorldFixture world;
  Character* user = nullptr;
};

}  // namespace leaguetest
