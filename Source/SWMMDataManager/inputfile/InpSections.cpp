// The order of the input file: one entry per section writer, walked by
// CWriteInputFile::SaveInp. A writer joins the table at its place in the file.
#include "inputfile/InpSections.h"

#include "inputfile/MapSections.h"
#include "inputfile/RunSections.h"

using namespace InpSections;

const std::vector<CInpSectionEntry>& InpSectionTable() {
  static const std::vector<CInpSectionEntry> kTable = {
      {WriteTitle, nullptr},
      {WriteOption, nullptr},
      {WriteEvaporation, nullptr},
      {WriteTemperature, nullptr},
      {WriteReport, nullptr},
      // rain gages and subcatchments, LID, groundwater, nodes, links,
      // cross-sections, transects, losses, controls, water quality, inflows,
      // curves, series and patterns follow here, in the file's order
      {WriteTags, nullptr},
      {WriteNodeXY, nullptr},
      {WriteLinkXY, nullptr},
      {WriteSubCatchXY, L"VO::写入子汇水面积对象坐标信息失败!\n"},
      {WriteRainGageXY, L"VO::写入雨量计面积对象坐标信息失败!\n"},
  };
  return kTable;
}
