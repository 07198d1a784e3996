#include "platform/Heap.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

/// Small enough to come from the heap itself, which malloc serves blocks below its threshold from.
constexpr size_t kBlockBytes = 64 * 1024;
/// malloc's own largest threshold for taking a block from the heap rather than mapping it on its own. Left to itself
/// it moves its threshold there as large blocks are freed, which setting the other threshold stops; a mapped block is
/// fresh memory, with a fault for each page, every time.
constexpr int kLargestBlockFromHeap = 32 * 1024 * 1024;

} // namespace

void ReadyHeap(size_t bytes, const std::function<bool()>& keepGoing)
{
    if (bytes < kBlockBytes)
        return;
    const auto page = static_cast<size_t>(std::max(sysconf(_SC_PAGESIZE), 1L));
    mallopt(M_MMAP_THRESHOLD, kLargestBlockFromHeap);
    // Beyond what is readied, the heap's end may have held free memory before, which joins it.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(std::min<size_t>(2 * bytes, std::numeric_limits<int>::max())));
    std::vector<void*> blocks;
    blocks.reserve(bytes / kBlockBytes);
    for (size_t readied = 0; readied + kBlockBytes <= bytes && keepGoing(); readied += kBlockBytes) {
        void* block = std::malloc(kBlockBytes);
        if (!block)
            break;
        // A write to each page is what makes the system give it; volatile, for a block that is only freed would
        // otherwise not be written at all.
        for (size_t offset = 0; offset < kBlockBytes; offset += page)
            static_cast<volatile char*>(block)[offset] = 0;
        blocks.push_back(block);
    }
    // Freed in the order of the heap, they join into one free block at its end, which the threshold keeps.
    for (void* block : blocks)
        std::free(block);
}
