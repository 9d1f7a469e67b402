// The HTTP front end on a loopback port: bad requests get a 4xx answer and
// change nothing, good ones change the published view; the long poll; the
// access token of a non-loopback bind; hostile and slow clients.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "app/GameHost.h"
#include "app/ScreenSetCatalog.h"
#include "app/WebServer.h"

using namespace fc;

namespace {

// Sends real HTTP requests to a server started for the test and compares the status codes, and
// often the press count in the published view, with what is expected. A Served starts the host and
// the server on a free loopback port; its helpers look nodes up by name in the view and post
// events to them through httplib. RawClient writes bytes straight to a socket instead, for what a
// proper client library would not send: malformed framing, unfinished heads, connections held
// open. Effects are read from the host itself rather than over HTTP, so a refusal that still
// changed something is noticed. Each test that needs a server builds its own Served.
class Served {
 public:
  explicit Served(std::string token = "", HttpLimits limits = {})
      : server_(host_, WebServer::FindWebDir(), std::move(token), limits) {
    RegisterScreenSets();
    EXPECT_TRUE(host_.Start());
    // Port 0 lets the system pick a free port. The number is known only after Bind, so the client
    // has to be made after this line.
    EXPECT_TRUE(server_.Bind("127.0.0.1", 0));
    thread_ = std::thread([this] { server_.Run(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_.port());
    client_->set_connection_timeout(5);
  }
  // Stop comes before join, which would otherwise wait for as long as Run serves. The host is
  // stopped last, when the server's thread has ended.
  ~Served() {
    server_.Stop();
    thread_.join();
    host_.Stop();
  }
  // Each call parses the newest view again, so two calls may see different views; keep the result
  // when two facts must belong together.
  nlohmann::json View() { return nlohmann::json::parse(*host_.LatestView().json)["view"]; }
  // The node of that name in the published view.
  nlohmann::json Node(const std::string& name) { return Search(View()["root"], name); }
  // Gives -1 when no answer came at all, so a lost connection fails the comparison with a status
  // instead of dereferencing an empty result.
  int Post(const std::string& body, const std::string& type = "application/json") {
    auto res = client_->Post("/api/event", body, type);
    return res ? res->status : -1;
  }
  // The id is looked up in the current view at each press, so the node must be shown at that
  // moment. For a missing name Search gives null and get throws; to press a hidden node, save its
  // id earlier and use Post.
  int Press(const std::string& name) {
    return Post("{\"node\":" + std::to_string(Node(name)["id"].get<uint64_t>()) + ",\"kind\":\"press\"}");
  }
  GameHost& host() { return host_; }
  int port() const { return server_.port(); }
  httplib::Client& client() { return *client_; }

 private:
  // Goes depth first, a parent before its children, so the first of several nodes with the same
  // name wins. A node without children falls back to an empty array, and null means not found.
  static nlohmann::json Search(const nlohmann::json& node, const std::string& name) {
    if (node["name"] == name) return node;
    for (const auto& child : node.value("children", nlohmann::json::array()))
      if (auto found = Search(child, name); !found.is_null()) return found;
    return nullptr;
  }
  // Members are built in this order and destroyed in reverse: server_ is constructed from host_,
  // so host_ has to stay above it.
  GameHost host_{"WidgetTest"};
  WebServer server_;
  std::thread thread_;
  std::unique_ptr<httplib::Client> client_;
};

// The label reads 按下次数 followed by the number of presses, so comparing the whole string shows
// whether an event took effect.
std::string CountText(Served& s) { return s.Node("PressCount")["text"]["text"]; }

// A hand-made client on a plain socket: it sends what it is given, however
// malformed, and reads what comes back.
class RawClient {
 public:
  // A failed connect does not throw; it leaves connected_ false, and Send then returns false.
  explicit RawClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~RawClient() { ::close(fd_); }
  // The destructor closes fd_, so a copy would close the same descriptor twice, the second time
  // perhaps after it was given to another socket.
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool Send(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
      // closed connection into an error; without it SIGPIPE would end the whole test program.
      ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return connected_;
  }
  // What came back within `wait`: the whole answer once the server closes or
  // the answer's body is complete.
  std::string Read(std::chrono::milliseconds wait) {
    // One deadline covers the whole read, so bytes that trickle in cannot stretch the wait.
    auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
      // Checked before polling, so an answer already held returns without waiting. got_ lasts
      // between calls, so a Read that ran out of time is continued by the next one.
      if (Complete()) return got_;
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      pollfd p{fd_, POLLIN, 0};
      // A negative timeout would make poll wait for ever, so the time left is held at zero or
      // more; at zero, bytes that have already arrived are still picked up.
      if (::poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count()))) <= 0) return got_;
      char buffer[65536];
      ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) {
        closed_ = true;
        return got_;
      }
      got_.append(buffer, static_cast<size_t>(n));
    }
  }
  // The answer's status, or -1 when none came.
  int Status(std::chrono::milliseconds wait = std::chrono::seconds(5)) {
    std::string answer = Read(wait);
    // In "HTTP/1.1 408" the version and its space fill characters 0 to 8 and the code 9 to 11, so
    // twelve characters must be there before stoi.
    if (answer.rfind("HTTP/1.1 ", 0) != 0 || answer.size() < 12) return -1;
    return std::stoi(answer.substr(9, 3));
  }
  bool closed() const { return closed_; }
  // Whether the server closes the connection within `wait`, whatever it sends
  // first.
  bool Closes(std::chrono::milliseconds wait) {
    auto until = std::chrono::steady_clock::now() + wait;
    // Unlike Read, this goes on past a complete answer, because a kept-alive connection stays open
    // after one.
    while (!closed_) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      pollfd p{fd_, POLLIN, 0};
      if (left.count() < 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
      char buffer[65536];
      ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0)
        closed_ = true;
      else
        got_.append(buffer, static_cast<size_t>(n));
    }
    return closed_;
  }

 private:
  // The answer is whole when the bytes after the blank line reach Content-Length: with the blank
  // line found at 100 and a length of 10, got_ needs 114 bytes. A match beyond the head is body
  // text and is ignored; without a length only the close ends the answer.
  bool Complete() const {
    size_t head = got_.find("\r\n\r\n");
    if (head == std::string::npos) return false;
    size_t at = got_.find("Content-Length: ");
    if (at == std::string::npos || at > head) return closed_;
    return got_.size() >= head + 4 + std::stoul(got_.substr(at + 16));
  }
  int fd_;
  bool connected_ = false;
  // Set when a recv returns nothing or fails, so it tells that a read has noticed the close, not
  // that the server has just done it.
  bool closed_ = false;
  std::string got_;
};

