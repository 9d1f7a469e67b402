// Feeds arbitrary bytes, as received on a connection, to the request judge:
// it must wait, refuse with one of its statuses or hand on a whole request
// that lies within the bytes and is judged the same when it arrives alone,
// and never crash or hang. The first byte picks default or tight limits.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/HttpGuard.h"

namespace {

bool KnownStatus(int status) {
  switch (status) {
    case 0:
    case 400:
    case 413:
    case 415:
    case 416:
    case 431: return true;
    default: return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fc::HttpLimits limits;
  if (data[0] & 1) {
    limits.maxHead = 256;
    limits.maxHeaders = 4;
    limits.maxBody = 64;
  }
  const std::string received(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto verdict = fc::GuardedHttpServer::Judge(received, limits);
  if (!KnownStatus(verdict.status)) __builtin_trap();
  if (verdict.status != 0 && verdict.length != 0) __builtin_trap();
  if (verdict.ready()) {
    if (verdict.length > received.size()) __builtin_trap();
    const std::string alone = received.substr(0, verdict.length);
    if (alone.find("\r\n\r\n") == std::string::npos) __builtin_trap();
    const auto again = fc::GuardedHttpServer::Judge(alone, limits);
    if (!again.ready() || again.length != verdict.length) __builtin_trap();
  }
  return 0;
}
