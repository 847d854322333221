// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point: one QApplication for all tests, on the offscreen
// platform unless the environment picks another (the window tests run on
// a real X server), with settings in a throw-away test location and the
// interface in Chinese whatever the machine's locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "AppLanguage.h"
#include "CStereonApp.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    CStereonApp::SetApplicationIdentity();
    AppLanguage::Install(AppLanguage::kChinese);
    return RUN_ALL_TESTS();
}
