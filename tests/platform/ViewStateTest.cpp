// Views as changes: a change view applied to the older whole view gives the
// newer whole view, for every kind of change; an unchanged screen makes no
// new view; the game host answers a recent version with its changes and an
// unknown or too old one with the whole view.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "app/GameHost.h"
#include "app/ViewState.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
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
using nlohmann::json;

namespace {

struct Parts {
  Text* count = nullptr;
  Node* panel = nullptr;
  Layout* ticker = nullptr;
  Node* list = nullptr;
};
Parts parts;

void BuildViewTest(Node& root) {
  root.AddComponent<Layout>("screen");
  parts.count = root.AddChild("Count")->AddComponent<Text>("0");
  parts.ticker = root.AddChild("Ticker")->AddComponent<Layout>("row");
  parts.panel = root.AddChild("Panel");
  parts.panel->AddComponent<Layout>("popup");
  parts.panel->AddChild("Message")->AddComponent<Text>("已保存");
  parts.panel->SetActiveFlag(false);
  parts.list = root.AddChild("List");
  parts.list->AddComponent<Layout>("column");
  for (int i = 0; i < 3; ++i) parts.list->AddChild("Row" + std::to_string(i))->AddComponent<Text>("行");
  root.AddChild("Press")->AddComponent<Button>()->onClick.AddPersistentListener(
      [] { parts.count->text = std::to_string(std::stoi(parts.count->text) + 1); });
  root.AddChild("Still")->AddComponent<Button>()->onClick.AddPersistentListener([] {});
}

// The page's side: the whole view as records by id, a change applied to
// them, and the tree built again.
void Flatten(const json& node, std::map<uint64_t, json>& into) {
  json record = node;
  record["children"] = json::array();
  for (const auto& child : node.value("children", json::array())) {
    record["children"].push_back(child["id"]);
    Flatten(child, into);
  }
  into[node["id"].get<uint64_t>()] = record;
}

json Tree(const std::map<uint64_t, json>& records, uint64_t id) {
  json node = records.at(id);
  json children = json::array();
  for (const auto& child : node["children"]) children.push_back(Tree(records, child.get<uint64_t>()));
  node.erase("children");
  if (!children.empty()) node["children"] = children;
  return node;
}

json Apply(const json& whole, const json& change) {
  json view = whole["view"];
  std::map<uint64_t, json> records;
  if (!view["root"].is_null()) Flatten(view["root"], records);
  uint64_t root = view["root"].is_null() ? 0 : view["root"]["id"].get<uint64_t>();
  if (change.contains("head"))
    for (auto& [key, value] : change["head"].items()) view[key] = value;
  if (change.contains("root")) root = change["root"].is_null() ? 0 : change["root"].get<uint64_t>();
  for (const auto& id : change["removed"]) records.erase(id.get<uint64_t>());
  for (const auto& node : change["nodes"]) {
    json& record = records[node["id"].get<uint64_t>()];
    if (record.is_null()) record = {{"children", json::array()}};
    for (auto& [key, value] : node.items())
      if (key != "drop") record[key] = value;
    for (const auto& key : node.value("drop", json::array())) record.erase(key.get<std::string>());
  }
  view["root"] = root ? Tree(records, root) : json();
  return {{"version", change["version"]}, {"view", view}};
}

TEST(ViewState, AChangeViewTurnsTheOlderViewIntoTheNewer) {
  ScreenSets::Register("ViewTest", BuildViewTest);
  Runtime runtime;
  ASSERT_TRUE(runtime.LoadScreenSet("ViewTest"));
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> keys;  // the parts the change view carries
  };
  const std::vector<Step> steps = {
      {"a text", [] { parts.count->text = "1"; }, {"text"}},
      {"a moved ticker", [] { parts.ticker->x -= 3; }, {"layout"}},
      {"a shown popup", [] { parts.panel->SetActiveFlag(true); }, {"children", "name", "layout", "text"}},
      {"a hidden row", [] { parts.list->GetChild(1)->SetActiveFlag(false); }, {"children"}},
      {"a new widget", [] { parts.list->AddComponent<Image>("emblem/1"); }, {"image"}},
      {"a rebuilt list", [] {
         parts.list->GetChild(0)->Destroy();
         parts.list->AddChild("Row9")->AddComponent<Text>("新行");
       }, {"children", "name", "text"}},
  };
  auto before = ViewState::Capture(runtime, nullptr);
  const auto first = before;
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].what);
    steps[i].change();
    auto after = ViewState::Capture(runtime, before.get());
    EXPECT_FALSE(after->SameAs(*before));
    json change = json::parse(after->ChangeJson(*before, i + 1, i + 2));
    EXPECT_EQ(change["since"], i + 1);
    EXPECT_EQ(Apply(json::parse(before->FullJson(i + 1)), change), json::parse(after->FullJson(i + 2)));
    std::set<std::string> keys;
    for (const auto& node : change["nodes"])
      for (auto& [key, value] : node.items())
        if (key != "id") keys.insert(key);
    EXPECT_EQ(keys, std::set<std::string>(steps[i].keys.begin(), steps[i].keys.end()));
    // A page that is several versions behind gets every change since.
    EXPECT_EQ(Apply(json::parse(first->FullJson(1)), json::parse(after->ChangeJson(*first, 1, i + 2))),
              json::parse(after->FullJson(i + 2)));
    before = after;
  }
  // Nothing changed: the same view, and a change view with nothing in it.
  auto same = ViewState::Capture(runtime, before.get());
  EXPECT_TRUE(same->SameAs(*before));
  EXPECT_EQ(same->ChangeJson(*before, 7, 8), "{\"version\":8,\"since\":7,\"nodes\":[],\"removed\":[]}");
  // A widget made again as it was: still the same view.
  Node* count = parts.count->node();
  std::string shown = parts.count->text;
  count->DestroyComponent(parts.count);
  parts.count = count->AddComponent<Text>(shown);
  EXPECT_TRUE(ViewState::Capture(runtime, same.get())->SameAs(*same));
}

