/*
 * Writes the clubs as a flat run of records and rebuilds them as nodes and components in that same
 * order. The two methods must walk clubs and footballers alike, since a record's place in the run
 * tells whose it is.
 */
#include "saves/SaveTeams.h"

#include <string>

#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Node.h"
#include "platform/NodeTemplate.h"
#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"

namespace {

std::string TeamsFile() { return SaveSlot::File(SlotState::Running().index, "teams.txt"); }

// A null or empty template gives a plain child node, so loading works without prefabs.
fc::Node* NewNode(const fc::NodeTemplate* tmpl, fc::Node& parent) {
  if (tmpl != nullptr && *tmpl) return tmpl->Instantiate(parent);
  return parent.AddChild("");
}

}  // namespace

void SaveTeams::SaveTeam() const {
  fc::SaveFile::Write(TeamsFile(), [&](fc::RecordWriter& w) {
    // Two clubs with three and two footballers give 1 + 2 + 5 = 8 records: this one, then club,
    // three members, club, two members.
    w.Write(*this);
    for (const Team* team : teams) {
      // A skipped null would shift the records after it on loading, so the save is given up
      // instead.
      if (team == nullptr) throw fc::SaveError("teams.txt: a club of the list is missing");
      w.Write(*team);
      for (const Character* member : team->characters) {
        if (member == nullptr) throw fc::SaveError("teams.txt: a footballer of " + team->teamName + " is missing");
        w.Write(*member);
      }
    }
  });
}

void SaveTeams::LoadTeam(const fc::NodeTemplate* teamTemplate, const fc::NodeTemplate* teamMemberTemplate,
                         fc::Node& parent) {
  fc::SaveFile::Read(TeamsFile(), [&](fc::RecordReader& r) {
    r.Read(*this);
    // Reading the record has sized `teams`; the references let each placeholder be replaced by its
    // new club.
    for (auto& slot : teams) {
      fc::Node* clubNode = NewNode(teamTemplate, parent);
      Team* team = clubNode->AddComponent<Team>();
      r.Read(*team);
      slot = team;
      clubNode->SetName(team->teamName);
      // The club's own record must be read first, as it sets how many footballers follow.
      for (auto& memberSlot : team->characters) {
        fc::Node* memberNode = NewNode(teamMemberTemplate, *clubNode);
        Character* member = memberNode->AddComponent<Character>();
        r.Read(*member);
        memberSlot = member;
        memberNode->SetName(member->characterName);
      }
    }
    if (!r.AtEnd()) throw fc::SaveError("teams.txt: more records than its clubs' member counts announce");
  });
}
