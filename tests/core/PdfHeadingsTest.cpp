// The PDF export as the user gets it: every page of a 50-page export carries
// the heading of its own document (read back from the file with pdftotext).
#include "ShippedData.h"

#include "documents/Catalog.h"
#include "output/PdfExport.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

using namespace harunire;

namespace {
// Characteristic texts of each document's page, compared without white space
// (pdftotext spaces wide letters at will). The sample station fills the
// envelopes' sender lines; the categories come from the print dialog.
const char* const kHeadings[kDocumentCount][2] = {
    {"無線局免許(再免許)申請書", "50w超"},
    {"無線局変更等申請書及び届出書", nullptr},
    {"無線局免許(再免許)申請書", "3,050円"},  // the fee in force on the date below
    {"免許状再交付申請書", nullptr},
    {"無線従事者免許証記載事項証明願", nullptr},
    {"無線局免許内容証明申請書", nullptr},
    {"無線局廃止届出書", "ＪＡ１ＺＺＺ"},
    {"無線局廃止届出書", "続柄"},
    {"無線局事項書及び工事設計書", "１枚目"},
    {"２枚目", "変更の種別"},
    {"３枚目", "変更の種別"},
    {"４枚目", "変更の種別"},
    {"５枚目", "変更の種別"},
    {"附属装置の諸元内容等", "１ページ"},
    {"附属装置の諸元内容等", "２ページ"},
    {"附属装置の諸元内容等", "３ページ"},
    {"附属装置の諸元内容等", "４ページ"},
    {"無線局工事落成届", nullptr},
    {"試験電波発射届", nullptr},
    {"アマチュア局開設同意書", nullptr},
    {"アマチュア局無線設備共用同意書", nullptr},
    {"アマチュア局の無線設備の保証願書", "日本アマチュア無線振興協会御中"},
    {"アマチュア局の無線設備の保証願書", "変更申請(届)"},
    {"スプリアス確認保証願書", nullptr},
    {"スプリアス発射及び不要輻射の強度確認届出書", nullptr},
    {"アマチュア局の無線設備の保証願書", "ＴＳＳ株式会社殿"},
    {"アマチュア局の無線設備等の変更の保証願書", nullptr},
    {"付属装置系統図", nullptr},
    {"第１送信機系統図", nullptr},
    {"第２送信機系統図", nullptr},
    {"送信機系統図", nullptr},
    {"送信機系統図", nullptr},
    {"第１/第２送信機系統図", nullptr},
    {"電波防護指針に係る適合確認の計算書", "算出条件"},
    {"電波防護指針に係る適合確認の計算書", "電波防護のための基準値を満たしているかどうか"},
    {"空中線電力５０Wを越えるアマチュア無線局の変更申請理由書", nullptr},
    {"５０ＭＨｚ帯で空中線電力５０Ｗを越えるアマチュア無線局の通信回線設計書", nullptr},
    {"１４４ＭＨｚ帯で空中線電力５０Ｗを越えるアマチュア無線局の通信回線設計書", nullptr},
    {"４３０ＭＨｚ帯で空中線電力５０Ｗを越えるアマチュア無線局の通信回線設計書", nullptr},
    {"１２００ＭＨｚ帯で空中線電力５０Ｗを越えるアマチュア無線局の通信回線設計書", nullptr},
    {"２４００ＭＨｚ帯で空中線電力５０Ｗを越えるアマチュア無線局の通信回線設計書", nullptr},
    {"５６００ＭＨｚ帯で空中線電力５０Ｗを越えるアマチュア無線局の通信回線設計書", nullptr},
    {"１０．１ＧＨｚ帯で空中線電力５０Ｗを越えるアマチュア無線局の通信回線設計書", nullptr},
    {"関東総合通信局", "アマチュア局開局申請書在中"},
    {"アマチュア局免許状在中", "山田太郎様"},
    {"関東総合通信局", "アマチュア局開局申請書在中"},
    {"一般財団法人日本アマチュア無線振興協会", "アマチュア局開局申請書在中"},
    {"TSS株式会社", "保証事業部"},
    {"アマチュア局免許状在中", "ハルニレハイツ101"},
    {"電波の強度の説明図", "基準値"},
};

// Takes its argument by value, so the removal works on a copy; `\s` also strips the line breaks
// pdftotext writes, so a heading broken over two lines still matches.
QString withoutSpace(QString s) {
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}
}  // namespace

// Exports every document into one PDF, then reads each page back on its own, so that page n+1 is
// checked against row n of kHeadings.
TEST(PdfExport, EveryPageShowsTheHeadingOfItsDocument) {
    // findExecutable searches PATH; an empty result stops the test before anything is exported.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty())
        << "pdftotext (poppler-utils, scripts/install-deps.sh) is missing";
    AppState st;
    st.dataDir = shippedDataDir();
    // Clearing comes before reading, so the sample loads onto cleared defaults.
    st.DataClear();
    ASSERT_TRUE(st.DataRead(shippedDataDir() + QStringLiteral("/sample.md4")));
    // This date falls before the 2025-10-01 fee change, so document 2 must show "3,050円".
    st.ApplicationDate = QDate(2024, 4, 1);
    PrintValues pv;
    // Once its spaces are removed, "アマチュア局 開局申請書在中" becomes the "アマチュア局開局申請書在中" that the envelope
    // rows expect; replyCategory works the same way.
    pv.dispatchCategory = QStringLiteral("アマチュア局 開局申請書在中");
    pv.replyCategory = QStringLiteral("アマチュア局 免許状在中");

    // The folder and the PDF in it are removed when `dir` goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("all.pdf"));
    // Document indices in catalog order, 0 to kDocumentCount-1, which gives the page-to-document
    // mapping used below.
    std::vector<int> all;
    for (int n = 0; n < kDocumentCount; ++n) all.push_back(n);
    ASSERT_TRUE(exportPdf(path, all, st, pv));

    for (int n = 0; n < kDocumentCount; ++n) {
        const QString page = QString::number(n + 1);
        QProcess p;
        // Giving the same page to -f and -l extracts that single page; "-" sends the text to
        // standard output.
        p.start(pdftotext, {QStringLiteral("-f"), page, QStringLiteral("-l"), page, path,
                            QStringLiteral("-")});
        // Waits up to 30 seconds; a timeout ends the test.
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString text = withoutSpace(QString::fromUtf8(p.readAllStandardOutput()));
        // Every row holds two entries, and a nullptr entry means the page has only one text to
        // check.
        for (const char* heading : kHeadings[n]) {
            if (!heading) continue;
            // EXPECT rather than ASSERT, so every missing text on every page is reported in one
            // run.
            EXPECT_TRUE(text.contains(QString::fromUtf8(heading)))
                << "page " << n + 1 << " (document " << n << ", " << catalog()[n].caption
                << ") lacks \"" << heading << "\"";
        }
    }
}
