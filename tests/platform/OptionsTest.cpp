// The program's options: the developer screen option and its errors.
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/ScreenSetCatalog.h"
#include "platform/ScreenSets.h"

using namespace fc;

TEST(Options, DevScreenTakesARegisteredScreenSetName) {
  std::string error;
  auto options = ParseOptions({"--dev-screen", "WidgetTest", "--port", "0"}, error);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->devScreen, "WidgetTest");
  EXPECT_EQ(options->port, 0);
  // A missing value and an empty one are both refused, and the error must name the option so the
  // user can see which argument was wrong.
  for (auto args : {std::vector<std::string>{"--dev-screen"}, {"--dev-screen", ""}}) {
    EXPECT_FALSE(ParseOptions(args, error));
    EXPECT_NE(error.find("--dev-screen"), std::string::npos);
  }
  // The lookups below need the catalogue registered first.
  RegisterScreenSets();
  EXPECT_TRUE(ScreenSets::Find("WidgetTest"));
  EXPECT_TRUE(ScreenSets::Find("UnderConstruction"));
}
