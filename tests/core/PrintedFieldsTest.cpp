// The table of printed fields: every document draws the member where its
// row says, at its size, and an entry as long as the editor takes without a
// warning prints inside the field.
#include "SheetRecording.h"

#include "documents/PrintedFields.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace harunire;
using namespace harunire::test;

namespace {

// Puts `value` into the first place of `member` that `document` prints.
void fill(StationRecord& r, Field member, int document, const QString& value) {
    const auto index = [document](int first, int count) {
        return document >= first && document < first + count ? document - first : 0;
    };
    const int sheet = index(doc::SekkeiSho1, kDesignPages);
    TxDesign& tx = r.tx[kTxPerDesignPage * sheet];
    AttachedDevice& device = r.devices[5 * index(doc::FuzokuSouchi, kShogenPages)];
    // A diagram shows its boxes only when they are ticked; the composite
    // diagram draws record 0's transmitter and amplifier A.
    DiagramRecord& diagram = r.diagrams[index(doc::TxKeitozu, kDiagrams)];
    diagram.KeitozuXV = diagram.KeitozuAmp1 = 1;
    r.KeitoFukuTx = {1, 0, 0, 0};
    r.KeitoFukuAmp = {1, 0, 0, 0};
    switch (member) {
    case Field::SekkeiTxNo: tx.SekkeiTxNo = value; break;
    case Field::SekkeiGiteki: tx.SekkeiGiteki = value; break;
    case Field::SekkeiHani: tx.SekkeiHani[0] = value; break;
    case Field::SekkeiHencho: tx.SekkeiHencho = value; break;
    case Field::SekkeiKosu: tx.SekkeiKosu[0] = value; break;
    case Field::SekkeiDenatsu: tx.SekkeiDenatsu[0] = value; break;
    case Field::SekkeiPower: tx.SekkeiPower[0] = value; break;
    case Field::SekkeiAntType: r.designPages[sheet].SekkeiAntType = value; break;
    case Field::TssTrxName: r.tss[0].TssTrxName = value; break;
    case Field::TssNinteiNo: r.tss[0].TssNinteiNo = value; break;
    case Field::TssFukaSochi: r.tss[0].TssFukaSochi = value; break;
    case Field::TssFuzokuName: device.TssFuzokuName = value; break;
    case Field::TssFuzokuKikaku: device.TssFuzokuKikaku[0] = value; break;
    case Field::TssFuzokuData: device.TssFuzokuData[0] = value; break;
    case Field::TssFuzokuTrx: device.TssFuzokuTrx[0] = value; break;
    case Field::KeitozuTxName: diagram.KeitozuTxName1 = value; break;
    case Field::KeitozuXVName: diagram.KeitozuXVName1 = value; break;
    case Field::KeitozuAmpName: diagram.KeitozuAmp1Name1 = value; break;
    case Field::KeitoXvRmk: diagram.KeitoXvRmk = value; break;
    case Field::KeitoAmpRmk: diagram.KeitoAmp1Rmk = value; break;
    default: ADD_FAILURE() << "no editor limit expected for field " << int(member);
    }
}

}  // namespace

TEST(PrintedFields, AnEntryAtTheEditorsLimitPrintsInsideItsField) {
    for (const PrintedField& f : printedFields()) {
        if (f.editorLimit == 0) continue;  // no width meter in its editor
        for (int document = f.firstDocument; document <= f.lastDocument; ++document) {
            SCOPED_TRACE(testing::Message() << "field " << int(f.member) << " on " << document);
            SheetRecording p(paperTwipsOf(catalog()[document].kind));
            const QString entry(f.editorLimit, QLatin1Char('H'));  // half-width letters
            ASSERT_EQ(HalfWidthCount(entry), f.editorLimit);
            fill(p.st.record, f.member, document, entry);
            p.draw(document);
            const auto found = p.s.textsContaining(entry);
            ASSERT_EQ(found.size(), 1u);
            const DrawOp& op = *found.front();
            EXPECT_NEAR(op.x1, p.g.x(f.box.start), 0.01);
            EXPECT_EQ(op.size, f.box.size);
            EXPECT_GE(op.stretch, PageSurface::kMinStretch);
            if (std::isfinite(f.box.end)) {
                EXPECT_DOUBLE_EQ(op.fieldEnd, p.g.x(f.box.end));
                EXPECT_LE(op.right(), p.g.x(f.box.end) + 1);
            }
        }
    }
}
