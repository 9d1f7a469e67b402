#pragma once
// A plain close button for any panel: hides the node it sits on.
#include "platform/Component.h"

class CloseBtn : public fc::Component {
 public:
  void Close();
};
