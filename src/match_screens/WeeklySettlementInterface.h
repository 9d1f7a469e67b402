#pragma once
// The weekly settlement screen: the week's league match with the user's own
// line, the change of every level since the last weekly snapshot, the week's
// income; it takes the next snapshot, saves the game and leads to the season
// settlement on 1 August.
#include <array>
#include <string>
#include <vector>

#include "loop/WeeklySettlementSystem.h"
#include "platform/Component.h"

namespace fc {
class Image;
class Node;
class Text;
}  // namespace fc

class WeeklySettlementInterface : public fc::Component {
 public:
  // The thirteen widgets of one match line.
  struct MatchLine {
    fc::Text* team1NameText = nullptr;
    fc::Text* team2NameText = nullptr;
    fc::Image* image = nullptr;
    fc::Text* scoreText = nullptr;
    fc::Text* goalsText = nullptr;
    fc::Text* assistText = nullptr;
    fc::Text* yellowCardText = nullptr;
    fc::Text* redCardText = nullptr;
    fc::Text* SHOText = nullptr;
    fc::Text* PASText = nullptr;
    fc::Text* DEFText = nullptr;
    fc::Text* PIRText = nullptr;
    fc::Text* MVPText = nullptr;
  };
  // One attribute group: value texts, change images and change texts by row.
  struct AttributeRows {
    std::vector<fc::Text*> value;
    std::vector<fc::Image*> images;
    std::vector<fc::Text*> text;
  };

  MatchLine math1, math2;
  std::array<std::string, 4> mathSprites;  // win, draw, defeat, no match
  AttributeRows talent, mental, skill, position;
  std::string addImage, subImage;
  // contractWeeklySalaryText .. otherIncomeText, in the screen's order.
  std::array<fc::Text*, 13> moneyTexts{};
  fc::Text* weeklyIncomeText = nullptr;
  fc::Node* seasonSettlementPanel = nullptr;
  fc::Node* messagePanel = nullptr;  // tells how the save went

  void OnShow() override;
  void SaveGame();
  void CloseWeeklySettlementPanel();
  static int CaeerOfWeek(const std::string& caeerName);

 private:
  void ShowMatch(MatchLine& line, const WeeklySettlementSystem::Match* match);
  void ShowChanges(AttributeRows& rows, const std::vector<int>& now, const std::vector<int>& before);
};
