/*
 * Allocates and frees on the heap that plug-ins share, the process heap on Windows and the C
 * runtime's elsewhere; a failed allocation gives null, and new memory is not cleared.
 */
#include "platform/Memory.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#ifdef _WIN32

#include <windows.h>

void* AllocateShared(size_t size) { return HeapAlloc(GetProcessHeap(), 0, size); }
void FreeShared(void* block) { HeapFree(GetProcessHeap(), 0, block); }

#else

#include <cstdlib>

void* AllocateShared(size_t size) { return std::malloc(size); }
void FreeShared(void* block) { std::free(block); }

#endif

void Abandon([[maybe_unused]] const void* object) {
#ifdef __SANITIZE_ADDRESS__
  __lsan_ignore_object(object);
#endif
}
