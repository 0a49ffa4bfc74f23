// The name table of one input file.
#include "inputfile/InpNames.h"

#include <algorithm>
#include <iterator>

#include "DataManager.h"
#include "inputfile/InpText.h"
#include "services/Log.h"
#include "services/SysData.h"

using namespace SysEntity;

namespace {

// A model name as the model compares names: ASCII letters folded.
std::wstring Folded(const CString& name) {
  // Only a to z change, so "j1" and "J1" both give "J1" while Chinese characters stay as they are.
  // The key is made from the wide text of the model name, not from the readable text or its
  // code-page bytes as in InpText::EngineKey.
  std::wstring key = name.str();
  for (wchar_t& c : key) {
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  }
  return key;
}

// The names the model references as some kinds, compared ignoring case.
class CUsedNames {
 public:
  CUsedNames(const CDataManager& dm, std::initializer_list<ZelTypeDef> kinds) {
    CMap<CString, LPCWSTR, CString, LPCWSTR> used;
    for (ZelTypeDef kind : kinds) dm.GetUsedTypeEnts(kind, used);
    CString name, value;
    // Just the map's keys matter here; the value is read because GetNextAssoc hands back both.
    for (POSITION pos = used.GetStartPosition(); pos;) {
      used.GetNextAssoc(pos, name, value);
      m_names.insert(Folded(name));
    }
  }
  bool operator()(const CString& name) const { return m_names.count(Folded(name)) > 0; }

 private:
  std::unordered_set<std::wstring> m_names;
};

bool All(const CString&) { return true; }

// The spaces whose definitions the engine joins when a name comes again (the
// points of two curves or two series of one name would be read as one):
// there only the first definition of a name is written.
bool OneDefinitionPerName(InpSpace space) { return space == InpSpace::kCurve || space == InpSpace::kSeries; }

// What the log calls the items of a space.
const wchar_t* SpaceWord(InpSpace space) {
  // The space's value is the index, so the words must stand in the order of InpSpace. The
  // assertion below catches a wrong number of words but not a wrong order.
  static const wchar_t* const kWords[] = {L"雨量计", L"子汇水面积", L"节点",   L"管段",   L"污染物",
                                          L"土地利用", L"时间模式", L"曲线", L"时间序列", L"横断面",
                                          L"含水层", L"单位水文过程线", L"LID控制"};
  static_assert(std::size(kWords) == static_cast<size_t>(InpSpace::kCount), "one word per name space");
  return kWords[static_cast<int>(space)];
}

}  // namespace

// Collect must finish before Assign starts: a suffix can be chosen only when every name the file
// will define is known.
CInpNames::CInpNames(const CDataManager& dm) {
  Collect(dm);
  Assign();
}

template <class TArray, class Filter>
void CInpNames::Add(ZelTypeDef kind, const TArray& items, Filter written) {
  // Sized for the whole source array, filtered items included, so that the index given to
  // Definition is the index in that array. An item that is not written keeps an empty optional.
  m_defs[kind].resize(static_cast<size_t>(items.GetSize()));
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    const CString name = items[i].GetId();
    if (written(name)) m_pending.push_back(Pending{kind, i, name});
  }
}

