/*
 * Runs the club choice of a new career, from paging through the clubs to the first save. The
 * member index picks the club in CreateTeams::playerteams, and ShowPage redraws everything from it
 * after each step. ChooseTeamBtn first lets Refuse check the club's formation against the user's
 * position, and only then calls Join. Join changes the clubs, the schedule, the mail and the news
 * in memory, then stores them together in the chosen slot. Errors in drawing the first page or in
 * saving are reported on the error panel.
 */
#include "tutorial/ChooseTeam.h"

#include <algorithm>
#include <exception>
#include <numeric>

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "career/HotNewsInterface.h"
#include "career/MailInterface.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "loop/WeeklySettlementSystem.h"
#include "match/CompetitionSystem.h"
#include "platform/Button.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Rounding.h"
#include "platform/SaveFile.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "platform/Utf8.h"
#include "slot_screens/LoadingInformation.h"
#include "saves/Save.h"
#include "saves/SaveBeginnerPanel.h"
#include "saves/SaveHotNews.h"
#include "saves/SaveMail.h"
#include "saves/SaveSchedule.h"
#include "saves/SaveSlot.h"
#include "saves/SaveTeams.h"
#include "saves/SaveWeeklySettlement.h"
#include "slot_screens/ScreenParts.h"
#include "saves/SlotSave.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"

namespace {

// Goalkeepers are rated by their own grade; any position text containing "GK" counts as one.
double RatingOf(const Character& member) {
  return member.position.position1.find("GK") != std::string::npos ? member.GetGKGrade() : member.GetGrade();
}

// An index outside the list leaves the picture as it was.
void SetSpriteAt(fc::Image* image, const std::vector<std::string>& sprites, int i) {
  if (image != nullptr && i >= 0 && i < static_cast<int>(sprites.size())) image->sprite = sprites[i];
}

// The three news items of a career's start: title, list line, body, kind.
struct StartNews {
  const char* title;
  const char* titlecontext;
  const char* context;
  const char* type;
};
constexpr StartNews kSeasonNews[2] = {
    {"中国青训营联赛", "新的赛季拉开帷幕。",
     "休赛期已经结束，16支球队经过休赛期的调整，目前已经整装待发，残酷的竞争从现在开始，接下来将会有一场又一场紧张刺激"
     "的比赛奉献给球迷朋友们，让我们共同期待新赛季的战火吧。",
     "SeasonStart"},
    {"夏季转会窗口开启", "为期一个月的转会窗口已经开启。",
     "又到了各大俱乐部烧钱的时间，为期一个月的转会窗口，不知道会发生多少笔交易呢？有多少转会牵挂着球迷们的心呢？让我们"
     "拭目以待吧。",
     "TransferPeriodStart"},
};

// Stamps the item with the game's current date, so GameDate must already stand at the career's
// start.
HotNewsInterface::HotNews NewsOfToday(const std::string& title, const std::string& titlecontext,
                                      const std::string& context, const std::string& type) {
  HotNewsInterface::HotNews news;
  news.title = title;
  news.titlecontext = titlecontext;
  news.year = GameDate::year;
  news.month = GameDate::month;
  news.day = GameDate::day;
  news.context = context;
  news.type = type;
  return news;
}

}  // namespace

// The position in this list is the picture's index in allTeamLineupImages: "4-3-3/A" is the fifth
// name and gives 4. Inserting or moving a name shifts the pictures of those after it.
const std::vector<std::string>& ChooseTeam::LineupNames() {
  static const std::vector<std::string> kNames = {"3-5-2/A", "3-5-2/B", "3-4-3/A", "3-4-3/B", "4-3-3/A", "4-3-3/B",
                                                  "4-3-3/C", "4-4-2/A", "4-4-2/B", "4-4-2/C", "4-5-1/A", "4-5-1/B",
                                                  "4-5-1/C", "5-3-2/A", "5-3-2/B", "5-4-1/A"};
  return kNames;
}

void ChooseTeam::Awake() {
  character = LoadPlayer::playerCharacter;
  try {
    // at() throws when no club stands at index, for example before the clubs are made; the catch
    // turns that into a report on the panel.
    ShowPage();
  } catch (const std::exception& e) {
    screen_parts::ReportError(errorPanel, std::string("错误(Bug):选择队伍_队伍显示\n") + e.what());
  }
}

