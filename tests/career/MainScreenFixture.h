#pragma once
// The main screen's developer set running on a new career's world: today
// Monday 1 August 2022, the user in club 1, the news of the club choice.
#include <gtest/gtest.h>

#include <string>

#include "career/GameMainInterface.h"
#include "career/MainScreen.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"

class MainScreenFixture : public testing::Test {
 protected:
  void SetUp() override {
    fc::ScreenSets::Register("MainScreenTest", main_screen::BuildDevScreenSet);
    ASSERT_TRUE(runtime.LoadScreenSet("MainScreenTest"));
    ui = driver.Find("GameMainInterface")->GetComponent<GameMainInterface>();
    user = LoadPlayer::playerCharacter;
    driver.Frame();
  }

  std::string Main(const std::string& path) { return driver.ReadText("GameMainInterface/" + path); }
  void Press(const std::string& path) {
    auto result = driver.Press(path);
    ASSERT_TRUE(result) << path << ": " << result.message;
  }

  fc::Runtime runtime;
  fc::Driver driver{runtime};
  GameMainInterface* ui = nullptr;
  Character* user = nullptr;
};
