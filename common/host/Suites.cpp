/*
 * Acquires the suites that the basic list and the plug-in's own list name, and gives them back,
 * through global suite pointers that `Suites` objects share. While the count is zero, a new object
 * walks the basic and the required records; otherwise it only raises the count for them. Optional
 * records stand behind the required ones in the same list, and a refusal there is no error.
 * `gBasicSuite` has to be set first, or acquiring gives `kUnexpectedErr`.
 */
#include "common/host/Suites.h"

#include "platform/suites/FileSuites.h"
#include "platform/suites/NotifierSuite.h"
#include "platform/suites/PluginSuites.h"
#include "platform/suites/UserSuite.h"

const BasicSuite* gBasicSuite = nullptr;
uint16_t gSuitesRefCount = 0;

namespace {

using Records = std::span<const ImportSuite>;

constexpr ImportSuite gBasicSuites[] = {
    Import(gAccessSuite), Import(gPluginsSuite),  Import(gNotifierSuite), Import(gContextSuite),
    Import(gUserSuite),   Import(gFilePathSuite), Import(gFoldersSuite),
};

Records UpToEndRecord(const ImportSuite* first) {
  size_t count = 0;
  while (first[count].name) ++count;
  return {first, count};
}

// Applies `step` to the basic records, then to the required ones, up to the first error.
HostErr WalkRequiredSuites(HostErr (*step)(SuiteId, const void**)) {
  for (const Records records : {Records(gBasicSuites), UpToEndRecord(gImportSuites)}) {
    for (const ImportSuite& record : records) {
      if (!record.place) continue;
      if (const HostErr error = step(record.Id(), record.place)) return error;
    }
  }
  return kNoErr;
}

}  // namespace

HostErr AcquireSuite(SuiteId id, const void** place) noexcept {
  return gBasicSuite ? gBasicSuite->Acquire(id.name, id.version, place) : kUnexpectedErr;
}

HostErr ReleaseSuite(SuiteId id, const void** place) noexcept {
  // The place is emptied before the host is asked, so a second release of the same place finds
  // null and makes no call.
  if (!std::exchange(*place, nullptr)) return kNoErr;
  return gBasicSuite ? gBasicSuite->Release(id.name, id.version) : kUnexpectedErr;
}

HostErr AcquireSuites() {
  if (gSuitesRefCount == 0) {
    if (const HostErr error = WalkRequiredSuites(AcquireSuite)) return error;
  }
  ++gSuitesRefCount;
  return kNoErr;
}

Suites::Suites()
    : error(AcquireSuites()),
      requiredCount(static_cast<uint16_t>(UpToEndRecord(gImportSuites).size())) {
  // The count of required records is also the index of their end record: with three required
  // suites that is record 3, and optional ones start at record 4.
  const ImportSuite* end = gImportSuites + requiredCount;
  if (end->version == kOptionalSuitesFollow.version) {
    optionalCount = static_cast<uint16_t>(UpToEndRecord(end + 1).size());
  }
  if (error == kNoErr) AcquireOptionalSuites();
}

Suites::~Suites() { Release(); }

void Suites::AcquireOptionalSuites() {
  if (optionalAcquired == optionalCount) return;
  for (const ImportSuite& record : GetOptionalRecords()) {
    if (!record.place) break;
    // A place that is filled already is skipped, so a repeated call neither acquires nor counts a
    // suite twice. After a refusal the place stays null for the next try.
    if (!*record.place && AcquireSuite(record.Id(), record.place) == kNoErr) ++optionalAcquired;
  }
}

HostErr Suites::Release() {
  if (--gSuitesRefCount != 0) return kNoErr;
  if (const HostErr failure = WalkRequiredSuites(ReleaseSuite)) return failure;

  for (const ImportSuite& record : GetOptionalRecords()) {
    if (optionalAcquired == 0) break;
    if (!record.place || !*record.place) continue;
    --optionalAcquired;
    if (const HostErr failure = ReleaseSuite(record.Id(), record.place)) return failure;
  }
  return kNoErr;
}

Records Suites::GetOptionalRecords() const {
  return {gImportSuites + requiredCount + 1, optionalCount};
}
