// SPDX-License-Identifier: GPL-3.0-or-later
// Export, copy and printing checked against the library's own frame for
// files: every example in every format, the textbook style's promises (no
// selection colour, every line once, crop box round the figure), the SVG in
// a real renderer against the PNG, and a printed page that is vector.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QLineF>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include "CExportDlg.h"
#include "CMainFrame.h"
#include "CommandIds.h"
#include "FigureExport.h"
#include "GameApi.h"
#include "support/RecordingPixra.h"

namespace {

// Every document of examples/.
std::vector<std::string> Examples() {
    std::vector<std::string> files;
    // Names come without the folder: Example() puts it in front, and the test name is made from
    // the part before the first dot. Sorting by name keeps the parameters in the same order from
    // run to run.
    for (const QString& name : QDir(QStringLiteral(STEREON_SOURCE_DIR "/examples"))
                                   .entryList({QStringLiteral("*.stn")}, QDir::Files, QDir::Name))
        files.push_back(name.toStdString());
    return files;
}
// Distances in output pixels.
constexpr double kCoordinateTolerance = 0.01;  // SVG numbers carry 6 digits
constexpr double kInkReach = 2.5;              // antialiasing and line width
// Compared with qGray, which weighs red 11, green 16 and blue 5 out of 32. Pure red gives 2805 /
// 32 = 87 and so counts as ink too, which is why red has a test of its own.
constexpr int kDark = 110;                     // grey level of ink
// A point is 1/72 inch, so at 96 dpi it renders as 96 / 72 = 4/3 pixel, and a pixel written as
// 0.75 point comes back as one pixel.
constexpr int kRenderDpi = 96;                 // one output pixel per pixel

QString Example(const std::string& file) {
    return QStringLiteral(STEREON_SOURCE_DIR "/examples/") + QString::fromStdString(file);
}

// One straight stroke in output pixels. Its ends have no order, so SameLine() tries both ways
// round. The last two fields have defaults because Expected() fills in only the first three.
struct Segment {
    QPointF a, b;
    bool dashed;
    QList<double> dashes = {};  // SVG only: the dash array it is drawn with
    bool inRun = false;         // SVG only: a piece of a longer polyline
};

// The library's figure frame, as the export's style places it.
struct LibraryFigure {
    std::vector<Segment> lines;
    // Centres of the markers, while a label is kept by the corner from which its box extends right
    // and down, with its text in UTF-8.
    std::vector<QPointF> markers;
    std::vector<std::pair<QPointF, std::string>> labels;
};

// Records what DrawFigure draws and maps it to output pixels with the figure's own style, so the
// figure must be captured before this call. axes has to agree with the option the figure was
// captured with, or one side holds lines that the other lacks.
LibraryFigure Expected(const FigureExport& figure, int axes) {
    RecordingPixra library;
    EXPECT_EQ(1, GetGame().DrawFigure(&library, FigureExport::kFineScale, axes));
    const PixraStyle& s = figure.Style();
    // Scale first, then offset: with scale 0.25 and offset 12, a recorded x of 400 lands at 112.
    const auto at = [&s](double x, double y) {
        return QPointF(x * s.scale + s.offset.x(), y * s.scale + s.offset.y());
    };
    LibraryFigure out;
    // A line of no length paints nothing and files leave it out.
    for (const PixraCall& c : RecordingPixra::Only(library.calls, PixraCall::kLine))
        if (c.a != c.c || c.b != c.d) out.lines.push_back({at(c.a, c.b), at(c.c, c.d), c.style == 1});
    // A marker is recorded by two opposite corners. Dividing by 2.0 keeps the half when their sum
    // is odd: 3 and 8 give 5.5.
    for (const PixraCall& c : RecordingPixra::Only(library.calls, PixraCall::kMarker))
        out.markers.push_back(at((c.a + c.c) / 2.0, (c.b + c.d) / 2.0));
    for (const PixraCall& c : RecordingPixra::Only(library.calls, PixraCall::kText))
        out.labels.push_back({at(c.a, c.b), c.text});
    return out;
}

// The lines of an SVG from Qt's generator: two-point polylines, dashed
// inside a group with a dash array.
// The SVG's text elements: text, family and style.
struct SvgText {
    QString text, family, style;
};

std::vector<SvgText> SvgTexts(const QByteArray& svg) {
    std::vector<SvgText> texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("text")) continue;
        // Attributes are taken before the text, because readElementText moves the reader on to the
        // end tag. IncludeChildElements joins the text of nested elements, so a label split into
        // spans still comes back as one string.
        const auto a = xml.attributes();
        SvgText t{QString(), a.value(QLatin1String("font-family")).toString(),
                  a.value(QLatin1String("font-style")).toString()};
        t.text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        texts.push_back(t);
    }
    return texts;
}

