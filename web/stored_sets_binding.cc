// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The stored sets for the page's script. The rules read and store them in the set file, on the
// engine's file system in memory, with the same code as the desktop game; the script keeps the
// file's bytes in the browser's storage and moves them to and from a real file.
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "sets/set_file.h"

namespace reki {
namespace {

using emscripten::val;

std::vector<std::uint8_t> BytesOf(const val& array) {
  return emscripten::convertJSArrayToNumberVector<std::uint8_t>(array);
}

val ToUint8Array(const std::string& bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), data));
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWhole(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The file's bytes as a new Uint8Array, or null when there is no file.
val SetFileBytes() {
  const std::optional<std::string> bytes = ReadWhole(DefaultSetFilePath());
  return bytes ? ToUint8Array(*bytes) : val::null();
}

// Puts bytes (a Uint8Array) in place of the set file; null removes it.
void ReplaceSetFile(val bytes) {
  const std::filesystem::path path = DefaultSetFilePath();
  if (bytes.isNull() || bytes.isUndefined()) {
    std::filesystem::remove(path);
    return;
  }
  WriteWhole(path, BytesOf(bytes));
}

// Changes whenever the file is written: the store puts a new file in its place.
std::string SetFileStamp() {
  struct stat status {};
  if (::stat(DefaultSetFilePath().c_str(), &status) != 0) {
    return "";
  }
  return std::to_string(status.st_ino) + ":" + std::to_string(status.st_size) + ":" +
         std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
}

// What the game's reader makes of a set file's bytes: {count, unreadable}, unreadable being the
// reader's Dutch reason when it cannot read the whole file, else null.
val ReadSetFile(val bytes) {
  const std::filesystem::path path = "/tmp/Rekiplus-gekozen.ini";
  WriteWhole(path, BytesOf(bytes));
  val result = val::object();
  try {
    const StoredSets sets = SetFile(path).Read();
    result.set("count", sets.Count());
    const std::optional<std::string> unreadable = sets.UnreadablePart();
    result.set("unreadable", unreadable ? val(*unreadable) : val::null());
  } catch (const SetFileReadError& error) {
    result.set("count", 0);
    result.set("unreadable", std::string(FaultText(error.Fault())));
  }
  std::filesystem::remove(path);
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(rekiplus_stored_sets) {
  emscripten::function("setFileBytes", &SetFileBytes);
  emscripten::function("replaceSetFile", &ReplaceSetFile);
  emscripten::function("setFileStamp", &SetFileStamp);
  emscripten::function("readSetFile", &ReadSetFile);
}

}  // namespace reki
