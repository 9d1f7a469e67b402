// The rankings screen's dispatch: tabs, mode, country choosers with their
// bounds, the titles of the competitions without data, their empty tables,
// the help pages and the way back.
#include <array>

#include "info/RankingsInterface.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"

namespace {

// League index 0 is the youth camp, then 34 countries; the national cups
// count the same countries from 0.
constexpr std::array<const char*, 35> kCountries = {
    "青训营", "澳大利亚", "韩国",   "泰国",     "日本",   "沙特",   "伊朗",   "印度",   "中国",
    "加拿大", "美国",     "墨西哥", "阿根廷",   "巴西",   "哥伦比亚", "秘鲁", "乌拉圭", "阿尔及利亚",
    "埃及",   "加纳",     "肯尼亚", "摩洛哥",   "南非",   "尼日利亚", "塞内加尔", "比利时", "德国",
    "俄罗斯", "法国",     "荷兰",   "葡萄牙",   "苏格兰", "西班牙", "意大利", "英格兰"};
// Indexed by continent in the order Europe, America, Asia, Africa, the same order as kContinents.
// OpenCupTab relies on entry 0 being Europe when it decides whether to show the qualifier button.
constexpr std::array<const char*, 4> kChampionsCups = {"欧洲冠军杯", "美洲冠军杯", "亚洲冠军杯", "非洲冠军杯"};
constexpr std::array<const char*, 4> kContinents = {"欧洲", "美洲", "亚洲", "非洲"};
// Highest valid index, inclusive, not a count: kCountries has 35 entries, so its last one is 34.
constexpr int kLastLeague = 34;
// One lower than kLastLeague because the national cups have no youth camp entry: cup index 33
// reads kCountries[34].
constexpr int kLastNationalCup = 33;
constexpr int kLastContinent = 3;

// Run before ShowAt on the same set, so that at most one panel of the set is left visible.
void HideAll(const RankingsInterface::Panels& panels) {
  for (fc::Node* panel : panels) SetShown(panel, false);
}

// An index outside the set shows nothing, so after HideAll the whole set stays hidden.
void ShowAt(const RankingsInterface::Panels& panels, int index) {
  if (index >= 0 && index < static_cast<int>(panels.size())) SetShown(panels[index], true);
}

void SetTitle(fc::Text* title, const std::string& text) {
  if (title) title->text = text;
}

// Empties a label pair: both labels k for every k of the first array.
void EmptyPair(const RankingsInterface::Labels& first, const RankingsInterface::Labels& second) {
  // The first array sets the number of rows. A shorter second array is tolerated by the size check
  // below, while labels in the second array beyond the first one's length keep their text.
  for (size_t k = 0; k < first.size(); ++k) {
    if (first[k]) first[k]->text = "";
    if (k < second.size() && second[k]) second[k]->text = "";
  }
}

// Steps down and reports whether anything changed, so callers redraw only on a real step. At 0 it
// returns false and leaves the index alone.
bool Sub(int& index) {
  if (index < 1) return false;
  --index;
  return true;
}

// Counterpart of Sub with an inclusive upper bound. With last = 34, index 33 becomes 34 and
// returns true; at 34 it returns false and the index stays.
bool Add(int& index, int last) {
  if (index > last - 1) return false;
  ++index;
  return true;
}

}  // namespace

// Clears the highlight of every tab before colouring the chosen one, then rebuilds the screen
// through OpenPanel.
void RankingsInterface::SelectCompetitionBtn(int index) {
  for (fc::Image* image : selectImages)
    if (image) image->color = fc::Color::Clear();
  // Must be stored before OpenPanel runs, because OpenPanel and the tab methods read the
  // competition from this field rather than from a parameter.
  competitionIndex = index;
  // The range check protects the highlight array only; an index outside it is still stored, and
  // OpenPanel then finds no competition panel to show unless that set has one.
  if (index >= 0 && index < static_cast<int>(selectImages.size()) && selectImages[index])
    selectImages[index]->color = fc::Color::White();
  OpenPanel();
}

