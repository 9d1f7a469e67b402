#pragma once
// The club's three training facilities: the gym, the training ground and the
// psychological counselling room. A training takes the user's slot through
// the daily loop and then applies the facility's staff training to him; the
// three differ only in the grade they show, the brawn they ask, which plan
// texts count as missed or attended, and the training applied.
#include <string>

#include "platform/Component.h"

namespace fc {
class Node;
class Text;
}
class Character;
class Team;

class FacilityInterface : public fc::Component {
 public:
  int index = -1;  // 0 train, 1 the partner panel
  fc::Text* gradeText = nullptr;
  fc::Text* upgradeCostText = nullptr;
  fc::Text* maintenanceCostText = nullptr;
  fc::Node* closePanel = nullptr;
  fc::Node* LegendaryPartnerPanel = nullptr;
  fc::Node* trainingFailedPopup = nullptr;
  fc::Node* promptPanel = nullptr;
  fc::Node* popupPanel = nullptr;
  fc::Text* popupText = nullptr;
  fc::Node* weeklySettlementPanel = nullptr;
  fc::Node* gameMainInterface = nullptr;
  fc::Node* clubInterface = nullptr;

  void OnShow() override;
  void ChooseBtn(int value) { index = value; }
  // The confirm button.
  void OpenPanel();
  void ClosePanel();

 protected:
  struct Kind {
    bool needsBrawn;
    const char* completion;
  };
  virtual Kind Describe() const = 0;
  virtual const std::string& Grade(const Team& club) const = 0;
  // Whether slot 0 with this plan text books an absence, or counts as
  // attending the camp training.
  virtual bool MissesAtSlot0(const std::string& time1) const = 0;
  virtual bool AttendsAtSlot0(const std::string& /*time1*/) const { return false; }
  virtual void Train(Team& club, Character& user) const = 0;
  // The slot step: attended, or absent and trained afterwards.
  void UseSlot();
};

class TeamGymInterface : public FacilityInterface {
 public:
  void GetTalentEXP() { UseSlot(); }

 protected:
  Kind Describe() const override { return {true, "身体训练完成"}; }
  const std::string& Grade(const Team& club) const override;
  bool MissesAtSlot0(const std::string& time1) const override;
  void Train(Team& club, Character& user) const override;
};

class TeamTrainingGroundInterface : public FacilityInterface {
 public:
  void GetSkillEXP() { UseSlot(); }

 protected:
  Kind Describe() const override { return {true, "技巧训练完成"}; }
  const std::string& Grade(const Team& club) const override;
  bool MissesAtSlot0(const std::string& time1) const override;
  bool AttendsAtSlot0(const std::string& time1) const override;
  void Train(Team& club, Character& user) const override;
};

class TeamPsychologicalCounselingRoomInterface : public FacilityInterface {
 public:
  void GetMentalEXP() { UseSlot(); }

 protected:
  Kind Describe() const override { return {false, "心理辅导完成"}; }
  const std::string& Grade(const Team& club) const override;
  bool MissesAtSlot0(const std::string& time1) const override;
  bool AttendsAtSlot0(const std::string& time1) const override;
  void Train(Team& club, Character& user) const override;
};
