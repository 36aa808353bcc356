/*
 * Hides the differences between Windows and Linux behind one set of functions for paths, loaded
 * libraries, heap use, blocked pages and code page 932. The helpers in the unnamed namespace have
 * one version for each system, and the shared code at the end builds on them. The conversions walk
 * the text themselves and ask the system for single characters above ASCII, so their handling of
 * errors does not depend on the system.
 */
#include "standin/System.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/Utf.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <iconv.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace standin {
namespace {

// Goes through `u8string` because Windows would read plain `char` text in the active code page and
// spoil names outside ASCII.
std::filesystem::path NativePath(const std::string& path) {
  return std::u8string(path.begin(), path.end());
}

// The system converts one character at a time, so that both systems treat bad input alike.
std::optional<std::string> EncodeCharacter(char16_t character);
std::optional<char16_t> DecodeCharacter(std::string_view bytes);
std::filesystem::path GetProgramPath();

#ifdef _WIN32

constexpr UINT kCodePage = 932;

std::optional<std::string> EncodeCharacter(char16_t character) {
  const wchar_t wide = character;
  char bytes[2];
  BOOL replaced = FALSE;
  // Without this flag Windows would quietly pick a similar character. With it, `replaced` tells
  // that the character has no place in the code page.
  const int count = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes,
                                        sizeof bytes, nullptr, &replaced);
  if (count == 0 || replaced) return std::nullopt;
  return std::string(bytes, bytes + count);
}

std::optional<char16_t> DecodeCharacter(std::string_view bytes) {
  wchar_t wide = 0;
  const int count = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(),
                                        static_cast<int>(bytes.size()), &wide, 1);
  if (count != 1) return std::nullopt;
  return static_cast<char16_t>(wide);
}

std::filesystem::path GetProgramPath() {
  constexpr DWORD kLongestPath = 32767;
  std::wstring path(kLongestPath, L'\0');
  // The function returns the length without the terminator, and the string is cut to it.
  path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
  return path;
}

#else

// Converts all of `input` into at most two bytes.
std::optional<std::string> Convert(iconv_t converter, std::string input) {
  // The callers keep their converter in a static variable, so it is opened once and this check
  // meets the same result each time.
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no code page 932");
  char output[2];
  char* in = input.data();
  char* out = output;
  size_t inLeft = input.size();
  size_t outLeft = sizeof output;
  // The result is -1 for invalid or incomplete input and positive when characters were replaced by
  // similar ones. Both count as no conversion.
  if (iconv(converter, &in, &inLeft, &out, &outLeft) != 0) return std::nullopt;
  return std::string(output, out);
}

std::optional<std::string> EncodeCharacter(char16_t character) {
  static iconv_t converter = iconv_open("CP932", "UTF-16BE");
  // The high byte comes first, as the encoding name demands: U+65E5 is passed as 0x65, 0xE5.
  return Convert(converter, {static_cast<char>(character >> 8), static_cast<char>(character)});
}

std::optional<char16_t> DecodeCharacter(std::string_view bytes) {
  static iconv_t converter = iconv_open("UTF-16BE", "CP932");
  const auto unit = Convert(converter, std::string(bytes));
  if (!unit) return std::nullopt;
  // The masks undo sign extension where `char` is signed. The bytes 0x65 and 0xE5 give 0x65E5;
  // unmasked, the second would set all the upper bits.
  return static_cast<char16_t>((unit->at(0) & 0xFF) << 8 | (unit->at(1) & 0xFF));
}

std::filesystem::path GetProgramPath() { return std::filesystem::read_symlink("/proc/self/exe"); }

#endif

}  // namespace

#ifdef _WIN32

bool IsLibraryMapped(const std::string& path) {
  return GetModuleHandleW(NativePath(path).c_str()) != nullptr;
}

size_t GetSharedHeapInUse() {
  size_t total = 0;
  PROCESS_HEAP_ENTRY entry{};
  while (HeapWalk(GetProcessHeap(), &entry)) {
    // The walk also visits free blocks and the heap's own regions, so only busy entries are added.
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
  }
  return total;
}

BlockedPage::BlockedPage(void* address)
    : page(VirtualAlloc(address, 1, MEM_RESERVE, PAGE_NOACCESS)) {
  if (!page) throw std::runtime_error("the address is in use");
}

BlockedPage::~BlockedPage() { VirtualFree(page, 0, MEM_RELEASE); }

#else

bool IsLibraryMapped(const std::string& path) {
  // `RTLD_NOLOAD` finds a library without loading it but still raises its reference count, which
  // `dlclose` takes back.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (library) dlclose(library);
  return library != nullptr;
}

size_t GetSharedHeapInUse() {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizer replaces the allocator, so `mallinfo2` would not see its blocks.
  return __sanitizer_get_current_allocated_bytes();
#else
  const auto heap = mallinfo2();
  // Large blocks are mapped outside the normal heap and counted separately, so both numbers are
  // needed.
  return heap.uordblks + heap.hblkhd;
#endif
}

BlockedPage::BlockedPage(void* address) {
  const auto pageSize = static_cast<uintptr_t>(getpagesize());
  // Rounds down to the start of the page: with pages of 0x1000, 0x12345 becomes 0x12000.
  void* wanted = static_cast<char*>(address) - reinterpret_cast<uintptr_t>(address) % pageSize;
  page = mmap(wanted, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
  // Kernels that do not know `MAP_FIXED_NOREPLACE` take the address as a hint and may map
  // elsewhere. Comparing with `wanted` catches that as well as a failed call.
  if (page != wanted) throw std::runtime_error("the address is in use");
}

BlockedPage::~BlockedPage() { munmap(page, 1); }

#endif

std::string GetProgramFolder() {
  const std::u8string folder = GetProgramPath().parent_path().u8string();
  return {folder.begin(), folder.end()};
}

bool FileExists(const std::string& path) { return std::filesystem::exists(NativePath(path)); }

std::string EncodeCp932(std::u16string_view text) {
  std::string bytes;
  for (const char16_t character : text) {
    if (character < 0x80) {
      bytes += static_cast<char>(character);
    } else {
      bytes += EncodeCharacter(character).value_or("?");
    }
  }
  return bytes;
}

std::u16string DecodeCp932(std::string_view bytes) {
  std::u16string text;
  while (!bytes.empty()) {
    const auto first = static_cast<unsigned char>(bytes.front());
    // These bytes start a two-byte character. The gap from 0xA0 to 0xDF holds the single-byte
    // katakana.
    const bool leads = (first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xFC);
    const std::string_view sequence = bytes.substr(0, leads ? 2 : 1);
    const std::optional<char16_t> character = first < 0x80 ? first : DecodeCharacter(sequence);
    text += character.value_or(kReplacementCharacter);
    // After a failure one byte is skipped, so the byte behind a bad lead byte is read afresh: 0x81
    // 0x20 gives U+FFFD and a space. A lead byte at the very end also gives U+FFFD.
    bytes.remove_prefix(character ? sequence.size() : 1);
  }
  return text;
}

}  // namespace standin
