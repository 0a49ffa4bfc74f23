// Shared pieces of the data manager tests: records made by ID, a model with
// records in every array, and arrays shown as ID lists.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Arx/AcDbDatabase.h"
#include "DataManager.h"
#include "Mfc/Array.h"
#include "Mfc/CString.h"

namespace dmtest {

// A default record of its class with the given ID.
template <class T>
T Record(const wchar_t* id) {
  T record;
  record.SetId(id);
  return record;
}

// "a,b,c" of the records' IDs.
template <class T, class A>
std::wstring Ids(const CArray<T, A>& records) {
  std::wstring out;
  for (const T& record : records) out += (out.empty() ? L"" : L",") + record.GetId().str();
  return out;
}

// Appends records of the IDs given as "a,b,c".
template <class T, class A>
void AddRecords(CArray<T, A>& records, const std::wstring& ids) {
  size_t start = 0;
  while (start <= ids.size()) {
    const size_t end = std::min(ids.find(L',', start), ids.size());
    T record = Record<T>(ids.substr(start, end - start).c_str());
    records.Add(record);
    start = end + 1;
  }
}

// Two records in every network array (IDs named after the array) and one in
// every undo twin ("<array>-bak").
inline void FillModel(CDataManager& dm, const std::wstring& tag = L"") {
  AddRecords(dm.m_arrNode, L"J1" + tag + L",J2" + tag);
  AddRecords(dm.m_arrOutfall, L"O1" + tag + L",O2" + tag);
  AddRecords(dm.m_arrStorage, L"S1" + tag + L",S2" + tag);
  AddRecords(dm.m_arrDivider, L"D1" + tag + L",D2" + tag);
  AddRecords(dm.m_arrLink, L"C1" + tag + L",C2" + tag);
  AddRecords(dm.m_arrPump, L"P1" + tag + L",P2" + tag);
  AddRecords(dm.m_arrOrifice, L"R1" + tag + L",R2" + tag);
  AddRecords(dm.m_arrWeir, L"W1" + tag + L",W2" + tag);
  AddRecords(dm.m_arrOutlet, L"T1" + tag + L",T2" + tag);
  AddRecords(dm.m_arrGage, L"G1" + tag + L",G2" + tag);
  AddRecords(dm.m_arrSubcatchYS, L"YS1" + tag + L",YS2" + tag);
  AddRecords(dm.m_arrSubcatchWS, L"WS1" + tag + L",WS2" + tag);
  AddRecords(dm.m_arrSubcatchJS, L"JS1" + tag + L",JS2" + tag);
  AddRecords(dm.m_arrNodeBak, L"J-bak" + tag);
  AddRecords(dm.m_arrStorageBak, L"S-bak" + tag);
  AddRecords(dm.m_arrLinkBak, L"C-bak" + tag);
  AddRecords(dm.m_arrPumpBak, L"P-bak" + tag);
  AddRecords(dm.m_arrGageBak, L"G-bak" + tag);
  AddRecords(dm.m_arrSubcatchYSBak, L"YS-bak" + tag);
  AddRecords(dm.m_arrSubcatchWSBak, L"WS-bak" + tag);
  AddRecords(dm.m_arrSubcatchJSBak, L"JS-bak" + tag);
}

// One branch, one entry in each id list and map and one initial flow; ids
// are made for `db` from `handle` on.
inline void FillLists(CDataManager& dm, AcDbDatabase& db, Adesk::UInt64 handle = 0x100) {
  const auto id = [&db, &handle]() { return AcDbObjectId(&db, AcDbHandle(handle++)); };
  CDataBranch branch;
  branch.m_arrOutletIds.append(id());
  dm.m_arrDataBranch.Add(branch);
  dm.m_arrGageEnts.append(id());
  dm.m_mapRefEnts[id()].append(id());
  dm.m_mapDirectLinkEnts.SetAt(L"O1", L"J1");
  dm.m_mapPipeDirect[id()] = Pipe::kAgainstDrawn;
  dm.m_arrShowEnts.append(id());
  dm.m_mapStoRefToBase[id()] = id();
  dm.m_mapPipeInitFlow[L"C1"] = 0.5;
}

// How many entries the branch list, the id lists and the maps hold, in
// member order.
inline std::vector<size_t> ListSizes(const CDataManager& dm) {
  return {static_cast<size_t>(dm.m_arrDataBranch.GetSize()), static_cast<size_t>(dm.m_arrGageEnts.length()),
          dm.m_mapRefEnts.size(), static_cast<size_t>(dm.m_mapDirectLinkEnts.GetCount()),
          dm.m_mapPipeDirect.size(), static_cast<size_t>(dm.m_arrShowEnts.length()),
          dm.m_mapStoRefToBase.size(), dm.m_mapPipeInitFlow.size()};
}

// The IDs of every network array, in member order, one list per array.
inline std::wstring NetworkIds(const CDataManager& dm) {
  return Ids(dm.m_arrOutfall) + L"|" + Ids(dm.m_arrDivider) + L"|" + Ids(dm.m_arrOrifice) + L"|" +
         Ids(dm.m_arrWeir) + L"|" + Ids(dm.m_arrOutlet) + L"|" + Ids(dm.m_arrGage) + L"|" +
         Ids(dm.m_arrSubcatchYS) + L"|" + Ids(dm.m_arrSubcatchWS) + L"|" + Ids(dm.m_arrSubcatchJS) + L"|" +
         Ids(dm.m_arrNode) + L"|" + Ids(dm.m_arrLink) + L"|" + Ids(dm.m_arrPump) + L"|" + Ids(dm.m_arrStorage);
}

// The IDs of every undo twin, in member order.
inline std::wstring TwinIds(const CDataManager& dm) {
  return Ids(dm.m_arrGageBak) + L"|" + Ids(dm.m_arrSubcatchYSBak) + L"|" + Ids(dm.m_arrSubcatchWSBak) + L"|" +
         Ids(dm.m_arrSubcatchJSBak) + L"|" + Ids(dm.m_arrNodeBak) + L"|" + Ids(dm.m_arrLinkBak) + L"|" +
         Ids(dm.m_arrPumpBak) + L"|" + Ids(dm.m_arrStorageBak);
}

}  // namespace dmtest
