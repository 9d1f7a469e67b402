#include "creation/SkeletonProp.h"

#include <string>

#include "platform/Text.h"

void SkeletonProp::ADDProp(int i) {
  int pool = std::stoi(grossText->text);
  int value = std::stoi(text.at(i)->text);
  if (pool <= 0 || value >= maxNumber) return;
  text[i]->text = std::to_string(value + 1);
  grossText->text = std::to_string(pool - 1);
}

void SkeletonProp::SubtractProp(int i) {
  int pool = std::stoi(grossText->text);
  int value = std::stoi(text.at(i)->text);
  if (pool >= 20 || value <= minNumnber) return;
  text[i]->text = std::to_string(value - 1);
  grossText->text = std::to_string(pool + 1);
}
