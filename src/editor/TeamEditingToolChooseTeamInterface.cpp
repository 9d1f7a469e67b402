/*
 * Builds the editor's club tree and lets the user browse and search it. Start creates the Team
 * nodes under clubGameObject from a table unless a saved teams file exists. Browsing goes from
 * continent to country to club: each choice refills slot buttons and keeps what their indices
 * refer to, and SelectClub hands the chosen Team to the information page through a static pointer.
 * Names tie it together, since the continent, country and league texts are also the names of the
 * nodes looked up.
 */
#include "editor/TeamEditingToolChooseTeamInterface.h"

#include <filesystem>
#include <system_error>

#include "club/Lineup.h"
#include "club/Team.h"
#include "editor/EditorClubTable.h"
#include "editor/TeamEditingToolTeamInformationInterface.h"
#include "footballer/Character.h"
#include "footballer/RandomName.h"
#include "platform/AppData.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"

namespace {

// District suffixes by a club's place among its city's clubs (1st .. 9th).
constexpr std::array<const char*, 9> kDistrictSuffixes = {"北", "西", "南", "东", "中心",
                                                          "西北", "西南", "东北", "东南"};
constexpr std::array<const char*, 5> kStadiumWords = {"体育场", "体育中心", "体育馆", "球场", "足球馆"};
// The tool's own numbering of the 23 formations; their counts are the club
// formation table's.
constexpr std::array<const char*, Lineup::kFormationCount> kFormationDraws = {
    "3-5-2/A", "3-5-2/B", "3-6-1/A", "3-6-1/B", "3-6-1/C", "3-4-3/A", "3-4-3/B", "4-3-3/A",
    "4-3-3/B", "4-3-3/C", "4-4-2/A", "4-4-2/B", "4-4-2/C", "4-5-1/A", "4-5-1/B", "4-5-1/C",
    "5-3-2/A", "5-3-2/B", "5-4-1/A", "5-4-1/B", "5-4-1/C", "6-3-1/A", "6-3-1/B"};
// Both texts must equal the names of the league nodes, as SelectClubCountry finds the leagues by
// them.
constexpr const char* kTopLeague = "顶级联赛";
constexpr const char* kSecondaryLeague = "次级联赛";

// A slot is a button with its label on a child node "Label".
void SetSlot(fc::Node* slot, bool enabled, const std::string& text) {
  // An unset slot, or one without a button or label, is passed over rather than treated as an
  // error.
  if (!slot) return;
  if (auto* button = slot->GetComponent<fc::Button>()) button->interactable = enabled;
  if (fc::Node* label = slot->FindChild("Label"))
    if (auto* t = label->GetComponent<fc::Text>()) t->text = text;
}

fc::Node* FindChildOrLog(fc::Node* parent, const std::string& name) {
  // A null parent is allowed: it gives null and a log line with an empty parent name, so lookups
  // can be chained without tests in between.
  fc::Node* child = parent ? parent->FindChild(name) : nullptr;
  if (!child) fc::Log::Write("editing tool: no node \"" + name + "\" under \"" + (parent ? parent->name() : "") + "\"");
  return child;
}

}  // namespace

const std::array<const char*, 4>& TeamEditingToolChooseTeamInterface::Continents() {
  // The order gives clubContinentIndex its meaning and must match the outer order in CountriesOf.
  static const std::array<const char*, 4> continents = {"欧洲", "亚洲", "美洲", "非洲"};
  return continents;
}

const std::vector<const char*>& TeamEditingToolChooseTeamInterface::CountriesOf(int continentIndex) {
  static const std::array<std::vector<const char*>, 4> countries = {{
      {"比利时", "德国", "俄罗斯", "法国", "荷兰", "葡萄牙", "苏格兰", "西班牙", "意大利", "英格兰"},
      {"澳大利亚", "韩国", "泰国", "日本", "沙特", "伊朗", "印度", "中国"},
      {"加拿大", "美国", "墨西哥", "阿根廷", "巴西", "哥伦比亚", "秘鲁", "乌拉圭"},
      {"阿尔及利亚", "埃及", "安哥拉和喀麦隆", "加纳", "摩洛哥", "南非", "尼日利亚和肯尼亚", "突尼斯和塞内加尔"},
  }};
  static const std::vector<const char*> none;
  // An index outside 0..3 gets a shared empty list, so callers simply loop over nothing.
  if (continentIndex < 0 || continentIndex >= 4) return none;
  return countries[static_cast<size_t>(continentIndex)];
}

bool TeamEditingToolChooseTeamInterface::AllTeamsFileExists() {
  // The overload with an error_code returns false instead of throwing when the check itself fails,
  // so such a failure counts as no file.
  std::error_code error;
  return std::filesystem::exists(fc::AppData::Dir().string() + "/game_SaveData/allTeams.txt", error);
}

// ---- The builder ----

