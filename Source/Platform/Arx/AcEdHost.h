// The host application's services: command-line output, system variables
// and the main frame window.
#pragma once

#include "Arx/AcDbCore.h"
#include "Mfc/CString.h"
#include "Win/Sinks.h"
#include "Win/WideFormat.h"
#include "Win/WinTypes.h"

// Results of the host's input and variable functions.
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;

// Writes a formatted text to the command line (the kCommandLine sink), with
// the MSVC wide formats; CString arguments are passed as texts. Returns the
// number of characters written.
template <class... A>
int acutPrintf(const ACHAR* format, const A&... args) {
  const std::wstring text = vplat::FormatW(format ? format : L"", args...);
  vplat::WriteSink(vplat::SinkKind::kCommandLine, text);
  return static_cast<int>(text.size());
}

// Reads a system variable as text. Known: "DWGNAME" (any case), the working
// database's drawing name. RTNORM on success; RTERROR for an unknown name or
// when there is no working database, leaving `value` as it was.
int acedGetVar(const ACHAR* name, CString& value);

// The host's main frame. There is no window behind it here.
class CMDIFrameWnd {
 public:
  HWND GetSafeHwnd() const { return m_hWnd; }
  HWND m_hWnd = nullptr;
};

// The main frame: one frame object whose window is null, so that
// acedGetAcadFrame()->GetSafeHwnd() answers null (no parent window), as it
// does where the host has no frame window.
CMDIFrameWnd* acedGetAcadFrame();
