// Values that will not fit their printed fields: every document is drawn on
// a recording surface and each value compared with its field's end.
#include "documents/Catalog.h"
#include "documents/PrintedFields.h"
#include "documents/check/CheckRules.h"
#include "print/PrintValues.h"
#include "print/RecordingSurface.h"

#include <algorithm>
#include <cmath>

namespace harunire::check {

namespace {

// "第3送信機 送信機の名称等": a field's caption, with the record item its
// value belongs to, named as the page names it.
QString fieldCaption(const StationRecord& r, int doc, Field field, int item) {
    const QString caption = QString::fromUtf8(fieldSource(field).caption);
    if (item < 0) return caption;
    switch (field) {
    case Field::BogoShishin: return QStringLiteral("%1行目 %2").arg(item + 1).arg(caption);
    case Field::EmeCalculation: return QStringLiteral("受信%1 %2").arg(item + 1).arg(caption);
    default: break;
    }
    const bool guaranteeRequest = doc == doc::KaikyokuNintei || doc == doc::HenkoNintei ||
                                  doc == doc::KaikyokuNintei2 || doc == doc::HenkoNintei2;
    if (guaranteeRequest && item < kTssRows)
        return certificationRowName(r, doc, item) + QLatin1Char(' ') + caption;
    return QStringLiteral("第%1送信機 %2").arg(item + 1).arg(caption);
}

}  // namespace

void checkFit(const AppState& st, int doc, const PrintValues& print,
              std::vector<CheckFinding>& out) {
    constexpr double kHair = 1;  // a twip: rounding, not a visible overlap
    RecordingSurface s(paperTwipsOf(catalog()[doc].kind));
    drawDocument(doc, s, 1, st, print);
    const std::vector<const DrawOp*> texts = s.texts();
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const DrawOp* op = texts[k];
        if (op->role != TextRole::Value || op->secondLine || op->text.trimmed().isEmpty()) continue;
        // A value broken in two is judged, and named, as one.
        const DrawOp* second =
            k + 1 < texts.size() && texts[k + 1]->secondLine ? texts[k + 1] : nullptr;
        const QString shown = (op->text + (second ? second->text : QString())).trimmed().left(20);
        if (op->field < 0 || op->field >= int(Field::Count) || std::isnan(op->fieldEnd)) {
            out.push_back({doc, shown,
                           QStringLiteral("「%1」の欄の終わりが決まっていないため、隣の欄に"
                                          "かかることがあります。")
                               .arg(shown),
                           Editor::None, 0, false});
            continue;
        }
        const bool crosses = op->right() > op->fieldEnd + kHair ||
                             (second && second->right() > second->fieldEnd + kHair);
        if (!crosses) continue;
        const Field field = Field(op->field);
        const FieldSource& source = fieldSource(field);
        const int place =
            source.editor == Editor::Design && op->item >= 0 ? op->item : source.place;
        out.push_back({doc, fieldCaption(st.record, doc, field, op->item),
                       QStringLiteral("「%1」は%2%3 %に縮小しても欄に収まりません。短くして"
                                      "ください。")
                           .arg(shown, second ? QStringLiteral("2行に分けて") : QString(),
                                QString::number(second ? std::min(op->stretch, second->stretch)
                                                       : op->stretch)),
                       source.editor, place, false});
    }
}

}  // namespace harunire::check
