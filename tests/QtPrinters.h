// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readable Qt strings in test failures.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
