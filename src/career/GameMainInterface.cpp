/*
 * Draws the main career screen and opens the other screens from it. Update copies the footballer,
 * mail, date and fixture state into the widgets, and FixedUpdate moves the ticker separately at
 * the fixed step. The drawing methods return early when their data is missing, which leaves the
 * earlier contents standing, while ClearNextMatch blanks the match block on purpose once the
 * rounds are used up. The panel buttons end in Open, which shows the target and hides the main
 * panel. The static helpers at the end turn names, grades and activities into indices or short
 * texts.
 */
#include "career/GameMainInterface.h"

#include <array>
#include <string_view>

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "career/MailInterface.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Rounding.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "platform/Utf8.h"
#include "saves/SaveBeginnerPanel.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

namespace {

// Rounds are counted from 0, so 29 is the last one with a fixture and a count of 30 means the
// league is over.
constexpr int kRounds = 30;
constexpr float kTickerRestartX = 1100;
constexpr float kTickerStep = 3;

// The short texts of the slots, tried in this order; slot 2 shows its
// activity as it stands.
constexpr std::array<std::string_view, 6> kSlot0Keywords = {"技巧训练", "心理训练", "训练场", "健身房", "心理室", "休息"};
// The match day comes first, so an activity that names both a match day and another keyword shows
// as a match day.
constexpr std::array<std::string_view, 5> kSlot1Keywords = {"比赛日", "训练场", "健身房", "心理室", "休息"};

// GetCountryIndex returns the position in this list, so reordering it or inserting a name changes
// the indices. Asia takes 0 to 7, Europe 8 to 17, Africa 18 to 25 and the Americas 26 to 33.
constexpr std::array<std::string_view, 34> kCountries = {
    "澳大利亚", "韩国", "卡塔尔", "日本", "沙特", "伊朗", "印度", "中国",             // Asia
    "比利时", "德国", "俄罗斯", "法国", "荷兰", "葡萄牙", "苏格兰", "西班牙", "意大利", "英格兰",  // Europe
    "阿尔及利亚", "埃及", "加纳", "肯尼亚", "摩洛哥", "南非", "尼日利亚", "塞内加尔",   // Africa
    "加拿大", "美国", "墨西哥", "阿根廷", "巴西", "哥伦比亚", "秘鲁", "乌拉圭"};       // the Americas

constexpr std::string_view kCaptainMark = "队长";

// The order of the keywords decides, not their place in the activity. "青训营技巧训练" becomes "技巧训练",
// and an activity without a keyword comes back whole.
template <class Keywords>
std::string FirstKeyword(const std::string& activity, const Keywords& keywords) {
  for (std::string_view keyword : keywords)
    if (activity.find(keyword) != std::string::npos) return std::string(keyword);
  return activity;
}

// The grade picture of a letter; another letter keeps the picture it has.
void SetGradeSprite(fc::Image* image, const std::array<std::string, 6>& sprites, const std::string& grade) {
  const int index = GameMainInterface::GradeIndex(grade);
  if (index >= 0) SetSprite(image, sprites[index]);
}

}  // namespace

// Fixtures are created just for a run still marked as beginner; otherwise the ones already in
// CompetitionSystem stay.
void GameMainInterface::Start() {
  if (WorldState::Running().isBeginner) CompetitionSystem::CreateYouthTrainingCampCompetition();
}

// Nothing is cached between frames, so a change made by another screen appears on the next frame
// without any notice to this one.
void GameMainInterface::Update(double) {
  DrawCard();
  DrawMailBadge();
  DrawDateAndSlots();
  DrawNextMatch();
}

void GameMainInterface::FixedUpdate() {
  SetText(competitionInfromationText, CompetitionSystem::competitionInfromationText);
  // Each routine makes one move and then ends after a frame, so a new one is started at every
  // fixed step.
  StartRoutine(TextStart());
}

