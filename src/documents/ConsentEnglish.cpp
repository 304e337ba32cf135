// The consent forms that go with an application for a station on someone
// else's premises (DouiSho) or sharing another station's equipment
// (KyoYoSho), and the requests for English certificates of the operator's
// licence (EngJumen) and of the station licence (EngLisence).
//
// The sharing consent is the premises consent with other labels, rules and
// sentence: one frame routine draws both from their layouts.

#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "documents/FormPieces.h"
#include "station-data/AppState.h"

#include <utility>
#include <vector>

namespace harunire {

namespace {

struct Placed {
    double col, row;
    QString text;
};

// A rule from (c1, r1) to (c2, r2).
struct Rule {
    double c1, r1, c2, r2;
};

// Where the two consent forms differ in their frame.
struct ConsentLayout {
    int document;
    QString title;
    double titleCol;
    std::vector<Placed> labels;  // at 11 pt, the station's block
    double partyDateRow;         // the consenting party's date line
    std::vector<Rule> dotted;
    double placeRows[2];  // installation place, columns 22 and 24
};

const ConsentLayout kPremisesConsent{
    doc::DouiSho,
    QStringLiteral("アマチュア局開設同意書"),
    24,
    {{20, 6, QStringLiteral("設置場所")}, {20, 15, QStringLiteral("氏名又は名称及び代表者の氏名")}},
    34.5,
    {{20, 10, 66, 10},
     {20, 14.5, 66, 14.5},
     {20, 19, 66, 19},
     {20, 36, 66, 36},
     {20, 39.5, 66, 39.5},
     {20, 43, 66, 43},
     {20, 46.5, 66, 46.5},
     // The blank in the sentence where the consenting party writes the premises.
     {34, 27.3, 58, 27.3}},
    {7.5, 8.5},
};

const ConsentLayout kSharingConsent{
    doc::KyoYoSho,
    QStringLiteral("アマチュア局無線設備共用同意書"),
    16,
    {{20, 5, QStringLiteral("設置場所")},
     {20, 9.5, QStringLiteral("コールサイン")},
     {20, 13, QStringLiteral("氏　　名")}},
    34,
    {{20, 9, 66, 9},
     {20, 12.5, 66, 12.5},
     {20, 16, 66, 16},
     {20, 36, 66, 36},
     {20, 39.5, 66, 39.5},
     {20, 43, 66, 43},
     {20, 46.5, 66, 46.5},
     // Under the co-user's call sign and licence number.
     {28, 25.2, 44, 25.2},
     {64, 25.2, 84, 25.2}},
    {6.25, 7.5},
};

// The installation place, or the applicant's address where none is
// recorded; each line trimmed of blanks, with the fields they come from.
struct InstallationPlace {
    QString lines[2];
    Field fields[2];
};
InstallationPlace installationPlace(const StationRecord& r) {
    if (!r.JikoRadioAdr.trimmed().isEmpty())
        return {{r.JikoRadioAdr.trimmed(), r.JikoRadioAdr2.trimmed()},
                {Field::JikoRadioAdr, Field::JikoRadioAdr2}};
    return {{r.ShinseiAdress.trimmed(), r.ShinseiAdress2.trimmed()},
            {Field::ShinseiAdress, Field::ShinseiAdress2}};
}

// Title, station block labels, the consenting party's blank block, the
// dotted rules and the installation place.
void drawConsentFrame(PageWriter& w, const StationRecord& r, const ConsentLayout& l) {
    w.pen(1);
    w.size(21);
    w.label(l.titleCol, 0, l.title);

    w.size(11);
    for (const Placed& p : l.labels) w.label(p.col, p.row, p.text);
    // Left blank: the consenting party fills it in by hand.
    w.label(20, l.partyDateRow, QStringLiteral("令和　　　年　　　月　　　日"));
    w.label(20, 36.5, QStringLiteral("住　所"));
    w.label(20, 40, QStringLiteral("役職名(地位)"));
    w.label(20, 43.5, QStringLiteral("氏　名"));

    for (const Rule& d : l.dotted) w.dotted(d.c1, d.r1, d.c2, d.r2);

    const InstallationPlace place = installationPlace(r);
    for (int i = 0; i < 2; ++i)
        w.value(fieldBox(place.fields[i], l.document), l.placeRows[i], place.lines[i]);
}

// A value centred in its printed blank: `blank` added on each side until it
// is at least `width` characters long (at most `width` times).
QString centred(QString value, QChar blank, int width) {
    for (int i = 0; i < width && value.size() < width; ++i) value = blank + value + blank;
    return value;
}

// One piece of the sharing sentence: the co-user's value centred in its
// blank, or the blank itself when nothing is recorded. The sentence goes on
// after it: the value may go as far as the paper.
void coUserPiece(PageWriter& w, Field field, const QString& recorded, QChar blank, int width) {
    const QString v = toUpperFullWidth(recorded.trimmed());
    if (v.isEmpty())
        w.piece(QString(width, QChar(u'　')));
    else
        w.valuePiece(centred(v, blank, width), PageWriter::kPageEdge,
                     fieldBox(field, doc::KyoYoSho).tag);
}

// The English requests: the narrow date stamp, the title and the addressee.
void drawRequestHeading(PageWriter& w, const AppState& st, const QString& title,
                        double addresseeRow) {
    w.size(11);
    w.dateStamp(DateStampKind::Narrow, 56, 3);
    w.size(12);
    w.label(24, 0, title);
    w.size(11);
    w.label(1, addresseeRow, st.dest.AreaSouTsu);
}

void drawPostalCode(PageWriter& w, int document, const QString& zip, double row) {
    if (!zip.isEmpty())
        w.value(fieldBox(Field::ShinseiZip, document), row, QStringLiteral("〒") + zip);
}

// The rule above the attachments (pen 3) and the three attached papers,
// one copy each.
void drawAttachments(PageWriter& w, double ruleRow, double firstRow, const QString (&papers)[3]) {
    w.pen(3);
    w.rule(0, ruleRow, 78, ruleRow);
    w.label(5, firstRow, QStringLiteral("添付書類"));
    for (int i = 0; i < 3; ++i) {
        w.label(23, firstRow + i, papers[i]);
        w.label(54, firstRow + i, QStringLiteral("１通"));
    }
}

// The licence table of the operator's request: thin rules (pen 2) and the
// thick frame (pen 8) around what the applicant fills in. Fixed pens: the
// preview shows them relatively thicker.
const Rule kLicenceTableThin[] = {
    {3, 32, 20, 32},     {3, 45.5, 20, 45.5},   {3, 34.25, 50, 34.25},
    {3, 36.5, 50, 36.5}, {3, 38.75, 50, 38.75}, {3, 43.25, 50, 43.25},
    {3, 41, 76, 41},     {3, 32, 3, 45.5},      {50, 38.75, 50, 43.25},
};
const Rule kLicenceTableThick[] = {
    {20, 32, 50, 32},   {20, 45.5, 50, 45.5}, {50, 38.75, 76, 38.75}, {50, 43.25, 76, 43.25},
    {20, 32, 20, 45.5}, {50, 32, 50, 38.75},  {50, 43.25, 50, 45.5},  {76, 38.75, 76, 43.25},
};
const double kLicenceTableRows[] = {32.75, 35, 37.25, 39.5, 41.75, 44};

void drawLicenceTable(PageWriter& w) {
    w.pen(2);
    for (const Rule& r : kLicenceTableThin) w.rule(r.c1, r.r1, r.c2, r.r2);
    w.pen(8);
    for (const Rule& r : kLicenceTableThick) w.rule(r.c1, r.r1, r.c2, r.r2);
    w.pen(3);

    const QString captions[] = {
        QStringLiteral("資        格"), QStringLiteral("免許証の番号"),
        QStringLiteral("免 許  の 日"), QStringLiteral("フ リ  ガ ナ"),
        QStringLiteral("氏        名"), QStringLiteral("生 年  月 日"),
    };
    for (int i = 0; i < 6; ++i) w.label(4, kLicenceTableRows[i], captions[i]);
    w.label(52, 39.5, QStringLiteral("※ローマ字"));
    w.label(52, 44, QStringLiteral("※旅券と同じ綴りのこと"));
}

}  // namespace

void DouiSho(PageWriter& w, const DocumentInput& in) {
    const AppState& st = in.st;
    drawConsentFrame(w, st.record, kPremisesConsent);

    w.size(12);
    w.label(0, 26, QStringLiteral("　上記の者が開設するアマチュア局を"));
    w.label(58, 26, QStringLiteral("内に開設することに同意"));
    w.label(0, 27.5, QStringLiteral("いたします。"));

    // A club station consents under its name, with its representative.
    drawLicensee(w, doc::DouiSho, applicantLicensee(st.record), {16.1, 17.4, 17.2});
}

void KyoYoSho(PageWriter& w, const DocumentInput& in) {
    const AppState& st = in.st;
    const StationRecord& r = st.record;
    drawConsentFrame(w, r, kSharingConsent);

    w.size(12);
    w.at(0, 24);
    w.piece(QStringLiteral("　上記の者がアマチュア無線局　"));
    coUserPiece(w, Field::ShinseiKyoYuCall, r.ShinseiKyoYuCall, QLatin1Char(' '), 6);
    w.piece(QStringLiteral("　の無線設備（免許番号　"));
    coUserPiece(w, Field::ShinseiKyoYuMenKyo, r.ShinseiKyoYuMenKyo, QChar(u'　'), 10);
    w.label(0, 25.5, QStringLiteral("を共用することに同意いたします。"));

    const auto box = [](Field f) { return fieldBox(f, doc::KyoYoSho); };
    w.value(box(Field::ShinseiCallSign), 11, toUpperFullWidth(r.ShinseiCallSign));
    // A club's name beside the label, its representative on the name's line.
    drawLicensee(w, doc::KyoYoSho, applicantLicensee(r), {13, 14.5, 14.5, true});
    w.value(box(Field::ShinseiKyoYuAdd1), 36.75, r.ShinseiKyoYuAdd1);
    w.value(box(Field::ShinseiKyoYuAdd2), 38, r.ShinseiKyoYuAdd2);
    w.value(box(Field::ShinseiKyoYuYaku), 41.5, r.ShinseiKyoYuYaku);
    w.value(box(Field::ShinseiKyoYuName), 45, r.ShinseiKyoYuName);
}

void EngJumen(PageWriter& w, const DocumentInput& in) {
    const AppState& st = in.st;
    const StationRecord& r = st.record;
    drawRequestHeading(w, st, QStringLiteral("無線従事者免許証記載事項証明願"), 4);

    w.label(24, 6.2, QStringLiteral("（申請者）"));
    w.label(30, 7.4, QStringLiteral("郵便番号"));
    w.label(30, 8.6, QStringLiteral("住　　所"));
    w.size(8);
    w.label(30.2, 10, QStringLiteral("(フリガナ)"));
    w.size(11);
    w.label(30, 11, QStringLiteral("氏　　名"));
    w.label(30, 12.2, QStringLiteral("電話番号"));
    w.label(2, 14.8,
            QStringLiteral(
                "下記のため、無線従事者であることの証明書(英文)を発給願いたいので申請します。"));
    w.label(0, 17, QStringLiteral("１．証　 明　 書"));
    w.label(0, 19.5, QStringLiteral("２．使 用  目 的"));
    w.label(37, 20.5, QStringLiteral("（使用国名を明記すること）"));
    w.label(0, 23, QStringLiteral("３．予定使用期間"));
    w.label(39, 24, QStringLiteral("（渡航予定日：　　　　　　　　　　　　）"));
    w.label(0, 26.5, QStringLiteral("４．旅 券  番 号"));
    w.label(0, 30, QStringLiteral("５．免許証記載事項　（太線枠内のみ記載のこと）"));

    drawLicenceTable(w);

    w.label(0, 47.5,
            QStringLiteral(
                "１　証明書を外国で使用する場合は、在日本大使館又は領事館であらかじめ行使の可"));
    w.label(0, 48.5, QStringLiteral("否を確認しておくことが望ましい。"));
    w.label(0, 49.5,
            QStringLiteral("２　外国においては、その国の主管庁に出頭し指示をうけること。"));
    drawAttachments(w, 52, 52.5,
                    {QStringLiteral("無線従事者免許証のコピー"),
                     QStringLiteral("パスポートのコピー"), QStringLiteral("返信用封筒")});

    // The form has room for one address line only.
    const auto box = [](Field f) { return fieldBox(f, doc::EngJumen); };
    drawPostalCode(w, doc::EngJumen, r.ShinseiZip, 7.4);
    w.value(box(Field::ShinseiAdress), 8.6, r.ShinseiAdress);
    w.value(box(Field::ShinseiNameKana), 9.8, r.ShinseiNameKana);
    w.value(box(Field::ShinseiName), 11, r.ShinseiName);
    w.value(box(Field::ShinseiTel), 12.2, toUpperFullWidth(r.ShinseiTel));

    w.value(box(Field::FixedEntry), 17, QStringLiteral("１　通"));
    w.value(box(Field::ShinseiJjMokuteki), 19.5, r.ShinseiJjMokuteki);
    if (!r.ShinseiJjKikan1.isEmpty() || !r.ShinseiJjKikan2.isEmpty())
        w.value(box(Field::ShinseiJjKikan), 23,
                r.ShinseiJjKikan1 + QStringLiteral("  ～  ") + r.ShinseiJjKikan2);
    // The departure date in the blank of "（渡航予定日：…）", measured at 11 pt.
    w.size(11);
    const double departureEnd =
        blankEnd(w, 39, QStringLiteral("（渡航予定日：　　　　　　　　　　　　"));
    w.value(endingAt(box(Field::ShinseiJjTokoDate), departureEnd), 24, r.ShinseiJjTokoDate);
    w.value(box(Field::ShinseiPassPortNo), 26.5, toUpperFullWidth(r.ShinseiPassPortNo));

    const std::pair<Field, QString> table[] = {
        {Field::ShinseiLisence, r.ShinseiLisence},
        {Field::ShinseiLisenceNo, toUpperFullWidth(r.ShinseiLisenceNo)},
        {Field::ShinseiLisenceDate, toUpperFullWidth(r.ShinseiLisenceDate)},
        {Field::ShinseiPassKana, r.ShinseiPassKana},
        {Field::ShinseiPassName, r.ShinseiPassName},
        {Field::ShinseiPassBirth, toUpperFullWidth(r.ShinseiPassBirth)},
    };
    for (int i = 0; i < 6; ++i) w.value(box(table[i].first), kLicenceTableRows[i], table[i].second);
    w.value(box(Field::ShinseiPassEng), 41.75, toUpperFullWidth(r.ShinseiPassEng));
}

void EngLisence(PageWriter& w, const DocumentInput& in) {
    const AppState& st = in.st;
    const StationRecord& r = st.record;
    drawRequestHeading(w, st, QStringLiteral("無線局免許内容証明申請書"), 5.5);

    w.label(31, 8, QStringLiteral("免許人"));
    w.label(42, 8, QStringLiteral("住　所"));
    w.label(42, 11, QStringLiteral("氏　名"));
    w.at(2, 15);
    w.piece(QStringLiteral("私が開設しているアマチュア局（呼出符号　"));
    w.valuePiece(toUpperFullWidth(r.ShinseiCallSign), PageWriter::kPageEdge,
                 fieldBox(Field::ShinseiCallSign, doc::EngLisence).tag);
    w.piece(QStringLiteral("　）の免許内容について、"));
    w.label(0, 16.5,
            QStringLiteral("下記の理由により英文による証明書の交付を受けたいので申請します。"));
    w.label(38, 18.5, QStringLiteral("記"));
    w.label(0, 21, QStringLiteral("１．使用する目的"));
    w.label(0, 25.5, QStringLiteral("２．証明書の提出先国名"));
    w.label(0, 30, QStringLiteral("３．運用予定地及び運用予定期間"));
    // The licence's copy as the rules of the application date name it
    // (there is no paper licence to copy from 2025-10-01); blank where they
    // name none.
    const QString copy = st.rules.text(harunire::Rule::EnglishCertificateCopy, st.ApplicationDate)
                             .value_or(QString());
    drawAttachments(w, 35.25, 36,
                    {copy, QStringLiteral("パスポートのコピー"), QStringLiteral("返信用封筒")});

    const auto box = [](Field f) { return fieldBox(f, doc::EngLisence); };
    drawPostalCode(w, doc::EngLisence, r.ShinseiZip, 8);
    w.value(box(Field::ShinseiAdress), 9, r.ShinseiAdress);
    w.value(box(Field::ShinseiAdress2), 10, r.ShinseiAdress2);
    drawLicensee(w, doc::EngLisence, applicantLicensee(r), {12.1, 13.3, 12.5, true});
    w.value(box(Field::ShinseiKkMokuteki), 23, r.ShinseiKkMokuteki);
    w.value(box(Field::ShinseiKkSendCty), 27.5, r.ShinseiKkSendCty);
    w.value(box(Field::ShinseiKkTokoDate), 32, r.ShinseiKkTokoDate);
}

}  // namespace harunire