// The order of these calls decides who keeps a name: with junction "J1" and outfall "j1", the
// junction stays "J1" and the outfall becomes "j1_2". It has to follow the order in which the
// sections are written.
void CInpNames::Collect(const CDataManager& dm) {
  Add(eGage, dm.m_arrGage, All);
  Add(eSubcatch, dm.m_arrSubcatchYS, All);
  const CSysData* lib = dm.m_pSysData;
  if (lib) {
    Add(eLidControl, lib->m_arrLidControl, CUsedNames(dm, {eLidControl}));
    Add(eAquifer, lib->m_arrAquifer, CUsedNames(dm, {eAquifer}));
  }
  // One set serves the four node arrays, since a reference to a node does not tell which array
  // holds it.
  const CUsedNames nodes(dm, {eNode});
  Add(eNode, dm.m_arrNode, nodes);
  Add(eOutfall, dm.m_arrOutfall, nodes);
  Add(eDivider, dm.m_arrDivider, nodes);
  Add(eStorage, dm.m_arrStorage, nodes);
  Add(eLink, dm.m_arrLink, All);
  Add(ePump, dm.m_arrPump, All);
  Add(eOrifice, dm.m_arrOrifice, All);
  Add(eWeir, dm.m_arrWeir, All);
  Add(eTOutlet, dm.m_arrOutlet, All);
  if (!lib) return;
  Add(eTranSecttion, lib->m_arrTransSection, CUsedNames(dm, {eTranSecttion}));
  Add(ePollut, lib->m_arrPollut, All);
  Add(eLandUse, lib->m_arrLanduse, All);
  Add(eUnitHyd, lib->m_arrUnitHyd, CUsedNames(dm, {eUnitHyd}));
  Add(eCurveCtrl, lib->m_arrCurveCtrl, All);
  Add(eCurveDistri, lib->m_arrCurveDistri, CUsedNames(dm, {eCurveDistri}));
  Add(eCurvePump, lib->m_arrCurvePump, CUsedNames(dm, {eCurvePump}));
  Add(eCurveProperty, lib->m_arrCurveProperty, CUsedNames(dm, {eCurveProperty}));
  Add(eCurveStore, lib->m_arrCurveStore, CUsedNames(dm, {eCurveStore}));
  Add(eCurveTide, lib->m_arrCurveTide, CUsedNames(dm, {eCurveTide}));
  Add(eCurveShape, lib->m_arrCurveShape, CUsedNames(dm, {eCurveShape}));
  // The four series kinds share one set, so a series is kept when its name is used under whichever
  // of these kinds.
  const CUsedNames series(dm, {eTimeSeries, eTSFlowGross, eTSTemperature, eTSEvaporation});
  Add(eTimeSeries, lib->m_arrTimeSeries, series);
  Add(eTSFlowGross, lib->m_arrTSFlowGross, series);
  Add(eTSTemperature, lib->m_arrTSTemperature, series);
  Add(eTSEvaporation, lib->m_arrTSEvaporation, series);
  Add(ePattern, lib->m_arrPattern, All);
  Add(eRecoveryPattern, lib->m_arrRecoveryPattern, All);
}

void CInpNames::Assign() {
  // First pass: reserve the key of each readable name, so that no made-up suffix takes a name
  // defined further on. For "A", "a" and "A_2" in one space the texts become "A", "a_3" and "A_2".
  for (const Pending& p : m_pending) {
    const CString text = InpText::Name(p.name);
    if (!text.IsEmpty()) m_spaces[static_cast<size_t>(SpaceOf(p.kind))].reserved.insert(InpText::EngineKey(text));
  }
  for (const Pending& p : m_pending) {
    const InpSpace spaceId = SpaceOf(p.kind);
    Space& space = m_spaces[static_cast<size_t>(spaceId)];
    const CString readable = InpText::Name(p.name);
    std::optional<CString>& def = m_defs[p.kind][static_cast<size_t>(p.index)];
    // The item counts as defined, with an empty text, but enters neither taken nor byName: several
    // unnamed items do not clash, and no reference resolves to them.
    if (readable.IsEmpty()) {
      def = CString();
      LogWarn(L"输入文件: %s没有名称 (第%d个)", SpaceWord(spaceId), static_cast<int>(p.index + 1));
      continue;
    }
    // The test compares model names, not readable ones. Curves "C 1" and "C_1" therefore both
    // pass, and Unique writes the second as "C_1_2". A skipped item keeps its empty optional, so
    // Definition gives null for it.
    if (OneDefinitionPerName(spaceId) && space.byName.count(Folded(p.name))) {
      LogWarn(L"输入文件: %s\"%s\"重复定义, 只写第一个", SpaceWord(spaceId), p.name);
      continue;
    }
    def = Unique(space, readable);
    // emplace leaves an existing entry alone, which is what makes references go to the first
    // definition of a name.
    space.byName.emplace(Folded(p.name), *def);
    if (*def != p.name) LogWarn(L"输入文件: %s\"%s\"写为\"%s\"", SpaceWord(spaceId), p.name, *def);
  }
  m_pending.clear();
}

