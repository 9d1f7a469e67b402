/*
 * Holds the wording of the match news as compile-time tables, which LeagueNews.cpp indexes and
 * turns into news items. The result picks the row, a random variant picks the headline, and the
 * scorer's side picks the body table. Placeholder numbers belong to each text alone, and the
 * values are listed in that order in Headline and Body, so a text and its value list must change
 * together. The winning runs have no placeholders: their pieces are joined around the club's name.
 */
#pragma once
// The texts of the round's match news: headlines and bodies of a footballer's
// two or more goals by result (win, draw, defeat) and side, and the winning
// runs. "{n}" marks the n-th value filled in.
#include <array>

namespace league_news {

// [result 0 win, 1 draw, 2 defeat][k 0..2]
constexpr std::array<std::array<const char*, 3>, 3> kHeadlines = {{
    {"<color=red>{0}</color>的<color=red>{1}</color>在对阵<color=red>{2}</color>时贡献了<color=red>{3}</color>粒进球，帮助<color=red>{4}</color>取得了最终的胜利",
     "凭借着<color=red>{0}</color>的<color=red>{1}</color>粒进球，<color=red>{2}</color>最终战胜了<color=red>{3}</color>。",
     "<color=red>{0}</color>在上一轮比赛中有着优异的发挥，他贡献了<color=red>{1}</color>粒进球并且帮助<color=red>{2}</color>获得了胜利。"},
    {"虽然<color=red>{0}</color>的<color=red>{1}</color>贡献了<color=red>{2}</color>粒进球，但是他们最终还是和<color=red>{3}</color>握手言和。",
     "<color=red>{0}</color>和<color=red>{1}</color>战成了平局，<color=red>{2}</color>的<color=red>{3}</color>在比赛中取得了<color=red>{4}</color>粒进球。",
     "<color=red>{0}</color>的<color=red>{1}</color>在本轮比赛贡献了<color=red>{2}</color>粒进球，不过他们却没能战胜<color=red>{3}</color>，最终取得了一场平局。"},
    {"非常可惜，<color=red>{0}</color>的<color=red>{1}</color>贡献了<color=red>{2}</color>粒进球，不过他们却输给了<color=red>{3}</color>。",
     "尽管<color=red>{0}</color>的<color=red>{1}</color>拼尽全力贡献了<color=red>{2}</color>粒进球，但是他们还是败给了<color=red>{3}</color>。",
     "虽然最终输给了<color=red>{0}</color>，不过<color=red>{1}</color>的<color=red>{2}</color>表现亮眼，贡献了<color=red>{3}</color>粒进球。"},
}};

// [result] of a home scorer.
constexpr std::array<const char*, 3> kHomeBodies = {
    "联赛第{0}轮，<color=red>{1}</color>坐镇主场迎战<color=red>{2}</color>，凭借着<color=red>{3}</color>的<color=red>{4}</color>粒进球，<color=red>{5}</color>最终以<color=red>{6}</color>-<color=red>{7}</color>战胜了对手，成功捍卫了他们的主场，目前<color=red>{8}</color>以{9}分暂列积分榜第{10}位。",
    "联赛第{0}轮，<color=red>{1}</color>坐镇主场迎战<color=red>{2}</color>，依靠<color=red>{3}</color>的<color=red>{4}</color>粒进球，<color=red>{5}</color>最终以<color=red>{6}</color>-<color=red>{7}</color>的比分和对方握手言和，取得了1分。目前<color=red>{8}</color>以{9}分暂列积分榜第{10}位。",
    "联赛第{0}轮，<color=red>{1}</color>坐镇主场迎战<color=red>{2}</color>，虽然<color=red>{3}</color>打入了<color=red>{4}</color>粒进球，但是<color=red>{5}</color>还是输给了<color=red>{6}</color>，本轮没有获取到积分。目前<color=red>{7}</color>以{8}分暂列积分榜第{9}位。",
};

// [result] of an away scorer.
constexpr std::array<const char*, 3> kAwayBodies = {
    "联赛第{0}轮，<color=red>{1}</color>客场挑战<color=red>{2}</color>，凭借着<color=red>{3}</color>的<color=red>{4}</color>粒进球，最终<color=red>{5}</color>以<color=red>{6}</color>-<color=red>{7}</color>战胜了主队，赢得了宝贵的3分，目前<color=red>{8}</color>以{9}分暂列积分榜第{10}位。",
    "联赛第{0}轮，<color=red>{1}</color>客场挑战<color=red>{2}</color>，依靠<color=red>{3}</color>的<color=red>{4}</color>粒进球，最终<color=red>{5}</color>以<color=red>{6}</color>-<color=red>{7}</color>与<color=red>{8}</color>握手言和，取得了1分。目前<color=red>{9}</color>以{10}分暂列积分榜第{11}位。",
    "联赛第{0}轮，<color=red>{1}</color>客场挑战<color=red>{2}</color>，虽然<color=red>{3}</color>打入了<color=red>{4}</color>粒进球，但是<color=red>{5}</color>还是没有在客场取胜，没有获取到联赛积分。目前<color=red>{6}</color>以{7}分暂列积分榜第{8}位。",
};

// Indexed by result like the tables above and shared by home and away scorers. The string becomes
// the news item's type.
constexpr std::array<const char*, 3> kGoalsTypes = {"Goals2Win", "Goals2Draw", "Goals2Lose"};

// One winning run with its news: headline A + club + B, body C + club + D.
struct Streak {
  // Compared for equality with the club's count after the new win has been added.
  int run;
  const char* type;
  // A and C end by opening the colour tag and B and D begin by closing it, so that the club's name
  // between them is the coloured part. A reworded piece has to keep its half of the tag.
  const char* A;
  const char* B;
  const char* C;
  const char* D;
};

// The lengths differ, so one win posts at most one item and the order of the entries does not
// matter. For the run of 5 the headline is the coloured club name followed by "5连胜！". A further
// length needs only its entry here and a larger array size.
constexpr std::array<Streak, 4> kStreaks = {{
    {3, "WinningStreak3", "<color=red>", "</color>已经取得了3连胜，如今的他们正气势高昂。", "<color=red>",
     "</color>看起来不可战胜，他们已经连续击败了3个对手，让我们共同期待他们的下一场比赛，看看他们的状态能否延续下去。"},
    {5, "WinningStreak5", "<color=red>", "</color>5连胜！", "真是不可思议，<color=red>",
     "</color>已经将他们的连胜场次延续到了5场，他们极大的满足了球迷们的热情，所有人都希望他们能将连胜场次延续下去。"},
    {8, "WinningStreak8", "8连胜！<color=red>", "</color>的神话还在继续。", "8连胜！，8连胜！<color=red>",
     "</color>再一次续写了他们的伟大成就，下一个是谁？你做好了迎接失败的准备了吗？"},
    {10, "WinningStreak10", "伟大传奇！<color=red>", "</color>10连胜！", "<color=red>",
     "</color>完成了一项不可思议的壮举，10连胜！我不知道他们是怎么做到的，但是他们的球迷一定是幸福的，他们亲眼见证了这一伟大的奇迹。"},
}};

}  // namespace league_news
