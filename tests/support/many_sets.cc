// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/many_sets.h"

#include <QFile>
#include <stdexcept>

#include "engine/grading.h"

namespace reki::testing {

GradedSet ManySet(int k) {
  GradedSet set;
  // Targets 1..999, then the next numbers: 1..10, 2..11, ... (eleven of them).
  set.target = 1 + (k - 1) % kMaxTarget;
  // Each block of kMaxTarget sets shifts the numbers by one. For example, k=1000 gives target 1 +
  // 999 % 999 = 1 and shift 1, so the numbers are 2..11. Eleven shifts allow k up to 10989.
  const int shift = (k - 1) / kMaxTarget;
  for (int i = 0; i < kNumberCount; ++i) {
    set.numbers[i] = 1 + i + shift;
  }
  // Each level takes one 64-bit linear congruential step and keeps the high bits, which vary more
  // than the low ones. The same k always gives the same levels.
  std::uint64_t random = static_cast<std::uint64_t>(k) * 2654435761u;
  for (auto& level : set.levels) {
    random = random * 6364136223846793005u + 1442695040888963407u;
    level = static_cast<std::uint8_t>((random >> 33) % kImpossibleLevel);
  }
  return set;
}

std::string ManySetsText(int count) {
  // The [Secties] list counts and numbers every name, and all the set sections follow after it.
  // Every line ends in CRLF.
  std::string list = "[Secties]\r\nAantal=" + std::to_string(count) + "\r\n";
  std::string sections;
  for (int k = 1; k <= count; ++k) {
    const GradedSet set = ManySet(k);
    const std::string name = SetNaam(set.numbers, set.target);
    // The two packed halves become keys 1 and 2 of the set's own section.
    const PackedResults packed = PackResults(set);
    list += std::to_string(k) + "=" + name + "\r\n";
    sections += "\r\n[" + name + "]\r\n1=" + packed.a + "\r\n2=" + packed.b + "\r\n";
  }
  return list + sections;
}

void WriteBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  // Truncate drops any longer earlier contents. A failed open or a short write throws rather than
  // leaving a partial file unnoticed.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size())) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

}  // namespace reki::testing
