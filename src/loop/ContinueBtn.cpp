// The main loop's step and its date events: season roles, new season, story
// dialogues, the offer phase, the end of the youth stage, dated news and the
// story closings.
#include "loop/ContinueBtn.h"

#include <array>

#include "calendar/GameDate.h"
#include "career/GameMainInterfaceDialogue.h"
#include "career/HotNewsInterface.h"
#include "career/Manager_officeInterface.h"
#include "career/MapInterface.h"
#include "calendar/GameSchedule.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "loop/LoopSeams.h"
#include "offers/EndPanelInterface.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"
#include "world/WorldLookups.h"

namespace {

// The year is part of the match, so an entry belongs to one date only; slot is the one the clock
// has just reached.
struct DatedDialogue {
  int year, month, day, slot;
  bool needsLastRound;
  int textIndex;
};
constexpr std::array<DatedDialogue, 8> kDialogues{{{2022, 8, 1, 1, false, 2},
                                                    {2022, 8, 3, 0, false, 3},
                                                    {2022, 8, 13, 1, false, 4},
                                                    {2022, 8, 14, 0, false, 7},
                                                    {2022, 8, 28, 0, true, 31},
                                                    {2022, 9, 11, 0, true, 49},
                                                    {2022, 12, 17, 0, false, 58},
                                                    {2023, 5, 13, 0, false, 64}}};

const char* const kTextS =
    "休赛期已经结束，16支球队经过休赛期的调整，目前已经整装待发，残酷的竞争从现在开始，接下来将会有一场又一场紧张刺激的比赛奉献给球迷朋友们，让我们共同期待新赛季的战火吧。";
const char* const kTextO =
    "又到了各大俱乐部烧钱的时间，为期一个月的转会窗口，不知道会发生多少笔交易呢？有多少转会牵挂着球迷们的心呢？让我们拭目以待吧。";
const char* const kTextC =
    "令人疯狂的一个月时间终于结束了，多笔转会的产生会不会对各支球队的实力产生影响呢？最终还是要交给成绩说话，就让我们期待新的球员能够快速融入新的球队，为球迷们奉上精彩的比赛吧。";
const char* const kTextW =
    "天气逐渐变得寒冷，部分球场已经被雪白所覆盖。而新的一年也即将到来，根据规定，从12月18日起到来年1月5日，全世界各项足球赛事都将暂停举行，球员们也将获得一段时间的休息时间来陪伴他们的家人。在此，祝福所有人新年快乐！";
const char* const kTextE =
    "漫长的赛季结束了，接下来是为期两个半月的休赛期，如果没有国家队任务的球员可以选择气候宜人的地方安心度假了。如果想要更进一步的球员，则要好好的利用休赛期提高自己的各项技能，为新赛季提前做好准备。";

// Holds no year, so an item comes back each season when its month and day are reached.
struct DatedNewsItem {
  int month, day;
  const char* type;
  const char* title;
  const char* titlecontext;
  const char* context;
};
const std::array<DatedNewsItem, 7> kNews{{
    {8, 1, "SeasonStart", "中国青训营联赛", "新的赛季拉开帷幕。", kTextS},
    {8, 1, "TransferPeriodStart", "夏季转会窗口开启", "为期一个月的转会窗口已经开启。", kTextO},
    {8, 31, "TransferPeriodEnd", "夏季转会窗口关闭", "为期一个月的转会窗口即将关闭。", kTextC},
    {1, 1, "TransferPeriodStart", "冬季转会窗口开启", "为期一个月的转会窗口已经开启。", kTextO},
    {1, 31, "TransferPeriodEnd", "冬季转会窗口关闭", "为期一个月的转会窗口即将关闭。", kTextC},
    {12, 17, "WinterBreakStart", "冬歇期", "冬歇期到来。", kTextW},
    {5, 13, "SeasonEnd", "俱乐部赛季完结", "俱乐部赛事完结。", kTextE},
}};

const char* const kStoryClosedPopup = "林晚舟剧情关闭，心态-1";
const char* const kStoryClosedNarration =
    "今天总是有些心绪不宁，好像有很重要的事情忘了完成，但是又想不起来是什么事情，只能任由时间慢慢的流逝。";

bool ClockIs(int year, int month, int day, int slot) {
  return GameDate::year == year && GameDate::month == month && GameDate::day == day &&
         GameDate::currentTime == slot;
}

}  // namespace

// Copies the panels into the shared statics because the loop's step is static and has no component
// at hand. The weekly settlement panel is not copied; OpenPanel uses the component's own.
void ContinueBtn::Awake() {
  playerCompetitionPanel = competitionPanel;
  playerDialoguePanel = dialoguePanel;
  playerPopupPanel = popupPanel;
  playerEndPanel = endPanel;
  playerBeginnerEndPanel = beginnerEndPanel;
  playerPlotDialoguePanel = plotDialoguePanel;
}

