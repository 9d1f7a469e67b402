// The two dialogue panels on small scripts: the reader, the kinds, effects,
// flags, answers, placeholders and the fades through advanced time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "CalendarFixture.h"
#include "calendar/GameDate.h"
#include "career/CharacterDialogueInterface.h"
#include "career/DialoguePanels.h"
#include "career/GameMainInterfaceDialogue.h"
#include "career/Manager_officeInterface.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace {

const char* const kHeader = "kind,id,bg,speaker,text,next,effects,flags\n";

// Loads a screen with both dialogue panels and plays small scripts on them, pressing buttons and
// advancing time through the driver. The next line id, textIndex, is a static of each panel's
// class, so the Play helpers set it anew for each script.
class Dialogues : public testing::Test {
 protected:
  void SetUp() override {
    fc::ScreenSets::Register("DialogueTest", [](fc::Node& root) {
      // The world is built only if no footballer exists yet. He then outlives the test, so a test
      // sets the values it depends on itself.
      if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
      root.AddComponent<fc::Layout>("screen");
      dialogue_panels::BuildStory(root);
      dialogue_panels::BuildMain(root);
    });
    // Stops the setup if the screen does not load, because the lookups below are followed without
    // a check for null.
    ASSERT_TRUE(runtime.LoadScreenSet("DialogueTest"));
    story = driver.Find("characterDialoguePanel")->GetComponent<CharacterDialogueInterface>();
    coach = driver.Find("gameMainInterfaceDialoguePanel")->GetComponent<GameMainInterfaceDialogue>();
    user = LoadPlayer::playerCharacter;
    // A fixed name, so that the expected texts can spell it out.
    user->characterName = "张小明";
  }

  // Shows the story panel on `script` (header added) from line id `first`.
  void PlayStory(const std::string& script, int first) {
    // The script and the first id must be in place before Show, because showing the panel plays
    // the first line. A test that plays another script on the same panel hides it first.
    story->textAsset = kHeader + script;
    CharacterDialogueInterface::textIndex = first;
    story->node()->Show();
  }
  void PlayMain(const std::string& script, int first) {
    coach->textAsset = kHeader + script;
    GameMainInterfaceDialogue::textIndex = first;
    coach->node()->Show();
  }
  // Waits out the fades.
  void Settle() { driver.Advance(3); }
  std::string Line(DialogueEngine* engine) { return engine->conTextText->text; }
  bool ContinueShown(DialogueEngine* engine) { return engine->continueBtn->activeSelf(); }
  // Presses the real button through the driver, so the button has to be showing, which is why
  // tests call Settle first. Tests that call GetText directly step on without waiting for the
  // fades.
  void Continue(DialogueEngine* engine) {
    auto result = driver.Press(engine->continueBtn->id());
    ASSERT_TRUE(result) << result.message;
  }

  // Declared ahead of the driver, which takes it by reference: members are built in the order of
  // their declaration.
  fc::Runtime runtime;
  fc::Driver driver{runtime};
  CharacterDialogueInterface* story = nullptr;
  GameMainInterfaceDialogue* coach = nullptr;
  Character* user = nullptr;
};

TEST_F(Dialogues, ReaderSkipsTheHeaderKeepsTheFirstOfTwinIdsAndReadsCarriageReturnEndings) {
  // The header's id is no number: it is never read. Id 1 twice: the first wins.
  PlayStory("#,1,地图,林晚舟,第一句,2,\r,\r\r\n#,1,地图,林晚舟,重复的第一句,2,,\r\n#,2,地图,玩家,第二句,3, \r,\r\r\n", 1);
  EXPECT_EQ(Line(story), "第一句");
  // textIndex holds the id of the line to play next, not of the one on show.
  EXPECT_EQ(CharacterDialogueInterface::textIndex, 2);
  EXPECT_EQ(story->characterNameText->text, "林晚舟");
  EXPECT_TRUE(story->characterImage->activeSelf());
  EXPECT_FALSE(story->playerImage->activeSelf());
  Settle();
  Continue(story);
  EXPECT_EQ(Line(story), "第二句");
  // 玩家 as speaker stands for the user: his own name appears, the other name is emptied and the
  // pictures change over.
  EXPECT_EQ(story->playNameText->text, "张小明");
  EXPECT_EQ(story->characterNameText->text, "");
  EXPECT_TRUE(story->playerImage->activeSelf());
  EXPECT_EQ(CharacterDialogueInterface::textIndex, 3);
}

