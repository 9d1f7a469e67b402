// Widgets driven as the web page drives them: presses with run-time
// listeners, toggles in a group, drop-downs, inputs, sliders, refusals that
// change nothing, and the snapshot of the visible tree.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Button.h"
#include "platform/Driver.h"
#include "platform/Dropdown.h"
#include "platform/InputField.h"
#include "platform/Layout.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/ToggleGroup.h"

using namespace fc;

namespace {

// Drives widgets through Driver as a page would, by path or node id, and checks the result
// returned, the widget's own state and the listeners that ran. SetUp registers a builder for a
// small screen set of assorted widgets and loads it into the Runtime that the Driver works on, so
// each test starts from new nodes. Input goes through named calls such as Press, or through Apply,
// which takes the kind as a string and a loosely typed value. Snapshot goes the other way and
// gives the shown tree as JSON. The last test builds its own screen set of nested layers to check
// which of them takes input.
class Widgets : public testing::Test {
 protected:
  void SetUp() override {
    ScreenSets::Register("Widgets", [](Node& root) {
      root.AddComponent<Layout>("screen");
      root.AddChild("Ok")->AddComponent<Button>();
      root.AddChild("Off")->AddComponent<Button>()->interactable = false;
      Node* hidden = root.AddChild("Hidden");
      hidden->AddComponent<Button>();
      hidden->SetActiveFlag(false);
      // Markup, quotes and a line break are included so that the snapshot test can check they come
      // through JSON unchanged.
      root.AddChild("Label")->AddComponent<Text>("<color=red>红</color> \"引号\"\n");
      Node* group = root.AddChild("Group");
      auto* g = group->AddComponent<ToggleGroup>();
      for (const char* name : {"T0", "T1"}) group->AddChild(name)->AddComponent<Toggle>()->SetGroup(g);
      // The first option is empty, so the initial selection 0 shows no text; valid selections are
      // 0 to 2.
      root.AddChild("Month")->AddComponent<Dropdown>()->AddOptions({"", "1", "2"});
      root.AddChild("Name")->AddComponent<InputField>()->characterLimit = 5;
      auto* slider = root.AddChild("Volume")->AddComponent<Slider>();
      slider->minValue = -80;
      slider->maxValue = 0;
      slider->wholeNumbers = true;
      root.AddChild("List")->AddComponent<ScrollView>();
    });
    // A failed load must stop the test here, because the tests use the nodes that Find returns
    // without checking them.
    ASSERT_TRUE(runtime.LoadScreenSet("Widgets"));
  }
  Runtime runtime;
  // Built from runtime, so it has to be declared after it.
  Driver driver{runtime};
};

TEST_F(Widgets, ButtonListenersAreAddedAndRemovedAtRunTimeWithCapturedArguments) {
  auto* button = driver.Find("Ok")->GetComponent<Button>();
  std::vector<std::string> got;
  // Persistent listeners are kept apart from run-time ones: this one still runs after
  // RemoveAllListeners below.
  button->onClick.AddPersistentListener([&] { got.push_back("layout"); });
  int index = 3;
  bool flag = true;
  float value = 0.5f;
  // The returned id is what RemoveListener needs to take out this listener and leave the others.
  auto id = button->onClick.AddListener([&got, index] { got.push_back("int " + std::to_string(index)); });
  button->onClick.AddListener([&got, flag, value] { got.push_back(flag ? "bool " + std::to_string(value) : ""); });
  ASSERT_TRUE(driver.Press("Ok"));
  // Listeners run in the order they were added. std::to_string writes six decimals, so 0.5 becomes
  // 0.500000.
  EXPECT_EQ(got, (std::vector<std::string>{"layout", "int 3", "bool 0.500000"}));

  got.clear();
  button->onClick.RemoveListener(id);
  driver.Press("Ok");
  EXPECT_EQ(got, (std::vector<std::string>{"layout", "bool 0.500000"}));
  got.clear();
  button->onClick.RemoveAllListeners();
  driver.Press("Ok");
  EXPECT_EQ(got, (std::vector<std::string>{"layout"}));
}

TEST_F(Widgets, RefusedInputsGetTheirReasonAndChangeNothing) {
  int clicks = 0;
  for (const char* name : {"Off", "Hidden"})
    driver.Find(name)->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  // The driver calls run while the array is filled, in the order written, so the checks after the
  // loop cover them all. Selection 3 is one past the last option, the bytes ff fe are not valid
  // UTF-8, and 1e300 and -1e39 do not fit a float. Apply is strict about types: the string "2" is
  // no selection and the number 1 no toggle state.
  struct Case {
    DriverResult result;
    DriverStatus expected;
  } cases[] = {
      {driver.Press(uint64_t{999999999}), DriverStatus::UnknownNode},
      {driver.Press("Hidden"), DriverStatus::Hidden},
      {driver.Press("Off"), DriverStatus::Disabled},
      {driver.Press("Label"), DriverStatus::WrongKind},
      {driver.Type("Ok", "x"), DriverStatus::WrongKind},
      {driver.Select("Month", 3), DriverStatus::BadValue},
      {driver.Select("Month", -1), DriverStatus::BadValue},
      {driver.Type("Name", std::string("\xff\xfe")), DriverStatus::BadValue},
      {driver.Type("Name", std::string(5000, 'a')), DriverStatus::BadValue},
      {driver.Slide("Volume", std::nan("")), DriverStatus::BadValue},
      {driver.Slide("Volume", 1e300), DriverStatus::BadValue},
      {driver.Apply("slide", driver.IdOf("Volume"), -1e39), DriverStatus::BadValue},
      {driver.Apply("press", driver.IdOf("Month"), nullptr), DriverStatus::WrongKind},
      {driver.Apply("select", driver.IdOf("Month"), "2"), DriverStatus::BadValue},
      {driver.Apply("toggle", driver.IdOf("Group/T0"), 1), DriverStatus::BadValue},
      {driver.Apply("explode", driver.IdOf("Ok"), nullptr), DriverStatus::BadValue},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.result.status, c.expected) << c.result.message;
    EXPECT_FALSE(c.result.message.empty());
  }
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(driver.Find("Month")->GetComponent<Dropdown>()->value(), 0);
  EXPECT_EQ(driver.Find("Name")->GetComponent<InputField>()->text(), "");
  // A node of a screen set that is not running is unknown too.
  Node loose("Loose");
  loose.AddComponent<Button>();
  // The id is genuine and the button could be pressed; it is refused because the node is not in
  // the running tree.
  EXPECT_EQ(driver.Press(loose.id()).status, DriverStatus::UnknownNode);
}

