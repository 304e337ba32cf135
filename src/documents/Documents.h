#pragma once
// The document routines. Each draws exactly one page of its form onto the
// surface from the program state; `divisor` is 1 for the printer and 3 for
// the preview. None of them changes any data.

#include "print/PageSurface.h"

#include <QString>

namespace harunire {

struct AppState;
struct PrintValues;

#define HARUNIRE_DOC(name) void name(PageSurface& s, int divisor, const AppState& st)
// Envelopes also read the print dialog's marks; `category` is its dispatch
// or reply text, as the catalog entry says.
#define HARUNIRE_ENVELOPE(name)                                                       \
    void name(PageSurface& s, int divisor, const AppState& st, const PrintValues& pv, \
              const QString& category)

// Applications.cpp: licence, change and re-licence applications
HARUNIRE_DOC(KaiKyoku);
HARUNIRE_DOC(HenKou);
HARUNIRE_DOC(SaiMen);
// AbolitionReissue.cpp: reissue application and abolition notices
HARUNIRE_DOC(SaiKoufu);
HARUNIRE_DOC(HaiShi);
HARUNIRE_DOC(HaiShiShibo);
// Notices.cpp: completion and test-transmission notices
HARUNIRE_DOC(Rakusei);
HARUNIRE_DOC(ShikenDenpa);
// ConsentEnglish.cpp: English certificate requests and consent forms
HARUNIRE_DOC(EngJumen);
HARUNIRE_DOC(EngLisence);
HARUNIRE_DOC(DouiSho);
HARUNIRE_DOC(KyoYoSho);
// StationMatters.cpp
HARUNIRE_DOC(JikouSho);
// DesignSheets.cpp: construction design and attached-device sheets
HARUNIRE_DOC(SekkeiSho1);
HARUNIRE_DOC(SekkeiSho2);
HARUNIRE_DOC(SekkeiSho3);
HARUNIRE_DOC(SekkeiSho4);
HARUNIRE_DOC(FuzokuSouchi);
HARUNIRE_DOC(FuzokuSouchi2);
HARUNIRE_DOC(FuzokuSouchi3);
HARUNIRE_DOC(FuzokuSouchi4);
// CertificationRequests.cpp: requests to JARD and TSS
HARUNIRE_DOC(KaikyokuNintei);
HARUNIRE_DOC(HenkoNintei);
HARUNIRE_DOC(KaikyokuNintei2);
HARUNIRE_DOC(HenkoNintei2);
// Spurious.cpp: spurious-emission confirmation papers
HARUNIRE_DOC(SpuriousNintei);
HARUNIRE_DOC(SpuriousTodoke);
// BlockDiagrams.cpp: transmitter and attached-device block diagrams
HARUNIRE_DOC(FuzokuKeitozu);
HARUNIRE_DOC(TxKeitozu);
HARUNIRE_DOC(TxKeitozu2);
HARUNIRE_DOC(TxKeitozu3);
HARUNIRE_DOC(TxKeitozu4);
HARUNIRE_DOC(TxKeitozu5);
// Protection.cpp: protection guideline cover and calculation sheet
HARUNIRE_DOC(BogoHyoshi);
HARUNIRE_DOC(BogoShiShin);
// Eme.cpp: moon-bounce reason sheet and calculation sheets (band 0..6)
HARUNIRE_DOC(EmeHyoshi);
void EmeCalc(PageSurface& s, int divisor, const AppState& st, int band);
// Envelopes.cpp
HARUNIRE_ENVELOPE(FutoSotu_A4);
HARUNIRE_ENVELOPE(FutoHenshinA4);
HARUNIRE_ENVELOPE(FutoSotu);
HARUNIRE_ENVELOPE(FutoJard);
HARUNIRE_ENVELOPE(FutoTss);
HARUNIRE_ENVELOPE(FutoHenshin);

// Draws document `number` of the catalog with its routine and extra
// argument. Numbers outside 0..48 draw nothing. A fault inside the routine
// ends its drawing, is reported on stderr and is never passed on: the
// caller still shows or prints the page as drawn so far.
void drawDocument(int number, PageSurface& s, int divisor, const AppState& st,
                  const PrintValues& pv);
void drawDocument(int number, PageSurface& s, int divisor, const AppState& st);

}  // namespace harunire
