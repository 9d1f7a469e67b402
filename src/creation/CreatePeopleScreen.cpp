#include "creation/CreatePeopleScreen.h"

#include <string>

#include "creation/BaseInformationPropRule.h"
#include "creation/CreationTables.h"
#include "creation/FamilyProp.h"
#include "creation/InterfaceOption.h"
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
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/ToggleGroup.h"
#include "saves/LoadingInformation.h"
#include "saves/ScreenParts.h"
#include "saves/SlotScreen.h"

namespace create_people_screen {
namespace {

using screen_parts::Box;
using screen_parts::Button;
using screen_parts::Label;

constexpr const char* kPageNames[6] = {"BaseInformation", "Family", "Skeleton", "Life", "Skill", "Trait"};
constexpr const char* kTabTitles[6] = {"基本信息", "父母", "骨骼", "问答", "技巧", "总览"};

// The questionnaire's questions and answers, in the order the build reads them.
struct Question {
  const char* text;
  std::vector<const char*> answers;
};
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

fc::InputField* Input(fc::Node& parent, const std::string& name, const std::string& placeholder) {
  fc::Node* node = parent.AddChild(name);
  auto* input = node->AddComponent<fc::InputField>();
  input->placeholder = placeholder;
  return input;
}

fc::Toggle* AddToggle(fc::Node& parent, const std::string& name, const std::string& label, fc::ToggleGroup* group) {
  fc::Node* node = parent.AddChild(name);
  auto* toggle = node->AddComponent<fc::Toggle>();
  if (group != nullptr) toggle->SetGroup(group);
  node->AddChild("Label")->AddComponent<fc::Text>(label);
  return toggle;
}

// The message popup shared by the pages' checks.
fc::Node* MessagePanel(fc::Node& root, fc::Text*& label) {
  fc::Node* panel = Box(root, "MessagePanel", "dialog", false);
  panel->AddComponent<fc::Image>("", fc::Color{1, 1, 0.95f, 1});
  label = Label(*panel, "Text", "");
  Button(*panel, "CloseBtn", "知道了", [panel] { panel->Hide(); });
  return panel;
}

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
  fc::Node* picker = Box(page, name, "popup", false);
  picker->AddComponent<fc::Image>("", fc::Color{1, 1, 1, 1});
  const auto& codes = BaseInformationPropRule::positionStrs();
  for (int i = 0; i < 13; ++i) Button(*picker, "Position" + std::to_string(i), codes[i], [select, i] { select(i); });
  return picker;
}

void BuildBaseInformation(Wizard& w, fc::Node& page) {
  auto* rule = page.AddComponent<BaseInformationPropRule>();
  auto* months = page.AddComponent<MouthOption>();
  auto* pickers = page.AddComponent<PositionOption>();
  rule->panel = pickers->panel = w.message;
  rule->text = pickers->panelText = w.messageText;

  fc::Node* years = Box(page, "StartYear", "row");
  auto* yearGroup = years->AddComponent<fc::ToggleGroup>();
  const char* yearNames[4] = {"1998", "2006", "2014", "2022"};
  for (int i = 0; i < 4; ++i) w.build->yearToggles[i] = AddToggle(*years, std::string("Year") + yearNames[i], yearNames[i], yearGroup);
  w.build->yearToggles[3]->SetIsOnWithoutNotify(true);

  fc::Node* identity = Box(page, "Identity", "row");
  rule->nameInput = w.build->palyername = w.pages->palyername = Input(*identity, "NameInput", "名字");
  rule->nameInput->onEndEdit.AddPersistentListener([rule](std::string) { rule->InputName(); });
  Button(*identity, "RollNameBtn", "随机名字", [rule] { rule->RollName(); });
  Button(*identity, "RollCharacterBtn", "全部随机", [rule] { rule->RollCharacter(); });

  fc::Node* body = Box(page, "Body", "row");
  rule->heightInput = w.build->heightInput = w.pages->palyerHeight = Input(*body, "HeightInput", "身高(cm)");
  rule->heightInput->onEndEdit.AddPersistentListener([rule](std::string) { rule->InputHeight(); });
  rule->weightInput = w.build->weightInput = w.pages->palyerWeight = Input(*body, "WeightInput", "体重(kg)");
  rule->weightInput->onEndEdit.AddPersistentListener([rule](std::string) { rule->InputWeight(); });
  rule->reachInput = w.build->reachInput = w.pages->reach = Input(*body, "ReachInput", "臂展");

  fc::Node* birth = Box(page, "Birthday", "row");
  auto* month = birth->AddChild("MonthDropdown")->AddComponent<fc::Dropdown>();
  month->AddOption("月份");
  for (int m = 1; m <= 12; ++m) month->AddOption(std::to_string(m));
  auto* day = birth->AddChild("DayDropdown")->AddComponent<fc::Dropdown>();
  rule->monthDropdown = months->monthOption = w.build->month = month;
  rule->dayDropdown = months->dayOption = w.build->day = w.pages->day = day;
  month->onValueChanged.AddPersistentListener([months](int) { months->OptionMonth(); });
  Button(*birth, "RollMonthBtn", "随机月份", [rule] { rule->RollMonth(); });
  Button(*birth, "RollDayBtn", "随机日期", [rule] { rule->RollDay(); });

  fc::Node* foot = Box(page, "Foot", "row");
  auto* footGroup = foot->AddComponent<fc::ToggleGroup>();
  w.build->perferredFood[0] = AddToggle(*foot, "RightFoot", "右脚", footGroup);
  w.build->perferredFood[1] = AddToggle(*foot, "LeftFoot", "左脚", footGroup);
  w.build->perferredFood[0]->SetIsOnWithoutNotify(true);

  fc::Node* country = Box(page, "Country", "row");
  Button(*country, "CountryBtn", "选择国籍", [rule] { rule->OpenSelectCountryPanel(); });
  rule->areaText = w.pages->areaText = Label(*country, "AreaText", "");
  rule->selectCountryPanel = Box(page, "SelectCountryPanel", "popup", false);
  rule->selectCountryPanel->AddComponent<fc::Image>("", fc::Color{1, 1, 1, 1});
  for (int i = 0; i < 34; ++i)
    Button(*rule->selectCountryPanel, "Country" + std::to_string(i), std::string(creation_tables::kCountries[i].country),
           [rule, i] { rule->SelectCountry(i); });

  fc::Node* positions = Box(page, "Positions", "row");
  Button(*positions, "Position1Btn", "擅长位置", [rule] { rule->OpenPosition1Panel(); });
  rule->text1 = pickers->text1 = w.build->position1Text = w.pages->position1 = Label(*positions, "Text1", "");
  Button(*positions, "Position2Btn", "第二位置", [rule] { rule->OpenPosition2Panel(); });
  rule->text2 = pickers->text2 = w.build->position2Text = w.pages->position2 = Label(*positions, "Text2", "");
  Button(*positions, "Position3Btn", "第三位置", [rule] { rule->OpenPosition3Panel(); });
  rule->text3 = pickers->text3 = w.build->position3Text = w.pages->position3 = Label(*positions, "Text3", "");
  pickers->captionText = Label(page, "PositionCaption", "", 22);
  rule->position1Panel = pickers->position1Panel = PositionPicker(page, "Position1Panel", [pickers](int i) { pickers->SelectPosition1(i); });
  rule->position2Panel = pickers->position2Panel = PositionPicker(page, "Position2Panel", [pickers](int i) { pickers->SelectPosition2(i); });
  rule->position3Panel = pickers->position3Panel = PositionPicker(page, "Position3Panel", [pickers](int i) { pickers->SelectPosition3(i); });

  fc::Node* help = Box(page, "Help", "row");
  Button(*help, "Caption1Btn", "开始年份?", [rule] { rule->OpenCaption1(); });
  Button(*help, "Caption2Btn", "身体?", [rule] { rule->OpenCaption2(); });
  Button(*help, "Caption3Btn", "位置?", [rule] { rule->OpenCaption3(); });
  rule->captionPanel = Box(page, "CaptionPanel", "dialog", false);
  rule->captionContext = Label(*rule->captionPanel, "CaptionContext", "", 22);
  fc::Node* caption = rule->captionPanel;
  Button(*caption, "CloseBtn", "关闭", [caption] { caption->Hide(); });
}

void BuildFamily(Wizard& w, fc::Node& page) {
  auto* family = page.AddComponent<FamilyProp>();
  family->panel = w.message;
  family->text = w.messageText;
  auto parent = [&](const std::string& who, const std::string& title, fc::InputField*& input, fc::Text*& career,
                    fc::Text*& height, fc::Text*& weight) {
    fc::Node* row = Box(page, who, "row");
    Label(*row, "Title", title);
    input = Input(*row, "NameInput", title + "的名字");
    career = Label(*row, "Career", "");
    height = Label(*row, "Height", "");
    weight = Label(*row, "Weight", "");
  };
  parent("Father", "父亲", family->fatherNameInput, family->fatherCareer, family->fatherHeight, family->fatherWeight);
  parent("Mother", "母亲", family->motherNameInput, family->motherCareer, family->motherHeight, family->motherWeight);
  family->fatherNameInput->onEndEdit.AddPersistentListener([family](std::string) { family->InputFatherName(); });
  family->motherNameInput->onEndEdit.AddPersistentListener([family](std::string) { family->InputMotherName(); });
  fc::Node* rolls = Box(page, "Rolls", "row");
  Button(*rolls, "RollFatherName", "父亲随机名字", [family] { family->RollFatherName(); });
  Button(*rolls, "RollMotherName", "母亲随机名字", [family] { family->RollMotherName(); });
  Button(*rolls, "FatherRollCareer", "父亲职业", [family] { family->FatherRollCareer(); });
  Button(*rolls, "FatherRollHeight", "父亲身高", [family] { family->FatherRollHeight(); });
  Button(*rolls, "FatherRollWeight", "父亲体重", [family] { family->FatherRollWeight(); });
  Button(*rolls, "MotherRollCareer", "母亲职业", [family] { family->MotherRollCareer(); });
  Button(*rolls, "MotherRollHeight", "母亲身高", [family] { family->MotherRollHeight(); });
  Button(*rolls, "MotherRollWeight", "母亲体重", [family] { family->MotherRollWeight(); });
  family->DrawAll();  // drawn before the page is first seen
  w.build->fatherName = w.pages->fatherName = family->fatherNameInput;
  w.build->motherName = w.pages->motherName = family->motherNameInput;
  w.build->fathercaeer = family->fatherCareer;
  w.build->fatherHeight = family->fatherHeight;
  w.build->fatherWeight = family->fatherWeight;
  w.build->mothercaeer = family->motherCareer;
  w.build->motherHeight = family->motherHeight;
  w.build->motherWeight = family->motherWeight;
}

void BuildSkeleton(Wizard& w, fc::Node& page) {
  auto* skeleton = page.AddComponent<SkeletonProp>();
  const char* parts[5] = {"头部", "身体", "大腿", "小腿", "体能"};
  for (int i = 0; i < 5; ++i) {
    fc::Node* row = Box(page, "Part" + std::to_string(i), "row");
    Label(*row, "Name", parts[i]);
    skeleton->text[i] = w.build->skeletonProp[i] = Label(*row, "Value", "1");
    Button(*row, "AddBtn", "+", [skeleton, i] { skeleton->ADDProp(i); });
    Button(*row, "SubBtn", "-", [skeleton, i] { skeleton->SubtractProp(i); });
  }
  skeleton->grossText = w.pages->skeletonProp = Label(page, "Pool", "20");
}

void BuildLife(Wizard& w, fc::Node& page) {
  const auto& questions = Questions();
  for (size_t q = 0; q < questions.size(); ++q) {
    fc::Node* block = Box(page, "Problem" + std::to_string(q + 1), "column");
    Label(*block, "Question", questions[q].text);
    auto* group = block->AddComponent<fc::ToggleGroup>();
    group->allowSwitchOff = true;
    for (size_t a = 0; a < questions[q].answers.size(); ++a)
      AddToggle(*block, "Answer" + std::to_string(a + 1), questions[q].answers[a], group);
    w.build->problems[q] = group;
  }
}

SkillProp* BuildSkill(Wizard& w, fc::Node& page) {
  auto* skill = page.AddComponent<SkillProp>();
  skill->ch = w.character;
  fc::Node* grid = Box(page, "Skills", "grid:2");
  const auto names = Skill().skillStr;
  for (int i = 0; i < 29; ++i) {
    fc::Node* row = Box(*grid, "Skill" + std::to_string(i), "row");
    Label(*row, "Name", names[i], 22);
    skill->text[i] = Label(*row, "Value", "1", 22);
    w.build->skillProp[i] = row->FindChild("Value");
    Button(*row, "AddBtn", "+", [skill, i] { skill->ADDProp(i); });
    Button(*row, "SubBtn", "-", [skill, i] { skill->SubtractProp(i); });
  }
  skill->grossText = w.pages->skillProp = Label(page, "Pool", "50");
  return skill;
}

void BuildTrait(Wizard& w, fc::Node& page, fc::Node* loadingFilePanel) {
  auto* summary = page.AddComponent<TraitProp>();
  summary->character = w.character;
  for (int i = 0; i < 20; ++i) summary->allcharacterImahes.push_back("portrait/" + std::to_string(i));
  fc::Node* card = Box(page, "Card", "row");
  fc::Node* portrait = Button(*card, "CharacterImageBtn", "", [summary] { summary->RandomCharacterImageBtn(); });
  summary->characterImage = portrait->GetComponent<fc::Image>();
  summary->nameText = Label(*card, "NameText", "", 36);
  summary->heightText = Label(*card, "HeightText", "");
  summary->weightText = Label(*card, "WeightText", "");
  for (int k = 0; k < 3; ++k) summary->positionsText[k] = Label(*card, "PositionText" + std::to_string(k + 1), "");
  summary->socialStatus = Label(*card, "SocialStatus", "");
  summary->brawnText = Label(*card, "BrawnText", "");
  summary->gradeText = Label(*card, "GradeText", "");
  fc::Node* traits = Box(page, "Traits", "row");
  for (int k = 0; k < 8; ++k) {
    fc::Node* button = Button(*traits, "Trait" + std::to_string(k), "", [summary, k] { summary->OpenTraitcaptionText(k); });
    summary->traitsText.push_back(button->AddComponent<fc::Text>("", 22));
  }
  summary->traitcaptionText = Label(page, "TraitCaption", "", 22);
  auto* finish = page.AddComponent<OpenLoadingFile>();
  finish->character = w.character;
  finish->loadingFilePanel = loadingFilePanel;
  Button(page, "FinishBtn", "完成", [finish] { finish->OpenPanel(); });
}

fc::Node* BuildLoadingPanel(fc::Node& root) {
  fc::Node* panel = Box(root, "LoadingPanel", "dialog", false);
  panel->AddComponent<fc::Image>("", fc::Color{0.1f, 0.25f, 0.12f, 1});
  auto* loading = panel->AddComponent<LoadingInterface>();
  loading->captionText = Label(*panel, "CaptionText", "");
  loading->captionText->color = fc::Color::White();
  loading->loadingText = Label(*panel, "LoadingText", "加载中……", 36);
  loading->startGameBtn = Button(*panel, "StartGameBtn", "开始游戏", [loading] { loading->StartBtn(); });
  return panel;
}

}  // namespace

