// Windows-31J text: the encoding of every file the program reads or writes.
#include "station-data/Cp932.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace harunire;

TEST(Cp932, RoundTripsCharactersWithSeveralCodes) {
    // Characters that have more than one code, or whose Unicode differs
    // between Japanese mappings: Windows' own choice must come back.
    struct Case {
        const char16_t* text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {u"①", QByteArray("\x87\x40")},  // NEC row 13, not the IBM duplicate
        {u"～", QByteArray("\x81\x60")},
        {u"－", QByteArray("\x81\x7C")},
        {u"㈱", QByteArray("\x87\x8A")},  // not the IBM duplicate FA58
        {u"髙", QByteArray("\xFB\xFC")},  // IBM extension
        {u"ｱ", QByteArray("\xB1")},       // half-width katakana: one byte
        {u"A\\~", QByteArray("A\\~")},
        {u"申請書", QByteArray("\x90\x5C\x90\xBF\x8F\x91")},  // trail byte 0x5C
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(cp932::encode(text), c.bytes) << text.toStdString();
        EXPECT_EQ(cp932::decode(c.bytes), text) << text.toStdString();
    }
    // The duplicates Windows does not write still decode.
    EXPECT_EQ(cp932::decode(QByteArray("\xFA\x58")), QString::fromUtf16(u"㈱"));
    EXPECT_EQ(cp932::decode(QByteArray("\xEE\xF9")), QString::fromUtf16(u"￢"));
}

TEST(Cp932, OtherJapaneseMappingsAreStoredAsTheirWindowsCharacter) {
    // Wave dash and minus sign as JIS-based sources produce them.
    EXPECT_EQ(cp932::encode(QString::fromUtf16(u"\u301C\u2212")), QByteArray("\x81\x60\x81\x7C"));
    EXPECT_TRUE(cp932::unrepresentable(QString::fromUtf16(u"\u301C\u2212\u00A2")).isEmpty());
}

TEST(Cp932, InvalidBytesBecomeOneReplacementEach) {
    const QString r(QChar(0xFFFD));
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {QByteArray("\x82"), r},  // lead byte at the end
        {QByteArray("\x82\x20"
                    "A"),
         r + " A"},                         // bad trail: looked at on its own
        {QByteArray("\xFC\xFC"), r + r},    // unassigned, and no trail alone
        {QByteArray("\x85\x40"), r + "@"},  // unassigned double-byte code
        {QByteArray("a\x00"
                    "b",
                    3),
         QString("a") + QChar(0) + "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp932::decode(c.bytes), c.text) << c.bytes.toHex().constData();
}

TEST(Cp932, SingleBytesWindowsMapsComeBack) {
    // 0x80, 0xA0 and 0xFD to 0xFF decode as Windows decodes them, so a file
    // holding them is written back byte for byte.
    const QByteArray bytes("a\x80\xA0\xFD\xFE\xFFz");
    const QString text = cp932::decode(bytes);
    EXPECT_EQ(text, QString::fromUtf16(u"a\u0080\uF8F0\uF8F1\uF8F2\uF8F3z"));
    EXPECT_TRUE(cp932::unrepresentable(text).isEmpty());
    EXPECT_EQ(cp932::encode(text), bytes);
}

TEST(Cp932, FindsAndReplacesWhatTheCodePageCannotHold) {
    const QString text = QString::fromUtf16(u"𠮷田😀と𠮷と\u00e9");
    EXPECT_EQ(cp932::unrepresentable(text),
              QStringList(
                  {QString::fromUtf16(u"𠮷"), QString::fromUtf16(u"😀"), QString::fromUtf16(u"é")}));
    EXPECT_EQ(cp932::withGeta(text), QString::fromUtf16(u"〓田〓と〓と〓"));
    // One geta per character, also for a surrogate pair.
    EXPECT_EQ(cp932::encode(QString::fromUtf16(u"𠮷")), QByteArray("\x81\xAC"));
    EXPECT_TRUE(cp932::unrepresentable(QString::fromUtf16(u"普通の文章。ＡＢＣ①")).isEmpty());
}

TEST(Cp932, ReadsAnyLineEndAndWritesCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    ASSERT_TRUE(cp932::writeLines(path, {QString::fromUtf16(u"一行目"), QString(), "c"}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\x88\xea\x8d\x73\x96\xda\r\n\r\nc\r\n"));
    f.close();

    QFile mixed(dir.filePath("mixed.txt"));
    ASSERT_TRUE(mixed.open(QIODevice::WriteOnly));
    mixed.write("a\r\nb\nc\rd");
    mixed.close();
    QStringList lines;
    ASSERT_TRUE(cp932::readLines(mixed.fileName(), lines));
    EXPECT_EQ(lines, QStringList({"a", "b", "c", "d"}));
    EXPECT_FALSE(cp932::readLines(dir.filePath("missing.txt"), lines));
}
