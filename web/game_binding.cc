// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The game for the page's script: the rules (reki::Spel) take the player's actions, and each
// answer is what they changed on the screen since the last one, as JSON, with the open question
// and its text from the one message table of both front ends. The stored sets live in the set
// file on the engine's file system in memory, written and read by the same code as the desktop
// game's; the script keeps its bytes in the browser's storage.
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "rules/messages.h"
#include "rules/spel.h"
#include "sets/set_file.h"
#include "web/json_text.h"

namespace reki {
namespace {

using emscripten::val;

std::optional<int> IndexOf(const val& action) {
  const val index = action["index"];
  if (index.isUndefined() || index.isNull()) {
    return std::nullopt;
  }
  return index.as<int>();
}

// {press: name[, index]}, {type: name, text}, {leave: name}, {tick: timer}, {idle: true},
// {answer: yes}; nothing for anything else.
std::optional<Action> ActionOf(const val& action) {
  const auto has = [&action](const char* key) { return action.hasOwnProperty(key); };
  if (has("press")) {
    return Action::Press(action["press"].as<std::string>(), IndexOf(action).value_or(-1));
  }
  if (has("type")) {
    return Action::Type(action["type"].as<std::string>(), action["text"].as<std::string>());
  }
  if (has("leave")) {
    return Action::Leave(action["leave"].as<std::string>());
  }
  if (has("tick")) {
    return Action::Tick(action["tick"].as<std::string>());
  }
  if (has("idle")) {
    return Action::Idle();
  }
  if (has("answer")) {
    return Action::Answer(action["answer"].as<bool>());
  }
  return std::nullopt;
}

void WriteView(JsonText& json, const ControlView& view) {
  json.BeginObject();
  if (view.visible) {
    json.Key("visible").Bool(*view.visible);
  }
  if (view.enabled) {
    json.Key("enabled").Bool(*view.enabled);
  }
  if (view.checked) {
    json.Key("checked").Bool(*view.checked);
  }
  if (view.text) {
    json.Key("text").String(*view.text);
  }
  if (view.value) {
    json.Key("value").Int(*view.value);
  }
  if (view.maximum) {
    json.Key("maximum").Int(*view.maximum);
  }
  if (view.lines) {
    json.Key("lines").BeginArray();
    for (const std::string& line : *view.lines) {
      json.String(line);
    }
    json.EndArray();
  }
  json.EndObject();
}

void WriteQuestion(JsonText& json, const Spel& spel) {
  const std::optional<Question> question = spel.OpenQuestion();
  if (!question) {
    json.Null();
    return;
  }
  json.BeginObject();
  json.Key("kind").Int(question->kind);
  json.Key("nr").Int(question->nr);
  json.Key("text").String(MessageText(question->nr, false));
  json.Key("buttons").BeginArray();
  if (question->kind == kQuestion) {
    json.String("Ja").String("Nee");
  } else {
    json.String("OK");
  }
  json.EndArray();
  // A question asked under another one is a new question even with the same number.
  json.Key("depth").Int(spel.OpenQuestions());
  json.EndObject();
}

class Game {
 public:
  // The first screen: what the rules set up before the player did anything.
  std::string Start() { return Changes(std::nullopt); }

  std::string Act(val action) {
    const std::optional<Action> taken = ActionOf(action);
    if (!taken) {
      return Changes("Onbekende handeling");
    }
    // A rule that fails shows its error and the game goes on with the next action, as the
    // window's error guard does; what the rule changed before it failed is drawn.
    try {
      spel_.Act(*taken);
    } catch (const std::exception& error) {
      return Changes(error.what());
    }
    return Changes(std::nullopt);
  }

 private:
  std::string Changes(const std::optional<std::string>& error) {
    JsonText json;
    json.BeginObject();
    json.Key("controls").BeginArray();
    for (const auto& [name, view] : spel_.Scherm().TakeChanges()) {
      json.BeginArray().String(name);
      WriteView(json, view);
      json.EndArray();
    }
    json.EndArray();
    json.Key("focus");
    if (const std::optional<std::string> focus = spel_.Scherm().TakeFocus()) {
      json.String(*focus);
    } else {
      json.Null();
    }
    json.Key("question");
    WriteQuestion(json, spel_);
    json.Key("idle").Bool(spel_.WantsIdle());
    json.Key("status").Int(spel_.SpelStatus);
    json.Key("error");
    if (error) {
      json.String(*error);
    } else {
      json.Null();
    }
    json.EndObject();
    return json.Take();
  }

  Spel spel_;
};

// --- The set file on the engine's file system --------------------------------------------------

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

// The window's two timers and their intervals in milliseconds: the pictures' change while a set
// is entered or computed, and the exercise clock. The rules say when each runs.
val TimerIntervals() {
  val intervals = val::object();
  intervals.set("PlaatjesTimer", 700);
  intervals.set("StatusTimer", 1000);
  return intervals;
}

std::string MessageTextOf(int nr) {
  return std::string(MessageText(nr, false));
}

}  // namespace

EMSCRIPTEN_BINDINGS(rekiplus_game) {
  emscripten::class_<Game>("Game")
      .constructor<>()
      .function("start", &Game::Start)
      .function("act", &Game::Act);
  emscripten::function("timerIntervals", &TimerIntervals);
  emscripten::function("messageText", &MessageTextOf);
  emscripten::constant("messageCount", kMessageCount);
  emscripten::function("setFileBytes", &SetFileBytes);
  emscripten::function("replaceSetFile", &ReplaceSetFile);
  emscripten::function("setFileStamp", &SetFileStamp);
  emscripten::function("readSetFile", &ReadSetFile);
}

}  // namespace reki
