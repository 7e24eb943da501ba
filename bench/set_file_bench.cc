// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The list of stored sets on set files of 500, 2,000 and 9,999 sets (the most the game stores):
// `rekicalc sets` as text and as JSON, and the game's saved-set grid, from the click on "Andere
// getallen" in the level choice to the grid painted (offscreen).
// And the same on the largest file the reader takes: 9,999 sets and section lines up to just under
// 32 MB, with a store into it too, each run once, with the peak memory of the process.
// Run: build/bench/set_file_bench [--benchmark_filter=Grid]
// The grid as a screen reader's user meets it, with the accessibility bridge on, in an X server:
//   QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 xvfb-run -a dbus-run-session --
//     build/bench/set_file_bench --benchmark_filter=Grid  (one line)
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <sstream>

#include "cli/rekicalc_app.h"
#include "cli/worksheet_pdf.h"
#include "game/forms.h"
#include "platform/errors.h"
#include "platform/profile_file.h"
#include "sets/set_file.h"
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

// The largest set file the reader takes: 9,999 sets, then empty sections ("[p123]") up to 64 KB
// under the limit, as a file changed by hand or by another program may be. They are laid out as
// a save writes them, and the 64 KB leave room for the blank lines that a save adds between the
// sets, so that a store is not refused. Written piece by piece, so that making it adds nothing
// to the peak memory.
std::string SetFileNearTheSizeLimit() {
  static const std::string path = [] {
    const std::string sets = reki::testing::ManySetsText(reki::SetFile::kMaxSets);
    const std::string file = Folder().filePath(QStringLiteral("near-limit.ini")).toStdString();
    std::ofstream out(file, std::ios::binary);
    out << sets;
    std::size_t size = sets.size();
    for (int k = 0;; ++k) {
      const std::string section = "\r\n\r\n[p" + std::to_string(k) + "]\r\n";
      if (size + section.size() + 64 * 1024 > reki::ProfileFile::kMaxFileSize) {
        break;
      }
      out << section;
      size += section.size();
    }
    return file;
  }();
  return path;
}

// The peak memory of the process so far, in MB (the system keeps only the peak).
void CountPeakMemory(benchmark::State& state) {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void RunRekicalcOn(benchmark::State& state, std::vector<std::string> args,
                   const std::string& file) {
  args.push_back("--file");
  args.push_back(file);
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

void RunRekicalc(benchmark::State& state, std::vector<std::string> args) {
  RunRekicalcOn(state, std::move(args), SetFileWith(static_cast<int>(state.range(0))));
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

// The peak memory is that of the whole run so far: run each of these alone
// (--benchmark_filter=NearTheSizeLimit/Sets) for its own figure.
void BM_RekicalcSetsNearTheSizeLimit(benchmark::State& state) {
  RunRekicalcOn(state, {"sets"}, SetFileNearTheSizeLimit());
  CountPeakMemory(state);
}
BENCHMARK(BM_RekicalcSetsNearTheSizeLimit)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GridNearTheSizeLimit(benchmark::State& state) {
  const QString config = Folder().filePath(QStringLiteral("config-near-limit"));
  QDir().mkpath(config);
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
  QFile::remove(QDir(config).filePath(QStringLiteral("Rekiplus.ini")));
  QFile::copy(QString::fromStdString(SetFileNearTheSizeLimit()),
              QDir(config).filePath(QStringLiteral("Rekiplus.ini")));
  reki::Forms forms;
  reki::TRekitoSpelForm& form = forms.RekitoSpelForm;
  form.show();
  form.ZetSpelStatus(reki::kNiveauKiezen);
  QApplication::processEvents();
  for (auto _ : state) {
    form.AndereGetallenButtonClick();
    QApplication::processEvents();
  }
  CountPeakMemory(state);
}
BENCHMARK(BM_GridNearTheSizeLimit)->Iterations(1)->Unit(benchmark::kMillisecond);

// A set stored again (so the file keeps its size): read, change and write the whole file.
void BM_StoreNearTheSizeLimit(benchmark::State& state) {
  const QString file = Folder().filePath(QStringLiteral("store-near-limit.ini"));
  QFile::remove(file);
  QFile::copy(QString::fromStdString(SetFileNearTheSizeLimit()), file);
  const reki::SetFile sets(file.toStdString());
  for (auto _ : state) {
    try {
      sets.Store(reki::testing::ManySet(1));
    } catch (const reki::WriteError& error) {
      state.SkipWithError(error.what());
      break;
    }
  }
  CountPeakMemory(state);
}
BENCHMARK(BM_StoreNearTheSizeLimit)->Iterations(1)->Unit(benchmark::kMillisecond);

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
