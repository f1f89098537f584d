/*
 * Puts the plug-in loader behind the report frame's library interface: its signals are passed on
 * as the interface's own, and fetched libraries and record files go through free helper functions.
 */
#include "LoadedReportPlugin.h"

#include "PluginTempFiles.h"
#include "Registry.h"
#include "ZVFrameData.h"

namespace qor {

// The key is read once, here, so a changed configuration reaches only objects made later.
LoadedReportPlugin::LoadedReportPlugin(QWidget* panel)
    : m_loader(panel, ConfiguredReportPluginKey(Registry(RegistryRoot::LocalMachine)))
{
    connect(&m_loader, &TZVReportLoader::FocusInside, this, &ReportPluginLibrary::FocusInside);
    connect(&m_loader, &TZVReportLoader::ReadyChanged, this, &ReportPluginLibrary::ReadyChanged);
    connect(&m_loader, &TZVReportLoader::ActiveChanged, this, &ReportPluginLibrary::ActiveChanged);
    connect(&m_loader, &TZVReportLoader::CloseReport, this, &ReportPluginLibrary::CloseReport);
    connect(&m_loader, &TZVReportLoader::Trace, this, &ReportPluginLibrary::Trace);
}

bool LoadedReportPlugin::FetchLibrary(const QString& id, ReportPluginRecord& record)
{
    TDllRunRec fetched;
    if (!FetchPluginDll(SessionFrameData().Facade(), id, fetched))
        return false;
    // Reached only after a successful fetch; otherwise the caller's record stays as it was.
    record = {fetched.FileName, fetched.RunParam, fetched.Name};
    return true;
}

void LoadedReportPlugin::DeleteFetchedLibrary(const QString& fileName)
{
    DeleteFetchedDll(fileName);
}

std::unique_ptr<DataSet> LoadedReportPlugin::TakeRecordFile(const QString& fileName)
{
    // The qualifier selects the free function; without it this method would call itself.
    return qor::TakeRecordFile(fileName);
}

void UseLoadedReportPlugins()
{
    SetReportPluginLibraryFactory([](QWidget* panel) { return std::make_unique<LoadedReportPlugin>(panel); });
}

} // namespace qor
