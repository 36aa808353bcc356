// What the stand-in needs from the operating system. Paths and texts are UTF-8 unless noted.
#pragma once

#include <string>
#include <string_view>

namespace standin {

#ifdef _WIN32
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif

// The folder of the running program, where the build also leaves the libraries.
std::string GetProgramFolder();
bool FileExists(const std::string& path);
bool IsLibraryMapped(const std::string& path);
// The bytes that are allocated on the heap of `AllocateShared`.
size_t GetSharedHeapInUse();

// Keeps the page around an address inaccessible, so that nothing is mapped there again.
class BlockedPage {
 public:
  // Throws when the address is in use.
  explicit BlockedPage(void* address);
  BlockedPage(const BlockedPage&) = delete;
  BlockedPage& operator=(const BlockedPage&) = delete;
  ~BlockedPage();

 private:
  void* page;
};

// Code page 932, the stand-in's platform encoding. What it cannot hold becomes "?", and bytes
// that are no character become U+FFFD.
std::string EncodeCp932(std::u16string_view text);
std::u16string DecodeCp932(std::string_view bytes);

}  // namespace standin
