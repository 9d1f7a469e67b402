#pragma once
// The manager's office, one of the club's rooms: six pages about contracts
// that only show and hide panels, and the second and third story plots.
#include <vector>

#include "career/StoryState.h"
#include "platform/Component.h"

namespace fc {
class Node;
}

class Manager_officeInterface : public fc::Component {
 public:
  fc::Node* characterDialoguePanel = nullptr;
  std::vector<fc::Node*> allPanels;  // the six contract pages
  fc::Node* closePanel = nullptr;

  // The story state, saved with the game.
  static inline bool& isLwzPlot2 = StoryState::Running().isLwzPlot2;
  static inline bool& isLwzPlot3 = StoryState::Running().isLwzPlot3;

  // The show handler: hides the pages, then the plot 2 and plot 3 triggers.
  void OnShow() override;
  void OpenPanel(int index);
  void ClosePanel();

  // The plot that a visit today starts: 2 inside plot 2's window, 3 from 14
  // May to 30 July 2023 after plot 2; 0 for none.
  static int PlotDue();

  static void Reset() { isLwzPlot2 = isLwzPlot3 = false; }
};

// A contract page of the office: its panels, the chosen entry (-1 none) and
// the open button that shows the chosen entry's panel. Nothing in the game
// changes.
class ContractPageInterface : public fc::Component {
 public:
  std::vector<fc::Node*> allPanels;
  fc::Node* closePanel = nullptr;
  int index = -1;

  void OnShow() override;
  void ChooseBtn(int value) { index = value; }
  virtual void OpenPanel();
  void ClosePanel();
};

class Renewal_of_contractInterface : public ContractPageInterface {};
class RentalInterface : public ContractPageInterface {};
class Salary_increaseInterface : public ContractPageInterface {};
class TransferInterface : public ContractPageInterface {};

// Contract termination: a main view that entry 1 replaces.
class Termination_of_contractInterface : public ContractPageInterface {
 public:
  fc::Node* mainInterface = nullptr;
  void OnShow() override;
  void OpenPanel() override;
};

// Another club's offer: the chosen entry opens a popup; closing goes back.
class OtherTeamPaymentInter : public fc::Component {
 public:
  fc::Node* backPanel = nullptr;
  fc::Node* popup = nullptr;
  fc::Node* closePanel = nullptr;
  int index = -1;

  void ChooseBtn(int value) { index = value; }
  void OpenPanel();
  void ClosePanel();
};
