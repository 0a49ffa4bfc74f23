// Sink receivers, standard error by default.
#include "Win/Sinks.h"

#include <cstdio>
#include <mutex>

#include "Win/CodePage.h"

namespace vplat {
namespace {

// Keeps one receiver for each SinkKind behind a mutex and passes texts to it, or to standard error
// as UTF-8 when none is set.
std::mutex g_sinkMutex;
// Indexed by the value of SinkKind, so a new kind needs a larger array.
SinkFn g_sinks[4];

}  // namespace

void SetSink(SinkKind kind, SinkFn fn) {
  std::lock_guard<std::mutex> lock(g_sinkMutex);
  g_sinks[static_cast<int>(kind)] = std::move(fn);
}

void WriteSink(SinkKind kind, const std::wstring& text) {
  SinkFn fn;
  {
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    // Copied so that the call happens outside the lock; a receiver may then use the sinks itself
    // without a deadlock.
    fn = g_sinks[static_cast<int>(kind)];
  }
  if (fn) {
    fn(text);
    return;
  }
  const std::string bytes = WideToUtf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);
}

}  // namespace vplat