void Build(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  root.AddComponent<fc::Image>("bg/pitch");
  fc::Node* characterNode = Box(root, "Character", "stack");
  Wizard w{&root, characterNode->AddComponent<Character>(), nullptr, nullptr, nullptr, nullptr};
  w.build = characterNode->AddComponent<SetCharacterProp>();
  w.build->character = w.character;
  w.build->captionPanel = screen_parts::ErrorPanel(root);

  fc::Node* wizard = Box(root, "Wizard", "column");
  wizard->AddComponent<fc::Image>("", fc::Color{1, 1, 1, 0.94f});
  w.pages = wizard->AddComponent<InterfaceOption>();
  w.message = MessagePanel(root, w.messageText);
  w.pages->panel = w.message;
  w.pages->text = w.messageText;
  fc::Node* tabs = Box(*wizard, "Tabs", "row");
  for (int i = 0; i < 6; ++i) {
    fc::Node* tab = screen_parts::Picture(*tabs, "Tab" + std::to_string(i), "");
    tab->AddComponent<fc::Text>(kTabTitles[i], 24);
    w.pages->interfaceOptions[i] = tab->GetComponent<fc::Image>();
    w.pages->backGround[i] = "mark/tab";
    w.pages->selectbackGround[i] = "mark/tab-chosen";
  }
  fc::Node* loadingPanel = BuildLoadingPanel(root);
  slot_screen::Buttons store;
  store.storeNew = true;
  LoadingInformation* slots = slot_screen::Build(root, store, w.character, loadingPanel);

  for (int i = 0; i < 6; ++i) {
    fc::Node* page = Box(*wizard, kPageNames[i], "column", i == 0);
    w.pages->options[i] = page;
    switch (i) {
      case 0: BuildBaseInformation(w, *page); break;
      case 1: BuildFamily(w, *page); break;
      case 2: BuildSkeleton(w, *page); break;
      case 3: BuildLife(w, *page); break;
      case 4: {
        SkillProp* skill = BuildSkill(w, *page);
        SetCharacterProp* build = w.build;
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
    fc::Node* nav = Box(*page, "Navigation", "row");
    InterfaceOption* pages = w.pages;
    if (i > 0) Button(*nav, "BackBtn", "返回", [pages, i] { pages->BackBtn(i); });
    if (i < 5) Button(*nav, "ContinueBtn", "继续", [pages, i] { pages->ContinueBtn(i); });
  }
  SetCharacterProp* build = w.build;
  w.pages->onLeave[2] = [build] { build->CreateCharacterFrontProp(); };
  w.pages->onLeave[4] = [build] { build->CreateCharacterBackProp(); };

  fc::Node* home = Box(root, "BackHomePanel", "dialog", false);
  home->AddComponent<fc::Image>("", fc::Color{1, 1, 0.95f, 1});
  Label(*home, "Question", "返回标题画面？创建的球员不会被保存。");
  Button(*home, "BackHomeBtn", "确定", [] { fc::Runtime::Current()->LoadScreenSetAsync("MainInterface"); });
  Button(*home, "CancelBtn", "取消", [home] { home->Hide(); });
  Button(root, "OpenBackHomeBtn", "返回标题", [home] { home->Show(); });
}

}  // namespace create_people_screen
