/*
 * Shows the user's week: the league match, the attribute changes and the income, and handles
 * saving and closing. OnShow calls LoadCharacter before it compares the user with
 * WeeklySettlementSystem::playerCharacter, and SaveCharacter only after the differences are on
 * screen. The small list builders turn a character into number lists whose order decides which row
 * shows which attribute.
 */
#include "match_screens/WeeklySettlementInterface.h"

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/SaveRecord.h"
#include "platform/Text.h"
#include "slot_screens/LoadingInformation.h"
#include "saves/SaveWeeklySettlement.h"
#include "slot_screens/ScreenParts.h"
#include "saves/SlotSave.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

namespace {

// ShowChanges pairs values with rows by index, so this order must match the order of the talent
// rows; reaction, for example, belongs to row 2.
std::vector<int> Talent(const Character& c) {
  const Skeleton& s = c.characterSkeleton;
  return {s.explosiveness, s.limitingVelocity, s.reaction, s.bounce,      s.flexible,
          s.strong,        s.balence,          s.legStrength, s.stamina, s.antipodal};
}

std::vector<int> Mental(const Character& c) {
  const Mentality& m = c.mentality;
  return {m.determinacy, m.offend, m.defend, m.pass, m.attitude};
}

std::vector<int> Skills(const Character& c) {
  return {c.characterSkill.skillProp.begin(), c.characterSkill.skillProp.end()};
}

std::vector<int> Positions(const Character& c) { return {c.position.position2Level, c.position.position3Level}; }

void Put(fc::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

int WeeklySettlementInterface::CaeerOfWeek(const std::string& caeerName) { return ContinueBtn::CaeerOfWeek(caeerName); }

void WeeklySettlementInterface::OnShow() {
  SaveWeeklySettlement::LoadCharacter();
  const Character* user = LoadPlayer::playerCharacter;
  if (!user) return;
  int w = GameDate::weekOfYearIndex;
  const Team* club = world::ClubOf(*user);
  int n = club ? club->numberOfYouthTrainingCampCompetitions : 0;
  // Weeks start at day 7 * w, so this is the sixth day: week 3 gives 26. The range test in the
  // next statement has to come before the schedule is indexed.
  int saturday = 7 * w + 5;
  bool leagueDay = saturday >= 0 && saturday < GameSchedule::kDays &&
                   GameSchedule::scheduleDates[saturday].time2 == "青训营比赛日";
  // Rounds count from 1 and the array from 0, so n = 1 reads playerMatch[0]. On other days, or
  // with n out of range, the pointer stays null and the no-match line is shown.
  const WeeklySettlementSystem::Match* match =
      leagueDay && n >= 1 && n <= WeeklySettlementSystem::kRounds ? &WeeklySettlementSystem::playerMatch[n - 1] : nullptr;
  ShowMatch(math2, match);
  ShowMatch(math1, nullptr);

  // Without an earlier character the user is compared with himself, which makes every difference
  // zero.
  const Character* before = WeeklySettlementSystem::playerCharacter ? WeeklySettlementSystem::playerCharacter : user;
  // ShowChanges makes the images of unchanged rows transparent and never restores them, so a row
  // that changes this time would stay invisible without this reset.
  for (AttributeRows* rows : {&talent, &mental, &skill, &position})
    for (fc::Image* image : rows->images) image->color = fc::Color::White();
  ShowChanges(talent, Talent(*user), Talent(*before));
  ShowChanges(mental, Mental(*user), Mental(*before));
  ShowChanges(skill, Skills(*user), Skills(*before));
  ShowChanges(position, Positions(*user), Positions(*before));

  for (int i = 0; i < 12; ++i) Put(moneyTexts[i], fc::FormatN0(int64_t{0}));
  long long other = CaeerOfWeek(user->father.career) + CaeerOfWeek(user->mother.career);
  Put(moneyTexts[12], fc::FormatN0(static_cast<int64_t>(other)));
  Put(weeklyIncomeText, fc::FormatN0(static_cast<int64_t>(other)));
  SaveWeeklySettlement::SaveCharacter();
}

void WeeklySettlementInterface::ShowMatch(MatchLine& line, const WeeklySettlementSystem::Match* match) {
  if (!match) {
    Put(line.team1NameText, "无赛事");
    Put(line.team2NameText, "N/A");
    if (line.image) line.image->sprite = mathSprites[3];
    Put(line.scoreText, "N/A");
    for (fc::Text* text : {line.goalsText, line.assistText, line.yellowCardText, line.redCardText, line.SHOText,
                           line.PASText, line.DEFText, line.PIRText})
      Put(text, "0");
    Put(line.MVPText, "No");
    return;
  }
  Put(line.team1NameText, match->team1Name);
  Put(line.team2NameText, match->team2Name);
  // Judged from team 1's side, not the user's: 2:1 picks sprite 0, 1:1 sprite 1 and 0:2 sprite 2.
  // Sprite 3 is used when there is no match.
  int result = match->team1Goals > match->team2Goals ? 0 : match->team1Goals == match->team2Goals ? 1 : 2;
  if (line.image) line.image->sprite = mathSprites[result];
  Put(line.scoreText, std::to_string(match->team1Goals) + ":" + std::to_string(match->team2Goals));
  Put(line.goalsText, match->numberOfGoals);
  Put(line.assistText, match->numberOfAssists);
  Put(line.yellowCardText, match->yellowCard);
  Put(line.redCardText, match->redCard);
  Put(line.SHOText, match->SHO);
  Put(line.PASText, match->PAS);
  Put(line.DEFText, match->DEF);
  Put(line.PIRText, match->PIR);
  Put(line.MVPText, match->isMVP ? "Yes" : "No");
}

// Stops at the shorter of the value rows and the new numbers; a missing change text or image is
// skipped.
void WeeklySettlementInterface::ShowChanges(AttributeRows& rows, const std::vector<int>& now,
                                            const std::vector<int>& before) {
  for (size_t i = 0; i < rows.value.size() && i < now.size(); ++i) {
    Put(rows.value[i], std::to_string(now[i]));
    // An attribute with no earlier value counts as unchanged. Going from 12 to 14 gives "+2", and
    // from 14 to 11 gives "-3".
    int d = now[i] - (i < before.size() ? before[i] : now[i]);
    fc::Text* text = i < rows.text.size() ? rows.text[i] : nullptr;
    fc::Image* image = i < rows.images.size() ? rows.images[i] : nullptr;
    if (d > 0) {
      Put(text, "+" + std::to_string(d));
      if (image) image->sprite = addImage;
    } else if (d < 0) {
      Put(text, "-" + std::to_string(-d));
      if (image) image->sprite = subImage;
    } else {
      Put(text, "");
      if (image) image->color = fc::Color::Clear();
    }
  }
}

void WeeklySettlementInterface::SaveGame() {
  // The chosen slot becomes the current index before the save starts; the local copy names the
  // same slot in either message.
  LoadingInformation::index = LoadingInformation::loadOrSavaIndex;
  const int slot = LoadingInformation::index;
  try {
    // Thrown inside the try block so that a missing footballer is reported the same way as a
    // failed save. The return in the handler keeps the success message from following.
    if (LoadPlayer::playerCharacter == nullptr) throw fc::SaveError("no footballer loaded");
    slot_save::SaveCareer(slot_save::Road::WeeklySave, *LoadPlayer::playerCharacter);
  } catch (const std::exception& e) {
    screen_parts::ReportError(messagePanel, slot_save::SaveFailed(slot, e));
    return;
  }
  screen_parts::ShowMessage(messagePanel, slot_save::Saved(slot));
}

// On 1 August the season settlement opens too, if one is assigned; this panel closes in either
// case.
void WeeklySettlementInterface::CloseWeeklySettlementPanel() {
  if (GameDate::month == 8 && GameDate::day == 1 && seasonSettlementPanel) seasonSettlementPanel->SetActive(true);
  node()->SetActive(false);
}
