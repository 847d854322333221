// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include "Messages.h"

const char* const AppLanguage::kSettingsKey = "language";
const char* const AppLanguage::kEnvironment = "STEREON_LANGUAGE";

namespace {
// Where CMake puts the compiled translation files in the resources.
const char* const kResourceFolder = ":/i18n";
const char* const kProgramFiles = "stereon";
const char* const kQtFiles = "qtbase";

AppLanguage::Language inForce = AppLanguage::kChinese;

AppLanguage::Language FromLocale() {
    return QLocale::system().language() == QLocale::Chinese ? AppLanguage::kChinese : AppLanguage::kEnglish;
}

QString FromEnvironment() { return qEnvironmentVariable(AppLanguage::kEnvironment).trimmed(); }
}  // namespace

QString AppLanguage::Code(Language language) {
    return language == kChinese ? QStringLiteral("zh_CN") : QStringLiteral("en");
}

AppLanguage::Language AppLanguage::FromCode(const QString& code, Language fallback) {
    if (code.isEmpty()) return fallback;
    return code.startsWith(QLatin1String("zh"), Qt::CaseInsensitive) ? kChinese : kEnglish;
}

AppLanguage::Language AppLanguage::ForWindow() {
    const Language byLocale = FromLocale();
    const QString setting = QSettings().value(QString::fromLatin1(kSettingsKey)).toString();
    return FromCode(FromEnvironment(), FromCode(setting, byLocale));
}

AppLanguage::Language AppLanguage::ForCommandLine() { return FromCode(FromEnvironment(), FromLocale()); }

void AppLanguage::Install(Language language) {
    // Static: an installed translator must outlive every text it gives.
    static QTranslator program;
    static QTranslator qt;
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    const QString code = Code(language);
    if (program.load(QString::fromLatin1(kProgramFiles) + QLatin1Char('_') + code, QString::fromLatin1(kResourceFolder)))
        QCoreApplication::installTranslator(&program);
    // Qt's own texts (the buttons of message boxes, the file, print and
    // page-setup dialogs) in the same language. Without Debian's
    // translations they stay in English and the program works as before.
    const QLocale locale = language == kChinese ? QLocale(QLocale::Chinese, QLocale::China)
                                                : QLocale(QLocale::English, QLocale::UnitedStates);
    if (qt.load(locale, QString::fromLatin1(kQtFiles), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    inForce = language;
    Messages::SetChinese(language == kChinese);
}

void AppLanguage::SaveChoice(Language language) {
    QSettings().setValue(QString::fromLatin1(kSettingsKey), Code(language));
}

AppLanguage::Language AppLanguage::Current() { return inForce; }

int AppLanguage::EnglishFlag() { return inForce == kEnglish ? 1 : 0; }
