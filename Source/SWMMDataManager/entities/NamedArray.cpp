// An ordered list of (name, number) pairs and the count-prefixed double reader.
#include "entities/NamedArray.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Arx/AcEdHost.h"
#include "Xtp/PropExchange.h"
#include "entities/DwgFields.h"
#include "entities/PxFields.h"
#include "services/DMPubText.h"

namespace SysEntity {

namespace {

// The names and values of one entry, as Sort moves them.
struct Entry {
  CString name;
  double value;
};

// Whether `entry` goes before `placed` in the descending order that Sort
// builds: a greater value (key 0) or a name that StringCompare puts after it.
bool Exceeds(const Entry& entry, const Entry& placed, int key) {
  // With key 0, equal values and NaN both give false, so such an entry is placed after the ones
  // already there. The values 1, NaN, 2 build up as 1, then 1 NaN, then 2 1 NaN.
  if (key == 0) return entry.value > placed.value;
  // The placed name is passed first, so a negative result means it belongs before the new one,
  // which puts the new one ahead in descending order. Equal names give 0 and keep their list
  // order.
  return DMPub::StringCompare(placed.name, entry.name) < 0;
}

}  // namespace

CNamedArray::CNamedArray() = default;
CNamedArray::CNamedArray(const CNamedArray& other) = default;
CNamedArray& CNamedArray::operator=(const CNamedArray& other) = default;

CNamedArray::~CNamedArray() = default;

int CNamedArray::GetSize() const {
  // Taking the shorter count keeps an index below n valid in both arrays: three names and two
  // values give 2. The explicit INT_PTR lets std::min accept the two counts even where their types
  // differ.
  return static_cast<int>(std::min<INT_PTR>(m_names.GetSize(), m_values.length()));
}

void CNamedArray::RemoveAll() {
  m_names.RemoveAll();
  m_values.removeAll();
}

void CNamedArray::ClearValue() {
  // The count must be taken before the values are removed, because GetSize depends on them and
  // would then return 0, leaving no zeros to append.
  const int n = GetSize();
  m_values.removeAll();
  for (int i = 0; i < n; ++i) m_values.append(0.0);
}

// Sort, the loaders and the setters all add entries through here. Both arrays grow in the same
// call, which keeps name i beside value i.
void CNamedArray::AddOne(CString name, double value) {
  m_names.Add(name);
  m_values.append(value);
}

int CNamedArray::SetData(const CStringArray& names, const AcArray<double>& values, int append) {
  if (append == 0) RemoveAll();
  for (INT_PTR i = 0; i < names.GetSize() && i < values.length(); ++i) AddOne(names[i], values[static_cast<int>(i)]);
  // When appending, this also counts the names held before: a list of two given three full pairs
  // returns 5 - 3 = 2.
  return static_cast<int>(m_names.GetSize() - names.GetSize());
}

int CNamedArray::GetData(CStringArray& names, AcArray<double>& values) const {
  if (m_names.GetSize() != m_values.length()) return 0;
  names.Copy(m_names);
  values = m_values;
  // The copies are already made at this point, so an empty list returns 0 but still empties the
  // caller's arrays.
  return m_names.IsEmpty() ? 0 : 1;
}

int CNamedArray::GetAt(int i, CString& name, double& value) const {
  if (i < 0 || i >= GetSize()) return 0;
  name = m_names[i];
  value = m_values[i];
  return 1;
}

int CNamedArray::SetAt(int i, CString name, double value, bool append) {
  if (i >= 0 && i < GetSize()) {
    m_names[i] = name;
    m_values[i] = value;
    return 1;
  }
  if (!append) return 0;
  // The index plays no part in an append: asking for entry 9 of a three-entry list puts the pair
  // at index 3.
  AddOne(name, value);
  return 1;
}

int CNamedArray::SetValue(CString name, double value) {
  const int i = FindItem(name);
  if (i < 0) {
    AddOne(name, value);
  } else {
    m_names[i] = name;
    m_values[i] = value;
  }
  return 1;
}

double CNamedArray::GetValue(CString name) const {
  double value = 0.0;
  // The found flag is dropped, so a missing name and a stored 0.0 look the same to the caller. The
  // two-argument FindItem tells them apart.
  FindItem(name, value);
  return value;
}

int CNamedArray::FindItem(CString name) const {
  const int n = GetSize();
  for (int i = 0; i < n; ++i) {
    if (m_names[i].CompareNoCase(name) == 0) return i;
  }
  return -1;
}

bool CNamedArray::FindItem(CString name, double& value) const {
  const int i = FindItem(name);
  if (i < 0) return false;
  value = m_values[i];
  return true;
}

int CNamedArray::DeleteOne(int i) {
  if (i < 0 || i >= GetSize()) return 0;
  // Both arrays drop the same index and later entries move down by one, so a loop that deletes
  // while counting up must stay on the same index after a removal.
  m_names.RemoveAt(i);
  m_values.removeAt(i);
  return 1;
}

int CNamedArray::Sort(int key, int order) {
  const int n = GetSize();
  // GetSize returns the smaller count, so this differs only when there are more names than values.
  if (n != m_names.GetSize()) return 0;

  std::vector<Entry> sorted;
  sorted.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) sorted.push_back(Entry{m_names[i], m_values[i]});
  // The order is defined by insertion: each entry goes before the first placed
  // entry that it exceeds. For numbers without NaN that is a stable sort,
  // largest first, done in n log n; names (StringCompare need not be a strict
  // weak order) and NaN values are placed one by one as defined.
  const bool ordered = key == 0 && std::none_of(sorted.begin(), sorted.end(), [](const Entry& e) { return std::isnan(e.value); });
  if (ordered) {
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.value > b.value; });
  } else {
    std::vector<Entry> placed;
    placed.reserve(sorted.size());
    for (const Entry& entry : sorted) {
      // The search stops at the first placed entry that the new one exceeds. If there is none it
      // returns the end, and the insert becomes an append.
      auto at = std::find_if(placed.begin(), placed.end(), [&](const Entry& p) { return Exceeds(entry, p, key); });
      placed.insert(at, entry);
    }
    sorted.swap(placed);
  }
  // Reversing the finished order, rather than sorting the other way, also turns equal keys round:
  // A=1, B=3, C=3 becomes B C A and then A C B.
  if (order == 0) std::reverse(sorted.begin(), sorted.end());

  // The list can be emptied here because the sorted entries hold their own copies of the names and
  // values.
  RemoveAll();
  for (const Entry& entry : sorted) AddOne(entry.name, entry.value);
  return 1;
}

