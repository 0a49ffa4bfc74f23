// Where the host's messages go: the command line, message boxes, the
// foundation trace and the progress dialog. Each writes to standard error
// unless a test or the host sets a receiver of its own.
#pragma once

#include <functional>
#include <string>

namespace vplat {

enum class SinkKind { kCommandLine, kMessageBox, kTrace, kProgress };

using SinkFn = std::function<void(const std::wstring&)>;

// Sets the receiver of one sink; an empty function restores standard error.
void SetSink(SinkKind kind, SinkFn fn);
// Sends a text to a sink, unchanged.
void WriteSink(SinkKind kind, const std::wstring& text);

}  // namespace vplat