// Switches between tables (false) and statistics (true). Competition and country choices are kept,
// so the other view opens on the same selection.
void RankingsInterface::ChangeType() {
  isType = !isType;
  // Sprite 1 belongs to statistics mode and sprite 0 to table mode.
  if (typeImage) typeImage->sprite = typeSprites[isType ? 1 : 0];
  OpenPanel();
}

// The steppers below share one pattern: Sub or Add moves the index within its bounds, and
// OpenPanel runs only if it moved. leagueCountryIndex serves both league tabs, so stepping in one
// also changes the country seen in the other.
void RankingsInterface::SubLeagueCountryIndex() { if (Sub(leagueCountryIndex)) OpenPanel(); }
void RankingsInterface::SubNationalCupCountryIndex() { if (Sub(nationalCupCountryIndex)) OpenPanel(); }
void RankingsInterface::SubInternationalChampionsCupCountryIndex() {
  if (Sub(internationalChampionsCupCountryIndex)) OpenPanel();
}
void RankingsInterface::SubInternationalCupCountryIndex() { if (Sub(internationalCupCountryIndex)) OpenPanel(); }
void RankingsInterface::SubWorldCupPreliminariesCountryIndex() {
  if (Sub(worldCupPreliminariesCountryIndex)) OpenPanel();
}
// Upper bounds differ by competition: 34 for leagues, 33 for national cups and 3 for the
// continental ones. Each must match the name array that OpenLeagueTab or OpenCupTab indexes.
void RankingsInterface::AddLeagueCountryIndex() { if (Add(leagueCountryIndex, kLastLeague)) OpenPanel(); }
void RankingsInterface::AddNationalCupCountryIndex() {
  if (Add(nationalCupCountryIndex, kLastNationalCup)) OpenPanel();
}
void RankingsInterface::AddInternationalChampionsCupCountryIndex() {
  if (Add(internationalChampionsCupCountryIndex, kLastContinent)) OpenPanel();
}
void RankingsInterface::AddInternationalCupCountryIndex() {
  if (Add(internationalCupCountryIndex, kLastContinent)) OpenPanel();
}
void RankingsInterface::AddWorldCupPreliminariesCountryIndex() {
  if (Add(worldCupPreliminariesCountryIndex, kLastContinent)) OpenPanel();
}

// The setters store the index without a range check; OpenLeagueTab and OpenCupTab test it before
// using it as an array index. OpenPanel goes through CloseAllPanel, which also hides the country
// chooser, so a pick needs no separate close step.
void RankingsInterface::SetLeagueCountryIndex(int index) { leagueCountryIndex = index; OpenPanel(); }
void RankingsInterface::SetNationalCupCountryIndex(int index) { nationalCupCountryIndex = index; OpenPanel(); }
void RankingsInterface::SetInternationalChampionsCupCountryIndex(int index) {
  internationalChampionsCupCountryIndex = index;
  OpenPanel();
}
void RankingsInterface::SetInternationalCupCountryIndex(int index) {
  internationalCupCountryIndex = index;
  OpenPanel();
}
void RankingsInterface::SetWorldCupPreliminariesCountryIndex(int index) {
  worldCupPreliminariesCountryIndex = index;
  OpenPanel();
}

// Routes one shared "previous" control to the stepper of the current competition. Tabs 0 and 1 use
// the same league index.
void RankingsInterface::DataPanelOpenSubContry() {
  switch (competitionIndex) {
    case 0: case 1: SubLeagueCountryIndex(); break;
    case 2: SubNationalCupCountryIndex(); break;
    case 3: SubInternationalChampionsCupCountryIndex(); break;
    case 5: SubInternationalCupCountryIndex(); break;
    case 6: SubWorldCupPreliminariesCountryIndex(); break;
    // Competitions 4 and 7, the world champions cup and the world cup, have no country or
    // continent to choose, so the press does nothing.
    default: break;
  }
}

