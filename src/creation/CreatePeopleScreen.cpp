/*
 * Builds the whole node tree of the player creation wizard and wires its widgets to the components
 * that act on them. Build first makes the character, its SetCharacterProp and the shared popup,
 * gathers them in a Wizard, and then lets one builder per page add controls. A control is often
 * handed to several components at once, so the page's rule, the build step and the page switcher
 * all look at the same widget. Hooks in onLeave run the character's build steps between pages, and
 * the last page leads to the slot screen and loading panel.
 */
#include "creation/CreatePeopleScreen.h"

#include <string>

#include "creation/BaseInformationPropRule.h"
#include "creation/CreateSettings.h"
#include "creation/CreationTables.h"
#include "creation/FamilyProp.h"
#include "creation/InterfaceOption.h"
#include "creation/LifeProp.h"
#include "creation/LoadingInterface.h"
#include "creation/MouthOption.h"
#include "creation/OpenLoadingFile.h"
#include "creation/PositionOption.h"
#include "creation/SetCharacterProp.h"
#include "creation/SkeletonProp.h"
#include "creation/SkillProp.h"
#include "creation/TraitProp.h"
#include "footballer/Character.h"
#include "footballer/Skill.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/ToggleGroup.h"
#include "slot_screens/LoadingInformation.h"
#include "slot_screens/ScreenParts.h"
#include "slot_screens/SlotScreen.h"

