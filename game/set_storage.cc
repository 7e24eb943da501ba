// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "game/fitted_text.h"
#include "game/reki_form.h"
#include "game/wiring.h"
#include "ui_rekitospelform.h"

namespace reki {
namespace {

constexpr int kTargetColumnWidth = 27;
constexpr int kNumberColumnWidth = 18;
constexpr int kRowHeight = 18;
// With more stored sets than fit, the grid widens by a scroll bar.
constexpr int kSetsWithoutScrollBar = 6;
constexpr int kWidthWithScrollBar = 223;

// Room between the grid and the buttons beside it.
constexpr int kGapBesideGrid = 10;

// Rows are parted by lines and the cells of a row are not, so that a row reads as one set; the
// header keeps its own dividers.
class RowLines : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    const QWidget* view = option.widget;
    const int colour = view->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, view);
    painter->save();
    painter->setPen(QColor::fromRgba(static_cast<QRgb>(colour)));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
  }
};

}  // namespace

void TRekitoSpelForm::WireSetStorage() {
  OnClick(ui_->SelecteerButton, [this] { spel_.Act(Action::Press("SelecteerButton")); });
  OnClick(ui_->AndersButton, [this] { spel_.Act(Action::Press("AndersButton")); });
  OnClick(ui_->AndereGetallenButton, [this] { spel_.Act(Action::Press("AndereGetallenButton")); });
  OnTrigger(ui_->Anders1, [this] { spel_.Act(Action::Press("Anders1")); });
  // The highlighted row is the pick, whether a click or the arrow keys moved the highlight. A key
  // that moves without selecting (Ctrl+End) highlights the row that it moved to as well.
  QTableWidget* grid = ui_->StringGrid1;
  connect(grid, &QTableWidget::currentCellChanged, this, [this, grid](int row) {
    if (row < 0) {
      return;
    }
    RunGuarded([this, row] { spel_.Act(Action::Press("StringGrid1", row)); });
    if (!grid->selectionModel()->isRowSelected(row)) {
      grid->selectionModel()->select(
          grid->model()->index(row, 0),
          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
  });
  // A click beside the rows clears the highlight but keeps the pick: the pick is shown again.
  connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [grid] {
    if (!grid->selectionModel()->hasSelection() && grid->currentRow() >= 0) {
      grid->selectRow(grid->currentRow());
    }
  });
  SetUpGrid();
  spel_.venster.toonFout = [this](const std::string& error) {
    DrawRules();
    ShowErrorBox(QString::fromStdString(error));
  };
}

void TRekitoSpelForm::SetUpGrid() {
  QTableWidget* grid = ui_->StringGrid1;
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid->horizontalHeader()->setFixedHeight(kRowHeight);
  grid->horizontalHeader()->setMinimumSectionSize(kNumberColumnWidth);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->horizontalHeader()->setSectionsClickable(false);
  QStringList header{QStringLiteral("Q")};
  for (int i = 1; i <= kNumberCount; ++i) {
    header.append(QString::number(i));
  }
  grid->setHorizontalHeaderLabels(header);
  grid->setColumnWidth(0, kTargetColumnWidth);
  for (int column = 1; column <= kNumberCount; ++column) {
    grid->setColumnWidth(column, kNumberColumnWidth);
  }
  grid->setShowGrid(false);
  grid->setItemDelegate(new RowLines(grid));
  grid->viewport()->installEventFilter(this);
}

bool TRekitoSpelForm::SetStorageEvent(QObject* watched, QEvent* event) {
  if (watched != ui_->StringGrid1->viewport()) {
    return false;
  }
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    RunGuarded([this, at] { StringGrid1MouseUp(at.x(), at.y()); });
  }
  // The double click restores the row under it (its first click has picked that row already).
  if (type == QEvent::MouseButtonDblClick) {
    RunGuarded([this] { SelecteerButtonClick(); });
  }
  return false;
}

// With more stored sets than fit, the grid widens by a scroll bar, and the buttons beside it give
// way, keeping their right edge.
void TRekitoSpelForm::FitSetGrid() {
  QTableWidget* grid = ui_->StringGrid1;
  if (grid->rowCount() - 1 <= kSetsWithoutScrollBar) {
    return;
  }
  grid->setFixedWidth(kWidthWithScrollBar + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  for (QPushButton* button : {ui_->SelecteerButton, ui_->AndersButton}) {
    QRect place = button->geometry();
    place.setLeft(grid->geometry().right() + 1 + kGapBesideGrid);
    button->setGeometry(place);
    SetFittedText(button, button->text());
  }
}

void TRekitoSpelForm::StringGrid1MouseUp(int, int y) {
  // Points outside the rows (and the header, which lies outside the cells) change nothing.
  const int tableRow = ui_->StringGrid1->rowAt(y);
  if (tableRow >= 0) {
    spel_.Act(Action::Press("StringGrid1", tableRow));
  }
}

void TRekitoSpelForm::SelecteerButtonClick() {
  spel_.Act(Action::Press("SelecteerButton"));
  DrawRules();
}

void TRekitoSpelForm::AndereGetallenButtonClick() {
  spel_.Act(Action::Press("AndereGetallenButton"));
  DrawRules();
}

}  // namespace reki
