#pragma once
// The visible screen as JSON: the shown nodes of the running screen set with
// their stable ids, names and widgets, plus the load in progress, the
// display mode, the music volume and whether the game has quit.
#include <functional>
#include <string>

namespace fc {

class JsonOut;
class Node;
class Runtime;
class Widget;

// {"screenSet":..,"loading":{"name":..,"progress":..}|null,"quit":..,
//  "display":{"width":..,"height":..,"fullScreen":..},"music":{"BGMVolum":..},
//  "root":{"id":..,"name":..,"<widget kind>":{..},...,"children":[..]}|null}
std::string SnapshotJson(const Runtime& runtime);

// The members before "root" (screen set, loading, quit, display, music),
// written into an open object.
void WriteSnapshotHead(JsonOut& out, const Runtime& runtime);
// The node's widgets that the page draws, in order: the first of each kind.
void ForEachDrawnWidget(const Node& node, const std::function<void(const Widget&)>& fn);

}  // namespace fc