// Widgets keep their JSON between views and write it again only when a field
// they show changed; screens set those fields directly, so every field set
// directly must show in the kept text, and an unchanged widget keeps its
// text's pointer (views compare parts by pointer).
TEST(ViewState, EveryShownFieldSetDirectlyReachesTheWidgetsKeptJson) {
  Node root("Root");
  auto* text = root.AddComponent<Text>("名字");
  auto* button = root.AddComponent<Button>();
  auto* image = root.AddComponent<Image>("emblem/1");
  auto* layout = root.AddComponent<Layout>("row");
  auto* toggle = root.AddComponent<Toggle>();
  Node* groupNode = root.AddChild("Group");
  auto* group = groupNode->AddComponent<ToggleGroup>();
  auto* slider = root.AddComponent<Slider>();
  auto* input = root.AddComponent<InputField>();
  auto* dropdown = root.AddComponent<Dropdown>();
  auto* scroll = root.AddComponent<ScrollView>();
  const std::vector<std::pair<Widget*, std::function<void()>>> changes = {
      {text, [&] { text->text = "别的名字"; }},
      {text, [&] { text->color = Color::Yellow(); }},
      {text, [&] { text->fontSize = 40; }},
      {button, [&] { button->interactable = false; }},
      {image, [&] { image->sprite = "emblem/2"; }},
      {image, [&] { image->color.a = 0.5f; }},
      {layout, [&] { layout->kind = "column"; }},
      {layout, [&] { layout->width = 300; }},
      {layout, [&] { layout->height = 200; }},
      {layout, [&] { layout->x = -3; }},
      {layout, [&] { layout->y = 0.25f; }},
      {toggle, [&] { toggle->SetIsOnWithoutNotify(true); }},
      {toggle, [&] { toggle->interactable = false; }},
      {toggle, [&] { toggle->SetGroup(group); }},
      {slider, [&] { slider->maxValue = 10; }},
      {slider, [&] { slider->SetValueWithoutNotify(4); }},
      {slider, [&] { slider->minValue = 2; }},
      {slider, [&] { slider->wholeNumbers = true; }},
      {slider, [&] { slider->interactable = false; }},
      {input, [&] { input->SetTextWithoutNotify("输入"); }},
      {input, [&] { input->placeholder = "请输入"; }},
      {input, [&] { input->characterLimit = 8; }},
      {input, [&] { input->interactable = false; }},
      {dropdown, [&] { dropdown->AddOption("甲"); }},
      {dropdown, [&] { dropdown->AddOption("乙"); }},
      {dropdown, [&] { dropdown->SetValueWithoutNotify(1); }},
      {dropdown, [&] { dropdown->interactable = false; }},
      {dropdown, [&] { dropdown->ClearOptions(); }},
      {scroll, [&] { scroll->horizontal = true; }},
      {scroll, [&] { scroll->ScrollToTop(); }},
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    auto [widget, change] = changes[i];
    SCOPED_TRACE(std::string(widget->Kind()) + " change " + std::to_string(i));
    Widget::Json before = widget->DescribedJson();
    EXPECT_EQ(widget->DescribedJson(), before);  // nothing changed: the same text
    change();
    JsonOut fresh;
    widget->Describe(fresh);
    ASSERT_NE(fresh.str(), *before);  // the change is one the page sees
    EXPECT_EQ(*widget->DescribedJson(), fresh.str());
    EXPECT_NE(widget->DescribedJson(), before);
  }
  // A field set and set back before the next view: the kept text stays.
  Widget::Json kept = text->DescribedJson();
  text->text = "又一个名字";
  text->text = "别的名字";
  EXPECT_EQ(text->DescribedJson(), kept);
}

