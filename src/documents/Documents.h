#pragma once
// The document routines. Each draws exactly one page of its form with the
// page writer its catalog row sets up, from the program state; none of
// them changes any data. They are registered in the catalog (Catalog.h).

#include "print/PageWriter.h"

#include <QString>

namespace harunire {

struct AppState;
struct PrintValues;

// What a routine draws from besides its page.
struct DocumentInput {
    const AppState& st;
    const PrintValues& print;  // the print dialog's envelope marks
    int band;                  // EmeCalc: the band 0 to 6 of the catalog row
    QString category;          // envelopes: the dispatch or reply text of the row
    int document;              // the catalog number being drawn (its printed fields)
};

// Applications.cpp: licence, change and re-licence applications
void KaiKyoku(PageWriter& w, const DocumentInput& in);
void HenKou(PageWriter& w, const DocumentInput& in);
void SaiMen(PageWriter& w, const DocumentInput& in);
// AbolitionReissue.cpp: reissue application and abolition notices
void SaiKoufu(PageWriter& w, const DocumentInput& in);
void HaiShi(PageWriter& w, const DocumentInput& in);
void HaiShiShibo(PageWriter& w, const DocumentInput& in);
// Notices.cpp: completion and test-transmission notices
void Rakusei(PageWriter& w, const DocumentInput& in);
void ShikenDenpa(PageWriter& w, const DocumentInput& in);
// ConsentEnglish.cpp: English certificate requests and consent forms
void EngJumen(PageWriter& w, const DocumentInput& in);
void EngLisence(PageWriter& w, const DocumentInput& in);
void DouiSho(PageWriter& w, const DocumentInput& in);
void KyoYoSho(PageWriter& w, const DocumentInput& in);
// StationMatters.cpp
void JikouSho(PageWriter& w, const DocumentInput& in);
// DesignSheets.cpp: construction design and attached-device sheets
void SekkeiSho1(PageWriter& w, const DocumentInput& in);
void SekkeiSho2(PageWriter& w, const DocumentInput& in);
void SekkeiSho3(PageWriter& w, const DocumentInput& in);
void SekkeiSho4(PageWriter& w, const DocumentInput& in);
void FuzokuSouchi(PageWriter& w, const DocumentInput& in);
void FuzokuSouchi2(PageWriter& w, const DocumentInput& in);
void FuzokuSouchi3(PageWriter& w, const DocumentInput& in);
void FuzokuSouchi4(PageWriter& w, const DocumentInput& in);
// CertificationRequests.cpp: requests to JARD and TSS
void KaikyokuNintei(PageWriter& w, const DocumentInput& in);
void HenkoNintei(PageWriter& w, const DocumentInput& in);
void KaikyokuNintei2(PageWriter& w, const DocumentInput& in);
void HenkoNintei2(PageWriter& w, const DocumentInput& in);
// Spurious.cpp: spurious-emission confirmation papers
void SpuriousNintei(PageWriter& w, const DocumentInput& in);
void SpuriousTodoke(PageWriter& w, const DocumentInput& in);
// BlockDiagrams.cpp: transmitter and attached-device block diagrams
void FuzokuKeitozu(PageWriter& w, const DocumentInput& in);
void TxKeitozu(PageWriter& w, const DocumentInput& in);
void TxKeitozu2(PageWriter& w, const DocumentInput& in);
void TxKeitozu3(PageWriter& w, const DocumentInput& in);
void TxKeitozu4(PageWriter& w, const DocumentInput& in);
void TxKeitozu5(PageWriter& w, const DocumentInput& in);
// Protection.cpp: protection guideline cover and calculation sheet
void BogoHyoshi(PageWriter& w, const DocumentInput& in);
void BogoShiShin(PageWriter& w, const DocumentInput& in);
// ProtectionDiagram.cpp: the field strength against the distance from the
// antenna, drawn from the stored protection rows (our own explanation)
void BogoZu(PageWriter& w, const DocumentInput& in);
// Eme.cpp: moon-bounce reason sheet and the calculation sheet of one band
void EmeHyoshi(PageWriter& w, const DocumentInput& in);
void EmeCalc(PageWriter& w, const DocumentInput& in);
// Envelopes.cpp
void FutoSotu_A4(PageWriter& w, const DocumentInput& in);
void FutoHenshinA4(PageWriter& w, const DocumentInput& in);
void FutoSotu(PageWriter& w, const DocumentInput& in);
void FutoJard(PageWriter& w, const DocumentInput& in);
void FutoTss(PageWriter& w, const DocumentInput& in);
void FutoHenshin(PageWriter& w, const DocumentInput& in);

// Draws catalog document `number` with its routine, set-up and extra
// argument. Numbers outside the catalog draw nothing. A fault inside the
// routine ends its drawing, is reported on stderr and is never passed on:
// the caller still shows or prints the page as drawn so far.
void drawDocument(int number, PageSurface& s, int divisor, const AppState& st,
                  const PrintValues& pv);
void drawDocument(int number, PageSurface& s, int divisor, const AppState& st);

}  // namespace harunire
