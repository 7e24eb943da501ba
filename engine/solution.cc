// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solution.h"

#include <algorithm>

namespace reki {
namespace {

// Bundles the operation's code with the value Calculate works out for left and right, so each step
// carries its own result for the next step to use.
SolutionStep Step(Fraction left, char op, Fraction right) {
  return {left, CodeOfChar(op), right, Calculate(left, right, op)};
}

// A number of a solution line: its decimal text, cut to two characters.
std::string NumberText(std::int32_t n) {
  // Only the first two characters are kept, so a three-digit number such as 100 shows as 10.
  return FractionText(Fraction{n, 1}).substr(0, 2);
}

}  // namespace

Solution MakeSolution(Shape shape, const std::array<std::int32_t, 4>& numbers,
                      const std::array<char, 3>& ops) {
  Solution s{numbers, shape, ops, {}};
  const auto [a, b, c, d] = numbers;
  const auto [o1, o2, o3] = ops;
  const SolutionStep ab = Step(Fraction{a, 1}, o1, Fraction{b, 1});
  SolutionStep second;
  SolutionStep last;
  // The shape decides how c, d and the result of a o1 b meet. kTypeII builds c o2 d on its own and
  // joins it to ab with o3. kTypeIII and kTypeIV put c left of ab under o2. kTypeIV and kTypeV put
  // d left of the other value under o3.
  switch (shape) {
    case Shape::kTypeI:
      second = Step(ab.result, o2, Fraction{c, 1});
      last = Step(second.result, o3, Fraction{d, 1});
      break;
    case Shape::kTypeII:
      second = Step(Fraction{c, 1}, o2, Fraction{d, 1});
      last = Step(ab.result, o3, second.result);
      break;
    case Shape::kTypeIII:
      second = Step(Fraction{c, 1}, o2, ab.result);
      last = Step(second.result, o3, Fraction{d, 1});
      break;
    case Shape::kTypeIV:
      second = Step(Fraction{c, 1}, o2, ab.result);
      last = Step(Fraction{d, 1}, o3, second.result);
      break;
    case Shape::kTypeV:
      second = Step(ab.result, o2, Fraction{c, 1});
      last = Step(Fraction{d, 1}, o3, second.result);
      break;
  }
  // Kept in the order they are built, so steps[2] holds the value of the whole solution.
  s.steps = {ab, second, last};
  return s;
}

std::string SolutionLine(const Solution& s) {
  const std::string a = NumberText(s.numbers[0]);
  const std::string b = NumberText(s.numbers[1]);
  const std::string c = NumberText(s.numbers[2]);
  const std::string d = NumberText(s.numbers[3]);
  const std::string o1(1, s.ops[0]);
  const std::string o2(1, s.ops[1]);
  const std::string o3(1, s.ops[2]);
  const std::string pair = "(" + a + " " + o1 + " " + b + ")";
  std::string line;
  switch (s.shape) {
    case Shape::kTypeI:
      // Each shape writes its operands in the order MakeSolution combines them. For example,
      // kTypeII with 3, 1, 2, 4 and operations +, +, x gives (3 + 1) x (2 + 4).
      line = "(" + pair + " " + o2 + " " + c + ") " + o3 + " " + d;
      break;
    case Shape::kTypeII:
      line = pair + " " + o3 + " (" + c + " " + o2 + " " + d + ")";
      break;
    case Shape::kTypeIII:
      line = "(" + c + " " + o2 + " " + pair + ") " + o3 + " " + d;
      break;
    case Shape::kTypeIV:
      line = d + " " + o3 + " (" + c + " " + o2 + " " + pair + ")";
      break;
    case Shape::kTypeV:
      line = d + " " + o3 + " (" + pair + " " + o2 + " " + c + ")";
      break;
  }
  line += " = " + FractionText(s.steps[2].result);
  // The cut comes after " = " and the value are added, so a long line can lose some or all of its
  // value.
  return line.substr(0, kSolutionLineLength);
}

bool IsPlainSolution(const Solution& s) {
  // Plain iterator algorithms: the page's standard library has no ranges versions of them.
  return std::all_of(s.steps.begin(), s.steps.end(), IsPlainStep);
}

}  // namespace reki