// Walks the document with two stacks that hold the dash state of the open groups, and gives a
// polyline the state on top. Stroke colours of the groups are appended to colours, which must not
// be null, in lower case so that a search for "#ff0000" finds either spelling.
std::vector<Segment> SvgLines(const QByteArray& svg, QStringList* colours) {
    std::vector<Segment> lines;
    // The bottom entry stands for the space outside any group, so back() is valid even for a
    // polyline that has no group around it.
    std::vector<bool> dashed{false};
    std::vector<QList<double>> dashes{{}};
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g")) {
            const auto dash = xml.attributes().value(QLatin1String("stroke-dasharray"));
            // A group without a dash array inherits the state of the group around it, while "none"
            // turns dashing off again inside a dashed one.
            dashed.push_back(dash.isEmpty() ? dashed.back() : dash != QLatin1String("none"));
            QList<double> array = dashes.back();
            if (!dash.isEmpty()) {
                array.clear();
                for (const QString& v : dash.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
                    array << v.toDouble();
            }
            dashes.push_back(array);
            const auto stroke = xml.attributes().value(QLatin1String("stroke"));
            if (!stroke.isEmpty()) *colours << stroke.toString().toLower();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            // Each start tag pushed one entry on both stacks, and the reader reports an end for
            // self-closing elements too, so the pops stay balanced.
            dashed.pop_back();
            dashes.pop_back();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("polyline")) {
            const QStringList points = xml.attributes()
                                           .value(QLatin1String("points"))
                                           .toString()
                                           .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // A dashed run (the pieces of a curve) is one polyline.
            EXPECT_GE(points.size(), 2);
            std::vector<QPointF> p;
            for (const QString& xy : points)
                p.emplace_back(xy.section(QLatin1Char(','), 0, 0).toDouble(),
                               xy.section(QLatin1Char(','), 1, 1).toDouble());
            // A polyline of n points gives n - 1 segments: five points become four with inRun set,
            // two points become one without it.
            for (std::size_t k = 1; k < p.size(); ++k)
                lines.push_back({p[k - 1], p[k], dashed.back(), dashes.back(), p.size() > 2});
        }
    }
    // atEnd() is true after a parse error as well, so the loop also ends on broken XML; without
    // this check it would pass for a short list of lines.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return lines;
}

// The tolerance applies to x and y separately, so the accepted area is a square and not a circle.
bool Near(const QPointF& p, const QPointF& q, double tolerance) {
    return std::abs(p.x() - q.x()) <= tolerance && std::abs(p.y() - q.y()) <= tolerance;
}

bool SameLine(const Segment& s, const Segment& t) {
    return s.dashed == t.dashed &&
           ((Near(s.a, t.a, kCoordinateTolerance) && Near(s.b, t.b, kCoordinateTolerance)) ||
            (Near(s.a, t.b, kCoordinateTolerance) && Near(s.b, t.a, kCoordinateTolerance)));
}

// Projects p on the line and clamps to the ends. For (0,0)-(10,0) and p = (13,4), t is 130 / 100,
// clamped to 1, and the distance to (10,0) is 5. A segment of no length has t = 0, which gives the
// distance to its single point and avoids a division by zero.
double DistanceToSegment(const QPointF& p, const Segment& s) {
    const QPointF d = s.b - s.a;
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - s.a, d) / len2, 0.0, 1.0) : 0.0;
    return QLineF(p, s.a + t * d).length();
}

// Whether a pixel centre is ink the library's figure explains: on a line,
// on a marker, or in a label's box.
bool Explained(const LibraryFigure& f, const QPointF& p, double labelSize) {
    for (const Segment& s : f.lines)
        if (DistanceToSegment(p, s) <= kInkReach) return true;
    for (const QPointF& m : f.markers)
        if (QLineF(p, m).length() <= kInkReach + 1) return true;
    for (const auto& [at, text] : f.labels) {
        // size() counts UTF-8 bytes, so the box is generous for names beyond ASCII. At label size
        // 12, "A" gets 24 by 18 pixels, and "P₁", four bytes long, gets 60 by 18.
        const QRectF box(at, QSizeF(labelSize * (text.size() + 1), labelSize * 1.5));
        if (box.adjusted(-1, -1, 1, 1).contains(p)) return true;
    }
    return false;
}

