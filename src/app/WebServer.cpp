/*
 * Answers HTTP requests by passing them to the game host and turning its replies into JSON with
 * fitting status codes. A pre-routing handler checks each request before a page or API handler
 * runs. A view request opens a ticket in the shared poll list, blocks in the host until a newer
 * view, a timeout or the ticket's release, then closes the ticket. An event request is parsed,
 * submitted and waited for through a future. Bind must come before Run, since it sets the port
 * that the Host check compares with, and Stop releases the waiting polls before it stops the
 * server.
 */
#include "app/WebServer.h"

#include <httplib.h>

#include <atomic>
#include <charconv>
#include <fstream>
#include <list>
#include <mutex>
#include <random>
#include <sstream>

#include "app/EventReader.h"
#include "app/GameHost.h"

namespace fc {
namespace {

constexpr auto kLongPoll = std::chrono::seconds(20);
constexpr size_t kPollsPerClient = 6;  // a browser opens at most six connections to one site
constexpr auto kEventWait = std::chrono::seconds(10);

struct PageFile {
  const char* path;
  const char* file;
  const char* type;
};
// Only these fixed paths are served, so a request path is never joined to the web folder.
constexpr PageFile kPageFiles[] = {
    {"/", "index.html", "text/html; charset=utf-8"},
    {"/index.html", "index.html", "text/html; charset=utf-8"},
    {"/style.css", "style.css", "text/css; charset=utf-8"},
    {"/app.js", "app.js", "text/javascript; charset=utf-8"},
};

void Answer(httplib::Response& res, int status, const nlohmann::json& body) {
  res.status = status;
  res.set_header("Cache-Control", "no-store");
  // With the replace handler, text that is not valid UTF-8 gets replacement characters; the
  // default handler would throw out of dump.
  res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                  "application/json; charset=utf-8");
}

void Refuse(httplib::Response& res, int status, const std::string& message) {
  Answer(res, status, {{"ok", false}, {"error", message}});
}

// The switch has no default, so compilers that check enum switches can point out a new status; the
// last return covers values outside the enum.
int StatusOf(DriverStatus status) {
  switch (status) {
    case DriverStatus::Ok: return 200;
    case DriverStatus::UnknownNode: return 404;
    case DriverStatus::Hidden:
    case DriverStatus::Disabled: return 409;
    case DriverStatus::WrongKind:
    case DriverStatus::BadValue: return 400;
  }
  return 400;
}

// The loop gathers every difference instead of stopping at the first, so for equal lengths the
// time does not tell how many leading characters matched.
bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

// In "a=1; fc_token=xyz; b=2" the key is found at 5, the value starts at 14 and the next semicolon
// is at 17, which gives "xyz". A match inside a longer name such as "my_fc_token=" is skipped
// because of the character before it. Without a closing semicolon the count is huge and substr
// stops at the end of the string.
std::string CookieToken(const std::string& cookies) {
  const std::string key = "fc_token=";
  size_t at = 0;
  while ((at = cookies.find(key, at)) != std::string::npos) {
    if (at == 0 || cookies[at - 1] == ' ' || cookies[at - 1] == ';') {
      size_t start = at + key.size();
      return cookies.substr(start, cookies.find(';', start) - start);
    }
    at += key.size();
  }
  return "";
}

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// The long polls waiting for a newer view. One client (by address) keeps at
// most kPollsPerClient waiting and all clients together half the workers, so
// the other workers stay free for events; past either cap the oldest waiting
// poll is answered at once.
struct WebServer::Polls {
  struct Ticket {
    std::string client;
    // Atomic because the waiting request reads it through a pointer without holding the list's
    // mutex.
    std::atomic<bool> released{false};
  };

  explicit Polls(size_t inAll) : inAll(inAll) {}