// The case numbers must stay in step with DataPanelOpenSubContry and DataPanelOpenSelectCountry,
// since the three switches map the same competitions.
void RankingsInterface::DataPanelOpenAddContry() {
  switch (competitionIndex) {
    case 0: case 1: AddLeagueCountryIndex(); break;
    case 2: AddNationalCupCountryIndex(); break;
    case 3: AddInternationalChampionsCupCountryIndex(); break;
    case 5: AddInternationalCupCountryIndex(); break;
    case 6: AddWorldCupPreliminariesCountryIndex(); break;
    default: break;
  }
}

// Shows one chooser over the current view without calling OpenPanel, so the content underneath is
// unchanged until a country setter runs.
void RankingsInterface::OpenSelectCountry(int index) {
  SetShown(selectCountryPanel, true);
  HideAll(countryPanels);
  ShowAt(countryPanels, index);
}

// Translates a competition into a position in countryPanels. The numbers diverge because the two
// leagues share chooser 0 and competition 4 has none: competition 5 opens chooser 3, and 6 opens
// chooser 4.
void RankingsInterface::DataPanelOpenSelectCountry() {
  switch (competitionIndex) {
    case 0: case 1: OpenSelectCountry(0); break;
    case 2: OpenSelectCountry(1); break;
    case 3: OpenSelectCountry(2); break;
    case 5: OpenSelectCountry(3); break;
    case 6: OpenSelectCountry(4); break;
    default: break;
  }
}

namespace {
// In the cup panel sets, slot 0 is the group stage and slot 1 the knockout. Hiding first makes the
// two stages exclusive.
void OpenStage(const RankingsInterface::Panels& panels, int stage) {
  HideAll(panels);
  ShowAt(panels, stage);
}
}  // namespace

// The stage buttons only swap panels. Their labels were already emptied when the tab or the
// qualifier was opened, so nothing is refilled here.
void RankingsInterface::OpenNationalCupGroupStagePanel() { OpenStage(nationalCupAllPanels, 0); }
void RankingsInterface::OpenInternationalChampionsCupGroupStagePanel() {
  OpenStage(internationalChampionsCupAllPanels, 0);
}
void RankingsInterface::OpenWorldChampionsCupGroupStagePanel() { OpenStage(worldChampionsCupAllPanels, 0); }
void RankingsInterface::OpenInternationalCupEuropeGroupStagePanel() { OpenStage(internationalCupEuropeAllPanels, 0); }
void RankingsInterface::OpenInternationalCupOtherGroupStagePanel() { OpenStage(internationalCupOtherAllPanels, 0); }
void RankingsInterface::OpenWorldCupGroupStagePanel() { OpenStage(worldCupAllPanels, 0); }
void RankingsInterface::OpenInternationalChampionsCupQualifierGroupStagePanel() { OpenStage(qualifierAllPanels, 0); }
void RankingsInterface::OpenNationalCupKnockoutPanel() { OpenStage(nationalCupAllPanels, 1); }
void RankingsInterface::OpenInternationalChampionsCupKnockoutPanel() {
  OpenStage(internationalChampionsCupAllPanels, 1);
}
void RankingsInterface::OpenWorldChampionsCupKnockoutPanel() { OpenStage(worldChampionsCupAllPanels, 1); }
void RankingsInterface::OpenInternationalCupEuropeKnockoutPanel() { OpenStage(internationalCupEuropeAllPanels, 1); }
void RankingsInterface::OpenInternationalCupOtherKnockoutPanel() { OpenStage(internationalCupOtherAllPanels, 1); }
void RankingsInterface::OpenWorldCupKnockoutPanel() { OpenStage(worldCupAllPanels, 1); }
void RankingsInterface::OpenInternationalChampionsCupQualifierKnockoutPanel() { OpenStage(qualifierAllPanels, 1); }

