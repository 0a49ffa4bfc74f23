// The order of the input file: one entry per section writer, walked by
// CWriteInputFile::SaveInp. A writer joins the table at its place in the file.
#include "inputfile/InpSections.h"

#include "inputfile/CurveSections.h"
#include "inputfile/LinkSections.h"
#include "inputfile/MapSections.h"
#include "inputfile/NodeSections.h"
#include "inputfile/RunSections.h"
#include "inputfile/XsectSections.h"

using namespace InpSections;

const std::vector<CInpSectionEntry>& InpSectionTable() {
  static const std::vector<CInpSectionEntry> kTable = {
      {WriteTitle, nullptr},
      {WriteOption, nullptr},
      {WriteEvaporation, nullptr},
      {WriteTemperature, nullptr},
      {WriteReport, nullptr},
      // rain gages and subcatchments, LID and groundwater follow here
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
      // water quality and inflows follow here
      {WriteCurves, L"VO::写入曲线信息失败!\n"},
      {WriteTimeSeries, L"VO::写入雨量数据信息失败!\n"},
      {WritePattern, L"VO::写入时间模式信息失败!\n"},
      {WriteTags, nullptr},
      {WriteNodeXY, nullptr},
      {WriteLinkXY, nullptr},
      {WriteSubCatchXY, L"VO::写入子汇水面积对象坐标信息失败!\n"},
      {WriteRainGageXY, L"VO::写入雨量计面积对象坐标信息失败!\n"},
  };
  return kTable;
}
