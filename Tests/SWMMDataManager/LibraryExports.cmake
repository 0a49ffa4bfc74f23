# Checks the dynamic symbol table of the shared library: every defined symbol
# belongs to a name the host modules may call (the model records, the DMPub,
# CDictOpera2 and ProjectUtils functions, the exported classes and the Afx
# accessors), nothing of the platform stand-ins or of the standard library's
# templates shows, and the names every host relies on are there.
#
#   cmake -DLIBRARY=<libVoSWMMDataManager.so> -DNM=<nm> -P LibraryExports.cmake
#
# Prints "nm not found" (a skip for ctest) when there is no nm to ask.
cmake_minimum_required(VERSION 3.20)

set(nm_tool "${NM}")
if(NOT nm_tool OR NOT EXISTS "${nm_tool}")
  find_program(nm_on_path nm)
  set(nm_tool "${nm_on_path}")
endif()
if(NOT nm_tool)
  message("nm not found: the library's symbols are not checked")
  return()
endif()
if(NOT EXISTS "${LIBRARY}")
  message(FATAL_ERROR "no library at '${LIBRARY}'")
endif()

execute_process(COMMAND "${nm_tool}" -D --defined-only -C "${LIBRARY}"
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed (${status}): ${errors}")
endif()

# Namespaces and classes whose members the library exports.
set(exported_scopes
  SysEntity DMPub CDictOpera2 ProjectUtils
  CDtFmt CDataManager CDMOptions CAutoDataManager CDataMgrDecorator CDataBranch CSubwatershed
  CStringMatrix CSysData CSWMMDefValueXRecordReadWriter CTableStyle CLog CWriteInputFile
  CTerminalStorage CTerminalReservoir
  # the parameter-block records
  GsParamCategory GsParamBlockData WsParamBlockData YsParamBlockData Str2WsParam Str2YsParam
  # the model records kept outside SysEntity: climate and LID details
  CSwmmTemperature CSwmmEvaporation CSwmmWindSpeed CSwmmSnowmelt CSwmmAreaDeficit CSwmmClimate
  CSwmmLIDStructureLayerDef CSwmmLIDDetailDef GreenRoofDetailParm PerviousPavementDetailParm
  GrassSwaleDetailParm TreePoolDetailParm PipeParm)
# Exported free functions outside those scopes.
set(exported_functions AfxGetSysData AfxGetCLog GetErrorMessage SWMMGetCurEntiyDataValue)
# Scopes inside the exported ones that stay internal.
set(internal_scopes "SysEntity::detail::")
# Names every host relies on (the start of the demangled symbol).
set(required
  "SWMMGetCurEntiyDataValue"
  "AfxGetSysData()"
  "AfxGetCLog()"
  "GetErrorMessage(int, CString const&)"
  "CDataManager::CDataManager()"
  "CSysData::GetInstance(int)"
  "CLog::GetInstance()"
  "CDtFmt::CDtFmt("
  "CDMOptions::CDMOptions()"
  "CTableStyle::LoadConfFromFile("
  "CSWMMDefValueXRecordReadWriter::DwgOutFields("
  "CSwmmClimate::DoExchange("
  "CSwmmLIDDetailDef::DoExchange("
  "GsParamBlockData::GsParamBlockData("
  "WsParamBlockData::CalcKz(double)"
  "YsParamBlockData::YsParamBlockData("
  "CDictOpera2::RecordSetEntType("
  "ProjectUtils::GetProjectNameByFile("
  "DMPub::GetTypeString("
  "DMPub::GetBlockAttr("
  "DMPub::SetCurEntiyDataValue("
  "DMPub::LoadLIDStructureLayerData("
  "SysEntity::CEDNode::CEDNode()"
  "SysEntity::CEDSubcatch::DwgInFields("
  "SysEntity::FindLidControlByName("
  "vtable for SysEntity::CEDLink"
  "typeinfo for SysEntity::CEntDataBase")

# One list element per symbol name; brackets and semicolons (operator[] and
# the like) would confuse CMake's lists, and no rule below looks at them.
string(REPLACE "[" "<" listing "${listing}")
string(REPLACE "]" ">" listing "${listing}")
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(names "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] (.+)$")
    list(APPEND names "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(LENGTH names count)
if(count EQUAL 0)
  message(FATAL_ERROR "the library defines no dynamic symbol at all")
endif()

set(strays "")
foreach(name IN LISTS names)
  # The entity a vtable, type information, thunk or guard belongs to.
  string(REGEX REPLACE "^(vtable|typeinfo|typeinfo name|VTT|guard variable|construction vtable) for " "" entity "${name}")
  string(REGEX REPLACE "^(non-virtual|virtual|covariant return) thunk to " "" entity "${entity}")
  # Its outermost scope: a return type before it (a template function of some
  # other library) leaves a blank in front and is never a name of ours.
  string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" scope "${entity}")
  string(LENGTH "${scope}" scope_length)
  string(SUBSTRING "${entity}" ${scope_length} -1 rest)
  set(ours FALSE)
  if(rest MATCHES "^(::|$)" AND scope IN_LIST exported_scopes)
    set(ours TRUE)
    foreach(inner IN LISTS internal_scopes)
      string(FIND "${entity}" "${inner}" at)
      if(at EQUAL 0)
        set(ours FALSE)
      endif()
    endforeach()
  elseif(rest MATCHES "^(\\(|$)" AND scope IN_LIST exported_functions)
    set(ours TRUE)
  endif()
  if(NOT ours)
    list(APPEND strays "${name}")
  endif()
endforeach()

set(missing "")
foreach(want IN LISTS required)
  set(found FALSE)
  foreach(name IN LISTS names)
    string(FIND "${name}" "${want}" at)
    if(at EQUAL 0)
      set(found TRUE)
      break()
    endif()
  endforeach()
  if(NOT found)
    list(APPEND missing "${want}")
  endif()
endforeach()

set(report "")
if(strays)
  list(LENGTH strays n)
  list(JOIN strays "\n  " text)
  string(APPEND report "${n} exported symbols belong to no name the hosts may call:\n  ${text}\n")
endif()
if(missing)
  list(JOIN missing "\n  " text)
  string(APPEND report "names the hosts rely on are not exported:\n  ${text}\n")
endif()
if(report)
  message(FATAL_ERROR "${report}")
endif()
message(STATUS "${count} exported symbols, all of the system's own names")
