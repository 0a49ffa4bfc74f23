// The levelled log writer.
#include "services/Log.h"

#include <string_view>
#include <type_traits>

#include "Mfc/Array.h"
#include "Mfc/Mutex.h"
#include "Vo/FndBase.h"
#include "Win/Clock.h"

namespace {

// Serialises the composing and writing of lines and dumps, and the path,
// for every CLog.
CMutex& WriteMutex() {
  static CMutex mutex;
  return mutex;
}

constexpr const wchar_t* kLevelNames[] = {L"DEBUG", L"INFO", L"WARN", L"ERROR", L"FATAL"};
constexpr std::size_t kMaxSourceLength = 255;
constexpr wchar_t kDumpHeader[] =
    L"             0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F    0123456789ABCDEF";

// A text built from pieces in a fixed number of characters: a piece is kept
// only when it fits whole, leaving `reserve` characters free for what must
// still follow.
class PieceBuffer {
 public:
  explicit PieceBuffer(std::size_t capacity) : m_capacity(capacity) { m_text.reserve(capacity); }
  bool Add(std::wstring_view piece, std::size_t reserve = 0) {
    if (m_text.size() + piece.size() + reserve > m_capacity) return false;
    m_text.append(piece);
    return true;
  }
  std::wstring& Text() { return m_text; }

 private:
  std::size_t m_capacity;
  std::wstring m_text;
};

// What follows the first backslash of the first 255 characters of `file`,
// or all of them when there is no backslash.
std::wstring SourceText(const wchar_t* file) {
  if (!file) return std::wstring();
  std::wstring_view text(file);
  text = text.substr(0, kMaxSourceLength);
  const std::size_t slash = text.find(L'\\');
  if (slash != std::wstring_view::npos) text.remove_prefix(slash + 1);
  return std::wstring(text);
}

// Upper-case hexadecimal of `value`, at least `width` digits.
void AppendHex(std::wstring& out, unsigned long value, int width) {
  wchar_t digits[16];
  int n = 0;
  do {
    digits[n++] = L"0123456789ABCDEF"[value & 0xF];
    value >>= 4;
  } while (value != 0);
  for (int i = n; i < width; ++i) out += L'0';
  while (n > 0) out += digits[--n];
}

std::wstring HexCell(wchar_t element) {
  std::wstring cell;
  AppendHex(cell, static_cast<unsigned long>(static_cast<std::make_unsigned_t<wchar_t>>(element)), 2);
  cell += L' ';
  return cell;
}

std::wstring RowIndex(long index) {
  std::wstring text = L"0x";
  AppendHex(text, static_cast<unsigned long>(index) & 0xFFFFFFFFul, 8);
  text += L"   ";
  return text;
}

wchar_t Printable(wchar_t element) { return element >= 32 && element <= 126 ? element : L'.'; }

// One piece of a line, formatted from the log's own format.
template <class... A>
std::wstring Piece(const wchar_t* format, const A&... args) {
  CString text;
  text.Format(format, args...);
  return text.str();
}

// The dump of `count` elements (0 to 40960) at `data`: header, then one row
// per 16 elements (one blank row for a count of 0), cut at the first piece
// that does not fit.
std::wstring ComposeDump(const wchar_t* data, long count) {
  PieceBuffer dump(CLog::kDumpCapacity);
  bool whole = dump.Add(kDumpHeader) && dump.Add(L"\r\n");
  for (long row = 0; whole; row += 16) {
    whole = dump.Add(RowIndex(row));
    for (long i = row; whole && i < row + 16; ++i) whole = dump.Add(i < count ? HexCell(data[i]) : L"   ");
    whole = whole && dump.Add(L"  ");
    for (long i = row; whole && i < row + 16; ++i) {
      const wchar_t ch = i < count ? Printable(data[i]) : L' ';
      whole = dump.Add(std::wstring_view(&ch, 1));
    }
    whole = whole && dump.Add(L"\r\n");
    if (row + 16 >= count) break;
  }
  std::wstring& text = dump.Text();
  if (!whole && !text.empty()) text.back() = L'\r';
  return text;
}

}  // namespace

CLog::CLog() : m_level(kDebug) {}

CLog::~CLog() = default;

CLog* CLog::GetInstance() {
  static CLog instance;
  return &instance;
}

CLog* AfxGetCLog() { return CLog::GetInstance(); }

void CLog::SetLogFilePath(const CString& path) {
  if (static_cast<std::size_t>(path.GetLength()) > kMaxPathLength) return;
  CSingleLock lock(&WriteMutex(), TRUE);
  m_path = path.str();
}

void CLog::SetLogLevel(int level) { m_level.store(level); }

CString CLog::GetLogFile() const {
  CSingleLock lock(&WriteMutex(), TRUE);
  return CString(m_path);
}

int CLog::WriteLogBase(int level, const wchar_t* file, long line, const CString& message) {
  if (level < kDebug || level > kFatal) return 0;
  CSingleLock lock(&WriteMutex(), TRUE);
  SYSTEMTIME now;
  GetLocalTime(&now);
  constexpr std::size_t kBreak = 2;  // every piece leaves room for the closing "\r\n"
  PieceBuffer text(kLineCapacity);
  text.Add(Piece(L"%04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                 now.wSecond),
           kBreak);
  text.Add(Piece(L".%06ld", static_cast<long>(now.wMilliseconds) * 1000L), kBreak);
  text.Add(Piece(L" | %-5s", kLevelNames[level]), kBreak);
  text.Add(Piece(L" | %s:%ld | ", SourceText(file).c_str(), line), kBreak);
  text.Add(message.str(), kBreak);
  text.Add(L"\r\n");
  AppendToFile(text.Text());
  return 0;
}

int CLog::WriteHexLogBase(int level, const wchar_t* file, long line, const wchar_t* data, long count,
                          const CString& message) {
  if (!data || count < 0 || count > kMaxDumpCount) return 0;
  WriteLogBase(level, file, line, message);
  const std::wstring dump = ComposeDump(data, count);
  CSingleLock lock(&WriteMutex(), TRUE);
  AppendToFile(dump);
  return 0;
}

void CLog::AppendToFile(const std::wstring& text) const {
  if (m_path.empty()) return;
  CStringArray entries;
  entries.Add(CString(text));
  VoFndBaseU::WriteTextFile(m_path.c_str(), entries, VoFndBaseU::kWriteAppend);
}

CLogSite::CLogSite(const wchar_t* format, const char* file, long line)
    : m_format(format), m_file(CString(file ? file : "").str()), m_line(line) {
  for (wchar_t& ch : m_file) {
    if (ch == L'/') ch = L'\\';
  }
}