void TeamEditingToolChooseTeamInterface::Start() {
  CloseAllPanel();
  // With a saved teams file the table is not used at all, and the tree gets no clubs from here.
  if (AllTeamsFileExists()) return;
  BuildClubDatabase();
}

void TeamEditingToolChooseTeamInterface::BuildClubDatabase() {
  // The table is in build order: a continent's countries, each country's
  // secondary league before its top league.
  for (const EditorLeagueRows& rows : kEditorClubTable) {
    // The row order matters beyond the tree: district suffixes are handed out in visiting order,
    // so moving a league changes its clubs' locations.
    fc::Node* continent = FindChildOrLog(clubGameObject, rows.continent);
    fc::Node* country = FindChildOrLog(continent, rows.country);
    fc::Node* league = FindChildOrLog(country, rows.league);
    // A league without a node is skipped and the others are still built; its clubs then use up no
    // suffixes.
    if (league) BuildLeague(*league, rows);
  }
}

void TeamEditingToolChooseTeamInterface::BuildLeague(fc::Node& leagueNode, const EditorLeagueRows& rows) {
  // Team numbers start again at 1 in each league.
  int number = 0;
  for (const EditorClubRow& row : rows.clubs) {
    ++number;
    // Without a template a bare child node carries the Team.
    fc::Node* clubNode = teamTemplate ? teamTemplate.Instantiate(leagueNode) : leagueNode.AddChild("");
    clubNode->SetName(row.clubName);
    Team* team = clubNode->AddComponent<Team>();
    team->teamName = row.clubName;
    team->teamLocation = GetTeamLocationName(row.homeCity);
    team->teamNumber = number;
    // Built from teamLocation, which therefore has to be set first.
    team->stadiumName = team->teamLocation + GetStadiumName();
    // A row without a coach name gets a random one.
    team->coach.coachName = row.coachName ? std::string(row.coachName) : RandomName::GetBoyName();
    RandomLineup(team->coach.lineup);
  }
}

// ---- Naming and formation ----

std::string TeamEditingToolChooseTeamInterface::GetTeamLocationName(const std::string& location) {
  // The count is both the number of suffixes handed out and the index of the next one. A city's
  // first club gets "北" and stores count 1; the second reads index 1, "西", and raises the count to
  // 2; the ninth takes index 8, the last.
  for (StadiumName& city : stadiumName) {
    if (city.name != location) continue;
    // From the tenth club of a city on there is no suffix left.
    if (city.count >= static_cast<int>(kDistrictSuffixes.size())) return "";
    return location + kDistrictSuffixes[static_cast<size_t>(city.count++)];
  }
  stadiumName.push_back(StadiumName{location, 1});
  return location + kDistrictSuffixes[0];
}

std::string TeamEditingToolChooseTeamInterface::GetStadiumName() const {
  fc::Random rng;
  return kStadiumWords[static_cast<size_t>(rng.Next(0, static_cast<int>(kStadiumWords.size())))];
}

void TeamEditingToolChooseTeamInterface::RandomLineup(Lineup& lineup) const {
  fc::Random rng;
  const char* name = kFormationDraws[static_cast<size_t>(rng.Next(0, Lineup::kFormationCount))];
  // The result is dereferenced at once, so every name in kFormationDraws has to exist in the club
  // formation table.
  const Lineup::Formation& formation = *Lineup::FindFormation(name);
  lineup.lineupName = name;
  // Only the slots the formation uses are written; the others keep their counts.
  for (int slot = 0; slot < Lineup::kSlotCount; ++slot) {
    int count = formation.counts[static_cast<size_t>(slot)];
    if (count != 0) lineup.Count(static_cast<Lineup::Slot>(slot)) = count;
  }
}

// ---- The browser ----

void TeamEditingToolChooseTeamInterface::CloseAllPanel() {
  // The team information panel is not in this list, so it stays open while the user browses on.
  for (fc::Node* panel : {clubContinentsPanel, clubCountryPanel, clubTopLeaguePanel, clubSecondaryLeaguePanel,
                          nationalTeamContinentsPanel, nationalTeamCountryPanel, nationalTeamType,
                          searchTeamMembersContent})
    SetShown(panel, false);
  if (!searchTeamMembersContent) return;
  // Search rows are created at run time, so they are destroyed and not just hidden. Taking the
  // last child each time ends when none is left.
  while (searchTeamMembersContent->ChildCount() > 0)
    searchTeamMembersContent->DestroyChild(searchTeamMembersContent->GetChild(searchTeamMembersContent->ChildCount() - 1));
}

void TeamEditingToolChooseTeamInterface::OpenClubContinentsPanel() {
  CloseAllPanel();
  SetShown(clubContinentsPanel, true);
}

