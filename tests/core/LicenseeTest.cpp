// The licensee on the forms that name the licensee or the sender beside the
// applications: an individual by name as before, a club station by the
// club's name with its representative, each value inside its field.
#include "SheetRecording.h"

#include "documents/Catalog.h"
#include "documents/PrintedFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace harunire;
using namespace harunire::test;

namespace {

const QString kClub = QStringLiteral("札幌北楡大学アマチュア無線クラブ");
const QString kName = QStringLiteral("山田　太郎");

// A text expected at (col, row) grid units; null text: none expected.
struct Placed {
    const char* text;
    double col = 0, row = 0;
};

struct LicenseePage : SheetRecording {
    explicit LicenseePage(int document) : SheetRecording(paperTwipsOf(catalog()[document].kind)) {
        StationRecord& r = st.record;
        r.ShinseiZip = r.NinZip = "399-9301";
        r.ShinseiAdress = r.NinAdd1 = "北海道上川郡美瑛町字美馬牛";
        r.ShinseiAdress2 = r.NinAdd2 = "南2線8番地の3";
        r.ShinseiCallSign = r.NinCallSign = "JA8YHN";
        r.ShinseiName = r.NinName = kName;
        r.ClubName = r.NinClub = kClub;
        pv.dispatchCategory = QStringLiteral("アマチュア局 開局申請書在中");
        pv.replyCategory = QStringLiteral("アマチュア局 免許状在中");
    }

    // The texts of one line from (col, row): the run that starts there,
    // each piece where the one before it ends, joined.
    QString lineFrom(double col, double row) const {
        std::vector<const DrawOp*> onRow;
        for (const DrawOp& op : s.ops())
            if (op.kind == DrawOp::Text && at(op.y1, row, g.row) && op.x1 >= g.x(col) - 0.01)
                onRow.push_back(&op);
        std::sort(onRow.begin(), onRow.end(),
                  [](const DrawOp* a, const DrawOp* b) { return a->x1 < b->x1; });
        QString line;
        double next = g.x(col);
        for (const DrawOp* op : onRow) {
            if (std::abs(op->x1 - next) > 0.5) break;
            line += op->text;
            next = op->right();
        }
        return line;
    }
    bool anyTextContains(const QString& part) const { return !s.textsContaining(part).empty(); }
};

struct LicenseeCase {
    int document;
    Placed person;          // an individual's name
    Placed club;            // a club's line
    Placed representative;  // its representative's line, where the form has one
};

// A club's field on the form: the certification request's block on the
// spurious notice, the application's elsewhere.
Field clubField(int document) {
    return document == doc::SpuriousTodoke ? Field::NinClub : Field::ClubName;
}

}  // namespace