// Runs an external renderer and loads the image it wrote. png must be the file that args make the
// tool produce: pdftoppm is given a stem and adds ".png" itself, rsvg-convert is given the full
// name. The expectations here do not stop the calling test, so a caller has to check for a null
// image before it reads pixels.
QImage Render(const QString& program, const QStringList& args, const QString& png) {
    const QString tool = QStandardPaths::findExecutable(program);
    EXPECT_FALSE(tool.isEmpty()) << program.toStdString() << " (scripts/deps.sh installs it)";
    if (tool.isEmpty()) return QImage();
    QProcess process;
    process.start(tool, args);
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QImage(png);
}

// The alpha test keeps transparent pixels out: their colour channels are often zero, which would
// read as black.
bool IsInk(QRgb p) { return qAlpha(p) > 128 && qGray(p) < kDark; }
bool IsRed(QRgb p) { return qRed(p) > 160 && qGreen(p) < 100 && qBlue(p) < 100; }

// Loads one example per parameter, selects all of it, captures it for export and records the same
// state of the library as the expected frame. The tests then compare one output format each with
// that frame, or two formats with each other.
class ExportExample : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        GetGame().Init();
        State state{};
        ASSERT_EQ(1, GetGame().LoadFile(QFile::encodeName(Example(GetParam())).constData(), state));
        // Selected shapes print in their own colour: select everything.
        GetGame().SelectAll();
        ASSERT_TRUE(figure.Capture());
        expected = Expected(figure, GameApi::kFigureAxesAsShown);
        // Most checks below loop over these lines and would pass without testing anything if the
        // frame were empty.
        ASSERT_FALSE(expected.lines.empty());
    }
    // The library object is shared by all tests of the program, so the figure must not stay behind
    // for the next one.
    void TearDown() override { GetGame().NewFigure(); }
    QString Temp(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Members are initialised in the order of declaration, so options has to stay above figure,
    // which is built from it.
    ExportOptions options;
    FigureExport figure{options};
    LibraryFigure expected;
    QTemporaryDir dir;
};

TEST_P(ExportExample, SvgHoldsTheFramesLinesOnceAtTheirPlaces) {
    QStringList colours;
    const std::vector<Segment> svg = SvgLines(figure.Bytes(ExportOptions::Format::kSvg), &colours);
    // Both checks are needed: the count finds a line too many, and the search below finds one that
    // is missing, misplaced, doubled or wrongly dashed.
    EXPECT_EQ(svg.size(), expected.lines.size());
    for (const Segment& e : expected.lines)
        EXPECT_EQ(1, std::count_if(svg.begin(), svg.end(), [&](const Segment& s) { return SameLine(s, e); }))
            << "line " << e.a.x() << "," << e.a.y() << " - " << e.b.x() << "," << e.b.y()
            << (e.dashed ? " dashed" : " solid");
    EXPECT_FALSE(colours.contains(QStringLiteral("#ff0000"))) << "no selection red";
    // Labels as text in the italic serif, in the frame's order.
    const std::vector<SvgText> texts = SvgTexts(figure.Bytes(ExportOptions::Format::kSvg));
    ASSERT_EQ(texts.size(), expected.labels.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text.toStdString(), expected.labels[i].second);
        EXPECT_EQ(texts[i].style, QStringLiteral("italic"));
        EXPECT_TRUE(texts[i].family.contains(QStringLiteral("Serif"))) << texts[i].family.toStdString();
    }
    // Each dashed line starts and ends with a whole dash, so hidden edges
    // meet at their corners: its length is n periods and one dash more
    // (to well under 0.1 pt).
    for (const Segment& s : svg) {
        // Pieces of a run are left out because their pattern is fitted to the whole polyline;
        // CurvesAreDashedAsOneRun measures those.
        if (!s.dashed || s.inRun) continue;
        ASSERT_EQ(s.dashes.size(), 2);
        const double length = QLineF(s.a, s.b).length(), period = s.dashes[0] + s.dashes[1];
        // With a dash of 6 and a gap of 4, a line of 46 gives (46 - 6) / 10 = 4 periods, so it
        // ends with a whole dash. The tolerance of 0.05 pixel is divided by the period because the
        // comparison is made in periods.
        const double periods = (length - s.dashes[0]) / period;
        EXPECT_NEAR(periods, std::round(periods), 0.05 / period) << length;
        // At least one period and the closing dash, so a dashed line shows two dashes or more and
        // cannot be taken for a solid one.
        EXPECT_GE(std::round(periods), 1.0);
    }
    // The crop box holds every line with the margin round it.
    const QSizeF size = figure.Size();
    for (const Segment& e : expected.lines)
        for (const QPointF& p : {e.a, e.b}) {
            // The smaller coordinate covers the left and the top edge in one check. The line width
            // is allowed as slack, since these are the ends of centre lines.
            EXPECT_GE(std::min(p.x(), p.y()), FigureExport::kMargin - options.lineWidth);
            EXPECT_LE(p.x(), size.width() - FigureExport::kMargin + options.lineWidth);
            EXPECT_LE(p.y(), size.height() - FigureExport::kMargin + options.lineWidth);
        }
}

