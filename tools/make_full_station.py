#!/usr/bin/env python3
"""Writes tests/data/full.md4: a club station whose every field holds a value,
so that the golden pages of every printed document show every field.

The station is a change application of a club station in rural Nagano (信越):
all 28 band rows, twelve transmitters, ten certification and spurious rows,
twenty attached devices, four block diagrams with amplifiers and transverters,
thirteen protection rows and all seven EME rows with their three reception
cases. The protection and EME results are those the calculators give for the
inputs listed beside them (checked with `harunire-cli protection` and
`harunire-cli eme`), so the sheets agree with what the windows would store.

Lines, key order and number forms follow the document file exactly, so
`harunire-cli resave` reproduces the file byte for byte. Flags of a pair the
user can only tick one of (移動する/移動しない, the completion-date kinds, the
protection cover's alternative conditions) keep the one a real station ticks.

Usage: tools/make_full_station.py [OUT]   (default tests/data/full.md4)
"""
import os
import sys

# ---------------------------------------------------------------------------
# Line forms of the document file.

lines = []


def real(v):
    """A real number as the program writes it (%.15G, 0 as "0")."""
    return "0" if v == 0 else "%.15G" % v


def text(v):
    if isinstance(v, float):
        return real(v)
    return str(v)


def comment(c):
    lines.append(c)


def single(key, value):
    lines.append(key.ljust(24) + ":" + text(value))


def listed(key, j, value):
    lines.append(key.ljust(18) + str(j).rjust(2) + "    :" + text(value))


def table(key, j, i, value):
    lines.append(key.ljust(18) + str(j).rjust(2) + str(i).rjust(3) + " :" + text(value))


# ---------------------------------------------------------------------------
# 1. Application

SHADAN = 1
application = [
    ("ShinseiShurui", 1),  # 変更
    ("ShinseiHenkouNo", 2),  # 電波法第19条（周波数等の指定の変更）
    ("ShaDan", SHADAN),
    ("ClubName", "北アルプス白馬山麓アマチュア無線クラブ"),
    ("ClubKana", "キタアルプスハクバサンロクアマチュアムセンクラブ"),
    ("ShinseiArea", 9),  # 信越
    ("ShinseiDayPrint", 1),
    ("ShinseiZip", "399-9301"),
    ("ShinseiAdress", "長野県北安曇郡白馬村大字北城字八方口"),
    ("ShinseiAdress2", "3020番地の5　白馬八方通り商店会館2階"),
    ("ShinseiName", "小林　健一郎"),
    ("ShinseiNameKana", "コバヤシ　ケンイチロウ"),
    ("ShinseiTel", "0261-72-4815"),
    ("ShinseiRmks", "空中線電力の増力及び送信機の増設"),
    ("ShinseiCallSign", "JA0YHK"),
    ("ShinseiHarunireNo", "信第20417号"),
    ("ShinseiPreMenNo", "信変第1093号"),
    ("ShinseiPreMenDate", "令和7年9月16日"),
    ("ShinseiRakuseiDate", "令和7年10月1日"),
    ("ShinseiTestTxDate", "令和7年9月24日"),
    ("ShinseiTestMode", "A1A,2HC,2HA,3HD,3HA,3VA"),
    ("ShinseiTestBand", "1.9 ～ 50MHz帯"),
    ("ShinseiTestPower", "１ＫＷ，50MHz帯-500Ｗ"),
    ("ShinseiKyoYuCall", "ＪＨ０ＺＢＲ"),
    ("ShinseiKyoYuMenKyo", "信第１８５５２号"),
    ("ShinseiKyoYuAdd1", "長野県北安曇郡小谷村大字中小谷丙"),
    ("ShinseiKyoYuAdd2", "131番地の3　南小谷駅前通り"),
    ("ShinseiKyoYuYaku", "社団局代表者"),
    ("ShinseiKyoYuName", "丸山　俊彦"),
    ("ShinseiSaiKofuRiyu", 1),  # よごしたため
    ("ShinseiHaiShiDate", "令和7年8月20日"),
    ("ShinseiDairiKana", "コバヤシ　ユウタ"),
    ("ShinseiDairiName", "小林　雄太"),
    ("ShinseiDairiZoku", "長男"),
    ("ShinseiDairiTel", "0261-72-6039"),
    ("ShinseiDairiZip", "399-9211"),
    ("ShinseiDairiCode", "20-485"),
    ("ShinseiDairiAdd", "長野県北安曇郡白馬村大字神城字堀之内"),
    ("ShinseiDairiAdd2", "2288番地の1　白馬グリーンハイツ102号"),
    ("ShinseiDenpaShobun", 1),
    ("ShinseiLisence", "第一級アマチュア無線技士"),
    ("ShinseiLisenceNo", "ＡＡＡ０２１４７"),
    ("ShinseiLisenceDate", "昭和62年7月15日"),
    ("ShinseiPassName", "小林　健一郎"),
    ("ShinseiPassKana", "コバヤシ　ケンイチロウ"),
    ("ShinseiPassEng", "KOBAYASHI KENICHIRO"),
    ("ShinseiPassBirth", "昭和38年4月8日"),
    ("ShinseiPassPortNo", "TZ1048576"),
    ("ShinseiJjMokuteki", "アメリカ合衆国ハワイ州におけるアマチュア無線の運用のため"),
    ("ShinseiJjKikan1", "令和7年11月1日"),
    ("ShinseiJjKikan2", "令和7年11月15日"),
    ("ShinseiJjTokoDate", "令和7年10月31日"),
    ("ShinseiKkMokuteki", "米国連邦通信委員会への相互運用許可の申請のため"),
    ("ShinseiKkSendCty", "アメリカ合衆国連邦通信委員会（ＦＣＣ）"),
    ("ShinseiKkTokoDate", "ハワイ州オアフ島ホノルル市　令和7年11月1日～令和7年11月15日"),
    ("ShinseiZenNoOk", 1),
    ("ShinseiZenNoKikan", 1),  # その他
    ("ShinseiZenNoNen", "3"),
]

# 2. Station matters

station_matters = [
    ("JikoCallChange", 1),  # kept by the file only; no window shows it
    ("JIkoShaDan", SHADAN),
    ("JikoMenkyoDate", "令和3年6月1日"),
    ("JikoKiboMenKikan", "5年"),
    ("JikoIdouOk", 1),
    ("JikoIdouNo", 0),  # the other box of the pair
    ("JikoLicenseNo", "ＡＡＡ０２１４７"),
    ("JikoKokuSeki", "日本"),
    ("JikoRadioAdr", "長野県北安曇郡白馬村大字北城字岩岳"),
    ("JikoRadioAdr2", "3511番地の2　岩岳山麓クラブ無線局舎"),
    ("JikoHenkou3", 1),
    ("JikoHenkou5", 1),
    ("JikoHenkou8", 1),
    ("JikoHenkou11", 1),
    ("JikoHenkou12", 1),
    ("JikoHenkou13", 1),
    ("JikoHenkou16", 1),
    ("JikoRakuYotei1", 0),  # the completion date is given as a month count
    ("JikoRakuYotei2", 1),
    ("JikoRakuYotei3", 0),
    ("JikoRakuYoteiBi1", "令和7年12月1日"),
    ("JikoRakuYoteiBi2", "3"),
    ("JikoRakuYoteiBi3", "90"),
    ("JikoRmk1", "第１０送信機から第１２送信機を増設し、144MHz帯以上の空中線電力を増力します。"),
    ("JikoRmk2", "月面反射通信に係る理由書及び通信回線設計書を添付します。"),
    ("JikoRmk1Red", 1),
    ("JikoRmk2Red", 0),
]

