// Pre-run processing of terminal storage tanks.
#include "TerminalReservoir.h"

#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Arx/AcEdHost.h"
#include "DataManager.h"
#include "TerminalStorage.h"
#include "Vo/AcadBase.h"
#include "Vo/ProgressDlg.h"
#include "entities/EntLookup.h"
#include "entities/LidControl.h"
#include "services/DMPubTime.h"
#include "services/ItemValue.h"
#include "services/SysData.h"

using namespace SysEntity;

namespace {

using CSubcatchArray = CArray<CEDSubcatch, CEDSubcatch&>;

constexpr const wchar_t* kNewSubcatchSuffix = L"-末端蓄水池";
constexpr const wchar_t* kZeroGageName = L"雨量计0-末端蓄水池";
constexpr const wchar_t* kZeroSeriesName = L"雨量数据0-末端蓄水池";
constexpr const wchar_t* kZeroRainInterval = L"0:05";
constexpr const wchar_t* kProgressText = L"末端蓄水池处理中...";

constexpr double kSmallestSplitArea = 0.1;  // m2 of tanks that split a subcatchment
constexpr double kEqualArea = 0.001;        // m2 within which tanks cover a subcatchment wholly
constexpr double kOccupiedDistance = 2.0;   // a model point this close occupies a candidate
constexpr double kSquareMetresPerHectare = 10000.0;

constexpr double kNearRadius = 10.0;                      // gages and split-off subcatchments
constexpr double kNearStep = 0.17453292519943295;         // 10 degrees
constexpr double kStorageRadius = 2000.0;                 // junctions around the virtual storage
constexpr double kStorageStep = 0.0017453292519943296;    // 0.1 degree
constexpr double kFullTurn = 6.283185307179586;
const AcGePoint3d kHugeStoragePos(2000.0, 0.0, 0.0);

// The LID control of a usage when the library holds it, else null.
const CEDLidControl* ControlOf(const CSysData& lib, const CEDLidEdit& usage) {
  const int found = FindLidControlByName(lib.m_arrLidControl, usage.GetsLidcontrl());
  return found < 0 ? nullptr : &lib.m_arrLidControl[found];
}

bool IsTank(const CEDLidControl& control) { return control.GetlidType() == eLidTerminalTank; }

// The subcatchment's usages of tanks the library holds.
CArray<CEDLidEdit> TankUsages(const CSysData& lib, const CEDSubcatch& sub) {
  CArray<CEDLidEdit> usages, tanks;
  sub.GetlidEditArr(usages);
  for (INT_PTR i = 0; i < usages.GetSize(); ++i) {
    const CEDLidControl* control = ControlOf(lib, usages[i]);
    if (control && IsTank(*control)) tanks.Add(usages[i]);
  }
  return tanks;
}

// The name of the subcatchment split off `source`: the handle text of its
// drawing object, or for a source without one its ID, with the suffix.
CString NewSubcatchName(const CEDSubcatch& source) {
  const AcDbObjectId id = source.GetObjectId();
  return (id.isNull() ? source.GetId() : VoAcadBase::IdToHandleText(id)) + kNewSubcatchSuffix;
}

// Keeps the elements not marked, in order.
void RemoveMarked(CSubcatchArray& subs, const std::vector<char>& marked) {
  INT_PTR kept = 0;
  for (INT_PTR i = 0; i < subs.GetSize(); ++i) {
    if (marked[static_cast<size_t>(i)]) continue;
    if (kept != i) subs[kept] = std::move(subs[i]);
    ++kept;
  }
  subs.SetSize(kept);
}

}  // namespace

