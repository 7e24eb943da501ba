// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/worksheet_pdf.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "cli/messages.h"
#include "cli/rekicalc_app.h"
#include "engine/grading.h"

namespace reki::cli {
namespace {

// Layout in millimetres, inside the page margins of an A4 sheet.
constexpr double kMarginMm = 15;
// 210 − 2 × 15 = 180 mm wide and 297 − 30 = 267 mm high, so the footer rule sits at 262 mm.
constexpr double kContentWidth = 210 - 2 * kMarginMm;
constexpr double kContentHeight = 297 - 2 * kMarginMm;
constexpr double kFooterTop = kContentHeight - 5;

constexpr double kFirstPageTop = 43;  // below the title, the name line and the instruction
constexpr double kNextPageTop = 12;   // below a short title
constexpr double kBlockWidth = 85;
// 180 − 2 × 85 = 10 mm between the two exercise columns.
constexpr double kColumnGap = kContentWidth - 2 * kBlockWidth;
constexpr double kBlockHeight = 43;
constexpr double kBoxSize = 12;
constexpr int kSteps = 3;
constexpr double kStepSpacing = 7;

constexpr double kAnswerTop = 26;
constexpr double kAnswerRowHeight = 8;
constexpr double kNumbersColumn = 20;
constexpr double kLevelColumn = 52;
constexpr double kDifficultyColumn = 78;
constexpr double kSolutionColumn = 106;

const QColor kGrey(110, 110, 110);

// Truncates, so only whole rows count: a partial row at the bottom would run into the footer.
int RowsBetween(double top, double bottom, double rowHeight) {
  return static_cast<int>((bottom - top) / rowHeight);
}

// How the exercises and the answer key fill pages.
struct Pagination {
  // (262 − 43) / 43 ≈ 5.09 gives 5 rows, so 10 exercises fit on the first page. (262 − 12) / 43 ≈
  // 5.81 also gives 5 rows, so 10 fit on each later page. (262 − 26) / 8 = 29.5 gives 29 answer
  // rows a page.
  int firstPageExercises = 2 * RowsBetween(kFirstPageTop, kFooterTop, kBlockHeight);
  int nextPageExercises = 2 * RowsBetween(kNextPageTop, kFooterTop, kBlockHeight);
  int answersPerPage = RowsBetween(kAnswerTop, kFooterTop, kAnswerRowHeight);

