#pragma once
// The clubs of a slot ("teams.txt"): this record with one placeholder per
// club, then each club's record followed by the records of its footballers.
#include <vector>

#include "platform/FieldList.h"

class Team;
namespace fc {
class Node;
class NodeTemplate;
}  // namespace fc

class SaveTeams {
 public:
  std::vector<Team*> teams;
  SAVE_FIELDS(SaveTeams, teams)

  // Writes `teams` and their footballers into slot LoadingInformation::index.
  void SaveTeam() const;
  // Rebuilds the clubs and their footballers of slot LoadingInformation::index
  // on new nodes under `parent`, each node named after its club or footballer.
  // A missing file makes nothing. Empty templates give plain nodes.
  void LoadTeam(const fc::NodeTemplate* teamTemplate, const fc::NodeTemplate* teamMemberTemplate, fc::Node& parent);
};
