#include "platform/Snapshot.h"

#include <cstring>

#include "platform/AudioMixer.h"
#include "platform/Display.h"
#include "platform/JsonOut.h"
#include "platform/Runtime.h"
#include "platform/Widget.h"

namespace fc {
namespace {

void WriteNode(JsonOut& out, const Node& node) {
  out.BeginObject();
  out.Key("id").Int(static_cast<int64_t>(node.id()));
  // The name's and the widgets' texts are kept by the node and the widgets
  // between snapshots, so unchanged ones are copied, not written again.
  out.Key("name").Raw(*node.NameJson());
  ForEachDrawnWidget(node, [&](const Widget& widget) { out.Key(widget.Kind()).Raw(*widget.DescribedJson()); });
  bool anyChild = false;
  for (const auto& child : node.children()) {
    if (!child->activeSelf()) continue;
    if (!anyChild) {
      out.Key("children").BeginArray();
      anyChild = true;
    }
    WriteNode(out, *child);
  }
  if (anyChild) out.EndArray();
  out.EndObject();
}

}  // namespace

void ForEachDrawnWidget(const Node& node, const std::function<void(const Widget&)>& fn) {
  const char* written[12];
  int count = 0;
  for (const auto& c : node.components()) {
    auto* widget = dynamic_cast<const Widget*>(c.get());
    if (!widget) continue;
    const char* kind = widget->Kind();
    bool seen = false;
    for (int i = 0; i < count; ++i) seen = seen || std::strcmp(written[i], kind) == 0;
    if (seen || count == 12) continue;  // the first widget of a kind is drawn
    written[count++] = kind;
    fn(*widget);
  }
}

void WriteSnapshotHead(JsonOut& out, const Runtime& runtime) {
  out.Key("screenSet").String(runtime.screenSetName());
  out.Key("loading");
  if (const ScreenSetLoad* load = runtime.pendingLoad()) {
    out.BeginObject();
    out.Key("name").String(load->name());
    out.Key("progress").Number(load->progress());
    out.EndObject();
  } else {
    out.Null();
  }
  out.Key("quit").Bool(runtime.quitRequested());
  out.Key("display").BeginObject();
  out.Key("width").Int(Display::width());
  out.Key("height").Int(Display::height());
  out.Key("fullScreen").Bool(Display::fullScreen());
  out.EndObject();
  out.Key("music").BeginObject();
  for (const auto& [name, value] : AudioMixer::Music().parameters()) out.Key(name).Number(value);
  out.EndObject();
}

std::string SnapshotJson(const Runtime& runtime) {
  JsonOut out;
  out.BeginObject();
  WriteSnapshotHead(out, runtime);
  out.Key("root");
  const Node* root = runtime.root();
  if (root && root->activeSelf())
    WriteNode(out, *root);
  else
    out.Null();
  out.EndObject();
  return out.Take();
}

}  // namespace fc
