// The package's progress dialog (VOWaitDlgDll). There is no window here: every
// call is recorded as one text on the progress sink (Win/Sinks.h), so tests
// can see what was asked of the dialog.
//
// Texts recorded, one per call:
//   CShowProgressDlg()            construction
//   ~CShowProgressDlg()           destruction
//   SetEnableCancel(0)            the flag as an integer
//   SetWatchWnd(null)             or SetWatchWnd(window) for a non-null handle
//   SetRange("text", 0, 5)        the text as given, then the bounds
//   SetPos("text", 2)
#pragma once

#include "Win/WinTypes.h"

class CShowProgressDlg {
 public:
  CShowProgressDlg();
  ~CShowProgressDlg();
  CShowProgressDlg(const CShowProgressDlg&) = delete;
  CShowProgressDlg& operator=(const CShowProgressDlg&) = delete;

  void SetEnableCancel(BOOL enable);
  // The window whose closing would end the dialog; null is allowed.
  void SetWatchWnd(HWND window);
  // A null text is recorded as "".
  void SetRange(LPCWSTR text, int lower, int upper);
  void SetPos(LPCWSTR text, int pos);
};
