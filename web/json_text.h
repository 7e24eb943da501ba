// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A JSON text written piece by piece: the page's script takes the game's changes in one text,
// which the browser parses far faster than it would take them object by object from the engine.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace reki {

class JsonText {
 public:
  JsonText& BeginObject() { return Open('{'); }
  JsonText& EndObject() { return Close('}'); }
  JsonText& BeginArray() { return Open('['); }
  JsonText& EndArray() { return Close(']'); }

  // A key of the object being written; its value comes next.
  JsonText& Key(std::string_view key) {
    String(key);
    text_ += ':';
    afterKey_ = true;
    return *this;
  }

  JsonText& String(std::string_view value) {
    Separate();
    text_ += '"';
    for (const char c : value) {
      switch (c) {
        case '"':
          text_ += "\\\"";
          break;
        case '\\':
          text_ += "\\\\";
          break;
        case '\n':
          text_ += "\\n";
          break;
        case '\r':
          text_ += "\\r";
          break;
        case '\t':
          text_ += "\\t";
          break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            text_ += escaped;
          } else {
            text_ += c;
          }
      }
    }
    text_ += '"';
    return *this;
  }

  JsonText& Int(long long value) { return Raw(std::to_string(value)); }
  JsonText& Bool(bool value) { return Raw(value ? "true" : "false"); }
  JsonText& Null() { return Raw("null"); }

  std::string Take() { return std::move(text_); }

 private:
  // A comma before every value but the first of its object or array, and none after a key.
  void Separate() {
    if (afterKey_) {
      afterKey_ = false;
    } else if (!text_.empty() && text_.back() != '{' && text_.back() != '[') {
      text_ += ',';
    }
  }

  JsonText& Open(char bracket) {
    Separate();
    text_ += bracket;
    return *this;
  }

  JsonText& Close(char bracket) {
    text_ += bracket;
    return *this;
  }

  JsonText& Raw(std::string_view value) {
    Separate();
    text_ += value;
    return *this;
  }

  std::string text_;
  bool afterKey_ = false;
};

}  // namespace reki
