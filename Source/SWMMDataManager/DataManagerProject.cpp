// The project file of a solution: saving and loading the whole model, the
// file's frame, its parameter section and the network item lists.
#include <memory>

#include "Arx/AcDbDatabase.h"
#include "Arx/AcEdHost.h"
#include "DataManager.h"
#include "DataManagerProjectFile.h"
#include "entities/PxFields.h"
#include "DMTemplate.h"
#include "Vo/FndBase.h"
#include "Xtp/PropExchange.h"
#include "entities/EntDataBase.h"
#include "entities/TypeInfo.h"
#include "services/Log.h"

namespace {

constexpr int kDataVersion = 100500021;
constexpr const wchar_t* kRootName = L"ZelProjData";

// The root of the project file at `path`, read whole and ready for loading;
// null when the file cannot be read as a project file.
std::unique_ptr<CXTPPropExchangeXMLNode> ReadProjectDocument(const CString& path) {
  auto root = std::make_unique<CXTPPropExchangeXMLNode>(FALSE, nullptr, kRootName);
  if (!root->LoadFromFile(path) || !root->OnBeforeExchange()) return nullptr;
  root->SetLoading(TRUE);
  return root;
}

// The network items of one kind: the section named by the kind's type string
// with one "Property" per record. Loading appends the file's records.
template <class T, class ARG>
void ExchangeItemList(CXTPPropExchange* parent, SysEntity::ZelTypeDef kind, CArray<T, ARG>& items) {
  std::unique_ptr<CXTPPropExchange> section = parent->AddSection(DMPub::GetTypeString(kind));
  if (!section) return;
  if (section->IsStoring()) {
    DMTemplateDetail::StoreRecordList(*section, projfile::kItem, items, false);
    return;
  }
  SysEntity::ForEachElement(section.get(), projfile::kItem, 0, [&items](CXTPPropExchange* child, INT_PTR) {
    T record;
    record.DoExchange(child);
    items.Add(record);
  });
}

// The name of the drawing the host has open; "" when it cannot be read.
CString CurrentDrawingName() {
  CString name;
  if (acedGetVar(L"DWGNAME", name) != RTNORM) name.Empty();
  return name;
}

// A file made for another drawing binds its handles to unrelated objects of
// this one: say so, and load all the same.
void WarnOnOtherDrawing(const CString& fileDrawing, const CString& currentDrawing) {
  if (fileDrawing.IsEmpty() || currentDrawing.IsEmpty()) return;
  if (fileDrawing.CompareNoCase(currentDrawing) == 0) return;
  acutPrintf(L"\n警告：方案文件属于图纸 %s，当前图纸为 %s，其中的图形对象可能对应不上。\n", fileDrawing,
             currentDrawing);
  LogWarn(L"方案文件属于图纸 %s，当前图纸为 %s", fileDrawing, currentDrawing);
}

}  // namespace

namespace projfile {

AcDbDatabase* ModelDatabase(const CDataManager& dm) {
  return dm.m_pWorkDb ? dm.m_pWorkDb : acdbHostApplicationServices()->workingDatabase();
}

}  // namespace projfile

// ---- Saving and loading

int CDataManager::saveToProjectFile(CString sPath) { return saveToProjFileInner(sPath); }

int CDataManager::saveToProjFileInner(CString sPath) {
  CXTPPropExchangeXMLNode root(FALSE, nullptr, kRootName);
  if (!root.OnBeforeExchange()) return 0;
  ExchangeProjectRoot(&root);
  return root.SaveToFile(sPath, TRUE) ? 1 : 0;
}

int CDataManager::LoadFromProjectFile(CString sPath, int nUnused, int bPrintMessage) {
  (void)nUnused;
  if (!VoFndBaseU::IsFileExist(sPath)) return 0;
  if (bPrintMessage) acutPrintf(L"\n正在载入已有方案数据....");
  std::unique_ptr<CXTPPropExchangeXMLNode> root = ReadProjectDocument(sPath);
  if (!root) return 0;
  CleanData(1, 0, 1);
  ExchangeProjectRoot(root.get());
  return 1;
}

int CDataManager::loadFromProjFileInner(CString sPath, int nUnused, int bPrintMessage) {
  (void)nUnused;
  if (bPrintMessage) acutPrintf(L"\n正在载入已有方案数据....");
  std::unique_ptr<CXTPPropExchangeXMLNode> root = ReadProjectDocument(sPath);
  if (!root) return 0;
  ExchangeProjectRoot(root.get());
  return 1;
}

// ---- The frame

int CDataManager::ExchangeProjectRoot(CXTPPropExchange* root) {
  if (!root) return 0;
  // Every handle of the file names an object of the model's drawing.
  const SysEntity::CHandleDatabaseScope handles(projfile::ModelDatabase(*this));
  root->SetStoreOption(0);
  if (std::unique_ptr<CXTPPropExchange> param = root->AddSection(L"ProjParam")) {
    if (std::unique_ptr<CXTPPropExchange> properties = param->AddSection(L"Properties")) {
      DoExchangeParam(properties.get());
    }
  }
  if (std::unique_ptr<CXTPPropExchange> calc = root->AddSection(L"CalcEnt")) DoExchangeCalcEnt(calc.get());
  root->SetStoreOption(0);
  if (std::unique_ptr<CXTPPropExchange> view = root->AddSection(L"ViewEnt")) {
    DoExchangeEnt(view.get());
    DoExchangeOtherEnt(view.get());
  }
  if (std::unique_ptr<CXTPPropExchange> branches = root->AddSection(L"CDtBranch")) {
    DoExchangeBranch(branches.get());
  }
  return 1;
}

int CDataManager::DoExchangeParam(CXTPPropExchange* px) {
  if (!px) return 0;
  const CString currentDrawing = CurrentDrawingName();
  if (std::unique_ptr<CXTPPropExchange> section = px->AddSection(L"DWGNAME")) {
    CString drawing = currentDrawing;
    PX_String(section.get(), L"NAME", drawing);
    drawing.Trim();
    int version = section->IsStoring() ? kDataVersion : m_nDataVersion;
    PX_Int(section.get(), L"DataVersion", version);
    if (section->IsLoading()) {
      m_nDataVersion = version;
      WarnOnOtherDrawing(drawing, currentDrawing);
    }
  }
  if (std::unique_ptr<CXTPPropExchange> section = px->AddSection(L"DESC")) {
    PX_String(section.get(), L"INFO", m_sProjDesc);
    m_sProjDesc.Trim();
  }
  m_Options.DoExchange(px);
  m_Climate.DoExchange(px);
  return 1;
}

int CDataManager::DoExchangeEnt(CXTPPropExchange* px) {
  if (!px) return 0;
  using namespace SysEntity;
  const CHandleDatabaseScope handles(projfile::ModelDatabase(*this));
  ExchangeItemList(px, eGage, m_arrGage);
  ExchangeItemList(px, eSubcatch, m_arrSubcatchYS);
  ExchangeItemList(px, eNode, m_arrNode);
  ExchangeItemList(px, eOutfall, m_arrOutfall);
  ExchangeItemList(px, eDivider, m_arrDivider);
  ExchangeItemList(px, eStorage, m_arrStorage);
  ExchangeItemList(px, eLink, m_arrLink);
  ExchangeItemList(px, ePump, m_arrPump);
  ExchangeItemList(px, eOrifice, m_arrOrifice);
  ExchangeItemList(px, eWeir, m_arrWeir);
  ExchangeItemList(px, eTOutlet, m_arrOutlet);
  return 1;
}