TEST_P(ExportExample, TikzDrawsEachLineOnceDashedExactlyOnHiddenOnes) {
    const QStringList lines = QString::fromUtf8(figure.Bytes(ExportOptions::Format::kTikz)).split('\n');
    // One \draw per line, or per run of dashed pieces that continue each
    // other; each piece is one "--".
    const QStringList draws = lines.filter(QStringLiteral("\\draw"));
    // Counts drawn pieces instead of commands: a path through k + 1 points has k separators, so a
    // joined run still counts as k lines of the frame.
    const auto pieces = [](const QStringList& d) {
        qsizetype n = 0;
        for (const QString& line : d) n += line.count(QStringLiteral(" -- "));
        return n;
    };
    EXPECT_EQ(pieces(draws), qsizetype(expected.lines.size()));
    const auto dashedCount = std::count_if(expected.lines.begin(), expected.lines.end(),
                                           [](const Segment& s) { return s.dashed; });
    EXPECT_EQ(pieces(draws.filter(QStringLiteral("dashed"))), dashedCount);
    for (const QString& d : draws) {
        if (!d.contains(QStringLiteral("dashed"))) {
            // Only dashed pieces may be joined, so a solid path has exactly two points.
            EXPECT_EQ(d.count(QStringLiteral(" -- ")), 1) << d.toStdString();
        }
    }
    const QStringList nodes = lines.filter(QStringLiteral("\\node"));
    ASSERT_EQ(nodes.size(), qsizetype(expected.labels.size()));
    for (std::size_t i = 0; i < expected.labels.size(); ++i)
        EXPECT_TRUE(nodes[i].endsWith(QStringLiteral("{%1};").arg(QString::fromStdString(expected.labels[i].second))))
            << nodes[i].toStdString();
    EXPECT_TRUE(lines.first().startsWith(QLatin1Char('%')));
    EXPECT_TRUE(lines.filter(QStringLiteral("\\begin{tikzpicture}")).size() == 1);
}

TEST_P(ExportExample, PngHasTheCropSizeAWhiteGroundAndNoRed) {
    QImage png;
    ASSERT_TRUE(png.loadFromData(figure.Bytes(ExportOptions::Format::kPng), "PNG"));
    // A fractional crop is rounded up so that nothing is cut off: 120.3 by 80 becomes 121 by 80
    // pixels.
    EXPECT_EQ(png.size(), QSize(int(std::ceil(figure.Size().width())), int(std::ceil(figure.Size().height()))));
    int ink = 0, red = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QRgb p = png.pixel(x, y);
            red += IsRed(p);
            ink += IsInk(p);
        }
    EXPECT_GT(ink, 100);
    EXPECT_EQ(red, 0) << "no selection red";
    // Opposite corners lie in the crop margin, where nothing is drawn, so they show the background
    // itself.
    EXPECT_EQ(png.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(png.pixel(png.width() - 1, png.height() - 1), qRgb(255, 255, 255));
}

