// CMutex/CSingleLock and AfxMessageBox.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "Mfc/MessageBox.h"
#include "Mfc/Mutex.h"
#include "Win/Sinks.h"

namespace {

// Checks mutex ownership across threads and the message box's route to a sink. A second thread is
// needed because the owner may lock again, so only another thread can be refused. Each thread is
// joined before its results are compared.
TEST(CMutex, RecursiveAndOwnedByOneThread) {
  CMutex mutex;
  {
    CSingleLock outer(&mutex, TRUE);
    CSingleLock inner(&mutex);
    EXPECT_TRUE(outer.IsLocked());
    EXPECT_TRUE(inner.Lock());  // the same thread may lock again
    // The start value -1 is neither TRUE nor FALSE, so a thread that stored nothing would be
    // noticed.
    std::atomic<int> otherLocked{-1}, otherUnlocked{-1};
    std::thread other([&] {
      otherUnlocked = mutex.Unlock();  // not its lock
      otherLocked = mutex.Lock(20);
    });
    other.join();
    EXPECT_EQ(otherUnlocked, FALSE);
    EXPECT_EQ(otherLocked, FALSE);
    EXPECT_TRUE(inner.Unlock());
    EXPECT_FALSE(inner.IsLocked());
  }  // `outer` unlocks
  std::atomic<int> lockedLater{-1};
  std::thread later([&] {
    lockedLater = mutex.Lock(1000);
    mutex.Unlock();
  });
  later.join();
  EXPECT_EQ(lockedLater, TRUE);
  EXPECT_FALSE(mutex.Unlock());  // nobody holds it
}

TEST(AfxMessageBox, GoesToTheSinkAndAnswersTheDefault) {
  std::wstring seen;
  vplat::SetSink(vplat::SinkKind::kMessageBox, [&](const std::wstring& t) { seen += t; });
  const int answer = AfxMessageBox(L"\n本函数尚未实现，请直接设置一个空数据即可！");
  // MB_DEFBUTTON2 makes the second button, No, the default answer.
  const int yesNo = AfxMessageBox(L"?", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION);
  // The handler refers to a local string, so it must be removed before the test returns.
  vplat::SetSink(vplat::SinkKind::kMessageBox, nullptr);
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(yesNo, IDNO);
  EXPECT_EQ(seen, L"\n本函数尚未实现，请直接设置一个空数据即可！?");
}

}  // namespace
