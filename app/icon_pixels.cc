// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: writes the pixels of an image as raw bytes, red, green, blue and alpha, row by
// row. The game builds its window icon from such pixels: decoding a PNG at start would make Qt
// load every image-format plugin to ask whether it reads PNG.
//   icon_pixels IN.png OUT.rgba
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: icon_pixels IN.png OUT.rgba\n");
    return 2;
  }
  const QImage image =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGBA8888);
  if (image.isNull()) {
    std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
    return 1;
  }
  const qsizetype rowBytes = qsizetype(image.width()) * 4;
  for (int y = 0; y < image.height(); ++y) {
    if (out.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) != rowBytes) {
      std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
      return 1;
    }
  }
  return out.flush() ? 0 : 1;
}
