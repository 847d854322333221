// SPDX-License-Identifier: GPL-3.0-or-later
// The thumbnail a file manager asks for unasked, of the worst documents
// within the reader's bounds: one just under the size bound full of
// segments, and one full of points with names of the longest length,
// every label drawn. Each run reads the file and writes a 256-pixel PNG
// through the command line, as the thumbnailer entry runs it.
#include <cstdio>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

#include "BenchFigures.h"
#include "CommandLine.h"
#include "GameApi.h"

namespace {

constexpr float kSpread = 5.0f;
constexpr std::size_t kBound = std::size_t(GameApi::kMaxDocumentMegabytes) << 20;
// Figures grow in steps of this many shapes until the next step would pass the bound.
constexpr int kStep = 1000;

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// Adds `count` shapes of the kind to the figure; returns false when none fit.
using Grow = void (*)(GameApi& game, std::mt19937& random, int count);

void GrowSegments(GameApi& game, std::mt19937& random, int count) {
    AddRandomSegments(game, random, count, kSpread);
}

void GrowLongNames(GameApi& game, std::mt19937& random, int count) {
    std::uniform_real_distribution<float> coordinate(-kSpread, kSpread);
    static int serial = 0;
    for (int i = 0; i < count; ++i) {
        std::string name = std::to_string(++serial);
        name = std::string(GameApi::kMaxNameCharacters - name.size(), 'W') + name;
        game.CreatePN(coordinate(random), coordinate(random), coordinate(random), name.c_str());
    }
}

// The document of the largest figure of that kind within the bound,
// written once; its path.
QString WorstDocument(const char* name, Grow grow, int* shapes) {
    const QString path = QDir(Folder().path()).filePath(QString::fromLatin1(name));
    GameApi& game = GetGame();
    game.Init();
    game.NewFigure();
    std::mt19937 random(1);
    std::string bytes, fitting;
    *shapes = 0;
    for (;;) {
        grow(game, random, kStep);
        if (!game.SaveToBuffer(bytes) || bytes.size() > kBound) break;
        fitting.swap(bytes);
        *shapes += kStep;
    }
    game.NewFigure();
    if (FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb")) {
        std::fwrite(fitting.data(), 1, fitting.size(), file);
        std::fclose(file);
    }
    return path;
}

void RunThumbnail(benchmark::State& state, const QString& document, int shapes) {
    const QString out = QDir(Folder().path()).filePath(QStringLiteral("thumbnail.png"));
    for (auto _ : state) {
        QString outText, errText;
        QTextStream outStream(&outText), errStream(&errText);
        const int status = CommandLine::Execute({QStringLiteral("--thumbnail"), QStringLiteral("256"), document, out},
                                                outStream, errStream);
        if (status != CommandLine::kExitOk) state.SkipWithError("the thumbnail failed");
    }
    state.counters["shapes"] = shapes;
    state.counters["MiB"] = double(QFileInfo(document).size()) / (1 << 20);
}

void BM_ThumbnailOfSegmentsAtTheBound(benchmark::State& state) {
    static int shapes = 0;
    static const QString document = WorstDocument("segments.stn", GrowSegments, &shapes);
    RunThumbnail(state, document, shapes);
}

void BM_ThumbnailOfLongNamesAtTheBound(benchmark::State& state) {
    static int shapes = 0;
    static const QString document = WorstDocument("names.stn", GrowLongNames, &shapes);
    RunThumbnail(state, document, shapes);
}

}  // namespace

BENCHMARK(BM_ThumbnailOfSegmentsAtTheBound)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ThumbnailOfLongNamesAtTheBound)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