TEST_P(ExportExample, PdfPageInkLiesOnTheFramesLines) {
    const QString pdf = Temp("figure.pdf");
    ASSERT_TRUE(figure.Write(pdf, nullptr));
    const QImage page = Render(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-r"), QString::number(kRenderDpi), QStringLiteral("-png"),
                                QStringLiteral("-singlefile"), pdf, Temp("page")},
                               Temp("page.png"));
    ASSERT_FALSE(page.isNull());
    // The page is the crop rounded to whole points, rendered to whole pixels.
    EXPECT_LE(std::abs(page.width() - figure.Size().width()), 1.0 + 0.5 / FigureExport::kPointsPerPixel);
    const double labelSize = figure.Style().labelFont.pixelSize();
    int ink = 0, stray = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (!IsInk(page.pixel(x, y))) continue;
            ++ink;
            // Pixel x covers the range from x to x + 1, so its centre is at x + 0.5. Testing the
            // corner instead would shift the distances by half a pixel.
            if (!Explained(expected, QPointF(x + 0.5, y + 0.5), labelSize)) ++stray;
        }
    // Without a minimum of ink, a blank page would pass the check for stray pixels.
    EXPECT_GT(ink, 100);
    EXPECT_EQ(stray, 0);
    // And the solid lines are there: ink near each one's middle.
    for (const Segment& e : expected.lines) {
        // The middle of a dashed line may fall in a gap, and a very short line has little but its
        // ends to look at, so both are skipped.
        if (e.dashed || QLineF(e.a, e.b).length() < 4) continue;
        const QPointF m = (e.a + e.b) / 2;
        bool found = false;
        // Looks at the 5 by 5 pixels around the middle, which leaves room for rounding of the page
        // and for antialiasing.
        for (int dy = -2; dy <= 2 && !found; ++dy)
            for (int dx = -2; dx <= 2 && !found; ++dx)
                found = IsInk(page.pixel(int(m.x()) + dx, int(m.y()) + dy));
        EXPECT_TRUE(found) << m.x() << "," << m.y();
    }
}

TEST_P(ExportExample, SvgInARealRendererMatchesThePng) {
    const QString svg = Temp("figure.svg"), png = Temp("figure.png");
    ASSERT_TRUE(figure.Write(svg, nullptr));
    ASSERT_TRUE(figure.Write(png, nullptr));
    const QImage ours(png);
    // The size is forced to that of the PNG so the two images can be compared pixel by pixel. The
    // background is set to white because the renderer would otherwise leave unpainted areas
    // transparent.
    const QImage theirs = Render(QStringLiteral("rsvg-convert"),
                                 {QStringLiteral("--width=%1").arg(ours.width()),
                                  QStringLiteral("--height=%1").arg(ours.height()),
                                  QStringLiteral("--background-color=white"), svg,
                                  QStringLiteral("-o"), Temp("rsvg.png")},
                                 Temp("rsvg.png"));
    ASSERT_EQ(theirs.size(), ours.size());
    // Ink in one has ink (a little lighter, for antialiasing) within a
    // pixel in the other; fonts may be hinted a little differently.
    const auto inkNear = [](const QImage& img, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int u = x + dx, v = y + dy;
                // 200 is a much looser limit than kDark: a dark pixel on one side may be matched
                // by a grey, half-covered one on the other. Neighbours outside the image are
                // passed over.
                if (u >= 0 && v >= 0 && u < img.width() && v < img.height() && qGray(img.pixel(u, v)) < 200)
                    return true;
            }
        return false;
    };
    int ink = 0, unmatched = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const bool a = IsInk(ours.pixel(x, y)), b = IsInk(theirs.pixel(x, y));
            if (!a && !b) continue;
            ++ink;
            // Checked in both directions, so a stroke that is in only one of the images counts
            // whichever image has it.
            if ((a && !inkNear(theirs, x, y)) || (b && !inkNear(ours, x, y))) ++unmatched;
        }
    EXPECT_GT(ink, 100);
    // Two percent of the ink, in whole pixels: 1000 ink pixels allow 20 without a match.
    EXPECT_LE(unmatched, ink / 50) << unmatched << " of " << ink << " ink pixels";
}

INSTANTIATE_TEST_SUITE_P(Examples, ExportExample, ::testing::ValuesIn(Examples()),
                         [](const auto& info) {
                             std::string out;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "cube-diagonals.stn" becomes "cubediagonals". Two
                             // examples that differ only in punctuation would get the same name,
                             // which it refuses. The cast is needed because isalnum is undefined
                             // for negative values, which the bytes of a non-ASCII name can be.
                             for (const char c : info.param.substr(0, info.param.find('.')))
                                 if (std::isalnum(static_cast<unsigned char>(c))) out += c;
                             return out;
                         });

