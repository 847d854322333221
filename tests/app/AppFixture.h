// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real program window on the real game library, with a recording
// renderer in place of libPixra.so, and helpers that act like a user.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "CMainFrame.h"
#include "support/RecordingPixra.h"

class QSlider;

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Renders one tick and returns the frame's calls.
    std::vector<PixraCall> Frame();
    std::vector<PixraCall> Markers() { return RecordingPixra::Only(Frame(), PixraCall::kMarker); }
    std::vector<PixraCall> Lines(int colour = RecordingPixra::kAny) {
        return RecordingPixra::Only(Frame(), PixraCall::kLine, colour);
    }
    // A left click at a client pixel of the view.
    void Click(QPoint pixel);
    // A left click at a client pixel of the view, then the menu's "点".
    void PointAt(QPoint pixel);
    void Command(int id);
    // The centre of a slider's handle, in the slider's pixels.
    static QPoint SliderHandle(QSlider* slider);
    QString TempPath(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    std::unique_ptr<CMainFrame> frame;
    RecordingPixra pixra;
    QTemporaryDir dir;
    QStringList errors;  // messages the frame reported
};
