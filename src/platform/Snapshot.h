#pragma once
// The visible screen as JSON: the shown nodes of the running screen set with
// their stable ids, names and widgets, plus the load in progress, the
// display mode, the music volume and whether the game has quit.
#include <string>

namespace fc {

class Runtime;

// {"screenSet":..,"loading":{"name":..,"progress":..}|null,"quit":..,
//  "display":{"width":..,"height":..,"fullScreen":..},"music":{"BGMVolum":..},
//  "root":{"id":..,"name":..,"<widget kind>":{..},...,"children":[..]}|null}
std::string SnapshotJson(const Runtime& runtime);

}  // namespace fc