# 3. Band rows: (power W, other emission classes in full-width, free band).
# Rows 11 to 19 leave room for one class only before the power column.
# Slots a row does not have stay 0 (the reader ignores them).

SLOTS = [3] * 6 + [2] * 3 + [3] * 2 + [5] * 9 + [1] * 8
bands = [
    ("50", "Ｇ１Ｄ", None),  # 135kHz
    ("50", "Ｇ１Ｄ", None),  # 475.5kHz
    ("500", "Ａ３Ｅ", None),  # 1.9MHz
    ("1000", "Ａ３Ｅ", None),  # 3.5MHz
    ("1000", "Ａ３Ｅ", None),  # 3.8MHz
    ("1000", "Ａ３Ｅ　Ｆ３Ｆ", None),  # 7MHz
    ("500", "Ｆ１Ｄ　Ｇ１Ｄ", None),  # 10MHz
    ("1000", "Ａ３Ｅ　Ｆ３Ｆ", None),  # 14MHz
    ("1000", "Ａ３Ｅ", None),  # 18MHz
    ("1000", "Ａ３Ｅ　Ｆ３Ｆ", None),  # 21MHz
    ("1000", "Ａ３Ｅ", None),  # 24MHz
    ("1000", "Ｇ７Ｗ", None),  # 28MHz
    ("500", "Ｇ７Ｗ", None),  # 50MHz
    ("500", "Ｆ２Ｄ", None),  # 144MHz
    ("500", "Ｆ２Ｄ", None),  # 430MHz
    ("500", "Ｃ３Ｆ", None),  # 1200MHz
    ("200", "Ｃ３Ｆ", None),  # 2400MHz
    ("100", "Ｃ３Ｆ", None),  # 5600MHz
    ("100", "Ｆ３Ｆ", None),  # 10.1GHz
    ("2", "Ｆ３Ｆ", None),  # 10.4GHz
    ("2", "３ＳＡ　３ＳＦ", None),  # 24GHz
    ("0.2", "３ＳＡ　３ＳＦ", None),  # 47GHz
    ("0.2", "３ＳＡ　３ＳＦ", None),  # 77GHz
    ("0.1", "３ＳＡ　３ＳＦ", None),  # 135GHz
    ("0.1", "３ＳＡ　３ＳＦ", None),  # 249GHz
    ("500", "Ａ１Ａ　Ｊ３Ｅ", "1.8MHz"),
    ("10", "３ＳＡ　３ＳＦ", "3.4GHz"),
    ("50", "Ａ１Ａ", None),  # 4630kHz
]

# 4. Construction design: twelve transmitters.

