// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts are UTF-8 in the source and in the library's calls.
#include <QString>
#include <string>

inline QString Utf8(const char* text) { return QString::fromUtf8(text); }
inline std::string Utf8Bytes(const QString& text) { return text.toUtf8().toStdString(); }
