#pragma once
// A slot read whole and checked before anything of the running game changes:
// every file's records are read into scratch records, their counts, the end of
// each file and the values the game indexes with are checked. The slot list
// shows what the check says, and a load goes ahead only on a sound slot.
#include <stdexcept>
#include <string>
#include <vector>

#include "footballer/Character.h"
#include "saves/SaveTime.h"

namespace slot_check {

// What is wrong with a slot: the file and the problem, in the player's words.
class Damage : public std::runtime_error {
 public:
  Damage(std::string file, std::string problem)
      : std::runtime_error(file + "：" + problem), file(std::move(file)), problem(std::move(problem)) {}
  std::string file;
  std::string problem;
};

struct Slot {
  enum class Kind {
    Empty,          // no file at all
    NewFootballer,  // a stored footballer whose career was never created
    Career,         // a saved career
  };
  Kind kind = Kind::Empty;
  Character player;  // the slot's footballer (scratch, not the user's)
  SaveTime time;
  bool clubChosen = false;  // "beginner.txt" says true
};

// Reads slot `slot` (first finishing an interrupted save of it). Throws Damage.
Slot Check(int slot);

// The names of every file a slot can hold.
const std::vector<std::string>& FileNames();

// "存档1已损坏，无法读取：teams.txt：…。"
std::string Damaged(int slot, const Damage& damage);

}  // namespace slot_check