TEST_F(Dialogues, MalformedLinesStopTheStepWithALogLineNamingTheLine) {
  struct Case {
    const char* script;
    int first;
    const char* logged;  // names the script line
  };
  const Case cases[] = {
      {"#,1,地图,林晚舟,太短,2,\n", 1, "story script line 1: a spoken line needs 8 fields"},
      {"#,x,地图,林晚舟,坏编号,2,,\n#,5,地图,林晚舟,找不到,6,,\n", 5, "story script line 1: the line has no whole-number id"},
      {"#,1,地图,林晚舟,坏效果,2,体力值@多,\n", 1, "story script line 1: the effect \"体力值@多\""},
      {"#,1,地图,林晚舟,坏标记,2,,2@yes\n", 1, "story script line 1: the story flag \"2@yes\""},
      {"#,1,地图,林晚舟,{2}号,2,,\n", 1, "story script line 1: the text has a brace"},
      {"#,1,地图,林晚舟,好,2,,\n&,2,,,从善如流\n", 2, "story script line 2: an answer needs the id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Capture starts before the script plays, as the fault is logged while the panel is being
    // shown.
    fc::Log::StartCapture();
    story->node()->Hide();
    PlayStory(c.script, c.first);
    EXPECT_TRUE(fc::Log::Contains(c.logged));
  }
  // What a step changed before the fault stays: the text shows, the next id
  // is stored, the bad effect is not applied and the step goes no further.
  story->node()->Hide();
  const int brawn = user->brawn;
  // Entries are split at 、 and applied one after the other. The first takes 3 brawn, the second
  // has no number and ends the step, and the flag is not reached because flags come after effects.
  PlayStory("#,1,地图,林晚舟,前半,7,体力值@-3、体力值@坏,2@true\n", 1);
  EXPECT_EQ(Line(story), "前半");
  EXPECT_EQ(CharacterDialogueInterface::textIndex, 7);
  // Brawn does not go below 0, so a footballer with less than 3 ends at 0.
  EXPECT_EQ(user->brawn, std::max(0, brawn - 3));
  EXPECT_FALSE(Manager_officeInterface::isLwzPlot2);
}

TEST_F(Dialogues, BothPanelsShowTheFootballersOwnPortrait) {
  user->characterImageIndex = 5;
  PlayStory("#,1,地图,玩家,我,2,,\n", 1);
  PlayMain("#,1,训练场,玩家,我,2,\n", 1);
  // The casts give the two panels a common type, without which the braced list has none.
  for (DialogueEngine* engine : {static_cast<DialogueEngine*>(story), static_cast<DialogueEngine*>(coach)}) {
    fc::Node* picture = engine->playerImage->FindChild("sprite");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetComponent<fc::Image>()->sprite, "portrait/5");
  }
}

