// The game's two dialogue scripts: every entry the callers start from exists,
// every line they lead to exists, and every road through the answers ends.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/DialogueEngine.h"
#include "tutorial/TextAsset.h"

namespace {

// The rows of one script, kept twice. A road jumps to a line by its id, while a choice is a run of
// neighbouring "&" rows, which only the file order can show.
struct Script {
  std::map<int, std::vector<std::string>> lines;  // by id, the first of an id
  std::vector<std::vector<std::string>> order;     // in file order
};

Script Read(const std::string& name) {
  Script script;
  const auto lines = DialogueEngine::Split(TextAsset::Read(name), "\n");
  // Counting starts at 1 because the first line of the text is not read as a row. The checks are
  // EXPECT, so one run reports each bad row instead of stopping at the first.
  for (size_t n = 1; n < lines.size(); ++n) {
    if (lines[n].empty()) continue;
    auto fields = DialogueEngine::Split(lines[n], ",");
    int id = 0;
    EXPECT_TRUE(fields.size() >= 2 && DialogueEngine::ParseInt(fields[1], id)) << name << " line " << n;
    // Asked before the emplace, which would keep the earlier row silently and hide the repeated
    // id.
    EXPECT_FALSE(script.lines.count(id)) << name << ": id " << id << " twice";
    script.lines.emplace(id, fields);
    script.order.push_back(fields);
  }
  return script;
}

// The answers of the choice that starts at line `id`, in file order.
std::vector<std::vector<std::string>> Choice(const Script& script, int id) {
  std::vector<std::vector<std::string>> answers;
  // With rows 5 "&", 6 "&", 7 "#", a choice at 5 gives rows 5 and 6, and a choice at 6 gives row 6
  // alone. An id whose row is not "&" gives no answers.
  for (size_t i = 0; i < script.order.size(); ++i)
    if (script.order[i][1] == std::to_string(id))
      for (size_t j = i; j < script.order.size() && script.order[j][0] == "&"; ++j) answers.push_back(script.order[j]);
  return answers;
}

// Walks every road from `entry`: each must reach "END" without a cycle.
void ExpectEnds(const Script& script, int entry, std::set<int> road, std::set<std::string>& kinds) {
  ASSERT_TRUE(script.lines.count(entry)) << "no line " << entry;
  ASSERT_FALSE(road.count(entry)) << "a cycle through " << entry;
  road.insert(entry);
  const auto& fields = script.lines.at(entry);
  kinds.insert(fields[0]);
  // Effects are read from field 6 on, in "#" rows only. An item is cut at "@" and its name kept,
  // except in field 7, where the part behind "@" stays: "2@true" is gathered whole there, but as
  // "2" in another field.
  for (size_t f = 6; f < fields.size() && fields[0] == "#"; ++f)
    for (const auto& item : DialogueEngine::Split(fields[f], "、"))
      if (!item.empty()) kinds.insert(DialogueEngine::Split(item, "@")[0] + (f == 7 ? "@" + DialogueEngine::Split(item, "@")[1] : ""));
  int next = 0;
  if (fields[0] == "&") {
    for (const auto& answer : Choice(script, entry)) {
      // For an answer, field 4 is gathered as a kind of its own. The story test counts the answer
      // styles from it.
      kinds.insert(answer[4]);
      ASSERT_TRUE(DialogueEngine::ParseInt(answer[5], next));
      ExpectEnds(script, next, road, kinds);
    }
  } else if (fields[0] != "END") {
    ASSERT_TRUE(DialogueEngine::ParseInt(fields[5], next)) << "line " << entry;
    ExpectEnds(script, next, road, kinds);
  }
}

TEST(DialogueScripts, StoryPlotsEndOnEveryRoadAndUseEveryKind) {
  const Script story = Read("dialogue/story.txt");
  std::set<std::string> used;
  // One set is shared by the three entries, so a kind may turn up on the roads of just one of
  // them. A kind used only in rows that no entry reaches counts as missing.
  for (int entry : {1, 54, 100}) ExpectEnds(story, entry, {}, used);
  for (const char* kind : {"Character0", "Character1", "&", "END", "稳定性经验", "心态经验", "体能经验", "体力值", "心态",
                           "2@true", "2@false", "3@true", "3@false"})
    EXPECT_TRUE(used.count(kind)) << kind;
  int styles = 0;
  // A set counts a style as 0 or 1, so this adds up different styles, however often each one is
  // used.
  for (std::string_view style : DialogueEngine::kAnswerStyles) styles += used.count(std::string(style));
  EXPECT_GE(styles, 6);
}

TEST(DialogueScripts, MainScreenLinesEndAndUseEveryEffect) {
  const Script main = Read("dialogue/main.txt");
  std::set<std::string> used;
  for (int entry : {1, 2, 3, 4, 7, 31, 49, 58, 64, 69}) ExpectEnds(main, entry, {}, used);
  for (const char* kind : {"主教练信任值", "稳定性经验值", "体能经验值", "金钱"}) EXPECT_TRUE(used.count(kind)) << kind;
}

}  // namespace
