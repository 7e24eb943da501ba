// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// File names as the system's bytes, carried in a QString without loss.
//
// A file name is any bytes; Qt takes it for UTF-8 and puts a replacement character in place of
// every byte that is no UTF-8, so such a name, turned back, names another file. Here each such
// byte b is kept as a character of its own, U+DC00 + b (half of a UTF-16 pair, alone, which no
// text holds), and turned back into the same byte; names that are UTF-8 read as Qt reads them.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace reki {

QString PathFromBytes(std::string_view bytes);
std::string PathBytes(const QString& path);

}  // namespace reki