TEST_F(Dialogues, ASpokenLineStopsAtItsFirstMissingFieldKeepingWhatCameBefore) {
  struct Case {
    bool main;
    const char* line;
    const char* background;  // the panel's picture after the step
    const char* text;
    const char* speaker;
    int next;  // `textIndex` after the step
  };
  // A line is applied field by field: picture, speaker, text, next id, then effects and flags. The
  // shorter the line, the less of it shows. Where the next id is there the index moves on to 2
  // despite the fault; where it is not, the index stays at 1.
  const Case cases[] = {
      {true, "#,1,健身房,教练,没有效果栏,2", "bg/gym", "没有效果栏", "主教练:", 2},
      {false, "#,1,经理办公室,林晚舟,没有标记栏,2,", "bg/office", "没有标记栏", "林晚舟", 2},
      {false, "#,1,经理办公室,林晚舟,没有下一句", "bg/office", "没有下一句", "林晚舟", 1},
      {false, "#,1,经理办公室,旁白", "bg/office", "", "旁白", 1},
      {true, "#,1,更衣室", "bg/dressing", "", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    DialogueEngine* engine = c.main ? static_cast<DialogueEngine*>(coach) : story;
    engine->node()->Hide();
    // Emptied by hand, so whatever the panel shows afterwards comes from this line alone.
    engine->conTextText->text.clear();
    engine->speakerNameText->text.clear();
    fc::Log::StartCapture();
    if (c.main)
      PlayMain(std::string(c.line) + "\n", 1);
    else
      PlayStory(std::string(c.line) + "\n", 1);
    EXPECT_EQ(engine->node()->GetComponent<fc::Image>()->sprite, c.background);
    EXPECT_EQ(Line(engine), c.text);
    // Only the start is compared, because the coach's name follows the "主教练:" prefix.
    EXPECT_EQ(engine->speakerNameText->text.substr(0, std::string(c.speaker).size()), c.speaker);
    EXPECT_EQ(c.main ? GameMainInterfaceDialogue::textIndex : CharacterDialogueInterface::textIndex, c.next);
    EXPECT_TRUE(fc::Log::Contains(c.main ? "main-screen script line 1: a spoken line needs 7 fields"
                                         : "story script line 1: a spoken line needs 8 fields"));
  }
  // The line whose next field is there moves on with continue.
  coach->node()->Hide();
  PlayMain("#,1,训练场,教练,没有效果栏,2\n#,2,训练场,教练,下一句,3,\n", 1);
  Settle();
  Continue(coach);
  EXPECT_EQ(Line(coach), "下一句");
}

TEST_F(Dialogues, AContinueThatCannotMoveOnClosesThePanel) {
  struct Case {
    const char* script;
    int presses;  // presses of continue before the panel starts to close
  };
  const Case cases[] = {
      {"#,1,地图,林晚舟,没有下一句\n", 1},               // the first line itself stops before its next id
      {"#,1,地图,林晚舟,开始,9,,\n", 2},                 // no line has id 9: the first ask changes nothing
      {"#,1,地图,林晚舟,开始,2,,\nWAIT,2,,,,3,,\n", 2},  // an unknown kind: the first press changes nothing
      {"#,1,地图,林晚舟,开始,2,,\n#,2,地图,林晚舟,坏下一句,三,,\n#,3,地图,林晚舟,到不了,4,,\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    story->node()->Hide();
    PlayStory(c.script, 1);
    Settle();
    // Makes all presses but the last one, and the panel must stay open through them.
    for (int press = 1; press < c.presses; ++press) {
      Continue(story);
      EXPECT_TRUE(ContinueShown(story));
    }
    fc::Log::StartCapture();
    Continue(story);
    EXPECT_TRUE(fc::Log::Contains("story script: no way on from line id"));
    EXPECT_FALSE(ContinueShown(story));
    Settle();
    EXPECT_FALSE(story->node()->activeSelf());
  }
  // An answer that leads back to the choice is a way on, not a stall.
  story->node()->Hide();
  PlayStory("#,1,地图,林晚舟,选吧,2,,\n&,2,,,从善如流,3,,\n#,3,地图,玩家,再选,2,,\n", 1);
  Settle();
  Continue(story);
  ASSERT_EQ(story->choosePanel->ChildCount(), 1);
  ASSERT_TRUE(driver.Press(story->choosePanel->GetChild(0)->id()));
  Continue(story);
  EXPECT_EQ(story->choosePanel->ChildCount(), 1);
}

TEST_F(Dialogues, UnknownKindsAndMissingIdsChangeNothing) {
  PlayStory("#,1,地图,林晚舟,开始,2,,\nWAIT,2,,,,3,,\n", 1);
  Settle();
  ASSERT_TRUE(ContinueShown(story));
  Continue(story);  // an unknown kind: the text and the continue button stay
  EXPECT_EQ(Line(story), "开始");
  EXPECT_TRUE(ContinueShown(story));
  EXPECT_EQ(CharacterDialogueInterface::textIndex, 2);
  story->GetTextContext(99);  // no such id
  EXPECT_EQ(Line(story), "开始");
}

// The fields the story's effects reach.
auto Reached(const Character& c) {
  // Compares all the fields together, so a case also fails if an effect changes one that it should
  // leave alone. The levels are included because a change in experience can move them.
  return std::make_tuple(c.brawn, c.mentality.determinacyEXP, c.mentality.determinacy, c.mentality.attitudeEXP,
                         c.mentality.attitude, c.characterSkeleton.staminaEXP, c.characterSkeleton.stamina);
}

TEST_F(Dialogues, StoryEffectsByNameAndSign) {
  user->maxBrawn = 100;
  // Starts with some experience in hand, so the effects that subtract have something to take away.
  user->mentality.determinacyEXP = user->mentality.attitudeEXP = 500;
  user->characterSkeleton.staminaEXP = 500;
  struct Case {
    std::string effect;
    std::function<void(Character&)> expected;  // the same change made directly
  };
  // Each expectation makes the change directly through the footballer's own methods. An experience
  // effect of 0 is matched with a subtraction of 0, not an addition.
  const Case cases[] = {
      {"体力值@-10", [](Character& c) { c.brawn = std::max(0, c.brawn - 10); }},
      {"体力值@0", [](Character&) {}},
      {"体力值@15", [](Character& c) { c.brawn = std::min(c.maxBrawn, c.brawn + 15); }},
      {"稳定性经验@300", [](Character& c) { c.mentality.AddDeterminacyEXP(300); }},
      {"稳定性经验@-50", [](Character& c) { c.mentality.SubDeterminacyEXP(50); }},
      {"稳定性经验@0", [](Character& c) { c.mentality.SubDeterminacyEXP(0); }},
      {"心态经验@200", [](Character& c) { c.mentality.AddAttitudeEXP(200); }},
      {"心态经验@-200", [](Character& c) { c.mentality.SubAttitudeEXP(200); }},
      {"体能经验@150", [](Character& c) { c.AddStaminaEXP(150); }},
      {"体能经验@-100", [](Character& c) { c.SubStaminaEXP(100); }},
      {"无此效果@5", [](Character&) {}},
  };
  // 5 reaches the floor with -10, 95 reaches the maximum of 100 with +15, and 50 stays clear of
  // both.
  for (int brawn : {5, 50, 95}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.effect + " at brawn " + std::to_string(brawn));
      user->brawn = brawn;
      // Copied before the script plays, so both footballers start equal and differ only by the
      // effect.
      Character expected(*user);
      c.expected(expected);
      story->node()->Hide();
      PlayStory("#,1,地图,旁白,效果,2," + c.effect + ",\n", 1);
      EXPECT_EQ(Reached(*user), Reached(expected));
    }
  }
  // The attitude modifier lasts until the next new season, and the same line
  // shown twice adds two.
  user->temporaryAttitude.temporaryAttitude.clear();
  story->node()->Hide();
  // The line names itself as next, so GetText plays it a second time. Two entries per showing make
  // four modifiers, and the entry with value 0 is stored like the other.
  PlayStory("#,1,地图,旁白,心情,1,心态@-1、心态@0,\n", 1);
  story->GetText();
  ASSERT_EQ(user->temporaryAttitude.temporaryAttitude.size(), 4u);
  EXPECT_EQ(user->temporaryAttitude.temporaryAttitude[0].attitudeValue, -1);
  EXPECT_EQ(user->temporaryAttitude.temporaryAttitude[0].durationDays, -2);
  EXPECT_EQ(user->temporaryAttitude.temporaryAttitude[1].attitudeValue, 0);
}

