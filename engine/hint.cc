// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/hint.h"

#include <cctype>
#include <limits>

#include "engine/step_text.h"

namespace reki {
namespace {

// Reads the pieces of a written step from left to right.
class StepReader {
 public:
  // ParseStep calls Value, Operation, Value, Equals, Value and End in that order; each call reads
  // on from where the previous one stopped.
  explicit StepReader(std::string_view text) : text_(text) {}

  Fraction Value() {
    SkipSpaces();
    // A minus sign is taken only as the first character after the blanks, so "-3" reads as minus
    // three while "- 3" is refused by Digits.
    const bool negative = Take('-');
    const std::int64_t numerator = Digits();
    std::int64_t denominator = 1;
    // No blanks are skipped before the bar: "4/5" is the fraction four fifths, while "4 /5" is the
    // number 4 followed by the operation /.
    if (Take('/')) {
      denominator = Digits();
    }
    if (denominator == 0) {
      Refuse();
    }
    // Digits keeps both parts within the int32 maximum, so the casts and the negation fit.
    const auto n = static_cast<std::int32_t>(negative ? -numerator : numerator);
    const auto d = static_cast<std::int32_t>(denominator);
    // Values come back in lowest terms with a positive denominator, so "6/4" reads as 3/2 and
    // "0/7" as 0/1, the form CalculateStep gives.
    const std::int32_t divisor = ReduceDivisor(n, d);
    return Fraction{n / divisor, d / divisor};
  }

  OpCode Operation() {
    SkipSpaces();
    switch (Next()) {
      case '+':
        return kOpPlus;
      case '-':
        return kOpMinus;
      case 'x':
      case 'X':
      case '*':
        return kOpTimes;
      case ':':
      case '/':
        return kOpDivide;
      default:
        // Refuse never returns, so no case falls out of the switch.
        Refuse();
    }
  }

  void Equals() {
    SkipSpaces();
    if (!Take('=')) {
      Refuse();
    }
  }

  void End() {
    SkipSpaces();
    // Trailing blanks are allowed; any other character left over is refused.
    if (pos_ != text_.size()) {
      Refuse();
    }
  }

 private:
  [[noreturn]] void Refuse() const {
    throw StepError("stap '" + std::string(text_) +
                    "' is niet te lezen; schrijf een stap als '4 + 5 = 9'");
  }

  char Next() {
    if (pos_ >= text_.size()) {
      Refuse();
    }
    return text_[pos_++];
  }

  bool Take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  // A whole number that fits 32 bits.
  std::int64_t Digits() {
    std::int64_t value = 0;
    std::size_t count = 0;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])) != 0) {
      value = value * 10 + (text_[pos_++] - '0');
      // Checked after each digit, so the value never grows past ten digits: "2147483648" is
      // refused on its last digit.
      if (value > std::numeric_limits<std::int32_t>::max()) {
        Refuse();
      }
      ++count;
    }
    if (count == 0) {
      Refuse();
    }
    return value;
  }

  void SkipSpaces() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
      ++pos_;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

CalcStep AsCalcStep(const SolutionStep& step) {
  return CalcStep{step.left, step.right, static_cast<std::uint8_t>(step.op)};
}

// Takes a value out of the free values; false when it is not among them.
bool TakeFree(Position& position, const Fraction& value) {
  // The last free value fills the freed slot, so the order of the free values changes; only the
  // first of equal values goes, so 5 + 5 needs two free fives.
  for (int i = 0; i < position.valueCount; ++i) {
    if (position.values[i] == value) {
      position.values[i] = position.values[--position.valueCount];
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<SolutionStep> HintStep(const Position& position) {
  const std::optional<Way> way = PreferredWay(position);
  // A way of zero steps gives no hint either.
  if (!way || way->stepCount == 0) {
    return std::nullopt;
  }
  return way->steps[0];
}

std::string StepNotation(const SolutionStep& step) {
  return FullStepText(AsCalcStep(step), 2, true);
}

std::string DeadEndText(std::int32_t target) {
  return "Zo kom je niet op " + std::to_string(target) + ".";
}

SolutionStep ParseStep(std::string_view text) {
  StepReader reader(text);
  SolutionStep step;
  step.left = reader.Value();
  step.op = reader.Operation();
  step.right = reader.Value();
  reader.Equals();
  step.result = reader.Value();
  reader.End();
  return step;
}

Position PositionAfter(const std::array<std::int32_t, 4>& numbers, std::int32_t target,
                       std::span<const SolutionStep> steps) {
  if (steps.size() >= kMaxWaySteps) {
    throw StepError("geef hoogstens " + std::to_string(kMaxWaySteps - 1) +
                    " stappen: de laatste stap maakt de opgave af");
  }
  Position position = FreshPosition(numbers, target);
  for (const SolutionStep& step : steps) {
    const std::string sum =
        FractionText(step.left) + ' ' + OpChar(step.op) + ' ' + FractionText(step.right);
    // The left operand is taken before the right, so the message names the first one that is
    // missing; position is local, so a refused step leaves nothing behind.
    for (const Fraction& operand : {step.left, step.right}) {
      if (!TakeFree(position, operand)) {
        throw StepError("stap '" + sum + "' gebruikt " + FractionText(operand) +
                        ", maar dat getal is niet (meer) vrij");
      }
    }
    const Fraction result = CalculateStep(AsCalcStep(step));
    if (result.denominator == 0) {
      throw StepError("stap '" + sum + "' deelt door 0");
    }
    // Fractions compare field by field, so step.result must be in lowest terms with a positive
    // denominator, as ParseStep gives it.
    if (result != step.result) {
      throw StepError("stap '" + sum + " = " + FractionText(step.result) + "' klopt niet: " + sum +
                      " = " + FractionText(result));
    }
    position.values[position.valueCount++] = result;
  }
  return position;
}

}  // namespace reki