HF = "1.9M、3.5M、3.8M、7M、10M、14M、18M、21M、24M、28M、50MHz帯"
transmitters = [
    dict(kind=4, giteki="００２ＫＮ６２１", no="1",
         hani=["A1A " + HF, "J3E 1.9M、3.5M、3.8M、7M、14M、18M、21M、24M、28M、50MHz帯",
               "A3E 3.5M、3.8M、7M、14M、18M、21M、24M、28M、50MHz帯", "F3E 28M、50MHz帯",
               "F1B 1.9M、3.5M、3.8M、7M、10M、14M、18M、21M、24M、28M、50MHz帯",
               "G1B 1.9M、3.5M、7M、10M、14M、18M、21M、24M、28M、50MHz帯"],
         hencho="J3E:平衡変調 A3E:低電力変調 F3E:リアクタンス変調 F1B:FSK",
         power=["200W（1.9MHz帯～28MHz帯）", "200W（50MHz帯）", "A3E 50W"],
         kosu=["SD2931-12×4（プッシュプル）", "RD16HHF1×2", "RD06HHF1×1"],
         volt=["50V", "13.8V", "13.8V"]),
    dict(kind=1, giteki="００３ＮＹ１０２５", no="2",
         hani=["A1A " + HF, "J3E 1.9M、3.5M、3.8M、7M、14M、18M、21M、24M、28M、50MHz帯",
               "A3E 1.9M、3.5M、3.8M、7M、14M、18M、21M、24M、28M、50MHz帯", "F3E 28M、50MHz帯",
               "F1B 1.9M、3.5M、3.8M、7M、10M、14M、18M、21M、24M、28M、50MHz帯",
               "G7W 28M、50MHz帯"],
         hencho="J3E:平衡変調 A3E:低電力変調 F3E:リアクタンス変調 F1B:FSK",
         power=["200W（1.9MHz帯～50MHz帯）", "A3E 50W", "F3E 100W"],
         kosu=["VRF2933×2（プッシュプル）", "RD16HHF1×2", "RD06HHF1×1"],
         volt=["50V", "13.8V", "13.8V"]),
    dict(kind=2, giteki="００２ＫＮ５０９", no="3",
         hani=["A1A 1.9M、3.5M、3.8M、7M、10M、14M、18M、21M、24M、28MHz帯",
               "J3E 1.9M、3.5M、3.8M、7M、14M、18M、21M、24M、28MHz帯",
               "A3E 1.9M、3.5M、3.8M、7M、14M、18M、21M、24M、28MHz帯", "F3E 28MHz帯",
               "F1B 1.9M、3.5M、3.8M、7M、10M、14M、18M、21M、24M、28MHz帯",
               "F1D 1.9M、3.5M、7M、10M、14M、18M、21M、24M、28MHz帯"],
         hencho="J3E:平衡変調 A3E:低電力変調 F3E:リアクタンス変調 F1B:FSK",
         power=["100W（1.9MHz帯～28MHz帯）", "A3E 25W", "F3E 100W"],
         kosu=["RD100HHF1×2", "RD16HHF1×1", "2SC2053×1"],
         volt=["13.8V", "13.8V", "13.8V"]),
    dict(kind=2, giteki="００１ＫＮ８０７", no="4",
         hani=["A1A 144M、430M、1200MHz帯", "J3E 144M、430M、1200MHz帯",
               "F3E 144M、430M、1200MHz帯", "F1B 144M、430M、1200MHz帯",
               "F7W 144M、430M、1200MHz帯", "G1D 144M、430M、1200MHz帯"],
         hencho="J3E:平衡変調 F3E:リアクタンス変調 F7W:GMSK F1B:直接FSK",
         power=["50W（144MHz帯、430MHz帯）", "10W（1200MHz帯）", "F7W 50W"],
         kosu=["RA60H1317M1A×1、RA55H4047M×1", "RA18H1213G×1", "RD15HVF1×1"],
         volt=["13.8V", "13.8V", "13.8V"]),
    dict(kind=3, giteki="００３ＮＹ７８２", no="5",
         hani=["A1A 1.9M、3.5M、7M、14M、21M、28M、50M、144M、430MHz帯",
               "J3E 1.9M、3.5M、7M、14M、21M、28M、50M、144M、430MHz帯",
               "A3E 1.9M、3.5M、7M、14M、21M、28M、50M、144M、430MHz帯",
               "F3E 28M、50M、144M、430MHz帯", "F1B 1.9M～430MHz帯", "F7W 144M、430MHz帯"],
         hencho="J3E:平衡変調 A3E:低電力変調 F3E:リアクタンス変調 F7W:C4FM",
         power=["50W（1.9MHz帯～430MHz帯）", "A3E 12.5W", "F7W 50W"],
         kosu=["RD100HHF1×2、RA30H4047M×1", "RD16HHF1×1", "RD06HHF1×1"],
         volt=["13.8V", "13.8V", "13.8V"]),
    dict(kind=2, giteki="００２ＫＮ１１５１", no="6",
         hani=["A1A 144M、430M、1200M、2400M、5600MHz帯", "J3E 144M、430M、1200M、2400M、5600MHz帯",
               "F3E 144M、430M、1200M、2400M、5600MHz帯", "F7W 144M、430M、1200MHz帯",
               "F1B 144M、430M、1200M、2400M、5600MHz帯", "F3F 2400M、5600MHz帯"],
         hencho="J3E:平衡変調 F3E:リアクタンス変調 F7W:GMSK F3F:直接FM",
         power=["10W（144M、430M、1200MHz帯）", "2W（2400MHz帯、5600MHz帯）", "F3F 0.5W"],
         kosu=["RD15HVF1×1、RD07MUS2B×1", "HMC-C026×1", "TGA2598×1"],
         volt=["13.8V", "8V", "8V"]),
    dict(kind=2, giteki="００１ＫＮ６４１", no="7",
         hani=["A1A 144M、430M、1200MHz帯", "J3E 144M、430M、1200MHz帯", "F3E 144M、430M、1200MHz帯",
               "F1B 144M、430M、1200MHz帯", "F2A 144M、430MHz帯", "F2D 144M、430MHz帯"],
         hencho="J3E:平衡変調 F3E:リアクタンス変調 F1B:FSK F2D:AFSK",
         power=["50W（144MHz帯、430MHz帯）", "10W（1200MHz帯）", "F2D 50W"],
         kosu=["RA60H1317M×1", "RA35H4047M×1", "RA18H1213G×1"],
         volt=["13.8V", "13.8V", "13.8V"]),
    dict(kind=2, giteki="００３ＮＹ１１３４", no="8",
         hani=["F3E 144M、430MHz帯", "F7W 144M、430MHz帯", "F2D 144M、430MHz帯",
               "F1D 144M、430MHz帯", "F2A 144M、430MHz帯", "F1B 144M、430MHz帯"],
         hencho="F3E:リアクタンス変調 F7W:C4FM F2D:AFSK F1D:GMSK",
         power=["50W（144MHz帯）", "50W（430MHz帯）", "F7W 50W"],
         kosu=["RA60H1317M×1", "RA55H4047M×1", "RD15HVF1×1"],
         volt=["13.8V", "13.8V", "13.8V"]),
    dict(kind=2, giteki="００２ＫＮ９４７", no="9",
         hani=["A1A 1.9M、3.5M、7M、10M、14M、18M、21M、24M、28M、50M、144M、430MHz帯",
               "J3E 1.9M、3.5M、7M、14M、18M、21M、24M、28M、50M、144M、430MHz帯",
               "A3E 1.9M、3.5M、7M、14M、18M、21M、24M、28M、50M、144M、430MHz帯",
               "F3E 28M、50M、144M、430MHz帯", "F7W 144M、430MHz帯", "F1D 1.9M～430MHz帯"],
         hencho="J3E:平衡変調 A3E:低電力変調 F3E:リアクタンス変調 F7W:GMSK",
         power=["10W（1.9MHz帯～430MHz帯）", "A3E 2.5W", "F7W 10W"],
         kosu=["RD16HHF1×2", "RD06HHF1×1", "RD01MUS2×1"],
         volt=["13.8V", "13.8V", "13.8V"]),
    dict(kind=2, giteki="００２ＫＮ１２０８", no="10",
         hani=["A1A 1.9M、3.5M、3.8M、7M、10M、14M、18M、21M、24M、28M、50MHz帯",
               "J3E 1.9M、3.5M、3.8M、7M、14M、18M、21M、24M、28M、50MHz帯",
               "A3E 1.9M、3.5M、3.8M、7M、14M、18M、21M、24M、28M、50MHz帯", "F3E 28M、50MHz帯",
               "F1B 1.9M～50MHz帯", "G1B 1.9M～50MHz帯"],
         hencho="J3E:平衡変調 A3E:低電力変調 F3E:リアクタンス変調 G1B:PSK",
         power=["100W（1.9MHz帯～50MHz帯）", "A3E 25W", "F3E 100W"],
         kosu=["RD100HHF1×2", "RD16HHF1×1", "RD06HHF1×1"],
         volt=["13.8V", "13.8V", "13.8V"]),
    dict(kind=2, giteki="００３ＮＹ１２０４", no="11",
         hani=["A1A 1.9M、3.5M、3.8M、7M、10M、14M、18M、21M、24M、28M、50MHz帯",
               "J3E 1.9M、3.5M、3.8M、7M、14M、18M、21M、24M、28M、50MHz帯",
               "A3E 1.9M、3.5M、3.8M、7M、14M、18M、21M、24M、28M、50MHz帯", "F3E 28M、50MHz帯",
               "F1B 1.9M～50MHz帯", "F1D 1.9M～50MHz帯"],
         hencho="J3E:平衡変調 A3E:低電力変調 F3E:リアクタンス変調 F1D:FSK",
         power=["100W（1.9MHz帯～50MHz帯）", "A3E 25W", "F1D 100W"],
         kosu=["RD100HHF1×2", "RD16HHF1×1", "RD06HHF1×1"],
         volt=["13.8V", "13.8V", "13.8V"]),
    dict(kind=2, giteki="００２ＫＮ１２６５", no="12",
         hani=["A1A 144M、430M、1200MHz帯", "J3E 144M、430M、1200MHz帯", "F3E 144M、430M、1200MHz帯",
               "F7W 144M、430MHz帯", "F1B 144M、430M、1200MHz帯", "G1D 144M、430M、1200MHz帯"],
         hencho="J3E:平衡変調 F3E:リアクタンス変調 F7W:GMSK F1B:直接FSK",
         power=["100W（144MHz帯）", "75W（430MHz帯）", "10W（1200MHz帯）"],
         kosu=["RD100HHF1×2", "RA80H4047M×1", "RA18H1213G×1"],
         volt=["13.8V", "13.8V", "13.8V"]),
]

