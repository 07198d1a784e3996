#pragma once

/// The answer of the host's look-up functions.
enum HostResult
{
    kHostFound = 5100,
    kHostNotFound = -5001,
};
