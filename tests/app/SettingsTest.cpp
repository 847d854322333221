// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its settings: under the desktop entry's
// reverse-DNS id, with the old place's values moved over once; the
// interface's language chosen for the next start.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStringList>

#include <QStatusBar>

#include "AppFixture.h"
#include "AppLanguage.h"
#include "CStereonApp.h"
#include "CommandIds.h"

namespace {

QSettings OldSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf8(CStereonApp::kOldOrganisation),
                     QStringLiteral("Stereon"));
}

TEST(Settings, LiveUnderTheDesktopId) {
    EXPECT_TRUE(QSettings().fileName().endsWith(QStringLiteral("/io.github.stereon/Stereon.conf")))
        << QSettings().fileName().toStdString();
}

TEST(Settings, TheOldFileIsMovedOnce) {
    const QStringList recent{QStringLiteral("/home/teacher/正方体.stn"), QStringLiteral("/tmp/a.stn")};
    QSettings settings;
    settings.clear();
    settings.sync();
    {
        QSettings old = OldSettings();
        old.setValue(QStringLiteral("RecentFiles"), recent);
        old.setValue(QStringLiteral("Export/scale"), 2.5);
        old.sync();
        ASSERT_TRUE(QFile::exists(old.fileName()));
    }
    const QString oldFile = OldSettings().fileName();
    ASSERT_TRUE(CStereonApp::MoveOldSettings());
    EXPECT_EQ(settings.value(QStringLiteral("RecentFiles")).toStringList(), recent);
    EXPECT_EQ(settings.value(QStringLiteral("Export/scale")).toDouble(), 2.5);
    EXPECT_FALSE(QFile::exists(oldFile));

    // An old file that turns up again does not overwrite what is in use.
    settings.setValue(QStringLiteral("Export/scale"), 3.0);
    settings.sync();
    {
        QSettings old = OldSettings();
        old.setValue(QStringLiteral("Export/scale"), 7.0);
        old.sync();
    }
    EXPECT_FALSE(CStereonApp::MoveOldSettings());
    EXPECT_EQ(QSettings().value(QStringLiteral("Export/scale")).toDouble(), 3.0);
    EXPECT_TRUE(QFile::exists(oldFile));
}

// A language code or locale name: zh… is Chinese, anything else English,
// nothing the fallback.
TEST(Settings, LanguageCodes) {
    struct Case {
        const char* code;
        AppLanguage::Language language;
    };
    for (const Case& c : {Case{"zh_CN", AppLanguage::kChinese}, Case{"zh_TW.UTF-8", AppLanguage::kChinese},
                          Case{"ZH", AppLanguage::kChinese}, Case{"en_US.UTF-8", AppLanguage::kEnglish},
                          Case{"C", AppLanguage::kEnglish}, Case{"de_DE", AppLanguage::kEnglish}}) {
        EXPECT_EQ(AppLanguage::FromCode(QString::fromLatin1(c.code), AppLanguage::kChinese), c.language) << c.code;
        EXPECT_EQ(AppLanguage::FromCode(QString::fromLatin1(c.code), AppLanguage::kEnglish), c.language) << c.code;
    }
    EXPECT_EQ(AppLanguage::FromCode(QString(), AppLanguage::kEnglish), AppLanguage::kEnglish);
    EXPECT_EQ(AppLanguage::FromCode(QString(), AppLanguage::kChinese), AppLanguage::kChinese);
}

// 帮助 → 语言 keeps the choice for the next start (the running window keeps
// its language); STEREON_LANGUAGE overrides it; a cancelled choice changes
// nothing.
class LanguageChoice : public AppFixture {};

TEST_F(LanguageChoice, KeptForTheNextStartAndOverriddenByTheVariable) {
    const QByteArray variable = qgetenv(AppLanguage::kEnvironment);
    qunsetenv(AppLanguage::kEnvironment);
    const QString key = QString::fromLatin1(AppLanguage::kSettingsKey);
    int offered = -1;
    frame->askLanguage = [&](int& language) {
        offered = language;
        language = AppLanguage::kEnglish;
        return true;
    };
    Command(cmd::kAppLanguage);
    EXPECT_EQ(offered, AppLanguage::kChinese) << "the language in force is offered";
    EXPECT_EQ(QSettings().value(key).toString(), QStringLiteral("en"));
    EXPECT_EQ(AppLanguage::ForWindow(), AppLanguage::kEnglish);
    EXPECT_EQ(AppLanguage::Current(), AppLanguage::kChinese);
    EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("下次启动时界面使用英文"));

    qputenv(AppLanguage::kEnvironment, "zh_CN");
    EXPECT_EQ(AppLanguage::ForWindow(), AppLanguage::kChinese);
    qunsetenv(AppLanguage::kEnvironment);

    frame->askLanguage = [](int&) { return false; };
    Command(cmd::kAppLanguage);
    EXPECT_EQ(QSettings().value(key).toString(), QStringLiteral("en"));
    if (!variable.isNull()) qputenv(AppLanguage::kEnvironment, variable);
}

}  // namespace
