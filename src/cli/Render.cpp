// harunire-cli pdf and ops: documents drawn without windows, into a PDF or
// as the list of drawing calls (JSON Lines) for checks and batch use.
#include "cli/Commands.h"
#include "cli/Options.h"

#include "documents/Documents.h"
#include "print/Catalog.h"
#include "print/PageSetup.h"
#include "output/PdfExport.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"

#include <QFileInfo>
#include <cmath>
#include <cstdio>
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
            *error = QStringLiteral("--docs: not a document list: %1").arg(text);
            return false;
        }
        for (int n = from; n <= to; ++n) {
            if (n < 0 || n >= kDocumentCount) {
                *error = QStringLiteral("unknown document number %1 (0 to 48)").arg(n);
                return false;
            }
            if (seen.insert(n).second) out.push_back(n);
        }
    }
    return true;
}

// Shared start of both commands: options, state and the station file. A
// reason already on stderr leaves `error` empty.
bool loadStation(const char* command, const QStringList& args, Options& opts, AppState& st,
                 QString* error) {
    if (!parseOptions(args, opts, error)) return false;
    if (!checkDataDir(command, opts)) return false;
    warnMissingDestinations(command, st);
    if (!makeState(opts, st, error)) return false;
    if (opts.rest.isEmpty() || opts.rest.first().startsWith(QLatin1String("--"))) {
        *error = QStringLiteral("missing station file");
        return false;
    }
    const QString station = opts.rest.takeFirst();
    if (!QFileInfo(station).isFile() || !st.DataRead(station)) {
        *error = QStringLiteral("cannot read station file %1").arg(station);
        return false;
    }
    return true;
}

QByteArray num(double v) {
    if (!std::isfinite(v)) return "null";
    if (v == std::floor(v) && std::abs(v) < 1e15) return QByteArray::number(qint64(v));
    return QByteArray::number(v, 'g', 12);
}

QByteArray jsonText(const QString& s) {
    // Runs of plain characters go out as UTF-8; quotes, backslashes and
    // control characters are escaped.
    QByteArray out = "\"";
    qsizetype start = 0;
    for (qsizetype i = 0; i <= s.size(); ++i) {
        const bool end = i == s.size();
        const char16_t u = end ? 0 : s[i].unicode();
        if (!end && u >= 0x20 && u != '"' && u != '\\') continue;
        out += s.mid(start, i - start).toUtf8();
        start = i + 1;
        if (end) break;
        switch (u) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += "\\u" + QByteArray::number(int(u), 16).rightJustified(4, '0');
        }
    }
    return out + "\"";
}

int failed(const QString& message) {
    fail(message);
    return 2;
}

int failedToLoad(const char* command, const QString& error) {
    if (!error.isEmpty()) fail(QLatin1String(command) + QLatin1String(": ") + error);
    return 2;
}

const char* boolText(bool b) { return b ? "true" : "false"; }

QByteArray opLine(const DrawOp& op) {
    QByteArray l;
    switch (op.kind) {
    case DrawOp::Text:
        l = "{\"op\":\"text\",\"x\":" + num(op.x1) + ",\"y\":" + num(op.y1) + ",\"text\":" +
            jsonText(op.text) + ",\"size\":" + num(op.size) + ",\"bold\":" + boolText(op.bold) +
            ",\"underline\":" + boolText(op.underline) + ",\"strike\":" + boolText(op.strike) +
            ",\"color\":" + num(op.color) + "}";
        break;
    case DrawOp::Line: {
        const char* shape = op.shape == LineShape::Box      ? "box"
                            : op.shape == LineShape::Filled ? "fill"
                                                            : "line";
        l = "{\"op\":\"line\",\"x1\":" + num(op.x1) + ",\"y1\":" + num(op.y1) + ",\"x2\":" +
            num(op.x2) + ",\"y2\":" + num(op.y2) + ",\"shape\":\"" + shape + "\",\"color\":" +
            num(op.color) + ",\"width\":" + num(op.width) + ",\"style\":" + num(op.style) + "}";
        break;
    }
    case DrawOp::Circle:
        l = "{\"op\":\"circle\",\"x\":" + num(op.x1) + ",\"y\":" + num(op.y1) + ",\"r\":" +
            num(op.x2) + ",\"color\":" + num(op.color) + ",\"width\":" + num(op.width) + "}";
        break;
    case DrawOp::Point:
        l = "{\"op\":\"point\",\"x\":" + num(op.x1) + ",\"y\":" + num(op.y1) + ",\"color\":" +
            num(op.color) + "}";
        break;
    }
    return l + "\n";
}

}  // namespace