ContinueBtn::~ContinueBtn() {
  // Clears a shared pointer only while it still names this component's panel. If another component
  // has woken in the meantime, its panels stay in place.
  auto forget = [](fc::Node*& shared, fc::Node* own) {
    if (shared == own) shared = nullptr;
  };
  forget(playerCompetitionPanel, competitionPanel);
  forget(playerDialoguePanel, dialoguePanel);
  forget(playerPopupPanel, popupPanel);
  forget(playerEndPanel, endPanel);
  forget(playerBeginnerEndPanel, beginnerEndPanel);
  forget(playerPlotDialoguePanel, plotDialoguePanel);
}

void ContinueBtn::Start() {
  // The loop tests dates only after it has moved the clock, so it would miss the slot the career
  // opens on; that dialogue is shown from here.
  if (ClockIs(2022, 8, 1, 0)) ShowDialogue(1);
}

void ContinueBtn::OpenPanel() {
  if (GameDate::weekNumber == 7 && GameDate::currentTime == 1) ShowPanel(weeklySettlementPanel);
}

// Labels count from 0 in the order the panel returns them. A missing panel or too few labels gives
// null, which callers must test.
fc::Text* ContinueBtn::PanelText(fc::Node* panel, int n) {
  if (panel == nullptr) return nullptr;
  auto texts = panel->GetComponentsInChildren<fc::Text>();
  return n < static_cast<int>(texts.size()) ? texts[n] : nullptr;
}

// A missing panel is logged and skipped, so the rest of the step still runs.
void ContinueBtn::ShowPanel(fc::Node* panel) {
  if (panel == nullptr) {
    fc::Log::Write("ContinueBtn: the loop asked for a panel that this screen set does not hold");
    return;
  }
  panel->Show();
}

void ContinueBtn::ShowDialogue(int textIndex) {
  // Set before the panel is shown, so the index is already in place when the dialogue appears.
  GameMainInterfaceDialogue::textIndex = textIndex;
  ShowPanel(playerDialoguePanel);
}

// Works in two halves: first the slot that is ending, for the user, the others and decay, then the
// clock, then the events of the slot just reached. A new event belongs after ADDCurrentTime, and
// work for the ending slot before it.
void ContinueBtn::GameContinue(bool isAbsenteeism) {
  const auto& today = *world::TodayPlan();
  if (!isAbsenteeism && !today.isLeave) ADDGameDate();
  ADDOtherMemberGameDate(isAbsenteeism);
  if (GameDate::currentTime == 2) GetExperienceDecay();
  GameDate::ADDCurrentTime();

  SeasonRoles();
  // Slot 0 is tested so that the year turns over once, not at all three slots of 1 August.
  if (GameDate::month == 8 && GameDate::day == 1 && GameDate::currentTime == 0) CreateNewYear();
  StoryDialogues();
  OfferPhase();
  EndOfYouthStage();
  DatedNews();
  // Must come before the nested step, which moves the clock off slot 2 and would make this date
  // unreachable.
  if (!MapInterface::isLwzPlot1 && ClockIs(2022, 12, 31, 2)) CloseStory();
  // One press at slot 1 moves the clock to 2, and the nested step then plays that slot and reaches
  // slot 0 of the next day. While a match screen is open the clock rests at 2, and the next call
  // plays the late night.
  if (GameDate::currentTime == 2 && !isCompetition) {
    // The late-night step makes the story-window test below on the clock it
    // leaves, so the window closes once, whichever step reaches its date.
    GameContinue(false);
    // Without this return the outer step would test the same slot 0 again, and CloseStory would
    // add its attitude entry twice.
    return;
  }
  if (MapInterface::isLwzPlot1 && !Manager_officeInterface::isLwzPlot2 &&
      ClockIs(MapInterface::endPlot2Year, MapInterface::endPlot2Month, MapInterface::endPlot2Day, 0))
    CloseStory();
}

void ContinueBtn::SeasonRoles() {
  const bool rolesDay = GameDate::day == 1 && (GameDate::month == 9 || GameDate::month == 2);
  if (!rolesDay) return;
  for (Team* team : CreateTeams::playerteams) team->CreateSeasonTeamPositioning();
}

void ContinueBtn::StoryDialogues() {
  for (const DatedDialogue& d : kDialogues) {
    if (!ClockIs(d.year, d.month, d.day, d.slot)) continue;
    // The records are fetched only on dates that need them; without playing time in that round the
    // user gets no dialogue.
    if (d.needsLastRound && !UserPlayedLastRound(LoopSeams::LastRoundRecords())) continue;
    ShowDialogue(d.textIndex);
  }
}