// Exports a fixed example, or a figure the test builds itself, with one option changed at a time.
// Png() captures afresh on each call, so its image depends on the options passed and the library's
// current figure; if something fails there, it records that and returns a null image.
class ExportOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetGame().Init();
        State state{};
        ASSERT_EQ(1, GetGame().LoadFile(QFile::encodeName(Example("cube-diagonals.stn")).constData(), state));
    }
    void TearDown() override { GetGame().NewFigure(); }
    static QImage Png(const ExportOptions& options) {
        FigureExport figure(options);
        EXPECT_TRUE(figure.Capture());
        QImage png;
        EXPECT_TRUE(png.loadFromData(figure.Bytes(ExportOptions::Format::kPng), "PNG"));
        return png;
    }
};

TEST_F(ExportOptionsTest, SizeScaleBackgroundAndAxes) {
    ExportOptions options;
    const QImage plain = Png(options);
    options.size = 300;
    const QImage sized = Png(options);
    EXPECT_EQ(std::max(sized.width(), sized.height()), 300);
    // Each option is put back before the next is tried, so that a difference from the plain image
    // has a single cause.
    options.size = 0;
    options.scale = 2;
    const QImage doubled = Png(options);
    // Both widths are rounded up to whole pixels, so they need not be an exact double: 100.2 gives
    // 101, and 200.4 gives 201 instead of 202.
    EXPECT_NEAR(doubled.width(), 2 * plain.width(), 2);
    options.scale = 1;
    options.transparent = true;
    EXPECT_EQ(qAlpha(Png(options).pixel(0, 0)), 0);
    options.transparent = false;
    options.axes = ExportOptions::Axes::kOff;
    EXPECT_LT(Png(options).width(), plain.width() / 2) << "the axes reach far beyond the cube";
}

// A PDF page is a whole number of points: the crop rounded to the nearest
// point, so for some widths the rendered page is more than a pixel wider
// than the PNG; never more than that rounding.
TEST_F(ExportOptionsTest, PdfPageIsTheCropInWholePoints) {
    // The expected page side in pixels. With 0.75 point per pixel, 301 pixels are 225.75 points,
    // rounded to 226, which is 301.33 pixels and renders as 302. The small subtraction keeps a
    // result that should be whole, such as 300, from being rounded up to 301 by floating-point
    // error.
    const auto wholePoints = [](double pixels) {
        const double points = std::round(pixels * FigureExport::kPointsPerPixel);
        return int(std::ceil(points / FigureExport::kPointsPerPixel - kCoordinateTolerance));
    };
    // Longer sides of each remainder modulo four: the page's rounding in
    // points differs with it.
    for (const int size : {300, 301, 302, 303, 467}) {
        SCOPED_TRACE(size);
        ExportOptions options;
        options.size = size;
        FigureExport figure(options);
        ASSERT_TRUE(figure.Capture());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("figure.pdf")), page = dir.filePath(QStringLiteral("page"));
        ASSERT_TRUE(figure.Write(pdf, nullptr));
        const QImage rendered = Render(QStringLiteral("pdftoppm"),
                                       {QStringLiteral("-r"), QString::number(kRenderDpi), QStringLiteral("-png"),
                                        QStringLiteral("-singlefile"), pdf, page},
                                       page + QStringLiteral(".png"));
        ASSERT_FALSE(rendered.isNull());
        EXPECT_EQ(rendered.width(), wholePoints(figure.Size().width()));
        EXPECT_EQ(rendered.height(), wholePoints(figure.Size().height()));
    }
}