TEST_F(Dialogues, StoryFlagsSetAndClearThePlotFlags) {
  // Set beforehand, so that clearing it by the first line can be seen.
  Manager_officeInterface::isLwzPlot2 = true;
  // The second line shows what the flag reader accepts: true in any case and with blanks around
  // it. Number 9 belongs to no flag here, and it does not stop the 2@ True entry after it.
  PlayStory("#,1,经理办公室,旁白,标记,2,\r,2@false\n#,2,经理办公室,旁白,再标记,3,,3@TRUE、9@true、2@ True \r\n", 1);
  EXPECT_FALSE(Manager_officeInterface::isLwzPlot2);
  EXPECT_FALSE(Manager_officeInterface::isLwzPlot3);
  EXPECT_EQ(story->node()->GetComponent<fc::Image>()->sprite, "bg/office");
  story->GetText();
  EXPECT_TRUE(Manager_officeInterface::isLwzPlot2);
  EXPECT_TRUE(Manager_officeInterface::isLwzPlot3);
}

TEST_F(Dialogues, AnswersBecomeButtonsInScriptOrderAndLeadToTheirLines) {
  PlayStory(
      "#,1,地图,林晚舟,你怎么想？,2,,\n"
      "&,2,,,摇头拒绝,10,,\n&,3,,,奇怪的风格,20,,\n&,4,,,逆来顺受,30,,\n"
      "#,5,地图,林晚舟,不属于选择,6,,\n"
      "#,10,地图,玩家,不要,11,,\n#,20,地图,玩家,随便,21,,\n#,30,地图,玩家,好吧,31,,\n",
      1);
  Settle();
  Continue(story);
  EXPECT_FALSE(ContinueShown(story));
  ASSERT_EQ(story->choosePanel->ChildCount(), 3);
  // The picture goes by the answer's text: the first has picture 0 and the third picture 7. The
  // text of the second has none of its own and keeps the one from the template.
  EXPECT_EQ(story->choosePanel->GetChild(0)->GetComponent<fc::Image>()->sprite, story->chooseImages[0]);
  EXPECT_EQ(story->choosePanel->GetChild(1)->GetComponent<fc::Image>()->sprite, "mark/");  // the template's
  EXPECT_EQ(story->choosePanel->GetChild(2)->GetComponent<fc::Image>()->sprite, story->chooseImages[7]);
  ASSERT_TRUE(driver.Press(story->choosePanel->GetChild(1)->id()));
  EXPECT_EQ(Line(story), "随便");
  EXPECT_EQ(CharacterDialogueInterface::textIndex, 21);
  EXPECT_TRUE(ContinueShown(story));
  EXPECT_EQ(story->choosePanel->ChildCount(), 0);
}

