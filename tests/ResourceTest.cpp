// What the host finds in the DLLs through the Windows resource functions.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>

#include "platform/Settings.h"

using namespace std::string_literals;

namespace {

// A missing library or resource gives an empty string, so the comparison in the test fails instead
// of the program crashing.
std::string ReadResource(const std::string& library, const wchar_t* type, WORD id) {
  const std::wstring file(library.begin(), library.end());
  HMODULE module =
      LoadLibraryExW((file + L"" PLUGIN_SUFFIX).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  HRSRC resource = module ? FindResourceW(module, MAKEINTRESOURCEW(id), type) : nullptr;
  std::string bytes;
  if (resource) {
    // The bytes are copied here because the pointer leads into the module and is no longer valid
    // after `FreeLibrary`.
    bytes.assign(static_cast<const char*>(LockResource(LoadResource(module, resource))),
                 SizeofResource(module, resource));
  }
  FreeLibrary(module);
  return bytes;
}

// Everything up to the length of the last property, the plug-in's name.
const std::string kPropertiesUpToName =
    "\4\0\0\0"s
    "kind\4\0\0\0" PLUGIN_KIND_CODE
    "vers\4\0\0\0\2\0\0\0"
    "main\13\0\0\0PluginMain\0\0"
    "name";

// The octal lengths count the terminator but not the padding to a multiple of four.
// "quorvaneExpUI" has 13 characters, so its length is \16, which is 14, and three zeros fill it up
// to 16.
TEST(Resources, EachPluginHasItsPropertyList) {
  EXPECT_EQ(ReadResource("quorvaneExportUI", L"" PROPERTY_LIST_TYPE, 18000),
            kPropertiesUpToName + "\16\0\0\0quorvaneExpUI\0\0\0"s);
  EXPECT_EQ(ReadResource("qvRiZivozid", L"" PROPERTY_LIST_TYPE, 17000),
            kPropertiesUpToName + "\15\0\0\0QV_RIZivozid\0\0\0\0"s);
}

TEST(Resources, CommentPluginHasThreeDifferentImagesOf24By24) {
  std::set<std::string> images;
  for (const WORD id : {WORD{17050}, WORD{17051}, WORD{17060}}) {
    const std::string image = ReadResource("qvRiZivozid", L"PNGI", id);
    // The first 24 bytes of a PNG end with width and height, and \30 is octal for 24.
    EXPECT_EQ(image.substr(0, 24), "\x89PNG\r\n\x1A\n\0\0\0\15IHDR\0\0\0\30\0\0\0\30"s) << id;
    images.insert(image);
  }
  // The set drops duplicates, so three entries mean three different images.
  EXPECT_EQ(images.size(), 3u);
}

}  // namespace