// Replaces the champions cup stages with the qualifier, which starts on its group stage, whereas
// OpenCupTab starts cups on the knockout.
void RankingsInterface::OpenInternationalChampionsCupQualifierPanel() {
  HideAll(internationalChampionsCupAllPanels);
  HideAll(qualifierAllPanels);
  GetRankPanel_NullInternationalChampionsCupQualifier();
  // Borrows the champions cup's own title label. The next OpenPanel on that tab writes the cup
  // name back through OpenCupTab.
  SetTitle(internationalChampionsCupRankCountryCompetitionText, "欧洲冠军杯预选赛");
  ShowAt(qualifierAllPanels, 0);
  SetShown(qualifierPanel, true);
}

// helpImageIndex is not reset here or in CloseAllPanel, so help reopens on the page last viewed.
void RankingsInterface::OpenHelpPanle() {
  SetShown(helpPanel, true);
  HideAll(helpPanelImage);
  ShowAt(helpPanelImage, helpImageIndex);
}

// There are two help pages, 0 and 1, so the step forward is allowed only from page 0. Adding a
// page means changing this bound.
void RankingsInterface::AddHelpPanle() {
  if (helpImageIndex > 0) return;
  ++helpImageIndex;
  HideAll(helpPanelImage);
  ShowAt(helpPanelImage, helpImageIndex);
}

// Steps back from page 1 to page 0; on page 0 it returns without redrawing.
void RankingsInterface::SubHelpPane() {
  if (helpImageIndex < 1) return;
  --helpImageIndex;
  HideAll(helpPanelImage);
  ShowAt(helpPanelImage, helpImageIndex);
}

// Swaps visibility only. Mode, competition and country indices survive, so they still hold when
// the screen is shown again.
void RankingsInterface::BackBtn() {
  SetShown(gameMainInterfacePanel, true);
  SetShown(rankingsInterfacePanel, false);
}

// Brings the screen to a blank state from which OpenPanel shows just what the selection needs. It
// hides nodes but leaves texts and indices alone. A new panel that OpenPanel or its helpers can
// show has to be hidden here too, or it would stay visible after a tab change.
void RankingsInterface::CloseAllPanel() {
  HideAll(allCompetionPanels);
  HideAll(countryPanels);
  SetShown(selectCountryPanel, false);
  SetShown(dataPanel, false);
  SetShown(team16Panel, false);
  SetShown(team20Panel, false);
  SetShown(helpPanel, false);
  HideAll(nationalCupAllPanels);
  HideAll(internationalChampionsCupAllPanels);
  HideAll(worldChampionsCupAllPanels);
  SetShown(internationalCupEuropeRankPanel, false);
  HideAll(internationalCupEuropeAllPanels);
  SetShown(internationalCupOtherRankPanel, false);
  HideAll(internationalCupOtherAllPanels);
  HideAll(worldCupPreliminariesAllPanels);
  HideAll(worldCupAllPanels);
  SetShown(qualifierBtn, false);
  HideAll(qualifierAllPanels);
  SetShown(qualifierPanel, false);
}

