// SPDX-License-Identifier: GPL-3.0-or-later
// Stereon --run SCRIPT OUT.json on the moving-point problems of
// examples/scripts: each extremum, and where it is, agrees with the answer
// worked out here from the geometry of the figure.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include "CommandLine.h"
#include "GameApi.h"

namespace {

struct Vec {
    double x, y, z;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y, k * a.z}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Norm(Vec a) { return std::sqrt(Dot(a, a)); }

// Segment from (0,1,0) to (4,1,0), A = (0,0,0), B = (4,0,0): A reflected
// in the line y = 1 is A' = (0,2,0); the shortest PA + PB is |A'B|, where
// A'B crosses y = 1.
struct Answer {
    double value;
    double at;
};
Answer SegmentSum() {
    const Vec a2{0, 2, 0}, b{4, 0, 0}, e{0, 1, 0}, f{4, 1, 0};
    const double s = (a2.y - 1.0) / (a2.y - b.y);  // where A'B reaches y = 1
    const Vec p = a2 + s * (b - a2);
    return {Norm(b - a2), Norm(p - e) / Norm(f - e)};
}

// Cube of edge 2: A and C are mirror images in the plane BB1D1D, which
// holds BD1, so PA = PC and the least sum is twice the distance from A
// to the line BD1, at the foot of that perpendicular.
Answer CubeDiagonal() {
    const Vec a{0, 0, 0}, b{2, 0, 0}, d1{0, 2, 2};
    const Vec u = d1 - b;
    const double t = Dot(a - b, u) / Dot(u, u);
    const Vec foot = b + t * u;
    return {2.0 * Norm(a - foot), t};
}

// Cube of edge 2, AE = BF = 2t: V(t) = ⅓ · ½ · BE · BF · BB1 =
// ⅓ · ½ · 2(1 − t) · 2t · 2, a parabola c·t(1 − t) with its top at t = ½.
Answer Volume() {
    const double c = 1.0 / 3.0 * 0.5 * 2.0 * 2.0 * 2.0;
    const double at = 0.5;  // the vertex of c·t − c·t²
    return {c * at * (1.0 - at), at};
}

struct Problem {
    const char* script;
    std::function<Answer()> answer;
    const char* exact;
    const char* atExact;
};

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(MovingPointsRun, ExtremaAgreeWithTheGeometry) {
    const Problem problems[] = {
        {"moving-segment-sum.txt", SegmentSum, "2√5", "1/2"},
        {"moving-cube-diagonal.txt", CubeDiagonal, "4√6/3", "1/3"},
        {"moving-volume.txt", Volume, "1/3", "1/2"},
    };
    QTemporaryDir dir;
    for (const Problem& row : problems) {
        SCOPED_TRACE(row.script);
        const QString key = dir.filePath(QStringLiteral("key.json"));
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int status = CommandLine::Execute(
            {QStringLiteral("--run"), QStringLiteral(STEREON_SOURCE_DIR "/examples/scripts/") + row.script, key},
            outStream, errStream);
        errStream.flush();
        GetGame().NewFigure();
        ASSERT_EQ(status, CommandLine::kExitOk) << err.toStdString();
        const QJsonArray measures =
            QJsonDocument::fromJson(Bytes(key)).object().value(QStringLiteral("measures")).toArray();
        ASSERT_EQ(measures.size(), 1);
        const QJsonObject m = measures[0].toObject();
        const Answer expected = row.answer();
        EXPECT_NEAR(m.value(QStringLiteral("value")).toDouble(), expected.value, 1e-5);
        EXPECT_NEAR(m.value(QStringLiteral("at")).toDouble(), expected.at, 1e-5);
        EXPECT_EQ(m.value(QStringLiteral("exact")).toString(), QString::fromUtf8(row.exact));
        EXPECT_EQ(m.value(QStringLiteral("at_exact")).toString(), QString::fromUtf8(row.atExact));
        EXPECT_FALSE(m.contains(QStringLiteral("numeric")));
    }
}

}  // namespace