// The head is passed without its final line end; the first CRLF closes its last line and the
// second is the blank line. No length is added, so each caller states its own framing.
std::string Request(const std::string& head, const std::string& body = "") {
  return head + "\r\n\r\n" + body;
}

TEST(WebServer, BadRequestsGetAClearRefusalAndChangeNothing) {
  Served s;
  uint64_t press = s.Node("PressButton")["id"];
  uint64_t disabled = s.Node("DisabledButton")["id"];
  uint64_t unknown = s.Node("Actions")["id"].get<uint64_t>() + 100000;
  // The last three cases use the live PressButton, so the kind, the media type or the size must be
  // what refuses them. A missing node gives 404, while one that exists but cannot be pressed gives
  // 409.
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
  // The id must be taken while the popup is open, since a closed popup's nodes cannot be found in
  // the view.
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
  // The connection goes to loopback but Host names another site, as when a foreign name is made to
  // resolve to this machine. The header alone must lead to the refusal.
  httplib::Headers foreign{{"Host", "evil.example:80"}};
  auto rebound = s.client().Get("/api/view", foreign);
  ASSERT_TRUE(rebound);
  EXPECT_EQ(rebound->status, 403);

  // Shows that the refusals left the server working, and that the count can move at all.
  EXPECT_EQ(s.Press("PressButton"), 200);
  EXPECT_EQ(CountText(s), "按下次数：1");
}