TEST_F(Dialogues, PlaceholdersInTheStoryAndAsWrittenOnTheMainScreen) {
  SetClockToDayOfYear(2022, 0);
  // {0} is the user's name and {1} the year in two digits, so 2022 gives 22. Doubled braces come
  // out as single ones. The main screen does none of this and shows {0} unchanged.
  PlayStory("#,1,地图,旁白,{0}在{1}年，{{括号}},2,,\n", 1);
  EXPECT_EQ(Line(story), "张小明在22年，{括号}");
  PlayMain("#,1,训练场,旁白,{0}照原样,2,\r\n", 1);
  EXPECT_EQ(Line(coach), "{0}照原样");
  EXPECT_EQ(coach->CoachNameText->text, "旁白");
  EXPECT_FALSE(coach->coachImage->activeSelf());
}

TEST_F(Dialogues, MainScreenEffectsTrustFloorsAtZeroAndOneEntryPerLine) {
  struct Case {
    std::string effect;
    int trust, trustAfter;
    int64_t money, moneyAfter;
  };
  // Trust stays within 0 and 100: 95 + 10 stops at 100 and 3 - 5 at 0. Money has no floor, and 100
  // - 5000 gives -4900.
  const Case cases[] = {
      {"主教练信任值@10", 95, 100, 0, 0},  {"主教练信任值@-5", 3, 0, 0, 0},  {"主教练信任值@-5", 30, 25, 0, 0},
      {"主教练信任值@0", 30, 30, 0, 0},    {"金钱@5000", 50, 50, 100, 5100}, {"金钱@-5000", 50, 50, 100, -4900},
      {"金钱@5、主教练信任值@5", 50, 50, 100, 100},  // two entries: malformed, nothing applied
      {"体力值@5", 50, 50, 100, 100},  // a story effect: unknown here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    user->trustValueOfHeadCoach = c.trust;
    user->money = c.money;
    coach->node()->Hide();
    PlayMain("#,1,更衣室,教练,效果,4," + c.effect + "\n", 1);
    EXPECT_EQ(user->trustValueOfHeadCoach, c.trustAfter);
    EXPECT_EQ(user->money, c.moneyAfter);
    // The text and the next id are taken before the effect is read, so they hold even where the
    // effect is refused.
    EXPECT_EQ(GameMainInterfaceDialogue::textIndex, 4);
    EXPECT_EQ(Line(coach), "效果");
  }
  user->mentality.determinacyEXP = 1000;
  user->characterSkeleton.staminaEXP = 1000;
  coach->node()->Hide();
  PlayMain("#,1,健身房,教练,经验,2,稳定性经验值@-300\n#,2,健身房,教练,体能,3,体能经验值@200\n", 1);
  coach->GetText();
  EXPECT_DOUBLE_EQ(user->mentality.determinacyEXP, 700);
  EXPECT_DOUBLE_EQ(user->characterSkeleton.staminaEXP, 1200);
  EXPECT_EQ(coach->node()->GetComponent<fc::Image>()->sprite, "bg/gym");
  // The team number counts from 1, the list from 0.
  const Team& club = *CreateTeams::playerteams[user->youthTrainingCampTeamNumber - 1];
  EXPECT_EQ(coach->CoachNameText->text, "主教练:" + club.coach.coachName);
  EXPECT_TRUE(coach->coachImage->activeSelf());
  EXPECT_EQ(coach->playNameText->text, "");
}

