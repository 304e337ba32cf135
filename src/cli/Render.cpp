// harunire-cli pdf, ops and check: documents drawn without windows, into a
// PDF or as the list of drawing calls (JSON Lines), and the check before
// printing, for checks and batch use.
#include "cli/Commands.h"
#include "cli/Options.h"

#include "documents/Catalog.h"
#include "documents/DocumentCheck.h"
#include "documents/Documents.h"
#include "output/PdfExport.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"
#include "station-data/FileNames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <cmath>
#include <set>
#include <vector>

namespace harunire::cli {

namespace {

// "0,8,36-42" → the numbers in the given order; false on anything else.
bool parseDocList(const QString& text, std::vector<int>& out, QString* error) {
    std::set<int> seen;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QStringList range = part.trimmed().split(QLatin1Char('-'));
        bool ok1 = false, ok2 = true;
        const int from = range.value(0).toInt(&ok1);
        const int to = range.size() == 2 ? range[1].toInt(&ok2) : from;
        if (range.size() > 2 || !ok1 || !ok2 || to < from) {
            *error = QStringLiteral("--docs は 0,8,36-42 の形の書類番号の並びです: %1").arg(text);
            return false;
        }
        for (int n = from; n <= to; ++n) {
            if (n < 0 || n >= kDocumentCount) {
                *error =
                    QStringLiteral("書類番号は 0 から %1 です: %2").arg(kDocumentCount - 1).arg(n);
                return false;
            }
            if (seen.insert(n).second) out.push_back(n);
        }
    }
    return true;
}

// The documents of --docs, or all of them.
bool chosenDocuments(const CommandLine& cl, std::vector<int>& docs, QString* error) {
    if (cl.has("docs")) return parseDocList(cl.value("docs"), docs, error);
    for (int n = 0; n < kDocumentCount; ++n) docs.push_back(n);
    return true;
}

QByteArray num(double v) {
    if (!std::isfinite(v)) return "null";
    if (v == std::floor(v) && std::abs(v) < 1e15) return QByteArray::number(qint64(v));
    return QByteArray::number(v, 'g', 12);
}

// One object on one line, its members in the order given, so that the ops
// files read and diff well (a QJsonObject would sort them). Qt's writer
// escapes the strings; numbers are whole where they can be and otherwise
// carry 12 significant digits, which keeps the files stable across builds.
using Member = std::pair<const char*, QJsonValue>;
QByteArray jsonLine(std::initializer_list<Member> members) {
    QByteArray line = "{";
    for (const auto& [name, value] : members) {
        if (line.size() > 1) line += ',';
        line += '"' + QByteArray(name) + "\":";
        if (value.isDouble())
            line += num(value.toDouble());
        else
            line +=
                QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
    }
    return line + "}\n";
}

QByteArray opLine(const DrawOp& op) {
    switch (op.kind) {
    case DrawOp::Text: {
        QByteArray l = jsonLine({{"op", "text"},
                                 {"x", op.x1},
                                 {"y", op.y1},
                                 {"text", op.text},
                                 {"size", op.size},
                                 {"bold", op.bold},
                                 {"underline", op.underline},
                                 {"strike", op.strike},
                                 {"color", double(op.color)},
                                 {"width", std::round(op.drawnWidth * 1000) / 1000}});
        // The usual 100 % is left out.
        if (op.stretch != 100) l.insert(l.size() - 2, ",\"stretch\":" + num(op.stretch));
        return l;
    }
    case DrawOp::Line: {
        const char* shape = op.shape == LineShape::Box      ? "box"
                            : op.shape == LineShape::Filled ? "fill"
                                                            : "line";
        return jsonLine({{"op", "line"},
                         {"x1", op.x1},
                         {"y1", op.y1},
                         {"x2", op.x2},
                         {"y2", op.y2},
                         {"shape", shape},
                         {"color", double(op.color)},
                         {"width", op.width},
                         {"style", double(op.style)}});
    }
    case DrawOp::Circle:
        return jsonLine({{"op", "circle"},
                         {"x", op.x1},
                         {"y", op.y1},
                         {"r", op.x2},
                         {"color", double(op.color)},
                         {"width", op.width}});
    case DrawOp::Point:
        return jsonLine({{"op", "point"}, {"x", op.x1}, {"y", op.y1}, {"color", double(op.color)}});
    case DrawOp::Polyline: {
        // The points as [x,y] pairs, their numbers written like every other.
        QByteArray points = "[";
        for (const QPointF& p : op.points)
            points += (points.size() > 1 ? ",[" : "[") + num(p.x()) + ',' + num(p.y()) + ']';
        QByteArray l = jsonLine({{"op", "polyline"},
                                 {"color", double(op.color)},
                                 {"width", op.width},
                                 {"style", double(op.style)}});
        l.insert(l.size() - 2, ",\"points\":" + points + ']');
        return l;
    }
    }
    return {};
}

}  // namespace