TEST(WebServer, TheLongPollAnswersOnceAnEventChangesTheView) {
  Served s;
  uint64_t version = s.host().LatestView().version;
  std::thread presser([&] {
    // Gives the poll time to be waiting when the press comes. If the press came first, the poll
    // would be answered at once and the test would pass without trying the wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    s.Press("PressButton");
  });
  // A client of its own, because the presser thread uses the shared one while this one is blocked
  // in its poll.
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
  // The server is bound to loopback here as well; passing a token is what turns the check on.
  Served s("0123456789abcdef0123456789abcdef");
  auto without = s.client().Get("/api/view");
  ASSERT_TRUE(without);
  EXPECT_EQ(without->status, 403);
  // Same length as the real token and different only in the last character, so comparing lengths
  // or a prefix would not be enough to refuse it.
  auto wrong = s.client().Get("/?token=0123456789abcdef0123456789abcdee");
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->status, 403);
  auto page = s.client().Get("/?token=0123456789abcdef0123456789abcdef");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->get_header_value("Set-Cookie").find("fc_token="), std::string::npos);
  // The script request has no token in its address, so the cookie alone must do. It stands behind
  // another cookie to show that it is found by name and not by position.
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
  // The press may be answered before the host has finished, so this waits for up to 100 times 10
  // ms, one second.
  for (int i = 0; i < 100 && !s.host().finished(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(s.host().finished());
  EXPECT_EQ(s.View()["quit"], true);
  EXPECT_EQ(s.Post("{\"node\":1,\"kind\":\"press\"}"), 410);
}

TEST(WebServer, HostileRequestsAreRefusedAndChangeNothing) {
  Served s;
  const std::string port = std::to_string(s.port());
  const std::string host = "Host: 127.0.0.1:" + port;
  // Left without its closing brace so that cases can append further fields.
  const std::string press = "{\"node\":" + std::to_string(s.Node("PressButton")["id"].get<uint64_t>()) +
                            ",\"kind\":\"press\"";
  const std::string event = press + "}";
  // Each body below would press the button if it were read whole.
  const std::string padded = event + std::string(20000, ' ');
  auto post = [&](const std::string& headers, const std::string& body) {
    return Request("POST /api/event HTTP/1.1\r\n" + headers + "\r\nContent-Type: application/json", body);
  };
  // The extra headers are put straight after the Host line, so they must begin with their own
  // CRLF.
  auto sized = [&](const std::string& body, const std::string& headers = "") {
    return post(host + headers + "\r\nContent-Length: " + std::to_string(body.size()), body);
  };
  auto chunked = [&](const std::string& body) {
    std::string chunks;
    for (size_t at = 0; at < body.size(); at += 1000) {
      std::string part = body.substr(at, 1000);
      char size[16];
      // Chunk sizes are hexadecimal: a full part of 1000 bytes is announced as 3e8.
      std::snprintf(size, sizeof size, "%zx", part.size());
      chunks += std::string(size) + "\r\n" + part + "\r\n";
    }
    return post(host + "\r\nTransfer-Encoding: chunked", chunks + "0\r\n\r\n");
  };
  auto hosted = [&](const std::string& hostLine) {
    return post(hostLine + "\r\nContent-Length: " + std::to_string(event.size()), event);
  };
  std::string manyHeaders;
  for (int i = 0; i < 200; ++i) manyHeaders += "\r\nX-Pad-" + std::to_string(i) + ": 1";
  // Builds 500 ranges of one byte each, from 0-0 to 499-499.
  std::string manyRanges = "Range: bytes=0-0";
  for (int i = 1; i < 500; ++i) manyRanges += "," + std::to_string(i) + "-" + std::to_string(i);

  // Each request differs from a good one in one respect, which the status must reflect. In the
  // cases with both framings, the length of 5 is exactly the size of the closing chunk
  // "0\r\n\r\n", so the two agree on where the body ends and it is their mere presence together
  // that must be refused.
  struct Case {
    const char* what;
    std::string request;
    int status;
  } cases[] = {
      {"chunked body over the limit", chunked(padded), 413},
      {"sized body over the limit", sized(padded), 413},
      {"announced body over the limit", post(host + "\r\nContent-Length: 1000000000", ""), 413},
      {"length and chunked together", post(host + "\r\nTransfer-Encoding: chunked\r\nContent-Length: 5", "0\r\n\r\n"), 400},
      {"unknown transfer coding", post(host + "\r\nTransfer-Encoding: gzip, chunked", "0\r\n\r\n"), 400},
      {"compressed body", sized(event, "\r\nContent-Encoding: gzip"), 415},
      {"deep nesting", sized(press + ",\"value\":" + std::string(5000, '[') + std::string(5000, ']') + "}"), 400},
      {"a nested value", sized(press + ",\"value\":{\"a\":1}}"), 400},
      {"a field that events do not have", sized(press + ",\"then\":\"quit\"}"), 400},
      {"Host that begins like 127.", hosted("Host: 127.attacker.example:" + port), 403},
      {"Host that begins like 127.0.0.1", hosted("Host: 127.0.0.1.evil.example:" + port), 403},
      {"Host that begins like localhost", hosted("Host: localhost.evil.example:" + port), 403},
      {"another loopback address", hosted("Host: 127.0.0.2:" + port), 403},
      {"another port", hosted("Host: localhost:" + std::to_string(s.port() + 1)), 403},
      {"no Host", hosted("X-None: 1"), 403},
      {"a second Host", hosted(host + "\r\nHost: evil.example"), 400},
      {"an empty second Host", hosted(host + "\r\nHost:"), 400},
      {"an empty Host before the right one", hosted("Host:\r\n" + host), 400},
      {"a space before a header's colon", post(host + "\r\nContent-Length : " + std::to_string(event.size()), event),
       400},
      {"chunked beside a length with a space before its colon",
       post(host + "\r\nTransfer-Encoding: chunked\r\nContent-Length : 5", "0\r\n\r\n" + event), 400},
      {"an empty length with a space before its colon",
       Request("GET /app.js HTTP/1.1\r\n" + host + "\r\nContent-Length : 0"), 400},
      {"a space inside a header's name", post(host + "\r\nContent Length: " + std::to_string(event.size()), event),
       400},
      {"a header line without a colon", sized(event, "\r\nX-Folded"), 400},
      {"a folded header line", sized(event, "\r\nX-Pad: a\r\n b"), 400},
      {"many header lines", sized(event, manyHeaders), 431},
      {"one long header line", sized(event, "\r\nX-Pad: " + std::string(20000, 'a')), 431},
      {"many ranges", Request("GET /app.js HTTP/1.1\r\n" + host + "\r\n" + manyRanges), 416},
  };
  for (const auto& c : cases) {
    // A new connection for each case, since a refused one may be closed or still hold bytes that
    // would be read as the next request.
    RawClient client(s.port());
    // The result is ignored because the server may answer and close before a long request is fully
    // written; the status decides.
    client.Send(c.request);
    EXPECT_EQ(client.Status(), c.status) << c.what;
  }
  EXPECT_EQ(CountText(s), "按下次数：0");

  // The same framings within the limits are served.
  RawClient chunks(s.port());
  // The trailing spaces are valid JSON and spread the body over four chunks while keeping it
  // within the limit, so the 413 above came from the size and not from chunking.
  chunks.Send(chunked(event + std::string(3000, ' ')));
  EXPECT_EQ(chunks.Status(), 200);
  EXPECT_EQ(CountText(s), "按下次数：1");
  // Each of these requests also presses the button, which is why the count is compared before the
  // loop. The mixed-case name shows that letter case does not matter.
  for (const std::string& name : {"localhost:" + port, "[::1]:" + port, "LocalHost:" + port}) {
    RawClient named(s.port());
    named.Send(hosted("Host: " + name));
    EXPECT_EQ(named.Status(), 200) << name;
  }
  RawClient range(s.port());
  // Both ends of a range are included, so 0-9 asks for ten bytes.
  range.Send(Request("GET /app.js HTTP/1.1\r\n" + host + "\r\nRange: bytes=0-9"));
  std::string ranged = range.Read(std::chrono::seconds(5));
  EXPECT_EQ(ranged.substr(0, 12), "HTTP/1.1 206");
  EXPECT_NE(ranged.find("Content-Length: 10\r\n"), std::string::npos);
}

TEST(WebServer, OnlyThisMachinesOwnNamesCountAsLoopback) {
  struct Case {
    const char* host;
    bool loopback;
  } cases[] = {
      {"127.0.0.1", true},       {"localhost", true},  {"::1", true},
      {"127.0.0.2", false},      {"127.1", false},     {"127.attacker.example", false},
      {"localhost.evil", false}, {"0.0.0.0", false},   {"::", false},
  };
  for (const auto& c : cases) EXPECT_EQ(WebServer::IsLoopback(c.host), c.loopback) << c.host;
}

TEST(WebServer, SlowClientsAndManyLongPollsLeaveEventsAnswered) {
  Served s;
  const std::string host = "Host: 127.0.0.1:" + std::to_string(s.port());
  // Slow clients that never finish their request head.
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 60; ++i) {
    slow.push_back(std::make_unique<RawClient>(s.port()));
    // The head breaks off inside a header value, so the server has to keep waiting for the rest.
    slow.back()->Send("POST /api/event HTTP/1.1\r\n" + host + "\r\nX-Slow: ");
  }
  // Long polls for a view newer than the current one, far beyond one client's
  // share.
  const std::string since = std::to_string(s.host().LatestView().version);
  std::vector<std::unique_ptr<RawClient>> polls;
  for (int i = 0; i < 30; ++i) {
    polls.push_back(std::make_unique<RawClient>(s.port()));
    polls.back()->Send(Request("GET /api/view?since=" + since + " HTTP/1.1\r\n" + host));
    // The pause lets the polls arrive in the order they are sent, so that it is clear which are
    // the oldest.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The oldest are answered at once: a client keeps only six waiting.
  std::vector<bool> answered(polls.size(), false);
  size_t count = 0;
  // Of 30 polls six stay waiting, which leaves 24 answered. Each sweep gives every open poll 1 ms
  // and does not assume which ones answer; a surplus answer in the last sweep would push the count
  // past 24 and fail.
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
       count < 24 && std::chrono::steady_clock::now() < until;
       std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
    for (size_t i = 0; i < polls.size(); ++i)
      if (!answered[i] && polls[i]->Status(std::chrono::milliseconds(1)) == 200) answered[i] = true, ++count;
  }
  EXPECT_EQ(count, 24u);

  // The unfinished heads and the remaining polls are still open, so a press that had to wait for
  // one of them would miss the one-second bound.
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(s.Press("PressButton"), 200);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(CountText(s), "按下次数：1");
}

