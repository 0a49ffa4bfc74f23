// Default surface data files for the tests of the plot readers and the item
// value interface.
#pragma once

#include <vector>

#include "Mfc/CString.h"
#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/SubCatchData.h"

namespace vtest {

// Writes a default surface data file (root "ZelData", DBaseData / Records /
// Record) with one record per width scale, in order; the folder is made.
// `withRecords` false leaves out the "Records" section.
inline bool WriteSurfaceFile(const CString& folder, const std::vector<double>& widthScales, bool withRecords = true) {
  if (!VoFndBaseU::CreateFolder(folder)) return false;
  CXTPPropExchangeXMLNode root(FALSE, nullptr, L"ZelData");
  root.OnBeforeExchange();
  auto base = root.GetSection(L"DBaseData");
  if (withRecords) {
    auto list = base->GetSection(L"Records");
    for (double scale : widthScales) {
      SysEntity::CEDSubCatchData data;
      data.SetLHScale(scale);
      data.DoExchange(list->AddSection(L"Record").get());
    }
  }
  return root.SaveToFile(folder + L"SurfaceManager_Def.XML");
}

}  // namespace vtest