int pdf(const Command& self, CommandLine& cl) {
    AppState st;
    ReadReport report;
    if (int rc = loadStation(self, cl, st, &report)) return rc;
    std::vector<int> docs;
    QString error;
    if (!chosenDocuments(cl, docs, &error)) return refuse(self, error);
    warnReadProblems(messagePrefix(self), cl.positional[0], report);
    const QString out = cl.positional[1];
    QString reason;
    if (!exportPdf(out, docs, st, cl.print, &error, &reason))
        return refuse(self, QStringLiteral("書き込めません: %1: %2").arg(out, reason));
    return 0;
}

int ops(const Command& self, CommandLine& cl) {
    AppState st;
    ReadReport report;
    if (int rc = loadStation(self, cl, st, &report)) return rc;
    const int doc = cl.step("doc");
    int divisor = 1;
    if (cl.has("divisor")) {
        bool ok = false;
        divisor = cl.value("divisor").toInt(&ok);
        if (!ok || (divisor != 1 && divisor != 3))
            return refuse(self,
                          QStringLiteral("--divisor は 1 か 3 です: %1").arg(cl.value("divisor")));
    }

    const CatalogEntry& entry = catalog()[doc];
    const QSizeF paper = paperTwipsOf(entry.kind);
    // The grid units the document measures in its set-up.
    const Grid grid = gridOf(doc, st);

    RecordingSurface surface(paper);
    drawDocument(doc, surface, divisor, st, cl.print);

    QByteArray text = jsonLine({{"op", "page"},
                                {"doc", doc},
                                {"width", paper.width()},
                                {"height", paper.height()},
                                {"col", grid.col},
                                {"row", grid.row}});
    for (const DrawOp& op : surface.ops()) text += opLine(op);
    warnReadProblems(messagePrefix(self), cl.positional[0], report);
    return printOut(messagePrefix(self), text) ? 0 : kExitFailed;
}

int check(const Command& self, CommandLine& cl) {
    AppState st;
    ReadReport report;
    if (int rc = loadStation(self, cl, st, &report)) return rc;
    std::vector<int> docs;
    QString error;
    if (!chosenDocuments(cl, docs, &error)) return refuse(self, error);
    const std::vector<CheckFinding> findings = checkDocuments(st, docs, cl.print);
    // A check that could not read a data file it needs is no answer.
    for (const CheckFinding& f : findings)
        if (f.incomplete) return refuse(self, f.message);
    QByteArray text;
    // What could not be read from the file comes first, in the same columns.
    const QString station = cl.positional[0];
    for (const QString& problem : readProblems(report))
        text +=
            fileNameBytes(QStringLiteral("-\t局のデータファイル\t%1\t%2\n").arg(station, problem));
    for (const CheckFinding& f : findings) text += checkLine(f).toUtf8() + "\n";
    if (!printOut(messagePrefix(self), text)) return kExitFailed;
    // Like diff and grep: 1 when there is something to report (lines of the
    // file that could not be read count; notes, such as the postage, do not).
    return anyFault(findings) || !readProblems(report).isEmpty() ? 1 : 0;
}

}  // namespace harunire::cli
