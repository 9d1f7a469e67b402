#pragma once
// The main loop of the career: one press of continue processes the current
// time slot for the user and the whole world, moves the clock and fires the
// events of the new date.
#include <string>
#include <vector>

#include "loop/LoopState.h"
#include "match/CompetitionSystem.h"
#include "platform/Component.h"

namespace fc {
class Node;
class Text;
}
class Character;
class Team;

class ContinueBtn : public fc::Component {
 public:
  // The panels the loop shows (copied from the component when it wakes).
  static inline fc::Node*& playerCompetitionPanel = LoopState::Running().playerCompetitionPanel;
  static inline fc::Node*& playerDialoguePanel = LoopState::Running().playerDialoguePanel;
  static inline fc::Node*& playerPopupPanel = LoopState::Running().playerPopupPanel;
  static inline fc::Node*& playerEndPanel = LoopState::Running().playerEndPanel;
  static inline fc::Node*& playerBeginnerEndPanel = LoopState::Running().playerBeginnerEndPanel;
  static inline fc::Node*& playerPlotDialoguePanel = LoopState::Running().playerPlotDialoguePanel;
  // The user travelled with his club at slot 0 of today.
  static inline bool& isParticipateInPreompetitionTrainingOrTravelTime =
      LoopState::Running().isParticipateInPreompetitionTrainingOrTravelTime;
  // Club indexes in the final table order of the last closed season.
  static inline std::vector<int>& youthTrainingCampTeamIndexList = LoopState::Running().youthTrainingCampTeamIndexList;
  // A match screen is open: the late-night slot waits for it.
  static inline bool& isCompetition = LoopState::Running().isCompetition;

  fc::Node* competitionPanel = nullptr;
  fc::Node* dialoguePanel = nullptr;
  fc::Node* popupPanel = nullptr;
  fc::Node* endPanel = nullptr;
  fc::Node* beginnerEndPanel = nullptr;
  fc::Node* plotDialoguePanel = nullptr;
  fc::Node* weeklySettlementPanel = nullptr;

  // The statics stop naming this component's panels when it goes.
  ~ContinueBtn() override;
  void Awake() override;
  void Start() override;
  // Opens the weekly settlement on Sunday's slot 1.
  void OpenPanel();

  // One step of the loop. `isAbsenteeism`: the user spent the slot elsewhere.
  static void GameContinue(bool isAbsenteeism);
  // The user's own activity of the slot.
  static void ADDGameDate();
  // Every other footballer's slot, the league round, and the day's close.
  static void ADDOtherMemberGameDate(bool isAbsenteeism);
  // The parents' weekly allowance, on Sunday's late night.
  static void MoneyOfWeek();
  static int CaeerOfWeek(const std::string& caeerName);
  // Daily EXP decay and physical growth of everybody.
  static void GetExperienceDecay();
  // The daily and monthly EXP effects of everybody's traits.
  static void EXPOfTrait();
  // Turns the game year over on 1 August.
  static void CreateNewYear();
  // Books one absence with its penalties.
  static void PlayerAbsenteeism();
  // The office screens' way to spend the slot: books an absence when a camp
  // training or a match was due, then runs the step.
  static void Absenteeism();

  // Whether the user was on the pitch in the last round of these records.
  static bool UserPlayedLastRound(const std::vector<CompetitionSystem::CompetitionInformation>& records);
  // The comparison of the final table: negative when club c1 ranks above c2.
  static int CompareTable(int c1, int c2);

  // The jump's variant of the others' slot shares this body: goalkeepers skip
  // the skill training, nobody rests at slots 0 and 1, the user's match is
  // played at once, and no allowance is paid.
  static void OthersSlot(bool isAbsenteeism, bool isJump);
  // Sets every club's team sheet and combat power and the round's weather.
  static void PrepareRound(bool userAbsent);
  // Moves the round counter of every club on by one.
  static void MoveRoundCounters();

  // The nth text label of a panel, or null.
  static fc::Text* PanelText(fc::Node* panel, int n);
  static void ShowPanel(fc::Node* panel);

  static void Reset();

 private:
  static void SeasonRoles();
  static void StoryDialogues();
  static void OfferPhase();
  static void EndOfYouthStage();
  static void DatedNews();
  static void CloseStory();
  static void ShowDialogue(int textIndex);
  static void TrustByForm(Character& ch);
  static void CloseDay(Character& ch);
};