// The model's points, indexed by squares twice the occupied distance wide,
// so that asking whether a candidate is occupied looks at four squares at
// most. Points that are not finite are left out: they are never near anything.
//
// The points the model holds at the start lie in one flat table, grouped by
// the bucket of their square (built in two passes, no allocation per point):
// a whole model's points are indexed without the allocator's cost of one
// node each, which grows with the heap. The few points the processing adds
// later go to a small table of their own.
class COccupiedPoints {
 public:
  explicit COccupiedPoints(const AcGePoint3dArray& points) {
    size_t buckets = 1;
    while (buckets < 2 * static_cast<size_t>(points.length())) buckets <<= 1;
    m_mask = buckets - 1;
    m_start.assign(buckets + 1, 0);
    for (int i = 0; i < points.length(); ++i) {
      if (IsFinite(points[i])) ++m_start[BucketOf(KeyOf(points[i])) + 1];
    }
    for (size_t b = 0; b < buckets; ++b) m_start[b + 1] += m_start[b];
    m_entries.resize(m_start[buckets]);
    std::vector<size_t> next(m_start.begin(), m_start.end() - 1);
    for (int i = 0; i < points.length(); ++i) {
      if (!IsFinite(points[i])) continue;
      const Key key = KeyOf(points[i]);
      m_entries[next[BucketOf(key)]++] = Entry{key, points[i], false};
    }
  }

  void Add(const AcGePoint3d& p) {
    if (IsFinite(p)) m_added.emplace(KeyOf(p), p);
  }

  // Forgets one point of exactly these coordinates.
  void Remove(const AcGePoint3d& p) {
    if (!IsFinite(p)) return;
    const Key key = KeyOf(p);
    const size_t bucket = BucketOf(key);
    for (size_t e = m_start[bucket]; e < m_start[bucket + 1]; ++e) {
      Entry& entry = m_entries[e];
      if (entry.removed || entry.key != key || !Same(entry.point, p)) continue;
      entry.removed = true;
      ++m_removals;
      return;
    }
    for (auto it = m_added.find(key); it != m_added.end() && it->first == key; ++it) {
      if (!Same(it->second, p)) continue;
      m_added.erase(it);
      ++m_removals;
      return;
    }
  }

  // How many points were removed so far.
  long long Removals() const { return m_removals; }

  // Whether a point lies within the occupied distance of `p`: one in a
  // square that the distance reaches from `p`.
  bool AnyNear(const AcGePoint3d& p) const {
    if (!IsFinite(p)) return false;
    const long long x0 = CellOf(p.x - kOccupiedDistance), x1 = CellOf(p.x + kOccupiedDistance);
    const long long y0 = CellOf(p.y - kOccupiedDistance), y1 = CellOf(p.y + kOccupiedDistance);
    for (long long x = x0; x <= x1; ++x) {
      for (long long y = y0; y <= y1; ++y) {
        if (AnyNearIn(Key(x, y), p)) return true;
      }
    }
    return false;
  }

 private:
  using Key = std::pair<long long, long long>;
  struct KeyHash {
    size_t operator()(const Key& k) const noexcept {
      return std::hash<long long>()(k.first) * 0x9E3779B97F4A7C15ull ^ std::hash<long long>()(k.second);
    }
  };
  struct Entry {
    Key key;
    AcGePoint3d point;
    bool removed = false;
  };
  static constexpr double kCellSize = 2.0 * kOccupiedDistance;

