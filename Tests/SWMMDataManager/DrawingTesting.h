// Shared pieces of the drawing-exchange tests: a data manager over a drawing
// built with the builder, records tied to drawing objects, pipe nodes with
// their survey properties, and the exchange members called on an object
// opened for the call.
#pragma once

#include <gtest/gtest.h>

#include "Arx/AcDbDatabase.h"
#include "DataManager.h"
#include "Support/DrawingBuilder.h"
#include "Support/Sandbox.h"

namespace drawtest {

// The survey property ids a drawing's pipe objects report.
constexpr Adesk::UInt32 kInvert = 0x20171a;
constexpr Adesk::UInt32 kInvertFallback1 = 0x201705;
constexpr Adesk::UInt32 kInvertFallback2 = 0x201704;
constexpr Adesk::UInt32 kDepth = 0x201714;
constexpr Adesk::UInt32 kTop = 0x20171c;
constexpr Adesk::UInt32 kLength = 0x201023;
constexpr Adesk::UInt32 kStartElevation = 0x20100d;
constexpr Adesk::UInt32 kEndElevation = 0x201013;

constexpr double kUnset = -99999.0;

// A default record of its class drawn by `id`, named `name` when given.
template <class T>
T Drawn(const AcDbObjectId& id, const wchar_t* name = nullptr) {
  T record;
  record.SetObjectId(id);
  if (name) record.SetId(name);
  return record;
}

// The exchange member of a record's class.
inline int Exchange(CDataManager& dm, SysEntity::CEDNode& r, AcDbEntity* e, int d) {
  return dm.DoExchangeNodeData(r, e, d);
}
inline int Exchange(CDataManager& dm, SysEntity::CEDOutfall& r, AcDbEntity* e, int d) {
  return dm.DoExchangeOutfallData(r, e, d);
}
inline int Exchange(CDataManager& dm, SysEntity::CEDStorage& r, AcDbEntity* e, int d) {
  return dm.DoExchangeStorageData(r, e, d);
}
inline int Exchange(CDataManager& dm, SysEntity::CEDDivider& r, AcDbEntity* e, int d) {
  return dm.DoExchangeDividerData(r, e, d);
}
inline int Exchange(CDataManager& dm, SysEntity::CEDLink& r, AcDbEntity* e, int d) {
  return dm.DoExchangeLinkData(r, e, d);
}
inline int Exchange(CDataManager& dm, SysEntity::CEDOrifice& r, AcDbEntity* e, int d) {
  return dm.DoExchangeOrificeData(r, e, d);
}
inline int Exchange(CDataManager& dm, SysEntity::CEDWeir& r, AcDbEntity* e, int d) {
  return dm.DoExchangeWeirData(r, e, d);
}
inline int Exchange(CDataManager& dm, SysEntity::CEDPump& r, AcDbEntity* e, int d) {
  return dm.DoExchangePumpData(r, e, d);
}
inline int Exchange(CDataManager& dm, SysEntity::CEDOutlet& r, AcDbEntity* e, int d) {
  return dm.DoExchangeOutletData(r, e, d);
}
inline int Exchange(CDataManager& dm, SysEntity::CEDGage& r, AcDbEntity* e, int d) {
  return dm.DoExchangeGageData(r, e, d);
}
inline int Exchange(CDataManager& dm, SysEntity::CEDSubcatch& r, AcDbEntity* e, int d) {
  return dm.DoExchangeSubcatchData(r, e, d);
}
inline int Exchange(CDataManager& dm, SysEntity::CEDSubcatchWS& r, AcDbEntity* e, int d) {
  return dm.DoExchangeSubcatchWSData(r, e, d);
}

// A data manager over a drawing that is the host's working database.
class DrawingTest : public testing::Test {
 protected:
  DrawingTest() { b.MakeWorking(); }

  // A pipe node (a structure node of that kind when `structure` is not 0)
  // reporting an invert and a full depth; kUnset leaves a property out.
  AcDbObjectId Node(const CString& name, double invert, double depth = kUnset, AcDbObjectId system = AcDbObjectId(),
                    int structure = 0) {
    const AcDbObjectId id =
        structure ? b.StructureNode(name, structure, {0, 0, 0}, system) : b.PipeNode(name, {0, 0, 0}, system);
    if (invert != kUnset) b.SetProperty(id, kInvert, invert);
    if (depth != kUnset) b.SetProperty(id, kDepth, depth);
    return id;
  }

  // Runs the record's exchange with its object opened for read (as the
  // loading does); the result. Everything is closed afterwards.
  template <class T>
  int Run(T& record, int direction = 1) {
    AcDbEntity* ent = nullptr;
    const AcDbObjectId id = record.GetObjectId();
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) ent = nullptr;
    const int result = Exchange(dm, record, ent, direction);
    if (ent) ent->close();
    return result;
  }

  vtest::Sandbox sandbox;  // the run options make the project data folder
  vtest::DrawingBuilder b;
  CDataManager dm;
};

}  // namespace drawtest
