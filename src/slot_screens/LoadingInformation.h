#pragma once
// The save-slot screen: lists the slots with the footballer stored in each and
// loads, deletes and saves slots. Its statics tell the rest of the game which
// slot is in use and whether a new footballer awaits his career.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "saves/SlotCheck.h"
#include "saves/SlotState.h"

class Character;
namespace fc {
class Node;
class Text;
class Image;
class Button;
class Routine;
}  // namespace fc

class LoadingInformation : public fc::Component {
 public:
  static inline int& index = SlotState::Running().index;                      // chosen on the screen; -1 each time it is shown
  static inline int& loadOrSavaIndex = SlotState::Running().loadOrSavaIndex;  // the running career's slot
  static inline bool& IsCreate = SlotState::Running().IsCreate;               // from the first save until the career is created

  std::vector<fc::Image*> characterImage;
  std::vector<fc::Text*> playerName;
  std::vector<fc::Text*> country;
  std::vector<fc::Text*> year;
  std::vector<fc::Text*> loadFileTime;
  std::vector<fc::Text*> gameTimeText;
  std::vector<fc::Text*> club;
  std::vector<fc::Node*> newLoadTime;
  Character* player = nullptr;  // the footballer to store
  fc::Node* loadingInterface = nullptr;
  fc::Node* deletepanel = nullptr;
  fc::Node* coverPanel = nullptr;
  fc::Node* messagePanel = nullptr;  // tells how a save, load or deletion went
  fc::Button* loadBtn = nullptr;
  std::vector<std::string> allcharacterImages;

  void OnShow() override;
  void OnHide() override;
  void GetLoadingInformation();
  void SelectLoadFile(int value) { index = value; }
  void LoadPlayer();
  void OpenDeletePanel();
  void DeleteFile();
  void CheckFile();
  void OpenCoverPanel();
  void SaveFile();
  void SavePlayerFile();

  int SlotCount() const { return static_cast<int>(playerName.size()); }
  // The age on the game date of a footballer born on the given date texts.
  static int AgeOn(const std::string& birthYear, const std::string& birthMonth, const std::string& birthDay,
                   int year, int month, int day);
  // "游戏内时间:" + year + "年" + month + "月" + day + slot word.
  static std::string GameTimeText(int year, int month, int day, int currentTime);

  static void Reset() {
    index = -1;
    loadOrSavaIndex = -1;
    IsCreate = false;
  }

 private:
  // What the list knows of a slot after reading it whole.
  struct Looked {
    enum State { Empty, Sound, Damaged } state = Empty;
    slot_check::Slot slot;
    std::string problem;  // the damaged file and what is wrong with it
    std::string message;  // the same, naming the slot, for the message panel
  };
  static Looked Look(int k);
  void ClearRow(int k);
  void ShowRow(int k, const slot_check::Slot& slot);
  void ShowDamagedRow(int k, const std::string& problem);
  fc::Routine LoadGame();
};