TEST_F(Widgets, TogglesDropDownsInputsAndSlidersTakeTheirValues) {
  auto* t0 = driver.Find("Group/T0")->GetComponent<Toggle>();
  auto* t1 = driver.Find("Group/T1")->GetComponent<Toggle>();
  std::vector<bool> changes;
  t0->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
  // T0 goes on, then switching T1 on turns T0 off through the group, so T0's listener hears true
  // and then false.
  driver.Press("Group/T0");
  driver.Apply("toggle", driver.IdOf("Group/T1"), true);
  driver.Press("Group/T1");  // the one that is on stays on in its group
  EXPECT_FALSE(t0->isOn());
  EXPECT_TRUE(t1->isOn());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));

  auto* month = driver.Find("Month")->GetComponent<Dropdown>();
  int picked = -1;
  month->onValueChanged.AddListener([&](int v) { picked = v; });
  ASSERT_TRUE(driver.Apply("select", driver.IdOf("Month"), 2));
  EXPECT_EQ(picked, 2);
  EXPECT_EQ(month->ShownText(), "2");
  // Clearing the options leaves the selection at 2. With no options there is nothing to show; with
  // four new ones, index 2 shows "3".
  month->ClearOptions();
  EXPECT_EQ(month->ShownText(), "");
  month->AddOptions({"1", "2", "3", "4"});
  EXPECT_EQ(month->ShownText(), "3");  // the selection stays a number

  auto* name = driver.Find("Name")->GetComponent<InputField>();
  std::string ended;
  name->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
  // The limit counts characters, not bytes: these are six characters of three bytes each, and five
  // are kept. Text over the limit is cut and accepted, unlike the 5000-byte text refused above.
  ASSERT_TRUE(driver.Type("Name", "欧阳明日之星"));
  EXPECT_EQ(ended, "欧阳明日之");  // cut to five characters

  auto* volume = driver.Find("Volume")->GetComponent<Slider>();
  // Starts outside the slider's range, so it cannot match an expected value unless the listener
  // ran.
  float heard = 1;
  volume->onValueChanged.AddListener([&](float v) { heard = v; });
  // Whole numbers round to the nearest, so -30.6 gives -31 and not -30. The later 12.5 lies above
  // the maximum and is clamped to 0 rather than refused.
  driver.Slide("Volume", -30.6);
  EXPECT_FLOAT_EQ(heard, -31);
  driver.Apply("slide", driver.IdOf("Volume"), 12.5);
  EXPECT_FLOAT_EQ(volume->value(), 0);
}

