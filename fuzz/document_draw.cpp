// Read + draw: the first byte picks a catalog document (and the divisor),
// the rest is a station file; the document is drawn on the recording
// surface. No fault, no hang.
#include "FuzzSupport.h"
#include "documents/Catalog.h"
#include "documents/Documents.h"
#include "print/PageSurface.h"
#include "print/PrintValues.h"
#include "print/RecordingSurface.h"
#include "station-data/AppState.h"
#include "station-data/DataFile.h"

#include <QGuiApplication>

using namespace harunire;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);  // fonts are measured; lives as long as the process
    installFontSubstitutions();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const AppState cleared = [] {
        AppState st;
        st.dataDir = fuzz::dataDir();
        st.DataClear();
        st.ApplicationDate = QDate(2026, 4, 1);
        return st;
    }();
    const int doc = data[0] % kDocumentCount;
    const int divisor = data[0] / kDocumentCount % 2 ? 3 : 1;
    AppState st = cleared;
    readDocumentBytes(fuzz::bytesOf(data + 1, size - 1), FileKind::Current, st.record);
    st.SouTsuRead();
    PrintValues pv;
    RecordingSurface surface(paperTwipsOf(catalog()[doc].kind));
    drawDocument(doc, surface, divisor, st, pv);
    return 0;
}
