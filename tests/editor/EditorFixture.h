#pragma once
// The editing tool's screen set running on a runtime, with its browser
// component and the club tree at hand.
#include <gtest/gtest.h>

#include <string>

#include "club/Team.h"
#include "editor/TeamEditingToolChooseTeamInterface.h"
#include "editor/TeamEditingToolScreen.h"
#include "platform/Driver.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"

class EditorScreen : public testing::Test {
 protected:
  // Opens the tool and runs its first frame, which builds the database.
  void Open() {
    fc::ScreenSets::Register(team_editing_tool_screen::kScreenSetName, team_editing_tool_screen::Build);
    ASSERT_TRUE(runtime.LoadScreenSet(team_editing_tool_screen::kScreenSetName));
    driver.Frame();
    tool = runtime.root()->GetComponent<TeamEditingToolChooseTeamInterface>();
    ASSERT_NE(tool, nullptr);
  }
  fc::Node* League(const std::string& continent, const std::string& country, const std::string& league) {
    return tool->clubGameObject->Find(continent + "/" + country + "/" + league);
  }
  void Press(const std::string& path) {
    auto result = driver.Press(path);
    ASSERT_TRUE(result) << path << ": " << result.message;
  }

  fc::Runtime runtime;
  fc::Driver driver{runtime};
  TeamEditingToolChooseTeamInterface* tool = nullptr;
};
