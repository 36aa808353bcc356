// What we call of the product family's data plug-in and report plug-in.
#pragma once

#include <type_traits>

#include "platform/FilePath.h"
#include "platform/Memory.h"

struct QVDalvoraSuite2 {
  static constexpr SuiteId kId{"QUORVANE Dalvora Suite", 2};

  Unused<2> unused1;
  int32_t (*HasData)();
  Unused<2> unused2;
  // Empty when there is no data file.
  // Assumed: the path is returned as a class with a destructor is, through a hidden pointer.
  ai::FilePath (*GetDataFile)();
};
SUITE_POSITION(QVDalvoraSuite2, HasData, 2);
SUITE_POSITION(QVDalvoraSuite2, GetDataFile, 5);

// The report plug-in's string. It is built with another standard library than ours, so this cannot
// be a `std::string`.
struct SettingsText {
  static constexpr uint64_t kInlineCapacity = 15;

  // Frees the buffer of a long text, and leaves the empty one.
  void Release() {
    if (capacity > kInlineCapacity) FreeShared(buffer);
    *this = {};
  }

  union {
    char characters[kInlineCapacity + 1] = {};
    char* buffer;
  };
  uint64_t length = 0;
  uint64_t capacity = kInlineCapacity;
};
static_assert(sizeof(SettingsText) == 32);
RECORD_OFFSET(SettingsText, characters, 0);
RECORD_OFFSET(SettingsText, buffer, 0);
RECORD_OFFSET(SettingsText, length, 16);
RECORD_OFFSET(SettingsText, capacity, 24);

// Crosses into the report plug-in as raw memory, which is why even the padding is spelt out. That
// plug-in defines the meaning of the texts, of `encodeType` and of `fifth`.
struct ExportSettings {
  uint32_t flags = 0;
  uint8_t padding1[4] = {};
  SettingsText text1;
  SettingsText text2;
  int32_t encodeType = 0;
  bool xml = false;
  bool csv = false;
  bool pdf = false;
  bool jpg = false;
  bool fifth = false;
  uint8_t padding2[7] = {};
};
static_assert(sizeof(ExportSettings) == 88);
// `SetSettings` takes it by value. With a destructor, our compiler would destroy that copy in the
// caller, and the report plug-in's in the callee too.
static_assert(std::is_trivially_copyable_v<ExportSettings>);
RECORD_OFFSET(ExportSettings, flags, 0);
RECORD_OFFSET(ExportSettings, text1, 8);
RECORD_OFFSET(ExportSettings, text2, 40);
RECORD_OFFSET(ExportSettings, encodeType, 72);
RECORD_OFFSET(ExportSettings, xml, 76);
RECORD_OFFSET(ExportSettings, csv, 77);
RECORD_OFFSET(ExportSettings, pdf, 78);
RECORD_OFFSET(ExportSettings, jpg, 79);
RECORD_OFFSET(ExportSettings, fifth, 80);

struct QVRepolisSuite1 {
  static constexpr SuiteId kId{"QUORVANE Repolis Suite", 1};

  Unused<6> unused1;
  // Fills a record whose texts are empty. The caller releases them.
  HostErr (*GetSettings)(ExportSettings* settings);
  // The callee releases the texts of its copy.
  HostErr (*SetSettings)(ExportSettings settings);
  // `name` has no extension.
  HostErr (*Export)(const ExportSettings*, const HostPath* folder, const HostString* name);
};
SUITE_POSITION(QVRepolisSuite1, GetSettings, 6);
SUITE_POSITION(QVRepolisSuite1, SetSettings, 7);
SUITE_POSITION(QVRepolisSuite1, Export, 8);
