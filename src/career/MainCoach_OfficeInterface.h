#pragma once
// The head coach's office: the coach of the user's club and the user's
// standing with him, the request panels, and asking the coach questions.
// Beside it the coach dialogue box that every office request answers in.
#include <string>
#include <vector>

#include "career/OfficeState.h"
#include "platform/Component.h"

namespace fc {
class Node;
class Text;
}

class MainCoach_OfficeDialogue : public fc::Component {
 public:
  using DialogueText = OfficeState::DialogueText;

  fc::Node* Dialogue = nullptr;
  fc::Node* gameMainInterface = nullptr;
  fc::Node* clubPanel = nullptr;
  // The lines the box shows next, in speaking order; every request refills them.
  static inline std::vector<DialogueText>& dialogueTexts = OfficeState::Running().dialogueTexts;
  fc::Text* nameText = nullptr;
  fc::Text* dialogueText = nullptr;
  int dialogueIndex = 0;

  void OnShow() override;
  void NextDialogueText();
  // Closes the box and the club screen and goes back to the main screen.
  void BackBtn();

  static void Reset() { dialogueTexts.clear(); }
};

class MainCoach_OfficeInterface : public fc::Component {
 public:
  std::vector<fc::Node*> allPanels;
  fc::Node* closePanel = nullptr;
  fc::Node* Dialogue = nullptr;
  fc::Node* weeklySettlementPanel = nullptr;
  fc::Node* popupPanel = nullptr;
  fc::Text* popupText = nullptr;
  fc::Text* mainCoachName = nullptr;
  fc::Text* mainCoachRank = nullptr;
  fc::Text* mainCoachLineup = nullptr;
  fc::Text* mainCoachStyle = nullptr;
  fc::Text* mainCoachTrustValue = nullptr;
  fc::Text* teamPosition = nullptr;
  fc::Text* position = nullptr;
  fc::Text* penaltyOrder = nullptr;
  fc::Text* freeKickOrder = nullptr;
  fc::Text* uniformNumber = nullptr;
  // From this date a question is possible again; not saved.
  int& year = OfficeState::Running().questionYear;
  int& month = OfficeState::Running().questionMonth;
  int& day = OfficeState::Running().questionDay;

  void OnShow() override;
  void OpenPanel(int index);
  void ClosePanel();
  void AskQuestions();
};
