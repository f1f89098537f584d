/*
 * Keeps the one factory that every report frame's library access is made with.
 */
#include "ReportPluginLibrary.h"

#include "Error.h"

namespace qor {

namespace {

// A static inside the function is built on first use, whatever the order of start-up.
ReportPluginLibraryFactory& Factory()
{
    static ReportPluginLibraryFactory factory;
    return factory;
}

} // namespace

void SetReportPluginLibraryFactory(ReportPluginLibraryFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<ReportPluginLibrary> MakeReportPluginLibrary(QWidget* panel)
{
    if (!Factory())
        throw Exception(QStringLiteral("Report plug-ins cannot be loaded in this program"));
    return Factory()(panel);
}

} // namespace qor
