#pragma once
// The residence's developer set running on a new career's world (the user in
// club 1, in the city "北京东"), driven as the page drives it.
#include <gtest/gtest.h>

#include <string>

#include "footballer/Character.h"
#include "platform/Driver.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "residence/ResidenceLeaseOfHousesInterface.h"
#include "residence/ResidencePurchasePropertyInterface.h"
#include "residence/ResidenceScreen.h"
#include "game/LoadPlayer.h"

class ResidenceFixture : public testing::Test {
 protected:
  using R = ResidencePurchasePropertyInterface;

  void SetUp() override {
    fc::ScreenSets::Register("ResidenceTest", residence_screen::BuildDevScreenSet);
    ASSERT_TRUE(runtime.LoadScreenSet("ResidenceTest"));
    user = LoadPlayer::playerCharacter;
    ASSERT_NE(user, nullptr);
    user->location = "北京东";
    driver.Frame();
  }

  void Press(const std::string& path) {
    auto result = driver.Press("residencePanel/" + path);
    ASSERT_TRUE(result) << path << ": " << result.message;
  }
  std::string Read(const std::string& path) { return driver.ReadText("residencePanel/" + path); }
  bool Shown(const std::string& path) { return driver.IsShown("residencePanel/" + path); }

  // Opens a screen of the hub: "purchaseBtn", "leaseBtn", "sellingBtn" or
  // "enteringResidentialBtn".
  void Open(const std::string& button) {
    if (!Shown("ResidenceMainInterface")) driver.Find("residencePanel/ResidenceMainInterface")->Show();
    Press("ResidenceMainInterface/menu/" + button);
    driver.Frame();
  }

  // The offer of slot k (0..3) on the purchase or lease screen.
  R::HouseRef Offer(const R::HouseList& list, const std::string& screen, int k) {
    auto* node = driver.Find("residencePanel/" + screen);
    int index = -1;
    if (auto* buy = node->GetComponent<R>()) index = *buy->Indexes()[static_cast<size_t>(k)];
    if (auto* lease = node->GetComponent<ResidenceLeaseOfHousesInterface>())
      index = *lease->Indexes()[static_cast<size_t>(k)];
    return index >= 0 ? list[static_cast<size_t>(index)] : nullptr;
  }

  fc::Runtime runtime;
  fc::Driver driver{runtime};
  Character* user = nullptr;
};
