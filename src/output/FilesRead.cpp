/*
 * Lists the paths of the settings files, each data folder's fixed data files and the station file,
 * whether or not the files exist.
 */
#include "output/FilesRead.h"

#include "calc/ReferenceTables.h"
#include "station-data/AppState.h"
#include "station-data/Destinations.h"
#include "station-data/ProcedureRules.h"
#include "station-data/Settings.h"

#include <QDir>

namespace harunire {

QStringList filesTheProgramReads(const AppState& st) {
    QStringList files = settingsAndDataFiles(st);
    // The station file goes first; an empty name is skipped.
    if (!st.MenkyoData.isEmpty()) files.prepend(st.MenkyoData);
    return files;
}

QStringList settingsAndDataFiles(const AppState& st) {
    QStringList files;
    // Empty paths are skipped, but duplicates are kept.
    for (const QString& f : {st.settingsFile, st.settingsPath()})
        if (!f.isEmpty()) files << f;
    static const char* const kDataFiles[] = {
        kDestinationsFile,  kRulesFile,          kOldFeesFile,       kSettingsFile,
        calc::kBandFile,    calc::kEmissionFile, calc::kAntennaFile, calc::kCableFile,
        calc::kEmeBandFile, calc::kEmeCableFile,
    };
    for (const QString& folder : st.dataFolders())
        for (const char* name : kDataFiles) files << QDir(folder).filePath(QLatin1String(name));
    return files;
}

}  // namespace harunire
