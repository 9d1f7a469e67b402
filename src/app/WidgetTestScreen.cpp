/*
 * Builds two screen sets for trying out the platform's widgets. The first puts one behaviour
 * component on the root and then adds rows of widgets whose listeners call it; the component
 * writes each result into a label. It reaches labels and panels through plain pointers that the
 * builder fills in, so each must be set before its handler can run. Fading and loading run as
 * routines that span many frames, and the second set offers a button that loads the first again.
 */
#include "app/WidgetTestScreen.h"

#include <string>

#include "platform/AudioMixer.h"
#include "platform/Button.h"
#include "platform/Curve.h"
#include "platform/Display.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/ScreenKit.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/ToggleGroup.h"

namespace fc {
namespace {

// The screen's behaviour: each widget's handler writes what it got into a label.
class WidgetTestInterface : public Component {
 public:
  Text* pressCount = nullptr;
  Text* greeting = nullptr;
  Text* monthText = nullptr;
  Text* volumeText = nullptr;
  Text* modeText = nullptr;
  Dropdown* month = nullptr;
  ScrollView* news = nullptr;
  Node* popup = nullptr;
  Image* cover = nullptr;
  Node* startButton = nullptr;
  Text* loadText = nullptr;
  // Counts up before the label is written, so the first press shows 1.
  int presses = 0;

  void PressBtn() { pressCount->text = "按下次数：" + std::to_string(++presses); }
  void InputName(const std::string& name) { greeting->text = name.empty() ? "" : "你好，" + name; }
  // The index counts from zero, so choosing 三月 shows "选择：三月 (2)".
  void SelectMonth(int index) { monthText->text = "选择：" + month->ShownText() + " (" + std::to_string(index) + ")"; }
  void BGMVolum(float value) {
    AudioMixer::Music().SetFloat("BGMVolum", value);
    volumeText->text = "音量：" + std::to_string(static_cast<int>(value)) + " dB";
  }
  void SetFullScreen(bool on) {
    // A toggle also reports when it goes off; ignoring that leaves the resolution and label to the
    // toggle that went on.
    if (!on) return;
    Display::SetResolution(1920, 1080, true);
    modeText->text = "显示：全屏";
  }
  void SetWindowed(bool on) {
    if (!on) return;
    Display::SetResolution(1920, 1080, false);
    modeText->text = "显示：窗口";
  }
  void OpenPopup() { popup->SetActive(true); }
  void ClosePopup() { popup->SetActive(false); }
  void ScrollNewsToTop() { news->ScrollToTop(); }
  void FadeBtn() { StartRoutine(Fade()); }
  void LoadBtn() {
    // Stored before the routine starts, because WatchLoad reads this field and ends at once when
    // it is null.
    load_ = Runtime::Current()->LoadScreenSetAsync("WidgetTestNext", false);
    StartRoutine(WatchLoad());
  }
  void StartBtn() {
    // Pressing start without a load does nothing; otherwise this lets the held set take over.
    if (load_) load_->allowSceneActivation = true;
  }
  void QuitBtn() { Runtime::Current()->Quit(); }

