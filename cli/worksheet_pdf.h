// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet as a printable A4 PDF, written with Qt's own PDF writer: the pupil's pages with a
// name line and room for three steps per exercise, then the answer key on a page of its own.
#pragma once

#include <optional>
#include <string>

#include "engine/worksheet.h"

namespace reki::cli {

// The sheet as the bytes of a PDF file, made in memory, so that the caller writes the file in one
// checked step. Starts Qt's GUI layer for the fonts when no application object exists yet, on the
// offscreen platform, so that it works without a display. Nothing when the PDF cannot be made.
std::optional<std::string> RenderWorksheetPdf(const Worksheet& sheet);

}  // namespace reki::cli