TEST(Licensee, EveryFormNamesTheIndividualOrTheClubWithItsRepresentative) {
    const QString withRepresentative = kClub + QStringLiteral("　代表者　") + kName;
    const std::string both = withRepresentative.toStdString();
    const LicenseeCase cases[] = {
        {doc::EngLisence,
         {"山田　太郎", 44, 12.5},
         {"", 44, 12.1},
         {"代表者　山田　太郎", 44, 13.3}},
        {doc::KyoYoSho, {"山田　太郎", 22, 14.5}, {"", 29, 13}, {"代表者　山田　太郎", 22, 14.5}},
        {doc::SpuriousTodoke,
         {"山田　太郎", 102, 11.5},
         {"", 94, 9.6},
         {"代表者　山田　太郎", 102, 11.5}},
        {doc::BogoHyoshi, {"山田　太郎", 108, 9}, {"", 108, 9}, {"代表者　山田　太郎", 108, 10.5}},
        {doc::EmeHyoshi, {"山田　太郎", 108, 9}, {"", 108, 9}, {"代表者　山田　太郎", 108, 10.5}},
        // One line: the representative only where club and representative fit.
        {doc::BogoZu, {"山田　太郎", 110, 2}, {"", 100, 2}, {nullptr}},
        {doc::FutoSotu_A4, {"山田　太郎", 10, 25.75}, {"", 10, 25.75}, {nullptr}},
        {doc::FutoSotu, {"山田　太郎", 32, 16.75}, {both.c_str(), 32, 16.75}, {nullptr}},
        {doc::FutoJard, {"山田　太郎", 32, 15.75}, {both.c_str(), 32, 15.75}, {nullptr}},
        {doc::FutoTss, {"山田　太郎", 32, 15.75}, {both.c_str(), 32, 15.75}, {nullptr}},
        // The return envelopes: the representative "様".
        {doc::FutoHenshinA4,
         {"山田　太郎  様", 0, 5},
         {"", 0, 5},
         {"代表者　山田　太郎  様", 2, 6.7}},
        {doc::FutoHenshin,
         {"山田　太郎　様", 4, 6.5},
         {"", 4, 5.4},
         {"代表者　山田　太郎　様", 6, 7.2}},
    };
    for (const LicenseeCase& c : cases) {
        for (const bool club : {false, true}) {
            SCOPED_TRACE(testing::Message() << "document " << c.document << (club ? " club" : ""));
            LicenseePage p(c.document);
            p.st.record.ShaDan = club ? 1 : 0;
            p.draw(c.document);

            bool namePrinted = true;
            if (!club) {
                // As before: the name alone; the club's recorded name is not printed.
                EXPECT_EQ(p.lineFrom(c.person.col, c.person.row), QString::fromUtf8(c.person.text));
                EXPECT_FALSE(p.anyTextContains(kClub));
                EXPECT_FALSE(p.anyTextContains(QStringLiteral("代表者")));
            } else {
                const QString clubLine = *c.club.text ? QString::fromUtf8(c.club.text) : kClub;
                EXPECT_EQ(p.lineFrom(c.club.col, c.club.row), clubLine);
                const auto clubOps = p.s.textsContaining(kClub);
                ASSERT_EQ(clubOps.size(), 1u);
                EXPECT_EQ(clubOps[0]->field, int(clubField(c.document)));
                if (c.representative.text)
                    EXPECT_EQ(p.lineFrom(c.representative.col, c.representative.row),
                              QString::fromUtf8(c.representative.text));
                else
                    namePrinted = clubLine.contains(kName);  // no room for it otherwise
            }
            // The name is printed once (or not at all), every value inside its field.
            EXPECT_EQ(p.s.textsContaining(kName).size(), namePrinted ? 1u : 0u);
            for (const DrawOp* op : p.s.texts()) {
                if (op->role != TextRole::Value || op->text.isEmpty()) continue;
                EXPECT_GE(op->stretch, PageSurface::kMinStretch) << op->text.toStdString();
                EXPECT_LE(op->right(), op->fieldEnd + 1) << op->text.toStdString();
            }
        }
    }
}

// A club without a representative recorded is written to as a body: "御中"
// rather than "様" on the return envelopes; a short club keeps its
// representative on the one line of the protection drawing and the A4
// dispatch envelope.
TEST(Licensee, ClubWithoutRepresentativeOrWithRoomForOneLine) {
    const struct {
        int document;
        QString club, name;
        Placed line;
    } cases[] = {
        {doc::FutoHenshin, kClub, {}, {"札幌北楡大学アマチュア無線クラブ　御中", 4, 6.5}},
        {doc::FutoHenshinA4, kClub, {}, {"札幌北楡大学アマチュア無線クラブ  御中", 0, 5}},
        {doc::BogoZu, "美瑛ＡＲＣ", kName, {"美瑛ＡＲＣ　代表者　山田　太郎", 100, 2}},
        {doc::FutoSotu_A4, "美瑛ＡＲＣ", kName, {"美瑛ＡＲＣ　代表者　山田　太郎", 10, 25.75}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        LicenseePage p(c.document);
        StationRecord& r = p.st.record;
        r.ShaDan = 1;
        r.ClubName = c.club;
        r.ShinseiName = c.name;
        p.draw(c.document);
        EXPECT_EQ(p.lineFrom(c.line.col, c.line.row), QString::fromUtf8(c.line.text));
        for (const DrawOp* op : p.s.texts()) EXPECT_FALSE(op->text.endsWith(u'様'));
    }
}
