// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The list of stored sets on set files of 500, 2,000 and 9,999 sets (the most the game stores):
// `rekicalc sets` as text and as JSON, and the game's saved-set grid, from the click on "Andere
// getallen" in the level choice to the grid painted (offscreen).
// Run: build/bench/set_file_bench [--benchmark_filter=Grid]
// The grid as a screen reader's user meets it, with the accessibility bridge on, in an X server:
//   QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 xvfb-run -a dbus-run-session --
//     build/bench/set_file_bench --benchmark_filter=Grid  (one line)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <sstream>

#include "cli/rekicalc_app.h"
#include "cli/worksheet_pdf.h"
#include "game/forms.h"
#include "tests/support/many_sets.h"

namespace {

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

// The set file with `count` sets, made once per count.
std::string SetFileWith(int count) {
  static std::map<int, std::string> made;
  if (!made.count(count)) {
    const QString path = Folder().filePath(QStringLiteral("sets-%1.ini").arg(count));
    reki::testing::WriteBytes(path, reki::testing::ManySetsText(count));
    made[count] = path.toStdString();
  }
  return made[count];
}

void RunRekicalc(benchmark::State& state, std::vector<std::string> args) {
  args.push_back("--file");
  args.push_back(SetFileWith(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    if (reki::cli::RunRekicalc(args, out, err, reki::cli::RenderWorksheetPdf) != 0) {
      state.SkipWithError(err.str().c_str());
      break;
    }
    benchmark::DoNotOptimize(out.str().size());
  }
}

void BM_RekicalcSets(benchmark::State& state) {
  RunRekicalc(state, {"sets"});
}
BENCHMARK(BM_RekicalcSets)->Arg(500)->Arg(2000)->Arg(9999)->Unit(benchmark::kMillisecond);

void BM_RekicalcSetsJson(benchmark::State& state) {
  RunRekicalc(state, {"sets", "--json"});
}
BENCHMARK(BM_RekicalcSetsJson)->Arg(500)->Arg(2000)->Arg(9999)->Unit(benchmark::kMillisecond);

void BM_Grid(benchmark::State& state) {
  const QString config = Folder().filePath(QStringLiteral("config-%1").arg(state.range(0)));
  QDir().mkpath(config);
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
  reki::testing::WriteBytes(QDir(config).filePath(QStringLiteral("Rekiplus.ini")),
                            reki::testing::ManySetsText(static_cast<int>(state.range(0))));
  reki::Forms forms;
  reki::TRekitoSpelForm& form = forms.RekitoSpelForm;
  form.show();
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    form.ZetSpelStatus(reki::kNiveauKiezen);
    QApplication::processEvents();
    state.ResumeTiming();
    form.AndereGetallenButtonClick();
    QApplication::processEvents();  // layout and paint of the grid
  }
  if (form.SpelStatus != reki::kSetKiezen) {
    state.SkipWithError("the grid did not open");
  }
}
BENCHMARK(BM_Grid)->Arg(500)->Arg(2000)->Arg(9999)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Offscreen unless chosen otherwise (as xcb under Xvfb, with the accessibility bridge on).
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