design_pages = [
    ("ダイポール、４エレ八木、７エレ八木×４", 1, 0),
    ("１７エレ八木×４、２８エレ八木×４、３ｍφパラボラ", 0, 1),
    ("１/４λＧＰ、５/８λ２段コーリニア、モービルホイップ", 1, 0),
    ("逆Ｌアンテナ、逆Ｖダイポール、ループアンテナ、ヘリカル", 0, 1),
]

# 5. Certification request

certification = [
    ("NinCallSign", "JA0YHK"),
    ("NinHaruNireNo", "信第20417号"),
    ("NinAdd1", "長野県北安曇郡白馬村大字北城字八方口"),
    ("NinAdd2", "3020番地の5　白馬八方通り商店会館2階"),
    ("NinTel", "0261-72-4815"),
    ("NinFax", "0261-72-4816"),
    ("NinZip", "399-9301"),
    ("NinName", "小林　健一郎"),
    ("NinKanaName", "こばやし　けんいちろう"),
    ("NinClub", "北アルプス白馬山麓アマチュア無線クラブ"),
    ("NinMail", "ja0yhk@hakuba-arc.jp"),
    ("NinKyoyuName", "ＪＨ０ＺＢＲ　丸山　俊彦"),
    ("NinSanko", "第１送信機から第３送信機に外部リニアアンプを接続します。"),
    ("NinBashoCh", 1),
    ("NinIdoCh", 1),
    ("NinOldTX", "第３送信機　ＴＳ－８９０Ｄ（令和６年３月保証）"),
    ("NinHoan", 1),
    ("NinStiker", 1),
    ("SendJARD", 1),
    ("Hvolt", 1),
]

# (kind, no, name, conformity no., booster)
tss_rows = [
    (3, "1", "IC-7851", "002KN621", "JRL-3000F"),
    (1, "2", "FTDX101MP", "003NY1025", "ACOM 2000A"),
    (2, "3", "TS-890D", "002KN509", "VL-1000"),
    (2, "4", "IC-9700", "001KN807", "144/430MHz帯リニアアンプ"),
    (3, "5", "FT-991AM", "003NY782", "HL-350Vdx"),
    (2, "6", "IC-905", "002KN1151", "2400MHz帯パワーアンプ"),
    (2, "7", "TS-2000SX", "001KN641", "HL-130Uα"),
    (2, "8", "FTM-500DH", "003NY1134", "HL-66V"),
    (2, "9", "IC-705", "002KN947", "AH-705連動アンプ"),
    (2, "10", "IC-7300M", "002KN1208", "HL-550FX"),
]

# (kind, name, conformity no., serial, added devices,
#  three lines of (frequency and class, modulation, device, volt, W, remark))
spurious_rows = [
    ("HF帯送受信機", "FT-1000MP", "Y09SG102", "8N020417", "RTTY、PSK31（PC）",
     [("1.9M～28MHz帯 A1A J3E", "平衡変調", "2SC2879×2", "28", "100", "旧スプリアス機"),
      ("1.9M～28MHz帯 A3E", "低電力変調", "2SC2879×2", "28", "25", "AM時"),
      ("28MHz帯 F3E", "リアクタンス変調", "2SC2879×2", "28", "100", "FM時")]),
    ("HF帯送受信機", "TS-950SDX", "K11SG317", "31100582", "RTTY（PC）",
     [("1.9M～28MHz帯 A1A J3E", "平衡変調", "MRF422×2", "50", "150", "旧スプリアス機"),
      ("1.9M～28MHz帯 A3E", "低電力変調", "MRF422×2", "50", "40", "AM時"),
      ("28MHz帯 F3E", "リアクタンス変調", "MRF422×2", "50", "100", "FM時")]),
    ("HF帯送受信機", "IC-756PROIII", "I15KN204", "02104861", "FT8、FT4（PC）",
     [("1.9M～50MHz帯 A1A J3E", "平衡変調", "2SC5125×2", "13.8", "100", "旧スプリアス機"),
      ("1.9M～50MHz帯 A3E", "低電力変調", "2SC5125×2", "13.8", "40", "AM時"),
      ("28M、50MHz帯 F3E", "リアクタンス変調", "2SC5125×2", "13.8", "100", "FM時")]),
    ("HF帯送受信機", "TS-690S", "K03SG118", "40300729", "SSTV（PC）",
     [("1.9M～50MHz帯 A1A J3E", "平衡変調", "2SC2879×2", "13.8", "100", "旧スプリアス機"),
      ("1.9M～50MHz帯 A3E", "低電力変調", "2SC2879×2", "13.8", "25", "AM時"),
      ("28M、50MHz帯 F3E", "リアクタンス変調", "2SC2879×2", "13.8", "50", "FM時")]),
    ("オールバンド送受信機", "FT-847", "Y12SG287", "9K120534", "パケット（TNC）",
     [("1.9M～430MHz帯 A1A J3E", "平衡変調", "2SC5125×2", "13.8", "50", "旧スプリアス機"),
      ("1.9M～430MHz帯 A3E", "低電力変調", "2SC5125×2", "13.8", "12.5", "AM時"),
      ("28M～430MHz帯 F3E", "リアクタンス変調", "M57762×1", "13.8", "50", "FM時")]),
    ("V/UHF帯送受信機", "IC-821", "I04SG143", "01207384", "パケット（TNC）",
     [("144M、430MHz帯 A1A J3E", "平衡変調", "M57732L×1", "13.8", "45", "旧スプリアス機"),
      ("144M、430MHz帯 F3E", "リアクタンス変調", "M57729×1", "13.8", "40", "FM時"),
      ("144M、430MHz帯 F2D", "AFSK", "M57729×1", "13.8", "40", "パケット時")]),
    ("V/UHF帯送受信機", "TS-790", "K62SG209", "80900116", "SSTV（PC）",
     [("144M、430M、1200MHz帯 A1A", "電けん操作", "M57737×1", "13.8", "45", "旧スプリアス機"),
      ("144M、430M、1200MHz帯 J3E", "平衡変調", "M57745×1", "13.8", "40", "SSB時"),
      ("144M、430M、1200MHz帯 F3E", "リアクタンス変調", "M57762×1", "13.8", "10", "1200MHz帯")]),
    ("V/UHF帯送受信機", "FT-736MX", "Y63SG411", "7L050328", "パケット（TNC）",
     [("144M、430MHz帯 A1A J3E", "平衡変調", "M57737×1", "13.8", "50", "旧スプリアス機"),
      ("144M、430MHz帯 F3E", "リアクタンス変調", "M57729×1", "13.8", "50", "FM時"),
      ("1200MHz帯 A1A J3E F3E", "平衡変調", "M57762×1", "13.8", "10", "1200MHz帯")]),
    ("144MHz帯送受信機", "IC-275", "I61SG058", "06012471", "RTTY（PC）",
     [("144MHz帯 A1A", "電けん操作", "M57737×1", "13.8", "25", "旧スプリアス機"),
      ("144MHz帯 J3E", "平衡変調", "M57737×1", "13.8", "25", "SSB時"),
      ("144MHz帯 F3E", "リアクタンス変調", "M57737×1", "13.8", "25", "FM時")]),
    ("430MHz帯送受信機", "TM-455", "K01SG207", "00400963", "パケット（TNC）",
     [("430MHz帯 A1A", "電けん操作", "M57745×1", "13.8", "35", "旧スプリアス機"),
      ("430MHz帯 J3E", "平衡変調", "M57745×1", "13.8", "35", "SSB時"),
      ("430MHz帯 F3E", "リアクタンス変調", "M57745×1", "13.8", "35", "FM時")]),
]

