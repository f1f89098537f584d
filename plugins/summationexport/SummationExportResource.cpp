/*
 * Fetches the built plug-in library from the program's Qt resources by its fixed path.
 */
#include "SummationExportResource.h"

namespace qor {

ReportDemoPlugin BuiltSummationExportPlugin()
{
    return SignedLibraryResource(QStringLiteral(":/summationexport/qor_summationexport.so"));
}

} // namespace qor
