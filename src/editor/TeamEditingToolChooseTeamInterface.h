#pragma once
// The editing tool's club screen: builds the club database into the club tree
// when it starts, names clubs and their stadiums, and browses and searches it.
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/NodeTemplate.h"

namespace fc {
class Node;
class Text;
}  // namespace fc
class Lineup;
class Team;
struct EditorLeagueRows;

class TeamEditingToolChooseTeamInterface : public fc::Component {
 public:
  // One home city and how many of its clubs have had a home location (1..9).
  class StadiumName {
   public:
    std::string name;
    int count = 1;
  };

  // Country slots and club slots of each league list.
  static constexpr int kCountrySlots = 10;
  static constexpr int kLeagueSlots = 16;

  fc::Node* clubGameObject = nullptr;
  fc::Node* nationalGameObject = nullptr;
  fc::Node* teamInformationPanel = nullptr;
  fc::NodeTemplate teamTemplate;
  std::vector<StadiumName> stadiumName;
  fc::Node* clubContinentsPanel = nullptr;
  fc::Node* clubCountryPanel = nullptr;
  fc::Node* clubTopLeaguePanel = nullptr;
  fc::Node* clubSecondaryLeaguePanel = nullptr;
  fc::Node* nationalTeamContinentsPanel = nullptr;
  fc::Node* nationalTeamCountryPanel = nullptr;
  fc::Node* nationalTeamType = nullptr;
  fc::Node* searchTeamMembersContent = nullptr;
  fc::Text* searchNameText = nullptr;
  std::array<fc::Node*, kCountrySlots> clubCountryGameObject{};
  std::array<fc::Node*, kLeagueSlots> clubTopLeagueTeamsGameObject{};
  std::vector<Team*> clubTopLeagueTeams;
  std::array<fc::Node*, kLeagueSlots> clubSecondaryLeagueTeamsGameObject{};
  std::vector<Team*> clubSecondaryLeagueTeams;
  int clubContinentIndex = 0;
  fc::NodeTemplate searchCharacterTemplate;

  // The builder: hides the browser, then builds the 512 clubs unless the
  // marker file exists.
  void Start() override;

  // Naming and formation of one new club.
  std::string GetTeamLocationName(const std::string& location);
  std::string GetStadiumName() const;
  void RandomLineup(Lineup& lineup) const;

  // The browser's handlers.
  void CloseAllPanel();
  void OpenClubContinentsPanel();
  void SelectClubContinents(int continentIndex);
  void SelectClubCountry(int countryIndex);
  void SelectClubTopLeague(int teamIndex);
  void SelectClubSecondaryLeague(int teamIndex);
  void SearchTeamsCharacters();

  // The browser's continents and their countries, by index.
  static const std::array<const char*, 4>& Continents();
  static const std::vector<const char*>& CountriesOf(int continentIndex);
  // Whether the marker file that suppresses the build exists.
  static bool AllTeamsFileExists();

 private:
  void BuildClubDatabase();
  void BuildLeague(fc::Node& leagueNode, const EditorLeagueRows& rows);
  // Fills a league list's slots from the clubs below `leagueNode`.
  void ListLeague(fc::Node* leagueNode, std::vector<Team*>& teams,
                  const std::array<fc::Node*, kLeagueSlots>& slots);
  void SelectClub(const std::vector<Team*>& teams, int teamIndex);
  void SearchBelow(fc::Node* root, const std::string& text);
};
