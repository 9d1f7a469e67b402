/*
 * Builds the title screen's node tree in code and wires its buttons to the components that act on
 * them. Build makes the menu first, then the panels that the menu opens, and stores each of those
 * in the MainInterface component so that its handlers can reach them. The helpers each make one
 * panel under the node they are given and return it. Button callbacks hold plain pointers to
 * components, so a component must live as long as its buttons.
 */
#include "title/TitleScreen.h"

#include <string>

#include "platform/AudioMixer.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "slot_screens/ScreenParts.h"
#include "slot_screens/SlotScreen.h"
#include "title/MainInterface.h"
#include "title/PrivacyClauseInterface.h"
#include "title/ScreenSettingsInterFace.h"
#include "slot_screens/LoadingInformation.h"

namespace title_screen {
namespace {

using fc::Hidden;
using screen_parts::kit;

// A hidden panel with a text and a close button.
fc::Node* Notice(fc::Node& root, const std::string& name, const std::string& text) {
  fc::Node* panel = kit.Panel(root, name, "dialog", fc::Color{1, 1, 1, 0.96f});
  kit.Text(*panel, "Text", text);
  kit.Closer(*panel, "CloseBtn", "关闭");
  return panel;
}

fc::Node* ScreenSettings(fc::Node& parent) {
  fc::Node* panel = kit.Box(parent, "ScreenSettingsPanel", "row");
  // The component sits on the panel that holds its buttons, and is made first because both
  // callbacks capture its pointer.
  auto* screen = panel->AddComponent<ScreenSettingsInterFace>();
  kit.Button(*panel, "FullScreenBtn", "全屏", [screen] { screen->SetFullScreen(); });
  // The slot numbers matter: the component activates mark 0 for full screen and mark 1 for
  // windowed.
  screen->selectImages[0] = kit.Image(*panel, "FullScreenMark", "mark/chosen")->node();
  kit.Button(*panel, "WindowedBtn", "窗口", [screen] { screen->Setwindowed(); });
  screen->selectImages[1] = kit.Image(*panel, "WindowedMark", "mark/chosen")->node();
  return panel;
}

fc::Node* GameSettings(fc::Node& root) {
  fc::Node* panel = kit.Panel(root, "GameSettingsPanel", "dialog", fc::Color{1, 1, 1, 0.96f});
  kit.Text(*panel, "Title", "设置", 36);
  kit.Text(*panel, "VolumeLabel", "音乐音量");
  auto* volume = kit.Slider(*panel, "VolumeSlider", -80, 0);
  // The listener captures nothing, so it depends on no node of this screen; each change goes
  // straight to the music mixer.
  volume->onValueChanged.AddPersistentListener([](float value) { fc::AudioMixer::Music().SetFloat("BGMVolum", value); });
  // The returned node is not needed here: the row is already a child of this dialog, and the
  // closer below is the dialog's own.
  ScreenSettings(*panel);
  kit.Closer(*panel, "CloseBtn", "关闭");
  return panel;
}

fc::Node* Consent(fc::Node& root) {
  fc::Node* panel = kit.Box(root, "PrivacyClausePanel", "dialog");
  fc::Fill(*panel, fc::Color{1, 1, 1, 0.98f});
  auto* consent = panel->AddComponent<PrivacyClauseInterface>();
  kit.Text(*panel, "Title", "隐私条款", 36);
  kit.Text(*panel, "Text", "本游戏只在你的电脑上运行，存档和设置只保存在本机的数据目录中，不会收集或发送任何个人信息。"
        "点击同意后开始游戏；点击不同意将退出游戏。", 26);
  kit.Button(*panel, "YesBtn", "同意", [consent] { consent->YesBtn(); });
  kit.Button(*panel, "NoBtn", "不同意", [consent] { consent->NoBtn(); });
  // The message panel hangs from the root beside the consent panel, not inside it.
  consent->messagePanel = screen_parts::MessagePanel(root, "ConsentMessagePanel");
  return panel;
}

}  // namespace

void Build(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  root.AddComponent<fc::Image>("bg/pitch");
  fc::Node* menu = kit.Box(root, "Menu", "column");
  fc::Fill(*menu, fc::Color{1, 1, 1, 0.9f});
  // Made before the buttons, whose callbacks capture it; its panel pointers are filled in further
  // down, before Build returns and a button can be pressed.
  auto* title = menu->AddComponent<MainInterface>();
  menu->AddChild("Emblem")->AddComponent<fc::Image>("emblem/1");
  kit.Text(*menu, "Title", "足球生涯", 72);
  kit.Button(*menu, "NewGameBtn", "新的游戏", [title] { title->AllowSceneActivationTrue(); });
  kit.Button(*menu, "LoadBtn", "读取存档", [title] { title->LoadBtn(); });
  kit.Button(*menu, "OnlineBtn", "联机模式", [title] { title->OnlineBtn(); });
  kit.Button(*menu, "AchievementBtn", "成就", [title] { title->AchievementBrn(); });
  kit.Button(*menu, "GameSettingsBtn", "设置", [title] { title->GameSettingsBtn(); });
  kit.Button(*menu, "ProducerBtn", "制作人员", [title] { title->ProducerBtn(); });
  kit.Button(*menu, "QuitBtn", "退出游戏", [title] { title->QuitBtn(); });
  title->nullPanel = Notice(root, "NullPanel", "该功能暂未开放。");
  title->producerPanel = Notice(root, "ProducerPanel", "足球生涯 制作组");
  title->gameSettingsPanel = GameSettings(root);
  slot_screen::Buttons slots;
  // Only loading and removing are switched on, as there is no running career to save from the
  // title screen.
  slots.load = slots.remove = true;
  title->loadingFilePanel = slot_screen::Build(root, slots, nullptr, nullptr)->node();
  Consent(root);
}

}  // namespace title_screen
