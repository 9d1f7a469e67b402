/*
 * Builds the page's JSON in two stages: JsonOut writes the head members, then the node tree is
 * appended to the same string by hand. SnapshotJson joins the two, and WriteNode descends from the
 * root, taking each widget's text from DescribedJson. The tree's braces and commas therefore have
 * to balance here, without the writer's help.
 */
#include "platform/Snapshot.h"

#include <charconv>
#include <cstdint>

#include "platform/AudioMixer.h"
#include "platform/Display.h"
#include "platform/JsonOut.h"
#include "platform/Runtime.h"
#include "platform/Widget.h"

namespace fc {
namespace {

void AppendNumber(std::string& out, uint64_t value) {
  // The largest 64-bit value has 20 digits, so to_chars cannot run out of room.
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

// The name's and the widgets' texts are kept by the node and the widgets
// between snapshots, so unchanged ones are copied, not written again (widget
// kinds are plain names: nothing to escape).
void WriteNode(std::string& out, const Node& node) {
  out += "{\"id\":";
  AppendNumber(out, node.id());
  out += ",\"name\":";
  out += *node.NameJson();
  ForEachDrawnWidget(node, [&](const Widget& widget) {
    out += ",\"";
    out += widget.Kind();
    out += "\":";
    out += *widget.DescribedJson();
  });
  bool anyChild = false;
  for (const auto& child : node.children()) {
    // Skipping an inactive child leaves out its whole subtree, even nodes whose own activeSelf is
    // true.
    if (!child->activeSelf()) continue;
    // The first active child opens the array, so a node without one has no children key.
    out += anyChild ? "," : ",\"children\":[";
    anyChild = true;
    WriteNode(out, *child);
  }
  if (anyChild) out += ']';
  out += '}';
}

}  // namespace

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
  JsonOut head;
  head.BeginObject();
  WriteSnapshotHead(head, runtime);
  head.EndObject();
  std::string json = head.Take();
  json.pop_back();  // the object stays open for the tree
  json += ",\"root\":";
  const Node* root = runtime.root();
  if (root && root->activeSelf())
    WriteNode(json, *root);
  else
    json += "null";
  json += '}';
  return json;
}

}  // namespace fc