TEST(WebServer, ARequestMustArriveWholeInTime) {
  HttpLimits limits;
  // requestTime bounds a request that has begun, idleTime a connection on which nothing is under
  // way. Both are cut to 300 ms to keep the test short.
  limits.requestTime = std::chrono::milliseconds(300);
  limits.idleTime = std::chrono::milliseconds(300);
  Served s("", limits);
  RawClient trickle(s.port());
  // A header byte every 50 ms never ends the head: refused once the request
  // time is up.
  std::thread sender([&] {
    for (char ch : std::string("GET /api/view HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(s.port()) + "\r\nX: "))
      if (!trickle.Send(std::string(1, ch))) return;
    // Forty bytes at 50 ms take about two seconds. Each gap is far below 300 ms, so only a limit
    // on the request as a whole can end this.
    for (int i = 0; i < 40 && trickle.Send("a"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  });
  // Reading here while the sender writes is allowed because Send uses only fd_ and connected_,
  // which Read does not change.
  EXPECT_EQ(trickle.Status(std::chrono::seconds(2)), 408);
  sender.join();
  // A connection that sends nothing is closed once idle too long.
  RawClient idle(s.port());
  // Called for its effect on closed_, which is set only when a read meets the end of the
  // connection.
  idle.Read(std::chrono::seconds(2));
  EXPECT_TRUE(idle.closed());
}

// Enough file descriptors for the test's own sockets and the server's.
void WantDescriptors(rlim_t count) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= count) return;
  // Only the soft limit is raised, and not past the hard one: asked for 4096 under a hard limit of
  // 2048, it sets 2048. The change lasts for the rest of the process.
  limit.rlim_cur = std::min(count, limit.rlim_max);
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

TEST(WebServer, SlowSocketsBeyondTheCapGiveWayToAPageThatSendsWholeRequests) {
  // Both ends of each connection live in this process: 600 clients and up to 512 accepted sockets
  // need more than 1100 descriptors.
  WantDescriptors(4096);
  HttpLimits limits;                              // the cap of 512 connections
  limits.requestTime = std::chrono::seconds(60);  // no slow socket times out during the test
  limits.idleTime = std::chrono::seconds(60);
  Served s("", limits);
  const std::string host = "Host: 127.0.0.1:" + std::to_string(s.port());
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 600; ++i) {
    slow.push_back(std::make_unique<RawClient>(s.port()));
    slow.back()->Send("GET /api/view HTTP/1.1\r\n" + host + "\r\nX-Slow: ");
  }
  // The page: its files, views and presses, each on a new connection, are
  // served.
  const std::string press =
      "{\"node\":" + std::to_string(s.Node("PressButton")["id"].get<uint64_t>()) + ",\"kind\":\"press\"}";
  for (int round = 0; round < 5; ++round) {
    auto page = s.client().Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    auto view = s.client().Get("/api/view");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->status, 200);
    EXPECT_EQ(s.Post(press), 200);
  }
  EXPECT_EQ(CountText(s), "按下次数：5");
  // The oldest slow sockets were closed to make room, the newest still wait.
  EXPECT_EQ(slow.front()->Status(std::chrono::seconds(2)), 503);
  // Going below the cap costs about 88 of the 600, and the page's 15 requests up to one more each,
  // so sockets from index 550 on are far from their turn.
  for (size_t i = slow.size() - 50; i < slow.size(); ++i)
    EXPECT_FALSE(slow[i]->Closes(std::chrono::milliseconds(1))) << i;
}

TEST(WebServer, AtTheCapAnIdleKeptAliveConnectionGivesWayFirst) {
  HttpLimits limits;
  // Three slow sockets and the kept one fill the cap exactly, so the next connection forces one
  // out.
  limits.maxConnections = 4;
  limits.requestTime = std::chrono::seconds(60);
  limits.idleTime = std::chrono::seconds(60);
  Served s("", limits);
  const std::string host = "Host: 127.0.0.1:" + std::to_string(s.port());
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 3; ++i) {
    slow.push_back(std::make_unique<RawClient>(s.port()));
    slow.back()->Send("GET /api/view HTTP/1.1\r\n" + host + "\r\nX-Slow: ");
  }
  RawClient kept(s.port());  // the newest, but idle after a whole request
  kept.Send(Request("GET /app.js HTTP/1.1\r\n" + host));
  ASSERT_EQ(kept.Status(), 200);
  // The answer reaches the client just before its worker hands the connection
  // back to the poll loop, where it waits as idle: give the hand-over its time.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  RawClient next(s.port());
  next.Send(Request("GET /api/view HTTP/1.1\r\n" + host + "\r\nConnection: close"));
  EXPECT_EQ(next.Status(), 200);
  // Closes is needed here: kept already holds a complete answer, so Read would return at once
  // without noticing the end.
  EXPECT_TRUE(kept.Closes(std::chrono::seconds(2)));
  for (auto& c : slow) EXPECT_FALSE(c->Closes(std::chrono::milliseconds(1)));
}

}  // namespace
