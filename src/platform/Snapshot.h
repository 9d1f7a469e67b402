#pragma once
// The visible screen as JSON: the shown nodes of the running screen set with
// their stable ids, names and widgets, plus the load in progress, the
// display mode, the music volume and whether the game has quit.
#include <cstring>
#include <string>

#include "platform/Node.h"
#include "platform/Widget.h"

namespace fc {

class JsonOut;
class Runtime;

// {"screenSet":..,"loading":{"name":..,"progress":..}|null,"quit":..,
//  "display":{"width":..,"height":..,"fullScreen":..},"music":{"BGMVolum":..},
//  "root":{"id":..,"name":..,"<widget kind>":{..},...,"children":[..]}|null}
std::string SnapshotJson(const Runtime& runtime);

// The members before "root" (screen set, loading, quit, display, music),
// written into an open object.
void WriteSnapshotHead(JsonOut& out, const Runtime& runtime);
// The node's widgets that the page draws, in order: the first of each kind.
template <class F>
void ForEachDrawnWidget(const Node& node, F&& fn) {
  const char* written[12];
  int count = 0;
  for (const auto& c : node.components()) {
    const Widget* widget = c->AsWidget();
    if (!widget) continue;
    const char* kind = widget->Kind();
    bool seen = false;
    for (int i = 0; i < count && !seen; ++i) seen = written[i] == kind || std::strcmp(written[i], kind) == 0;
    if (seen || count == 12) continue;  // the first widget of a kind is drawn
    written[count++] = kind;
    fn(*widget);
  }
}

}  // namespace fc
