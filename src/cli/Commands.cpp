// The command table of harunire-cli: one row per command. The parser, the
// help, the manual page and the shell completion are made from it; a new
// command is one row here and its body.
#include "cli/Commands.h"
#include "cli/Options.h"

#include "calc/EmeLink.h"
#include "calc/Protection.h"
#include "documents/Catalog.h"

namespace harunire::cli {

namespace {

// A number option whose values are those of a calculator's arrow, shown
// with `decimals` places as the window's label shows them.
template <typename Range>
NumberRange arrow(const Range& r, int decimals, const char* unit) {
    // Copies the arrow's bounds unchanged: they are already whole steps of 10^-decimals, so min 0,
    // max 100 with 2 decimals lets the parser take 0 to 1 in steps of 0.01.
    return {r.min, r.max, decimals, unit};
}

using Protection = calc::ProtectionCalculator;
using Eme = calc::EmeCalculator;

// Called once, from commands(), which keeps the result in a static. Row order is the order of the
// help, and commandNamed returns the first row with a name, so a second row with the same name
// could never run.
std::vector<Command> makeCommands() {
    // p and e are indexed by the calculators' own enumerators, so each number option takes the
    // bounds of the matching arrow.
    const auto& p = Protection::kArrows;
    const auto& e = Eme::kArrows;
    // docs has no number range, so the parser passes its text through unchecked; it is shared by
    // pdf and check and is not required.
    const Option docs{.name = "docs",
                      .value = "LIST",
                      .help = "書類番号の並び（0〜49、既定はすべて）",
                      .example = "0,8,36-42"};
    // A value typed as is (a name, a text), needed or not.
    const auto text = [](const char* name, const char* value, const char* help,
                         bool required = false) {
        // text leaves the range at decimals -1, so the value is stored as typed; it is optional
        // unless a row passes true.
        return Option{.name = name, .value = value, .help = help, .required = required};
    };
    // A number the parser checks against its range and step.
    const auto number = [](const char* name, const char* value, const char* help, NumberRange range,
                           bool required = true) {
        // number is required by default; a row must pass false, as --length does, for an optional
        // number.
        return Option{
            .name = name, .value = value, .help = help, .range = range, .required = required};
    };
    const auto flag = [](const char* name, const char* help) {
        // A nullptr value makes a flag: the parser records it in flags and refuses "--name=value"
        // for it.
        return Option{.name = name, .value = nullptr, .help = help};
    };
    // envelope adds the envelope options, documents warns once when the destinations file is
    // missing, and rules refuses when the rules file is not read. protection and eme set none of
    // them and, with empty arguments, take no positional word.
    return {
        {.name = "resave",
         .arguments = "IN OUT",
         .summary =
             "局のデータファイルを読み、今の形式で書き直します（IN が .mnd なら旧形式として読みます）",
         .options = {flag("replace-undecodable",
                          "CP932 でないバイトを 〓 にして書きます（ないときは何も書きません）"),
                     flag("drop-unconvertible",
                          "数として読めない値の行を除いて書きます（ないときは何も書きません）")},
         .example = "sample.md4 copy.md4",
         .run = resave},
        {.name = "pdf",
         .arguments = "STATION OUT.pdf",
         .summary = "書類を PDF に出力します（一書類が一頁、用紙は書類ごと）",
         .options = {docs},
         .example = "sample.md4 out.pdf --docs 0,8,36-42",
         .run = pdf,
         .envelope = true,
         .documents = true,
         .rules = true},
        {.name = "ops",
         .arguments = "STATION",
         .summary = "一書類の描画命令を JSON Lines で標準出力に出力します（検査用）",
         .options = {number("doc", "N", "書類番号", {0, kDocumentCount - 1, 0, ""}),
                     text("divisor", "1|3", "線の太さの除数（既定 1）")},
         .example = "sample.md4 --doc 8",
         .run = ops,
         .envelope = true,
         .documents = true,
         .rules = true},
        {.name = "check",
         .arguments = "STATION",
         .summary = "印刷の前の点検: 窓口で返されそうな所をタブ区切りの行で出力します"
                    "（あれば終了状態 1）",
         .options = {docs},
         .example = "sample.md4 --docs 0,8",
         .run = check,
         .envelope = true,
         .documents = true,
         .rules = true},
        {.name = "eapp",
         .arguments = "STATION",
         .summary = "電子申請の画面に入力する値を、画面の順にタブ区切りの行で出力します",
         .options = {},
         .example = "sample.md4",
         .run = eapp,
         .rules = true},
        {.name = "attachments",
         .arguments = "STATION DIR",
         .summary = "電子申請の添付ファイル（系統図、付属装置の諸元、電波防護指針の計算など）を"
                    "一つずつ PDF にして DIR に書き出します（上限を超えるものがあれば終了状態 2）",
         .options = {},
         .example = "sample.md4 添付",
         .run = attachments,
         .documents = true,
         .rules = true},
        {.name = "protection",
         .arguments = "",
         .summary = "電波防護指針の計算をして、結果を 名前=値 の行で出力します"
                    "（防護指針の窓と同じ計算）",
         .options = {text("band", "MHz", "周波数: BAND.dat のバンドの表記（例 144）", true),
                     number("power", "W", "電力", arrow(p[Protection::Power], 0, "W")),
                     number("ratio", "R", "平均電力率", arrow(p[Protection::Ratio], 2, "")),
                     number("gain", "dBi", "アンテナ利得", arrow(p[Protection::Gain], 2, "dBi")),
                     Option{.name = "depression",
                            .value = "dB",
                            .help = "俯角減衰量（負の符号は付けても付けなくても同じ）",
                            .range = arrow(p[Protection::Depression], 1, "dB"),
                            .required = true,
                            .magnitude = true},
                     number("height", "m", "アンテナの高さ", arrow(p[Protection::Height], 0, "m")),
                     number("ground", "m", "計算基準面の高さ（地表から人の頭までの高さ）",
                            {0, Protection::kRefHeightMax, 0, "m"}),
                     number("distance", "m", "対象地点までの水平距離",
                            arrow(p[Protection::Distance], 0, "m")),
                     text("cable", "NAME",
                          "給電線損失を考慮する同軸ケーブル: COAX.dat の名前（--length と組で）"),
                     number("length", "m", "ケーブル長（--cable と組で）",
                            arrow(p[Protection::CableLength], 0, "m"), false),
                     text("reflection", "full|ground",
                          "大地反射係数: full は全反射 K=4（既定）、ground は大地面の反射 "
                          "K=2.56（76MHz以上、未満は 4）")},
         .example = "--band 144 --power 10 --ratio 1 --gain 2.15 --depression 0 --height 10 "
                    "--ground 2 --distance 5",
         .run = protection},
        {.name = "eme",
         .arguments = "",
         .summary = "月面反射通信（EME）の回線計算をして、結果を 名前=値 の行で出力します"
                    "（ＥＭＥの窓と同じ計算）",
         .options =
             {text("band", "N", "バンド: Eme.dat の行の番号（0 から）", true),
              number("pwr", "W", "送信電力", arrow(e[Eme::Pwr], 0, "W")),
              text("tx-cable", "NAME", "送信側の同軸ケーブル: CoaxEme.dat の名前", true),
              number("tx-length", "m", "送信側のケーブル長", arrow(e[Eme::TxLength], 0, "m")),
              number("gt", "dBi", "送信空中線の利得", arrow(e[Eme::Gt], 2, "dBi")),
              number("nf", "dB", "受信機雑音指数", arrow(e[Eme::NF], 2, "dB")),
              text("rx-cable", "NAME", "受信側の同軸ケーブル: CoaxEme.dat の名前", true),
              number("rx-length", "m", "受信側のケーブル長", arrow(e[Eme::RxLength], 0, "m")),
              number("gr", "dBi", "受信空中線の利得", arrow(e[Eme::Gr], 2, "dBi")),
              number("ta", "K", "空中線雑音温度", arrow(e[Eme::Ta], 0, "K")),
              number("bw", "Hz", "受信機バンド幅", arrow(e[Eme::Bandwidth], 0, "Hz")),
              flag("preamp", "受信空中線直下にプリアンプを設置（受信側の給電線損失を数えません）")},
         .example = "--band 1 --pwr 500 --tx-cable 5D-FB --tx-length 5 --gt 20 --nf 0.5 "
                    "--rx-cable 5D-FB --rx-length 5 --gr 20 --ta 200 --bw 100",
         .run = eme},
    };
}

}  // namespace

// A function-local static, built on first call; the parser keeps pointers to its options, which
// stay valid for the whole run.
const std::vector<Command>& commands() {
    static const std::vector<Command> table = makeCommands();
    return table;
}

const std::vector<Option>& sharedOptions() {
    // Every command takes these, and optionsOf lists them last. parseCommandLine copies date, ini
    // and data-dir into CommandLine fields.
    static const std::vector<Option> options{
        {.name = "date",
         .value = "YYYY-MM-DD",
         .help = "申請年月日（既定は今日）",
         .example = "2024-04-01"},
        {.name = "ini",
         .value = "FILE",
         .help = "設定ファイル haruNire.ini（印刷位置の補正と二つの印刷色）",
         .example = "~/.config/harunire/haruNire.ini"},
        {.name = "data-dir",
         .value = "DIR",
         .help = "宛先と参照表のフォルダ（既定: ~/.local/share/harunire、プログラムの隣、"
                 "../share/harunire の順に探します）",
         .example = "/usr/share/harunire"},
    };
    return options;
}

const std::vector<Option>& envelopeOptions() {
    // Only rows with envelope set find these options. parseCommandLine copies them into the line's
    // print values either way, leaving them empty or 0 for other commands.
    static const std::vector<Option> options{
        {.name = "dispatch-category",
         .value = "TEXT",
         .help = "送付用封筒の「在中(送付)」",
         .example = "書類在中"},
        {.name = "reply-category",
         .value = "TEXT",
         .help = "返信用封筒の「在中(返信)」",
         .example = "免許状在中"},
        {.name = "high-power",
         .value = nullptr,
         .help = "宛先に「ハイパワー担当」を加えます（「ハイパワー担当　行」）"},
        {.name = "registered-mail",
         .value = nullptr,
         .help = "送付用封筒に「簡易書留」と印刷します（「簡易書留(送付)」）"},
    };
    return options;
}

}  // namespace harunire::cli