CString CInpNames::Unique(Space& space, const CString& text) {
  const std::string key = InpText::EngineKey(text);
  // insert reports whether the key was new; the first bearer of a key keeps its text unchanged.
  if (space.taken.insert(key).second) return text;
  // A new counter starts at 0 and is raised to 2. It is kept per key, so a third "P1" goes on at
  // "P1_3" instead of trying 2 again.
  int& next = space.nextSuffix[key];
  for (next = std::max(next, 2);; ++next) {
    const std::string candidate = key + "_" + std::to_string(next);
    if (!space.taken.count(candidate) && !space.reserved.count(candidate)) break;
  }
  space.taken.insert(key + "_" + std::to_string(next));
  CString unique;
  unique.Format(L"%s_%d", text, next);
  ++next;
  return unique;
}

// The pointer leads into the table itself and is good only while the table lives. Null means the
// item is not written; a pointer to an empty text means it is written without a name.
const CString* CInpNames::Definition(ZelTypeDef kind, INT_PTR index) const {
  if (kind < 0 || kind >= kTypeCount || index < 0) return nullptr;
  const auto& defs = m_defs[kind];
  if (static_cast<size_t>(index) >= defs.size() || !defs[static_cast<size_t>(index)]) return nullptr;
  return &*defs[static_cast<size_t>(index)];
}

CString CInpNames::Reference(InpSpace space, const CString& name) const { return Reference({space}, name); }

CString CInpNames::Reference(std::initializer_list<InpSpace> spaces, const CString& name) const {
  const std::wstring key = Folded(name);
  for (InpSpace s : spaces) {
    // kCount, which SpaceOf gives for kinds without a space, has no element in m_spaces and must
    // not be used as an index.
    if (s == InpSpace::kCount) continue;
    const auto& byName = m_spaces[static_cast<size_t>(s)].byName;
    const auto it = byName.find(key);
    if (it != byName.end()) return it->second;
  }
  return InpText::Name(name);
}

bool CInpNames::Defines(InpSpace space, const CString& name) const {
  if (space == InpSpace::kCount) return false;
  return m_spaces[static_cast<size_t>(space)].byName.count(Folded(name)) > 0;
}

// Kinds that return the same space compete for names: a pump and a weir may not share one, a pump
// and a node may.
InpSpace CInpNames::SpaceOf(ZelTypeDef kind) {
  switch (kind) {
    case eGage: return InpSpace::kGage;
    case eSubcatch: return InpSpace::kSubcatch;
    case eNode: case eOutfall: case eStorage: case eDivider: return InpSpace::kNode;
    case eLink: case eConduit: case ePump: case eOrifice: case eWeir: case eTOutlet: return InpSpace::kLink;
    case ePollut: return InpSpace::kPollutant;
    case eLandUse: return InpSpace::kLanduse;
    case ePattern: case eRecoveryPattern: return InpSpace::kPattern;
    case eCurveCtrl: case eCurveDistri: case eCurvePump: case eCurveProperty: case eCurveShape: case eCurveStore:
    case eCurveTide: return InpSpace::kCurve;
    case eTimeSeries: case eTSFlowGross: case eTSTemperature: case eTSEvaporation: return InpSpace::kSeries;
    case eTranSecttion: return InpSpace::kTransect;
    case eAquifer: return InpSpace::kAquifer;
    case eUnitHyd: return InpSpace::kUnitHyd;
    case eLidControl: return InpSpace::kLid;
    default: return InpSpace::kCount;
  }
}
