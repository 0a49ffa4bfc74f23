// The host application's services.
#include "Arx/AcEdHost.h"

#include "Arx/AcDbDatabase.h"

// Answers one system variable from the working database and hands out one shared static frame,
// which callers must not delete.
int acedGetVar(const ACHAR* name, CString& value) {
  if (!name || vplat::CompareNoCaseAscii(name, L"DWGNAME") != 0) return RTERROR;
  const AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return RTERROR;
  value = db->dwgName();
  return RTNORM;
}

CMDIFrameWnd* acedGetAcadFrame() {
  static CMDIFrameWnd frame;
  return &frame;
}
