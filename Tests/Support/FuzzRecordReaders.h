// Every drawing-record reader that the records fuzz target runs, on one
// decoded value sequence. Add a record family's readers here (header-only:
// the fuzz targets link only the system library).
#pragma once

#include "Support/FuzzFiler.h"
#include "entities/Aquifer.h"
#include "entities/BuildupWashoff.h"
#include "entities/Climate.h"
#include "entities/CtrlScheme.h"
#include "entities/DwgFields.h"
#include "entities/Gage.h"
#include "entities/Curve.h"
#include "entities/Groundwater.h"
#include "entities/Landuse.h"
#include "entities/LidControl.h"
#include "entities/LidDetailDef.h"
#include "entities/LidEdit.h"
#include "entities/Link.h"
#include "entities/Node.h"
#include "entities/Pattern.h"
#include "entities/Pollut.h"
#include "entities/SubCatchData.h"
#include "entities/Subcatch.h"
#include "entities/SubcatchPlots.h"
#include "entities/SwmmXData.h"
#include "entities/TimeSeries.h"
#include "entities/TraditionUnderlyingSurface.h"
#include "entities/TransSection.h"
#include "entities/UnderlyingSurfaceEdit.h"
#include "entities/UnitHyd.h"
#include "services/DefValueXRecord.h"

namespace vtest {

// The count-prefixed double array, read as a record.
struct FuzzDoubleArray {
  AcArray<double> v;
  Acad::ErrorStatus DwgInFields(AcDbDwgFiler* f) { return SysEntity::DwgInDoubleArray(f, v); }
};

// Reads the values into a fresh record of every class listed.
inline void ReadEveryRecord(const AcDbFilerValueList& values) {
  using namespace SysEntity;
  ReadIntoEach<CEntDataBase, CDBase, CGrnAmpt, CHorton, CCURVE_NUMBER, CExtInflow, CDwfInflow, CRdiiInflow, CTreatment,
               CEDGroundwater, CEDTraditionUnderlyingSurfaceEdit, CEDSubCatchData, CNode, CEDNode, CEDOutfall,
               CEDDivider, CEDStorage, CLink, CEDLink, CEDPump, CEDOrifice, CEDWeir, CEDOutlet, CEDBuildup,
               CEDWashoff, CNamedArray, CSwmmXData, CEDCtrlRule, CEDCtrlScheme, CSwmmTemperature,
               CSwmmEvaporation, CSwmmWindSpeed, CSwmmSnowmelt, CSwmmAreaDeficit, CSwmmClimate,
               FuzzDoubleArray, CPollutRemovePercent, CEDLidControl, CEDLidControlSln, CEDLidEdit,
               CSwmmLIDStructureLayerDef>(values);
  ReadIntoEach<CEDAquifer, CEDPattern, CEDUnitHyd::CUnitHydData, CEDUnitHyd, CEDTransSection, CEDPumpCurveEdit,
               CEDTimeSeries, CEDCityRainData>(values);
  ReadIntoEach<CSWMMDefValueXRecordReadWriter>(values);
  ReadIntoEach<CEDPollut, CEDLidAutoCalcRuleData, CEDLanduse, CEDLanduseSln, CEDTraditionUnderlyingSurface>(values);
  ReadIntoEach<CEDGage, CEDSubcatch::CLandFactor, CEDSubcatch, CEDWSFlowData, CEDWSVarietyData, CEDWSData, CEDJSData,
               CEDSubcatchWS, CEDSubcatchJS>(values);
}

}  // namespace vtest