int CNamedArray::DoExchange(CXTPPropExchange* px) {
  if (!px) return 0;
  std::unique_ptr<CXTPPropExchange> records = px->GetSection(L"Records");
  if (!records) return 1;

  const bool storing = px->IsStoring();
  // Emptying waits until the section has been found, so loading from data without it keeps the
  // current entries.
  if (!storing) RemoveAll();
  ForEachElement(records.get(), L"Record", GetSize(), [&](CXTPPropExchange* record, INT_PTR i) {
    // The exchange works on local copies, so storing leaves the list as it is. When loading, the
    // name starts empty and the value at 0.0.
    CString name = storing ? m_names[i] : CString();
    double value = storing ? m_values[static_cast<int>(i)] : 0.0;
    PX_String(record, L"RecName", name);
    PX_Double(record, L"RecVal", value);
    if (!storing) AddOne(name.Trim(), value);
  });
  return 1;
}

Acad::ErrorStatus CNamedArray::DwgOutFields(AcDbDwgFiler* filer) const {
  const int n = GetSize();
  filer->writeUInt32(kDwgVersion100010);
  // The count written is that of complete pairs, so it matches the number of pairs the loop below
  // writes.
  filer->writeInt32(n);
  for (int i = 0; i < n; ++i) {
    filer->writeString(m_names[i]);
    filer->writeDouble(m_values[i]);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CNamedArray::DwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  // The version is checked before anything is emptied, so a rejected block leaves the list intact.
  Acad::ErrorStatus es = ReadVersionWordUpTo(filer, version);
  if (es != Acad::eOk) return es;

  RemoveAll();
  Adesk::Int32 count = 0;
  es = ReadValue(filer, count);
  if (es != Acad::eOk) return es;
  es = ReadItems(filer, count, [this](AcDbDwgFiler* f) {
    CString name;
    double value = 0.0;
    Acad::ErrorStatus itemStatus = ReadValue(f, name);
    if (itemStatus == Acad::eOk) itemStatus = ReadValue(f, value);
    // A pair is added only after both of its parts were read, so a failure between name and value
    // cannot leave the arrays with different lengths. Pairs read before the failure stay in the
    // list.
    if (itemStatus == Acad::eOk) AddOne(name, value);
    return itemStatus;
  });
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

void CNamedArray::DebugPrint(int header) const {
  const int n = GetSize();
  if (header) acutPrintf(L"\n NamedArray Len=%d  List: ", n);
  for (int i = 0; i < n; ++i) acutPrintf(L"\n %d: %s=%.5f", i, m_names[i], m_values[i]);
}

}  // namespace SysEntity
