#include "world/CareerScreens.h"

#include "career/GameMainInterface.h"
#include "career/GameMainInterfaceDialogue.h"
#include "loop/ContinueBtn.h"
#include "match_screens/CompetitionPanelInterface.h"
#include "match_screens/CompetitionScreen.h"
#include "match_screens/SeasonSettlementInterface.h"
#include "match_screens/SeasonSettlementScreen.h"
#include "match_screens/WeeklySettlementInterface.h"
#include "match_screens/WeeklySettlementScreen.h"
#include "offers/OffersScreen.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "saves/LoadingInformation.h"
#include "saves/ScreenParts.h"
#include "saves/SlotScreen.h"
#include "title/BeginnerEndInterface.h"

namespace career_screens {

void CoverScreens::OnShow() {
  hidden_.clear();
  for (fc::Node* screen : covered) {
    if (screen == nullptr || !screen->activeSelf()) continue;
    screen->Hide();
    hidden_.push_back(screen);
  }
}

void CoverScreens::OnHide() {
  if (restore)
    for (fc::Node* screen : hidden_) screen->Show();
  hidden_.clear();
}

namespace {

using screen_parts::Box;
using screen_parts::Button;
using screen_parts::Label;

// Stand-in for the main screen's story dialogue until its script player is
// part of the set: the panel the loop opens (with the line number in
// `GameMainInterfaceDialogue::textIndex`) closes again on the next frame and
// logs the line, so the career goes on. The dialogue player replaces this
// builder and keeps its node name.
class PendingMainDialogue : public fc::Component {
 public:
  void OnShow() override {
    fc::Log::Write("main-screen dialogue from line " + std::to_string(GameMainInterfaceDialogue::textIndex) +
                   ": no dialogue player in this screen set yet");
  }
  void Update(double) override { node()->Hide(); }
};

fc::Node* BuildMainDialoguePanel(fc::Node& root) {
  fc::Node* panel = root.AddChild("GameMainInterfaceDialoguePanel");
  panel->AddComponent<PendingMainDialogue>();
  panel->SetActiveFlag(false);
  return panel;
}

// The story-plot panel the loop fills when a story window closes unseen: the
// footballer's name and the narration (its second text), and a close button.
fc::Node* BuildPlotPanel(fc::Node& root) {
  fc::Node* panel = Box(root, "PlotDialoguePanel", "dialog", false);
  panel->AddComponent<fc::Image>("", fc::Color{1, 1, 0.96f, 1});
  Label(*panel, "playNameText", "", 30);
  Label(*panel, "conTextText", "", 26);
  Button(*panel, "CloseBtn", "继续", [panel] { panel->Hide(); });
  return panel;
}

// The end of the youth stage: the career ends here, its one button goes back
// to the title screen.
fc::Node* BuildBeginnerEndPanel(fc::Node& root) {
  fc::Node* panel = Box(root, "BeginnerEndPanel", "dialog", false);
  panel->AddComponent<fc::Image>("", fc::Color{1, 1, 0.96f, 1});
  auto* end = panel->AddComponent<BeginnerEndInterface>();
  Label(*panel, "Title", "青训营生涯结束", 40);
  Label(*panel, "Text",
        "三个赛季的青训营生活画上了句号。汗水、伤痛、胜利与失落，都已成为你足球生涯最初的记忆。"
        "感谢你陪伴他走完这段旅程！",
        26);
  Button(*panel, "HomepageBtn", "返回标题画面", [end] { end->HomepageBtn(); });
  return panel;
}

}  // namespace

fc::Node* Wire(fc::Node& root, GameMainInterface& main, Character* player) {
  fc::Node* mainPanel = main.closePanel;
  ContinueBtn* loop = mainPanel->Find("topBar/continueBtn")->GetComponent<ContinueBtn>();

  // League day: the pre-match screen covers the main screen (or the calendar
  // whose continue reached the match); its live panel's back button returns.
  fc::Node* competition = competition_screen::Build(root);
  auto* cover = competition->AddComponent<CoverScreens>();
  cover->covered = {mainPanel, main.gameCalendarPanel};
  for (auto* live : competition->GetComponentsInChildren<CompetitionPanelInterface>()) {
    live->gameMainInterFacePanel = mainPanel;
    live->calendarPanel = main.gameCalendarPanel;
  }
  loop->competitionPanel = competition;

  // Sunday: the weekly settlement with its save; on 1 August its close opens
  // the season settlement, which leads to the save slots.
  fc::Node* weekly = weekly_settlement_screen::Build(root);
  fc::Node* season = season_settlement_screen::Build(root);
  weekly->GetComponent<WeeklySettlementInterface>()->seasonSettlementPanel = season;
  loop->weeklySettlementPanel = weekly;

  loop->dialoguePanel = BuildMainDialoguePanel(root);
  loop->plotDialoguePanel = BuildPlotPanel(root);

  // February 2025: the contract offers, over whichever screen the step left.
  fc::Node* offers = offers_screen::BuildEndPanel(root, loop->dialoguePanel);
  auto* offersCover = offers->AddComponent<CoverScreens>();
  offersCover->covered = {mainPanel, main.gameCalendarPanel};
  offersCover->restore = true;
  loop->endPanel = offers;

  loop->beginnerEndPanel = BuildBeginnerEndPanel(root);

  // The save slots come last so that they lie over the panels that open them.
  slot_screen::Buttons slotButtons;
  slotButtons.load = slotButtons.save = true;
  fc::Node* slotPanel = slot_screen::Build(root, slotButtons, player, nullptr)->node();
  season->GetComponent<SeasonSettlementInterface>()->loadingFile = slotPanel;
  return slotPanel;
}

std::string MissingLoopPanels(const ContinueBtn& loop) {
  std::string missing;
  auto check = [&missing](const fc::Node* panel, const char* name) {
    if (panel != nullptr) return;
    if (!missing.empty()) missing += ", ";
    missing += name;
  };
  check(loop.competitionPanel, "competitionPanel");
  check(loop.dialoguePanel, "dialoguePanel");
  check(loop.popupPanel, "popupPanel");
  check(loop.endPanel, "endPanel");
  check(loop.beginnerEndPanel, "beginnerEndPanel");
  check(loop.plotDialoguePanel, "plotDialoguePanel");
  check(loop.weeklySettlementPanel, "weeklySettlementPanel");
  return missing;
}

}  // namespace career_screens