spurious_tail = [
    ("SprTokurei", "平成17年11月30日以前に製造された無線設備に係る経過措置（旧スプリアス規格）"),
    ("SprTokureiYes", 1),
    ("SprHoshoGaku", "49,500"),
    ("SprHoshoRmks", "スプリアス実測値は別紙測定結果のとおり。スペアナ:ADVANTEST R3261A"),
]

# 6. Attached devices: (name, eight lines of (item, value, transmitters))

DEVICES = [
    ("ＲＴＴＹ装置", "F1B", "AFSK（PCサウンド）", "45.45bps", "BAUDOT 5単位", "170Hz",
     "2125Hz/2295Hz", "85Hz", "2295Hz"),
    ("ＰＳＫ３１装置", "G1B", "BPSK（PCサウンド）", "31.25bps", "バリコード", "31.25Hz",
     "1000Hz", "15.6Hz", "2500Hz"),
    ("ＦＴ８装置", "F1D", "8値FSK（WSJT-X）", "6.25bps", "LDPC(174,91)", "50Hz",
     "1500Hz", "25Hz", "3000Hz"),
    ("ＦＴ４装置", "F1D", "4値GFSK（WSJT-X）", "20.8bps", "LDPC(174,91)", "83.3Hz",
     "1500Hz", "41.7Hz", "3000Hz"),
    ("ＪＴ６５装置", "F1D", "65値FSK（WSJT-X）", "2.69bps", "リードソロモン(63,12)", "177.6Hz",
     "1270Hz", "88.8Hz", "2500Hz"),
    ("ＳＳＴＶ装置", "F3F", "FM（PCサウンド）", "Scottie1 110秒", "アナログ画像", "800Hz",
     "1900Hz", "400Hz", "2300Hz"),
    ("パケット装置", "F2D", "AFSK（AX.25）", "1200bps", "NRZI HDLC", "1000Hz",
     "1700Hz", "500Hz", "2200Hz"),
    ("高速パケット", "F1D", "GMSK（AX.25）", "9600bps", "G3RUH スクランブル", "3kHz",
     "なし", "なし", "4800Hz"),
    ("Ｄ－ＳＴＡＲ", "F7W", "GMSK（デジタル音声）", "4800bps", "AMBE+2 FEC付", "1.2kHz",
     "なし", "なし", "2400Hz"),
    ("Ｃ４ＦＭ", "F7W", "4値FSK（デジタル音声）", "9600bps", "AMBE+2 FEC付", "2.7kHz",
     "なし", "なし", "4800Hz"),
    ("ＡＴＶ装置", "C3F", "振幅変調（NTSC）", "30フレーム/秒", "アナログ映像", "4.2MHz",
     "4.5MHz", "25kHz", "4.2MHz"),
    ("ＦＡＸ装置", "F3C", "FM（PCサウンド）", "120LPM", "アナログ画像", "800Hz",
     "1900Hz", "400Hz", "2300Hz"),
    ("ＷＳＰＲ装置", "F1D", "4値FSK（WSJT-X）", "1.46bps", "畳み込み符号", "5.86Hz",
     "1500Hz", "1.46Hz", "2000Hz"),
    ("Ｑ６５装置", "F1D", "65値FSK（EME用）", "1.8bps", "QRA(63,13)", "58.6Hz",
     "1000Hz", "29.3Hz", "2500Hz"),
    ("ＭＳＫ１４４", "F1D", "OQPSK（流星散乱）", "2000bps", "LDPC(128,90)", "2.4kHz",
     "1500Hz", "500Hz", "2500Hz"),
    ("ＰＡＣＴＯＲ", "G1D", "DBPSK/DQPSK", "1800bps", "ハフマン符号", "500Hz",
     "1400Hz", "250Hz", "1900Hz"),
    ("ＯＬＩＶＩＡ", "F1D", "32値MFSK（PC）", "31.25bps", "Walsh関数", "1000Hz",
     "1500Hz", "500Hz", "2500Hz"),
    ("ＡＰＲＳ装置", "F2D", "AFSK（AX.25）", "1200bps", "NRZI HDLC", "1000Hz",
     "1700Hz", "500Hz", "2200Hz"),
    ("ＭＦＳＫ１６", "F1D", "16値MFSK（PC）", "15.6bps", "畳み込み符号", "316Hz",
     "1500Hz", "158Hz", "2000Hz"),
    ("ＦＳＴ４装置", "F1D", "4値GFSK（WSJT-X）", "3.2bps", "LDPC(240,101)", "12.5Hz",
     "1500Hz", "6.3Hz", "2500Hz"),
]
DEVICE_ITEMS = ["電波型式", "方式", "通信速度", "符号の構成", "最大周波数偏移幅", "副搬送波の周波数",
                "副搬送波の最大周波数偏移幅", "装置出力の最高周波数"]
DEVICE_TRX = ["1,2,3", "1,10", "2,11", "3,11", "6,12", "1,2,3", "4,7,8", "4,7,8",
              "4,9", "5,8", "4,6", "1,2,3", "1,11", "4,12", "6,12", "1,2", "3,10",
              "7,8,9", "3,10", "1,11"]

shogen_remarks = [
    "各装置はパーソナルコンピューターのソフトウェアによる。",
    "デジタル音声装置は送信機内蔵のものを使用する。",
    "ＡＴＶ装置の映像信号はビデオカメラから入力する。",
    "ＥＭＥ用Ｑ６５装置はＰＣのＷＳＪＴ－Ｘによる。",
]

# 7. Radio-wave protection