  // A new waiting poll; released at once when the server is stopping.
  std::shared_ptr<Ticket> Open(const std::string& client, GameHost& host) {
    auto ticket = std::make_shared<Ticket>();
    ticket->client = client;
    bool woke = false;
    {
      std::lock_guard lock(mutex);
      if (closing) {
        ticket->released = true;
        return ticket;
      }
      size_t mine = 0;
      for (const auto& other : open) mine += other->client == client;
      auto oldestMine = std::find_if(open.begin(), open.end(), [&](const auto& t) { return t->client == client; });
      // A client with six waiting polls loses its oldest when the seventh arrives, so it is back
      // at six after the push. The total is tested afterwards because this release may already
      // have made room.
      if (mine >= kPollsPerClient) woke |= Release(oldestMine);
      if (open.size() >= inAll) woke |= Release(open.begin());
      open.push_back(ticket);
    }
    // Waiters are woken after the lock is dropped, so the host is not called with this mutex held.
    if (woke) host.WakeWaiters();
    return ticket;
  }
  void Close(const std::shared_ptr<Ticket>& ticket) {
    std::lock_guard lock(mutex);
    // A ticket that was already released is no longer in the list; remove then finds nothing, so
    // closing it is harmless.
    open.remove(ticket);
  }
  void ReleaseAll(GameHost& host) {
    {
      std::lock_guard lock(mutex);
      // Set under the same lock that Open takes, so a poll arriving later is released at once
      // instead of waiting on a stopping server.
      closing = true;
      while (!open.empty()) Release(open.begin());
    }
    host.WakeWaiters();
  }

 private:
  bool Release(std::list<std::shared_ptr<Ticket>>::iterator it) {
    if (it == open.end()) return false;
    (*it)->released = true;
    open.erase(it);
    return true;
  }

  const size_t inAll;
  std::mutex mutex;
  std::list<std::shared_ptr<Ticket>> open;
  bool closing = false;
};

WebServer::WebServer(GameHost& host, std::filesystem::path webDir, std::string token, HttpLimits limits)
    : host_(host),
      webDir_(std::move(webDir)),
      token_(std::move(token)),
      polls_(std::make_unique<Polls>(std::max<size_t>(1, limits.workers / 2))),
      server_(std::make_unique<GuardedHttpServer>(limits)) {
  server_->set_tcp_nodelay(true);
  Routes();
}

// Calling Stop again after an explicit Stop is fine: the poll list is then empty and stays closed.
WebServer::~WebServer() { Stop(); }

bool WebServer::IsLoopback(const std::string& host) {
  return host == "127.0.0.1" || SameName(host, "localhost") || host == "::1" || host == "[::1]";
}

// With port 8080, "LOCALHOST:8080" passes, while "localhost" alone or another port does not.
bool WebServer::HostAllowed(const std::string& hostHeader) const {
  const std::string port = ":" + std::to_string(port_);
  for (const char* name : {"127.0.0.1", "localhost", "[::1]"}) {
    if (SameName(hostHeader, name + port)) return true;
    // A browser leaves out the default port.
    if (port_ == 80 && SameName(hostHeader, name)) return true;
  }
  return false;
}

std::string WebServer::NewToken() {
  std::random_device device;
  std::string token;
  const char* hex = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) token += hex[device() % 16];
  return token;
}

// A program at /opt/fc/bin/game tries /opt/fc/bin/web, then /opt/fc/share/football-career/web,
// then the source tree. If the link cannot be read, only the source tree is tried. An empty path
// means that no candidate holds index.html.
std::filesystem::path WebServer::FindWebDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::vector<std::filesystem::path> candidates;
  if (!ec) {
    candidates.push_back(exe.parent_path() / "web");
    candidates.push_back(exe.parent_path().parent_path() / "share" / "football-career" / "web");
  }
  candidates.push_back(std::filesystem::path(FC_SOURCE_DIR) / "web");
  for (const auto& dir : candidates)
    if (std::filesystem::exists(dir / "index.html", ec)) return dir;
  return {};
}

bool WebServer::Bind(const std::string& host, int port) {
  bool bound = false;
  if (port == 0) {
    // The port the system picked is kept, because port() and HostAllowed need the real number; a
    // failed bind gives a value that is not positive.
    port_ = server_->bind_to_any_port(host);
    bound = port_ > 0;
  } else {
    port_ = port;
    bound = server_->bind_to_port(host, port);
  }
  if (bound) server_->WidenBacklog();
  return bound;
}

