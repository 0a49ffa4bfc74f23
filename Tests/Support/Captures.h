// Captures of what the system sends to the host's sinks (command line, message
// boxes, trace, progress), for the time a capture object lives.
#pragma once

#include <string>
#include <vector>

#include "Win/Sinks.h"

namespace vtest {

// Collects every text sent to one sink while it lives; on destruction the
// previous capture of that sink (or standard error) receives again. Captures
// of one sink nest.
class SinkCapture {
 public:
  explicit SinkCapture(vplat::SinkKind kind);
  ~SinkCapture();
  SinkCapture(const SinkCapture&) = delete;
  SinkCapture& operator=(const SinkCapture&) = delete;

  // Every text received, joined in order.
  std::wstring Text() const;
  // The texts one by one, as they were sent.
  const std::vector<std::wstring>& Messages() const { return m_messages; }
  void Clear() { m_messages.clear(); }

 private:
  vplat::SinkKind m_kind;
  SinkCapture* m_previous;
  std::vector<std::wstring> m_messages;
};

struct CommandLineCapture : SinkCapture {
  CommandLineCapture() : SinkCapture(vplat::SinkKind::kCommandLine) {}
};
struct MessageBoxCapture : SinkCapture {
  MessageBoxCapture() : SinkCapture(vplat::SinkKind::kMessageBox) {}
};
struct TraceCapture : SinkCapture {
  TraceCapture() : SinkCapture(vplat::SinkKind::kTrace) {}
};
struct ProgressCapture : SinkCapture {
  ProgressCapture() : SinkCapture(vplat::SinkKind::kProgress) {}
};

}  // namespace vtest
