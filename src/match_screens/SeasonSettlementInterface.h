#pragma once
// The season settlement screen: the closed season's matches, goals, assists
// and league position of the user, with the award and competition lines that
// the youth stage never fills, and the way to the save-slot screen.
#include <array>
#include <vector>

#include "platform/Component.h"

namespace fc {
class Node;
class Text;
}  // namespace fc

class SeasonSettlementInterface : public fc::Component {
 public:
  // The seven texts of one detailed panel.
  struct DetailedPanel {
    fc::Text* competitionCount = nullptr;
    fc::Text* allGoalsCount = nullptr;
    fc::Text* allAssistCount = nullptr;
    fc::Text* goldenGlobeAward = nullptr;
    fc::Text* goldenShoeAward = nullptr;
    fc::Text* assistKing = nullptr;
    fc::Text* bestPosition = nullptr;
  };

  fc::Text* timeText = nullptr;
  std::vector<fc::Node*> allDataPanel;
  std::vector<fc::Node*> allDetailedDataPanel;
  fc::Node* loadingFile = nullptr;
  fc::Text *dataPanel1CompetitionCount = nullptr, *dataPanel1AllGoalsCount = nullptr,
           *dataPanel1AllAssistCount = nullptr, *dataPanel1WorldFootballPlayerOfTheYear = nullptr,
           *dataPanel1RegionalFootballPlayerOfTheYear = nullptr, *dataPanel1BestYoungPlayer = nullptr,
           *dataPanel1FairPlayAward = nullptr, *dataPanel1BestPlayerOfMonth = nullptr;
  fc::Text *dataPanel2LeagueRank = nullptr, *dataPanel2NationalCupRank = nullptr,
           *dataPanel2InternationalChampionsCupRank = nullptr, *dataPanel2WorldChampionsCupRank = nullptr,
           *dataPanel2InternationalCupRank = nullptr, *dataPanel2WorldCupPreliminariesRank = nullptr,
           *dataPanel2WorldCupRank = nullptr;
  std::array<DetailedPanel, 6> panels;
  bool isDataPanel1 = true;
  int detailedDataIndex = 0;

  void OnShow() override;
  void ChangeDataPanel();
  void SubDetailedDataPanel();
  void AddDetailedDataPanel();
  void OpenLoadingFile();
  void GetDataPanel();
  void GetDetailedDataPanel();
};
