// Document 49, the drawing of the protection calculation: what each chart
// draws where, read back from the recording in the chart's own axes and
// checked against the notice's formula written out here (S = P·G·K/(40πR²),
// E = √(3770·S)), not against the calculator's helpers.
#include "SheetRecording.h"

#include "documents/Documents.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace harunire;

namespace {

using test::kForm;
using test::kInput;

// The inputs of a calculator row that the formula needs.
struct RowInputs {
    const char* band;
    const char* emission;
    const char* antenna;
    double power, lossDb, ratio, gainDb, depressionDb, height, distance, limit;
};

QString text(double v) { return QString::number(v, 'g', 10); }

// A stored row as the calculator writes it (the computed cells do not
// matter to the drawing; they are filled as plausible texts).
ProtectionRow rowOf(const RowInputs& r) {
    ProtectionRow row;
    using C = ProtectionColumn;
    row[C::Band] = QString::fromUtf8(r.band);
    row[C::Emission] = QString::fromUtf8(r.emission);
    row[C::Cable] = QStringLiteral("10D-FB");
    row[C::CableLength] = QStringLiteral("20");
    row[C::FeederLossDb] = text(r.lossDb);
    row[C::FeederLossRatio] = QStringLiteral("1");
    row[C::Power] = text(r.power);
    row[C::AntennaInputPower] = text(r.power);
    row[C::PowerRatio] = text(r.ratio);
    row[C::AveragePower] = text(r.power * r.ratio);
    row[C::Antenna] = QString::fromUtf8(r.antenna);
    row[C::GainDb] = text(r.gainDb);
    row[C::GainRatio] = QStringLiteral("1");
    row[C::DepressionDb] = text(r.depressionDb);
    row[C::DepressionRatio] = QStringLiteral("1");
    row[C::Height] = text(r.height);
    row[C::Distance] = text(r.distance);
    row[C::SlantDistance] = QStringLiteral("1");
    row[C::FieldStrength] = QStringLiteral("1");
    row[C::Limit] = text(r.limit);
    row[C::Verdict] = QStringLiteral("基準値以下");
    return row;
}

// The notice's estimate for a row, computed here: the average power after
// the feeder, the gain with the depression attenuation, and K.
struct Notice {
    double p, g, k, dh;
    Notice(const RowInputs& r, double k, double refHeight)
        : p(r.power * std::pow(10, r.lossDb / 10) * r.ratio),
          g(std::pow(10, r.gainDb / 10) * std::pow(10, -std::fabs(r.depressionDb) / 10)),
          k(k),
          dh(r.height - refHeight) {}
    // E at horizontal distance l from below the antenna.
    double field(double l) const {
        const double r2 = dh * dh + l * l;
        const double s = p * g * k / (40 * std::numbers::pi * r2);
        return std::sqrt(3770 * s);
    }
    // Where E falls to `limit`, horizontally; 0 when it never exceeds it.
    double reach(double limit) const {
        const double r = std::sqrt(3770 * p * g * k / (40 * std::numbers::pi)) / limit;
        return r > std::fabs(dh) ? std::sqrt(r * r - dh * dh) : 0;
    }
};

// The 2 kW station: 30 dBi into a dish with 25 dB depression, 10 m up.
const RowInputs kDish{"1200", "A1A", "パラボラ（直径１．２ｍ）", 2000, 0, 1, 30, -25, 10, 5, 56.26};
// A small station within the limit everywhere.
const RowInputs kSmall{"144", "FM", "5エレ八木", 50, -1.35, 1, 9.1, 0, 10, 8, 27.5};

// One chart as recorded: its panel and plot frames, the numbers on its
// axes and their scale, and everything drawn inside the panel.
struct Chart {
    QRectF panel, plot;
    double xMax = 0, yMax = 0;
    std::vector<std::pair<double, double>> xNumbers, yNumbers;  // value, centre
    std::vector<const DrawOp*> ops;

