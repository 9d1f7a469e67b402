#pragma once
// The summary page's finishing button: a footballer with trait 12 may gain a
// bonus trait, then the save-slot screen opens.
#include "platform/Component.h"

class Character;
namespace fc {
class Node;
}

class OpenLoadingFile : public fc::Component {
 public:
  fc::Node* loadingFilePanel = nullptr;
  Character* character = nullptr;

  void OpenPanel();
};
