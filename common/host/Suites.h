// The suite table: the suites that a plug-in holds from start-up or reload to shutdown or unload.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "platform/Messages.h"
#include "platform/suites/TextEngineSuites.h"

// Rewritten from every message.
extern const BasicSuite* gBasicSuite;

HostErr AcquireSuite(SuiteId id, const void** place) noexcept;
// Releases the suite at `place`, if there is one, and clears the place even when the host refuses.
HostErr ReleaseSuite(SuiteId id, const void** place) noexcept;

// One record of a suite list. A null name ends the list; a null place is skipped.
struct ImportSuite {
  SuiteId Id() const { return {name, version}; }

  const char* name = nullptr;
  int32_t version = 0;
  const void** place = nullptr;
};

inline constexpr ImportSuite kEndOfSuites{};
// Ends the required records and announces optional ones, which run to the next end record.
inline constexpr ImportSuite kOptionalSuitesFollow{nullptr, FourCC("OPTS"), nullptr};

// The plug-in's own list. Every plug-in defines it.
extern const ImportSuite* const gImportSuites;

// How many `Suites` objects share the acquired suites.
extern uint16_t gSuitesRefCount;

// Acquires the basic and the required suites, unless they are held already. After a failure those
// acquired so far stay held, and the count is unchanged.
HostErr AcquireSuites();

class Suites {
 public:
  Suites();
  Suites(const Suites&) = delete;
  Suites& operator=(const Suites&) = delete;
  ~Suites();

  HostErr GetError() const { return error; }
  // Tries again for the optional suites that are still missing.
  void AcquireOptionalSuites();

 private:
  HostErr Release();
  std::span<const ImportSuite> GetOptionalRecords() const;

  HostErr error = kNoErr;
  uint16_t optionalCount = 0;
  uint16_t requiredCount = 0;
  uint16_t optionalAcquired = 0;
};

// The record that fills a global suite pointer.
template <class Suite>
constexpr ImportSuite Import(SuitePointer<Suite>& pointer) {
  return {Suite::kId.name, Suite::kId.version, &pointer.table};
}

template <const SuiteId& id>
inline const void* gIdleSuite = nullptr;

// The record of a suite that is held but not called through the table.
template <const SuiteId& id>
constexpr ImportSuite Hold() {
  return {id.name, id.version, &gIdleSuite<id>};
}

inline const void* gIdleTextEngineSuites[std::size(kTextEngineSuites)] = {};

// A whole list: the given records, those of the text engine, and the end record.
template <size_t Count>
constexpr auto WithTextEngine(const ImportSuite (&records)[Count]) {
  const ImportSuite called[] = {Import(gTextRangeSuite), Import(gCharFeaturesSuite),
                                Import(gEngineFontSuite), Import(gStorySuite)};
  std::array<ImportSuite, Count + std::size(kTextEngineSuites) + 1> list{};
  auto next = std::copy_n(records, Count, list.begin());
  const void** idlePlace = gIdleTextEngineSuites;
  for (const SuiteId& id : kTextEngineSuites) {
    *next = {id.name, id.version, idlePlace++};
    for (const ImportSuite& record : called) {
      if (std::string_view(record.name) == id.name) *next = record;
    }
    ++next;
  }
  *next = kEndOfSuites;
  return list;
}