TEST_F(ExportOptionsTest, LatinNamesItalicChineseNamesUpright) {
    GetGame().CreatePN(1, 1, 1, "点甲");
    GetGame().CreatePN(1, -1, 1, "P₁");
    // The braces matter: with round brackets this would declare a function named figure instead of
    // a variable.
    FigureExport figure{ExportOptions()};
    ASSERT_TRUE(figure.Capture());
    const std::vector<SvgText> texts = SvgTexts(figure.Bytes(ExportOptions::Format::kSvg));
    ASSERT_GE(texts.size(), 2u);
    // The two points were created last and labels are exported in drawing order, so they are
    // counted from the end, whatever labels the example has.
    EXPECT_EQ(texts[texts.size() - 2].text, QStringLiteral("点甲"));
    EXPECT_EQ(texts[texts.size() - 2].style, QStringLiteral("normal"));
    EXPECT_EQ(texts.back().style, QStringLiteral("italic"));
    const QString tikz = QString::fromUtf8(figure.Bytes(ExportOptions::Format::kTikz));
    // The two searches tell the styles apart by what stands last before the closing bracket: an
    // upright label has no font entry there, an italic one ends with it.
    EXPECT_TRUE(tikz.contains(QStringLiteral("inner sep=0pt] at")) && tikz.contains(QStringLiteral("{点甲};")));
    EXPECT_TRUE(tikz.contains(QStringLiteral("font=\\itshape] at")));
}

// The hidden half of a cylinder's base is drawn in short pieces; the
// export makes it one dashed polyline, its pattern fitted to the whole
// run, so the dashes run on evenly instead of starting on every piece.
TEST_F(ExportOptionsTest, CurvesAreDashedAsOneRun) {
    // Drops the cube loaded by SetUp. With the axes turned off as well, the cylinder is alone, and
    // the single dashed path expected at the end must be its base.
    GetGame().NewFigure();
    ASSERT_EQ(1, GetGame().ConstructSolid(SolidParams{kSolidCylinder, 0, 0, 1.0f, 2.0f, 0, 0, 0, 1}));
    ExportOptions options;
    options.axes = ExportOptions::Axes::kOff;
    FigureExport figure(options);
    ASSERT_TRUE(figure.Capture());
    QStringList colours;
    const std::vector<Segment> svg = SvgLines(figure.Bytes(ExportOptions::Format::kSvg), &colours);
    double runLength = 0;
    int runPieces = 0;
    QList<double> dashes;
    for (const Segment& s : svg)
        if (s.dashed && s.inRun) {
            // Adds up all joined pieces as one length, which holds because the figure has a single
            // hidden curve; the check for one dashed path below confirms it.
            runLength += QLineF(s.a, s.b).length();
            ++runPieces;
            dashes = s.dashes;
        }
    ASSERT_GT(runPieces, 8) << "the hidden half-circle, in pieces";
    ASSERT_EQ(dashes.size(), 2);
    // Whole periods and one dash, to 0.1 pixel (0.075 pt) over the run.
    const double period = dashes[0] + dashes[1];
    const double periods = (runLength - dashes[0]) / period;
    // Multiplying by the period turns the difference back into pixels, so the tolerance is a
    // length. With dash 6 and gap 4, a run of 126.05 gives 12.005 periods, which is 0.05 pixel off
    // and passes.
    EXPECT_NEAR(periods * period, std::round(periods) * period, 0.1);
    const QStringList draws = QString::fromUtf8(figure.Bytes(ExportOptions::Format::kTikz))
                                  .split('\n')
                                  .filter(QStringLiteral("\\draw[dashed]"));
    ASSERT_EQ(draws.size(), 1);
    EXPECT_EQ(draws[0].count(QStringLiteral(" -- ")), runPieces);
}

TEST(ExportFormats, ExtensionPicksTheFormat) {
    const struct {
        const char* path;
        ExportOptions::Format format;
    } rows[] = {{"a.png", ExportOptions::Format::kPng},  {"b/c.SVG", ExportOptions::Format::kSvg},
                {"d.pdf", ExportOptions::Format::kPdf},  {"e.tex", ExportOptions::Format::kTikz},
                {"f.stn", ExportOptions::Format::kNone}, {"png", ExportOptions::Format::kNone}};
    for (const auto& row : rows)
        EXPECT_EQ(ExportOptions::FormatOf(QString::fromUtf8(row.path)), row.format) << row.path;
}

// Copy and print go through the main window, on the real library.
class ExportWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = std::make_unique<CMainFrame>();
        // Messages are collected in errors instead of being shown, so a failure does not open a
        // dialog that waits for an answer.
        frame->reportError = [this](const QString& m) { errors << m; };
        GetGame().Init();
        ASSERT_TRUE(frame->loadFile(Example("cube-diagonals.stn")));
    }
    void TearDown() override {
        // The window has to go here and not with the members: errors is declared after frame and
        // so destroyed before it, while the callback in the window still refers to errors.
        frame.reset();
        GetGame().NewFigure();
    }
    std::unique_ptr<CMainFrame> frame;
    QStringList errors;
    QTemporaryDir dir;
};

