/*
 * Builds the hidden save-slot panel through the shared kit and ties it to a LoadingInformation
 * component. Build puts the component on the panel before adding rows and buttons, since these
 * capture it and write their widgets into its fields. Reading and writing of slots is left to that
 * component: the buttons call its methods, and the confirmation dialogs and the message panel are
 * handed over for it to show.
 */
#include "slot_screens/SlotScreen.h"

#include <functional>
#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "slot_screens/LoadingInformation.h"
#include "slot_screens/ScreenParts.h"

namespace slot_screen {
namespace {

using fc::Hidden;
using screen_parts::kit;

// Each push_back must happen once per row and rows must come in slot order, because
// LoadingInformation addresses slot k as element k of each vector and takes its slot count from
// playerName.
void BuildRow(fc::Node& list, LoadingInformation& screen, int k) {
  fc::Node* row = kit.Button(list, "Slot" + std::to_string(k), "", [&screen, k] { screen.SelectLoadFile(k); });
  row->AddComponent<fc::Layout>("row");
  row->GetComponent<fc::Image>()->color = fc::Color{0.93f, 0.95f, 0.93f, 1};
  screen.characterImage.push_back(kit.Image(*row, "CharacterImage", ""));
  screen.playerName.push_back(kit.Text(*row, "PlayerName", "", 26));
  screen.country.push_back(kit.Text(*row, "Country", "", 22));
  screen.year.push_back(kit.Text(*row, "Year", "", 22));
  screen.club.push_back(kit.Text(*row, "Club", "", 22));
  screen.gameTimeText.push_back(kit.Text(*row, "GameTimeText", "", 20));
  screen.loadFileTime.push_back(kit.Text(*row, "LoadFileTime", "", 20));
  fc::Node* marker = kit.Image(*row, "NewLoadTime", "mark/new")->node();
  // Starts inactive; GetLoadingInformation shows the marker of the newest sound slot alone.
  marker->SetActiveFlag(false);
  screen.newLoadTime.push_back(marker);
}

// A hidden confirmation with its question, confirm (which closes it first) and cancel.
fc::Node* Confirmation(fc::Node& parent, const std::string& name, const std::string& question,
                       std::function<void()> confirm) {
  fc::Node* panel = kit.Panel(parent, name, "dialog", fc::Color{1, 1, 0.95f, 1});
  kit.Text(*panel, "Question", question);
  kit.Button(*panel, "ConfirmBtn", "确定", [panel, confirm = std::move(confirm)] {
    panel->Hide();
    confirm();
  });
  kit.Closer(*panel, "CancelBtn", "取消");
  return panel;
}

}  // namespace

LoadingInformation* Build(fc::Node& parent, Buttons buttons, Character* player, fc::Node* loadingInterface) {
  fc::Node* panel = kit.Panel(parent, "LoadingFilePanel", "column", fc::Color{1, 1, 1, 0.96f});
  auto* screen = panel->AddComponent<LoadingInformation>();
  screen->player = player;
  screen->loadingInterface = loadingInterface;
  // An index outside 0 to 19 finds no portrait here and leaves the picture empty.
  for (int i = 0; i < 20; ++i) screen->allcharacterImages.push_back("portrait/" + std::to_string(i));
  kit.Text(*panel, "Title", "存档", 36);
  fc::Node* list = kit.Box(*panel, "Slots", "column");
  for (int k = 0; k < kSlots; ++k) BuildRow(*list, *screen, k);
  fc::Node* row = kit.Box(*panel, "Buttons", "row");
  if (buttons.load)
    screen->loadBtn = kit.Button(*row, "LoadBtn", "读取", [screen] { screen->LoadPlayer(); })->GetComponent<fc::Button>();
  if (buttons.remove) kit.Button(*row, "DeleteBtn", "删除", [screen] { screen->OpenDeletePanel(); });
  // Goes through the overwrite question, whereas the storeNew button calls SavePlayerFile
  // directly, which turns down occupied slots itself.
  if (buttons.save) kit.Button(*row, "SaveBtn", "保存", [screen] { screen->OpenCoverPanel(); });
  if (buttons.storeNew) kit.Button(*row, "SavePlayerBtn", "保存", [screen] { screen->SavePlayerFile(); });
  // The panel is passed because the button's parent is only the button row.
  kit.Closer(*row, "CloseBtn", "返回", panel);
  screen->deletepanel = Confirmation(*panel, "DeletePanel", "确定删除这个存档吗？", [screen] { screen->DeleteFile(); });
  screen->coverPanel =
      Confirmation(*panel, "CoverPanel", "这个存档已有记录，确定覆盖吗？", [screen] { screen->SaveFile(); });
  screen->messagePanel = screen_parts::MessagePanel(*panel, "MessagePanel");
  return screen;
}

}  // namespace slot_screen
