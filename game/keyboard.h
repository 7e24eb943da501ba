// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keys: the rules say which key presses which control, and how long a digit waits.
#pragma once

#include "rules/keys.h"
