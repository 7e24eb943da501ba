// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "rules/screen.h"

namespace reki {
namespace {

// The ten panels checked for every status. A panel that a row of kExpected does not list as shown
// or kept is expected to be hidden.
const char* const kPanels[] = {"AanmaakPanel",  "GridPanel",     "NiveauPanel", "RekenPanel",
                               "AntwoordPanel", "PlaatjesPanel", "DocentPanel", "GoedFoutPanel",
                               "StatusPanel",   "InfoPanel"};
const char* const kMenuItems[] = {"Bereken1",   "Annuleren1",    "Anders1",
                                  "Oplossing1", "OpgaveKiezen1", "NiveauKiezen1"};

// What a property of a control becomes: shown (or enabled), hidden (or disabled), or as it was.
enum class Becomes { kOn, kOff, kKept };

// An empty optional means the status leaves the property alone, and a set one means on or off. For
// example, nullopt gives kKept, true gives kOn and false gives kOff.
Becomes Of(const std::optional<bool>& value) {
  return !value ? Becomes::kKept : *value ? Becomes::kOn : Becomes::kOff;
}

// Indexes a status description by control name, so the checks below can look a control up and
// treat an absent one as kept.
std::map<std::string, ControlState> ByName(const StatusScreen& screen) {
  std::map<std::string, ControlState> controls;
  for (const ControlState& state : screen.controls) {
    // emplace returns false for a name already in the map, which flags a control described twice.
    EXPECT_TRUE(controls.emplace(std::string(state.control), state).second)
        << state.control << " is described twice";
    // A row with neither visibility nor enabling set would change nothing, so it counts as a fault
    // in the description.
    EXPECT_TRUE(state.visible || state.enabled) << state.control << " is described without change";
  }
  return controls;
}

// A control missing from the description keeps its visibility, and so does one whose row sets only
// its enabling.
Becomes Visibility(const std::map<std::string, ControlState>& controls, const std::string& name) {
  const auto found = controls.find(name);
  return found == controls.end() ? Becomes::kKept : Of(found->second.visible);
}

Becomes Enabling(const std::map<std::string, ControlState>& controls, const std::string& name) {
  const auto found = controls.find(name);
  return found == controls.end() ? Becomes::kKept : Of(found->second.enabled);
}

// The expected screen of one status. Panels and menu items are listed as shown or kept, and every
// other name in kPanels or kMenuItems is expected hidden. plaatjesLeft is the left position given
// to the pictures panel, or nullopt when it stays put. The two timers are given as Becomes
// directly.
struct ExpectedScreen {
  int status;
  std::set<std::string> panelsShown;
  std::set<std::string> panelsKept;  // all other panels hidden
  std::set<std::string> menuItemsShown;
  std::set<std::string> menuItemsKept;  // all other status-driven items hidden
  std::optional<int> plaatjesLeft;
  Becomes plaatjesTimer;
  Becomes statusTimer;
};

// Lets gtest print a failing parameter by its status number instead of its raw bytes.
void PrintTo(const ExpectedScreen& expected, std::ostream* out) {
  *out << "status " << expected.status;
}

// Fields follow the order of ExpectedScreen. For example, kNiveauKiezen shows NiveauPanel and
// RekenPanel, keeps GoedFoutPanel and InfoPanel, and hides the other six panels. It also shows
// OpgaveKiezen1 and NiveauKiezen1, hides the other four items, moves the pictures to
// window_layout::kRightColumn and turns both timers off.
const ExpectedScreen kExpected[] = {
    {kBerekenen,
     {"AanmaakPanel", "PlaatjesPanel", "InfoPanel"},
     {},
     {"Annuleren1"},
     {},
     std::nullopt,
     Becomes::kOn,
     Becomes::kKept},
    {kInvoeren,
     {"AanmaakPanel", "PlaatjesPanel", "InfoPanel"},
     {},
     {"Annuleren1"},
     {},
     std::nullopt,
     Becomes::kOn,
     Becomes::kKept},
    {kSetKiezen,
     {"GridPanel", "InfoPanel"},
     {},
     {"Anders1"},
     {},
     std::nullopt,
     Becomes::kOff,
     Becomes::kKept},
    // The level choice decides between the information and the score itself.
    {kNiveauKiezen,
     {"NiveauPanel", "RekenPanel"},
     {"GoedFoutPanel", "InfoPanel"},
     {"OpgaveKiezen1", "NiveauKiezen1"},
     {},
     window_layout::kRightColumn,
     Becomes::kOff,
     Becomes::kOff},
    {kOpgaveMaken,
     {"RekenPanel", "PlaatjesPanel", "StatusPanel"},
     {},
     {"Oplossing1"},
     {},
     window_layout::kLeftColumn,
     Becomes::kOff,
     Becomes::kOn},
    // After the solutions the menu items stay as the status before them left them.
    {kOplossingTonen,
     {"RekenPanel", "AntwoordPanel", "GoedFoutPanel"},
     {},
     {},
     {"OpgaveKiezen1", "NiveauKiezen1"},
     window_layout::kRightColumn,
     Becomes::kOff,
     Becomes::kOff},
    {kDocentModus,
     {"AntwoordPanel", "DocentPanel", "InfoPanel"},
     {},
     {},
     {},
     std::nullopt,
     Becomes::kOff,
     Becomes::kOff},
};

class StatusScreenTest : public ::testing::TestWithParam<ExpectedScreen> {};

TEST_P(StatusScreenTest, ShowsItsPanelsMenuItemsAndTimers) {
  const ExpectedScreen& expected = GetParam();
  const std::optional<StatusScreen> screen = DescribeStatus(expected.status);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->status, expected.status);
  const auto controls = ByName(*screen);
  for (const char* panel : kPanels) {
    // panelsShown is checked first, so a name placed in both sets counts as shown.
    const Becomes wanted = expected.panelsShown.count(panel)  ? Becomes::kOn
                           : expected.panelsKept.count(panel) ? Becomes::kKept
                                                              : Becomes::kOff;
    EXPECT_EQ(Visibility(controls, panel), wanted) << panel;
  }
  for (const char* item : kMenuItems) {
    const Becomes wanted = expected.menuItemsShown.count(item)  ? Becomes::kOn
                           : expected.menuItemsKept.count(item) ? Becomes::kKept
                                                                : Becomes::kOff;
    EXPECT_EQ(Visibility(controls, item), wanted) << item;
  }
  // Compared as optionals: a status that does not move the pictures must report nullopt, not a
  // position.
  EXPECT_EQ(screen->actions.plaatjesLeft, expected.plaatjesLeft);
  EXPECT_EQ(Enabling(controls, "PlaatjesTimer"), expected.plaatjesTimer);
  EXPECT_EQ(Enabling(controls, "StatusTimer"), expected.statusTimer);
}

// Names each instance by its status number, so a failing case shows which status it was.
INSTANTIATE_TEST_SUITE_P(AllStatuses, StatusScreenTest, ::testing::ValuesIn(kExpected),
                         [](const auto& info) { return std::to_string(info.param.status); });

TEST(StatusScreen, ValuesThatAreNoStatusDescribeNothing) {
  // Each of these values must give an empty optional. The tests that dereference DescribeStatus
  // pass it only statuses.
  for (int value : {0, -10, 12, 21, 60, 1000}) {
    EXPECT_FALSE(DescribeStatus(value)) << value;
  }
}

// Computing hides the button, shows the gauge and locks the edits, and entering numbers reverses
// all three. The grid and exercise statuses leave these controls untouched.
TEST(StatusScreen, TheGaugeTakesTheButtonsPlaceWhileComputing) {
  struct Row {
    int status;
    Becomes button, gauge, edits;
  };
  for (const Row& row : {Row{kBerekenen, Becomes::kOff, Becomes::kOn, Becomes::kOff},
                         Row{kInvoeren, Becomes::kOn, Becomes::kOff, Becomes::kOn},
                         Row{kSetKiezen, Becomes::kKept, Becomes::kKept, Becomes::kKept},
                         Row{kOpgaveMaken, Becomes::kKept, Becomes::kKept, Becomes::kKept}}) {
    SCOPED_TRACE(row.status);
    const auto controls = ByName(*DescribeStatus(row.status));
    EXPECT_EQ(Visibility(controls, "BerekenButton"), row.button);
    EXPECT_EQ(Visibility(controls, "WachtGauge"), row.gauge);
    EXPECT_EQ(Enabling(controls, "QuotumEdit"), row.edits);
    // The name with the asterisk is a single row of the description and is looked up literally.
    EXPECT_EQ(Enabling(controls, "GetalEdit*"), row.edits);
  }
}

TEST(StatusScreen, OnlyAnExerciseEnablesTheCalculator) {
  const char* const numbersAndOperations[] = {"G1",         "G2",         "G3",
                                              "G4",         "PlusButton", "MinButton",
                                              "MaalButton", "DeelButton", "OplossingButton",
                                              "TipButton"};
  for (int status : kStatuses) {
    SCOPED_TRACE(status);
    const auto controls = ByName(*DescribeStatus(status));
    // The teacher panel and the set screens leave the calculator as they found it.
    const bool leaves = status == kBerekenen || status == kInvoeren || status == kSetKiezen ||
                        status == kDocentModus;
    for (const char* control : numbersAndOperations) {
      // Three outcomes per status. For example, kNiveauKiezen is neither in leaves nor
      // kOpgaveMaken, so G1 must become kOff, while kOpgaveMaken turns it on.
      EXPECT_EQ(Enabling(controls, control), leaves                   ? Becomes::kKept
                                             : status == kOpgaveMaken ? Becomes::kOn
                                                                      : Becomes::kOff)
          << control;
    }
    // The results are enabled by the steps of an answer, never by a status.
    for (const char* result : {"R1", "R2", "R3"}) {
      // The results never get kOn here: they are either kept or turned off.
      EXPECT_EQ(Enabling(controls, result), leaves ? Becomes::kKept : Becomes::kOff) << result;
    }
  }
}

// Only panels the description turns on are counted; kept panels add nothing to the count.
TEST(StatusScreen, AtMostThreePanelsShowAtATime) {
  for (int status : kStatuses) {
    const auto controls = ByName(*DescribeStatus(status));
    int shown = 0;
    for (const char* panel : kPanels) {
      shown += Visibility(controls, panel) == Becomes::kOn ? 1 : 0;
    }
    EXPECT_LE(shown, 3) << status;
  }
}

// Both front ends find the controls by these names in the main window's form definition, so a
// control renamed there and not here would silently stop following the status.
TEST(StatusScreen, NamesControlsOfTheMainWindowsForm) {
  std::ifstream file(REKI_MAIN_FORM);
  ASSERT_TRUE(file) << REKI_MAIN_FORM;
  // The whole form is read into one string so that each control name can be searched in it with
  // find.
  std::stringstream form;
  form << file.rdbuf();
  // Made by the window itself rather than by the form: its timers and the ten number fields.
  const std::set<std::string_view> madeByTheWindow = {"PlaatjesTimer", "StatusTimer", "GetalEdit*"};
  // Each row's control must occur as a name="..." attribute somewhere in the form text. This is a
  // plain substring match, so its place in the form is not checked.
  for (const ControlRow& row : kControlTable) {
    if (madeByTheWindow.count(row.control) == 0) {
      EXPECT_NE(form.str().find("name=\"" + std::string(row.control) + "\""), std::string::npos)
          << row.control;
    }
  }
}

}  // namespace
}  // namespace reki
