// The link sections of the input file.
#include "inputfile/LinkSections.h"

#include <map>
#include <vector>

#include "DataManager.h"
#include "inputfile/InpText.h"
#include "services/Log.h"

using namespace SysEntity;
using InpText::Keyword;

namespace InpSections {
namespace {

// These dash cells are shared by the title rows of several sections. Their lengths equal the field
// widths, so each dash run fills its column.
const CInpCell kDash5 = CInpCell::Dashes(5);
const CInpCell kDash11 = CInpCell::Dashes(11);
const CInpCell kDash17 = CInpCell::Dashes(17);

// Every link row of a section: the ID and the end nodes, then the cells
// `more(link, id, cells)` appends, after the link's description lines.
template <class T, class ARG, class More>
void WriteLinkRows(CInpContext& ctx, ZelTypeDef kind, const CArray<T, ARG>& links, const CInpLayout& layout,
                   More more) {
  // `more` runs inside this loop, once per link passed on, so the callers' lambdas may capture
  // locals by reference.
  ctx.ForEachDefined(kind, links, [&](const T& link, const CString& id) {
    // The first three cells are the same for each link type, so the cells a callback appends start
    // at the layout's fourth field.
    std::vector<CInpCell> cells = {CInpCell::Name(id),
                                   CInpCell::Name(ctx.names.Reference(InpSpace::kNode, link.GetStNode())),
                                   CInpCell::Name(ctx.names.Reference(InpSpace::kNode, link.GetEndNode()))};
    more(link, id, cells);
    // The cells are complete before anything is written and the callbacks write nothing to the
    // file themselves, so the description lines stand directly above their own row.
    ctx.out.Description(link.GetDesc());
    ctx.out.Row(layout, cells);
  });
}

// ---- [CONDUITS]

// Format: Name FromNode ToNode Length (17 each) Roughness InOffset OutOffset InitFlow MaxFlow (11 each)
const CInpLayout kConduitRow({17, 17, 17, 17, 11, 11, 11, 11, 11});

// ---- [PUMPS]

// Format: Name FromNode ToNode (17 each) Curve (17 bytes) Status (7) Startup Shutoff (9 each)
const CInpLayout kPumpTitles({17, 17, 17, 17, 7, 9, 9});
// Only the curve name, field 3 counted from 0, is measured in file bytes. The title rows keep the
// character widths.
const CInpLayout kPumpRow = kPumpTitles.Bytes(3);

// ---- [ORIFICES]

// Format: Name FromNode ToNode (17 each) Type (13) Offset Cd (11 each) Gated (5) CloseTime (11)
const CInpLayout kOrificeRow({17, 17, 17, 13, 11, 11, 5, 11});

// ---- [WEIRS]

// Format: Name FromNode ToNode (17 each) Type (13) CrestHt Cd (11 each) Gated (5) EndCon (9) EndCoeff (11)
const CInpLayout kWeirRow({17, 17, 17, 13, 11, 11, 5, 9, 11});

// WriteWeir looks the word up by the weir type's number, so the order of these words carries
// meaning.
const wchar_t* const kWeirTypes[] = {L"TRANSVERSE", L"SIDEFLOW", L"V-NOTCH", L"TRAPEZOIDAL"};

// ---- [OUTLETS]

// Format: Name FromNode ToNode (17 each) Offset (11) Type (17) Qcoeff or
// QTable (17 bytes) Qexpon (11) Gated (5)
const CInpLayout kOutletTitles({17, 17, 17, 11, 17, 17, 11, 5});
// Field 5 holds either a coefficient or a curve name. Counting bytes matters only for a curve name
// with Chinese characters.
const CInpLayout kOutletRow = kOutletTitles.Bytes(5);

// The engine's rating keywords; the first two rate by coefficient and exponent.
const wchar_t* const kOutletRatings[] = {L"FUNCTIONAL/DEPTH", L"FUNCTIONAL/HEAD", L"TABULAR/DEPTH", L"TABULAR/HEAD"};

// The index in kOutletRatings of the outlet's rating, compared trimmed and
// ignoring case; an unknown text is a tabular rating on depth (logged).
int OutletRating(const CEDOutlet& outlet, const CString& id) {
  // A copy is trimmed for the comparison, so the warning below still shows the text as the outlet
  // holds it.
  CString type = outlet.GetCurveType();
  type.Trim();
  for (int i = 0; i < 4; ++i) {
    // The index decides more than the keyword: WriteOutlet treats 0 and 1 as coefficient ratings
    // and 2 and 3 as curve ratings. A text such as " functional/head " gives 1.
    if (type.CompareNoCase(kOutletRatings[i]) == 0) return i;
  }
  LogWarn(L"输入文件: 出水口%s的出流类型\"%s\"无效, 按TABULAR/DEPTH写入", id, outlet.GetCurveType());
  // Index 2 is TABULAR/DEPTH, so an outlet with an unknown rating is written with its curve and
  // not its coefficients.
  return 2;
}

// ---- [LOSSES]

// Format: Link (17) Kentry Kexit Kavg Gated (11 each)
const CInpLayout kLossTitles({15, 8, 8, 9, 9});
const CInpLayout kLossRow({17, 11, 11, 11, 11});

}  // namespace

int WriteLink(CInpContext& ctx) {
  const auto& conduits = ctx.dm.m_arrLink;
  // Leaves before the header, so a model without conduits gets no empty section. The other writers
  // here start with the same check on their own array.
  if (conduits.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  const CInpCell dash16 = CInpCell::Dashes(16);
  const CInpCell dash10 = CInpCell::Dashes(10);
  out.Section(L"CONDUITS", kConduitRow,
              {{L";;", L"Inlet", L"Outlet", L"", L"Manning", L"Inlet", L"Outlet", L"Init.", L"Max."},
               {L";;Name", L"Node", L"Node", L"Length", L"N", L"Offset", L"Offset", L"Flow", L"Flow"},
               {L";;--------------", dash16, dash16, dash16, dash10, dash10, dash10, dash10, dash10}});
  const std::map<CString, double>& initFlows = ctx.dm.m_mapPipeInitFlow;
  WriteLinkRows(
      ctx, eLink, conduits, kConduitRow,
      [&initFlows](const CEDLink& conduit, const CString&, std::vector<CInpCell>& cells) {
        // The map is searched by the conduit's own ID, not by the name that ForEachDefined hands
        // over for the file.
        const auto flow = initFlows.find(conduit.GetId());
        // The values follow the column order of the titles. A flow found in the map wins even when
        // it is 0: with Q0 at 0.5 and a map value of 0.2 the row gets 0.2, and without an entry it
        // gets 0.5.
        for (double v : {conduit.GetLength(), conduit.GetRoughness(), conduit.GetOffset1(), conduit.GetOffset2(),
                         flow != initFlows.end() ? flow->second : conduit.GetQ0(), conduit.GetQLimit()}) {
          cells.push_back(CInpCell::Number(v));
        }
      });
  return 1;
}

int WritePump(CInpContext& ctx) {
  const auto& pumps = ctx.dm.m_arrPump;
  if (pumps.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  out.Section(
      L"PUMPS", kPumpTitles,
      {{L";;", L"Inlet", L"Outlet", L"Pump", L"Init.", L"Startup", L"Shutoff"},
       {L";;Name", L"Node", L"Node", L"Curve", L"Status", L"Depth", L"Depth"},
       {kInpDashLead, kDash17, kDash17, kDash17, CInpCell::Dashes(7), CInpCell::Dashes(9), CInpCell::Dashes(9)}});
  WriteLinkRows(ctx, ePump, pumps, kPumpRow, [&ctx](const CEDPump& pump, const CString&, std::vector<CInpCell>& cells) {
    // no curve: the engine's ideal pump "*"
    const CString curve = pump.GetPumpCurve();
    // The test for "no curve" comes first, so such a text is never looked up as a curve name.
    cells.push_back(
        CInpCell::Name(InpText::IsNone(curve) ? CString(L"*") : ctx.names.Reference(InpSpace::kCurve, curve)));
    // Only 0 is OFF; any other status value is written as ON.
    cells.push_back(pump.GetInitStatus() == 0 ? L"OFF" : L"ON");
    cells.push_back(CInpCell::Number(pump.GetYOn()));
    cells.push_back(CInpCell::Number(pump.GetYOff()));
  });
  return 1;
}

int WriteOrifice(CInpContext& ctx) {
  const auto& orifices = ctx.dm.m_arrOrifice;
  if (orifices.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  out.Section(L"ORIFICES", kOrificeRow,
              {{L";;", L"Inlet", L"Outlet", L"Orifice", L"Crest", L"Disch.", L"Flap", L"Open/Close"},
               {L";;Name", L"Node", L"Node", L"Type", L"Height", L"Coeff.", L"Gate", L"Time"},
               {kInpDashLead, kDash17, kDash17, CInpCell::Dashes(13), kDash11, kDash11, kDash5, kDash11}});
  WriteLinkRows(ctx, eOrifice, orifices, kOrificeRow,
                [](const CEDOrifice& orifice, const CString&, std::vector<CInpCell>& cells) {
                  // Only the bottom type is tested for, so any other type value is written as
                  // SIDE.
                  cells.push_back(orifice.GetOrificeType() == eOrificeBottom ? L"BOTTOM" : L"SIDE");
                  cells.push_back(CInpCell::Number(orifice.GetOffset()));
                  cells.push_back(CInpCell::Number(orifice.GetCDisch()));
                  cells.push_back(CInpCell::YesNo(orifice.GetHasFlapGate() != 0));
                  cells.push_back(CInpCell::Number(orifice.GetOrate()));
                });
  return 1;
}

int WriteWeir(CInpContext& ctx) {
  const auto& weirs = ctx.dm.m_arrWeir;
  if (weirs.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  out.Section(
      L"WEIRS", kWeirRow,
      {{L";;", L"Inlet", L"Outlet", L"Weir", L"Crest", L"Disch.", L"Flap", L"End", L"End"},
       {L";;Name", L"Node", L"Node", L"Type", L"Height", L"Coeff.", L"Gate", L"Con.", L"Coeff."},
       {kInpDashLead, kDash17, kDash17, CInpCell::Dashes(13), kDash11, kDash11, kDash5, CInpCell::Dashes(9), kDash11}});
  WriteLinkRows(ctx, eWeir, weirs, kWeirRow, [](const CEDWeir& weir, const CString&, std::vector<CInpCell>& cells) {
    // Keyword is also given TRANSVERSE, the first word of kWeirTypes, beside the table and the
    // type number.
    cells.push_back(Keyword(kWeirTypes, weir.GetWeirType(), L"TRANSVERSE"));
    cells.push_back(CInpCell::Number(weir.GetOffset()));
    cells.push_back(CInpCell::Number(weir.GetCDisch1()));
    cells.push_back(CInpCell::YesNo(weir.GetHasFlapGate() != 0));
    cells.push_back(CInpCell::Int(weir.GetEndCon()));
    // The second discharge coefficient goes into the end coefficient column; the first one is the
    // discharge coefficient above.
    cells.push_back(CInpCell::Number(weir.GetCDisch2()));
  });
  return 1;
}

int WriteOutlet(CInpContext& ctx) {
  const auto& outlets = ctx.dm.m_arrOutlet;
  if (outlets.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  out.Section(L"OUTLETS", kOutletTitles,
              {{L";;", L"Inlet", L"Outlet", L"Outflow", L"Outlet", L"Qcoeff/", L"", L"Flap"},
               {L";;Name", L"Node", L"Node", L"Height", L"Type", L"QTable", L"Qexpon", L"Gate"},
               {kInpDashLead, kDash17, kDash17, kDash11, CInpCell::Dashes(16), kDash17, kDash11, kDash5}});
  WriteLinkRows(ctx, eTOutlet, outlets, kOutletRow,
                [&ctx](const CEDOutlet& outlet, const CString& id, std::vector<CInpCell>& cells) {
                  // The rating is settled before any cell is added, because it selects both the
                  // keyword and the kind of cells that follow. An invalid text is thus logged once
                  // per outlet.
                  const int rating = OutletRating(outlet, id);
                  cells.push_back(CInpCell::Number(outlet.GetOffset()));
                  cells.push_back(kOutletRatings[rating]);
                  // Both branches must append exactly two cells, Qcoeff and Qexpon or the curve
                  // and a blank, so that the flap gate lands in the last field.
                  if (rating < 2) {
                    cells.push_back(CInpCell::Number(outlet.GetQCoeff()));
                    cells.push_back(CInpCell::Number(outlet.GetQExpon()));
                  } else {
                    const CString curve = InpText::StarIfEmpty(outlet.GetQCurve());
                    cells.push_back(CInpCell::Name(ctx.Required(InpSpace::kCurve, curve, L"出水口" + id, L"出流曲线")));
                    // A plain empty cell leaves the Qexpon column blank. A token cell would be
                    // written as "" here, because the flap gate cell after it is not empty, and
                    // would add a word to the line.
                    cells.push_back(L"");
                  }
                  cells.push_back(CInpCell::YesNo(outlet.GetHasFlapGate() != 0));
                });
  return 1;
}

int WriteLosses(CInpContext& ctx) {
  const auto& conduits = ctx.dm.m_arrLink;
  if (conduits.GetSize() == 0) return 0;
  CInpWriter& out = ctx.out;
  out.Header(L"LOSSES");
  // The titles use narrower fields than the rows because a Chinese character usually takes two
  // columns. The first title has two (15 + 2 = 17), the next two have three each (8 + 3 = 11) and
  // the last two have two each (9 + 2 = 11).
  out.Row(kLossTitles, {L";;管段", L"进水口", L"出水口", L"平均", L"拍门"});
  out.Row(kLossRow, {kInpDashLead, kDash11, kDash11, kDash11, kDash11});
  ctx.ForEachDefined(eLink, conduits, [&out](const CEDLink& conduit, const CString& id) {
    // The numbers are turned into cells first so that the test below judges the text the file
    // would show, not the raw value. The same cells are then written, so the test and the row
    // cannot disagree.
    const CInpCell entry = CInpCell::Number(conduit.GetCLossInlet());
    const CInpCell exit = CInpCell::Number(conduit.GetCLossOutlet());
    const CInpCell average = CInpCell::Number(conduit.GetCLossAvg());
    const bool gated = conduit.GetHasFlapGate() != 0;
    // a conduit whose three numbers read "0" and has no flap gate has nothing to say
    if (!gated && entry.GetText() == L"0" && exit.GetText() == L"0" && average.GetText() == L"0") return;
    // A flap gate alone is enough for a row, for example 0, 0, 0 and YES.
    out.Row(kLossRow, {CInpCell::Name(id), entry, exit, average, CInpCell::YesNo(gated)});
  });
  // The result is 1 even when no conduit had a row to write; the section then holds only its title
  // and dash rows.
  return 1;
}

}  // namespace InpSections
