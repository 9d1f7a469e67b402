/*
 * Assembles the save-slot panel from nodes and wires it to a LoadingInformation component placed
 * on that same panel. Build creates the component first, because the rows and buttons refer to it
 * and fill its fields as they are made. Each row appends its widgets to the component's parallel
 * vectors, so position k in each vector stands for slot k. Presses then run the component's
 * methods; the code here keeps no state of its own.
 */
#include "saves/SlotScreen.h"

#include <functional>
#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "saves/LoadingInformation.h"
#include "saves/ScreenParts.h"

namespace slot_screen {
namespace {

using screen_parts::Box;
using screen_parts::Button;
using screen_parts::Label;

// Rows must be built in the order 0, 1, 2 and on, since push_back gives the widgets their position
// and the press passes k on as the slot number. Skipping a push_back for one row would shift that
// column for the rows after it.
void BuildRow(fc::Node& list, LoadingInformation& screen, int k) {
  fc::Node* row = Button(list, "Slot" + std::to_string(k), "", [&screen, k] { screen.SelectLoadFile(k); });
  row->AddComponent<fc::Layout>("row");
  row->GetComponent<fc::Image>()->color = fc::Color{0.93f, 0.95f, 0.93f, 1};
  screen.characterImage.push_back(screen_parts::Picture(*row, "CharacterImage", "")->GetComponent<fc::Image>());
  screen.playerName.push_back(Label(*row, "PlayerName", "", 26));
  screen.country.push_back(Label(*row, "Country", "", 22));
  screen.year.push_back(Label(*row, "Year", "", 22));
  screen.club.push_back(Label(*row, "Club", "", 22));
  screen.gameTimeText.push_back(Label(*row, "GameTimeText", "", 20));
  screen.loadFileTime.push_back(Label(*row, "LoadFileTime", "", 20));
  fc::Node* marker = screen_parts::Picture(*row, "NewLoadTime", "mark/new");
  marker->SetActiveFlag(false);
  screen.newLoadTime.push_back(marker);
}

// A hidden confirmation with its question, confirm (which closes it first) and cancel.
fc::Node* Confirmation(fc::Node& parent, const std::string& name, const std::string& question,
                       std::function<void()> confirm) {
  fc::Node* panel = Box(parent, name, "dialog", false);
  panel->AddComponent<fc::Image>("", fc::Color{1, 1, 0.95f, 1});
  Label(*panel, "Question", question);
  // Hiding comes before confirm, so the question is gone even when confirm shows another panel or
  // throws.
  Button(*panel, "ConfirmBtn", "确定", [panel, confirm = std::move(confirm)] {
    panel->Hide();
    confirm();
  });
  Button(*panel, "CancelBtn", "取消", [panel] { panel->Hide(); });
  return panel;
}

}  // namespace

LoadingInformation* Build(fc::Node& parent, Buttons buttons, Character* player, fc::Node* loadingInterface) {
  fc::Node* panel = Box(parent, "LoadingFilePanel", "column", false);
  panel->AddComponent<fc::Image>("", fc::Color{1, 1, 1, 0.96f});
  auto* screen = panel->AddComponent<LoadingInformation>();
  screen->player = player;
  screen->loadingInterface = loadingInterface;
  // Twenty keys, portrait/0 to portrait/19; a footballer's characterImageIndex of 7 picks
  // portrait/7.
  for (int i = 0; i < 20; ++i) screen->allcharacterImages.push_back("portrait/" + std::to_string(i));
  Label(*panel, "Title", "存档", 36);
  fc::Node* list = Box(*panel, "Slots", "column");
  for (int k = 0; k < kSlots; ++k) BuildRow(*list, *screen, k);
  fc::Node* row = Box(*panel, "Buttons", "row");
  // Without this button loadBtn stays null, which LoadPlayer and LoadGame check for.
  if (buttons.load)
    screen->loadBtn = Button(*row, "LoadBtn", "读取", [screen] { screen->LoadPlayer(); })->GetComponent<fc::Button>();
  if (buttons.remove) Button(*row, "DeleteBtn", "删除", [screen] { screen->OpenDeletePanel(); });
  if (buttons.save) Button(*row, "SaveBtn", "保存", [screen] { screen->OpenCoverPanel(); });
  if (buttons.storeNew) Button(*row, "SavePlayerBtn", "保存", [screen] { screen->SavePlayerFile(); });
  Button(*row, "CloseBtn", "返回", [panel] { panel->Hide(); });
  screen->deletepanel = Confirmation(*panel, "DeletePanel", "确定删除这个存档吗？", [screen] { screen->DeleteFile(); });
  screen->coverPanel =
      Confirmation(*panel, "CoverPanel", "这个存档已有记录，确定覆盖吗？", [screen] { screen->SaveFile(); });
  return screen;
}

}  // namespace slot_screen
