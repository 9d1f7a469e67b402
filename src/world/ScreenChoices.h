#pragma once
// The choices of the screens shown, in the career record so that a new career
// or a load starts with none of the last one's: the side of the next match a
// team card shows, the footballer an information screen shows, the fixture the
// match screens carry, the creation wizard's picks and the editor's club.
class Team;

struct ScreenChoices {
  // Which side of the user's next league match the team card shows: 0 home,
  // 1 away; -1 until a team card has been opened.
  int mainTeamIndex = -1;
  // The other footballer's information screen and its two sheets: club and member index.
  int otherMemberTeamIndex = 0;
  int otherMemberMemberIndex = 0;
  int otherMemberPlayerTeamIndex = 0;
  int otherMemberPlayerMemberIndex = 0;
  int otherMemberClubTeamIndex = 0;
  int otherMemberClubMemberIndex = 0;
  // The fixture of the pre-match screen and the live panel: the clubs' list indexes.
  int competitionTeam1Index = -1;
  int competitionTeam2Index = -1;
  bool isQuickSimulation = false;
  // The creation wizard's three positions and country.
  int position1 = -1;
  int position2 = -2;
  int position3 = -3;
  int countryIndex = 7;
  // The club the editing tool's information panel shows.
  Team* editorTeam = nullptr;
  static ScreenChoices& Running();
};
