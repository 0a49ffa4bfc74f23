// CMutex and CSingleLock: MFC's recursive lock and its scoped holder.
//
// The mutex is process-local (a name is ignored). A thread may lock it again
// while it holds it; each Lock needs its Unlock.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "Win/WinTypes.h"

class CSyncObject {
 public:
  CSyncObject() = default;
  CSyncObject(const CSyncObject&) = delete;
  CSyncObject& operator=(const CSyncObject&) = delete;
  virtual ~CSyncObject() = default;
  // TRUE once held; FALSE when `timeout` milliseconds ran out first.
  virtual BOOL Lock(DWORD timeout = INFINITE) = 0;
  // FALSE when the calling thread does not hold it.
  virtual BOOL Unlock() = 0;
};

class CMutex : public CSyncObject {
 public:
  // With `initiallyOwn` the creating thread holds it at once.
  explicit CMutex(BOOL initiallyOwn = FALSE, LPCTSTR name = nullptr, void* securityAttributes = nullptr);
  BOOL Lock(DWORD timeout = INFINITE) override;
  BOOL Unlock() override;

 private:
  std::recursive_timed_mutex m_mutex;
  std::atomic<std::thread::id> m_owner{};
  int m_depth = 0;  // touched only by the owner
};

class CSingleLock {
 public:
  // Locks at once when `initialLock` is TRUE.
  explicit CSingleLock(CSyncObject* object, BOOL initialLock = FALSE);
  CSingleLock(const CSingleLock&) = delete;
  CSingleLock& operator=(const CSingleLock&) = delete;
  // Unlocks when locked.
  ~CSingleLock();

  // TRUE when locked afterwards (also when it was locked already).
  BOOL Lock(DWORD timeout = INFINITE);
  // TRUE when not locked afterwards.
  BOOL Unlock();
  BOOL IsLocked() const { return m_locked ? TRUE : FALSE; }

 private:
  CSyncObject* m_object;
  bool m_locked = false;
};
