#include "app/HttpGuard.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace fc {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kChunkLine = 64;  // a chunk's size line with any extension
constexpr size_t kReadStep = 16 * 1024;
// A refused connection is drained this long before it is closed, so that the
// client reads the refusal instead of a reset.
constexpr auto kDrainTime = std::chrono::milliseconds(1000);
// Connections accepted beyond the cap before the poll loop has made room for
// them; past this many more, accepting waits for the loop (at most
// kRoomWait, then the new connection is refused).
constexpr size_t kOverCap = 32;
constexpr auto kRoomWait = std::chrono::milliseconds(2000);

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// A character of a header name (a token: letters, digits and !#$%&'*+-.^_`|~).
bool IsNameChar(char ch) {
  if (std::isalnum(static_cast<unsigned char>(ch))) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(ch) != std::string_view::npos;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

const char* Reason(int status) {
  switch (status) {
    case 400: return "Bad Request";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 416: return "Range Not Satisfiable";
    case 431: return "Request Header Fields Too Large";
    default: return "Service Unavailable";
  }
}

// One best-effort write of a refusal; the connection is closed right after.
void SendRefusal(int fd, int status) {
  std::string text = std::string("{\"ok\":false,\"error\":\"") + Reason(status) + "\"}";
  std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
                       "\r\nContent-Type: application/json; "
                       "charset=utf-8\r\nConnection: close\r\n"
                       "Content-Length: " +
                       std::to_string(text.size()) + "\r\n\r\n" + text;
  [[maybe_unused]] ssize_t sent = ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void Address(const sockaddr_storage& addr, socklen_t len, std::string& ip, int& port) {
  char host[NI_MAXHOST];
  char service[NI_MAXSERV];
  if (::getnameinfo(reinterpret_cast<const sockaddr*>(&addr), len, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    ip = host;
    port = std::atoi(service);
  }
}

struct Connection {
  int fd = -1;
  std::string received;
  size_t served = 0;
  bool started = false;  // a request's first byte has come
  bool refused = false;  // answered with a refusal, draining what still comes
  Clock::time_point deadline;
  Clock::time_point since;  // when it last began to wait for a request
  std::string peerIp;
  int peerPort = 0;
  std::string localIp;
  int localPort = 0;
  size_t requestLength = 0;
};

// What cpp-httplib reads and writes for one request: the request's bytes
// from memory, the answer to the socket within the write time.
class RequestStream : public httplib::Stream {
 public:
  RequestStream(Connection& c, Clock::time_point writeDeadline) : c_(c), writeDeadline_(writeDeadline) {}

  bool is_readable() const override { return at_ < c_.requestLength; }
  bool is_writable() const override { return !failed_; }
  ssize_t read(char* ptr, size_t size) override {
    size_t n = std::min(size, c_.requestLength - at_);
    std::memcpy(ptr, c_.received.data() + at_, n);
    at_ += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, size_t size) override {
    if (head_.size() < 4096) head_.append(ptr, std::min(size, 4096 - head_.size()));
    size_t done = 0;
    while (done < size && !failed_) {
      ssize_t n = ::send(c_.fd, ptr + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        done += static_cast<size_t>(n);
        continue;
      }
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) break;
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(writeDeadline_ - Clock::now()).count();
      if (left <= 0) break;
      pollfd p{c_.fd, POLLOUT, 0};
      ::poll(&p, 1, static_cast<int>(left));
    }
    if (done < size) {
      failed_ = true;
      return -1;
    }
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = c_.peerIp;
    port = c_.peerPort;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = c_.localIp;
    port = c_.localPort;
  }
  socket_t socket() const override { return c_.fd; }

  bool failed() const { return failed_; }
  // The answer's own header asked to close the connection.
  bool closes() const {
    std::string lower = head_;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return lower.find("\r\nconnection: close\r\n") != std::string::npos;
  }

 private:
  Connection& c_;
  Clock::time_point writeDeadline_;
  size_t at_ = 0;
  bool failed_ = false;
  std::string head_;
};

// The listening loop hands each accepted socket over at once.
class InlineQueue : public httplib::TaskQueue {
 public:
  explicit InlineQueue(std::function<void()> onShutdown) : onShutdown_(std::move(onShutdown)) {}
  void enqueue(std::function<void()> fn) override { fn(); }
  void shutdown() override { onShutdown_(); }

 private:
  std::function<void()> onShutdown_;
};

}  // namespace

GuardedHttpServer::Verdict GuardedHttpServer::Judge(const std::string& received, const HttpLimits& limits) {
  const std::string_view all(received);
  size_t headEnd = all.find("\r\n\r\n");
  std::string_view head = all.substr(0, headEnd == std::string_view::npos ? all.size() : headEnd + 2);
  size_t lines = static_cast<size_t>(std::count(head.begin(), head.end(), '\n'));
  if (head.size() > limits.maxHead || lines > limits.maxHeaders + 1) return {431, 0};
  if (headEnd == std::string_view::npos) return {};
  const size_t bodyStart = headEnd + 4;

  bool chunked = false;
  bool hasLength = false;
  bool hasHost = false;
  size_t length = 0;
  size_t lineStart = head.find("\r\n") + 2;  // past the request line
  while (lineStart < head.size()) {
    size_t lineEnd = head.find('\n', lineStart);
    std::string_view line = head.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    // A header line is a name, a colon at once after it, and a value: a
    // name with a space in it or before its colon, or a line without one,
    // could be read as another header by the library than here.
    size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return {400, 0};
    std::string_view name = line.substr(0, colon);
    if (!std::all_of(name.begin(), name.end(), IsNameChar)) return {400, 0};
    std::string_view value = Trim(line.substr(colon + 1));
    if (SameName(name, "Host")) {
      // One Host line, even where a second one is empty.
      if (hasHost) return {400, 0};
      hasHost = true;
    } else if (SameName(name, "Content-Length")) {
      if (hasLength || value.empty() || value.size() > 18 ||
          !std::all_of(value.begin(), value.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return {400, 0};
      hasLength = true;
      length = std::stoull(std::string(value));
    } else if (SameName(name, "Transfer-Encoding")) {
      if (chunked || !SameName(value, "chunked")) return {400, 0};
      chunked = true;
    } else if (SameName(name, "Content-Encoding")) {
      if (!SameName(value, "identity")) return {415, 0};
    } else if (SameName(name, "Range")) {
      if (value.find(',') != std::string_view::npos) return {416, 0};
    }
  }
  if (chunked && hasLength) return {400, 0};

  if (!chunked) {
    if (length > limits.maxBody) return {413, 0};
    if (all.size() < bodyStart + length) return {};
    return {0, bodyStart + length};
  }
  size_t at = bodyStart;
  size_t body = 0;
  for (;;) {
    size_t eol = all.find("\r\n", at);
    if (eol == std::string_view::npos) return all.size() - at > kChunkLine ? Verdict{400, 0} : Verdict{};
    std::string_view sizeLine = all.substr(at, eol - at);
    if (sizeLine.size() > kChunkLine) return {400, 0};
    size_t digits = 0;
    size_t size = 0;
    while (digits < sizeLine.size() && std::isxdigit(static_cast<unsigned char>(sizeLine[digits]))) {
      if (++digits > 8) return {400, 0};
      char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(sizeLine[digits - 1])));
      size = size * 16 + static_cast<size_t>(ch <= '9' ? ch - '0' : ch - 'a' + 10);
    }
    if (digits == 0 || (digits < sizeLine.size() && sizeLine[digits] != ';')) return {400, 0};
    body += size;
    if (body > limits.maxBody) return {413, 0};
    at = eol + 2;
    if (size == 0) {
      // No trailers: the last chunk is followed by the empty line.
      if (all.size() < at + 2) return {};
      if (all.substr(at, 2) != "\r\n") return {400, 0};
      return {0, at + 2};
    }
    if (all.size() < at + size + 2) return {};
    if (all.substr(at + size, 2) != "\r\n") return {400, 0};
    at += size + 2;
  }
}

// The poll loop and the workers. Connections move between them: the loop
// owns those waiting for a whole request, a worker the one it answers.
class GuardedHttpServer::Connections {
 public:
  explicit Connections(GuardedHttpServer& server) : server_(server), limits_(server.limits_) {
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    reception_ = std::thread([this] { Receive(); });
    for (size_t i = 0; i < limits_.workers; ++i) workers_.emplace_back([this] { Work(); });
  }
  ~Connections() {
    Stop();
    if (wake_ >= 0) ::close(wake_);
  }

  void Adopt(int fd) {
    auto c = std::make_unique<Connection>();
    c->fd = fd;
    {
      // At the cap the poll loop makes room (see MakeRoom) once it has this one.
      std::unique_lock lock(mutex_);
      room_.wait_for(lock, kRoomWait, [&] { return stopping_ || open_ < limits_.maxConnections + kOverCap; });
      if (stopping_ || open_ >= limits_.maxConnections + kOverCap) {
        SendRefusal(fd, 503);
        ::close(fd);
        return;
      }
      ++open_;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) Address(addr, len, c->peerIp, c->peerPort);
    len = sizeof addr;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) Address(addr, len, c->localIp, c->localPort);
    Hand(std::move(c));
  }

  // Ends the loop and the workers; a second caller waits for the first.
  void Stop() {
    std::lock_guard stopping(stopMutex_);
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      stopping_ = true;
    }
    Wake();
    ready_.notify_all();
    room_.notify_all();
    if (reception_.joinable()) reception_.join();
    for (auto& worker : workers_)
      if (worker.joinable()) worker.join();
    for (auto& c : incoming_) Close(*c);
    incoming_.clear();
  }

 private:
  void Wake() {
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wake_, &one, sizeof one);
  }

  void Close(Connection& c) {
    ::close(c.fd);
    {
      std::lock_guard lock(mutex_);
      --open_;
    }
    room_.notify_all();
  }

  // Back to the poll loop: a new connection, or one kept alive after an answer.
  void Hand(std::unique_ptr<Connection> c) {
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(c));
    }
    Wake();
  }

  void Receive() {
    std::vector<std::unique_ptr<Connection>> waiting;
    std::vector<pollfd> polls;
    for (;;) {
      std::vector<std::unique_ptr<Connection>> arrived;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        arrived.swap(incoming_);
      }
      auto now = Clock::now();
      for (auto& c : arrived) {
        c->started = !c->received.empty();
        c->deadline = now + (c->started ? limits_.requestTime : limits_.idleTime);
        c->since = now;
        waiting.push_back(std::move(c));
        // A request pipelined behind the last one is settled at once.
        Settle(waiting, waiting.size() - 1);
      }
      MakeRoom(waiting);

      polls.assign(1, pollfd{wake_, POLLIN, 0});
      auto soonest = Clock::now() + std::chrono::seconds(60);
      for (auto& c : waiting) {
        polls.push_back(pollfd{c->fd, POLLIN, 0});
        soonest = std::min(soonest, c->deadline);
      }
      auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(soonest - Clock::now()).count();
      ::poll(polls.data(), polls.size(), static_cast<int>(std::max<long long>(0, wait) + 1));
      if (polls[0].revents & POLLIN) {
        uint64_t count;
        [[maybe_unused]] ssize_t n = ::read(wake_, &count, sizeof count);
      }

      now = Clock::now();
      // Walk back to front so that removals keep the poll entries aligned.
      for (size_t i = waiting.size(); i-- > 0;) {
        Connection& c = *waiting[i];
        bool closed = false;
        if (polls[i + 1].revents) closed = !Read(c, now);
        if (closed) {
          Drop(waiting, i);
          continue;
        }
        if (Settle(waiting, i)) continue;
        if (now >= c.deadline) {
          if (c.started && !c.refused)
            Refuse(waiting, i, 408);
          else
            Drop(waiting, i);
        }
      }
    }
    for (auto& c : waiting) Close(*c);
  }

  // Past the cap, closes connections that have not sent a whole request until
  // the count is within it again: first those already refused, then idle
  // kept-alive ones, then the rest, each the oldest first. Slow or idle
  // clients thus cannot keep out one that sends whole requests; when only
  // the newest is left, it is the one refused.
  void MakeRoom(std::vector<std::unique_ptr<Connection>>& waiting) {
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (open_ <= limits_.maxConnections) return;
      }
      if (waiting.empty()) return;
      auto rank = [](const Connection& c) {
        if (c.refused) return 0;
        if (c.served > 0 && c.received.empty()) return 1;
        return 2;
      };
      size_t victim = 0;
      for (size_t i = 1; i < waiting.size(); ++i) {
        const Connection& a = *waiting[i];
        const Connection& b = *waiting[victim];
        if (rank(a) < rank(b) || (rank(a) == rank(b) && a.since < b.since)) victim = i;
      }
      Connection& c = *waiting[victim];
      // A kept-alive connection may be closed while idle; any other is told
      // why.
      if (rank(c) == 2) SendRefusal(c.fd, 503);
      Drop(waiting, victim);
    }
  }

  // Reads what has come; false when the peer closed or the socket failed.
  bool Read(Connection& c, Clock::time_point now) {
    // Enough for any request within the limits, chunk framing included.
    const size_t cap = limits_.maxHead + 8 * limits_.maxBody + 2 * kChunkLine;
    char buffer[kReadStep];
    // A few reads per wake-up, so that one busy client cannot hold the loop.
    for (int step = 0; step < 8; ++step) {
      ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
      if (n == 0) return false;
      if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
      if (c.refused) continue;
      if (!c.started) {
        c.started = true;
        c.deadline = now + limits_.requestTime;
      }
      c.received.append(buffer, static_cast<size_t>(n));
      if (c.received.size() > cap) return true;  // judged too large next
    }
    return true;
  }

  // Refuses or hands on connection i when its request is settled; true when
  // it left the waiting list for a worker.
  bool Settle(std::vector<std::unique_ptr<Connection>>& waiting, size_t i) {
    Connection& c = *waiting[i];
    if (c.received.empty() || c.refused) return false;
    Verdict verdict = GuardedHttpServer::Judge(c.received, limits_);
    if (verdict.status == 0 && !verdict.ready()) {
      const size_t cap = limits_.maxHead + 8 * limits_.maxBody + 2 * kChunkLine;
      if (c.received.size() <= cap) return false;
      verdict.status = 413;
    }
    if (verdict.status != 0) {
      Refuse(waiting, i, verdict.status);
      return false;
    }
    c.requestLength = verdict.length;
    {
      std::lock_guard lock(mutex_);
      ready_queue_.push_back(std::move(waiting[i]));
    }
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
    ready_.notify_one();
    return true;
  }

  // Answers the refusal, ends the sending side and drains the rest.
  void Refuse(std::vector<std::unique_ptr<Connection>>& waiting, size_t i, int status) {
    Connection& c = *waiting[i];
    SendRefusal(c.fd, status);
    ::shutdown(c.fd, SHUT_WR);
    c.refused = true;
    c.received.clear();
    c.received.shrink_to_fit();
    c.deadline = Clock::now() + kDrainTime;
  }

  void Drop(std::vector<std::unique_ptr<Connection>>& waiting, size_t i) {
    Close(*waiting[i]);
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
  }

  void Work() {
    for (;;) {
      std::unique_ptr<Connection> c;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return stopping_ || !ready_queue_.empty(); });
        if (ready_queue_.empty()) return;
        c = std::move(ready_queue_.front());
        ready_queue_.pop_front();
        if (stopping_) {
          lock.unlock();
          Close(*c);
          continue;
        }
      }
      Answer(std::move(c));
    }
  }

  void Answer(std::unique_ptr<Connection> c) {
    bool last = c->served + 1 >= limits_.requestsPerConnection;
    RequestStream stream(*c, Clock::now() + limits_.writeTime);
    bool closed = false;
    bool written = server_.process_request(stream, last, closed, nullptr);
    c->received.erase(0, c->requestLength);
    c->requestLength = 0;
    ++c->served;
    bool stopping;
    {
      std::lock_guard lock(mutex_);
      stopping = stopping_;
    }
    if (!written || closed || last || stream.failed() || stream.closes() || stopping) {
      Close(*c);
      return;
    }
    Hand(std::move(c));
  }

  GuardedHttpServer& server_;
  const HttpLimits& limits_;
  int wake_ = -1;
  std::mutex stopMutex_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::condition_variable room_;  // a connection was closed
  std::vector<std::unique_ptr<Connection>> incoming_;
  std::deque<std::unique_ptr<Connection>> ready_queue_;
  size_t open_ = 0;
  bool stopping_ = false;
  std::thread reception_;
  std::vector<std::thread> workers_;
};

GuardedHttpServer::GuardedHttpServer(HttpLimits limits)
    : limits_(limits), connections_(std::make_unique<Connections>(*this)) {
  new_task_queue = [this] { return new InlineQueue([this] { connections_->Stop(); }); };
  set_payload_max_length(limits_.maxBody);
}

GuardedHttpServer::~GuardedHttpServer() { connections_->Stop(); }

void GuardedHttpServer::WidenBacklog() {
  const socket_t sock = svr_sock_;
  // Listening again on a listening socket only changes its queue length.
  if (sock != INVALID_SOCKET) ::listen(sock, 128);
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
  connections_->Adopt(sock);
  return true;
}

}  // namespace fc