  // The first page always counts, even with no exercises, because DrawExercisePages always ends
  // one page. For example, 25 exercises leave a rest of 15, which gives 1 + (15 + 9) / 10 = 3
  // pages.
  int ExercisePages(int count) const {
    const int rest = std::max(0, count - firstPageExercises);
    return 1 + (rest + nextPageExercises - 1) / nextPageExercises;
  }
  // At least 1, because DrawAnswerPages ends a page even with no exercises. For example, 30
  // answers give (30 + 28) / 29 = 2 pages.
  int AnswerPages(int count) const {
    return std::max(1, (count + answersPerPage - 1) / answersPerPage);
  }
};

// Passes the size explicitly, so the whole std::string is decoded as UTF-8.
QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The four numbers of one exercise, three spaces apart, for the answer key's "Getallen" column.
QString NumbersText(const std::array<std::int32_t, 4>& numbers) {
  QStringList parts;
  for (const std::int32_t n : numbers) {
    parts << QString::number(n);
  }
  return parts.join(QStringLiteral("   "));
}

// All numbers of the set, one space apart, for the footer.
QString SetNumbersText(const NumberSet& numbers) {
  QStringList parts;
  for (const std::int32_t n : numbers) {
    parts << QString::number(n);
  }
  return parts.join(u' ');
}

QString LevelNamesText(const std::vector<int>& levels) {
  QStringList names;
  for (const int level : levels) {
    names << Utf8(std::string(LevelName(level)));
  }
  return names.join(QStringLiteral(", "));
}

QFont SheetFont(double points, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Draws on the pages of one worksheet, in millimetres from the top left of the printable area.
class SheetPainter {
 public:
  // Holds references only: the writer, the painter and the sheet must outlive it. pages_ is the
  // total announced in every footer, and page_ counts from 1.
  SheetPainter(QPdfWriter& writer, QPainter& painter, const Worksheet& sheet, int pages)
      : writer_(writer), painter_(painter), sheet_(sheet), pages_(pages) {}

  // Font and pen are set on every call because the painter is shared by all drawing calls and
  // keeps whatever the last one left.
  void Text(double x, double y, double w, double h, const QString& text, const QFont& font,
            int flags = Qt::AlignLeft | Qt::AlignVCenter, const QColor& color = Qt::black) {
    painter_.setFont(font);
    painter_.setPen(color);
    painter_.drawText(Rect(x, y, w, h), flags, text);
  }

  void Line(double x1, double y1, double x2, double y2, double widthMm = 0.25,
            const QColor& color = Qt::black) {
    painter_.setPen(QPen(color, Mm(widthMm)));
    painter_.drawLine(QPointF(Mm(x1), Mm(y1)), QPointF(Mm(x2), Mm(y2)));
  }

  // Clears the brush so the rectangle is only outlined and never filled with a brush left by
  // earlier drawing.
  void Box(double x, double y, double w, double h) {
    painter_.setPen(QPen(Qt::black, Mm(0.35)));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(Rect(x, y, w, h));
  }

  // The footer of the current page, then the next page.
  void EndPage() {
    // Every page's footer says "blad page_ van pages_", so the number of EndPage calls must equal
    // the total from Pagination, or the count in the footer is wrong.
    const QString where = tr("Rekito-werkblad · getallen %1 · resultaat %2")
                              .arg(SetNumbersText(sheet_.numbers))
                              .arg(sheet_.target);
    const QString which = tr("seed %1 · blad %2 van %3").arg(sheet_.seed).arg(page_).arg(pages_);
    Line(0, kFooterTop, kContentWidth, kFooterTop, 0.15, kGrey);
    Text(0, kFooterTop + 0.5, kContentWidth, 4.5, where, SheetFont(7.5),
         Qt::AlignLeft | Qt::AlignVCenter, kGrey);
    Text(0, kFooterTop + 0.5, kContentWidth, 4.5, which, SheetFont(7.5),
         Qt::AlignRight | Qt::AlignVCenter, kGrey);
    // No newPage after the last page, so the PDF does not end with a blank page.
    if (page_ < pages_) {
      writer_.newPage();
    }
    ++page_;
  }

 private:
  // The footer texts hold the non-ASCII "·", so they are decoded as UTF-8.
  static QString tr(const char* text) { return QString::fromUtf8(text); }
  // Converts millimetres to device units: at the 600 dpi set in RenderWorksheetPdf, 10 mm is 10 ×
  // 600 / 25.4 ≈ 236 units.
  double Mm(double mm) const { return mm * writer_.resolution() / 25.4; }
  QRectF Rect(double x, double y, double w, double h) const { return {Mm(x), Mm(y), Mm(w), Mm(h)}; }

  QPdfWriter& writer_;
  QPainter& painter_;
  const Worksheet& sheet_;
  int pages_;
  int page_ = 1;
};

void DrawFirstPageHeading(SheetPainter& p, const Worksheet& sheet) {
  p.Text(0, 0, kContentWidth, 9, QStringLiteral("Rekito-werkblad"), SheetFont(20, true));
  const QFont label = SheetFont(11);
  p.Text(0, 12, 15, 6, QStringLiteral("Naam:"), label);
  p.Line(15, 18, 95, 18);
  p.Text(101, 12, 12, 6, QStringLiteral("Klas:"), label);
  p.Line(112, 18, 135, 18);
  p.Text(141, 12, 15, 6, QStringLiteral("Datum:"), label);
  p.Line(158, 18, kContentWidth, 18);
  p.Text(0, 22, kContentWidth, 6,
         QStringLiteral("Maak met de vier getallen het resultaat %1.").arg(sheet.target),
         SheetFont(12, true));
  p.Text(0, 28.5, kContentWidth, 5,
         QString::fromUtf8("Gebruik elk getal precies één keer en reken met +, -, x en :."),
         SheetFont(10.5));
  p.Text(0, 33.5, kContentWidth, 5,
         QStringLiteral("Schrijf je berekening op in drie stappen, zoals 7 + 5 = 12."),
         SheetFont(10.5));
  // The rule sits at 40.5 mm, just above the first row of exercises at kFirstPageTop.
  p.Line(0, kFirstPageTop - 2.5, kContentWidth, kFirstPageTop - 2.5, 0.15, kGrey);
}

// Four 12 mm boxes 3 mm apart, so box i starts at x + 15 i and the arrow with the target starts at
// x + 61. The step baselines fall at y + 27, 34 and 41, which stays inside the 43 mm block.
void DrawExercise(SheetPainter& p, double x, double y, int number, const WorksheetExercise& e,
                  std::int32_t target) {
  p.Text(x, y, kBlockWidth, 6, QStringLiteral("Opgave %1").arg(number), SheetFont(11, true));
  const double boxTop = y + 8;
  for (int i = 0; i < 4; ++i) {
    const double boxLeft = x + i * (kBoxSize + 3);
    p.Box(boxLeft, boxTop, kBoxSize, kBoxSize);
    p.Text(boxLeft, boxTop, kBoxSize, kBoxSize, QString::number(e.numbers[i]), SheetFont(15, true),
           Qt::AlignCenter);
  }
  p.Text(x + 4 * (kBoxSize + 3) + 1, boxTop, 25, kBoxSize, QString::fromUtf8("→ %1").arg(target),
         SheetFont(15, true));
  for (int step = 1; step <= kSteps; ++step) {
    const double baseline = boxTop + kBoxSize + step * kStepSpacing;
    p.Text(x, baseline - 6, 15, 6, QStringLiteral("Stap %1").arg(step), SheetFont(9),
           Qt::AlignLeft | Qt::AlignBottom, kGrey);
    p.Line(x + 15, baseline, x + kBlockWidth, baseline, 0.2, kGrey);
  }
}

// slot is the position on the current page. When the page is full, the page is ended and a
// continuation title drawn before the exercise. The final EndPage gives the last exercise page its
// footer and makes the answer key start on a page of its own.
void DrawExercisePages(SheetPainter& p, const Worksheet& sheet, const Pagination& layout) {
  DrawFirstPageHeading(p, sheet);
  double top = kFirstPageTop;
  int onPage = layout.firstPageExercises;
  int slot = 0;
  for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
    if (slot == onPage) {
      p.EndPage();
      p.Text(0, 0, kContentWidth, 8, QStringLiteral("Rekito-werkblad (vervolg)"),
             SheetFont(12, true));
      top = kNextPageTop;
      onPage = layout.nextPageExercises;
      slot = 0;
    }
    // Two exercises a row, filled left to right.
    const int column = slot % 2;
    const int row = slot / 2;
    // The left column starts at 0 mm and the right one at 85 + 10 = 95 mm.
    const double x = column * (kBlockWidth + kColumnGap);
    const double y = top + row * kBlockHeight;
    DrawExercise(p, x, y, static_cast<int>(i + 1), sheet.exercises[i], sheet.target);
    ++slot;
  }
  p.EndPage();
}

void DrawAnswerHeading(SheetPainter& p, const Worksheet& sheet, bool first) {
  p.Text(0, 0, kContentWidth, 10,
         first ? QStringLiteral("Antwoorden") : QStringLiteral("Antwoorden (vervolg)"),
         SheetFont(first ? 20 : 12, true));
  // A sheet of whole-number exercises says so in place of the remark on the solutions, so that
  // the line keeps to the width of the page.
  const QString about =
      QString::fromUtf8(sheet.wholeOnly ? "Resultaat %1 · niveaus %2 · alleen met hele getallen"
                                        : "Resultaat %1 · niveaus %2 · één oplossing per opgave")
          .arg(sheet.target)
          .arg(LevelNamesText(sheet.levels));
  p.Text(0, 11, kContentWidth, 6, about, SheetFont(9.5), Qt::AlignLeft | Qt::AlignVCenter, kGrey);
  const QFont bold = SheetFont(10, true);
  // The column headings take the row just above the rule at kAnswerTop, from 18 to 26 mm.
  const double y = kAnswerTop - kAnswerRowHeight;
  p.Text(0, y, kNumbersColumn, kAnswerRowHeight, QStringLiteral("Opgave"), bold);
  p.Text(kNumbersColumn, y, kLevelColumn - kNumbersColumn, kAnswerRowHeight,
         QStringLiteral("Getallen"), bold);
  p.Text(kLevelColumn, y, 30, kAnswerRowHeight, QStringLiteral("Niveau"), bold);
  p.Text(kDifficultyColumn, y, 24, kAnswerRowHeight, QStringLiteral("Moeilijkheid"), bold);
  p.Text(kSolutionColumn, y, kContentWidth - kSolutionColumn, kAnswerRowHeight,
         QStringLiteral("Oplossing"), bold);
  p.Line(0, kAnswerTop, kContentWidth, kAnswerTop, 0.3);
}

// row starts again at 0 every answersPerPage answers, and each new page gets a heading. EndPage
// runs before a heading only after the first answer, because the exercise pages have already ended
// their own last page.
void DrawAnswerPages(SheetPainter& p, const Worksheet& sheet, const Pagination& layout) {
  const QFont font = SheetFont(10);
  for (std::size_t i = 0; i < sheet.exercises.size(); ++i) {
    const int row = static_cast<int>(i) % layout.answersPerPage;
    if (row == 0) {
      if (i > 0) {
        p.EndPage();
      }
      DrawAnswerHeading(p, sheet, i == 0);
    }
    const WorksheetExercise& e = sheet.exercises[i];
    // For example, with 29 answers a page, answer 31 (i = 30) has row 1, so y = 26 + 8 = 34 mm.
    const double y = kAnswerTop + row * kAnswerRowHeight;
    p.Text(0, y, 10, kAnswerRowHeight, QStringLiteral("%1.").arg(i + 1), font,
           Qt::AlignRight | Qt::AlignVCenter);
    p.Text(kNumbersColumn, y, kLevelColumn - kNumbersColumn, kAnswerRowHeight,
           NumbersText(e.numbers), font);
    p.Text(kLevelColumn, y, 30, kAnswerRowHeight, Utf8(std::string(LevelName(e.level))), font);
    p.Text(kDifficultyColumn, y, 24, kAnswerRowHeight, QString::number(e.difficulty), font);
    p.Text(kSolutionColumn, y, kContentWidth - kSolutionColumn, kAnswerRowHeight, Utf8(e.solution),
           font);
    p.Line(0, y + kAnswerRowHeight, kContentWidth, y + kAnswerRowHeight, 0.1, kGrey);
  }
  p.EndPage();
}

// Qt's remarks about its surroundings (such as "XDG_RUNTIME_DIR not set" on a headless machine)
// stay off the teacher's screen while the sheet is made; critical messages still show, each on
// one line. A fatal one, which Qt gives when it cannot start at all, ends rekicalc with one line
// and the failure status instead of an abort.
class QuietQtMessages {
 public:
  // Installs the handler and keeps the one it replaces, which the destructor puts back. Copying is
  // deleted, so the previous handler is restored exactly once.
  QuietQtMessages() : previous_(qInstallMessageHandler(Handle)) {}
  ~QuietQtMessages() { qInstallMessageHandler(previous_); }
  QuietQtMessages(const QuietQtMessages&) = delete;
  QuietQtMessages& operator=(const QuietQtMessages&) = delete;

