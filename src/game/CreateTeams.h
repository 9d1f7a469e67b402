#pragma once
// Creates a new career's club world, or restores a saved one, when the career
// screens open, after the running career took the slot's record; then puts the
// user's footballer back into his club. The club with teamNumber k is entry
// k - 1 of playerteams.
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/NodeTemplate.h"
#include "world/WorldState.h"

class Team;
namespace fc {
class Node;
}

class CreateTeams : public fc::Component {
 public:
  static inline std::vector<Team*>& playerteams = WorldState::Running().playerteams;

  static constexpr std::array<const char*, 16> youthTrainingCampName = {
      "明日之星", "梦想起航", "激情飞扬", "绿茵霸者", "勇往直前", "荣耀之翼", "火力全开", "少年英雄",
      "铁血战士", "追梦赤子", "东方之星", "未来领袖", "无敌先锋", "冠军之路", "逐梦绿茵", "球魂激燃"};

  fc::Node* youthTrainingCampteams = nullptr;  // the clubs' parent node
  fc::NodeTemplate teamTemplate;
  fc::NodeTemplate memberTemplate;
  fc::Node* beginnerPanel = nullptr;
  fc::Node* gameMainInterface = nullptr;
  fc::Node* errorPanel = nullptr;

  ~CreateTeams() override;
  // Creates or loads the world, then restores the side state.
  void Awake() override;
  // Puts the user's footballer object back into his club.
  void Start() override;

 private:
  void CreateWorld();
  void LoadWorld();
  void CreateClubs();
  Team* CreateClub(int i);
  static void LoadClock(fc::Node* errorPanel, const char* message);
  void PutPlayerBack();
};
