// The preview: the page it draws on the document's own paper, zoom steps,
// scroll bars, the wheel, next page, geometry stored on close and saving PDFs.
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "gui/ScriptedPrompts.h"
#include "output/PdfExport.h"
#include "print-ui/CurrentPrinter.h"
#include "print-ui/frmView.h"
#include "print/PainterSurface.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace harunire;

// Qt Test runs each private slot in turn, calling init before and cleanup after every test, so
// each test starts from a fresh AppState and PrintValues and no preview left open by the one
// before.
class TestFrmView : public QObject {
    Q_OBJECT
    ScriptedPrompts prompts_;
    // Binds to the prompts' message list; prompts_ is declared first, so it already exists when
    // this reference is initialised, and each message box the preview raises lands here.
    QStringList& messages_ = prompts_.messages;
    // The preview keeps the state it was opened with: it outlives each test body.
    AppState st_;
    // Shared with the preview: tests read pv_.currentDocument after clicks, so the preview writes
    // its progress back into this object.
    PrintValues pv_;
    // One printer for the whole run, so a test that changes its orientation must put it back.
    CurrentPrinter printer_;

    // Clears every tick, ticks just the listed documents and opens the preview on them; waiting
    // for exposure lets sizes and scroll ranges settle, and a failed wait only warns, leaving
    // later checks to fail.
    frmView* open(AppState& st, std::initializer_list<int> docs) {
        pv_.selection.fill(0);
        for (int n : docs) pv_.selection[n] = 1;
        frmView* v = frmView::showSelection(st, pv_, printer_, nullptr);
        if (v && !QTest::qWaitForWindowExposed(v)) qWarning("preview not exposed");
        return v;
    }
    // Buttons are found by object name, e.g. i = 5 gives "Command5"; in these tests 5 raises the
    // zoom step, 4 lowers it and 2 moves to the next ticked document.
    static QPushButton* button(frmView* v, int i) {
        return v->findChild<QPushButton*>(QStringLiteral("Command%1").arg(i));
    }
    static QScrollBar* bar(frmView* v, const char* name) {
        return v->findChild<QScrollBar*>(QString::fromLatin1(name));
    }
    // Flushing deferred deletes destroys a window whose close scheduled its deletion, so
    // openWindow no longer returns it and the next test starts clean.
    static void close(frmView* v) {
        v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Twips per pixel: 1440 twips per inch over the logical dpi, e.g. 96 dpi gives 15.
    static double tpp(frmView* v) { return 1440.0 / v->logicalDpiX(); }

    // Pixels that are not white, and pixels where two images differ by more
    // than a faint edge shade.
    static int inked(const QImage& image) {
        // A pixel counts as ink when its gray level is below 200, so pale anti-aliasing does not
        // count.
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 200;
        return n;
    }
    // Both images must be the same size; a pixel differs only when the gray levels are more than
    // 64 apart, so shifted edge shading is ignored.
    static int differing(const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
        return n;
    }

private slots:
    // The program's font faces, as the program itself installs them.
    void initTestCase() { installFontSubstitutions(); }
    // Messages are cleared before the state, so a box from one test cannot satisfy the next test's
    // check.
    void init() {
        messages_.clear();
        st_ = AppState();
        pv_ = PrintValues();
    }
    // Several tests end with the preview still open; this closes whatever window is left.
    void cleanup() {
        if (frmView* v = frmView::openWindow()) close(v);
    }

    // Each page kind on its own paper, whatever orientation the printer was
    // left in.
    void hiddenPageHasTheDocumentsPaper_data() {
        QTest::addColumn<int>("document");
        QTest::addColumn<QSizeF>("paperMm");
        QTest::newRow("A4 upright") << 0 << QSizeF(210, 297);
        QTest::newRow("A4 across") << 21 << QSizeF(297, 210);
        QTest::newRow("long envelope No. 3 across") << 45 << QSizeF(235, 120);
        QTest::newRow("return envelope") << 48 << QSizeF(235, 120);
    }
    // Each document is opened under both printer orientations and must get the same paper. A4
    // width is 210 mm, which is 11905.5 twips (within 1 twip) and 793.7, rounded to 794 pixels at
    // 96 dpi.
    void hiddenPageHasTheDocumentsPaper() {
        QFETCH(int, document);
        QFETCH(QSizeF, paperMm);
        QPrinter& printer = *printer_.printer();
        for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            printer.setPageOrientation(orientation);
            frmView* v = open(st_, {document});
            QVERIFY(std::abs(v->pageTwips().width() - paperMm.width() * 1440 / 25.4) < 1);
            QVERIFY(std::abs(v->pageTwips().height() - paperMm.height() * 1440 / 25.4) < 1);
            QCOMPARE(v->hiddenPage().width(), int(std::lround(paperMm.width() / 25.4 * 96)));
            QCOMPARE(v->hiddenPage().height(), int(std::lround(paperMm.height() / 25.4 * 96)));
            close(v);
        }
        // Restores the shared printer so later tests see portrait.
        printer.setPageOrientation(QPageLayout::Portrait);
    }

