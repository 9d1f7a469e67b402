#pragma once
// Whom the other footballer's information screen shows: a club index into
// CreateTeams::playerteams and a member index into that club's members.
class OtherMemberClubInformationInterface {
 public:
  static inline int teamIndex = 0;
  static inline int memberIndex = 0;

  // The program-start values.
  static void Reset() {
    teamIndex = 0;
    memberIndex = 0;
  }
};