void WebServer::Run() { server_->listen_after_bind(); }

void WebServer::Stop() {
  // Polls go first: one left waiting could hold its worker for up to the full 20 seconds.
  polls_->ReleaseAll(host_);
  if (server_) server_->stop();
}

void WebServer::Routes() {
  // Every request: the access token when one is set; on a loopback bind the
  // Host header must name this machine, so other web sites cannot reach in.
  server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    // The token is looked for in the query, or in the header if the query has none, and then in
    // the cookie. The Host check applies only when no token is set.
    if (!token_.empty()) {
      std::string given = req.has_param("token") ? req.get_param_value("token") : req.get_header_value("X-Access-Token");
      if (given.empty()) given = CookieToken(req.get_header_value("Cookie"));
      if (!SameText(given, token_)) {
        Refuse(res, 403, "this address needs the access token that the program printed");
        return httplib::Server::HandlerResponse::Handled;
      }
    } else if (req.get_header_value_count("Host") != 1 || !HostAllowed(req.get_header_value("Host"))) {
      Refuse(res, 403, "unexpected Host header");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  for (const PageFile& page : kPageFiles) {
    server_->Get(page.path, [this, page](const httplib::Request&, httplib::Response& res) {
      std::ifstream in(webDir_ / page.file, std::ios::binary);
      if (!in) {
        res.status = 500;
        res.set_content("the page's files were not found beside the program", "text/plain; charset=utf-8");
        return;
      }
      std::stringstream content;
      content << in.rdbuf();
      res.set_header("Cache-Control", "no-store");
      // The page's own style sheet and script are fetched without the token
      // in their address, so the page keeps it in a cookie of this site.
      if (!token_.empty())
        res.set_header("Set-Cookie", "fc_token=" + token_ + "; Path=/; HttpOnly; SameSite=Strict");
      res.set_content(content.str(), page.type);
    });
  }

  server_->Get("/api/view", [this](const httplib::Request& req, httplib::Response& res) {
    uint64_t since = 0;
    if (req.has_param("since")) {
      const std::string text = req.get_param_value("since");
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), since);
      // The whole text must be a number: "12a" stops early, while an empty, negative or too large
      // value sets ec. A request without the parameter keeps 0.
      if (ec != std::errc() || end != text.data() + text.size()) {
        Refuse(res, 400, "since must be a view version number");
        return;
      }
    }
    auto ticket = polls_->Open(req.remote_addr, host_);
    // The ticket stays in this scope for the whole wait, so the flag's address remains valid even
    // after the list has dropped the ticket.
    GameHost::View view = host_.WaitView(since, kLongPoll, &ticket->released);
    polls_->Close(ticket);
    res.set_header("Cache-Control", "no-store");
    res.set_content(view.json ? *view.json : "{}", "application/json; charset=utf-8");
  });

  server_->Post("/api/event", [this](const httplib::Request& req, httplib::Response& res) {
    // Only the start is compared, so "application/json; charset=utf-8" passes too.
    if (req.get_header_value("Content-Type").rfind("application/json", 0) != 0) {
      Refuse(res, 415, "events are sent as application/json");
      return;
    }
    GameHost::Event event;
    std::string error;
    if (!ReadEvent(req.body, event, error)) {
      Refuse(res, 400, error);
      return;
    }
    auto future = host_.Submit(std::move(event));
    // Giving up ends only the wait; nothing here withdraws the submitted event.
    if (future.wait_for(kEventWait) != std::future_status::ready) {
      Refuse(res, 503, "the game did not answer in time");
      return;
    }
    GameHost::Answer answer = future.get();
    // Tested before the general mapping so that refusals after the game's end become 410; an event
    // that succeeded still gets 200.
    if (host_.finished() && !answer.result.ok()) {
      Refuse(res, 410, answer.result.message);
      return;
    }
    if (!answer.result.ok()) {
      Refuse(res, StatusOf(answer.result.status), answer.result.message);
      return;
    }
    Answer(res, 200, {{"ok", true}, {"version", answer.version}, {"changed", answer.changed}});
  });
}

}  // namespace fc
