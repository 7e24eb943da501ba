// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The game for the page's script: the rules (reki::Spel) take the player's actions, and each
// answer is what they changed on the screen since the last one, as JSON, with the open question
// and its text from the one message table of both front ends.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "platform/errors.h"
#include "rules/keys.h"
#include "rules/messages.h"
#include "rules/spel.h"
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
  // A plain message of the rules' own (a fault of the program), or message nr of the table.
  json.Key("text").String(question->text.empty() ? std::string(MessageText(question->nr, false))
                                                 : question->text);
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
  // The game as the window starts it: a random source seeded from the clock, "Alleen hele
  // getallen" as the page kept it, and the rules' own start with the built-in set.
  explicit Game(bool alleenHeleGetallen) {
    spel_.Willekeurig.SeedFromClock();
    spel_.AlleenHeleGetallen = alleenHeleGetallen;
    spel_.Scherm().Check("AlleenHeleGetallen1", alleenHeleGetallen);
    spel_.FormCreate();
  }

  // The first screen: what the rules set up before the player did anything.
  std::string Start() { return Changes(std::nullopt); }

  // Also {key: name}, a key of the calculator: the changes then say whether the rules took it.
  std::string Act(val action) {
    if (action.hasOwnProperty("key")) {
      bool taken = false;
      const std::optional<std::string> error =
          Guarded([&] { taken = TakeKey(action["key"].as<std::string>()); });
      return Changes(error, taken);
    }
    const std::optional<Action> taken = ActionOf(action);
    if (!taken) {
      return Changes("Onbekende handeling");
    }
    return Changes(Guarded([&] { spel_.Act(*taken); }));
  }

 private:
  // A rule that fails shows its error and the game goes on with the next action, as the
  // window's error guard does; what the rule changed before it failed is drawn.
  template <class Rule>
  static std::optional<std::string> Guarded(Rule rule) {
    try {
      rule();
    } catch (const std::exception& error) {
      return error.what();
    }
    return std::nullopt;
  }

  bool TakeKey(const std::string& key) { return spel_.Toets(key); }

  std::string Changes(const std::optional<std::string>& error,
                      std::optional<bool> taken = std::nullopt) {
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
    json.Key("idle").Bool(spel_.WilRekentijd);
    json.Key("groot").Bool(spel_.Groot);
    json.Key("sluiten").Bool(spel_.Sluiten);
    json.Key("status").Int(spel_.SpelStatus);
    if (taken) {
      json.Key("taken").Bool(*taken);
    }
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

// The window's timers and their intervals in milliseconds: the pictures' change while a set is
// entered or computed, the exercise clock, and the wait for a second digit typed on the
// calculator. The rules say when each runs.
val TimerIntervals() {
  val intervals = val::object();
  intervals.set("PlaatjesTimer", 700);
  intervals.set("StatusTimer", 1000);
  intervals.set("DigitTimer", kDigitTickMs);
  return intervals;
}

std::string MessageTextOf(int nr) {
  return std::string(MessageText(nr, false));
}

}  // namespace

EMSCRIPTEN_BINDINGS(rekiplus_game) {
  emscripten::class_<Game>("Game")
      .constructor<bool>()
      .function("start", &Game::Start)
      .function("act", &Game::Act);
  emscripten::function("timerIntervals", &TimerIntervals);
  emscripten::function("messageText", &MessageTextOf);
  emscripten::constant("messageCount", kMessageCount);
  // The messages of the window's own commands "Info" and "Einde".
  emscripten::constant("kMsgInfo", static_cast<int>(kMsgInfo));
  emscripten::constant("kMsgVerlaten", static_cast<int>(kMsgVerlaten));
}

}  // namespace reki
