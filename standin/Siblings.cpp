/*
 * Answers calls to two sibling plug-ins from public fields: settings are stored and handed back
 * with fresh texts, and export requests are noted in `exports`. The handlers keep references to
 * this object and to `strings`.
 */
#include "standin/Siblings.h"

#include <algorithm>

namespace standin {
namespace {

void Fill(SettingsText& target, const std::string& text) {
  if (target.length != 0 || target.capacity != SettingsText::kInlineCapacity) {
    Core::current->ReportViolation("settings read into a text that is not empty");
  }
  char* characters = target.characters;
  if (text.size() > SettingsText::kInlineCapacity) {
    // A text of exactly `kInlineCapacity` characters still goes inline with its terminator; one
    // more needs a buffer, which then belongs to the receiver of the settings.
    characters = target.buffer = static_cast<char*>(AllocateShared(text.size() + 1));
    target.capacity = text.size();
  }
  std::copy_n(text.c_str(), text.size() + 1, characters);
  target.length = text.size();
}

}  // namespace

Siblings::Siblings(Strings& strings) {
  SERVE_INFALLIBLE(QVDalvoraSuite2, HasData) = [this] { return hasData; };
  SERVE_INFALLIBLE(QVDalvoraSuite2, GetDataFile) = [this, &strings] {
    HostPath path = nullptr;
    strings.Write(&path, dataFile);
    return ai::FilePath(path);
  };

  SERVE(QVRepolisSuite1, GetSettings) = [this](ExportSettings* result) {
    // The caller's texts are filled first and copied into `filled`, so that the assignment of the
    // whole record keeps them instead of the stored ones.
    Fill(result->text1, text);
    Fill(result->text2, text);
    ExportSettings filled = settings;
    filled.text1 = result->text1;
    filled.text2 = result->text2;
    *result = filled;
  };
  SERVE(QVRepolisSuite1, SetSettings) = [this](ExportSettings given) { settings = given; };
  SERVE(QVRepolisSuite1, Export) = [this, &strings](const ExportSettings* given,
                                                    const HostPath* folder,
                                                    const HostString* name) {
    exports.push_back({given->flags, given->encodeType, strings.Read(folder), strings.Read(name)});
  };
}

}  // namespace standin
