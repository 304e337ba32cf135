/*
 * Maps each Editor value to a fixed row of window strings and lists the places each editor offers.
 * editorWindow indexes the table by the enum value plus one, so Editor::None at -1 lands on row 0.
 * The caption and object-name helpers turn a row's UTF-8 fields into QStrings. editorPlaces builds
 * its captions on each call: fixed tab captions for most editors, one numbered caption per
 * transmitter for the design editor.
 */
#include "documents/Editors.h"

#include "station-data/StationRecord.h"
#include "station-data/TextWidth.h"

#include <array>

namespace harunire {

namespace {

// The rows must stay in the enum's order, since a row moved out of place would hand one window's
// captions to another. Row 0 belongs to Editor::None and has no object name, button, menu item or
// place control.
const std::array<EditorWindow, 11> kWindows{{
    {Editor::None, "", nullptr, nullptr, "", "（プログラムでは直せません）", nullptr},
    {Editor::Application, "frmShinsei", "申請書", "無線局申請書(&S)", "無線局申請書データの作成",
     "無線局申請書", "TabStrip1"},
    {Editor::Matters, "frmJikou", "事項書", "無線局事項書(&J)", "無線局事項書データの作成",
     "無線局事項書", "TabStrip1"},
    {Editor::Design, "frmSekkei", "設計書", "工事設計書(&K)", "無線局工事設計書データの作成",
     "工事設計書", "Combo4"},
    {Editor::Certification, "frmNintei", "認定書", "保証認定書(&H)", "無線局保証認定書データの作成",
     "保証認定書", "TabStrip1"},
    {Editor::Protection, "frmBogo", "防護指針", "電波防護指針(&B)", "電波防護指針データの作成",
     "電波防護指針", "TabStrip1"},
    {Editor::Diagram, "frmKeitozu", "系統図", "送信機系統図(&Z)", "系統図の作成", "送信機系統図",
     "TabStrip1"},
    {Editor::Eme, "frmEme", "ＥＭＥ", "月面反射通信(&E)", "月面反射通信回線設計書の作成",
     "月面反射通信", "TabStrip1"},
    {Editor::PrintDialog, "frmPrint", nullptr, "印刷(&P)...", "印刷の設定", "印刷の設定", nullptr},
    {Editor::OnlineApplication, "frmDenshiShinsei", nullptr, "電子申請の準備(&D)...",
     "電子申請の準備", "電子申請の準備", nullptr},
    {Editor::MainWindow, "frmMain", nullptr, nullptr, "ハルニレ", "メイン画面（申請年月日）",
     nullptr},
}};

// Turns UTF-8 literals into a QStringList in the order given.
QStringList list(std::initializer_list<const char*> captions) {
    QStringList out;
    for (const char* c : captions) out << QString::fromUtf8(c);
    return out;
}

}  // namespace

// Editor::None (-1) reads row 0 and MainWindow (9) reads row 10, the last of the eleven.
const EditorWindow& editorWindow(Editor id) { return kWindows[std::size_t(int(id) + 1)]; }

QString editorObjectName(Editor id) { return QString::fromUtf8(editorWindow(id).objectName); }
QString editorCaption(Editor id) { return QString::fromUtf8(editorWindow(id).caption); }

QStringList editorPlaces(Editor id) {
    switch (id) {
    case Editor::Application:
        return list({"申請者、免許", "変更", "前納、予備免許等、設備共用",
                     "欠格事由、再交付、廃止届", "英文証明書"});
    case Editor::Matters: return list({"免許データ、姓名、住所等", "電波、周波数、電力等"});
    // One caption per transmitter, its number in full width: t = 1 gives "第１データ".
    case Editor::Design: {
        QStringList out;
        for (int t = 1; t <= kTransmitters; ++t)
            out << QStringLiteral("第") + toFullWidth(QString::number(t)) +
                       QStringLiteral("データ");
        return out;
    }
    case Editor::Certification:
        return list({"住所、名前、他", "保証認定無線設備", "ｽﾌﾟリアス確認保証", "付属装置の緒言"});
    case Editor::Protection: return list({"表紙", "計算書"});
    case Editor::Diagram: return list({"送信機", "送信機 複合組合せ", "付属装置"});
    case Editor::Eme: return list({"表紙", "設計書"});
    // PrintDialog, OnlineApplication, MainWindow and None have no places and get an empty list.
    default: return {};
    }
}

}  // namespace harunire