int pdf(const QStringList& args) {
    Options opts;
    AppState st;
    QString error;
    if (!loadStation("pdf", args, opts, st, &error)) return failedToLoad("pdf", error);
    QString out;
    std::vector<int> docs;
    bool docsGiven = false;
    for (int k = 0; k < opts.rest.size(); ++k) {
        const QString& a = opts.rest[k];
        if (a == QLatin1String("--docs")) {
            if (k + 1 >= opts.rest.size() || !parseDocList(opts.rest[++k], docs, &error))
                return failed(QStringLiteral("pdf: ") + (error.isEmpty() ? "--docs needs a list" : error));
            docsGiven = true;
        } else if (out.isEmpty() && !a.startsWith(QLatin1String("--"))) {
            out = a;
        } else {
            return failed(QStringLiteral("pdf: unexpected argument %1").arg(a));
        }
    }
    if (out.isEmpty()) return failed(QStringLiteral("pdf: missing output file"));
    if (!docsGiven)
        for (int n = 0; n < kDocumentCount; ++n) docs.push_back(n);
    QString reason;
    if (!ExportPdf(out, docs, st, opts.print, &error, &reason))
        return failed(QStringLiteral("pdf: cannot write %1: %2").arg(out, reason));
    return 0;
}

int ops(const QStringList& args) {
    Options opts;
    AppState st;
    QString error;
    if (!loadStation("ops", args, opts, st, &error)) return failedToLoad("ops", error);
    int doc = -1, divisor = 1;
    for (int k = 0; k < opts.rest.size(); ++k) {
        const QString& a = opts.rest[k];
        bool ok = false;
        if (a == QLatin1String("--doc") && k + 1 < opts.rest.size()) {
            doc = opts.rest[++k].toInt(&ok);
            if (!ok || doc < 0 || doc >= kDocumentCount)
                return failed(QStringLiteral("ops: unknown document number %1 (0 to 48)").arg(opts.rest[k]));
        } else if (a == QLatin1String("--divisor") && k + 1 < opts.rest.size()) {
            divisor = opts.rest[++k].toInt(&ok);
            if (!ok || (divisor != 1 && divisor != 3))
                return failed(QStringLiteral("ops: --divisor must be 1 or 3"));
        } else {
            return failed(QStringLiteral("ops: unexpected argument %1").arg(a));
        }
    }
    if (doc < 0) return failed(QStringLiteral("ops: missing --doc N"));

    const CatalogEntry& entry = catalog()[doc];
    const QSizeF paper = paperTwipsOf(entry.kind);
    // The grid units the routine measures in its set-up, measured alike.
    RecordingSurface probe(paper);
    const Grid grid = BeginPage(probe, st, entry.routine);

    RecordingSurface surface(paper);
    DrawDocument(doc, surface, divisor, st, opts.print);

    QByteArray text = "{\"op\":\"page\",\"doc\":" + num(doc) + ",\"width\":" + num(paper.width()) +
                      ",\"height\":" + num(paper.height()) + ",\"col\":" + num(grid.col) +
                      ",\"row\":" + num(grid.row) + "}\n";
    for (const DrawOp& op : surface.ops()) text += opLine(op);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
    return 0;
}

}  // namespace harunire::cli
