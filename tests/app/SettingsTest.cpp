// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its settings: under the desktop entry's
// reverse-DNS id, with the old place's values moved over once.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStringList>

#include "CStereonApp.h"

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

}  // namespace
