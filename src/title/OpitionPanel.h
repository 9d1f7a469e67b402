#pragma once
// A help pager of ten pages: next and back move one page within 0..9 (the
// bounds are fixed, whatever the number of page panels); the button that
// can go no further turns grey but stays pressable.
#include <vector>

#include "platform/Component.h"

namespace fc {
class Image;
class Node;
}

class OpitionPanel : public fc::Component {
 public:
  static constexpr int kLastPage = 9;

  std::vector<fc::Node*> panels;
  int panelIndex = 0;
  fc::Image* backBtn = nullptr;
  fc::Image* nextBtn = nullptr;

  void OnShow() override;
  void NextBtn();
  void BackBtn();

 private:
  void Turn(int step);
  void Colour();
  void ShowPage(int index, bool shown);
  bool coloured_ = false;
};
