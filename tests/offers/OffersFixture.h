#pragma once
// The offer phase's developer screen set running on a world built directly,
// with the end panel opened and the offers shown.
#include <gtest/gtest.h>

#include <string>

#include "footballer/Character.h"
#include "offers/EndPanelInterface.h"
#include "offers/OffersScreen.h"
#include "offers/RecommendInterface.h"
#include "platform/Driver.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "game/LoadPlayer.h"

class OfferScreen : public testing::Test {
 protected:
  void Open() {
    fc::ScreenSets::Register(offers_screen::kScreenSetName, offers_screen::BuildDevScreenSet);
    ASSERT_TRUE(runtime.LoadScreenSet(offers_screen::kScreenSetName));
    driver.Frame();
    offers = driver.Find("endPanel/recommendPanel")->GetComponent<RecommendInterface>();
  }
  // The end panel opens; the user agrees to see the offers.
  void ShowOffers() {
    Press("toolBar/openEndPanelBtn");
    Press("endPanel/mainInterfacePanel/buttons/acceptRecommendBtn");
  }
  void Press(const std::string& path) {
    auto result = driver.Press(path);
    ASSERT_TRUE(result) << path << ": " << result.message;
  }
  std::string Card(int club) { return "endPanel/recommendPanel/mainPanel/team" + std::to_string(club + 1) + "Card"; }
  std::string Panel(const std::string& path) { return "endPanel/recommendPanel/" + path; }

  fc::Runtime runtime;
  fc::Driver driver{runtime};
  RecommendInterface* offers = nullptr;
};