void TeamEditingToolChooseTeamInterface::SelectClubContinents(int continentIndex) {
  clubContinentIndex = continentIndex;
  CloseAllPanel();
  SetShown(clubContinentsPanel, true);
  SetShown(clubCountryPanel, true);
  // The slots are blanked first because the lists differ in length: going from Europe's 10
  // countries to Asia's 8 could otherwise leave two old names enabled.
  for (fc::Node* slot : clubCountryGameObject) SetSlot(slot, false, "");
  const std::vector<const char*>& countries = CountriesOf(continentIndex);
  for (size_t k = 0; k < countries.size() && k < clubCountryGameObject.size(); ++k)
    SetSlot(clubCountryGameObject[k], true, countries[k]);
}

void TeamEditingToolChooseTeamInterface::SelectClubCountry(int countryIndex) {
  CloseAllPanel();
  SetShown(clubContinentsPanel, true);
  SetShown(clubCountryPanel, true);
  // Both leagues are blanked up front, so a league that is shorter or not found shows no leftovers
  // of the previous country.
  for (fc::Node* slot : clubTopLeagueTeamsGameObject) SetSlot(slot, false, "");
  for (fc::Node* slot : clubSecondaryLeagueTeamsGameObject) SetSlot(slot, false, "");
  const std::vector<const char*>& countries = CountriesOf(clubContinentIndex);
  if (clubContinentIndex >= 0 && clubContinentIndex < 4) {
    fc::Node* country = nullptr;
    fc::Node* continent = FindChildOrLog(clubGameObject, Continents()[static_cast<size_t>(clubContinentIndex)]);
    if (countryIndex >= 0 && countryIndex < static_cast<int>(countries.size()))
      country = FindChildOrLog(continent, countries[static_cast<size_t>(countryIndex)]);
    // A missing country or league lists no clubs.
    ListLeague(country ? FindChildOrLog(country, kTopLeague) : nullptr, clubTopLeagueTeams,
               clubTopLeagueTeamsGameObject);
    ListLeague(country ? FindChildOrLog(country, kSecondaryLeague) : nullptr, clubSecondaryLeagueTeams,
               clubSecondaryLeagueTeamsGameObject);
  }
  SetShown(clubTopLeaguePanel, true);
  SetShown(clubSecondaryLeaguePanel, true);
}

void TeamEditingToolChooseTeamInterface::ListLeague(fc::Node* leagueNode, std::vector<Team*>& teams,
                                                    const std::array<fc::Node*, kLeagueSlots>& slots) {
  // The whole list is kept because SelectClub later applies the button's index to it, so it must
  // stay in slot order. A null league empties it.
  teams = leagueNode ? leagueNode->GetComponentsInChildren<Team>() : std::vector<Team*>{};
  // Clubs beyond the last slot are not listed.
  for (size_t k = 0; k < teams.size() && k < slots.size(); ++k) SetSlot(slots[k], true, teams[k]->teamName);
}

void TeamEditingToolChooseTeamInterface::SelectClubTopLeague(int teamIndex) { SelectClub(clubTopLeagueTeams, teamIndex); }

void TeamEditingToolChooseTeamInterface::SelectClubSecondaryLeague(int teamIndex) {
  SelectClub(clubSecondaryLeagueTeams, teamIndex);
}

void TeamEditingToolChooseTeamInterface::SelectClub(const std::vector<Team*>& teams, int teamIndex) {
  // Only a listed club can be chosen; another index changes nothing.
  if (teamIndex < 0 || teamIndex >= static_cast<int>(teams.size())) return;
  // Set before the panel is refilled or shown, so that the page's show handler can already read
  // the new club.
  TeamEditingToolTeamInformationInterface::team = teams[static_cast<size_t>(teamIndex)];
  // Showing an open panel runs no show handler: its labels are refilled here.
  if (teamInformationPanel && teamInformationPanel->activeSelf()) {
    if (auto* info = teamInformationPanel->GetComponent<TeamEditingToolTeamInformationInterface>()) info->OnShow();
  }
  SetShown(teamInformationPanel, true);
  CloseAllPanel();
}

void TeamEditingToolChooseTeamInterface::SearchTeamsCharacters() {
  // A missing search field counts as empty text, which matches every member.
  const std::string text = searchNameText ? searchNameText->text : "";
  SearchBelow(clubGameObject, text);
  SearchBelow(nationalGameObject, text);
}

void TeamEditingToolChooseTeamInterface::SearchBelow(fc::Node* root, const std::string& text) {
  if (!root || !searchTeamMembersContent) return;
  for (Team* team : root->GetComponentsInChildren<Team>()) {
    for (Character* member : team->characters) {
      // Part of a name is enough for a match; null entries in a squad are skipped.
      if (!member || member->characterName.find(text) == std::string::npos) continue;
      // Rows are added below those already listed; CloseAllPanel is what removes them.
      fc::Node* row = searchCharacterTemplate ? searchCharacterTemplate.Instantiate(*searchTeamMembersContent)
                                              : searchTeamMembersContent->AddChild("Row");
      std::vector<fc::Text*> labels = row->GetComponentsInChildren<fc::Text>();
      if (!labels.empty()) labels.front()->text = member->characterName;
    }
  }
}
