// The file of LID structure layer definitions.
#include "services/LidStructureLayerFile.h"

#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/TypeInfo.h"

namespace {

// Load and save share these names, so changing one cuts off files already written: under another
// root name they no longer load, under another section name their layers are not found.
constexpr const wchar_t* kRootName = L"LIDDetailData";
constexpr const wchar_t* kVersionKey = L"ProductVersion";
constexpr const wchar_t* kLayersSection = L"StructureLayerDef";
constexpr const wchar_t* kListSection = L"Records";
constexpr const wchar_t* kRecordElement = L"Record";

// Exchanges the version as the root's attribute; the root is left in element form.
CString ExchangeVersion(CXTPPropExchange& root) {
  // When loading, the version starts empty instead of at the current one, so a root without the
  // attribute does not pass the caller's comparison.
  CString version = root.IsStoring() ? DMPub::GetTypeVersion(SysEntity::kNoType) : CString();
  root.SetCompactMode(TRUE);
  root.ExchangeString(kVersionKey, version);
  root.SetCompactMode(FALSE);
  return version;
}

}  // namespace

namespace DMPub {

int LoadLIDStructureLayerData(CString path, StructureLayerArray& layers) {
  if (!VoFndBaseU::IsFileExist(path)) return 0;
  CXTPPropExchangeXMLNode root(TRUE, nullptr, kRootName);
  if (!root.LoadFromFile(path) || !root.OnBeforeExchange()) return 0;
  if (ExchangeVersion(root).CompareNoCase(GetTypeVersion(SysEntity::kNoType)) != 0) return 0;
  auto section = root.GetSection(kLayersSection);
  auto list = section ? section->GetSection(kListSection) : nullptr;
  if (!list) return 1;
  // Records collect here first, and the caller's array is replaced in one step after the loop; a
  // list with no records therefore empties it.
  StructureLayerArray read;
  auto records = list->GetEnumerator(kRecordElement);
  for (POSITION pos = records->GetPosition(0); pos;) {
    auto element = records->GetNext(pos);
    if (!element) continue;
    CSwmmLIDStructureLayerDef layer;
    layer.DoExchange(element.get());
    read.Add(layer);
  }
  layers.Copy(read);
  return 1;
}

int SaveLIDStructureLayerData(CString path, StructureLayerArray& layers) {
  CXTPPropExchangeXMLNode root(FALSE, nullptr, kRootName);
  // What else the file holds is kept; a file that does not load (damaged,
  // another root) is left alone rather than replaced.
  if (VoFndBaseU::IsFileExist(path) && !root.LoadFromFile(path)) return 0;
  if (!root.OnBeforeExchange()) return 0;
  // The returned text is not needed here: storing stamps the current version over whatever the
  // loaded file carried, which the next load then accepts.
  ExchangeVersion(root);
  auto section = root.GetSection(kLayersSection);
  if (!section) return 0;
  // AddSection appends, so without this the old records would stay in front of the new ones.
  section->EmptySection();
  auto list = section->GetSection(kListSection);
  if (!list) return 0;
  for (INT_PTR i = 0; i < layers.GetSize(); ++i) {
    if (auto element = list->AddSection(kRecordElement)) layers[i].DoExchange(element.get());
  }
  // Everything before this changes only the tree in memory, so the earlier returns leave the file
  // on disk as it was.
  return root.SaveToFile(path) ? 1 : 0;
}

int DoExchangeLIDStructureLayerData(CString path, StructureLayerArray& layers, int bLoad) {
  if (bLoad) {
    LoadLIDStructureLayerData(path, layers);
  } else {
    SaveLIDStructureLayerData(path, layers);
  }
  return 1;
}

}  // namespace DMPub
