// Names of the host's data-source types.
#include "entities/DataSourceName.h"

namespace SysEntity {

enum CDMOptions::DataSourceType DataSourceTypeByName(const CString& name) {
  (void)name;
  return CDMOptions::eTideCurve;
}

CString DataSourceTypeToName(const enum CDMOptions::DataSourceType& type) {
  (void)type;
  return L"潮水曲线";
}

}  // namespace SysEntity
