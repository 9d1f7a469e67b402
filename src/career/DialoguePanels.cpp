/*
 * Builds the node trees of three dialogue screens and wires the widgets into the component that
 * runs on each one. The story and main-screen builders create the panel and its component, load
 * the script and the background list, and then pass both to BuildPanel, which fills in the fields
 * the two share. BuildStory goes on afterwards to add its answer area inside the box BuildPanel
 * made. The monologue panel reuses just the portrait helpers and gets its own simpler layout.
 */
#include "career/DialoguePanels.h"

#include <string>

#include "career/CharacterDialogueInterface.h"
#include "career/GameMainInterfaceDialogue.h"
#include "career/PlotDialogueInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/ScreenKit.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "slot_screens/ScreenParts.h"
#include "tutorial/TextAsset.h"

namespace dialogue_panels {
namespace {

const fc::Kit& kit = screen_parts::kit;

constexpr int kPortraits = 20;
const fc::Color kBox{1, 1, 0.97f, 0.95f};

// A sprite's place in the list equals the number in its name, from "portrait/0" at index 0 to
// "portrait/19" at index 19, so an index alone picks the picture.
std::vector<std::string> Portraits() {
  std::vector<std::string> sprites;
  for (int i = 0; i < kPortraits; ++i) sprites.push_back("portrait/" + std::to_string(i));
  return sprites;
}

// A portrait of a fixed size; the node holds the picture in its child "sprite".
fc::Node* Portrait(fc::Node& parent, const std::string& name, const std::string& sprite, int size = 120) {
  // The picture component sits on the child "sprite", so its parent is the frame node. Callers
  // that need the image itself go back down through that child's name.
  return kit.Picture(parent, name, sprite, size, size)->node()->parent();
}

// The panel both engines play on: the background is the panel's own image;
// the dialogue box holds the two portraits and names, the text in a scroll
// view, the continue button and (for the story) the answer buttons.
void BuildPanel(fc::Node& panel, DialogueEngine& engine, const std::string& partnerSprite) {
  // Stored before the widgets are made; BuildStory reads this field after the call to find the
  // dialogue box.
  engine.panel = &panel;
  engine.allCharacterImages = Portraits();
  fc::Node* box = kit.Box(panel, "dialogBox", "column", 900);
  engine.colors.push_back(box->AddComponent<fc::Image>("", kBox));
  fc::Node* speakers = kit.Box(*box, "speakers", "row");
  engine.partnerImage = Portrait(*speakers, "partnerImage", partnerSprite);
  engine.speakerNameText = kit.Text(*speakers, "speakerNameText", "", 30);
  engine.playNameText = kit.Text(*speakers, "playNameText", "", 30);
  engine.playerImage = Portrait(*speakers, "playerImage", "portrait/0");
  fc::Node* scroll = kit.Box(*box, "scrollView", "column");
  engine.scrollView = scroll->AddComponent<fc::ScrollView>();
  engine.conTextText = kit.Text(*scroll, "conTextText", "", 30);
  // The handler holds the engine by reference, so the engine has to live as long as the button.
  // Both belong to the same panel.
  engine.continueBtn = kit.Button(*box, "continueBtn", "继续", [&engine] { engine.GetText(); });
  // The button starts inactive, and no builder here switches it on.
  engine.continueBtn->SetActiveFlag(false);
}

}  // namespace

CharacterDialogueInterface& BuildStory(fc::Node& parent) {
  fc::Node* panel = kit.Panel(parent, "characterDialoguePanel", "dialog", std::nullopt);
  panel->AddComponent<fc::Image>("bg/map");
  auto* story = panel->AddComponent<CharacterDialogueInterface>();
  story->textAsset = TextAsset::Read("dialogue/story.txt");
  // The first entry repeats the picture the panel was given above, so the starting background is
  // also in the list. BuildMain keeps the same rule with "bg/pitch".
  story->backgroundImages = {"bg/map", "bg/office"};
  // The full picture of 林晚舟, faded in over the panel by the picture lines.
  fc::Node* picture = Portrait(*panel, "characterBackGroundImage", "portrait/林晚舟", 240);
  // This field takes the image component, while Portrait returns the frame around it. The lookup
  // is not checked, so the child must keep the name "sprite".
  story->characterBackGroundImage = picture->FindChild("sprite")->GetComponent<fc::Image>();
  BuildPanel(*panel, *story, "portrait/林晚舟");
  // Has to follow BuildPanel, which sets the panel field and creates "dialogBox"; before that call
  // there is no box to find.
  story->choosePanel = kit.Box(*story->panel->FindChild("dialogBox"), "choosePanel", "row");
  // One icon path for each answer style, in the order of kAnswerStyles, so a style and its icon
  // share an index.
  for (std::string_view style : DialogueEngine::kAnswerStyles) story->chooseImages.push_back("icon/" + std::string(style));
  // The function captures nothing, so the template does not depend on any local of this builder.
  story->chooseBtnTemplate = fc::NodeTemplate("chooseBtn", [](fc::Node& option) {
    option.AddComponent<fc::Layout>("column");
    option.AddComponent<fc::Image>("mark/");
    option.AddComponent<fc::Button>();
    kit.Text(option, "style", "", 26);
  });
  return *story;
}

GameMainInterfaceDialogue& BuildMain(fc::Node& parent) {
  fc::Node* panel = kit.Panel(parent, "gameMainInterfaceDialoguePanel", "dialog", std::nullopt);
  panel->AddComponent<fc::Image>("bg/pitch");
  auto* dialogue = panel->AddComponent<GameMainInterfaceDialogue>();
  dialogue->textAsset = TextAsset::Read("dialogue/main.txt");
  dialogue->backgroundImages = {"bg/pitch", "bg/gym", "bg/counselling", "bg/dressing"};
  BuildPanel(*panel, *dialogue, "portrait/coach");
  return *dialogue;
}

PlotDialogueInterface& BuildMonologue(fc::Node& parent) {
  fc::Node* panel = kit.Panel(parent, "plotDialoguePanel", "dialog", std::nullopt);
  panel->AddComponent<fc::Image>("", kBox);
  auto* monologue = panel->AddComponent<PlotDialogueInterface>();
  monologue->allPlayerImages = Portraits();
  fc::Node* head = kit.Box(*panel, "head", "row");
  // Unlike the engines' playerImage, which is the frame node, this one is the image component
  // inside it.
  monologue->playerImage = Portrait(*head, "playerImage", "portrait/0")->FindChild("sprite")->GetComponent<fc::Image>();
  monologue->playerName = kit.Text(*head, "playerName", "", 30);
  // No field keeps this text. It is the panel's second text because playerName is created before
  // it, so another text added ahead of it would shift that position.
  kit.Text(*panel, "monologueText", "", 28);
  kit.Button(*panel, "closeBtn", "继续", [panel] { panel->Hide(); });
  return *monologue;
}

}  // namespace dialogue_panels