TEST_F(Widgets, TheSnapshotHoldsShownNodesWithStableIdsAndTheirWidgets) {
  auto view = nlohmann::json::parse(driver.Snapshot());
  EXPECT_EQ(view["screenSet"], "Widgets");
  EXPECT_EQ(view["root"]["layout"]["kind"], "screen");
  std::map<std::string, nlohmann::json> byName;
  for (const auto& child : view["root"]["children"]) byName[child["name"]] = child;
  // Uses count because operator[] would add an entry for a missing name.
  EXPECT_FALSE(byName.count("Hidden"));
  EXPECT_EQ(byName["Label"]["text"]["text"], "<color=red>红</color> \"引号\"\n");
  EXPECT_EQ(byName["Off"]["button"]["interactable"], false);
  EXPECT_EQ(byName["Month"]["dropdown"]["options"].size(), 3u);
  EXPECT_EQ(byName["Volume"]["slider"]["min"], -80);
  // A toggle refers to its group by node id, the same id the group's own entry carries.
  EXPECT_EQ(byName["Group"]["children"][0]["toggle"]["group"], byName["Group"]["id"]);
  EXPECT_EQ(byName["Ok"]["id"], driver.IdOf("Ok"));

  driver.Find("List")->GetComponent<ScrollView>()->ScrollToTop();
  runtime.root()->GetComponent<Layout>()->x = 1097;  // a sliding ticker's place
  driver.Find("Hidden")->Show();
  auto again = nlohmann::json::parse(driver.Snapshot());
  std::map<std::string, nlohmann::json> byName2;
  for (const auto& child : again["root"]["children"]) byName2[child["name"]] = child;
  // Ids must hold from one snapshot to the next, because input names its node by an id taken from
  // an earlier view.
  EXPECT_EQ(byName2["Ok"]["id"], byName["Ok"]["id"]);
  EXPECT_TRUE(byName2.count("Hidden"));
  EXPECT_EQ(byName2["List"]["scroll"]["toTop"], 1);
  EXPECT_EQ(again["root"]["layout"]["x"], 1097);
  // This test sets x but not y, and a place that is not set is left out instead of being written
  // as zero.
  EXPECT_FALSE(again["root"]["layout"].contains("y"));
}

