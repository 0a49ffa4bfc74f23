// CMutex over std::recursive_timed_mutex, with owner tracking so that an
// Unlock by a thread that does not hold it fails instead of corrupting it.
#include "Mfc/Mutex.h"

#include <chrono>

CMutex::CMutex(BOOL initiallyOwn, LPCTSTR name, void* securityAttributes) {
  (void)name;
  (void)securityAttributes;
  if (initiallyOwn) Lock();
}

BOOL CMutex::Lock(DWORD timeout) {
  if (timeout == INFINITE) {
    m_mutex.lock();
  } else if (!m_mutex.try_lock_for(std::chrono::milliseconds(timeout))) {
    return FALSE;
  }
  m_owner.store(std::this_thread::get_id());
  ++m_depth;
  return TRUE;
}

BOOL CMutex::Unlock() {
  if (m_owner.load() != std::this_thread::get_id()) return FALSE;
  if (--m_depth == 0) m_owner.store(std::thread::id());
  m_mutex.unlock();
  return TRUE;
}

CSingleLock::CSingleLock(CSyncObject* object, BOOL initialLock) : m_object(object) {
  if (initialLock) Lock();
}

CSingleLock::~CSingleLock() { Unlock(); }

BOOL CSingleLock::Lock(DWORD timeout) {
  if (!m_locked && m_object) m_locked = m_object->Lock(timeout) != FALSE;
  return IsLocked();
}

BOOL CSingleLock::Unlock() {
  if (m_locked && m_object) m_locked = m_object->Unlock() == FALSE;
  return m_locked ? FALSE : TRUE;
}
