/*
 * Serves suites as tables of function pointers, counts the references to them and collects
 * violations. Acquire looks a suite up by name and exact version and adds a reference, Release
 * takes one away, and GetOutstanding lists what is left together with the counts that the pools
 * keep. The constructor must set current before its first SERVE, because a binding reaches the
 * tables through it.
 */
#include "standin/Core.h"

#include <cstdio>
#include <stdexcept>

namespace standin {
namespace {

// The basic suite, with the identity that serving it needs.
struct Basic {
  static constexpr SuiteId kId{"Stand-in Basic Suite", 1};

  decltype(BasicSuite::Acquire) Acquire;
  decltype(BasicSuite::Release) Release;
};
// Functions are bound at their offsets in Basic but called through BasicSuite, so the two layouts
// must agree.
RECORD_OFFSET(Basic, Acquire, offsetof(BasicSuite, Acquire));
RECORD_OFFSET(Basic, Release, offsetof(BasicSuite, Release));

template <size_t Position>
HostErr Unimplemented() {
  Core::current->ReportViolation("call of unimplemented position " + std::to_string(Position));
  return kRefusedErr;
}

template <size_t... Positions>
auto UnimplementedTable(std::index_sequence<Positions...>) {
  return std::array{reinterpret_cast<Core::AnyFunction>(&Unimplemented<Positions>)...};
}

}  // namespace

Core::Core() {
  if (current) throw std::logic_error("there can be only one stand-in editor at a time");
  current = this;

  SERVE(Basic, Acquire) = [this](const char* name, int32_t version, const void** place) {
    ServedSuite* suite = FindSuite(name, version);
    if (!suite || withheld.contains(name)) throw Refusal{kNotFoundErr};
    // Only acquisitions that succeed get this far and are noted.
    if (calls.recording) acquisitions.push_back(std::string(name) + '/' + std::to_string(version));
    ++suite->references;
    *place = suite->address;
  };
  SERVE_RELEASE(Basic, Release) = [this](const char* name, int32_t version) {
    ServedSuite* suite = FindSuite(name, version);
    if (!suite || suite->references == 0) {
      ReportViolation(std::string("release of a suite that is not held: ") + name);
      throw Refusal{kNotFoundErr};
    }
    --suite->references;
  };
}

Core::~Core() { current = nullptr; }

Core::AnyFunction* Core::Offer(SuiteId id) {
  static const auto kUnimplemented = UnimplementedTable(std::make_index_sequence<kTableSize>());
  ServedSuite& suite = suites[id.name];
  // Only the first offer fills the table, so later bindings add to it. The address stays good
  // because map nodes do not move.
  if (!suite.address) suite = {id.version, kUnimplemented, suite.table.data()};
  return suite.table.data();
}

// The record is not copied, so it has to outlive its use as a suite.
void Core::Offer(SuiteId id, const void* record) { suites[id.name] = {id.version, {}, record}; }

const BasicSuite* Core::GetBasicSuite() {
  return static_cast<const BasicSuite*>(FindSuite(Basic::kId.name, Basic::kId.version)->address);
}

Core::ServedSuite* Core::FindSuite(const char* name, int32_t version) {
  const auto found = suites.find(std::string_view(name));
  return found != suites.end() && found->second.version == version ? &found->second : nullptr;
}

void Core::ReportViolation(const std::string& what) {
  std::fprintf(stderr, "stand-in editor: %s\n", what.c_str());
  violations.push_back(what);
}

std::vector<std::string> Core::GetOutstanding() const {
  std::vector<std::string> outstanding;
  const auto add = [&](const std::string& name, int count) {
    // A suite held three times gives three entries.
    outstanding.insert(outstanding.end(), static_cast<size_t>(count), name);
  };
  for (const auto& [name, suite] : suites) add(name, suite.references);
  for (const auto& [kind, count] : liveObjects) add(kind, count);
  return outstanding;
}

}  // namespace standin
