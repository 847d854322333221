// SPDX-License-Identifier: GPL-3.0-or-later
#include "TikzWriter.h"

#include <QPointF>
#include <QString>
#include <QTextStream>

#include "PixraFrame.h"
#include "PixraStyle.h"

namespace {

// One picture unit is one screen pixel, 0.75 big points; y grows downward.
const char* const kPictureOptions = "x=0.75bp,y=-0.75bp";
constexpr double kBigPointsPerPixel = 0.75;
// Significant digits of a coordinate: 1/16 pixel steps stay exact.
constexpr int kDigits = 10;

QString Number(qreal v) { return QString::number(v, 'g', kDigits); }

QString At(const PixraStyle& style, qreal x, qreal y, qreal centre) {
    return QStringLiteral("(%1,%2)").arg(Number(x * style.scale + style.offset.x() + centre),
                                         Number(y * style.scale + style.offset.y() + centre));
}

// The colour option of a non-black call, empty for black.
QString ColourOption(int colour) {
    const unsigned rgb = PixraRgb(colour);
    if (rgb == 0) return QString();
    return QStringLiteral("color={rgb,255:red,%1;green,%2;blue,%3}")
        .arg((rgb >> 16) & 0xFF)
        .arg((rgb >> 8) & 0xFF)
        .arg(rgb & 0xFF);
}

QString Options(QStringList options) {
    options.removeAll(QString());
    return options.isEmpty() ? QString() : QLatin1Char('[') + options.join(QLatin1Char(',')) + QLatin1Char(']');
}

}  // namespace

QString TikzWriter::Escape(const QString& text) {
    QString out;
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '\\': out += QLatin1String("\\textbackslash{}"); break;
        case '{': case '}': case '$': case '&': case '#': case '%': case '_':
            out += QLatin1Char('\\') + ch;
            break;
        case '^': out += QLatin1String("\\textasciicircum{}"); break;
        case '~': out += QLatin1String("\\textasciitilde{}"); break;
        default: out += ch; break;
        }
    }
    return out;
}

QByteArray TikzWriter::Picture(const PixraFrame& frame, const PixraStyle& style, const QSizeF& size) {
    QString text;
    QTextStream out(&text);
    out << "% Stereon figure, " << Number(size.width()) << " x " << Number(size.height())
        << " px (1 px = 0.75 bp)\n";
    out << "\\begin{tikzpicture}[" << kPictureOptions << ",line width="
        << Number(style.lineWidth * kBigPointsPerPixel) << "bp]\n";
    // The crop box, so the picture keeps its margins in a document.
    out << "\\useasboundingbox (0,0) rectangle (" << Number(size.width()) << ','
        << Number(size.height()) << ");\n";
    const qreal c = style.lineCentre;
    for (std::size_t i = 0; i < frame.commands.size(); ++i) {
        const PixraCommand& cmd = frame.commands[i];
        switch (cmd.kind) {
        case PixraCommand::kClear: break;
        case PixraCommand::kLine: {
            // A run of dashed pieces (a curve) is one path, so TikZ's dashes
            // run on round it as they do in the other formats.
            const std::size_t end = style.joinDashedRuns ? frame.DashedRunEnd(i) : i + 1;
            // Pieces of no length draw nothing with flat ends (the axes'
            // stretch hidden at the origin, for one) and are left out.
            QString path;
            for (std::size_t k = i; k < end; ++k) {
                const PixraCommand& piece = frame.commands[k];
                if (piece.a != piece.c || piece.b != piece.d)
                    path += QStringLiteral(" -- ") + At(style, piece.c, piece.d, c);
            }
            i = end - 1;
            if (path.isEmpty()) break;
            out << "\\draw"
                << Options({cmd.style == 1 ? QStringLiteral("dashed") : QString(),
                            ColourOption(cmd.colour)})
                << ' ' << At(style, cmd.a, cmd.b, c) << path << ";\n";
            break;
        }
        case PixraCommand::kMarker:
            if (style.markerRadius <= 0.0) break;
            out << "\\fill" << Options({ColourOption(cmd.colour)}) << ' '
                << At(style, (cmd.a + cmd.c) / 2.0, (cmd.b + cmd.d) / 2.0, 0.0)
                << " circle[radius=" << Number(style.markerRadius * kBigPointsPerPixel) << "bp];\n";
            break;
        case PixraCommand::kText: {
            const QString text = QString::fromUtf8(cmd.text.c_str());
            const bool italic = style.LabelFontFor(text).italic();
            out << "\\node"
                << Options({QStringLiteral("anchor=north west"), QStringLiteral("inner sep=0pt"),
                            italic ? QStringLiteral("font=\\itshape") : QString(),
                            ColourOption(cmd.colour)})
                << " at " << At(style, cmd.a + style.labelOffset.x() / style.scale,
                                 cmd.b + style.labelOffset.y() / style.scale, 0.0)
                << " {" << Escape(text) << "};\n";
            break;
        }
        }
    }
    out << "\\end{tikzpicture}\n";
    out.flush();
    return text.toUtf8();
}