// Central redraw: closes everything, then rebuilds from isType, competitionIndex and the country
// index of that competition. Methods that change one of these must set it first and call this
// afterwards.
void RankingsInterface::OpenPanel() {
  CloseAllPanel();
  if (isType) {
    // Statistics exist only for the youth camp, which is country 0 on either league tab. Other
    // selections in range get the "no data" title and emptied rows.
    if ((competitionIndex == 0 || competitionIndex == 1) && leagueCountryIndex == 0) {
      SetTitle(dataCountryCompetitionText, "青训营");
      for (fc::Image* highlight : dataBackGrounds)
        if (highlight) highlight->color = fc::Color::Clear();
      // dataSortIndex picks both the highlighted column here and the list shown below, so the two
      // agree.
      if (dataSortIndex >= 0 && dataSortIndex < static_cast<int>(dataBackGrounds.size()) &&
          dataBackGrounds[dataSortIndex])
        dataBackGrounds[dataSortIndex]->color = fc::Color::White();
      // A null list leaves the rows as they were; the panel is still shown.
      if (const std::vector<Member>* list = StatisticsList(dataSortIndex)) GetDataPanle_Data(*list);
    } else if (competitionIndex >= 0 && competitionIndex <= 7) {
      SetTitle(dataCountryCompetitionText, "暂无数据");
      GetDataPanle_NullData();
    }
    // Statistics mode ends here, so the competition panels closed above stay hidden behind the
    // data panel.
    SetShown(dataPanel, true);
    return;
  }
  if (competitionIndex == 0 || competitionIndex == 1) OpenLeagueTab();
  else OpenCupTab();
  // The tab's own container is shown last, after its contents have been set. It is shown even if
  // the helper returned early on a country index out of range.
  ShowAt(allCompetionPanels, competitionIndex);
}

// Country 0 is the youth camp with real rows; countries 1 to 34 get a title and an empty table of
// the right size.
void RankingsInterface::OpenLeagueTab() {
  const int country = leagueCountryIndex;
  if (country == 0) {
    SetShown(team16Panel, true);
    SetTitle(leagueRankCountryCompetitionText, "青训营");
    // The top league fills the table from youthTrainingCampTeams through its index list, with row
    // colours applied first. The second league has its own row method and does not use that call.
    if (competitionIndex == 0) {
      ColourYouthRows();
      GetRankPanle_16(youthTrainingCampTeams, youthTrainingCampTeamIndexList);
    } else {
      GetSecondLeagueYouthRows();
    }
    return;
  }
  // Guards the kCountries lookup below, since the setters accept any number.
  if (country < 1 || country > kLastLeague) return;
  const std::string title =
      std::string(kCountries[country]) + (competitionIndex == 0 ? "顶级联赛" : "次级联赛");
  SetTitle(leagueRankCountryCompetitionText, title);
  // Countries 1 to 24 use the 16-row table and 25 to 34 the 20-row one. In kCountries, 24 is 塞内加尔
  // and 25 is 比利时, so reordering that array would give countries the wrong table size.
  if (country <= 24) {
    SetShown(team16Panel, true);
    GetRankPanle_Null16();
  } else {
    SetShown(team20Panel, true);
    GetRankPanle_Null20();
  }
}

