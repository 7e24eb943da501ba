// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A bar gauge with its share as a percentage text, drawn as a platform gauge draws it: over the
// filled part the text takes the fill's contrasting colour (the palette's highlighted text), over
// the rest the normal text colour, so that every percentage can be read at every value. The bar
// itself is drawn by the style, with the colours that the form gives it.
#pragma once

#include <QProgressBar>

namespace reki {

class TGauge : public QProgressBar {
  Q_OBJECT

 public:
  using QProgressBar::QProgressBar;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace reki
