#pragma once

#include <cstddef>
#include <functional>

/// Touches up to `bytes` of fresh memory on the calling thread's heap while `keepGoing()` holds, then frees it, and
/// has malloc keep that much free memory rather than give it back to the system.
///
/// A page that the process takes from the system costs a fault on its first touch, and on a virtual machine one that
/// its host may first have to find memory for: a few microseconds a page, a large part of building a window or the
/// editor's trees from a large file. Done while the thread would only wait, the faults are paid in the wait, and what
/// the thread allocates next lies in memory already touched.
void ReadyHeap(size_t bytes, const std::function<bool()>& keepGoing);
