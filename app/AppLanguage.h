// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the interface. The program's texts are written in
// Simplified Chinese (the source language of translations/); English comes
// from the translation files built into the program. The choice, first
// match wins: the environment variable STEREON_LANGUAGE (zh… or en…), the
// settings key "language" (the window only, set by 帮助 → 语言), the
// locale (zh_* Chinese, anything else English).
#include <QString>

class AppLanguage {
public:
    enum Language { kChinese, kEnglish };

    // The settings key the 语言 menu item writes ("zh_CN" or "en").
    static const char* const kSettingsKey;
    // The environment variable that overrides settings and locale.
    static const char* const kEnvironment;

    // The window's language: environment, then settings, then locale.
    static Language ForWindow();
    // The headless modes' language: environment, then locale.
    static Language ForCommandLine();
    // Installs the program's and Qt's own translations for `language`
    // (replacing any installed before) and makes it the language in force.
    // Needs the application object.
    static void Install(Language language);
    // Keeps `language` in the settings for the window's next start.
    static void SaveChoice(Language language);
    // The language in force: Chinese until Install says otherwise.
    static Language Current();
    // The library's `english` argument of the construction language's
    // calls: its messages come in the language in force.
    static int EnglishFlag();

    // "zh_CN" or "en": the settings value and the translation files' suffix.
    static QString Code(Language language);
    // The language a code or locale name stands for: zh… Chinese, any
    // other non-empty text English; `fallback` when empty.
    static Language FromCode(const QString& code, Language fallback);
};
