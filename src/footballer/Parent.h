#pragma once
// One parent of a footballer: name, occupation and body. Generated
// footballers' parents carry only a name; the user's get all four.
#include <string>

#include "platform/FieldList.h"

class Parent {
 public:
  std::string parentName;
  std::string career;
  int height = 0;
  int weight = 0;

  SAVE_FIELDS(Parent, parentName, career, height, weight)
};
