// The run options and the climate kept on the drawing's named-object
// dictionary.
#include "Arx/AcDbDatabase.h"
#include "DataManager.h"
#include "services/EntDataIO.h"
#include "services/Log.h"

namespace {

// The drawing the options live in: the work database, else the host's
// working database; null when there is neither.
AcDbDatabase* OptionsDrawing(const CDataManager& dm) {
  return dm.m_pWorkDb ? dm.m_pWorkDb : acdbHostApplicationServices()->workingDatabase();
}

// Reads the record stored under `key` into a copy of `record` and takes it
// only when it was read whole; a damaged record is logged. The read's status.
template <class T>
Acad::ErrorStatus LoadWhole(T& record, T copy, const AcDbObjectId& dictionary, const wchar_t* key) {
  const Acad::ErrorStatus es = LoadEntData(copy, dictionary, key);
  if (es == Acad::eOk) {
    record = copy;
  } else if (es != Acad::eKeyNotFound) {
    LogInfo(L"图纸记录 %s 读取失败（%d），保留原值", key, static_cast<int>(es));
  }
  return es;
}

}  // namespace

int CDataManager::LoadCalcEntData() {
  AcDbDatabase* db = OptionsDrawing(*this);
  if (!db) return 0;
  const AcDbObjectId dictionary = db->namedObjectsDictionaryId();
  // A fresh instance: the fields an older record lacks take their defaults.
  const bool optionsRead = LoadWhole(m_Options, CDMOptions(), dictionary, kEntDataKey) == Acad::eOk;
  LoadWhole(m_Climate, m_Climate, dictionary, kClimateDataKey);
  return optionsRead ? 1 : 0;
}

int CDataManager::SaveCalcEntData() {
  AcDbDatabase* db = OptionsDrawing(*this);
  if (!db) return 0;
  const AcDbObjectId dictionary = db->namedObjectsDictionaryId();
  int written = 0;
  if (SaveEntData(m_Options, dictionary, kEntDataKey) == Acad::eOk) ++written;
  if (SaveEntData(m_Climate, dictionary, kClimateDataKey) == Acad::eOk) ++written;
  return written;
}