  static bool IsFinite(const AcGePoint3d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
  }
  static bool Same(const AcGePoint3d& a, const AcGePoint3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  // The square of a coordinate. Far-away squares share the outermost one,
  // which keeps points within the distance of each other in neighbouring
  // squares; a coordinate within the distance of a point thus reaches its square.
  static long long CellOf(double v) {
    constexpr double kLimit = 1.0e15;
    const double cell = std::floor(v / kCellSize);
    return static_cast<long long>(cell < -kLimit ? -kLimit : (cell > kLimit ? kLimit : cell));
  }
  static Key KeyOf(const AcGePoint3d& p) { return Key(CellOf(p.x), CellOf(p.y)); }
  // The bucket of a square in the flat table (the hash's high bits mixed in).
  size_t BucketOf(const Key& key) const {
    const size_t h = KeyHash()(key);
    return (h ^ (h >> 29)) & m_mask;
  }

  // Whether a point of the square lies within the occupied distance of `p`.
  bool AnyNearIn(const Key& key, const AcGePoint3d& p) const {
    const size_t bucket = BucketOf(key);
    for (size_t e = m_start[bucket]; e < m_start[bucket + 1]; ++e) {
      const Entry& entry = m_entries[e];
      if (!entry.removed && entry.key == key && p.distanceTo(entry.point) <= kOccupiedDistance) return true;
    }
    // Points of one square follow each other; the first near one answers.
    for (auto it = m_added.find(key); it != m_added.end() && it->first == key; ++it) {
      if (p.distanceTo(it->second) <= kOccupiedDistance) return true;
    }
    return false;
  }

  std::vector<size_t> m_start;   // per bucket, where its entries start in m_entries (and the end)
  std::vector<Entry> m_entries;  // the points at the start, grouped by bucket
  size_t m_mask = 0;             // bucket count - 1 (a power of two)
  std::unordered_multimap<Key, AcGePoint3d, KeyHash> m_added;  // the points added since
  long long m_removals = 0;
};

CTerminalReservoir::CTerminalReservoir(CDataManager* pDataMgr) { m_pDataMgr = pDataMgr; }

CTerminalReservoir::CTerminalReservoir(const CTerminalReservoir& other)
    : CDataMgrDecorator(other), m_bIsOnlyDiv(other.m_bIsOnlyDiv) {}

CTerminalReservoir& CTerminalReservoir::operator=(const CTerminalReservoir& other) {
  CDataMgrDecorator::operator=(other);
  m_bIsOnlyDiv = other.m_bIsOnlyDiv;
  return *this;
}

CTerminalReservoir::~CTerminalReservoir() = default;

bool CTerminalReservoir::Init() { return m_pDataMgr != nullptr; }

int CTerminalReservoir::SetIsOnlyDiv(bool bOnly) {
  m_bIsOnlyDiv = bOnly;
  return 1;
}

int CTerminalReservoir::DealReservoir() {
  if (!m_pDataMgr) return -1;
  CDataManager& dm = *m_pDataMgr;
  // The model's points as they stand; each step below keeps them current.
  struct Scope {
    CTerminalReservoir& self;
    ~Scope() { self.EndCall(); }
  } scope{*this};
  EndCall();
  AcGePoint3dArray points;
  dm.GetAllEntsPosArr(points);
  m_pOccupied = std::make_unique<COccupiedPoints>(points);

  CSubcatchArray& subs = dm.m_arrSubcatchYS;
  std::vector<char> isSource(static_cast<size_t>(subs.GetSize()), 0);
  std::vector<INT_PTR> sourceAt;  // the plots to split, last first
  AcGePoint3dArray bounds;
  for (INT_PTR i = subs.GetSize() - 1; i >= 0; --i) {
    CEDSubcatch& sub = subs[i];
    if (IsNeedDivSubCatch(sub)) {
      sourceAt.push_back(i);
      isSource[static_cast<size_t>(i)] = 1;
      sub.GetBounds(bounds);
      for (int k = 0; k < bounds.length(); ++k) m_pOccupied->Remove(bounds[k]);
      continue;
    }
    if (!IsEndStoSubCatch(sub) || m_bIsOnlyDiv) continue;
    CString target;
    if (DMPub::GetSubCatchLidDrainFlow(sub, target)) continue;  // its tanks drain somewhere already
    CreateHugeStoAndCurve();
    CreateNodeAndLink(sub);
  }
  if (sourceAt.empty()) return -1;
  if (!Create0RainGage()) {
    acutPrintf(L"创建0雨量计失败!");
    return -111;  // the sources never left their places
  }
  // The sources leave the array; the split pairs go straight to its end.
  CSubcatchArray sources;
  sources.SetSize(static_cast<INT_PTR>(sourceAt.size()));
  for (size_t k = 0; k < sourceAt.size(); ++k) sources[static_cast<INT_PTR>(k)] = std::move(subs[sourceAt[k]]);
  RemoveMarked(subs, isSource);
  DivAndCreateNewSubcatch(sources, subs);
  return 0;
}

double CTerminalReservoir::TankArea(const CEDSubcatch& sub, double& area) const {
  area = sub.GetArea() * kSquareMetresPerHectare;
  const CSysData* lib = m_pDataMgr ? m_pDataMgr->GetSysData() : nullptr;
  if (!lib) return 0.0;
  CArray<CEDLidEdit> tanks = TankUsages(*lib, sub);
  if (tanks.IsEmpty()) return 0.0;
  return m_pDataMgr->GetLidArea(tanks, area);
}

int CTerminalReservoir::IsNeedDivSubCatch(const CEDSubcatch& sub) {
  double area = 0.0;
  const double tanks = TankArea(sub, area);
  if (!std::isfinite(tanks) || !std::isfinite(area)) return 0;
  if (tanks < kSmallestSplitArea) return 0;
  return std::fabs(tanks - area) <= kEqualArea ? 0 : 1;
}

int CTerminalReservoir::IsEndStoSubCatch(const CEDSubcatch& sub) {
  double area = 0.0;
  const double tanks = TankArea(sub, area);
  // Without tank area nothing is covered, not even a subcatchment of no area.
  if (tanks == 0.0 || !std::isfinite(tanks) || !std::isfinite(area)) return 0;
  return std::fabs(tanks - area) <= kEqualArea ? 1 : 0;
}

int CTerminalReservoir::DivAndCreateNewSubcatch(CSubcatchArray& sources, CSubcatchArray& result) {
  CDataManager& dm = *m_pDataMgr;
  const CSysData* lib = dm.GetSysData();
  CShowProgressDlg progress;
  if (sources.GetSize() > 0 && dm.IsShowProgressBar()) {
    progress.SetEnableCancel(0);
    CMDIFrameWnd* frame = acedGetAcadFrame();
    progress.SetWatchWnd(frame ? frame->GetSafeHwnd() : nullptr);
    progress.SetRange(kProgressText, 0, static_cast<int>(sources.GetSize()));
  }
  CArray<CEDLidEdit> usages, tanks, others, merged;
  AcGePoint3dArray bounds;
  for (INT_PTR i = 0; i < sources.GetSize(); ++i) {
    CEDSubcatch& source = sources[i];
    const CString outlet = source.GetOutNode();
    CString target;
    DMPub::GetSubCatchLidDrainFlow(source, target);

    // Tanks to the new subcatchment, the other usages stay; usages of
    // controls the library lacks are dropped.
    tanks.RemoveAll();
    others.RemoveAll();
    source.GetlidEditArr(usages);
    for (INT_PTR k = 0; lib && k < usages.GetSize(); ++k) {
      const CEDLidControl* control = ControlOf(*lib, usages[k]);
      if (control) (IsTank(*control) ? tanks : others).Add(usages[k]);
    }
    const CString name = NewSubcatchName(source);
    const double tankArea = dm.GetLidArea(tanks, source.GetArea() * kSquareMetresPerHectare) / kSquareMetresPerHectare;
    source.GetBounds(bounds);

    // The new one starts as a copy of the source, which itself moves to
    // its place before it, both where they stay.
    const INT_PTR at = result.GetSize();
    result.SetSize(at + 2);
    CEDSubcatch& changed = result[at];
    CEDSubcatch& added = result[at + 1];
    added = source;
    changed = std::move(source);
    changed.SetlidEditArr(others);
    changed.SetOutNode(name);

    added.SetId(name);
    added.SetArea(tankArea);
    merged.RemoveAll();
    dm.MergeEndStoLid(tanks, merged);
    added.SetlidEditArr(merged);
    added.SetGage(kZeroGageName);
    added.SetOutNode(outlet);
    if (bounds.length() > 0) {
      AcGePoint3dArray one;
      one.append(GetVirtualEntPos(&dm, bounds[0]));
      added.SetBounds(one);
    }

    if (!m_bIsOnlyDiv) {
      if (!target.IsEmpty()) {
        // The drain moves to the tanks.
        DMPub::ClearSubCatchLidDrainFlow(changed);
        DMPub::SetSubCatchLidDrainFlow(target, added);
      } else {
        CreateHugeStoAndCurve();
        CreateNodeAndLink(added);
      }
    }
    if (dm.IsShowProgressBar()) progress.SetPos(L"", static_cast<int>(i));
  }
  return 1;
}

int CTerminalReservoir::Create0RainGage() {
  CDataManager& dm = *m_pDataMgr;
  CEDGage gage;
  gage.SetId(kZeroGageName);
  gage.SetTseriesName(kZeroSeriesName);
  gage.SetRainInterVal(kZeroRainInterval);

  const int defaultGage = FindEntByName(dm.m_arrGage, dm.GetDefaultGage());
  const bool nearDefault = defaultGage >= 0;
  const AcGePoint3d defaultPos = nearDefault ? dm.m_arrGage[defaultGage].GetPtPosi() : AcGePoint3d::kOrigin;
  // An earlier zero-rain gage is replaced: the engine refuses two gages of one name.
  INT_PTR place = -1;
  for (INT_PTR i = dm.m_arrGage.GetSize() - 1; i >= 0; --i) {
    if (dm.m_arrGage[i].GetId().CompareNoCase(kZeroGageName) != 0) continue;
    if (m_pOccupied) m_pOccupied->Remove(dm.m_arrGage[i].GetPtPosi());
    dm.m_arrGage.RemoveAt(i);
    place = i;
  }
  gage.SetPtPosi(nearDefault ? GetVirtualEntPos(&dm, defaultPos) : AcGePoint3d::kOrigin);
  if (place >= 0) {
    dm.m_arrGage.InsertAt(place, gage);
  } else {
    dm.m_arrGage.Add(gage);
  }
  if (m_pOccupied) m_pOccupied->Add(gage.GetPtPosi());

  CEDTimeSeries series;
  series.SetId(kZeroSeriesName);
  const CTime now = CTime::GetCurrentTime();
  CTime midnight = now;
  CTime::TryMake(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0, midnight);
  CStringArray times;
  DMPub::CreateTimeSeries(midnight, 1.0 / 6.0, 5, times);
  AcArray<double> values;
  for (INT_PTR i = 0; i < times.GetSize(); ++i) values.append(0.0);
  series.SetTimeArr(times);
  series.SetValueArr(values);

  CSysData* lib = dm.GetSysData();
  if (!lib) return 0;
  for (INT_PTR i = lib->m_arrTimeSeries.GetSize() - 1; i >= 0; --i) {
    if (lib->m_arrTimeSeries[i].GetId().CompareNoCase(kZeroSeriesName) == 0) lib->m_arrTimeSeries.RemoveAt(i);
  }
  lib->m_arrTimeSeries.Add(series);
  return 1;
}

int CTerminalReservoir::CreateHugeStoAndCurve() {
  if (m_bHugeStorageMade || !m_pDataMgr) return 1;
  bool storageAdded = false;
  HugeStorage::Ensure(*m_pDataMgr, &storageAdded);
  if (storageAdded && m_pOccupied) {
    const CArray<CEDStorage, CEDStorage&>& storages = m_pDataMgr->m_arrStorage;
    m_pOccupied->Add(storages[storages.GetUpperBound()].GetPtPosi());
  }
  m_bHugeStorageMade = m_pOccupied != nullptr;  // known to exist for the rest of this call
  return 1;
}

int CTerminalReservoir::CreateHugeStorage(CEDStorage& storage) { return HugeStorage::FillStorage(storage) ? 1 : 0; }

int CTerminalReservoir::CreateHugeStorageCurve(CEDPumpCurveEdit& curve) {
  return HugeStorage::FillCurve(curve) ? 1 : 0;
}

int CTerminalReservoir::CreateNodeAndLink(CEDSubcatch& sub) {
  CDataManager& dm = *m_pDataMgr;
  CEDNode node;
  CString nodeId;
  nodeId.Format(L"%s_%s", L"Node", sub.GetId());
  node.SetId(nodeId);
  node.SetPtPosi(GetVirHugeStoStartNodePos(&dm));
  node.SetInvertElev(2.0);
  node.SetFullDepth(3.0);
  node.SetInitDepth(0.0);
  node.SetSurDepth(0.0);
  node.SetPondedArea(10000.0);
  dm.m_arrNode.Add(node);
  if (m_pOccupied) m_pOccupied->Add(node.GetPtPosi());

  CEDLink link;
  CString linkId;
  linkId.Format(L"%s-%s", node.GetId(), HugeStorage::kStorageName);
  link.SetId(linkId);
  link.SetStNode(node.GetId());
  link.SetEndNode(HugeStorage::kStorageName);
  link.SetLength(2000.0);
  link.SetRoughness(0.014);
  CEDLink::CEDXsect xsect;
  xsect.SetShapeType(eXsectCircular);
  xsect.SetGeom1(2.0);
  xsect.SetBarrels(1);
  link.SetxsectClass(xsect);
  dm.m_arrLink.Add(link);

  DMPub::SetSubCatchLidDrainFlow(node.GetId(), sub);
  return 1;
}

AcGePoint3d CTerminalReservoir::GetVirtualEntPos(CDataManager* pDataMgr, const AcGePoint3d& base) {
  if (!pDataMgr) return base;
  return FreePointAround(pDataMgr, base, AcGeVector3d(kNearRadius, 0.0, 0.0), kNearStep);
}

AcGePoint3d CTerminalReservoir::GetVirHugeStoStartNodePos(CDataManager* pDataMgr) {
  if (!pDataMgr) return AcGePoint3d::kOrigin;
  return FreePointAround(pDataMgr, kHugeStoragePos, AcGeVector3d(-kStorageRadius, 0.0, 0.0), kStorageStep,
                         &m_storageCircle);
}

AcGePoint3d CTerminalReservoir::FreePointAround(CDataManager* pDataMgr, const AcGePoint3d& centre,
                                                const AcGeVector3d& offset, double step, CircleSearch* resume) {
  // Outside DealReservoir (or for another model) the points are collected now.
  AcGePoint3dArray points;
  const bool indexed = m_pOccupied && pDataMgr == m_pDataMgr;
  if (!indexed) pDataMgr->GetAllEntsPosArr(points);
  if (!indexed) resume = nullptr;
  double tolerance = kOccupiedDistance;
  const auto occupied = [&](const AcGePoint3d& p) {
    return indexed ? m_pOccupied->AnyNear(p) : FindPnt(p, points, tolerance) != 0;
  };
  AcGeVector3d v = offset;
  double turned = 0.0;
  if (resume && resume->removals == m_pOccupied->Removals()) {
    v = resume->offset;
    turned = resume->turned;
  }
  const auto found = [&](const AcGePoint3d& candidate, const AcGeVector3d& at, double sum) {
    if (resume) *resume = CircleSearch{at, sum, m_pOccupied->Removals()};
    return candidate;
  };
  for (;;) {
    const AcGePoint3d candidate = centre + v;
    if (!occupied(candidate)) return found(candidate, v, turned);
    // Turned by the running sum, so the candidates lie 0, 1, 3, 6 ... steps on.
    const AcGeVector3d tried = v;
    const double triedTurn = turned;
    turned += step;
    v.rotateBy(turned, AcGeVector3d::kZAxis);
    if (turned > kFullTurn) return found(candidate, tried, triedTurn);
  }
}

void CTerminalReservoir::EndCall() {
  m_pOccupied.reset();
  m_bHugeStorageMade = false;
  m_storageCircle = CircleSearch();
}

int CTerminalReservoir::FindPnt(const AcGePoint3d& point, const AcGePoint3dArray& points, double& tolerance) {
  for (int i = 0; i < points.length(); ++i) {
    if (point.distanceTo(points[i]) <= tolerance) return 1;
  }
  return 0;
}