int ChooseTeam::GetLineupIndex(const std::string& lineupName) {
  const auto& names = LineupNames();
  auto it = std::find(names.begin(), names.end(), lineupName);
  if (it != names.end()) return static_cast<int>(it - names.begin());
  screen_parts::ReportError(errorPanel, "错误(Bug):选择队伍_队伍阵型错误");
  return 0;
}

void ChooseTeam::ShowPage() {
  const Team& club = *CreateTeams::playerteams.at(index);
  SetSpriteAt(teamEmblem, allTeamEmblemImages, club.teamEmblemIndex);
  SetText(teamName, club.teamName);
  SetText(coachName, club.coach.coachName);
  SetText(lineup, club.coach.lineup.lineupName);
  SetSpriteAt(lineupImage, allTeamLineupImages, GetLineupIndex(club.coach.lineup.lineupName));
  SetText(coachRank, club.coach.rank);

  // Sorts indices rather than the roster, so the club's own order of members stays untouched.
  // Ratings are worked out once, before the sort compares them. Ratings 61, 70, 70 give the order
  // 1, 2, 0: best first, and equal ratings keep their roster order.
  std::vector<int> order(club.characters.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<double> ratings;
  for (const Character* member : club.characters) ratings.push_back(RatingOf(*member));
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return ratings[a] > ratings[b]; });
  // The number of name rows drives the loop, so the position and grade lists must be at least as
  // long. Rows beyond the roster get empty texts, which wipes what a larger club left there.
  for (size_t k = 0; k < characterName.size(); ++k) {
    std::string position, name, grade;
    if (k < order.size()) {
      const Character& m = *club.characters[order[k]];
      position = fc::Utf8First(m.position.position1, 2);
      name = m.characterName;
      double rating = m.position.position1 == "GK(门将)" ? m.GetGKGrade() : m.GetGrade();
      grade = fc::FormatF1(fc::RoundEven(rating, 1));
    }
    SetText(characterPosition[k], position);
    SetText(characterName[k], name);
    SetText(characterGrade[k], grade);
  }
}

void ChooseTeam::FrontBtn() {
  if (index <= 0) return;
  --index;
  ShowPage();
}

void ChooseTeam::BackBTn() {
  // The size is cast before 1 is taken off: an empty list then gives -1 and the method returns,
  // where the unsigned size would wrap to a huge number.
  if (index >= static_cast<int>(CreateTeams::playerteams.size()) - 1) return;
  ++index;
  ShowPage();
}

void ChooseTeam::CloseTeamsPanle() {
  if (teamPanel != nullptr) teamPanel->Hide();
  if (dialogPanel != nullptr) dialogPanel->Show();
}

void ChooseTeam::ContinueBtn() {
  if (teamPanel != nullptr) teamPanel->Hide();
  if (dialogPanel2 != nullptr) dialogPanel2->Show();
  if (skipBtn != nullptr) skipBtn->Show();
}

void ChooseTeam::ChooseTeamBtn() {
  // The button is locked while the choice is handled, so a second press cannot join twice, and it
  // is released on both ways out.
  if (choosBtn != nullptr) choosBtn->interactable = false;
  if (Refuse()) {
    if (choosBtn != nullptr) choosBtn->interactable = true;
    return;
  }
  Join();
  if (choosBtn != nullptr) choosBtn->interactable = true;
}

// The refusal when the shown club's formation has no slot for the user's
// first position; true when refused.
bool ChooseTeam::Refuse() {
  const Team& club = *CreateTeams::playerteams.at(index);
  // Awake may have run before the footballer existed, so the pointer is fetched again when it is
  // still null.
  if (character == nullptr) character = LoadPlayer::playerCharacter;
  const std::string& first = character->position.position1;
  if (club.coach.lineup.IsExistPosition(first)) return false;
  // A failure while building the message is reported but does not change the refusal: the popup
  // still opens and the caller gets true.
  try {
    SetText(popupText, "该球队没有适合你" + fc::Utf8First(first, 2) + "的位置，请选择其它球队。");
    if (first.find("AB") != std::string::npos)
      screen_parts::ReportError(errorPanel, "错误(Bug):选择队伍_玩家位置\n" + character->position.ToString());
  } catch (const std::exception& e) {
    screen_parts::ReportError(errorPanel, std::string("错误(Bug):选择队伍_玩家位置\n") + e.what());
  }
  if (popupPanel != nullptr) popupPanel->Show();
  return true;
}

