// The HTTP front end on a loopback port: bad requests get a 4xx answer and
// change nothing, good ones change the published view; the long poll; the
// access token of a non-loopback bind.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "app/GameHost.h"
#include "app/ScreenSetCatalog.h"
#include "app/WebServer.h"

using namespace fc;

namespace {

class Served {
 public:
  explicit Served(std::string token = "") : server_(host_, WebServer::FindWebDir(), std::move(token)) {
    RegisterScreenSets();
    EXPECT_TRUE(host_.Start());
    EXPECT_TRUE(server_.Bind("127.0.0.1", 0));
    thread_ = std::thread([this] { server_.Run(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_.port());
    client_->set_connection_timeout(5);
  }
  ~Served() {
    server_.Stop();
    thread_.join();
    host_.Stop();
  }
  nlohmann::json View() { return nlohmann::json::parse(*host_.LatestView().json)["view"]; }
  // The node of that name in the published view.
  nlohmann::json Node(const std::string& name) { return Search(View()["root"], name); }
  int Post(const std::string& body, const std::string& type = "application/json") {
    auto res = client_->Post("/api/event", body, type);
    return res ? res->status : -1;
  }
  int Press(const std::string& name) {
    return Post("{\"node\":" + std::to_string(Node(name)["id"].get<uint64_t>()) + ",\"kind\":\"press\"}");
  }
  GameHost& host() { return host_; }
  int port() const { return server_.port(); }
  httplib::Client& client() { return *client_; }

 private:
  static nlohmann::json Search(const nlohmann::json& node, const std::string& name) {
    if (node["name"] == name) return node;
    for (const auto& child : node.value("children", nlohmann::json::array()))
      if (auto found = Search(child, name); !found.is_null()) return found;
    return nullptr;
  }
  GameHost host_{"WidgetTest"};
  WebServer server_;
  std::thread thread_;
  std::unique_ptr<httplib::Client> client_;
};

std::string CountText(Served& s) { return s.Node("PressCount")["text"]["text"]; }

TEST(WebServer, BadRequestsGetAClearRefusalAndChangeNothing) {
  Served s;
  uint64_t press = s.Node("PressButton")["id"];
  uint64_t disabled = s.Node("DisabledButton")["id"];
  uint64_t unknown = s.Node("Actions")["id"].get<uint64_t>() + 100000;
  struct Case {
    std::string body;
    std::string type;
    int status;
  } cases[] = {
      {"{not json", "application/json", 400},
      {"[1,2]", "application/json", 400},
      {"{\"kind\":\"press\"}", "application/json", 400},
      {"{\"node\":-3,\"kind\":\"press\"}", "application/json", 400},
      {"{\"node\":" + std::to_string(press) + "}", "application/json", 400},
      {"{\"node\":" + std::to_string(unknown) + ",\"kind\":\"press\"}", "application/json", 404},
      {"{\"node\":" + std::to_string(disabled) + ",\"kind\":\"press\"}", "application/json", 409},
      {"{\"node\":" + std::to_string(press) + ",\"kind\":\"type\",\"value\":\"x\"}", "application/json", 400},
      {"{\"node\":" + std::to_string(press) + ",\"kind\":\"press\"}", "text/plain", 415},
      {"{\"node\":" + std::to_string(press) + ",\"kind\":\"press\",\"pad\":\"" + std::string(20000, 'a') + "\"}",
       "application/json", 413},
  };
  for (const auto& c : cases) EXPECT_EQ(s.Post(c.body, c.type), c.status) << c.body.substr(0, 80);
  // A hidden node: the popup's close button, once the popup is closed again.
  ASSERT_EQ(s.Press("PopupButton"), 200);
  uint64_t hidden = s.Node("CloseButton")["id"];
  ASSERT_EQ(s.Press("CloseButton"), 200);
  EXPECT_EQ(s.Post("{\"node\":" + std::to_string(hidden) + ",\"kind\":\"press\"}"), 409);
  EXPECT_EQ(CountText(s), "按下次数：0");

  auto missing = s.client().Get("/api/view?since=abc");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 400);
  auto other = s.client().Get("/secret/../../etc/passwd");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 404);
  httplib::Headers foreign{{"Host", "evil.example:80"}};
  auto rebound = s.client().Get("/api/view", foreign);
  ASSERT_TRUE(rebound);
  EXPECT_EQ(rebound->status, 403);

  EXPECT_EQ(s.Press("PressButton"), 200);
  EXPECT_EQ(CountText(s), "按下次数：1");
}

TEST(WebServer, TheLongPollAnswersOnceAnEventChangesTheView) {
  Served s;
  uint64_t version = s.host().LatestView().version;
  std::thread presser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    s.Press("PressButton");
  });
  httplib::Client poller("127.0.0.1", s.port());
  poller.set_read_timeout(30, 0);
  auto res = poller.Get("/api/view?since=" + std::to_string(version));
  presser.join();
  ASSERT_TRUE(res);
  auto body = nlohmann::json::parse(res->body);
  EXPECT_GT(body["version"].get<uint64_t>(), version);
  // A version from an earlier run of the program gets the newest view at once.
  auto stale = s.client().Get("/api/view?since=999999");
  ASSERT_TRUE(stale);
  EXPECT_EQ(nlohmann::json::parse(stale->body)["version"], s.host().LatestView().version);
}

TEST(WebServer, ANonLoopbackBindNeedsThePrintedToken) {
  Served s("0123456789abcdef0123456789abcdef");
  auto without = s.client().Get("/api/view");
  ASSERT_TRUE(without);
  EXPECT_EQ(without->status, 403);
  auto wrong = s.client().Get("/?token=0123456789abcdef0123456789abcdee");
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->status, 403);
  auto page = s.client().Get("/?token=0123456789abcdef0123456789abcdef");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->get_header_value("Set-Cookie").find("fc_token="), std::string::npos);
  httplib::Headers cookie{{"Cookie", "other=1; fc_token=0123456789abcdef0123456789abcdef"}};
  auto script = s.client().Get("/app.js", cookie);
  ASSERT_TRUE(script);
  EXPECT_EQ(script->status, 200);
  EXPECT_FALSE(WebServer::IsLoopback("0.0.0.0"));
  EXPECT_TRUE(WebServer::IsLoopback("127.0.0.1"));
  EXPECT_EQ(WebServer::NewToken().size(), 32u);
}

TEST(WebServer, QuittingPublishesAFinalViewAndRefusesLaterEvents) {
  Served s;
  ASSERT_EQ(s.Press("QuitButton"), 200);
  for (int i = 0; i < 100 && !s.host().finished(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(s.host().finished());
  EXPECT_EQ(s.View()["quit"], true);
  EXPECT_EQ(s.Post("{\"node\":1,\"kind\":\"press\"}"), 410);
}

}  // namespace
