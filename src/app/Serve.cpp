/*
 * Runs a whole session on the calling thread: it registers the screen sets, starts the game host,
 * binds the web server and runs that server on a second thread. It then polls until a signal
 * arrives or the game finishes, and shuts down in a fixed order. A failure before serving prints a
 * message to stderr and returns 2 for an unknown screen set, otherwise 1.
 */
#include "app/Serve.h"

#include <csignal>
#include <iostream>
#include <thread>

#include "app/GameHost.h"
#include "app/ScreenSetCatalog.h"
#include "app/WebServer.h"
#include "platform/AppData.h"
#include "platform/ScreenSets.h"

namespace fc {
namespace {

// A signal handler may do very little, so it only sets this flag, of the type the language lets a
// handler write; the wait loop in Serve reads it.
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

std::string UrlHost(const std::string& host) {
  if (host.find(':') != std::string::npos && host.front() != '[') return "[" + host + "]";
  return host;
}

}  // namespace

int Serve(const Options& options) {
  RegisterScreenSets();
  if (options.devListScreens) {
    for (const auto& name : ScreenSets::Names()) std::cout << name << "\n";
    return 0;
  }
  std::string first = options.devScreen.empty() ? FirstScreenSet() : options.devScreen;
  if (!ScreenSets::Find(first)) {
    std::cerr << "football-career: no screen set named \"" << first << "\"; registered:";
    for (const auto& name : ScreenSets::Names()) std::cerr << " " << name;
    std::cerr << "\n";
    return 2;
  }
  std::filesystem::path webDir = WebServer::FindWebDir();
  if (webDir.empty()) {
    std::cerr << "football-career: the page's files (web/index.html) were not found\n";
    return 1;
  }
  GameHost host(first);
  if (!host.Start()) {
    std::cerr << "football-career: the screen set \"" << first << "\" could not open (see the log)\n";
    return 1;
  }
  std::string token = WebServer::IsLoopback(options.host) ? "" : WebServer::NewToken();
  WebServer server(host, webDir, token);
  if (!server.Bind(options.host, options.port)) {
    std::cerr << "football-career: cannot serve on " << options.host << ":" << options.port << "\n";
    return 1;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::thread serving([&] { server.Run(); });
  // The port is asked of the server because options.port may be 0.
  std::cout << "football-career " << FC_VERSION << "\n"
            << "data folder: " << AppData::Dir().string() << "\n"
            << "Open this address in a web browser:\n"
            << "http://" << UrlHost(options.host) << ":" << server.port() << "/"
            << (token.empty() ? "" : "?token=" + token) << "\n"
            << std::flush;
  while (!stopRequested && !host.finished()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (host.finished()) {
    // Let the open pages fetch the last view, which says the game has quit.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    std::cout << "The game has quit.\n" << std::flush;
  }
  host.Stop();  // first, so that waiting long polls answer
  server.Stop();
  // The thread uses `server` by reference, and destroying a thread that was not joined ends the
  // process, so it must finish before this function returns.
  serving.join();
  return 0;
}

}  // namespace fc
