// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// rekicalc-worksheet: the whole of rekicalc, with the worksheet's PDF made in this process.
#include "cli/rekicalc_app.h"
#include "cli/worksheet_pdf.h"

int main(int argc, char** argv) {
  return reki::cli::RekicalcMain(argc, argv, reki::cli::RenderWorksheetPdf);
}