// Only the topmost open popup or dialog takes input, as on the page: what
// lies under it (the screen, a dialog it was opened from, an earlier dialog)
// is refused as hidden and its handlers do not run.
TEST(ModalLayers, OnlyTheTopmostOpenPopupOrDialogTakesInput) {
  // The button handlers write to this by reference, so it is declared before the runtime that
  // holds them and outlives it.
  std::vector<std::string> pressed;
  ScreenSets::Register("Layers", [&pressed](Node& root) {
    root.AddComponent<Layout>("screen");
    // The handler copies the name, since the parameter is a reference that ends with this call.
    auto button = [&pressed](Node& parent, const std::string& name) {
      parent.AddChild(name)->AddComponent<Button>()->onClick.AddPersistentListener(
          [&pressed, name] { pressed.push_back(name); });
    };
    Node* menu = root.AddChild("Menu");
    button(*menu, "Start");
    menu->AddChild("Volume")->AddComponent<Slider>();
    Node* ticker = root.AddChild("Ticker");  // covers the screen but lets presses through
    ticker->AddComponent<Layout>("overlay");
    button(*ticker, "Headline");
    // Both panels get the same contents, one as a popup and one as a dialog. Notice is added later
    // and so lies above Slots when both are open.
    for (const char* name : {"Slots", "Notice"}) {
      Node* panel = root.AddChild(name);
      panel->AddComponent<Layout>(std::string(name) == "Slots" ? "popup" : "dialog");
      panel->SetActiveFlag(false);
      button(*panel, "Pick");
      Node* question = panel->AddChild("Question");
      question->AddComponent<Layout>("dialog");
      // Each panel and each question has its own flag, so a question is shown only when both are
      // set; that is why the cases list both paths.
      question->SetActiveFlag(false);
      button(*question, "Yes");
      // Placed one level deeper, in a plain row, to show that a button belongs to a dialog through
      // any ancestor and not only its direct parent.
      button(*question->AddChild("Row"), "No");
    }
  });
  Runtime runtime;
  Driver driver{runtime};
  ASSERT_TRUE(runtime.LoadScreenSet("Layers"));
  auto open = [&](const char* path, bool shown) { driver.Find(path)->SetActiveFlag(shown); };
  struct Case {
    const char* state;
    std::vector<const char*> shown;
    std::vector<const char*> taken;
    std::vector<const char*> refused;
  } cases[] = {
      {"no layer open", {}, {"Menu/Start", "Ticker/Headline"}, {}},
      {"a popup", {"Slots"}, {"Slots/Pick"}, {"Menu/Start", "Ticker/Headline"}},
      {"a dialog opened from the popup", {"Slots", "Slots/Question"}, {"Slots/Question/Yes", "Slots/Question/Row/No"},
       {"Slots/Pick", "Menu/Start"}},
      {"a later dialog above the popup", {"Slots", "Notice"}, {"Notice/Pick"}, {"Slots/Pick", "Menu/Start"}},
      {"the later dialog's own question", {"Slots", "Slots/Question", "Notice", "Notice/Question"},
       {"Notice/Question/Yes"}, {"Notice/Pick", "Slots/Question/Yes", "Slots/Pick"}},
  };
  for (const auto& c : cases) {
    // Closes all four layers first, so that nothing stays open from the case before.
    for (const char* path : {"Slots", "Slots/Question", "Notice", "Notice/Question"}) open(path, false);
    for (const char* path : c.shown) open(path, true);
    for (const char* path : c.taken) {
      // Cleared before each press, so a size of one means that this press reached exactly one
      // handler.
      pressed.clear();
      EXPECT_TRUE(driver.Press(path)) << c.state << ": " << path;
      EXPECT_EQ(pressed.size(), 1u) << c.state << ": " << path;
    }
    for (const char* path : c.refused) {
      pressed.clear();
      DriverResult result = driver.Press(path);
      EXPECT_EQ(result.status, DriverStatus::Hidden) << c.state << ": " << path;
      EXPECT_NE(result.message.find("hidden"), std::string::npos) << result.message;
      EXPECT_TRUE(pressed.empty()) << c.state << ": " << path;
    }
  }
  // Every kind of input is held back, not presses only.
  open("Slots", true);
  // Layers from the last case are still open as well; what counts is that one lies above Menu. The
  // slider starts at 0, so a value of 0 afterwards shows that 0.5 was not taken.
  EXPECT_EQ(driver.Slide("Menu/Volume", 0.5).status, DriverStatus::Hidden);
  EXPECT_EQ(driver.Find("Menu/Volume")->GetComponent<Slider>()->value(), 0);
}

}  // namespace
