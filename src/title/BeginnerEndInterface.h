#pragma once
// The end-of-youth-stage panel's only button: back to the title screen.
#include "platform/Component.h"

class BeginnerEndInterface : public fc::Component {
 public:
  void HomepageBtn();
};
