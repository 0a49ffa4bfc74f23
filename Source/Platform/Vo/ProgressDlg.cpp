// The progress dialog stand-in: records its calls on the progress sink.
#include "Vo/ProgressDlg.h"

#include <string>

#include "Win/Sinks.h"

namespace {

// Turns each call on the dialog, construction and destruction included, into one line of text that
// Record passes to the kProgress sink at once; the object itself keeps no state.
void Record(const std::wstring& text) { vplat::WriteSink(vplat::SinkKind::kProgress, text); }

// A null pointer is replaced first, since building a std::wstring from null is undefined. Quotes
// inside the text are not escaped.
std::wstring Quoted(LPCWSTR text) { return L"\"" + std::wstring(text ? text : L"") + L"\""; }

}  // namespace

CShowProgressDlg::CShowProgressDlg() { Record(L"CShowProgressDlg()"); }

CShowProgressDlg::~CShowProgressDlg() { Record(L"~CShowProgressDlg()"); }

void CShowProgressDlg::SetEnableCancel(BOOL enable) {
  Record(L"SetEnableCancel(" + std::to_wstring(enable) + L")");
}

void CShowProgressDlg::SetWatchWnd(HWND window) {
  Record(window ? L"SetWatchWnd(window)" : L"SetWatchWnd(null)");
}

void CShowProgressDlg::SetRange(LPCWSTR text, int lower, int upper) {
  Record(L"SetRange(" + Quoted(text) + L", " + std::to_wstring(lower) + L", " + std::to_wstring(upper) + L")");
}

void CShowProgressDlg::SetPos(LPCWSTR text, int pos) {
  Record(L"SetPos(" + Quoted(text) + L", " + std::to_wstring(pos) + L")");
}
