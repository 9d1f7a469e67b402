#pragma once
// The two dialogue panels and the monologue panel as builders: the story
// dialogue (林晚舟), the main screen's dialogue (the head coach) and the
// footballer's monologue that a closed story shows. Each is built hidden.
namespace fc {
class Node;
}
class CharacterDialogueInterface;
class GameMainInterfaceDialogue;
class PlotDialogueInterface;

namespace dialogue_panels {

// "characterDialoguePanel", playing assets/dialogue/story.txt.
CharacterDialogueInterface& BuildStory(fc::Node& parent);
// "gameMainInterfaceDialoguePanel", playing assets/dialogue/main.txt.
GameMainInterfaceDialogue& BuildMain(fc::Node& parent);
// "plotDialoguePanel": the portrait, the name, the monologue text (the
// panel's second text) and a close button.
PlotDialogueInterface& BuildMonologue(fc::Node& parent);

}  // namespace dialogue_panels