fc::Routine GameMainInterface::TextStart() {
  if (fc::Layout* place = competitionInfromationLayout) {
    // The limit includes the ticker's width, so the whole text passes it before starting over.
    // With a width of 400 it restarts once x is below -1500: x becomes 1100, and the step that
    // follows makes it 1097.
    if (place->x < -kTickerRestartX - place->width) place->x = kTickerRestartX;
    place->x -= kTickerStep;
  }
  co_await fc::NextFrame();
}

void GameMainInterface::DrawCard() {
  const Character* user = LoadPlayer::playerCharacter;
  if (!user) return;
  const int portrait = user->characterImageIndex;
  // An index outside the list keeps the picture already shown.
  if (portrait >= 0 && portrait < static_cast<int>(allCharacterImages.size()))
    SetSprite(characterImage, allCharacterImages[portrait]);
  SetText(nameText, user->characterName);
  SetText(moneyText, fc::FormatN0(user->money));
  SetText(staminaText, std::to_string(user->brawn));
  // Rounded to one decimal before formatting, so RoundEven decides how a tie falls and the
  // formatter just prints the result.
  SetText(characterGradeText, fc::FormatF1(fc::RoundEven(user->GetGrade(), 1)));
  if (suspensionImage) {
    const auto* today = world::TodayPlan();
    // Only the plan's second slot is searched for a match day. Without a plan this is false and
    // the suspension mark is hidden, even if suspensions remain.
    const bool matchDay = today && today->time2.find("比赛日") != std::string::npos;
    suspensionImage->SetActive(matchDay && user->numberOfSuspensions >= 1);
  }
  SetText(trustValueOfHeadCoachText, std::to_string(user->trustValueOfHeadCoach));
  SetGradeSprite(stateGrade, stateGrades, user->state);
  SetText(teamNameText, user->teamName);
  SetText(areaText, user->area);
  SetText(ageText, std::to_string(user->GetAge()));
  if (isInjuryText) {
    // Injury grades below 1 count as healthy.
    const bool healthy = user->injury.injuryGrade < 1;
    isInjuryText->text = healthy ? "健康" : "伤病";
    isInjuryText->color = healthy ? fc::Color::Black() : fc::Color::Red();
  }
  std::string role = user->seasonTeamPosition;
  // The captain's role carries "/队长"; the card shows the role alone.
  if (role.find(kCaptainMark) != std::string::npos) {
    // Counts characters, not bytes, since each Chinese character takes several bytes in UTF-8. The
    // mark with its slash is three characters and must stand at the end: "前锋/队长" has five, so the
    // first two, "前锋", remain. A role shorter than three characters becomes empty instead of
    // giving a negative length.
    const size_t length = fc::Utf8Length(role);
    role = fc::Utf8First(role, length >= 3 ? length - 3 : 0);
  }
  SetText(teamPositionText, role);
  SetText(characterReputationText, std::to_string(user->reputation));
  SetText(characterFansNumberText, fc::FormatN0(static_cast<int64_t>(user->fansNumber)));
  SetText(characterValueText, fc::FormatN0(static_cast<int64_t>(user->characterValue)));
  SetText(characterSocialStatus, user->socialStatus);
}

void GameMainInterface::DrawMailBadge() {
  int unread = 0;
  for (const auto& mail : MailInterface::mails)
    if (!mail.IsRead) ++unread;
  // The badge is hidden by a transparent colour, so its node stays active and white brings it back
  // when unread mail arrives.
  if (mailIamge) mailIamge->color = unread == 0 ? fc::Color::Clear() : fc::Color::White();
  SetText(mailText, unread == 0 ? "" : std::to_string(unread));
}

