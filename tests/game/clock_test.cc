// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>

#include "dialogs/message_table.h"
#include "tests/game/play_fixture.h"
#include "tests/support/dialog_script.h"
#include "tests/support/what_a_person_sees.h"

namespace reki {
namespace {

using testing::Click;
using testing::DialogScript;
using testing::DialogStep;

using ClockTest = testing::PlayTest;

const QString kTimeIsUp = MessageQText(kMsgTijdVerstreken, false);

TEST_F(ClockTest, TimersHaveTheirIntervals) {
  EXPECT_EQ(Form().StatusTimer->Interval(), 1000);
  EXPECT_EQ(Form().PlaatjesTimer->Interval(), 700);
  EXPECT_EQ(Gauge()->maximum(), 120);
}

TEST_F(ClockTest, The120thTickEndsTheExerciseWithTheSolutions) {
  StartExercise(" 1 :  2 :  3 :  4");
  TickClock(119);
  EXPECT_EQ(Gauge()->value(), 119);
  EXPECT_EQ(Form().SpelStatus, kOpgaveMaken);
  DialogScript script({Click("OKButton")});
  TickClock();
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(script.Seen(), QStringList{kTimeIsUp});
  EXPECT_EQ(Form().SpelStatus, kOplossingTonen);
  EXPECT_EQ(Solutions(), testing::kSolutions1234);
  EXPECT_EQ(Form().FoutAantal, 1);
  EXPECT_EQ(Control<QLabel>("FoutAantalLabel")->text(), "1");
  EXPECT_FALSE(Form().StatusTimer->Enabled());
  EXPECT_FALSE(Form().DirectTonen);
}

// A question open at 118 holds the clock at 119; once it is answered "Nee" the next tick ends
// the exercise.
TEST_F(ClockTest, OpenMessageHoldsTheClockOneSecondShortOfTheEnd) {
  StartExercise(" 1 :  2 :  3 :  4");
  TickClock(118);
  QList<int> whileOpen;
  DialogScript script({DialogStep{"NeeButton",
                                  [&] {
                                    for (int i = 0; i < 3; ++i) {
                                      TickClock();
                                      whileOpen.append(Gauge()->value());
                                    }
                                  }},
                       Click("OKButton")});
  Press({"OplossingButton"});
  EXPECT_EQ(whileOpen, (QList<int>{119, 119, 119}));
  EXPECT_EQ(Form().SpelStatus, kOpgaveMaken);
  EXPECT_EQ(Form().FoutAantal, 0);
  TickClock();
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(script.Seen().back(), kTimeIsUp);
  EXPECT_EQ(Form().SpelStatus, kOplossingTonen);
  EXPECT_EQ(Form().FoutAantal, 1);
}

// The help box is no message: the clock runs out behind it and its notice opens on top.
TEST_F(ClockTest, HelpBoxDoesNotHoldTheClock) {
  StartExercise(" 1 :  2 :  3 :  4");
  TickClock(118);
  DialogScript script({DialogStep{"OK", [&] { TickClock(2); }}, Click("OKButton")});
  Press({"RekenHelpButton"});
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(script.Seen().back(), kTimeIsUp);
  EXPECT_EQ(Form().SpelStatus, kOplossingTonen);
}

// After a right answer the clock runs again under message 9 but stops at 119, and either answer
// stops it before it can end the exercise as a wrong one.
TEST_F(ClockTest, RightAnswerAtTheLastSecondIsNeverCountedWrong) {
  for (const char* answer : {"JaButton", "NeeButton"}) {
    SCOPED_TRACE(answer);
    StartExercise(" 1 :  2 :  3 :  4");
    TickClock(118);
    int held = 0;
    DialogScript script({DialogStep{answer, [&] {
                                      TickClock(5);
                                      held = Gauge()->value();
                                    }}});
    Press({"G1", "PlusButton", "G2", "R1", "PlusButton", "G3", "R2", "MaalButton", "G4"});
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(held, 119);
    EXPECT_FALSE(Form().StatusTimer->Enabled());
    EXPECT_EQ(Form().FoutAantal, 0);
    Form().ZetSpelStatus(kNiveauKiezen);
  }
  EXPECT_EQ(Form().GoedAantal, 2);
}

// One corner per tick in a fixed round, continued where it stopped when the timer runs again.
TEST_F(ClockTest, PicturesChangeOneCornerPerTickInTurn) {
  Form().Getallen = {11, 22, 33, 44, 55, 66, 77, 88, 99, 98};
  QLabel* corners[] = {Control<QLabel>("PlaatjeLabel1"), Control<QLabel>("PlaatjeLabel2"),
                       Control<QLabel>("PlaatjeLabel3"), Control<QLabel>("PlaatjeLabel4")};
  const int expectedCorner[] = {0, 1, 2, 3, 0, 1};
  for (int tick = 0; tick < 6; ++tick) {
    if (tick == 5) {
      // A pause in another status, then entering the numbers again.
      Form().ZetSpelStatus(kNiveauKiezen);
      Form().ZetSpelStatus(kInvoeren);
    }
    for (QLabel* corner : corners) {
      corner->setText("-");
    }
    TickPictures();
    for (int i = 0; i < 4; ++i) {
      const bool changed = i == expectedCorner[tick];
      EXPECT_EQ(corners[i]->text() != "-", changed) << "tick " << tick + 1 << " corner " << i + 1;
      if (changed) {
        const int shown = corners[i]->text().toInt();
        EXPECT_NE(std::find(Form().Getallen.begin(), Form().Getallen.end(), shown),
                  Form().Getallen.end())
            << shown;
      }
    }
  }
  EXPECT_EQ(Form().PlaatjeFase, 2);
}

TEST_F(ClockTest, PictureLabelsHaveTheirPlacesAndColours) {
  struct Picture {
    const char* name;
    QRect geometry;
    QColor colour;
  };
  const Picture pictures[] = {
      {"PlaatjeLabel1", {8, 8, 48, 59}, QColor(0, 255, 0)},
      {"PlaatjeLabel2", {128, 8, 48, 59}, QColor(255, 0, 0)},
      {"PlaatjeLabel3", {8, 136, 48, 59}, QColor(0, 0, 255)},
      {"PlaatjeLabel4", {128, 136, 48, 59}, QColor(255, 255, 0)},
      {"QuotumLabel1", {24, 32, 144, 118}, QColor(0, 0, 0)},
  };
  for (const Picture& picture : pictures) {
    QLabel* label = Control<QLabel>(picture.name);
    label->ensurePolished();
    EXPECT_EQ(label->geometry(), picture.geometry) << picture.name;
    EXPECT_EQ(label->palette().color(QPalette::WindowText), picture.colour) << picture.name;
    EXPECT_EQ(label->alignment(), Qt::AlignCenter) << picture.name;
  }
}

// Every number of the pictures, the calculator and the bottom strip shows whole and large, at both
// sizes of the window and with targets of one to three digits.
TEST_F(ClockTest, EveryNumberShowsWholeAtBothSizes) {
  Form().Getallen = {90, 91, 92, 93, 94, 95, 96, 97, 98, 99};  // two digits in every corner
  const auto expectWhole = [this](const char* panelName) {
    for (QWidget* control : Control<QWidget>(panelName)->findChildren<QWidget*>()) {
      EXPECT_EQ(testing::TextOverflow(control), 0)
          << testing::Describe(control).toStdString() << " in " << panelName;
    }
  };
  for (const char* target : {"24", "100", "997"}) {
    for (const char* size : {"Normaal1", "Groot1"}) {
      SCOPED_TRACE(std::string(target) + " " + size);
      Control<QAction>(size)->trigger();
      Form().ZetSpelStatus(kNiveauKiezen);
      Form().ZetSpelStatus(kInvoeren);
      Control<QLineEdit>("QuotumEdit")->setText(target);
      Form().ZetSpelStatus(kInvoeren);  // the pictures take the target
      for (int corner = 0; corner < 4; ++corner) {
        TickPictures();
      }
      EXPECT_EQ(Control<QLabel>("QuotumLabel1")->text(), target);
      expectWhole("PlaatjesPanel");

      Form().ZetSpelStatus(kNiveauKiezen);
      StartExercise("90 : 97 : 98 : 99");
      expectWhole("PlaatjesPanel");
      expectWhole("RekenPanel");
      expectWhole("StatusPanel");
      EXPECT_GE(QFontInfo(Control<QLabel>("QuotumLabel1")->font()).pixelSize(), 48);
      for (const char* corner : {"PlaatjeLabel1", "PlaatjeLabel4"}) {
        EXPECT_GE(QFontInfo(Control<QLabel>(corner)->font()).pixelSize(), 36) << corner;
      }
      Form().ZetSpelStatus(kOplossingTonen);
      expectWhole("AntwoordPanel");
    }
  }
}

// The contrast ratio of two colours as the web's accessibility guidelines define it: 1 for equal
// colours, 21 for black on white; 4.5 is the least for normal text.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](int value) {
      const double v = value / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The percentage text of both gauges can be read at every value: over the filled part as well as
// over the rest, its best pixel stands out from the bar behind it as normal text must.
TEST_F(ClockTest, GaugeTextCanBeReadOverTheFillAndOverTheRest) {
  Form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
  struct Gauge {
    const char* name;
    int status;  // shows it
  };
  for (const Gauge& shown : {Gauge{"TijdGauge", kOpgaveMaken}, Gauge{"WachtGauge", kBerekenen}}) {
    Form().ZetSpelStatus(kNiveauKiezen);
    Form().ZetSpelStatus(shown.status);
    QProgressBar* gauge = Control<QProgressBar>(shown.name);
    for (const int percent : {0, 30, 50, 70, 100}) {
      SCOPED_TRACE(std::string(shown.name) + " at " + std::to_string(percent) + "%");
      gauge->setValue(gauge->maximum() * percent / 100);
      const QImage image = gauge->grab().toImage();
      const int textWidth = QFontMetrics(gauge->font()).horizontalAdvance(gauge->text());
      const int left = (gauge->width() - textWidth) / 2;
      // Per column of the text, the bar behind it is read just inside the border.
      double overFill = 0;
      double overRest = 0;
      int fillColumns = 0;
      int restColumns = 0;
      for (int x = left; x < left + textWidth; ++x) {
        const QColor bar = image.pixelColor(x, 1);
        const bool filled = bar.blue() > 128 && bar.red() < 128 && bar.green() < 128;
        double best = 0;
        for (int y = 2; y < image.height() - 2; ++y) {
          best = std::max(best, Contrast(image.pixelColor(x, y), bar));
        }
        double& region = filled ? overFill : overRest;
        region = std::max(region, best);
        ++(filled ? fillColumns : restColumns);
      }
      if (fillColumns > 2) {
        EXPECT_GE(overFill, 4.5) << "over the fill";
      }
      if (restColumns > 2) {
        EXPECT_GE(overRest, 4.5) << "over the rest";
      }
    }
  }
}

}  // namespace
}  // namespace reki