    // The hidden page is the shown document, drawn as a painter on a page
    // image of the printer's paper draws it (at a third of the line widths),
    // and the visible page is made from it.
    void pagesShowTheDocument_data() {
        QTest::addColumn<int>("document");
        QTest::newRow("開局申請書") << 0;
        QTest::newRow("事項書") << 8;
        QTest::newRow("保証願書") << 21;
        QTest::newRow("EME計算書") << 37;
        QTest::newRow("返信用封筒") << 48;
        QTest::newRow("電波の強度の説明図") << 49;
    }
    // Loads the sample station from HARUNIRE_DATA so the pages have content to draw, then opens
    // one document.
    void pagesShowTheDocument() {
        QFETCH(int, document);
        st_.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        st_.DataClear();
        QVERIFY(st_.DataRead(QDir(st_.dataDir).filePath(QStringLiteral("sample.md4"))));
        pv_.replyCategory = QStringLiteral("アマチュア局 免許状在中");
        frmView* v = open(st_, {document});
        QCOMPARE(pv_.currentDocument, document);
        const QImage& hidden = v->hiddenPage();

        // The reference is drawn independently on an image of the document kind's paper; the
        // painter lives in a block so it finishes before the images are compared.
        QImage expected = makePageImage(paperTwipsOf(catalog()[document].kind));
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::TextAntialiasing);
            PainterSurface surface =
                PainterSurface::wholeDevice(painter, paperTwipsOf(catalog()[document].kind));
            drawDocument(document, surface, 3, st_, pv_);
        }
        QCOMPARE(hidden.size(), expected.size());
        // More than 500 inked pixels keeps a blank reference from passing. The hidden page needs
        // over half that ink, and at most 2% may differ, e.g. 10000 inked pixels allow 200.
        const int ink = inked(expected);
        QVERIFY2(ink > 500,
                 qPrintable(QStringLiteral("reference page has %1 inked pixels").arg(ink)));
        QVERIFY2(inked(hidden) > ink / 2, "the hidden page is (nearly) blank");
        const int diff = differing(hidden, expected);
        QVERIFY2(diff <= ink / 50,
                 qPrintable(QStringLiteral("%1 of %2 inked pixels differ").arg(diff).arg(ink)));
        // The visible page is the hidden one, scaled to the zoom step.
        const QImage& visible = v->visiblePage();
        QVERIFY(!visible.isNull());
        // The reference scaled to the visible size gives the ink a correctly drawn visible page
        // should roughly reach.
        QVERIFY2(inked(visible) > inked(expected.scaled(visible.size())) / 2,
                 "the visible page is blank");
    }

    // Zoom starts at step 0; each step takes a tenth off the width. For A4 at 96 dpi, step 1 gives
    // 11905.5 × 0.9 / 15 = 714 pixels and step 4 gives 60% of full size.
    void zoomStepsEnableTheirButtons() {
        AppState& st = st_;
        frmView* v = open(st, {0});
        QCOMPARE(v->zoom(), 0);
        QVERIFY(!button(v, 4)->isEnabled());
        QVERIFY(button(v, 5)->isEnabled());
        const QSizeF page = v->pageTwips();
        for (int z = 1; z <= 4; ++z) {
            QTest::mouseClick(button(v, 5), Qt::LeftButton);
            QCOMPARE(v->zoom(), z);
            // The setting changes on every click, not only when the window closes.
            QCOMPARE(int(st.settings.ViewZoom), z);  // an exit with the preview open keeps it
            const auto* pic = v->findChild<QWidget*>(QStringLiteral("Picture2"));
            QCOMPARE(pic->width(), int(std::lround(page.width() * (10 - z) / 10 / tpp(v))));
            QCOMPARE(v->visiblePage().size(), pic->size());
        }
        QVERIFY(!button(v, 5)->isEnabled());
        QVERIFY(button(v, 4)->isEnabled());
        QVERIFY(button(v, 1)->isEnabled() && button(v, 2)->isEnabled() &&
                button(v, 3)->isEnabled());
        close(v);
        QCOMPARE(st.settings.ViewZoom, 4);
        // The next opening starts at the stored step.
        v = open(st, {0});
        QCOMPARE(v->zoom(), 4);
        QVERIFY(!button(v, 5)->isEnabled());
    }

    // At step 4 a 1400 × 1400 window holds the whole page, so both bars hide. At step 0 in 700 ×
    // 500 they show, and their ranges are in twips: page size less the viewport, converted by tpp.
    void scrollBarsShowOnlyWhenThePageIsLarger() {
        AppState& st = st_;
        st.settings.ViewZoom = 4;
        frmView* v = open(st, {0});
        v->resize(1400, 1400);
        QVERIFY(bar(v, "HScroll1")->isHidden());
        QVERIFY(bar(v, "VScroll1")->isHidden());
        v->resize(700, 500);
        for (int i = 0; i < 4; ++i) QTest::mouseClick(button(v, 4), Qt::LeftButton);
        QCOMPARE(v->zoom(), 0);
        auto* h = bar(v, "HScroll1");
        auto* vs = bar(v, "VScroll1");
        QVERIFY(!h->isHidden());
        QVERIFY(!vs->isHidden());
        const auto* viewport = v->findChild<QWidget*>(QStringLiteral("Picture1"));
        const QSizeF page = v->pageTwips();
        QCOMPARE(h->maximum(), int(std::lround(page.width() - viewport->width() * tpp(v))));
        QCOMPARE(vs->maximum(), int(std::lround(page.height() - viewport->height() * tpp(v))));
        // The viewport sits 375 twips below the top, 25 pixels at 96 dpi.
        QCOMPARE(viewport->y(), int(std::lround(375 / tpp(v))));
        QCOMPARE(h->singleStep(), 100);
        QCOMPARE(h->pageStep(), 1000);
        // The bars move the page.
        vs->setValue(1500);
        h->setValue(300);
        const auto* pic = v->findChild<QWidget*>(QStringLiteral("Picture2"));
        // The bar values are twips: 300 and 1500 over 15 give a position of -20, -100, so this
        // literal holds at 96 dpi.
        QCOMPARE(pic->pos(), QPoint(-20, -100));
    }

    // Wheel_Roll moves the vertical bar 300 twips per step, down for -1 and up for 1, clamped to
    // the range. From max - 120 a step down stops at max, and a widget outside the preview is
    // ignored.
    void wheelScrollsByThreeHundredWithinTheBounds() {
        AppState& st = st_;
        frmView* v = open(st, {0});
        v->resize(600, 400);
        auto* vs = bar(v, "VScroll1");
        const int max = vs->maximum();
        QVERIFY(max > 600);
        vs->setValue(max - 120);
        v->Wheel_Roll(v, -1);
        QCOMPARE(vs->value(), max);
        v->Wheel_Roll(v, -1);
        QCOMPARE(vs->value(), max);
        v->Wheel_Roll(v, 1);
        QCOMPARE(vs->value(), max - 300);
        QWidget other;
        v->Wheel_Roll(&other, 1);
        QCOMPARE(vs->value(), max - 300);
        vs->setValue(100);
        v->Wheel_Roll(v, 1);
        QCOMPARE(vs->value(), 0);

        // A real wheel turn over the page, toward the user: one step down,
        // the horizontal bar untouched.
        auto* pic = v->findChild<QWidget*>(QStringLiteral("Picture2"));
        const int h = bar(v, "HScroll1")->value();
        // A delta of -120 is one notch toward the user. Sent to the picture it scrolls 300; sent
        // to the bar itself it moves by the same 300 again rather than by the bar's own single
        // step.
        QWheelEvent wheel(QPointF(10, 10), pic->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(pic, &wheel);
        QCOMPARE(vs->value(), 300);
        QCoreApplication::sendEvent(vs, &wheel);
        QCOMPARE(vs->value(), 600);
        QCOMPARE(bar(v, "HScroll1")->value(), h);
    }

    // The caption names the document, its place among the ticked ones and
    // the printer.
    void captionNamesTheDocumentAndItsPlace() {
        // Three ticked documents give captions numbered 1/3 to 3/3, with the printer's name or the
        // fallback text after " - ". The third click on next closes the window, so after deferred
        // deletes openWindow returns null.
        frmView* v = open(st_, {3, 8, 40});
        const QString printer =
            printer_.installed() ? printer_.name() : QStringLiteral("印刷のプレビュー");
        for (const QString& shown :
             {QStringLiteral("免許状再交付申請書 (1/3)"), QStringLiteral("事項書 (2/3)"),
              QStringLiteral("EME計算書 2400メガ (3/3)")}) {
            QCOMPARE(v->windowTitle(), shown + QStringLiteral(" - ") + printer);
            QTest::mouseClick(button(v, 2), Qt::LeftButton);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmView::openWindow());
    }

    // Keys over any part of the window: PgDn and PgUp by the height shown,
    // End and Home to the bottom and top, the arrows by a wheel notch.
    void keysScrollThePage() {
        // One PgDn or PgUp moves by the viewport height in twips. The table's expected values are
        // cumulative: Down adds 300 to one page, End reaches the maximum and PgDn there stays put.
        frmView* v = open(st_, {0});
        v->resize(600, 400);
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        auto* vs = bar(v, "VScroll1");
        auto* hs = bar(v, "HScroll1");
        const int page =
            int(std::lround(v->findChild<QWidget*>(QStringLiteral("Picture1"))->height() * tpp(v)));
        QVERIFY(vs->maximum() > 2 * page && hs->maximum() > 300);
        // Focus stays on a button while keys are sent, so the window rather than a scroll bar
        // handles them.
        QWidget* focus = button(v, 1);
        focus->setFocus();
        const struct {
            Qt::Key key;
            int v, h;
        } steps[] = {{Qt::Key_PageDown, page, 0},
                     {Qt::Key_PageDown, 2 * page, 0},
                     {Qt::Key_PageUp, page, 0},
                     {Qt::Key_Down, page + 300, 0},
                     {Qt::Key_Up, page, 0},
                     {Qt::Key_Right, page, 300},
                     {Qt::Key_Left, page, 0},
                     {Qt::Key_End, vs->maximum(), 0},
                     {Qt::Key_PageDown, vs->maximum(), 0},
                     {Qt::Key_Home, 0, 0}};
        for (const auto& step : steps) {
            QTest::keyClick(focus, step.key);
            QCOMPARE(vs->value(), step.v);
            QCOMPARE(hs->value(), step.h);
        }
        QCOMPARE(QApplication::focusWidget(), focus);  // the keys moved the page, not the focus
    }

    // The bar is moved well below the top before moving to the next document, so the reset to 0 is
    // visible.
    void nextPageScrollsToTheTop() {
        AppState& st = st_;
        frmView* v = open(st, {1, 2});
        v->resize(600, 400);
        bar(v, "VScroll1")->setValue(900);
        QTest::mouseClick(button(v, 2), Qt::LeftButton);
        QCOMPARE(pv_.currentDocument, 2);
        QCOMPARE(bar(v, "VScroll1")->value(), 0);
    }

    // A width of 9000 twips opens 600 pixels wide at 96 dpi. The height has no stored value in a
    // fresh AppState, so the window opens at the 7335-twip design height.
    void geometryIsStoredOnCloseUnlessMinimised() {
        AppState& st = st_;
        st.settings.ViewWidth = 9000;  // twips
        frmView* v = open(st, {0});
        QCOMPARE(v->width(), int(std::lround(9000 / tpp(v))));
        QCOMPARE(v->height(), int(std::lround(7335 / tpp(v))));  // design height
        // tpp is read before close because close destroys v. The position is read back after move
        // because the window system may adjust it.
        const double t = tpp(v);
        v->resize(640, 480);
        v->move(100, 50);
        const QPoint at = v->pos();
        close(v);
        QCOMPARE(st.settings.ViewWidth, int(std::lround(640 * t)));
        QCOMPARE(st.settings.ViewHeight, int(std::lround(480 * t)));
        QCOMPARE(st.settings.ViewLeft, int(std::lround(at.x() * t)));
        QCOMPARE(st.settings.ViewTop, int(std::lround(at.y() * t)));
    }

    // After a resize to 300 × 300 and a minimise, closing must leave the stored 9600 × 7200 twips
    // unchanged.
    void minimisedCloseKeepsTheStoredGeometry() {
        AppState& st = st_;
        st.settings.ViewWidth = 9600;
        st.settings.ViewHeight = 7200;
        frmView* v = open(st, {0});
        v->resize(300, 300);
        v->showMinimized();
        QTRY_VERIFY(v->isMinimized());
        close(v);
        QCOMPARE(st.settings.ViewWidth, 9600);
        QCOMPARE(st.settings.ViewHeight, 7200);
    }

    // Proposed beside the station file, named by call sign and document; the
    // user is told where the file went.
    void savesTheShownOrAllTickedDocumentsAsOnePdf() {
        // The station path lies in a folder named 局 that does not exist yet; the proposed PDF name
        // is built in that folder.
        QTemporaryDir dir;
        AppState& st = st_;
        st.MenkyoData = dir.filePath(QStringLiteral("局/jr3abc.md4"));
        st.record.ShinseiCallSign = QStringLiteral("jr3abc");
        frmView* v = open(st, {0, 21, 45});
        const QString path = dir.filePath(QStringLiteral("out"));
        // Counts pages as occurrences of "/MediaBox" in the saved file, or -1 if it cannot be
        // opened; the dialog is given a path without ".pdf" and the file appears with it added.
        const auto pages = [&] {
            QFile f(path + ".pdf");
            if (!f.open(QIODevice::ReadOnly)) return -1;
            return int(QString::fromLatin1(f.readAll())
                           .count(QRegularExpression(QStringLiteral("/MediaBox"))));
        };
        prompts_.choice = 1;  // every ticked document
        prompts_.files = {path};
        QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("CommandPdf")), Qt::LeftButton);
        QCOMPARE(prompts_.choiceTexts.size(), 1);
        QCOMPARE(pages(), 3);
        // Each recorded file dialog is a '|'-separated text whose second field is the proposed
        // path; the call sign appears upper-cased.
        const auto suggested = [&] {
            return prompts_.fileDialogs.last().section(QLatin1Char('|'), 1, 1);
        };
        QCOMPARE(suggested(), dir.filePath(QStringLiteral("局/JR3ABC_申請書類.pdf")));
        QCOMPARE(messages_, QStringList{QStringLiteral("PDFファイルを保存しました。\n") +
                                        QDir::toNativeSeparators(path + ".pdf")});
        prompts_.choice = 0;  // the document shown
        prompts_.files = {path};
        QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("CommandPdf")), Qt::LeftButton);
        QCOMPARE(pages(), 1);
        QCOMPARE(suggested(), dir.filePath(QStringLiteral("局/JR3ABC_免許（開局）申請書.pdf")));
        messages_.clear();
        // A folder that cannot be written yields exactly one message, and it is not the success
        // text.
        prompts_.files = {QStringLiteral("/nonexistent-folder/x.pdf")};
        QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("CommandPdf")), Qt::LeftButton);
        QCOMPARE(messages_.size(), 1);
        QVERIFY(!messages_.first().contains(QStringLiteral("保存しました")));

        // Never over the station file, also through a link named ".pdf".
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("局"))));
        // A station file is written, then a ".pdf" link to it is chosen as the output; the save
        // must be refused and the station file's bytes stay exactly as written.
        QFile station(st.MenkyoData);
        QVERIFY(station.open(QIODevice::WriteOnly));
        station.write("ShinseiCallSign         :JR3ABC\r\n");
        station.close();
        QVERIFY(QFile::link(st.MenkyoData, dir.filePath(QStringLiteral("station.pdf"))));
        messages_.clear();
        prompts_.files = {dir.filePath(QStringLiteral("station.pdf"))};
        QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("CommandPdf")), Qt::LeftButton);
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_.first().contains(QStringLiteral("出力先は入力のファイル")),
                 qPrintable(messages_.first()));
        QVERIFY(station.open(QIODevice::ReadOnly));
        QCOMPARE(station.readAll(), QByteArray("ShinseiCallSign         :JR3ABC\r\n"));
    }

    // Names that any file system takes; without a call sign the document alone.
    void proposedNamesAreFileNames_data() {
        // Rows cover a trimmed call sign, an empty one (no prefix), a slash turned into '_', and
        // several documents sharing the 申請書類 name.
        QTest::addColumn<QString>("callSign");
        QTest::addColumn<QList<int>>("documents");
        QTest::addColumn<QString>("name");
        QTest::newRow("one") << "JR3ABC" << QList<int>{2} << "JR3ABC_再免許申請書.pdf";
        QTest::newRow("no call sign") << "" << QList<int>{2} << "再免許申請書.pdf";
        QTest::newRow("spaces go") << " JA1XYZ " << QList<int>{36} << "JA1XYZ_EME計算書50メガ.pdf";
        QTest::newRow("several") << "7K1ABC" << QList<int>{0, 8} << "7K1ABC_申請書類.pdf";
        QTest::newRow("slash in the call sign")
            << "JR3ABC/1" << QList<int>{8} << "JR3ABC_1_事項書.pdf";
    }
    void proposedNamesAreFileNames() {
        QFETCH(QString, callSign);
        QFETCH(QList<int>, documents);
        QFETCH(QString, name);
        // proposedPdfName takes a std::vector, so the fetched list is copied into one.
        const std::vector<int> docs(documents.begin(), documents.end());
        QCOMPARE(proposedPdfName(callSign, docs), name);
    }
};

// Creates the application object and runs every private slot of the fixture.
QTEST_MAIN(TestFrmView)
#include "test_frmView.moc"
