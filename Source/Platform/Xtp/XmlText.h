// XML 1.0 text for the property exchange: which characters and names a
// saved document may hold, and the writer that keeps every saved document
// XML 1.0 (see CXTPPropExchange for the rule).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "Win/FileBytes.h"
#include "Xtp/NameText.h"

namespace vplat {

// A character XML 1.0 can carry.
bool IsXmlChar(char32_t c);
// Appends the UTF-8 of a wide text in which every character XML cannot carry
// is U+FFFD; `hasCr` tells whether it holds a CR.
void AppendXmlUtf8(std::wstring_view text, std::string& out, bool& hasCr);
// Collects the saved bytes as XML 1.0 whatever the document holds. A raw CR
// (only texts set by the exchange hold one: loading turns every line end
// into LF, and pugixml escapes CRs in attributes) is written as a character
// reference, so it survives a reload. Every character XML 1.0 cannot carry
// becomes U+FFFD: a control character, raw (in comments, CDATA, processing
// instructions) or as the reference pugixml writes for one in a text
// ("&#NN;"); U+FFFE and U+FFFF; a surrogate or a value beyond U+10FFFF; and
// bytes that are no UTF-8, one U+FFFD per byte. A sequence cut by the end of
// one chunk of output waits for the next.
class Xml10Writer : public pugi::xml_writer {
 public:
  // The output starts with `start`. Without `filter` the bytes are taken as
  // they come (the document is known to hold only what XML 1.0 carries, and
  // no raw CR).
  Xml10Writer(std::string start, bool filter) : m_out(std::move(start)), m_filter(filter) {}
  // As above, the output handed to `sink` in pieces of about a megabyte
  // (a large document's text never stands whole in memory).
  Xml10Writer(std::string start, bool filter, const ByteSink& sink)
      : m_out(std::move(start)), m_filter(filter), m_sink(&sink) {}

  void write(const void* data, size_t size) override;
  // Makes room for about `size` more bytes of output collected whole.
  void Reserve(std::size_t size) {
    if (!m_sink) m_out.reserve(m_out.size() + size);
  }
  // The whole output; the writer is spent.
  std::string Finish();
  // Hands the rest of the output to the sink; false when the sink failed on
  // any piece. The writer is spent.
  bool FinishToSink();

 private:
  // Filters [p, end) into the output; returns where an unfinished sequence
  // at the end starts (`end` when there is none, and always when `last`).
  const char* Filter(const char* p, const char* end, bool last);
  // Filters what waits for the rest of a sequence: the output has ended.
  void FilterPending();
  // Hands the output so far to the sink once it has grown to `least` bytes.
  void Spill(std::size_t least);

  std::string m_out;
  std::string m_pending;
  bool m_filter;
  const ByteSink* m_sink = nullptr;
  bool m_sinkOk = true;
};

}  // namespace vplat
