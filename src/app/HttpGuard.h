#pragma once
// A cpp-httplib server whose connections are read by one poll loop before any
// worker thread sees them. A worker gets a request only once its head and its
// whole body are in memory and within the limits below, so a slow, idle or
// hostile client holds a file descriptor, never a thread. Refusals are
// answered by the poll loop itself:
//   400 bad framing (Content-Length with Transfer-Encoding, a coding other
//       than chunked, a broken chunk), 408 the request took too long,
//   413 body too large (chunked too), 415 a compressed body,
//   416 more than one range, 431 header lines too many or too long,
//   503 too many connections: at the cap the oldest connection that has not
//       sent a whole request (idle kept-alive ones first) is closed to make
//       room, so only a connection with nothing older to give way is refused.
// The handlers and the answers stay cpp-httplib's.
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <memory>

namespace fc {

struct HttpLimits {
  size_t maxHead = 16 * 1024;  // request line and header lines, in bytes
  size_t maxHeaders = 64;      // header lines
  size_t maxBody = 16 * 1024;  // after the chunked framing is removed
  std::chrono::milliseconds requestTime{5000};  // from a request's first byte to its last
  std::chrono::milliseconds idleTime{5000};     // a kept-alive connection waiting for its next request
  std::chrono::milliseconds writeTime{5000};    // writing one answer
  size_t maxConnections = 512;
  size_t workers = 16;
  size_t requestsPerConnection = 1000;
};

class GuardedHttpServer : public httplib::Server {
 public:
  explicit GuardedHttpServer(HttpLimits limits = {});
  ~GuardedHttpServer() override;
  GuardedHttpServer(const GuardedHttpServer&) = delete;
  GuardedHttpServer& operator=(const GuardedHttpServer&) = delete;

  const HttpLimits& limits() const { return limits_; }
  // After a bind: a longer queue of connections waiting to be accepted than
  // the library's five, so that a burst of connections (a page opening
  // several at once) is not held back by the client's retries.
  void WidenBacklog();

  // What the poll loop decides about the bytes received so far on a
  // connection: wait for more, refuse with `status`, or hand the first
  // `length` bytes (one whole request) to a worker.
  struct Verdict {
    int status = 0;
    size_t length = 0;
    bool ready() const { return status == 0 && length > 0; }
  };
  static Verdict Judge(const std::string& received, const HttpLimits& limits);

 private:
  class Connections;
  bool process_and_close_socket(socket_t sock) override;

  HttpLimits limits_;
  std::unique_ptr<Connections> connections_;
};

}  // namespace fc