TEST_F(Dialogues, MainScreenIgnoresStoryKinds) {
  PlayMain("#,1,训练场,教练,开始,2,\n&,2,,,从善如流,1,\nCharacter0,3,,,,1,\n#,6,训练场,教练,一,6,\n", 1);
  coach->GetText();  // "&": nothing
  EXPECT_EQ(Line(coach), "开始");
  coach->GetTextContext(3);  // "Character0": nothing
  // A kind that is ignored also leaves the index alone, so it still points at id 2.
  EXPECT_EQ(GameMainInterfaceDialogue::textIndex, 2);
  // A script that loops without "END" moves one line per press, never more.
  coach->GetTextContext(6);
  for (int press = 0; press < 5; ++press) coach->GetText();
  EXPECT_EQ(Line(coach), "一");
  EXPECT_TRUE(coach->node()->activeSelf());
}

TEST_F(Dialogues, FadesRunOnTheCurvesThroughAdvancedTime) {
  story->anmiationSpeed = 2;  // each fade lasts about half a second
  // Takes one pass through the kinds that fade: a spoken line, a picture opening, a picture
  // closing and the end.
  PlayStory(
      "#,1,地图,林晚舟,看,2,,\nCharacter0,2,,,,3,,\nCharacter1,3,,,,4,,\n#,4,地图,林晚舟,回来,5,,\nEND,5,,,,,,\n",
      1);
  fc::Image* background = story->node()->GetComponent<fc::Image>();
  EXPECT_FALSE(ContinueShown(story));
  EXPECT_EQ(story->conTextText->color.a, 0);
  // Halfway through the first fade. The bounds are wide because the curve need not be a straight
  // line.
  driver.Advance(0.25);
  EXPECT_GT(background->color.a, 0.3);
  EXPECT_LT(background->color.a, 0.7);
  driver.Advance(0.35);  // the background is in; the box fades in
  EXPECT_NEAR(background->color.a, 1, 0.05);
  EXPECT_LT(story->conTextText->color.a, 1);
  EXPECT_FALSE(ContinueShown(story));
  // 1.1 seconds in all, past the end of both half-second fades, background and then box. Continue
  // appears only after the second.
  driver.Advance(0.5);
  EXPECT_NEAR(story->conTextText->color.a, 1, 0.05);
  EXPECT_TRUE(ContinueShown(story));

  Continue(story);  // "Character0": the box out, then the picture in
  // The index moves on with the press itself and does not wait for the fades.
  EXPECT_EQ(CharacterDialogueInterface::textIndex, 3);
  EXPECT_FALSE(ContinueShown(story));
  // The two fades run one after the other, and 0.6 seconds covers just one of them. The box is out
  // by now, and the picture needs the second step.
  driver.Advance(0.6);
  EXPECT_NEAR(story->conTextText->color.a, 0, 0.05);
  driver.Advance(0.6);
  EXPECT_NEAR(story->characterBackGroundImage->color.a, 1, 0.05);
  EXPECT_TRUE(ContinueShown(story));

  Continue(story);  // "Character1": its next line at once, the picture out, the box in
  EXPECT_EQ(Line(story), "回来");
  EXPECT_EQ(CharacterDialogueInterface::textIndex, 5);
  driver.Advance(1.2);
  EXPECT_NEAR(story->characterBackGroundImage->color.a, 0, 0.05);
  EXPECT_NEAR(story->conTextText->color.a, 1, 0.05);
  EXPECT_TRUE(ContinueShown(story));

  Continue(story);  // "END": the box, then the panel, out; then hidden
  EXPECT_FALSE(ContinueShown(story));
  // The first fade takes out the box while the panel is still active. The panel is hidden only
  // once its own fade is over as well.
  driver.Advance(0.6);
  EXPECT_TRUE(story->node()->activeSelf());
  driver.Advance(0.6);
  EXPECT_FALSE(story->node()->activeSelf());
}

TEST_F(Dialogues, APictureCloseLeadingToItselfDoesNotHang) {
  fc::Log::StartCapture();
  // A picture close plays its next line within the same step. Two that lead to each other would go
  // on without end, so the engine stops at the second, logs it and leaves the index at 2.
  PlayStory("#,1,地图,林晚舟,开始,2,,\nCharacter1,2,,,,3,,\nCharacter1,3,,,,2,,\n", 1);
  Settle();
  Continue(story);
  EXPECT_TRUE(fc::Log::Contains("story script line 3: a picture close leads straight to another picture close"));
  EXPECT_EQ(CharacterDialogueInterface::textIndex, 2);
  Settle();
  EXPECT_TRUE(story->node()->activeSelf());
}

}  // namespace