// A grid's hidden cell keeps its place: its layout hint lists where the shown
// cells stand once a hidden one comes before a shown one (a month starting on
// a Thursday), and drops the list when the gaps are gone or only trail.
TEST(ViewState, AGridsHiddenCellsKeepTheirPlaces) {
  Node root("Root");
  auto* grid = root.AddComponent<Layout>("grid:7");
  for (int c = 0; c < 10; ++c) root.AddChild("cell" + std::to_string(c));
  auto placesOf = [&] {
    json hint = json::parse(*grid->DescribedJson());
    return hint.contains("places") ? hint["places"].get<std::vector<int>>() : std::vector<int>{};
  };
  struct Case {
    const char* what;
    std::vector<int> hidden;
    std::vector<int> places;
  };
  const Case cases[] = {
      {"all shown", {}, {}},
      {"the first three hidden", {0, 1, 2}, {3, 4, 5, 6, 7, 8, 9}},
      {"one hidden in the middle", {5}, {0, 1, 2, 3, 4, 6, 7, 8, 9}},
      {"only the last ones hidden", {8, 9}, {}},
      {"leading and trailing hidden", {0, 1, 9}, {2, 3, 4, 5, 6, 7, 8}},
      {"all hidden", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}},
      {"shown again", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 10; ++i) root.GetChild(i)->SetActiveFlag(true);
    for (int i : c.hidden) root.GetChild(i)->SetActiveFlag(false);
    EXPECT_EQ(placesOf(), c.places);
  }
  // Other layouts close their gaps as before.
  grid->kind = "column";
  root.GetChild(0)->SetActiveFlag(false);
  EXPECT_EQ(placesOf(), std::vector<int>{});
}

TEST(ViewState, ANodesNewNameReachesTheView) {
  ScreenSets::Register("ViewTest", BuildViewTest);
  Runtime runtime;
  ASSERT_TRUE(runtime.LoadScreenSet("ViewTest"));
  auto before = ViewState::Capture(runtime, nullptr);
  parts.list->GetChild(2)->SetName("Row2\"改\"");
  auto after = ViewState::Capture(runtime, before.get());
  json change = json::parse(after->ChangeJson(*before, 1, 2));
  ASSERT_EQ(change["nodes"].size(), 1u);
  EXPECT_EQ(change["nodes"][0]["name"], "Row2\"改\"");
  EXPECT_EQ(Apply(json::parse(before->FullJson(1)), change), json::parse(after->FullJson(2)));
}

TEST(ViewState, TheHostAnswersARecentVersionWithItsChanges) {
  ScreenSets::Register("ViewTest", BuildViewTest);
  GameHost host("ViewTest", 1000);
  ASSERT_TRUE(host.Start());
  uint64_t first = host.LatestView().version;
  auto submit = [&](const std::string& name) {
    auto whole = json::parse(*host.LatestView().json);
    uint64_t button = 0;
    for (const auto& child : whole["view"]["root"]["children"])
      if (child["name"] == name) button = child["id"];
    return host.Submit({"press", button, nullptr}).get();
  };
  auto press = [&] { return submit("Press").version; };
  // A press that changes nothing says so (the page marks the button instead).
  GameHost::Answer still = submit("Still");
  EXPECT_TRUE(still.result.ok());
  EXPECT_FALSE(still.changed);
  EXPECT_EQ(still.version, first);
  uint64_t pressed = press();
  ASSERT_GT(pressed, first);
  json change = json::parse(*host.WaitView(first, std::chrono::milliseconds(0)).json);
  EXPECT_EQ(change["since"], first);
  EXPECT_EQ(change["nodes"].size(), 1u);
  EXPECT_EQ(change["nodes"][0]["text"]["text"], "1");
  // The whole view for a page that holds nothing, or a version no longer kept.
  EXPECT_TRUE(json::parse(*host.WaitView(0, std::chrono::milliseconds(0)).json).contains("view"));
  for (size_t i = 0; i < GameHost::kKeptViews; ++i) press();
  json late = json::parse(*host.WaitView(first, std::chrono::milliseconds(0)).json);
  EXPECT_FALSE(late.contains("since"));
  host.Stop();
}

}  // namespace