// Each case checks its own index, shows the knockout stage or its equivalent, sets the title and
// empties the labels. An index out of range returns before any of that.
void RankingsInterface::OpenCupTab() {
  switch (competitionIndex) {
    case 2:
      if (nationalCupCountryIndex < 0 || nationalCupCountryIndex > kLastNationalCup) return;
      ShowAt(nationalCupAllPanels, 1);
      // The +1 skips the youth camp entry: cup index 0 reads kCountries[1] and gives "澳大利亚国家杯赛".
      SetTitle(nationalCupRankCountryCompetitionText,
               std::string(kCountries[nationalCupCountryIndex + 1]) + "国家杯赛");
      GetRankPanel_NullNationalCup();
      return;
    case 3:
      if (internationalChampionsCupCountryIndex < 0 || internationalChampionsCupCountryIndex > kLastContinent) return;
      ShowAt(internationalChampionsCupAllPanels, 1);
      SetTitle(internationalChampionsCupRankCountryCompetitionText,
               kChampionsCups[internationalChampionsCupCountryIndex]);
      GetRankPanel_NullInternationalChampionsCup();
      // Only the European cup, index 0, offers the qualifier; for the other continents the button
      // stays hidden.
      SetShown(qualifierBtn, internationalChampionsCupCountryIndex == 0);
      return;
    case 4:
      ShowAt(worldChampionsCupAllPanels, 1);
      SetTitle(worldChampionsCupRankCountryCompetitionText, "世界冠军杯");
      GetRankPanel_NullWorldChampionsCup();
      return;
    case 5:
      // Europe has its own panels and labels, while America, Asia and Africa share the "other" set
      // and differ only in title. Both branches write the same title label.
      if (internationalCupCountryIndex == 0) {
        SetShown(internationalCupEuropeRankPanel, true);
        ShowAt(internationalCupEuropeAllPanels, 1);
        SetTitle(internationalCupRankCountryCompetitionText, "欧洲");
        GetRankPanel_NullInternationalCupEurope();
      } else if (internationalCupCountryIndex >= 1 && internationalCupCountryIndex <= kLastContinent) {
        SetShown(internationalCupOtherRankPanel, true);
        ShowAt(internationalCupOtherAllPanels, 1);
        SetTitle(internationalCupRankCountryCompetitionText, kContinents[internationalCupCountryIndex]);
        GetRankPanel_NullInternationalCupOther();
      }
      return;
    case 6: {
      const int region = worldCupPreliminariesCountryIndex;
      if (region < 0 || region > kLastContinent) return;
      // Three panels cover four continents: Asia (2) and Africa (3) share panel 2, so region 3
      // must be mapped down. The title still uses the unmapped region.
      ShowAt(worldCupPreliminariesAllPanels, region == 3 ? 2 : region);
      SetTitle(worldCupPreliminariesRankCountryCompetitionText, kContinents[region]);
      if (region == 0) GetRankPanel_NullworldCupPreliminariesEurope();
      else if (region == 1) GetRankPanel_NullworldCupPreliminariesAmerica();
      else GetRankPanel_NullworldCupPreliminariesAsiaAndAfrica();
      return;
    }
    case 7:
      ShowAt(worldCupAllPanels, 1);
      SetTitle(worldCupRankCountryCompetitionText, "世界杯");
      GetRankPanel_NullWorldCup();
      return;
    default: return;
  }
}

// Empties the group table and four knockout rounds, so neither stage shows leftover text when the
// user switches between them. The other cup methods below follow the same pattern.
void RankingsInterface::GetRankPanel_NullNationalCup() {
  EmptyPair(nationalCupTeamNameTexts, nationalCupTeamScoreTexts);
  EmptyPair(nationalCupFirstRoundTeamNameText, nationalCupFirstRoundTeamGoalsText);
  EmptyPair(nationalCupSecondRoundTeamNameText, nationalCupSecondRoundTeamGoalsText);
  EmptyPair(nationalCupThirdRoundTeamNameText, nationalCupThirdRoundTeamGoalsText);
  EmptyPair(nationalCupFourthRoundTeamNameText, nationalCupFourthRoundTeamGoalsText);
}

void RankingsInterface::GetRankPanel_NullInternationalChampionsCup() {
  EmptyPair(internationalChampionsCupTeamNameTexts, internationalChampionsCupTeamScoreTexts);
  EmptyPair(internationalChampionsCupFirstRoundTeamNameText, internationalChampionsCupFirstRoundTeamGoalsText);
  EmptyPair(internationalChampionsCupSecondRoundTeamNameText, internationalChampionsCupSecondRoundTeamGoalsText);
  EmptyPair(internationalChampionsCupThirdRoundTeamNameText, internationalChampionsCupThirdRoundTeamGoalsText);
  EmptyPair(internationalChampionsCupFourthRoundTeamNameText, internationalChampionsCupFourthRoundTeamGoalsText);
}