// Finds the user's club in the records, then reads the entry at his own index in the club. This
// relies on a record listing members in the club's order.
bool ContinueBtn::UserPlayedLastRound(const std::vector<CompetitionSystem::CompetitionInformation>& records) {
  const Character* user = world::User();
  const int memberIndex = world::UserMemberIndex();
  // A negative index ends the check before user is read.
  if (memberIndex < 0) return false;
  const int number = user->youthTrainingCampTeamNumber;
  const std::vector<CompetitionSystem::TeamMemberInformation>* members = nullptr;
  for (const auto& record : records)
    if (record.team1 == number) {
      members = &record.team1Members;
      break;
    }
  // The second side is searched only when no record has the club as team1.
  if (members == nullptr)
    for (const auto& record : records)
      if (record.team2 == number) {
        members = &record.team2Members;
        break;
      }
  // A list too short for the index counts as not having played.
  if (members == nullptr || memberIndex >= static_cast<int>(members->size())) return false;
  return (*members)[memberIndex].playingTime > 0;
}

// Opens the offer panel at slot 1 on 6 February 2025 and, while an offer is pending, again 7, 14
// and 21 days later.
void ContinueBtn::OfferPhase() {
  if (GameDate::year != 2025 || GameDate::month != 2 || GameDate::currentTime != 1) return;
  if (GameDate::day == 6) {
    // Cleared before the panel opens, so the phase starts with nothing accepted and no negotiation
    // counted.
    EndPanelInterface::isAcceptRecommend = false;
    EndPanelInterface::isAcceptContract = false;
    EndPanelInterface::negotiationCount = 0;
    ShowPanel(playerEndPanel);
  } else if (GameDate::day == 13 || GameDate::day == 20 || GameDate::day == 27) {
    // Reopens only between the two decisions: recommendation accepted, contract not yet.
    if (EndPanelInterface::isAcceptRecommend && !EndPanelInterface::isAcceptContract) ShowPanel(playerEndPanel);
  }
}

void ContinueBtn::EndOfYouthStage() {
  const int y = GameDate::year, m = GameDate::month, d = GameDate::day;
  // A threshold, not a single date: 13 May 2025 is false at slot 0 and true from slot 1, and every
  // later date is true. The panel is therefore shown again after each step, and a date jump past
  // the day is caught by the next ordinary step.
  const bool over = y > 2025 || (y == 2025 && m > 5) || (y == 2025 && m == 5 && d > 13) ||
                    (y == 2025 && m == 5 && d == 13 && GameDate::currentTime >= 1);
  if (over) ShowPanel(playerBeginnerEndPanel);
}

void ContinueBtn::DatedNews() {
  // Limits the news to one slot, so an item is added once a day and not three times.
  if (GameDate::currentTime != 0) return;
  for (const DatedNewsItem& item : kNews) {
    if (item.month != GameDate::month || item.day != GameDate::day) continue;
    HotNewsInterface::HotNews news;
    news.titlecontext = item.titlecontext;
    news.title = item.title;
    news.context = item.context;
    news.type = item.type;
    news.IsRead = false;
    news.year = GameDate::year;
    news.month = GameDate::month;
    news.day = GameDate::day;
    HotNewsInterface::AddHotNews(news);
  }
}

void ContinueBtn::CloseStory() {
  // Texts are written before their panels are shown. Without a user the penalty is skipped, but
  // both panels still open.
  if (fc::Text* popup = PanelText(playerPopupPanel, 0)) popup->text = kStoryClosedPopup;
  if (Character* user = world::User()) user->temporaryAttitude.temporaryAttitude.push_back({-1, -2});
  ShowPanel(playerPopupPanel);
  if (fc::Text* narration = PanelText(playerPlotDialoguePanel, 1)) narration->text = kStoryClosedNarration;
  ShowPanel(playerPlotDialoguePanel);
}

// Leaves the panel pointers null until a component wakes again and copies its own.
void ContinueBtn::Reset() {
  playerCompetitionPanel = playerDialoguePanel = playerPopupPanel = nullptr;
  playerEndPanel = playerBeginnerEndPanel = playerPlotDialoguePanel = nullptr;
  // The same storage that the class's static references name, so these writes are seen through
  // ContinueBtn too.
  LoopState& loop = LoopState::Running();
  loop.isParticipateInPreompetitionTrainingOrTravelTime = false;
  loop.youthTrainingCampTeamIndexList.clear();
  loop.isCompetition = false;
}
