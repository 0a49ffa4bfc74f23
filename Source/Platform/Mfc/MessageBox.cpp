// AfxMessageBox over the message-box sink.
#include "Mfc/MessageBox.h"

#include "Win/Sinks.h"

namespace {

// The answer of the default button of a box type.
int DefaultAnswer(UINT type) {
  static const int kButtons[][3] = {
      {IDOK, IDOK, IDOK},              // MB_OK
      {IDOK, IDCANCEL, IDCANCEL},      // MB_OKCANCEL
      {IDABORT, IDRETRY, IDIGNORE},    // MB_ABORTRETRYIGNORE
      {IDYES, IDNO, IDCANCEL},         // MB_YESNOCANCEL
      {IDYES, IDNO, IDNO},             // MB_YESNO
      {IDRETRY, IDCANCEL, IDCANCEL},   // MB_RETRYCANCEL
  };
  const UINT set = type & 0xF;
  const UINT button = (type >> 8) & 0xF;
  if (set > MB_RETRYCANCEL || button > 2) return IDOK;
  return kButtons[set][button];
}

}  // namespace

int AfxMessageBox(LPCTSTR text, UINT type, UINT helpId) {
  (void)helpId;
  vplat::WriteSink(vplat::SinkKind::kMessageBox, text ? text : L"");
  return DefaultAnswer(type);
}