 private:
  Routine Fade() {
    cover->node()->SetActive(true);
    // The keys take the cover from clear to opaque at half a second and back to clear at one
    // second.
    Curve curve({{0, 0}, {0.5, 1}, {1, 0}}, true);
    for (double t = 0; t < 1; t += 1.0 / 30) {
      cover->color.a = static_cast<float>(curve.Evaluate(t));
      co_await WaitForSeconds(1.0 / 30);
    }
    // The loop stops before evaluating the curve's end, so the last step leaves a little colour;
    // it is cleared here before the node is switched off.
    cover->color.a = 0;
    cover->node()->SetActive(false);
  }
  Routine WatchLoad() {
    while (load_ && !load_->isDone()) {
      loadText->text = "加载进度：" + std::to_string(static_cast<int>(load_->progress() * 100)) + "%";
      // A held load waits for permission, so from 0.9 on the start button is shown. A progress of
      // 0.45 reads as 45%.
      if (load_->progress() >= 0.9f && !load_->allowSceneActivation) startButton->SetActive(true);
      co_await NextFrame();
    }
  }
  std::shared_ptr<ScreenSetLoad> load_;
};

const Kit kit = Kit().ButtonInk(Color::White()).ButtonFill(Color{0.18f, 0.49f, 0.2f, 1}).ButtonLabelChild("Label");

}  // namespace

void BuildWidgetTestScreen(Node& root) {
  root.AddComponent<Layout>("screen");
  root.AddComponent<Image>("bg/grass");
  // Added before the widgets so that their listeners can capture it; it sits on the same tree as
  // the buttons that call it.
  auto* ui = root.AddComponent<WidgetTestInterface>();
  Node* page = kit.Box(root, "Page", "column");
  Fill(*page, Color{1, 1, 1, 0.9f});
  kit.Text(*page, "Title", "<size=56>控件测试</size> <color=red>红色</color> <color=#2060ffff>蓝色</color>");

  Node* sprites = kit.Box(*page, "Sprites", "row");
  // The last name has no picture on purpose, so the row also shows how a missing sprite is drawn.
  for (const char* sprite : {"portrait/1", "portrait/7", "emblem/3", "icon/mail", "icon/calendar", "bg/match",
                             "no-such-picture"})
    kit.Image(*sprites, sprite, sprite);

  Node* press = kit.Box(*page, "PressRow", "row");
  kit.Button(*press, "PressButton", "按下", [ui] { ui->PressBtn(); });
  ui->pressCount = kit.Text(*press, "PressCount", "按下次数：0");
  Node* off = kit.Button(*press, "DisabledButton", "不可用", [] {});
  // The empty handler is never meant to run; the grey tint makes the disabled state visible.
  off->GetComponent<Button>()->interactable = false;
  off->GetComponent<Image>()->color = Color::Grey();

  Node* name = kit.Box(*page, "NameRow", "row");
  auto* input = kit.Input(*name, "NameInput", "输入名字");
  input->characterLimit = 5;
  // The greeting follows the end of editing, not each keystroke, and an empty name clears it.
  input->onEndEdit.AddPersistentListener([ui](const std::string& t) { ui->InputName(t); });
  ui->greeting = kit.Text(*name, "Greeting", "");

  Node* monthRow = kit.Box(*page, "MonthRow", "row");
  ui->month = monthRow->AddChild("MonthDropdown")->AddComponent<Dropdown>();
  ui->month->AddOptions({"一月", "二月", "三月", "四月"});
  ui->month->onValueChanged.AddPersistentListener([ui](int i) { ui->SelectMonth(i); });
  // Written by hand to match the first option, since SelectMonth runs only on a change.
  ui->monthText = kit.Text(*monthRow, "MonthText", "选择：一月 (0)");

  Node* volumeRow = kit.Box(*page, "VolumeRow", "row");
  auto* slider = volumeRow->AddChild("VolumeSlider")->AddComponent<Slider>();
  slider->minValue = -80;
  slider->maxValue = 0;
  // Whole steps suit the label, which cuts the value to an int.
  slider->wholeNumbers = true;
  slider->onValueChanged.AddPersistentListener([ui](float v) { ui->BGMVolum(v); });
  ui->volumeText = kit.Text(*volumeRow, "VolumeText", "音量：0 dB");

  Node* mode = kit.Box(*page, "ModeRow", "row");
  auto* group = mode->AddComponent<ToggleGroup>();
  for (auto [nodeName, text, full] : {std::tuple{"FullScreenToggle", "全屏", true}, {"WindowedToggle", "窗口", false}}) {
    auto* toggle = kit.Toggle(*mode, nodeName, text, group);
    // Windowed starts on and full screen off, matching the label below. Setting this without
    // notice, before the listener is added, keeps the build from changing the resolution.
    toggle->SetIsOnWithoutNotify(!full);
    bool fullScreen = full;  // a structured binding cannot be captured everywhere
    toggle->onValueChanged.AddPersistentListener(
        [ui, fullScreen](bool on) { fullScreen ? ui->SetFullScreen(on) : ui->SetWindowed(on); });
  }
  ui->modeText = kit.Text(*mode, "ModeText", "显示：窗口");

  Node* news = page->AddChild("NewsScroll");
  ui->news = news->AddComponent<ScrollView>();
  news->AddComponent<Layout>("column")->height = 240;
  // Thirty lines of size 24 need far more than the view's height of 240, so there is something to
  // scroll and the top button has a visible effect.
  for (int i = 1; i <= 30; ++i)
    kit.Text(*news, ("News" + std::to_string(i)).c_str(),
          "第" + std::to_string(i) + "条新闻：青训营比赛日，<color=#c62828ff>明日之星</color>对阵梦想起航", 24);

  Node* actions = kit.Box(*page, "Actions", "row");
  kit.Button(*actions, "TopButton", "回到顶部", [ui] { ui->ScrollNewsToTop(); });
  kit.Button(*actions, "PopupButton", "打开弹窗", [ui] { ui->OpenPopup(); });
  kit.Button(*actions, "FadeButton", "淡入淡出", [ui] { ui->FadeBtn(); });
  kit.Button(*actions, "LoadButton", "加载场景", [ui] { ui->LoadBtn(); });
  // Hidden until WatchLoad sees that the load is ready to be let in.
  ui->startButton = Hidden(kit.Button(*actions, "StartButton", "开始游戏", [ui] { ui->StartBtn(); }));
  kit.Button(*actions, "QuitButton", "退出", [ui] { ui->QuitBtn(); });
  ui->loadText = kit.Text(*page, "LoadText", "");

  // A child of the root rather than of the page, so it is not laid out as another row of the
  // column.
  ui->popup = kit.Panel(root, "Popup", "popup", Color::White());
  kit.Text(*ui->popup, "PopupText", "这是一个弹窗。", 36);
  kit.Button(*ui->popup, "CloseButton", "关闭", [ui] { ui->ClosePopup(); });

  // Starts hidden and fully transparent; Fade switches the node on and changes only the alpha,
  // which darkens the screen to black.
  ui->cover = Fill(*Hidden(kit.Box(root, "Cover", "overlay")), Color{0, 0, 0, 0});
}

void BuildWidgetTestNextScreen(Node& root) {
  root.AddComponent<Layout>("screen");
  root.AddComponent<Image>("bg/stadium");
  Node* card = kit.Box(root, "Card", "column");
  Fill(*card, Color::White());
  kit.Text(*card, "Title", "第二个场景", 48);
  // Captures nothing, so the handler does not depend on any object of either screen.
  kit.Button(*card, "BackButton", "返回",
            [] { Runtime::Current()->LoadScreenSetAsync("WidgetTest"); });
}

}  // namespace fc
