// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing an exercise in the real window (offscreen), with "Alleen hele getallen" off and on: a
// draw and the way back to the level choice, from the fullest playable level of a set, for the
// targets 24 and 997. The first draw from a level with the option on works out which of its
// exercises have a whole-number way; BM_FirstDrawExtra measures that for the same levels.
// Run: build/bench/draw_bench
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QTemporaryDir>

#include "engine/grading.h"
#include "game/forms.h"
#include "ui_rekitospelform.h"

namespace reki {
namespace {

const NumberSet kTwoDigitNumbers = {3, 7, 12, 19, 25, 31, 44, 58, 77, 99};

struct BenchSet {
  NumberSet numbers;
  std::int32_t target;
};

const BenchSet kSets[] = {{kDefaultNumbers, 24}, {kTwoDigitNumbers, 997}};

int FullestPlayableLevel(const LevelLists& lists) {
  int fullest = 1;
  for (int level = 2; level < kImpossibleLevel; ++level) {
    if (lists[level - 1].size() > lists[fullest - 1].size()) {
      fullest = level;
    }
  }
  return fullest;
}

void BM_Draw(benchmark::State& state) {
  const BenchSet& set = kSets[state.range(0)];
  const bool wholeOnly = state.range(1) != 0;
  Forms forms;
  TRekitoSpelForm& form = forms.RekitoSpelForm;
  form.Getallen = set.numbers;
  form.Quotum = set.target;
  form.NiveauLijst = BuildLevelLists(set.numbers, GradeSet(set.numbers, set.target));
  const int level = FullestPlayableLevel(form.NiveauLijst);
  if (wholeOnly) {
    form.Form().AlleenHeleGetallen1->trigger();
  }
  form.ZetSpelStatus(kNiveauKiezen);
  form.Form().RadioGroup1Buttons->button(level - 1)->setChecked(true);
  form.RadioGroup1Click();
  // The first draw of the level, with the option on its measures; each draw as the window makes
  // it, drawn on its controls.
  const auto draw = [&form] {
    form.Rules().Act(Action::Press("OpgaveSelectButton"));
    form.DrawRules();
  };
  draw();
  for (auto _ : state) {
    form.ZetSpelStatus(kNiveauKiezen);
    draw();
  }
  if (form.SpelStatus != kOpgaveMaken) {
    state.SkipWithError("no exercise was drawn");
  }
  state.SetLabel("level " + std::to_string(level) + ", " +
                 std::to_string(form.Lijst(level).size()) + " exercises");
}
BENCHMARK(BM_Draw)
    ->ArgNames({"set", "whole"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_FirstDrawExtra(benchmark::State& state) {
  const BenchSet& set = kSets[state.range(0)];
  const LevelLists lists = BuildLevelLists(set.numbers, GradeSet(set.numbers, set.target));
  const std::vector<std::string>& list = lists[FullestPlayableLevel(lists) - 1];
  for (auto _ : state) {
    ExerciseMeasures measures;
    benchmark::DoNotOptimize(measures.WithWholeWay(list, set.target));
  }
}
BENCHMARK(BM_FirstDrawExtra)->ArgName("set")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace reki

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
