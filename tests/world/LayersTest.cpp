// The game's lower folders never include a screen's header: what they share
// with the screens lives in model headers (the career record's groups), so the
// includes run one way, from the screens down.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Headers that declare a screen component: a component class that is not one
// of the records on nodes (the footballer and the club), or a name that says so.
std::set<std::string> ScreenHeaders(const fs::path& src) {
  static const std::regex component(R"(class\s+\w+\s*(final\s*)?:\s*public\s+(fc::Component|\w+Interface|DialogueEngine|ClubRecordTab|CountryTeamTab)\b)");
  std::set<std::string> headers;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (entry.path().extension() != ".h") continue;
    const std::string name = fs::relative(entry.path(), src).generic_string();
    if (name == "footballer/Character.h" || name == "club/Team.h") continue;
    const std::string stem = entry.path().stem().string();
    const bool named = stem.ends_with("Interface") || stem.ends_with("Screen") || stem == "ContinueBtn";
    if (named || std::regex_search(Read(entry.path()), component)) headers.insert(name);
  }
  return headers;
}

TEST(Layers, NoLowerFolderIncludesAScreensHeader) {
  const fs::path src = fs::path(FC_SOURCE_DIR) / "src";
  const std::set<std::string> screens = ScreenHeaders(src);
  ASSERT_TRUE(screens.count("career/MailInterface.h"));
  ASSERT_TRUE(screens.count("game/CreateTeams.h"));
  static const std::regex include(R"re(#include\s+"([^"]+)")re");
  for (const char* folder : {"platform", "calendar", "footballer", "club", "match", "league", "saves", "world"}) {
    for (const auto& entry : fs::directory_iterator(src / folder)) {
      const std::string text = Read(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it)
        EXPECT_FALSE(screens.count((*it)[1].str()))
            << fs::relative(entry.path(), src).generic_string() << " includes " << (*it)[1].str();
    }
  }
}

}  // namespace