protection_cover = [
    ("BogoHyoshi1", 1),
    ("BogoHyoshi2", 1),
    ("BogoHyoshi3", 1),
    ("BogoHyoshi4", 0),  # feeder loss is taken into account (BogoHyoshi5)
    ("BogoHyoshi5", 1),
    ("BogoHyoshi6", 0),  # the attenuation comes from the makers' data (BogoHyoshi7)
    ("BogoHyoshi7", 1),
    ("BogoHyoshi8", 0),
    ("BogoHyoshi9", "算出地点はクラブ局舎２階ベランダ床面上の人の頭の高さとします。"),
    ("BogoHyoshi10", "計算基準面の高さは地表から４ｍとします。"),
    ("BogoHyoshi11", "ＥＭＥ用空中線は仰角０度の最も不利な状態で計算しています。"),
    ("BogoHyoshi12", "空中線の周囲には柵を設け一般の人が立ち入れないようにしています。"),
    ("BogoHyoshi13", "平均電力率は電波型式ごとの標準値を使用しています。"),
    ("BogoCoaxRoss", 1),
    ("BogoGnd2LebelH", 4),
]

# Calculator rows: inputs (band, emission, cable, length, W, ratio, antenna,
# gain, attenuation, height, distance) and its results
# (loss dB, loss ratio, antenna W, average W, gain ratio, attenuation ratio,
# slant distance, field strength, limit), reference plane 4 m.
protection_rows = [
    ("1.9", "CW", "10D-FB", "40", "500", "0.5", "逆Ｌアンテナ", "2.15", "0", "20", "15",
     "-0.17", "0.96", "480", "240", "1.64", "1", "21.9", "9.92", "275"),
    ("3.5", "SSB", "10D-FB", "40", "1000", "0.16", "逆Ｖダイポール", "2.15", "0", "20", "15",
     "-0.23", "0.95", "950", "152", "1.64", "1", "21.9", "7.9", "230.17"),
    ("7", "CW", "10D-FB", "40", "1000", "0.5", "２エレ八木", "6.1", "-1", "25", "15",
     "-0.33", "0.93", "930", "465", "4.07", "0.79", "25.8", "16.42", "114.44"),
    ("10", "FT8", "10D-FB", "40", "500", "1", "ロータリーダイポール", "2.15", "0", "25", "15",
     "-0.39", "0.91", "455", "455", "1.64", "1", "25.8", "11.6", "81.18"),
    ("14", "SSB", "10D-FB", "40", "1000", "0.16", "４エレ八木", "10.2", "-3", "25", "15",
     "-0.46", "0.9", "900", "144", "10.47", "0.5", "25.8", "11.66", "57.42"),
    ("18", "CW", "10D-FB", "40", "1000", "0.5", "４エレ八木", "10.5", "-3", "25", "15",
     "-0.53", "0.89", "890", "445", "11.22", "0.5", "25.8", "21.21", "45.35"),
    ("21", "SSB", "10D-FB", "40", "1000", "0.16", "４エレ八木", "10.8", "-3", "25", "15",
     "-0.57", "0.88", "880", "141", "12.02", "0.5", "25.8", "12.36", "38.41"),
    ("24", "RTTY", "10D-FB", "40", "1000", "1", "４エレ八木", "11", "-3", "25", "20",
     "-0.61", "0.87", "870", "870", "12.59", "0.5", "29", "27.95", "32.97"),
    ("28", "FM", "10D-FB", "40", "1000", "1", "４エレ八木", "11.2", "-3", "25", "25",
     "-0.66", "0.86", "860", "860", "13.18", "0.5", "32.6", "25.3", "27.74"),
    ("50", "SSB", "LDF4-50A", "40", "500", "0.16", "７エレ八木×４", "14.5", "-4", "25", "20",
     "-0.6", "0.87", "435", "70", "28.18", "0.4", "29", "10.61", "27.5"),
    ("144", "CW", "LDF5-50A", "40", "500", "0.5", "１７エレ八木×４", "21.5", "-10", "18", "30",
     "-0.56", "0.88", "440", "220", "141.25", "0.1", "33.1", "18.45", "27.5"),
    ("430", "CW", "LDF5-50A", "40", "500", "0.5", "２８エレ八木×４", "24", "-12", "18", "30",
     "-0.99", "0.8", "400", "200", "251.19", "0.06", "33.1", "18.17", "32.87"),
    ("1200", "CW", "LDF5-50A", "30", "500", "0.5", "３ｍφパラボラ", "29.5", "-20", "12", "30",
     "-1.25", "0.75", "375", "188", "891.25", "0.01", "31", "14.46", "56.26"),
]

# 8. Block diagrams: transmitter, flags, twelve box lines, three remarks.

diagrams = [
    (1, ["第１送信機", "ＩＣ－７８５１", "1.9～50MHz帯 200W"],
     ["リニアアンプＡ", "ＪＲＬ－３０００Ｆ", "HF～50MHz 1kW"],
     ["リニアアンプＢ", "ＡＣＯＭ　２０００Ａ", "HF 1kW（予備）"],
     ["トランスバーター", "ＤＢ６ＮＴ ＭＫＵ２４Ｇ", "24GHz帯 2W"],
     ["HF帯はアンテナ切替器で切替える", "予備アンプ、同時には使用しない", "28MHz帯IF、24GHz帯へ変換"]),
    (2, ["第２送信機", "ＦＴＤＸ１０１ＭＰ", "1.9～50MHz帯 200W"],
     ["リニアアンプＡ", "ＶＬ－１０００", "HF～50MHz 500W"],
     ["リニアアンプＢ", "ＡＣＯＭ　２０００Ａ", "HF 1kW"],
     ["トランスバーター", "ＤＢ６ＮＴ ＭＫＵ４７Ｇ", "47GHz帯 0.2W"],
     ["50MHz帯は500Wで使用する", "第１送信機と共用する", "144MHz帯IF、47GHz帯へ変換"]),
    (4, ["第４送信機", "ＩＣ－９７００", "144/430/1200MHz"],
     ["リニアアンプＡ", "ＢＥＬＬ ＢＬ－５００", "144MHz帯 500W"],
     ["リニアアンプＢ", "ＢＥＬＬ ＢＬ－５００Ｕ", "430MHz帯 500W"],
     ["トランスバーター", "ＤＢ６ＮＴ ＭＫＵ７７Ｇ", "77GHz帯 0.2W"],
     ["ＥＭＥ用、同軸リレーで切替", "ＥＭＥ用、同軸リレーで切替", "144MHz帯IF、77GHz帯へ変換"]),
    (6, ["第６送信機", "ＩＣ－９０５", "144MHz～5600MHz"],
     ["リニアアンプＡ", "ＤＢ６ＮＴ ＰＡ２３", "1200MHz帯 500W"],
     ["リニアアンプＢ", "ＤＢ６ＮＴ ＰＡ１３", "2400MHz帯 200W"],
     ["トランスバーター", "ＩＣ－９０５ ＣＸ－１０Ｇ", "10.1/10.4GHz帯"],
     ["ＥＭＥ用、導波管で給電", "ＥＭＥ用、導波管で給電", "送信機と同一筐体で制御"]),
]
composite_tx = [1, 2, 3, 4]  # diagram records 1 to 4
composite_amp = [1, 22, 3, 24]  # A of 1, B of 2, A of 3, B of 4
attached_tx = [1, 2, 4, 10]