TEST_F(ExportWindowTest, FileExportRunsTheDialogAndWritesTheFile) {
    const QString path = dir.filePath(QStringLiteral("cube.pdf"));
    // Queued before the action is triggered, because trigger() does not return until the dialog
    // closes. The timer fires inside the dialog's own event loop, where the dialog is the active
    // modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CExportDlg*>(QApplication::activeModalWidget());
        if (!dialog) {  // never leave a modal loop waiting
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            ADD_FAILURE() << "no export dialog";
            return;
        }
        auto* edit = dialog->findChild<QLineEdit*>();
        edit->setText(path);
        dialog->accept();
    });
    frame->Action(cmd::kFileExport)->trigger();
    EXPECT_TRUE(errors.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The path is the only thing the test sets, so a PDF header shows that the extension chose the
    // format.
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

TEST_F(ExportWindowTest, CopyPutsPngAndSvgOnTheClipboard) {
    frame->copyFigure();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    QImage png;
    EXPECT_TRUE(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_GT(png.width(), 100);
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
}

TEST_F(ExportWindowTest, ExportReportsAnUnwritableFileAndKeepsTheOldOne) {
    const QString path = dir.filePath(QStringLiteral("cube.svg"));
    ASSERT_TRUE(frame->exportTo(path, ExportOptions()));
    EXPECT_TRUE(QFile(path).size() > 0);
    EXPECT_FALSE(frame->exportTo(dir.filePath(QStringLiteral("missing/cube.svg")), ExportOptions()));
    // Exactly one message for the two calls: the successful export must not have reported
    // anything.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("missing")));
}

// The printed page of the cube as a PDF, rendered; the remembered export
// options are those given.
QImage PrintedPage(CMainFrame& frame, const ExportOptions& remembered, const QString& pdf,
                   QRectF* printable, QByteArray* bytes) {
    QSettings settings;
    // The options travel through QSettings because printFigure() is given only the printer. They
    // are cleared again right after printing, so a later test does not start with them.
    remembered.Save(settings);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    frame.printFigure(&printer);
    settings.clear();
    *printable = printer.pageLayout().paintRectPixels(kRenderDpi);
    QFile file(pdf);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    *bytes = file.readAll();
    // Takes off ".pdf", so pdf has to end in an extension of that length: page.pdf gives the stem
    // page, and the renderer writes page.png.
    const QString stem = pdf.chopped(4);
    return Render(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(kRenderDpi), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdf, stem},
                  stem + QStringLiteral(".png"));
}

TEST_F(ExportWindowTest, PrintedPageIsVectorAndFillsThePrintableWidth) {
    QRectF printable;
    QByteArray bytes;
    const QImage page = PrintedPage(*frame, ExportOptions(), dir.filePath(QStringLiteral("page.pdf")),
                                    &printable, &bytes);
    EXPECT_FALSE(bytes.contains("/Subtype /Image")) << "no bitmap on the page";
    ASSERT_FALSE(page.isNull());
    // The start values are the wrong way round on purpose: the first ink pixel replaces both, and
    // on a blank page right - left stays negative and fails the width check.
    int left = page.width(), right = -1, ink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (IsInk(page.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                ++ink;
            }
    // The crop margin is all that is left beside the figure.
    EXPECT_NEAR(right - left, printable.width() - 2 * FigureExport::kMargin, printable.width() * 0.03);
    EXPECT_NEAR((left + right) / 2.0, printable.center().x(), 3);

    // A large magnification remembered from a PNG export does not thicken
    // the printed lines or enlarge the labels.
    ExportOptions magnified;
    magnified.scale = 8;
    const QImage again = PrintedPage(*frame, magnified, dir.filePath(QStringLiteral("again.pdf")),
                                     &printable, &bytes);
    int inkAgain = 0;
    for (int y = 0; y < again.height(); ++y)
        for (int x = 0; x < again.width(); ++x) inkAgain += IsInk(again.pixel(x, y));
    // The amount of ink grows with the thickness of the lines and the size of the labels, so an
    // equal count within two percent shows that the factor of 8 had no effect on the page.
    EXPECT_NEAR(inkAgain, ink, ink * 0.02);
}

}  // namespace