namespace create_people_screen {
namespace {

using fc::Hidden;
using screen_parts::kit;

// These names, the tab titles and the cases of the switch in Build share one index, so a page
// added or moved must change in all three, and in the onLeave slots.
constexpr const char* kPageNames[6] = {"BaseInformation", "Family", "Skeleton", "Life", "Skill", "Trait"};
constexpr const char* kTabTitles[6] = {"基本信息", "父母", "骨骼", "问答", "技巧", "总览"};

// The questionnaire's questions and answers, in the order the build reads them.
struct Question {
  const char* text;
  std::vector<const char*> answers;
};
// Built on the first call and kept for the program's life, so callers may hold the reference. Its
// four questions have 3, 5, 7 and 3 answers.
const std::vector<Question>& Questions() {
  static const std::vector<Question> kQuestions = {
      {"比赛中你最想做的事是什么？", {"亲手把球送进球门", "送出一脚致命的传球", "把对手的进攻挡在门外"}},
      {"训练结束后你会加练什么？",
       {"带球过人", "传球和视野", "定位球", "抢断和拼抢", "射门"}},
      {"你最喜欢哪种比赛风格？",
       {"灵巧的个人技术", "力量和对抗", "边路的冲击", "中场的组织", "快速的反击", "稳固的防守", "流畅的传递"}},
      {"队友们会怎样形容你？", {"自律", "温和", "勤奋"}},
  };
  return kQuestions;
}

// The message popup shared by the pages' checks.
fc::Node* MessagePanel(fc::Node& root, fc::Text*& label) {
  fc::Node* panel = kit.Panel(root, "MessagePanel", "dialog", fc::Color{1, 1, 0.95f, 1});
  label = kit.Text(*panel, "Text", "");
  kit.Closer(*panel, "CloseBtn", "知道了");
  return panel;
}

// What the page builders share. It lives on Build's stack, so callbacks must capture the pointers
// inside it and not the struct itself.
struct Wizard {
  fc::Node* root;
  Character* character;
  SetCharacterProp* build;
  InterfaceOption* pages;
  fc::Node* message;
  fc::Text* messageText;
};

// A picker panel of the 13 positions.
fc::Node* PositionPicker(fc::Node& page, const std::string& name, std::function<void(int)> select) {
  fc::Node* picker = kit.Panel(page, name, "popup", fc::Color{1, 1, 1, 1});
  const auto& codes = BaseInformationPropRule::positionStrs();
  // Each button keeps its own copy of select, because the parameter is gone when the picker has
  // been built. Button i shows codes[i] and reports i, so the number chosen and the label agree.
  for (int i = 0; i < 13; ++i) kit.Button(*picker, "Position" + std::to_string(i), codes[i], [select, i] { select(i); });
  return picker;
}

// Three components serve this page: the rule checks and rolls, MouthOption follows the month, and
// PositionOption handles picks. The callbacks hold raw pointers to them, so the components must
// live as long as the page's buttons.
void BuildBaseInformation(Wizard& w, fc::Node& page) {
  auto* rule = page.AddComponent<BaseInformationPropRule>();
  auto* months = page.AddComponent<MouthOption>();
  auto* pickers = page.AddComponent<PositionOption>();
  rule->panel = pickers->panel = w.message;
  rule->text = pickers->panelText = w.messageText;

  fc::Node* years = kit.Box(page, "StartYear", "row");
  auto* yearGroup = years->AddComponent<fc::ToggleGroup>();
  const char* yearNames[4] = {"1998", "2006", "2014", "2022"};
  for (int i = 0; i < 4; ++i) w.build->yearToggles[i] = kit.Toggle(*years, std::string("Year") + yearNames[i], yearNames[i], yearGroup);
  // The last entry, 2022, starts on, so a year is chosen even if the player never touches the row.
  w.build->yearToggles[3]->SetIsOnWithoutNotify(true);

  fc::Node* identity = kit.Box(page, "Identity", "row");
  // One input goes to three holders: a name written by RollName or cleared by InputName is what
  // the build and the page switcher find too. Height, weight and reach below are shared in the
  // same way.
  rule->nameInput = w.build->palyername = w.pages->palyername = kit.Input(*identity, "NameInput", "名字");
  rule->nameInput->onEndEdit.AddPersistentListener([rule](std::string) { rule->InputName(); });
  kit.Button(*identity, "RollNameBtn", "随机名字", [rule] { rule->RollName(); });
  kit.Button(*identity, "RollCharacterBtn", "全部随机", [rule] { rule->RollCharacter(); });

  fc::Node* body = kit.Box(page, "Body", "row");
  rule->heightInput = w.build->heightInput = w.pages->palyerHeight = kit.Input(*body, "HeightInput", "身高(cm)");
  rule->heightInput->onEndEdit.AddPersistentListener([rule](std::string) { rule->InputHeight(); });
  rule->weightInput = w.build->weightInput = w.pages->palyerWeight = kit.Input(*body, "WeightInput", "体重(kg)");
  rule->weightInput->onEndEdit.AddPersistentListener([rule](std::string) { rule->InputWeight(); });
  rule->reachInput = w.build->reachInput = w.pages->reach = kit.Input(*body, "ReachInput", "臂展");

  fc::Node* birth = kit.Box(page, "Birthday", "row");
  auto* month = kit.Dropdown(*birth, "MonthDropdown");
  // This heading takes index 0, so an option's index equals its month number. RollMonth draws 1 to
  // 12 on that basis and never picks the heading.
  month->AddOption("月份");
  for (int m = 1; m <= 12; ++m) month->AddOption(std::to_string(m));
  // Unlike the month, the day list gets no options here; MouthOption receives both dropdowns, and
  // its OptionMonth runs when the month changes.
  auto* day = kit.Dropdown(*birth, "DayDropdown");
  rule->monthDropdown = months->monthOption = w.build->month = month;
  rule->dayDropdown = months->dayOption = w.build->day = w.pages->day = day;
  month->onValueChanged.AddPersistentListener([months](int) { months->OptionMonth(); });
  kit.Button(*birth, "RollMonthBtn", "随机月份", [rule] { rule->RollMonth(); });
  kit.Button(*birth, "RollDayBtn", "随机日期", [rule] { rule->RollDay(); });

  fc::Node* foot = kit.Box(page, "Foot", "row");
  auto* footGroup = foot->AddComponent<fc::ToggleGroup>();
  // Index 0 is the right foot and 1 the left; the right one starts on.
  w.build->perferredFood[0] = kit.Toggle(*foot, "RightFoot", "右脚", footGroup);
  w.build->perferredFood[1] = kit.Toggle(*foot, "LeftFoot", "左脚", footGroup);
  w.build->perferredFood[0]->SetIsOnWithoutNotify(true);

  fc::Node* country = kit.Box(page, "Country", "row");
  kit.Button(*country, "CountryBtn", "选择国籍", [rule] { rule->OpenSelectCountryPanel(); });
  rule->areaText = w.pages->areaText = kit.Text(*country, "AreaText", "");
  rule->selectCountryPanel = kit.Panel(page, "SelectCountryPanel", "popup", fc::Color{1, 1, 1, 1});
  // Button i carries the index into kCountries, 0 to 33, and SelectCountry derives the area from
  // that number. Reordering the table would therefore show a country under the wrong area, not
  // just in another place.
  for (int i = 0; i < 34; ++i)
    kit.Button(*rule->selectCountryPanel, "Country" + std::to_string(i), std::string(creation_tables::kCountries[i].country), [rule, i] { rule->SelectCountry(i); });

  fc::Node* positions = kit.Box(page, "Positions", "row");
  kit.Button(*positions, "Position1Btn", "擅长位置", [rule] { rule->OpenPosition1Panel(); });
  // Four components hold this label. RollCharacter writes it through the rule, so a rolled
  // position appears where the others look as well; the second and third labels work alike.
  rule->text1 = pickers->text1 = w.build->position1Text = w.pages->position1 = kit.Text(*positions, "Text1", "");
  kit.Button(*positions, "Position2Btn", "第二位置", [rule] { rule->OpenPosition2Panel(); });
  rule->text2 = pickers->text2 = w.build->position2Text = w.pages->position2 = kit.Text(*positions, "Text2", "");
  kit.Button(*positions, "Position3Btn", "第三位置", [rule] { rule->OpenPosition3Panel(); });
  rule->text3 = pickers->text3 = w.build->position3Text = w.pages->position3 = kit.Text(*positions, "Text3", "");
  pickers->captionText = kit.Text(page, "PositionCaption", "", 22);
  // The panel has two owners of behaviour: the rule opens it, and a press inside goes to
  // PositionOption. Both need the pointer to the same node.
  rule->position1Panel = pickers->position1Panel = PositionPicker(page, "Position1Panel", [pickers](int i) { pickers->SelectPosition1(i); });
  rule->position2Panel = pickers->position2Panel = PositionPicker(page, "Position2Panel", [pickers](int i) { pickers->SelectPosition2(i); });
  rule->position3Panel = pickers->position3Panel = PositionPicker(page, "Position3Panel", [pickers](int i) { pickers->SelectPosition3(i); });

  fc::Node* help = kit.Box(page, "Help", "row");
  kit.Button(*help, "Caption1Btn", "开始年份?", [rule] { rule->OpenCaption1(); });
  kit.Button(*help, "Caption2Btn", "身体?", [rule] { rule->OpenCaption2(); });
  kit.Button(*help, "Caption3Btn", "位置?", [rule] { rule->OpenCaption3(); });
  // One panel serves all three help buttons; each of the OpenCaption methods replaces the label's
  // text before showing it.
  rule->captionPanel = Hidden(kit.Box(page, "CaptionPanel", "dialog"));
  rule->captionContext = kit.Text(*rule->captionPanel, "CaptionContext", "", 22);
  fc::Node* caption = rule->captionPanel;
  kit.Closer(*caption, "CloseBtn", "关闭");
}

// A page's help: the button that fills the help label and shows the panel,
// and the panel with its label and close button.
template <class Component>
void AddHelp(fc::Node& page, Component* component) {
  // Works for a component type that has captionText, captionPanel and OpenHelpPanel; a type
  // lacking one of them fails to compile. The panel starts hidden and belongs to the page, while
  // the component only points to it.
  fc::Node* panel = Hidden(kit.Box(page, "HelpPanel", "dialog"));
  fc::Fill(*panel, fc::Color{1, 1, 0.95f, 1});
  component->captionText = kit.Text(*panel, "HelpText", "", 24);
  kit.Closer(*panel, "CloseBtn", "关闭");
  component->captionPanel = panel;
  kit.Button(page, "HelpBtn", "帮助", [component] { component->OpenHelpPanel(); });
}

void BuildFamily(Wizard& w, fc::Node& page) {
  auto* family = page.AddComponent<FamilyProp>();
  family->panel = w.message;
  family->text = w.messageText;
  // Adds one parent's row and stores the new widgets through the reference parameters, straight
  // into the fields of FamilyProp. The listeners and copies further down read those fields, so
  // both calls must come first.
  auto parent = [&](const std::string& who, const std::string& title, fc::InputField*& input, fc::Text*& career,
                    fc::Text*& height, fc::Text*& weight) {
    fc::Node* row = kit.Box(page, who, "row");
    kit.Text(*row, "Title", title);
    input = kit.Input(*row, "NameInput", title + "的名字");
    career = kit.Text(*row, "Career", "");
    height = kit.Text(*row, "Height", "");
    weight = kit.Text(*row, "Weight", "");
  };
  parent("Father", "父亲", family->fatherNameInput, family->fatherCareer, family->fatherHeight, family->fatherWeight);
  parent("Mother", "母亲", family->motherNameInput, family->motherCareer, family->motherHeight, family->motherWeight);
  family->fatherNameInput->onEndEdit.AddPersistentListener([family](std::string) { family->InputFatherName(); });
  family->motherNameInput->onEndEdit.AddPersistentListener([family](std::string) { family->InputMotherName(); });
  fc::Node* rolls = kit.Box(page, "Rolls", "row");
  kit.Button(*rolls, "RollFatherName", "父亲随机名字", [family] { family->RollFatherName(); });
  kit.Button(*rolls, "RollMotherName", "母亲随机名字", [family] { family->RollMotherName(); });
  kit.Button(*rolls, "FatherRollCareer", "父亲职业", [family] { family->FatherRollCareer(); });
  kit.Button(*rolls, "FatherRollHeight", "父亲身高", [family] { family->FatherRollHeight(); });
  kit.Button(*rolls, "FatherRollWeight", "父亲体重", [family] { family->FatherRollWeight(); });
  kit.Button(*rolls, "MotherRollCareer", "母亲职业", [family] { family->MotherRollCareer(); });
  kit.Button(*rolls, "MotherRollHeight", "母亲身高", [family] { family->MotherRollHeight(); });
  kit.Button(*rolls, "MotherRollWeight", "母亲体重", [family] { family->MotherRollWeight(); });
  AddHelp(page, family);
  family->DrawAll();  // drawn before the page is first seen
  // These copy pointers, not texts: later rolls and edits show through them, but a copy taken
  // before the rows exist would not point to the new widgets.
  w.build->fatherName = w.pages->fatherName = family->fatherNameInput;
  w.build->motherName = w.pages->motherName = family->motherNameInput;
  w.build->fathercaeer = family->fatherCareer;
  w.build->fatherHeight = family->fatherHeight;
  w.build->fatherWeight = family->fatherWeight;
  w.build->mothercaeer = family->motherCareer;
  w.build->motherHeight = family->motherHeight;
  w.build->motherWeight = family->motherWeight;
}

// Lays out five parts that start at 1 beside a pool label that starts at 20; the buttons pass the
// part's index to SkeletonProp.
void BuildSkeleton(Wizard& w, fc::Node& page) {
  auto* skeleton = page.AddComponent<SkeletonProp>();
  const char* parts[5] = {"头部", "身体", "大腿", "小腿", "体能"};
  for (int i = 0; i < 5; ++i) {
    fc::Node* row = kit.Box(page, "Part" + std::to_string(i), "row");
    kit.Text(*row, "Name", parts[i]);
    // SkeletonProp and the build hold the same label, so slot i must mean the same part in both
    // arrays.
    skeleton->text[i] = w.build->skeletonProp[i] = kit.Text(*row, "Value", "1");
    kit.Button(*row, "AddBtn", "+", [skeleton, i] { skeleton->ADDProp(i); });
    kit.Button(*row, "SubBtn", "-", [skeleton, i] { skeleton->SubtractProp(i); });
  }
  skeleton->grossText = w.pages->skeletonProp = kit.Text(page, "Pool", "20");
  AddHelp(page, skeleton);
}

void BuildLife(Wizard& w, fc::Node& page) {
  AddHelp(page, page.AddComponent<LifeProp>());
  const auto& questions = Questions();
  for (size_t q = 0; q < questions.size(); ++q) {
    fc::Node* block = kit.Box(page, "Problem" + std::to_string(q + 1), "column");
    kit.Text(*block, "Question", questions[q].text);
    auto* group = block->AddComponent<fc::ToggleGroup>();
    // Lets the player switch a chosen answer off again, so a question may be left with no answer
    // and readers of the group must expect that.
    group->allowSwitchOff = true;
    for (size_t a = 0; a < questions[q].answers.size(); ++a)
      kit.Toggle(*block, "Answer" + std::to_string(a + 1), questions[q].answers[a], group);
    // The build gets only the group, not the toggles. Slots count from 0 while node names count
    // from 1: problems[0] is the group on "Problem1".
    w.build->problems[q] = group;
  }
}

// Returns the component because the hook that Build stores for leaving the previous page has to
// call it.
SkillProp* BuildSkill(Wizard& w, fc::Node& page) {
  auto* skill = page.AddComponent<SkillProp>();
  skill->ch = w.character;
  AddHelp(page, skill);
  fc::Node* grid = kit.Box(page, "Skills", "grid:2");
  const auto names = Skill().skillStr;
  // Row i, names[i], text[i] and skillProp[i] all stand for skill i, and the buttons pass the same
  // number on.
  for (int i = 0; i < 29; ++i) {
    fc::Node* row = kit.Box(*grid, "Skill" + std::to_string(i), "row");
    kit.Text(*row, "Name", names[i], 22);
    skill->text[i] = kit.Text(*row, "Value", "1", 22);
    // The build wants the node here, not the Text as on the skeleton page. The lookup works by
    // name, so it must follow the creation of "Value" and use the same name.
    w.build->skillProp[i] = row->FindChild("Value");
    kit.Button(*row, "AddBtn", "+", [skill, i] { skill->ADDProp(i); });
    kit.Button(*row, "SubBtn", "-", [skill, i] { skill->SubtractProp(i); });
  }
  skill->grossText = w.pages->skillProp = kit.Text(page, "Pool", "50");
  return skill;
}

void BuildTrait(Wizard& w, fc::Node& page, fc::Node* loadingFilePanel) {
  auto* summary = page.AddComponent<TraitProp>();
  summary->character = w.character;
  // Fills the choice of portraits with the keys "portrait/0" to "portrait/19".
  for (int i = 0; i < 20; ++i) summary->allcharacterImahes.push_back("portrait/" + std::to_string(i));
  fc::Node* card = kit.Box(page, "Card", "row");
  fc::Node* portrait = kit.Button(*card, "CharacterImageBtn", "", [summary] { summary->RandomCharacterImageBtn(); });
  // The portrait is the button's own image, so the picture itself is what the player presses.
  summary->characterImage = portrait->GetComponent<fc::Image>();
  summary->nameText = kit.Text(*card, "NameText", "", 36);
  summary->heightText = kit.Text(*card, "HeightText", "");
  summary->weightText = kit.Text(*card, "WeightText", "");
  for (int k = 0; k < 3; ++k) summary->positionsText[k] = kit.Text(*card, "PositionText" + std::to_string(k + 1), "");
  summary->socialStatus = kit.Text(*card, "SocialStatus", "");
  summary->brawnText = kit.Text(*card, "BrawnText", "");
  summary->gradeText = kit.Text(*card, "GradeText", "");
  fc::Node* traits = kit.Box(page, "Traits", "row");
  for (int k = 0; k < 8; ++k) {
    fc::Node* button = kit.Button(*traits, "Trait" + std::to_string(k), "", [summary, k] { summary->OpenTraitcaptionText(k); });
    // Labels are appended in button order, so traitsText[k] belongs to the button that passes k to
    // OpenTraitcaptionText.
    summary->traitsText.push_back(button->AddComponent<fc::Text>("", 22));
  }
  summary->traitcaptionText = kit.Text(page, "TraitCaption", "", 22);
  auto* finish = page.AddComponent<OpenLoadingFile>();
  finish->character = w.character;
  // The finish button's component gets the slot screen's node, which is why Build makes the slot
  // screen before the pages.
  finish->loadingFilePanel = loadingFilePanel;
  kit.Button(page, "FinishBtn", "完成", [finish] { finish->OpenPanel(); });
}

// Returns the panel so that the slot screen can be given it; StartBtn is reached only through the
// button made here.
fc::Node* BuildLoadingPanel(fc::Node& root) {
  fc::Node* panel = kit.Panel(root, "LoadingPanel", "dialog", fc::Color{0.1f, 0.25f, 0.12f, 1});
  auto* loading = panel->AddComponent<LoadingInterface>();
  loading->captionText = kit.Text(*panel, "CaptionText", "");
  loading->captionText->color = fc::Color::White();
  loading->loadingText = kit.Text(*panel, "LoadingText", "加载中……", 36);
  loading->startGameBtn = kit.Button(*panel, "StartGameBtn", "开始游戏", [loading] { loading->StartBtn(); });
  return panel;
}

// The wizard's own settings: the music button (mute, then back to full
// volume), the volume slider and the way back to the title.
void BuildSettings(fc::Node& root, fc::Node* backHomePanel) {
  fc::Node* bar = kit.Box(root, "CreateSettings", "row");
  auto* settings = bar->AddComponent<CreateSettings>();
  settings->musicImage = "icon/music";
  settings->closeMusicImage = "icon/music-off";
  settings->backHomePanel = backHomePanel;
  fc::Node* music = kit.Button(*bar, "MusicBtn", "音乐", [settings] { settings->OpenOrCloseMusic(0); });
  // Reads the path set a few lines above, so that assignment has to stay ahead of this one. The
  // picture begins with the icon for music on.
  settings->musicBtn = kit.Picture(*music, "MusicImage", settings->musicImage, 40, 40);
  auto* volume = bar->AddChild("VolumeSlider")->AddComponent<fc::Slider>();
  // The range is set before the listener is attached, so setting it up can't call MusicVolum.
  volume->minValue = -80;
  volume->maxValue = 0;
  volume->onValueChanged.AddPersistentListener([settings](float value) { settings->MusicVolum(value); });
  kit.Button(*bar, "OpenBackHomeBtn", "返回标题", [settings] { settings->OpenBackHomePanel(); });
}

}  // namespace

// The order matters: the character, the popup, the tabs, the loading panel and the slot screen
// come before the pages, whose builders copy those pointers as they run.
void Build(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  root.AddComponent<fc::Image>("bg/pitch");
  fc::Node* characterNode = kit.Box(root, "Character", "stack");
  // Filled by position, so the order of Wizard's fields matters here. The four nulls are replaced
  // below, before a page builder reads them.
  Wizard w{&root, characterNode->AddComponent<Character>(), nullptr, nullptr, nullptr, nullptr};
  w.build = characterNode->AddComponent<SetCharacterProp>();
  w.build->character = w.character;
  w.build->captionPanel = screen_parts::ErrorPanel(root);

  fc::Node* wizard = kit.Box(root, "Wizard", "column");

  fc::Fill(*wizard, fc::Color{1, 1, 1, 0.94f});
  w.pages = wizard->AddComponent<InterfaceOption>();
  // Sets both popup members, the label through the reference. A page built before this would keep
  // a null popup.
  w.message = MessagePanel(root, w.messageText);
  w.pages->panel = w.message;
  w.pages->text = w.messageText;
  fc::Node* tabs = kit.Box(*wizard, "Tabs", "row");
  for (int i = 0; i < 6; ++i) {
    fc::Node* tab = kit.Image(*tabs, "Tab" + std::to_string(i), "")->node();
    tab->AddComponent<fc::Text>(kTabTitles[i], 24);
    w.pages->interfaceOptions[i] = tab->GetComponent<fc::Image>();
    w.pages->backGround[i] = "mark/tab";
    w.pages->selectbackGround[i] = "mark/tab-chosen";
  }
  // Made first because slot_screen::Build takes it as an argument.
  fc::Node* loadingPanel = BuildLoadingPanel(root);
  slot_screen::Buttons store;
  store.storeNew = true;
  LoadingInformation* slots = slot_screen::Build(root, store, w.character, loadingPanel);

  for (int i = 0; i < 6; ++i) {
    fc::Node* page = kit.Box(*wizard, kPageNames[i], "column");
    // Only the first page starts active; the other five are built in full now, so hooks and shared
    // pointers can reach them before they are shown.
    page->SetActiveFlag(i == 0);
    w.pages->options[i] = page;
    switch (i) {
      case 0: BuildBaseInformation(w, *page); break;
      case 1: BuildFamily(w, *page); break;
      case 2: BuildSkeleton(w, *page); break;
      case 3: BuildLife(w, *page); break;
      case 4: {
        SkillProp* skill = BuildSkill(w, *page);
        // A local copy of the pointer, since the hook runs after Build has returned and w is gone
        // by then.
        SetCharacterProp* build = w.build;
        // Stored in slot 3, the questionnaire, though set while building page 4, because it needs
        // that page's SkillProp. The clears stand ahead of CreateCharacterSkillProp, as after it
        // they would act on its result, and NewSkillProp comes last, once the character's skills
        // are made.
        w.pages->onLeave[3] = [build, skill] {
          build->ClerCharacterSkillProp();
          build->ClearLifeTrait();
          build->CreateCharacterSkillProp();
          skill->NewSkillProp();
        };
        break;
      }
      default: BuildTrait(w, *page, slots->node()); break;
    }
    fc::Node* nav = kit.Box(*page, "Navigation", "row");
    InterfaceOption* pages = w.pages;
    // Each button passes its own page's index. The first page has no way back, and the last has no
    // continue button, as its finish button leads on.
    if (i > 0) kit.Button(*nav, "BackBtn", "返回", [pages, i] { pages->BackBtn(i); });
    if (i < 5) kit.Button(*nav, "ContinueBtn", "继续", [pages, i] { pages->ContinueBtn(i); });
  }
  SetCharacterProp* build = w.build;
  // Together with slot 3 set above, the steps follow the page order: the front part after the
  // skeleton page, the skills after the questionnaire, the back part after the skill page. The
  // remaining slots get no hook here.
  w.pages->onLeave[2] = [build] { build->CreateCharacterFrontProp(); };
  w.pages->onLeave[4] = [build] { build->CreateCharacterBackProp(); };

  fc::Node* home = kit.Panel(root, "BackHomePanel", "dialog", fc::Color{1, 1, 0.95f, 1});
  kit.Text(*home, "Question", "返回标题画面？创建的球员不会被保存。");
  // The runtime is looked up when the button is pressed, not while the screen is being built.
  kit.Button(*home, "BackHomeBtn", "确定", [] { fc::Runtime::Current()->LoadScreenSetAsync("MainInterface"); });
  kit.Closer(*home, "CancelBtn", "取消");
  // Comes after the dialog, because the settings bar keeps a pointer to it for its return button.
  BuildSettings(root, home);
}

}  // namespace create_people_screen