void ChooseTeam::Join() {
  // The order matters. The join comes before PrepareClubs, so that the club is prepared with the
  // user in it, and the mail and news are posted before the save, so that the first stores hold
  // them.
  Team& club = *CreateTeams::playerteams.at(index);
  club.JoinTheTeam(*character);
  character->PlayerDressingRoomRank = "E";
  character->trait.InitTraitTime();
  PrepareClubs();
  GameSchedule::YouthTrainingCampFootballTimeOfDay();
  GameSchedule::YouthTrainingCampCompetition();
  ContinueBtn();
  PostWelcome();
  // The career's first stores, one transaction of the slot.
  const int slot = LoadingInformation::index;
  // Commit is reached only when no store has thrown. On a failure the player is told, but the join
  // stays in memory and the second dialogue is already open, so the career goes on unsaved.
  try {
    fc::SaveTransaction store(SaveSlot::Folder(slot), fc::SaveTransaction::Start::KeepingOtherFiles);
    SaveCareerStart();
    store.Commit();
  } catch (const std::exception& e) {
    screen_parts::ReportError(errorPanel, slot_save::SaveFailed(slot, e));
  }
}

// Every club's set-piece orders, team sheet, combat power, season roles and
// this season's market values.
void ChooseTeam::PrepareClubs() {
  auto& clubs = CreateTeams::playerteams;
  for (int i = 0; i < static_cast<int>(clubs.size()); ++i) {
    // Each club is finished before the next is begun, so when club i is scored, the clubs after it
    // do not have their new team sheets yet.
    Team& club = *clubs[i];
    club.CreatePenaltyOrder();
    club.CreateFreeKickOrder();
    club.CreateTeamPositioning(false);
    // The scores come back as front, middle and back court, in that order.
    auto power = CompetitionSystem::GetCombatPowerScore(clubs, i);
    club.frontCourtCombatPowerScore = power[0];
    club.middleCourtCombatPowerScore = power[1];
    club.backCourtCombatPowerScore = power[2];
    club.CreateSeasonTeamPositioning();
    // Called for what it does to the member; the returned value is not used.
    for (Character* member : club.characters) member->GetCharacterValue();
  }
}

void ChooseTeam::SaveCareerStart() {
  SaveBeginnerPanel().SavePanel();
  Save::SavePlayer(*LoadPlayer::playerCharacter);
  SaveTeams teams;
  teams.teams = CreateTeams::playerteams;
  teams.SaveTeam();
  SaveSchedule::SaveGameSchedule();
  // Fills the weekly settlement's own footballer from the player file, so it must follow
  // SavePlayer above and come before SaveCharacter below, which stores that record.
  if (WeeklySettlementSystem::playerCharacter != nullptr) Save::LoadPlayer(*WeeklySettlementSystem::playerCharacter);
  SaveWeeklySettlement::SaveCharacter();
  SaveMail().SaveMailInformation();
  SaveHotNews().SaveHotNewsInformation();
}

void ChooseTeam::PostWelcome() {
  MailInterface::Mail mail;
  mail.title = "系统邮件";
  mail.fromName = "游戏制作人阿澄";
  mail.year = GameDate::year;
  mail.month = GameDate::month;
  mail.day = GameDate::day;
  // The mail names both the footballer and his club, which is why it is written after the join.
  mail.context = "欢迎来到这个充满激情与活力的足球游戏世界！我们将会带你进入一个缤纷多彩的游戏世界，给你一种不同的足球体验。"
                 "在这个游戏中你的球员<color=red>" +
                 character->characterName +
                 "</color>会与来自世界各地的球员一决高下。现在，让我们从<color=red>" + character->teamName +
                 "</color>开始旅程，一起踏上世界的足球顶峰吧！";
  MailInterface::mails.push_back(mail);

  // Added in this order: the welcome, the season's start, then the transfer window.
  HotNewsInterface::AddHotNews(
      NewsOfToday("欢迎新闻", "欢迎新球员", "欢迎球员<color=red>" + character->characterName + "</color>来到青训营", ""));
  for (const StartNews& n : kSeasonNews) HotNewsInterface::AddHotNews(NewsOfToday(n.title, n.titlecontext, n.context, n.type));
}
