// The order of the input file: one entry per section writer, walked by
// CWriteInputFile::SaveInp. A writer joins the table at its place in the file.
#include "inputfile/InpSections.h"

#include "inputfile/GageSubcatchSections.h"
#include "inputfile/InflowSections.h"
#include "inputfile/LidSections.h"
#include "inputfile/MapSections.h"
#include "inputfile/QualitySections.h"
#include "inputfile/RunSections.h"

using namespace InpSections;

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
      // nodes, links, cross-sections, transects, losses and controls follow
      // here, in the file's order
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
      // curves, series and patterns follow here, in the file's order
      {WriteTags, nullptr},
      {WriteNodeXY, nullptr},
      {WriteLinkXY, nullptr},
      {WriteSubCatchXY, L"VO::写入子汇水面积对象坐标信息失败!\n"},
      {WriteRainGageXY, L"VO::写入雨量计面积对象坐标信息失败!\n"},
  };
  return kTable;
}
