#pragma once
// The news screen and the career's news list: the 20 newest items, newest
// first, which every part of the game posts through AddHotNews.
#include <array>
#include <string>
#include <vector>
#include <utility>

#include "career/NewsList.h"
#include "platform/Component.h"
#include "platform/NodeTemplate.h"

namespace fc {
class Image;
class Node;
class Text;
}

class HotNewsInterface : public fc::Component {
 public:
  using HotNews = NewsItem;

  static constexpr size_t kMaxNews = news::kMaxNews;
  // The days after an item's own date on which it can still be answered.
  static constexpr int kAnswerDays = 7;

  fc::Node* hotNewsPanel = nullptr;
  fc::Node* gameMainInterfacePanel = nullptr;
  fc::Node* hotNewsContext = nullptr;  // holds the list rows
  fc::NodeTemplate hotNewsPrefab;      // a row: date and list line texts, and a button
  fc::Node* detailContextPanel = nullptr;
  fc::Text* titleText = nullptr;
  fc::Text* timeText = nullptr;
  fc::Text* contextText = nullptr;
  fc::Image* attitudeForMailIamge = nullptr;
  fc::Node* disagreeBtn = nullptr;
  fc::Node* agreeBtn = nullptr;
  // 0 agree, 1 disagree, 2 agree locked, 3 disagree locked.
  std::array<std::string, 4> chooseBtnImages;
  // 0 agreed, 1 disagreed.
  std::array<std::string, 2> attitudeImages;
  int hotNewIndex = 0;
  static inline std::vector<HotNews>& hotNews = NewsState::Running().hotNews;

  void OnShow() override;
  // Rebuilds the list rows, newest first.
  void GetHotNews();
  // Opens item `index` in the detail view and marks it read.
  void OpenHotNewsBtn(int index);
  void CloseHotNewsConTextPanel();
  void CloseHotNewsPanel();
  // Agree and disagree with the item in the detail view.
  void attitudeForHotNew0();
  void attitudeForHotNew1();

  // What an answer does to the user's footballer, by the item's type.
  static void ApplyAnswer(const std::string& type, bool agree);

  // Adds an item, keeps the list newest first and drops all beyond the 20th.
  static void AddHotNews(HotNews hotnew) { news::AddHotNews(std::move(hotnew)); }

  // The program-start values: an empty list.
  static void Reset();

 private:
  void SetAnswerButtons(bool enabled);
  void ShowMark(int attitude);
  void Answer(int attitude);
};
