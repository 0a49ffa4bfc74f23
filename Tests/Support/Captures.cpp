// Captures of the host's sinks.
#include "Support/Captures.h"

namespace vtest {

namespace {

// Current indexes its array by the kind's numeric value, so each kind must lie in 0 to 3.
constexpr int kSinkKinds = 4;

// The capture currently receiving each sink.
SinkCapture*& Current(vplat::SinkKind kind) {
  static SinkCapture* current[kSinkKinds] = {};
  return current[static_cast<int>(kind)];
}

void Route(vplat::SinkKind kind, SinkCapture* capture, std::vector<std::wstring>* messages) {
  Current(kind) = capture;
  if (!capture) {
    vplat::SetSink(kind, vplat::SinkFn());
    return;
  }
  // The lambda holds a pointer into the capture, which must therefore outlive its turn as the
  // receiver.
  vplat::SetSink(kind, [messages](const std::wstring& text) { messages->push_back(text); });
}

}  // namespace

SinkCapture::SinkCapture(vplat::SinkKind kind) : m_kind(kind), m_previous(Current(kind)) {
  Route(m_kind, this, &m_messages);
}

SinkCapture::~SinkCapture() {
  // Captures of one sink must end in reverse order of their start, because m_previous is used here
  // as it was stored.
  Route(m_kind, m_previous, m_previous ? &m_previous->m_messages : nullptr);
}

std::wstring SinkCapture::Text() const {
  std::wstring all;
  for (const std::wstring& m : m_messages) all += m;
  return all;
}

}  // namespace vtest
