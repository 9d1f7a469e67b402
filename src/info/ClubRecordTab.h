#pragma once
// The club tab of the information screens: one footballer's season record
// (the current season live, closed seasons from his records), his career
// statistics over three pages, and the honour and contract panels.
#include <vector>

#include "platform/Component.h"

class Character;
namespace fc {
class Node;
class Text;
}  // namespace fc

class ClubRecordTab : public fc::Component {
 public:
  std::vector<fc::Node*> panels;
  fc::Node* seasonPanel = nullptr;
  fc::Node* careerPanel = nullptr;
  fc::Node* honorPanel = nullptr;
  fc::Node* contractPanel = nullptr;
  fc::Node* careerPanel_CareerPanel = nullptr;
  fc::Node* careerPanel_DatePanel = nullptr;
  std::vector<fc::Node*> careerPanel_DatePanel_Panels;
  std::vector<fc::Text*> careerPanel_DateText;
  fc::Text* seasonTimeText = nullptr;
  fc::Text* seasonTeamNameText = nullptr;
  fc::Text* seasonTeamCountryText = nullptr;
  fc::Text* seasonCompetitionCountText = nullptr;
  fc::Text* seasonGoalsText = nullptr;
  fc::Text* seasonAssistText = nullptr;
  fc::Text* seasonLeagueRankText = nullptr;
  fc::Text* seasonNationalCupRankText = nullptr;
  fc::Text* seasonInternationalChampionsCupText = nullptr;
  fc::Text* seasonWorldChampionsCupText = nullptr;
  fc::Text* seasonAllYellowCardText = nullptr;
  fc::Text* seasonCurrentYellowCardText = nullptr;
  fc::Text* seasonAllRedCardText = nullptr;
  fc::Text* seasonIsSuspensionsText = nullptr;

  void OnShow() override;

  void OpenSeasonPanel();
  void SubSeasonIndex();
  void AddSeasonIndex();
  void OpenCareerPanel();
  void OpenCareerPanel_CareerPanel();
  void OpenCareerPanel_DatePanel();
  void AddCareerPanel_DatePanel_Panels();
  void SubCareerPanel_DatePanel_Panels();
  void OpenHonorPanel();
  void OpenContractrPanel();

  int SeasonIndex() const { return seasonIndex; }
  int PageIndex() const { return careerPanel_DatePanel_PanelsIndex; }

 protected:
  // The footballer the tab shows, looked up at each access.
  virtual Character* Footballer() const = 0;
  // What the user's variant adds when the panel is shown.
  virtual void OnShowExtra() {}

 private:
  int seasonIndex = 0;
  int careerPanel_DatePanel_PanelsIndex = 0;

  void HidePanels();
  void ShowPage();
  void GetSeasonData();
  void GetCareerPanel_DatePanelData();
};
