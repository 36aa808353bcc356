// The product family's data plug-in and report plug-in, as far as the export plug-in calls them.
// They write no files.
#pragma once

#include "platform/suites/SiblingSuites.h"
#include "standin/Strings.h"

namespace standin {

class Siblings {
 public:
  struct ExportRequest {
    uint32_t flags;
    int32_t encodeType;
    std::string folder;
    std::string name;
  };

  explicit Siblings(Strings& strings);

  bool hasData = true;
  std::string dataFile;

  // Byte for byte as they were last stored.
  ExportSettings settings;
  // What both texts hold when the settings are read.
  std::string text = "Long enough to need a buffer of its own";
  std::vector<ExportRequest> exports;
};

}  // namespace standin
