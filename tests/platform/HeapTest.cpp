/*
 * Checks ReadyHeap from outside: by counting how often it asks its callback whether to go on, and
 * by the free bytes that glibc's mallinfo2 reports afterwards.
 */
#include "platform/Heap.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace {

constexpr size_t kMegabyte = 1024 * 1024;

} // namespace

TEST(Heap, ReadyingStopsAsSoonAsItIsToldAndNeverAsksOnceItHasReadiedAll)
{
    int asked = 0;
    // The third answer is false, as 3 < 3 fails, so the count stays at 3.
    ReadyHeap(64 * kMegabyte, [&] { return ++asked < 3; });
    EXPECT_EQ(asked, 3);

    asked = 0;
    ReadyHeap(kMegabyte, [&] { return ++asked > 0; });
    EXPECT_EQ(asked, 16) << "a megabyte is sixteen blocks, and no question is asked after the last";

    asked = 0;
    ReadyHeap(1000, [&] { return ++asked > 0; });
    EXPECT_EQ(asked, 0) << "less than a block is not worth readying";
}

#if !defined(__SANITIZE_ADDRESS__)
TEST(Heap, WhatIsReadiedStaysWithTheHeapForWhatIsAllocatedNext)
{
    ReadyHeap(32 * kMegabyte, [] { return true; });
    EXPECT_GE(mallinfo2().fordblks, 32 * kMegabyte);
}
#endif
