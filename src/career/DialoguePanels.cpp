#include "career/DialoguePanels.h"

#include <string>

#include "career/CharacterDialogueInterface.h"
#include "career/GameMainInterfaceDialogue.h"
#include "career/PlotDialogueInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "saves/ScreenParts.h"
#include "tutorial/TextAsset.h"

namespace dialogue_panels {
namespace {

using screen_parts::Box;
using screen_parts::Label;

constexpr int kPortraits = 20;
const fc::Color kBox{1, 1, 0.97f, 0.95f};

std::vector<std::string> Portraits() {
  std::vector<std::string> sprites;
  for (int i = 0; i < kPortraits; ++i) sprites.push_back("portrait/" + std::to_string(i));
  return sprites;
}

fc::Node* Portrait(fc::Node& parent, const std::string& name, const std::string& sprite) {
  fc::Node* node = Box(parent, name, "stack");
  auto* layout = node->GetComponent<fc::Layout>();
  layout->width = layout->height = 120;
  node->AddChild("sprite")->AddComponent<fc::Image>(sprite);
  return node;
}

// The panel both engines play on: the background is the panel's own image;
// the dialogue box holds the two portraits and names, the text in a scroll
// view, the continue button and (for the story) the answer buttons.
void BuildPanel(fc::Node& panel, DialogueEngine& engine, const std::string& partnerSprite) {
  engine.panel = &panel;
  engine.allCharacterImages = Portraits();
  fc::Node* box = Box(panel, "dialogBox", "column");
  engine.colors.push_back(box->AddComponent<fc::Image>("", kBox));
  fc::Node* speakers = Box(*box, "speakers", "row");
  engine.partnerImage = Portrait(*speakers, "partnerImage", partnerSprite);
  engine.speakerNameText = Label(*speakers, "speakerNameText", "", 30);
  engine.playNameText = Label(*speakers, "playNameText", "", 30);
  engine.playerImage = Portrait(*speakers, "playerImage", "portrait/0");
  fc::Node* scroll = Box(*box, "scrollView", "column");
  engine.scrollView = scroll->AddComponent<fc::ScrollView>();
  engine.conTextText = Label(*scroll, "conTextText", "", 30);
  engine.continueBtn = screen_parts::Button(*box, "continueBtn", "继续", [&engine] { engine.GetText(); });
  engine.continueBtn->SetActiveFlag(false);
}

}  // namespace

CharacterDialogueInterface& BuildStory(fc::Node& parent) {
  fc::Node* panel = Box(parent, "characterDialoguePanel", "dialog", false);
  panel->AddComponent<fc::Image>("bg/map");
  auto* story = panel->AddComponent<CharacterDialogueInterface>();
  story->textAsset = TextAsset::Read("dialogue/story.txt");
  story->backgroundImages = {"bg/map", "bg/office"};
  // The full picture of 林晚舟, faded in over the panel by the picture lines.
  fc::Node* picture = Portrait(*panel, "characterBackGroundImage", "portrait/林晚舟");
  picture->GetComponent<fc::Layout>()->width = 240;
  picture->GetComponent<fc::Layout>()->height = 240;
  story->characterBackGroundImage = picture->FindChild("sprite")->GetComponent<fc::Image>();
  BuildPanel(*panel, *story, "portrait/林晚舟");
  story->choosePanel = Box(*story->panel->FindChild("dialogBox"), "choosePanel", "row");
  for (std::string_view style : DialogueEngine::kAnswerStyles) story->chooseImages.push_back("mark/" + std::string(style));
  story->chooseBtnTemplate = fc::NodeTemplate("chooseBtn", [](fc::Node& option) {
    option.AddComponent<fc::Layout>("stack");
    option.AddComponent<fc::Image>("mark/");
    option.AddComponent<fc::Button>();
  });
  return *story;
}

GameMainInterfaceDialogue& BuildMain(fc::Node& parent) {
  fc::Node* panel = Box(parent, "gameMainInterfaceDialoguePanel", "dialog", false);
  panel->AddComponent<fc::Image>("bg/pitch");
  auto* dialogue = panel->AddComponent<GameMainInterfaceDialogue>();
  dialogue->textAsset = TextAsset::Read("dialogue/main.txt");
  dialogue->backgroundImages = {"bg/pitch", "bg/gym", "bg/counselling", "bg/dressing"};
  BuildPanel(*panel, *dialogue, "portrait/coach");
  return *dialogue;
}

PlotDialogueInterface& BuildMonologue(fc::Node& parent) {
  fc::Node* panel = Box(parent, "plotDialoguePanel", "dialog", false);
  panel->AddComponent<fc::Image>("", kBox);
  auto* monologue = panel->AddComponent<PlotDialogueInterface>();
  monologue->allPlayerImages = Portraits();
  fc::Node* head = Box(*panel, "head", "row");
  monologue->playerImage = Portrait(*head, "playerImage", "portrait/0")->FindChild("sprite")->GetComponent<fc::Image>();
  monologue->playerName = Label(*head, "playerName", "", 30);
  Label(*panel, "monologueText", "", 28);
  screen_parts::Button(*panel, "closeBtn", "继续", [panel] { panel->Hide(); });
  return *monologue;
}

}  // namespace dialogue_panels
