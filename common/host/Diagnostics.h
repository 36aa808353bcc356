// Trace lines and assertions. Neither ever stops the host.
#pragma once

// Writes a line to standard output.
[[gnu::format(printf, 1, 2)]] void Trace(const char* format, ...);

void ReportFailedAssertion(const char* condition, const char* file, int line);

// Reports a false condition on standard error and gives the condition's value, so that the caller
// can take its safe way out: `if (!VERIFY(message)) return kNoErr;`
#define VERIFY(condition) \
  (static_cast<bool>(condition) || (ReportFailedAssertion(#condition, __FILE__, __LINE__), false))