 private:
  // Debug, info and warning messages are dropped. A critical message goes through Printable, so it
  // stays on one line.
  static void Handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
      std::fputs(
          "rekicalc: kan geen werkblad maken: Qt kan niet starten (geen platform voor pdf)\n",
          stderr);
      std::fflush(stderr);
      // _Exit runs no destructors or exit handlers and flushes no streams, which is why stderr is
      // flushed just before it.
      std::_Exit(kExitFailure);
    }
    if (type == QtCriticalMsg) {
      std::fprintf(stderr, "rekicalc: %s\n", Printable(message.toStdString()).c_str());
    }
  }

  QtMessageHandler previous_;
};

// A QGuiApplication for the fonts, when none exists. A PDF needs no screen, so it runs on the
// offscreen platform whatever platform the desktop's QT_QPA_PLATFORM names: that one may not be
// reachable from here (Wayland or X without a display, as over ssh).
std::unique_ptr<QGuiApplication> StartGuiWhenNeeded() {
  // An existing application, such as one from a test, is used as it is; null means there is
  // nothing for the caller to destroy.
  if (QCoreApplication::instance() != nullptr) {
    return nullptr;
  }
  // Qt keeps these for the application's life and takes its own options out of them, so they are
  // set afresh for every application.
  static int argc;
  static char name[] = "rekicalc";
  static char option[] = "-platform";
  static char platform[] = "offscreen";
  static char* argv[4];
  // Qt removes "-platform offscreen" from argv when it reads it, so the count and the pointers are
  // written again before every new application.
  argc = 3;
  argv[0] = name;
  argv[1] = option;
  argv[2] = platform;
  argv[3] = nullptr;
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

std::optional<std::string> RenderWorksheetPdf(const Worksheet& sheet) {
  // The handler is installed before the application starts, so messages from Qt's startup are
  // already quieted. app is declared before buffer, so it is destroyed after the writer and the
  // buffer.
  const QuietQtMessages quiet;
  const auto app = StartGuiWhenNeeded();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer and the painter live in an inner block, so they are gone before the buffer's
    // bytes are taken.
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    // The resolution that Mm divides by: every millimetre position is scaled with it.
    writer.setResolution(600);
    writer.setTitle(QStringLiteral("Rekito-werkblad"));
    writer.setCreator(QStringLiteral("rekicalc"));
    QPainter painter;
    // A painter that cannot start gives no PDF; MakeWorksheetFile turns that into a WorkError.
    if (!painter.begin(&writer)) {
      return std::nullopt;
    }
    const Pagination layout;
    const int count = static_cast<int>(sheet.exercises.size());
    // The total page count is known before any drawing, so every footer can name it.
    SheetPainter pages(writer, painter, sheet,
                       layout.ExercisePages(count) + layout.AnswerPages(count));
    DrawExercisePages(pages, sheet, layout);
    DrawAnswerPages(pages, sheet, layout);
    if (!painter.end()) {
      return std::nullopt;
    }
  }
  const QByteArray& pdf = buffer.data();
  return std::string(pdf.constData(), static_cast<std::size_t>(pdf.size()));
}

}  // namespace reki::cli
