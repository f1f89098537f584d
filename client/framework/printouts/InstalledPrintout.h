#pragma once

#include "ExternalPrintoutAbi.h"
#include "SignedLibrary.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace qor {

class TSignedProgramFile;
struct FacadeSession;

// Fetches the one installed printout library of the type into file and loads it once its signature
// verifies against publicKey. nullopt unless exactly one of the type is installed; PluginError when
// it does not verify or load, the file deleted then. Facade errors pass out.
std::optional<SignedLibrary> LoadInstalledPrintout(const FacadeSession& session, int typeOfPrintout, const QByteArray& publicKey,
                                                   TSignedProgramFile& file);
// The library's "Run"; nullptr when it has none.
TExternalPrintoutRun PrintoutRun(const SignedLibrary& library);
// Calls "Run" with the eight texts in their order; its result.
std::int32_t CallPrintoutRun(TExternalPrintoutRun run, const std::array<QString, 8>& texts);

} // namespace qor
