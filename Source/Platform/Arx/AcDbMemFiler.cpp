// The memory filer.
#include "Arx/AcDbMemFiler.h"

#include <cwchar>

Acad::ErrorStatus AcDbMemFiler::check(std::size_t index) {
  if (m_status != Acad::eOk) return m_status;
  // The index counts from 0 and the fault from 1, so failAtValue(3) hits index 2. Assigning the
  // status is what makes the failure stick.
  if (m_faultAt > 0 && index + 1 == static_cast<std::size_t>(m_faultAt)) return m_status = m_faultStatus;
  return Acad::eOk;
}

template <class T>
Acad::ErrorStatus AcDbMemFiler::write(const T& v) {
  // A write is checked at the index it would fill, so reads and writes share one numbering for
  // faults.
  if (Acad::ErrorStatus es = check(m_values.size())) return es;
  m_values.emplace_back(v);
  return Acad::eOk;
}

template <class T>
Acad::ErrorStatus AcDbMemFiler::read(T* v) {
  // A null output is a sticky failure too, but an earlier failure keeps its own status.
  if (!v) return m_status = (m_status != Acad::eOk ? m_status : Acad::eInvalidInput);
  if (Acad::ErrorStatus es = check(m_pos)) return es;
  if (m_pos >= m_values.size()) return m_status = Acad::eEndOfFile;
  const T* stored = m_values[m_pos].get<T>();
  // Kinds are not converted: an Int16 read as Int32 fails. The position has not moved, so after
  // resetFilerStatus the right kind of read can still take the value.
  if (!stored) return m_status = Acad::eFilerError;
  *v = *stored;
  ++m_pos;
  return Acad::eOk;
}

// The header's inline readers and writers use these; instantiate them here so
// optimised builds that inline them away still export them.
template Acad::ErrorStatus AcDbMemFiler::write(const Adesk::UInt32&);
template Acad::ErrorStatus AcDbMemFiler::write(const Adesk::Int32&);
template Acad::ErrorStatus AcDbMemFiler::write(const Adesk::Int16&);
template Acad::ErrorStatus AcDbMemFiler::write(const bool&);
template Acad::ErrorStatus AcDbMemFiler::write(const double&);
template Acad::ErrorStatus AcDbMemFiler::write(const CString&);
template Acad::ErrorStatus AcDbMemFiler::read(Adesk::UInt32*);
template Acad::ErrorStatus AcDbMemFiler::read(Adesk::Int32*);
template Acad::ErrorStatus AcDbMemFiler::read(Adesk::Int16*);
template Acad::ErrorStatus AcDbMemFiler::read(bool*);
template Acad::ErrorStatus AcDbMemFiler::read(double*);
template Acad::ErrorStatus AcDbMemFiler::read(CString*);

Acad::ErrorStatus AcDbMemFiler::readString(ACHAR** v) {
  if (!v) return m_status = (m_status != Acad::eOk ? m_status : Acad::eInvalidInput);
  CString text;
  if (Acad::ErrorStatus es = read(&text)) return es;
  const std::size_t n = static_cast<std::size_t>(text.GetLength());
  // Allocated with new[] to match the delete[] in acutDelString; the extra element holds the
  // terminator.
  ACHAR* buffer = new ACHAR[n + 1];
  std::wmemcpy(buffer, text.GetString(), n);
  buffer[n] = L'\0';
  *v = buffer;
  return Acad::eOk;
}

// Values and any injected fault are kept, so a second pass fails at the same value again.
void AcDbMemFiler::rewind() {
  m_pos = 0;
  m_status = Acad::eOk;
}

void AcDbMemFiler::setValues(AcDbFilerValueList values) {
  m_values = std::move(values);
  rewind();
}

void AcDbMemFiler::failAtValue(long n, Acad::ErrorStatus status) {
  m_faultAt = n > 0 ? n : 0;
  // A fault status of eOk would make check report success at the faulty value, so it is replaced
  // by eFilerError.
  m_faultStatus = status != Acad::eOk ? status : Acad::eFilerError;
}