void GameMainInterface::DrawDateAndSlots() {
  SetText(gameDateText, std::to_string(GameDate::month) + "月" + std::to_string(GameDate::day) + "日 " + GameDate::week);
  const std::array<fc::Image*, 3> images = {time1Image, time2Image, time3Image};
  // The current slot gets its highlighted picture and the other two their default one.
  for (int slot = 0; slot < 3; ++slot)
    SetSprite(images[slot], slot == GameDate::currentTime ? currentTimeSprite[slot] : defaulttimeSprite[slot]);
  const auto* today = world::TodayPlan();
  // The date and slot pictures are already drawn by now; without a plan just the three activity
  // texts stay as they were.
  if (!today) return;
  // A day of leave blanks all three activities, whatever the plan holds.
  const bool leave = today->isLeave;
  SetText(time1Text, leave ? "" : SlotText(today->time1, 0));
  SetText(time2Text, leave ? "" : SlotText(today->time2, 1));
  SetText(time3Text, leave ? "" : SlotText(today->time3, 2));
}

void GameMainInterface::DrawNextMatch() {
  const Character* user = LoadPlayer::playerCharacter;
  Team* club = user ? world::ClubOf(*user) : nullptr;
  if (!club) return;
  // The club's match count doubles as the index of its next round: a count of 0 selects the first
  // round of fixtures and 29 the last.
  const int round = club->numberOfYouthTrainingCampCompetitions;
  if (round >= kRounds) {
    ClearNextMatch();
    return;
  }
  // A negative count would index before the start of the fixture list.
  if (round < 0) return;
  const int slot = club->rankingOfYouthTrainingCampCompetitions;
  // Each match holds two league slots, home first. If the user's club has slot 5, the pair {5, 2}
  // draws it on side 1 and the club in slot 2 on side 2; {2, 5} swaps the sides. Pairs without
  // slot 5 draw nothing.
  for (const auto& match : CompetitionSystem::youthTrainingCampCompetition[round]) {
    if (match[0] == slot) {
      DrawClubCard(*club, 1);
      if (Team* away = world::ClubInLeagueSlot(match[1])) DrawClubCard(*away, 2);
    } else if (match[1] == slot) {
      if (Team* home = world::ClubInLeagueSlot(match[0])) DrawClubCard(*home, 1);
      DrawClubCard(*club, 2);
    }
  }
  // The date list is indexed by the same round as the fixtures, so the two lists have to stay in
  // step.
  const auto& date = CompetitionSystem::youthTrainingCampCompetitionDate[round];
  SetText(nextMatchName, "青训营比赛");
  SetText(nextMatchDate, std::to_string(date.year) + "." + std::to_string(date.month) + "." + std::to_string(date.day));
  // Popularity, fans and stadium figures are fixed for these matches; no club value is read for
  // them.
  for (fc::Text* text : {team1Popularity, team2Popularity, team1NumberOfFans, team2NumberOfFans}) SetText(text, "");
  SetText(StadiumCapacity, "0");
  SetText(OccupancyRate, "0%");
}

// Side 1 is the home card and any other value the away card. This numbering differs from
// teamIndex, where home is 0 and away is 1.
void GameMainInterface::DrawClubCard(const Team& club, int side) {
  const bool home = side == 1;
  SetText(home ? team1Name : team2Name, club.teamName);
  SetText(home ? team1CoachName : team2CoachName, club.coach.coachName);
  SetText(home ? team1Lineup : team2Lineup, club.coach.lineup.lineupName);
  SetText(home ? team1CoachOffend : team2CoachOffend, fc::FormatDouble(club.frontCourtCombatPowerScore));
  SetText(home ? team1CoachControl : team2CoachControl, fc::FormatDouble(club.middleCourtCombatPowerScore));
  SetText(home ? team1CoachDffend : team2CoachDffend, fc::FormatDouble(club.backCourtCombatPowerScore));
  fc::Image* rank = home ? team1Rank : team2Rank;
  SetGradeSprite(rank, teamGrades, club.teamRank);
  // Undoes the transparent colour that ClearNextMatch gives the rank picture; without this a new
  // fixture would show no rank.
  if (rank) rank->color = fc::Color::White();
}

