// The order of the input file: one entry per section writer, walked by
// CWriteInputFile::SaveInp. A writer joins the table at its place in the file.
#include "inputfile/InpSections.h"

#include "inputfile/CurveSections.h"
#include "inputfile/GageSubcatchSections.h"
#include "inputfile/InflowSections.h"
#include "inputfile/LidSections.h"
#include "inputfile/LinkSections.h"
#include "inputfile/MapSections.h"
#include "inputfile/NodeSections.h"
#include "inputfile/QualitySections.h"
#include "inputfile/RunSections.h"
#include "inputfile/XsectSections.h"

using namespace InpSections;

// Fixes the sequence in which the section writers run, and pairs each with the message to trace
// when it returns 0. The sequence is tied to CInpNames::Collect, which hands out names in writing
// order: junctions, outfalls, dividers and storage units stand in the same order in both. If a
// defining section moves here alone, a "_2" can land on the item that comes first in the file. A
// null message suits writers whose result carries no news: WriteRdiiInflow returns 1 in any case,
// whereas WriteUnitHyd returns 0 without unit hydrographs and so has a message.
const std::vector<CInpSectionEntry>& InpSectionTable() {
  static const std::vector<CInpSectionEntry> kTable = {
      {WriteTitle, nullptr},
      {WriteOption, nullptr},
      {WriteEvaporation, nullptr},
      {WriteTemperature, nullptr},
      {WriteReport, nullptr},
      {WriteGage, L"VO::写入雨量计信息失败!\n"},
      {WriteSubcatch, L"VO::写入子汇水面积信息失败!\n"},
      {WriteLidControl, L"VO::写入Lid控制信息失败!\n"},
      {WriteAquifer, L"VO::写入含水层信息失败!\n"},
      {WriteNode, L"VO::写入铰点信息失败!\n"},
      {WriteOutfall, L"VO::写入排放口信息失败!\n"},
      {WriteDivider, L"VO::写入分流器信息失败!\n"},
      {WriteStorage, L"VO::写入蓄水设施信息失败!\n"},
      {WriteLink, L"VO::写入管渠信息失败!\n"},
      {WritePump, L"VO::写入水泵信息失败!\n"},
      {WriteOrifice, L"VO::写入孔口信息失败!\n"},
      {WriteWeir, L"VO::写入堰信息失败!\n"},
      {WriteOutlet, L"VO::写入出水口信息失败!\n"},
      {WriteXsections, L"VO::写入管段中相关对象的形状参数信息失败!\n"},
      {WriteTransects, L"VO::写入横剖面参数信息失败!\n"},
      {WriteLosses, L"VO::写入管渠的损失信息失败!\n"},
      {WriteControls, L"VO::写入控制信息失败!\n"},
      {WritePollut, L"VO::写入污染物信息失败!\n"},
      {WriteLandUse, L"VO::写入土地利用基本信息失败!\n"},
      {WriteLandUseInSubCatch, L"VO::写入子汇水区域中的土地利用信息失败!\n"},
      {WriteInitBuildInSubCatch, L"VO::写入子汇水区域中的污染物初始增长信息失败!\n"},
      {WriteBuildUpOfLandUse, L"VO::写入土地利用对象中的污染物增长信息失败!\n"},
      {WriteWashOffOfLandUse, L"VO::写入土地利用对象中的冲刷数据失败!\n"},
      {WritePollutTreatMent, L"VO::写入节点对象中的污染物处理信息!\n"},
      {WriteExtInflow, nullptr},
      {WriteDwfInflow, nullptr},
      {WriteUnitHyd, L"VO::写入单位水文过程线信息失败!\n"},
      {WriteRdiiInflow, nullptr},
      {WriteCurves, L"VO::写入曲线信息失败!\n"},
      {WriteTimeSeries, L"VO::写入雨量数据信息失败!\n"},
      {WritePattern, L"VO::写入时间模式信息失败!\n"},
      {WriteTags, nullptr},
      {WriteNodeXY, nullptr},
      {WriteLinkXY, nullptr},
      {WriteSubCatchXY, L"VO::写入子汇水面积对象坐标信息失败!\n"},
      {WriteRainGageXY, L"VO::写入雨量计面积对象坐标信息失败!\n"},
  };
  // The table is built on the first call and lives until the program ends, so callers may keep the
  // reference.
  return kTable;
}
