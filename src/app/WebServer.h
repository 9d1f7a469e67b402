#pragma once
// The HTTP side of the front end: serves the page and its two API calls.
// Its threads never touch game objects: they queue events on the game host
// and read its published views.
//   GET  /                    the page (and /style.css, /app.js)
//   GET  /api/view?since=V    the newest view once its version is above V (long poll)
//   POST /api/event           {"node": id, "kind": "press"|..., "value": ...}
#include <filesystem>
#include <memory>
#include <string>

#include "app/HttpGuard.h"

namespace fc {

class GameHost;

class WebServer {
 public:
  // An empty token lets every request in (loopback binds only).
  WebServer(GameHost& host, std::filesystem::path webDir, std::string token, HttpLimits limits = {});
  ~WebServer();

  // Binds the address; port 0 picks a free one. False when it cannot bind.
  bool Bind(const std::string& host, int port);
  int port() const { return port_; }
  // Serves until Stop (from another thread).
  void Run();
  void Stop();

  // A random access token for a non-loopback bind.
  static std::string NewToken();
  // Only these count as this machine: 127.0.0.1, localhost, ::1.
  static bool IsLoopback(const std::string& host);
  // The web folder beside the program, installed, or in the source tree.
  static std::filesystem::path FindWebDir();

 private:
  struct Polls;
  void Routes();
  bool HostAllowed(const std::string& hostHeader) const;
  GameHost& host_;
  std::filesystem::path webDir_;
  std::string token_;
  int port_ = 0;
  std::unique_ptr<Polls> polls_;
  std::unique_ptr<GuardedHttpServer> server_;
};

}  // namespace fc