    double x(double l) const { return plot.left() + l / xMax * plot.width(); }
    double y(double e) const { return plot.bottom() - e / yMax * plot.height(); }
    double distanceAt(double px) const { return (px - plot.left()) / plot.width() * xMax; }
    double fieldAt(double py) const { return (plot.bottom() - py) / plot.height() * yMax; }
    bool inPlot(double px, double py) const {
        return plot.adjusted(-1, -1, 1, 1).contains(QPointF(px, py));
    }
    std::vector<const DrawOp*> all(const std::function<bool(const DrawOp&)>& pred) const {
        std::vector<const DrawOp*> out;
        for (const DrawOp* op : ops)
            if (pred(*op)) out.push_back(op);
        return out;
    }
    const DrawOp* textContaining(const QString& part) const {
        for (const DrawOp* op : ops)
            if (op->kind == DrawOp::Text && op->text.contains(part)) return op;
        return nullptr;
    }
    QString texts() const {
        QStringList out;
        for (const DrawOp* op : ops)
            if (op->kind == DrawOp::Text) out << op->text;
        return out.join(u'|');
    }
};

struct Drawing : ::testing::Test, test::SheetRecording {
    Drawing() : SheetRecording(QSizeF(16838, 11906)) {  // A4 landscape
        st.record.ShinseiCallSign = "ja8ykz";
        st.record.ShinseiName = "勅使河原　由紀子";
    }

    double textHeight(double size) const {
        RecordingSurface probe(paper);
        PageWriter w(probe, st, catalog()[doc::BogoZu].setup, 1);
        w.size(size);
        return w.textHeight();
    }
    QRectF textRect(const DrawOp& op) const {
        return {op.x1, op.y1, op.drawnWidth, textHeight(op.size)};
    }

    // The charts of the page drawn last: panel frames are the boxes at
    // pen 2, plot frames those at pen 3 (printer pens).
    std::vector<Chart> charts() const {
        std::vector<Chart> out;
        for (const DrawOp& op : s.ops())
            if (op.kind == DrawOp::Line && op.shape == LineShape::Box && op.width == 2) {
                Chart c;
                c.panel = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
                out.push_back(c);
            }
        for (Chart& c : out) {
            for (const DrawOp& op : s.ops())
                if (c.panel.adjusted(-1, -1, 1, 1).contains(QPointF(op.x1, op.y1)))
                    c.ops.push_back(&op);
            for (const DrawOp* op : c.ops)
                if (op->kind == DrawOp::Line && op->shape == LineShape::Box && op->width == 3)
                    c.plot = QRectF(QPointF(op->x1, op->y1), QPointF(op->x2, op->y2)).normalized();
            if (c.plot.isNull()) continue;
            for (const DrawOp* op : c.ops) {
                bool number = false;
                const double v = op->text.toDouble(&number);
                if (op->kind != DrawOp::Text || !number || op->role != TextRole::Wording) continue;
                if (op->y1 > c.plot.bottom() && op->y1 < c.plot.bottom() + g.row / 2)
                    c.xNumbers.emplace_back(v, op->x1 + op->drawnWidth / 2);
                else if (op->right() <= c.plot.left())
                    c.yNumbers.emplace_back(v, op->y1 + textHeight(op->size) / 2);
            }
            for (const auto& [v, at] : c.xNumbers) c.xMax = std::max(c.xMax, v);
            for (const auto& [v, at] : c.yNumbers) c.yMax = std::max(c.yMax, v);
        }
        return out;
    }