void RankingsInterface::GetRankPanel_NullWorldChampionsCup() {
  EmptyPair(worldChampionsCupTeamNameTexts, worldChampionsCupTeamScoreTexts);
  EmptyPair(worldChampionsCupFirstRoundTeamNameText, worldChampionsCupFirstRoundTeamGoalsText);
  EmptyPair(worldChampionsCupSecondRoundTeamNameText, worldChampionsCupSecondRoundTeamGoalsText);
  EmptyPair(worldChampionsCupThirdRoundTeamNameText, worldChampionsCupThirdRoundTeamGoalsText);
  EmptyPair(worldChampionsCupFourthRoundTeamNameText, worldChampionsCupFourthRoundTeamGoalsText);
}

void RankingsInterface::GetRankPanel_NullInternationalCupEurope() {
  EmptyPair(internationalCupEuropeTeamNameTexts, internationalCupEuropeTeamScoreTexts);
  EmptyPair(internationalCupEuropeFirstRoundTeamNameText, internationalCupEuropeFirstRoundTeamGoalsText);
  EmptyPair(internationalCupEuropeSecondRoundTeamNameText, internationalCupEuropeSecondRoundTeamGoalsText);
  EmptyPair(internationalCupEuropeThirdRoundTeamNameText, internationalCupEuropeThirdRoundTeamGoalsText);
  EmptyPair(internationalCupEuropeFourthRoundTeamNameText, internationalCupEuropeFourthRoundTeamGoalsText);
}

// Three knockout rounds here, against four for the European version, because the shared panels of
// the other continents have one round fewer.
void RankingsInterface::GetRankPanel_NullInternationalCupOther() {
  EmptyPair(internationalCupOtherTeamNameTexts, internationalCupOtherTeamScoreTexts);
  EmptyPair(internationalCupOtherFirstRoundTeamNameText, internationalCupOtherFirstRoundTeamGoalsText);
  EmptyPair(internationalCupOtherSecondRoundTeamNameText, internationalCupOtherSecondRoundTeamGoalsText);
  EmptyPair(internationalCupOtherThirdRoundTeamNameText, internationalCupOtherThirdRoundTeamGoalsText);
}

// The preliminaries have one name and score table per panel and no knockout rounds, so a single
// pair is enough.
void RankingsInterface::GetRankPanel_NullworldCupPreliminariesEurope() {
  EmptyPair(worldCupPreliminariesEuropeTeamNameTexts, worldCupPreliminariesEuropeTeamScoreTexts);
}

void RankingsInterface::GetRankPanel_NullworldCupPreliminariesAmerica() {
  EmptyPair(worldCupPreliminariesAmericaTeamNameTexts, worldCupPreliminariesAmericaTeamScoreTexts);
}

// Serves regions 2 and 3, matching the panel they share in OpenCupTab.
void RankingsInterface::GetRankPanel_NullworldCupPreliminariesAsiaAndAfrica() {
  EmptyPair(worldCupPreliminariesAsiaAndAfricaTeamNameTexts, worldCupPreliminariesAsiaAndAfricaTeamScoreTexts);
}

void RankingsInterface::GetRankPanel_NullWorldCup() {
  EmptyPair(worldCupTeamNameTexts, worldCupTeamScoreTexts);
  EmptyPair(worldCupFirstRoundTeamNameText, worldCupFirstRoundTeamGoalsText);
  EmptyPair(worldCupSecondRoundTeamNameText, worldCupSecondRoundTeamGoalsText);
  EmptyPair(worldCupThirdRoundTeamNameText, worldCupThirdRoundTeamGoalsText);
  EmptyPair(worldCupFourthRoundTeamNameText, worldCupFourthRoundTeamGoalsText);
}

// Covers both qualifier stages at once, so the stage buttons can switch without clearing anything.
void RankingsInterface::GetRankPanel_NullInternationalChampionsCupQualifier() {
  EmptyPair(internationalChampionsCupQualifierGroupStageTeamNameTexts,
            internationalChampionsCupQualifierGroupStageTeamScoreTexts);
  EmptyPair(internationalChampionsCupQualifierKnockoutTeamNameTexts,
            internationalChampionsCupQualifierKnockoutTeamScoreTexts);
}