# 9. Moon bounce. Per band: frequency, transmitting side (W, antenna, gain,
# cable, length), then per case the receiving side (antenna, NF, cable,
# length, gain, Ta, preamp, bandwidth) and the calculator's results
# (wavelength, path loss, Po, Lt, EIRP, Tr, Lr, Ts, Pn, Pr, S/N).
eme_rows = [
    (50, 500, "７エレ八木×４", 17.5, "10D-FB", 30, [
        ("７エレ八木×４", 1.5, "10D-FB", 30, 17.5, 1500, 1, 50,
         (6, -242.58, 26.99, -0.68, 43.81, 119.64, 0, 1619.64, -179.52, -181.27, -1.75)),
        ("７エレ八木×８", 1.2, "LDF5-50A", 25, 20.5, 1500, 1, 50,
         (6, -242.58, 26.99, -0.68, 43.81, 92.29, 0, 1592.29, -179.59, -178.27, 1.32)),
        ("６エレ八木×２", 2.0, "10D-FB", 20, 14.5, 1500, 0, 100,
         (6, -242.58, 26.99, -0.68, 43.81, 169.62, -0.45, 1552.78, -176.69, -184.72, -8.03))]),
    (144, 500, "１７エレ八木×４", 21.5, "LDF5-50A", 30, [
        ("１７エレ八木×４", 0.35, "LDF5-50A", 30, 21.5, 200, 1, 50,
         (2.08, -251.78, 26.99, -0.44, 48.05, 24.34, 0, 224.34, -188.1, -182.23, 5.87)),
        ("１７エレ八木×８", 0.3, "LDF5-50A", 25, 24.5, 200, 1, 50,
         (2.08, -251.78, 26.99, -0.44, 48.05, 20.74, 0, 220.74, -188.17, -179.23, 8.94)),
        ("１７エレ八木×２", 0.8, "10D-FB", 20, 18.5, 200, 0, 100,
         (2.08, -251.78, 26.99, -0.44, 48.05, 58.66, -0.81, 277.89, -184.16, -186.04, -1.88))]),
    (430, 500, "２８エレ八木×４", 24.5, "LDF5-50A", 30, [
        ("２８エレ八木×４", 0.4, "LDF5-50A", 30, 24.5, 50, 1, 50,
         (0.7, -261.24, 26.99, -0.8, 50.69, 27.98, 0, 77.98, -192.69, -186.05, 6.64)),
        ("２８エレ八木×８", 0.35, "LDF5-50A", 25, 27.5, 50, 1, 50,
         (0.7, -261.24, 26.99, -0.8, 50.69, 24.34, 0, 74.34, -192.9, -183.05, 9.85)),
        ("２８エレ八木×２", 0.9, "10D-FB", 20, 21.5, 50, 0, 100,
         (0.7, -261.24, 26.99, -0.8, 50.69, 66.78, -1.5, 193.59, -185.73, -190.55, -4.82))]),
    (1200, 500, "３ｍφパラボラ", 29.5, "LDF5-50A", 20, [
        ("３ｍφパラボラ", 0.5, "LDF5-50A", 20, 29.5, 30, 1, 50,
         (0.25, -270.19, 26.99, -0.93, 55.56, 35.39, 0, 65.39, -193.46, -185.13, 8.33)),
        ("５ｍφパラボラ", 0.4, "LDF5-50A", 25, 33.5, 30, 1, 50,
         (0.25, -270.19, 26.99, -0.93, 55.56, 27.98, 0, 57.98, -193.98, -181.13, 12.85)),
        ("２.４ｍφパラボラ", 1.0, "LDF5-50A", 5, 27, 30, 0, 100,
         (0.25, -270.19, 26.99, -0.93, 55.56, 75.09, -0.23, 119.69, -187.82, -187.86, -0.04))]),
    (2400, 200, "３ｍφパラボラ", 35.3, "LDF5-50A", 10, [
        ("３ｍφパラボラ", 0.6, "LDF5-50A", 10, 35.3, 25, 1, 50,
         (0.13, -275.87, 23.01, -0.68, 57.63, 42.96, 0, 67.96, -193.29, -182.94, 10.35)),
        ("５ｍφパラボラ", 0.5, "LDF5-50A", 25, 37.3, 25, 1, 50,
         (0.13, -275.87, 23.01, -0.68, 57.63, 35.39, 0, 60.39, -193.8, -180.94, 12.86)),
        ("２.４ｍφパラボラ", 1.2, "LDF5-50A", 5, 32.5, 25, 0, 100,
         (0.13, -275.87, 23.01, -0.68, 57.63, 92.29, -0.34, 138.98, -187.17, -186.08, 1.09))]),
    (5600, 100, "３ｍφパラボラ", 42.8, "LDF5-50A", 5, [
        ("３ｍφパラボラ", 0.8, "LDF5-50A", 5, 42.8, 20, 1, 50,
         (0.05, -284.16, 20, -0.53, 62.27, 58.66, 0, 78.66, -192.65, -179.09, 13.56)),
        ("５ｍφパラボラ", 0.7, "LDF5-50A", 25, 44.8, 20, 1, 50,
         (0.05, -284.16, 20, -0.53, 62.27, 50.72, 0, 70.72, -193.12, -177.09, 16.03)),
        ("２.４ｍφパラボラ", 1.5, "LDF5-50A", 5, 40.1, 20, 0, 100,
         (0.05, -284.16, 20, -0.53, 62.27, 119.64, -0.53, 173.3, -186.21, -182.32, 3.89))]),
    (10100, 100, "３ｍφパラボラ", 47.9, "LDF5-50A", 3, [
        ("３ｍφパラボラ", 1.0, "LDF5-50A", 3, 47.9, 25, 1, 50,
         (0.03, -288.6, 20, -0.44, 67.46, 75.09, 0, 100.09, -191.61, -173.24, 18.37)),
        ("５ｍφパラボラ", 0.9, "LDF5-50A", 25, 49.9, 25, 1, 50,
         (0.03, -288.6, 20, -0.44, 67.46, 66.78, 0, 91.78, -191.98, -171.24, 20.74)),
        ("２.４ｍφパラボラ", 1.8, "LDF5-50A", 5, 45.2, 25, 0, 100,
         (0.03, -288.6, 20, -0.44, 67.46, 148.93, -0.74, 219.05, -185.2, -176.68, 8.52))]),
]
eme_bands = [1, 1, 1, 1, 1, 1]  # 144MHz to 10.1GHz


# ---------------------------------------------------------------------------
# The file, in the writer's order.