    void drawRows(std::initializer_list<RowInputs> rows) {
        st.record.BogoShishin.clear();
        for (const RowInputs& r : rows) st.record.BogoShishin.push_back(rowOf(r));
        draw(doc::BogoZu);
    }
};

// The chart of one row, for both reflection factors of the notice: the
// limit line at the limit's height, the ring and the named distance where
// the formula's field meets it, the square at the entered distance with
// the field there, the curve on the formula, the stretch above the limit
// on the reference plane, the reflection factor in the title.
TEST_F(Drawing, OneRowChartsTheFormulasField) {
    struct Case {
        const char* what;
        RowInputs row;
        int hansha;
        double k;
        const char* factor;
    } cases[] = {
        {"full reflection", kDish, 0, 4, "Ｋ＝4"},
        {"ground, 76 MHz and up", kDish, 1, 2.56, "Ｋ＝2.56"},
        {"ground below 76 MHz",
         {"50.5", "J3E", "八木（４エレメント）", 1000, -0.5, 1, 12, -3, 6, 10, 27.5},
         1,
         4,
         "Ｋ＝4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        st.record.BogoGnd2LebelH = 2;
        st.record.BogoHansha = c.hansha;
        drawRows({c.row});
        const std::vector<Chart> all = charts();
        ASSERT_EQ(all.size(), 1u);
        const Chart& chart = all[0];
        ASSERT_FALSE(chart.plot.isNull());
        const Notice notice(c.row, c.k, 2);
        const double reach = notice.reach(c.row.limit);
        const double atPoint = notice.field(c.row.distance);
        ASSERT_GT(reach, c.row.distance);  // the cases are above the limit at the point
        EXPECT_TRUE(chart.textContaining(QString::fromUtf8(c.factor)))
            << chart.texts().toStdString();

        // The axes reach twice the limit distance and the field at the point.
        EXPECT_GE(chart.xMax, 2 * reach);
        EXPECT_GE(chart.yMax, atPoint);

        // The limit, dashed across the plot at its height.
        const auto limits = chart.all([&](const DrawOp& op) {
            return op.kind == DrawOp::Line && op.style == 1 && chart.inPlot(op.x1, op.y1) &&
                   std::abs(op.x1 - chart.plot.left()) < 1 &&
                   std::abs(op.x2 - chart.plot.right()) < 1;
        });
        ASSERT_EQ(limits.size(), 1u);
        EXPECT_NEAR(limits[0]->y1, chart.y(c.row.limit), 0.5);
        EXPECT_NEAR(limits[0]->y2, limits[0]->y1, 1e-9);
        EXPECT_TRUE(chart.textContaining(QStringLiteral("基準値 ") + text(c.row.limit) +
                                         QStringLiteral(" V/m")));

        // The ring where the field meets the limit, named with the distance
        // rounded up to the tenth of a metre.
        const auto rings = chart.all([&](const DrawOp& op) {
            return op.kind == DrawOp::Circle && chart.inPlot(op.x1, op.y1);
        });
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_NEAR(rings[0]->x1, chart.x(reach), 0.5);
        EXPECT_NEAR(rings[0]->y1, chart.y(c.row.limit), 0.5);
        EXPECT_EQ(rings[0]->color, kInput);
        const QString named =
            QString::number(std::ceil(reach * 10) / 10, 'f', 1) + QStringLiteral(" m");
        const DrawOp* reachText = chart.textContaining(named);
        ASSERT_TRUE(reachText) << named.toStdString() << " in " << chart.texts().toStdString();
        EXPECT_TRUE(reachText->text.startsWith(QStringLiteral("基準値になる距離")) ||
                    chart.textContaining(QStringLiteral("基準値になる距離")));
        EXPECT_EQ(reachText->role, TextRole::Value);
        EXPECT_EQ(reachText->color, kInput);

        // The square at the entered distance, on the curve, named with it.
        const auto squares = chart.all([&](const DrawOp& op) {
            return op.kind == DrawOp::Line && op.shape == LineShape::Filled && op.color == kInput &&
                   chart.inPlot((op.x1 + op.x2) / 2, (op.y1 + op.y2) / 2);
        });
        ASSERT_EQ(squares.size(), 1u);
        EXPECT_NEAR((squares[0]->x1 + squares[0]->x2) / 2, chart.x(c.row.distance), 0.5);
        EXPECT_NEAR((squares[0]->y1 + squares[0]->y2) / 2, chart.y(atPoint), 0.5);
        const QString point = QStringLiteral("対象地点 ") + text(c.row.distance) +
                              QStringLiteral(" m：") + QString::number(atPoint, 'f', 2) +
                              QStringLiteral(" V/m");
        EXPECT_TRUE(chart.textContaining(point))
            << point.toStdString() << " in " << chart.texts().toStdString();

        // The curve: every point on the formula's field, from where it
        // enters the plot to its right edge.
        const auto curves = chart.all([](const DrawOp& op) { return op.kind == DrawOp::Polyline; });
        ASSERT_EQ(curves.size(), 1u);
        const DrawOp& curve = *curves[0];
        EXPECT_EQ(curve.color, kInput);
        EXPECT_GT(curve.width, limits[0]->width);  // heavier than the limit: grey print
        EXPECT_GE(curve.points.size(), 50u);
        EXPECT_NEAR(curve.x2, chart.plot.right(), 0.5);
        for (const QPointF& p : curve.points) {
            const double l = chart.distanceAt(p.x());
            ASSERT_GE(l, -1e-9);
            EXPECT_NEAR(chart.fieldAt(p.y()), notice.field(l), 1e-6 * chart.yMax) << "at " << l;
        }

        // On the reference plane of the side view, grey from below the
        // antenna out to the limit distance.
        const auto bars = chart.all([](const DrawOp& op) {
            return op.kind == DrawOp::Line && op.shape == LineShape::Filled && op.color == kGrey;
        });
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_NEAR(std::min(bars[0]->x1, bars[0]->x2), chart.x(0), 0.5);
        EXPECT_NEAR(std::max(bars[0]->x1, bars[0]->x2), chart.x(reach), 0.5);
        EXPECT_GT(bars[0]->y1, chart.plot.bottom());
        EXPECT_TRUE(chart.textContaining(QStringLiteral("空中線の高さ ") + text(c.row.height)));
        EXPECT_TRUE(chart.textContaining(QStringLiteral("計算基準面 2 m")));
    }
}

// The numbers on both axes: from 0 in equal steps of 1, 2 or 5 times a
// power of ten, each at the place its value maps to, the last at the
// plot's edge.
TEST_F(Drawing, AxesCarryEvenlySteppedNumbersAtTheirValues) {
    st.record.BogoGnd2LebelH = 2;
    drawRows({kDish, kSmall});
    const std::vector<Chart> all = charts();
    ASSERT_EQ(all.size(), 2u);
    for (const Chart& chart : all) {
        for (const auto* numbers : {&chart.xNumbers, &chart.yNumbers}) {
            ASSERT_GE(numbers->size(), 3u);
            std::vector<std::pair<double, double>> sorted = *numbers;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted.front().first, 0);
            const double step = sorted[1].first;
            const double power = std::pow(10, std::floor(std::log10(step) + 1e-9));
            const double m = step / power;
            EXPECT_TRUE(std::abs(m - 1) < 1e-9 || std::abs(m - 2) < 1e-9 || std::abs(m - 5) < 1e-9)
                << step;
            for (std::size_t k = 0; k < sorted.size(); ++k) {
                EXPECT_NEAR(sorted[k].first, k * step, 1e-9 * step);
                const double at = numbers == &chart.xNumbers ? chart.x(sorted[k].first)
                                                             : chart.y(sorted[k].first);
                EXPECT_NEAR(sorted[k].second, at, 0.5) << sorted[k].first;
            }
        }
        EXPECT_NEAR(chart.x(chart.xMax), chart.plot.right(), 1e-6);
        EXPECT_NEAR(chart.y(chart.yMax), chart.plot.top(), 1e-6);
        EXPECT_TRUE(chart.textContaining(QStringLiteral("空中線の真下からの水平距離 Ｌ [m]")));
        EXPECT_TRUE(chart.textContaining(QStringLiteral("電界強度 Ｅ [V/m]")));
    }
}

// Within the limit everywhere: no ring, no grey stretch, a line saying so,
// and a range that still shows the entered distance.
TEST_F(Drawing, ARowWithinTheLimitEverywhereSaysSo) {
    st.record.BogoGnd2LebelH = 2;
    drawRows({kSmall});
    const std::vector<Chart> all = charts();
    ASSERT_EQ(all.size(), 1u);
    const Chart& chart = all[0];
    const Notice notice(kSmall, 4, 2);
    ASSERT_EQ(notice.reach(kSmall.limit), 0);
    EXPECT_TRUE(chart.textContaining(QStringLiteral("どの距離でも基準値以下")))
        << chart.texts().toStdString();
    EXPECT_FALSE(chart.textContaining(QStringLiteral("基準値になる距離")));
    EXPECT_TRUE(chart
                    .all([&](const DrawOp& op) {
                        return op.kind == DrawOp::Circle && chart.inPlot(op.x1, op.y1);
                    })
                    .empty());
    EXPECT_TRUE(chart
                    .all([](const DrawOp& op) {
                        return op.kind == DrawOp::Line && op.shape == LineShape::Filled &&
                               op.color == kGrey;
                    })
                    .empty());
    EXPECT_GE(chart.xMax, 1.25 * kSmall.distance);
    EXPECT_GT(chart.yMax, kSmall.limit);
}

// Up to six rows, one chart each in the calculation sheet's order; more
// rows, one chart per band with its row whose field reaches farthest above
// the limit, saying how many rows it stands for.
TEST_F(Drawing, ChartsPerRowAndPerBandWhenThereAreMany) {
    st.record.BogoGnd2LebelH = 2;
    const RowInputs r430{"430", "FM", "7エレ八木", 20, -2.33, 1, 11.1, 0, 10, 8, 32.87};
    const RowInputs r7{"7.1", "A1A", "八木（２エレメント）", 1000, -0.75, 1, 5.5, -3, 15, 5, 87.32};
    drawRows({kSmall, r430, r7});
    std::vector<Chart> all = charts();
    ASSERT_EQ(all.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(all[i].textContaining(QStringLiteral("%1行目").arg(i + 1))) << i;
    EXPECT_TRUE(all[2].textContaining(QStringLiteral("7.1 MHz　A1A　八木（２エレメント）")));
    // Side by side, the same size.
    EXPECT_NEAR(all[0].panel.top(), all[2].panel.top(), 1e-6);
    EXPECT_NEAR(all[0].panel.width(), all[2].panel.width(), 1e-6);

    RowInputs far144 = kSmall, near144 = kSmall, strong430 = r430;
    far144.power = 1000;
    far144.gainDb = 15;
    near144.power = 500;
    strong430.power = 1000;
    strong430.gainDb = 16;
    drawRows({kSmall, near144, far144, r430, strong430, kDish, r7});
    ASSERT_GT(Notice(far144, 4, 2).reach(27.5), Notice(near144, 4, 2).reach(27.5));
    all = charts();
    ASSERT_EQ(all.size(), 4u);
    const struct {
        const char* row;
        const char* standsFor;
    } expected[] = {{"3行目", "同じ周波数の3行のうち"},
                    {"5行目", "同じ周波数の2行のうち"},
                    {"6行目", nullptr},
                    {"7行目", nullptr}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(all[i].textContaining(QString::fromUtf8(expected[i].row)))
            << i << ": " << all[i].texts().toStdString();
        if (expected[i].standsFor) {
            EXPECT_TRUE(all[i].textContaining(QString::fromUtf8(expected[i].standsFor))) << i;
        }
    }
    EXPECT_FALSE(s.textsContaining(QStringLiteral("行が7行あるため")).empty());

    // A hand-edited file of more bands than fit: the charts that do, and
    // from which row on the rest are left out.
    st.record.BogoShishin.clear();
    for (int band = 1; band <= 22; ++band) {
        ProtectionRow r = rowOf(kSmall);
        r[ProtectionColumn::Band] = QString::number(band);
        st.record.BogoShishin.push_back(r);
    }
    draw(doc::BogoZu);
    EXPECT_EQ(charts().size(), 20u);
    EXPECT_FALSE(s.textsContaining(QStringLiteral("21行目から後の図を省いています")).empty());
}

// A row the drawing cannot read gets its panel saying so, and no chart;
// the other rows are drawn.
TEST_F(Drawing, AnUnreadableRowSaysSoInItsPanel) {
    struct Case {
        const char* what;
        int cell;
        const char* value;
    } cases[] = {{"height not a number", ProtectionColumn::Height, "abc"},
                 {"no limit", ProtectionColumn::Limit, "0"},
                 {"no band", ProtectionColumn::Band, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProtectionRow bad = rowOf(kSmall);
        bad[c.cell] = QString::fromUtf8(c.value);
        st.record.BogoShishin = {rowOf(kDish), bad};
        draw(doc::BogoZu);
        const std::vector<Chart> all = charts();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_FALSE(all[0].plot.isNull());
        EXPECT_TRUE(all[1].plot.isNull());
        EXPECT_TRUE(all[1].textContaining(QStringLiteral("2行目")));
        EXPECT_TRUE(all[1].textContaining(QStringLiteral("この行は数値が読めない")))
            << all[1].texts().toStdString();
        EXPECT_TRUE(
            all[1].all([](const DrawOp& op) { return op.kind == DrawOp::Polyline; }).empty());
    }
}

// Without rows: the title, the station and a line that there is no
// calculation; no chart.
TEST_F(Drawing, NoRowsPrintTheTitleAndThatThereIsNoCalculation) {
    st.record.BogoShishin.clear();
    draw(doc::BogoZu);
    EXPECT_TRUE(s.findText(QStringLiteral("電波の強度の説明図")));
    EXPECT_TRUE(s.findText(QStringLiteral("ＪＡ８ＹＫＺ")));
    EXPECT_TRUE(s.findText(QStringLiteral("電波防護指針の計算（計算書の行）がありません。")));
    EXPECT_TRUE(charts().empty());
    for (const DrawOp& op : s.ops()) EXPECT_NE(op.kind, DrawOp::Polyline);
    // It says what it is: our drawing, no official form.
    EXPECT_FALSE(s.textsContaining(QStringLiteral("定められた様式ではありません")).empty());
}

// On real stations every text stays inside its panel and clear of every
// other text, and no label of a chart lies on its curve.
TEST_F(Drawing, TextsStayInTheirPanelsAndClearOfEachOther) {
    const QString data = qEnvironmentVariable("HARUNIRE_TESTDATA");
    for (const char* file : {"full.md4", "realistic.md4", "sample.md4", "dish"}) {
        SCOPED_TRACE(file);
        st = AppState();
        st.settings.MojiColor = kInput;
        st.settings.frmColor = kForm;
        if (QString::fromUtf8(file) == QStringLiteral("dish")) {
            st.record.BogoGnd2LebelH = 2;
            st.record.BogoShishin = {rowOf(kDish), rowOf(kSmall)};
        } else {
            ASSERT_TRUE(st.DataRead(QDir(data).filePath(QString::fromUtf8(file))));
        }
        draw(doc::BogoZu);
        const std::vector<Chart> all = charts();
        ASSERT_EQ(all.size(), st.record.BogoShishin.size());
        const std::vector<const DrawOp*> texts = s.texts();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QRectF a = textRect(*texts[i]);
            EXPECT_LE(a.right(), g.x(128) + 1) << texts[i]->text.toStdString();
            for (const Chart& chart : all)
                if (chart.panel.contains(a.topLeft())) {
                    EXPECT_TRUE(chart.panel.contains(a)) << texts[i]->text.toStdString();
                }
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const QRectF b = textRect(*texts[j]);
                EXPECT_FALSE(a.intersected(b).width() > 1 && a.intersected(b).height() > 1)
                    << texts[i]->text.toStdString() << " / " << texts[j]->text.toStdString();
            }
        }
        for (const Chart& chart : all) {
            const auto curves =
                chart.all([](const DrawOp& op) { return op.kind == DrawOp::Polyline; });
            ASSERT_EQ(curves.size(), 1u);
            for (const DrawOp* t : chart.ops) {
                if (t->kind != DrawOp::Text || t->role != TextRole::Value) continue;
                const QRectF r = textRect(*t);
                if (!chart.plot.contains(r)) continue;  // the title, the side view
                for (const QPointF& p : curves[0]->points)
                    EXPECT_FALSE(r.contains(p)) << t->text.toStdString();
            }
        }
    }
}

}  // namespace