void GameMainInterface::ClearNextMatch() {
  // Has to name every text that DrawNextMatch and DrawClubCard fill, or a text left out would keep
  // showing the last fixture.
  for (fc::Text* text :
       {team1Name, team2Name, team1CoachName, team2CoachName, team1Lineup, team2Lineup, team1Popularity,
        team2Popularity, team1NumberOfFans, team2NumberOfFans, team1CoachOffend, team2CoachOffend, team1CoachControl,
        team2CoachControl, team1CoachDffend, team2CoachDffend, StadiumCapacity, OccupancyRate, nextMatchName,
        nextMatchDate})
    SetText(text, "");
  for (fc::Image* rank : {team1Rank, team2Rank})
    if (rank) rank->color = fc::Color::Clear();
}

// A null panel is logged and returns before the main panel is hidden, so the player is not left
// without a screen.
void GameMainInterface::Open(fc::Node* panel) {
  if (!panel) {
    fc::Log::Write("GameMainInterface: the screen to open is not part of this screen set");
    return;
  }
  panel->Show();
  if (closePanel) closePanel->Hide();
}

void GameMainInterface::OpenTeamInformationPanel(int index) {
  const Character* user = LoadPlayer::playerCharacter;
  const Team* club = user ? world::ClubOf(*user) : nullptr;
  // After the last round there is no next match to show a club for, so the button does nothing.
  if (!club || club->numberOfYouthTrainingCampCompetitions >= kRounds) return;
  // Stored before the panel is shown, so the choice is already in place if the panel reads it
  // while opening.
  teamIndex = index;
  Open(teamInformationPanel);
}

void GameMainInterface::OpenHotNewsPanel() { Open(HotNewsPanel); }
void GameMainInterface::OpenMailPanel() { Open(mailPanel); }
void GameMainInterface::OpenMapPanel() { Open(mapPanel); }
void GameMainInterface::OpenClubPanel() { Open(clubPanel); }
void GameMainInterface::OpenGameCalendarPanel() { Open(gameCalendarPanel); }

void GameMainInterface::OpenSetSchedulePanel() {
  // Both panels are needed. If either is missing, Open with null logs it and the main screen
  // stays, so the calendar does not open alone.
  if (!gameCalendarPanel || !setSchedulePanel) {
    Open(nullptr);
    return;
  }
  // Shown directly and not through Open, which leaves hiding the main panel to the single call
  // below.
  gameCalendarPanel->Show();
  Open(setSchedulePanel);
}

void GameMainInterface::OpenInformationPanel() { Open(informationPanel); }
void GameMainInterface::OpenRankingsInterfacePanel() { Open(rankingsInterfacePanel); }
void GameMainInterface::OpenSettingsPanel() { Open(settingsPanel); }

int GameMainInterface::GetCountryIndex(const std::string& country) {
  for (size_t i = 0; i < kCountries.size(); ++i)
    if (kCountries[i] == country) return static_cast<int>(i);
  return -1;
}

// The same order serves teamGrades and stateGrades, so both sprite arrays must run from "S" at 0
// to "E" at 5. The match is exact: "s" or an empty grade gives -1.
int GameMainInterface::GradeIndex(const std::string& grade) {
  static constexpr std::array<std::string_view, 6> kGrades = {"S", "A", "B", "C", "D", "E"};
  for (size_t i = 0; i < kGrades.size(); ++i)
    if (kGrades[i] == grade) return static_cast<int>(i);
  return -1;
}

// The two early slots have different lists, so the same activity can look different: "青训营技巧训练"
// shortens to "技巧训练" in slot 0 but stays whole in slot 1, whose list lacks that keyword.
std::string GameMainInterface::SlotText(const std::string& activity, int slot) {
  if (slot == 0) return FirstKeyword(activity, kSlot0Keywords);
  if (slot == 1) return FirstKeyword(activity, kSlot1Keywords);
  return activity;
}