def build():
    comment("'[無線局免許状データファイル]")
    comment("'[申請書]")
    for key, value in application:
        single(key, value)

    comment("'[無線事項書]")
    for key, value in station_matters:
        single(key, value)
    for j, (power, other, free_band) in enumerate(bands):
        listed("JikoBand", j, 1)
        listed("JikoPower", j, power)
        for i in range(5):
            table("JikoMode", j, i, 1 if i < SLOTS[j] else 0)
        listed("JikoExtMode", j, other)
        if j in (25, 26):
            listed("JikoExtBand", j, free_band)

    comment("'[工事設計書]")
    for j, t in enumerate(transmitters):
        listed("SekkeiShubetu", j, t["kind"])
        listed("SekkeiGiteki", j, t["giteki"])
        listed("SekkeiTxNo", j, t["no"])
        listed("SekkeiHencho", j, t["hencho"])
        for i in range(6):
            table("SekkeiHani", j, i, t["hani"][i])
        for i in range(3):
            table("SekkeiPower", j, i, t["power"][i])
            table("SekkeiKosu", j, i, t["kosu"][i])
            table("SekkeiDenatsu", j, i, t["volt"][i])
    for k, (antenna, with_meter, without_meter) in enumerate(design_pages):
        listed("SekkeiAntType", k, antenna)
        listed("SekkeiChFreY", k, with_meter)
        listed("SekkeiChFreN", k, without_meter)
        listed("SekkeiKeitozu", k, 1)

    comment("'[保証認定願書]")
    for key, value in certification:
        single(key, value)
    for j, (kind, no, name, number, booster) in enumerate(tss_rows):
        listed("TssShubetu", j, kind)
        listed("TssTxNo", j, no)
        listed("TssTrxName", j, name)
        listed("TssNinteiNo", j, number)
        listed("TssFukaSochi", j, booster)
        listed("TssFuzokuSochi", j, 1)
        listed("TssHosho", j, 1)
    for j, (kind, name, number, serial, added, rows) in enumerate(spurious_rows):
        listed("SprShubetu", j, j + 1)  # the unit number of "第 送信機"
        listed("SprTxName", j, name)
        listed("SprGitekiNo", j, number)
        listed("SprTxSerialNo", j, serial)
        listed("SprFukaName", j, added)
        listed("SprFuzoku", j, 1)
        listed("SprHoshoYes", j, 1)
        for i, (freq, modulation, device, volt, watt, remark) in enumerate(rows):
            table("SprFreqMode", j, i, freq)
            table("SprHencho", j, i, modulation)
            table("SprKosu", j, i, device)
            table("SprDenatsu", j, i, volt)
            table("SprPower", j, i, watt)
            table("SprRmks", j, i, remark)
    for key, value in spurious_tail:
        single(key, value)

    comment("'[付属装置の諸元等]")
    for j, (name, *values) in enumerate(DEVICES):
        listed("TssFuzokuName", j, name)
        listed("TssFuzokuAddChg", j, 1)
        for i in range(8):
            table("TssFuzokuKikaku", j, i, DEVICE_ITEMS[i])
            table("TssFuzokuData", j, i, values[i])
            table("TssFuzokuTrx", j, i, DEVICE_TRX[j])
    for k, remark in enumerate(shogen_remarks):
        single("ShogenRmk%d" % k, remark)

    comment("'[電波防護指針計算書]")
    for key, value in protection_cover:
        single(key, value)
    for j, r in enumerate(protection_rows, start=1):
        (band, emission, cable, length, watt, ratio, antenna, gain, attenuation, height, distance,
         loss_db, loss_ratio, antenna_watt, average_watt, gain_ratio, attenuation_ratio, slant,
         field, limit) = r
        cells = [band, emission, cable, length, loss_db, loss_ratio, watt, antenna_watt, ratio,
                 average_watt, antenna, gain, gain_ratio, attenuation, attenuation_ratio, height,
                 distance, slant, field, limit, "基準値以下"]
        for i, cell in enumerate(cells):
            table("BogoShishin", j, i, cell)

    comment("'[送信機系統図]")
    for j, (tx, txt, amp1, amp2, xv, remarks) in enumerate(diagrams):
        for key, value in [("KeitozuTx", tx), ("KeitozuMic", 1), ("KeitozuKey", 1),
                           ("KeitozuFuzoku", 1), ("KeitozuAmp1", 1), ("KeitozuAmp2", 1),
                           ("KeitozuXV", 1)]:
            listed(key, j, value)
        for prefix, names in [("KeitozuTxName", txt), ("KeitozuAmp1Name", amp1),
                              ("KeitozuAmp2Name", amp2), ("KeitozuXVName", xv)]:
            for n, name in enumerate(names, start=1):
                listed(prefix + str(n), j, name)
        for key, remark in zip(["KeitoAmp1Rmk", "KeitoAmp2Rmk", "KeitoXvRmk"], remarks):
            listed(key, j, remark)
    for prefix, values in [("KeitoFukuTx", composite_tx), ("KeitoFukuAmp", composite_amp),
                           ("FuzokuTx", attached_tx)]:
        for k, value in enumerate(values):
            single(prefix + str(k), value)

    comment("'[月面反射通信計算書]")
    for j, (freq, watt, tx_antenna, tx_gain, tx_cable, tx_length, cases) in enumerate(eme_rows):
        for i, (rx_antenna, nf, rx_cable, rx_length, rx_gain, ta, preamp, bandwidth,
                results) in enumerate(cases):
            wavelength, path_loss, po, lt, eirp, tr, lr, ts, pn, pr, sn = results
            for key, value in [
                    ("EmeFreq", float(freq)), ("EmeHacho", float(wavelength)),
                    ("EmePropLoss", path_loss), ("EmeTxAnt", tx_antenna), ("EmeTxPwr", watt),
                    ("EmeTxPwrDB", float(po)), ("EmeTxCoax", tx_cable),
                    ("EmeTxCoaxLen", tx_length), ("EmeTxCoaxLoss", lt),
                    ("EmeTxAntGain", float(tx_gain)), ("EmeTxEirpPwr", eirp),
                    ("EmeRxAnt", rx_antenna), ("EmeRxNF", float(nf)), ("EmeRxNoiseTemp", tr),
                    ("EmeRxCoax", rx_cable), ("EmeRxCoaxLen", rx_length),
                    ("EmeRxCoaxLoss", float(lr)), ("EmeRxAntGain", float(rx_gain)),
                    ("EmeRxAntTemp", float(ta)), ("EmeRxPreAmp", preamp),
                    ("EmeRxBandWidth", bandwidth), ("EmeRxSysTemp", ts),
                    ("EmeRxNoisePwr", pn), ("EmeRxSigPwr", pr), ("EmeRxSN", sn)]:
                table(key, j, i, value)
    for k, flag in enumerate(eme_bands, start=1):
        listed("EmeBand", k, flag)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "tests", "data", "full.md4")
    build()
    data = "".join(line + "\r\n" for line in lines).encode("cp932")
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
