// Memory that does not follow the usual rule of being freed by the code that allocated it.
#pragma once

// Gives up a heap object for good, without destroying it. Leak checkers are told, so that they
// pass over this object and no other.
void Abandon(const void* object);
