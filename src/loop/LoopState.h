#pragma once
// The daily loop's part of the career record: the day's travel to a match,
// the league table's order, the match being played, and the round driver and
// last-round records that tests may replace.
#include <functional>
#include <vector>

#include "match/CompetitionSystem.h"

class Team;
namespace fc {
class Node;
}

struct LoopState {
  using RoundDriver = std::function<void(const std::vector<Team*>&)>;
  using LastRound = std::function<const std::vector<CompetitionSystem::CompetitionInformation>&()>;

  // The day slot took the user to a league match: the evening opens the pre-match screen.
  bool isParticipateInPreompetitionTrainingOrTravelTime = false;
  // The clubs' list indexes in league table order.
  std::vector<int> youthTrainingCampTeamIndexList;
  // From the pre-match screen until the live panel closes.
  bool isCompetition = false;
  // The panels of the career screens that the loop shows, named by the main
  // screen's continue button while it stands.
  fc::Node* playerCompetitionPanel = nullptr;
  fc::Node* playerDialoguePanel = nullptr;
  fc::Node* playerPopupPanel = nullptr;
  fc::Node* playerEndPanel = nullptr;
  fc::Node* playerBeginnerEndPanel = nullptr;
  fc::Node* playerPlotDialoguePanel = nullptr;
  // The league's round driver and records unless a test puts others here.
  RoundDriver youthTrainingCampCompetition;
  LastRound lastRound;
  static LoopState& Running();
};
