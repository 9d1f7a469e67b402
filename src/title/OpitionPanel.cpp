/*
 * Moves through the help pages and greys the button at either end; NextBtn and BackBtn both go
 * through Turn, which hides the old page before showing the new one.
 */
#include "title/OpitionPanel.h"

#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Node.h"

void OpitionPanel::OnShow() {
  if (coloured_) return;
  coloured_ = true;
  Colour();
}

void OpitionPanel::ShowPage(int index, bool shown) {
  if (index >= 0 && index < static_cast<int>(panels.size()) && panels[index] != nullptr) panels[index]->SetActive(shown);
}

// From page 9 a step of 1 gives 10, so the page stays and only the colours are set again.
void OpitionPanel::Turn(int step) {
  const int next = panelIndex + step;
  if (next >= 0 && next <= kLastPage) {
    ShowPage(panelIndex, false);
    panelIndex = next;
    ShowPage(panelIndex, true);
  }
  Colour();
}

void OpitionPanel::NextBtn() { Turn(1); }
void OpitionPanel::BackBtn() { Turn(-1); }

void OpitionPanel::Colour() {
  if (backBtn) backBtn->color = panelIndex == 0 ? fc::Color::Grey() : fc::Color::White();
  if (nextBtn) nextBtn->color = panelIndex == kLastPage ? fc::Color::Grey() : fc::Color::White();
}
