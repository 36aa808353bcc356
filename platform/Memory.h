// Memory that does not follow the usual rule of being freed by the code that allocated it.
#pragma once

#include <cstddef>

// The heap on which one plug-in frees what another has allocated.
// Assumed: on Windows that is the process heap, not our own C runtime's, and a buffer starts at the
// start of its block. That is least likely from 4 KB on, where an allocator may align the buffer
// inside a larger block.
void* AllocateShared(size_t size);
void FreeShared(void* block);

// Gives up a heap object for good, without destroying it. Leak checkers are told, so that they
// pass over this object and no other.
void Abandon(const void* object);
