/*
 * Declares the adapter between the report frame's library interface and the plug-in loader. Most
 * calls go straight to the one loader it holds, while fetching, deleting and reading files is done
 * in the source file. UseLoadedReportPlugins() has to run before the first report frame asks for
 * its library access.
 */
#pragma once

#include "ReportPluginLibrary.h"
#include "ZVReportLoader.h"

namespace qor {

// The report frame's library access in the program: the plug-in loader, with the key the
// machine's configuration pins, on the session's server.
class LoadedReportPlugin final : public ReportPluginLibrary {
    Q_OBJECT

public:
    // The panel is handed to the loader and does not become this object's parent; the unique_ptr
    // from the factory owns the object.
    explicit LoadedReportPlugin(QWidget* panel);

    void SetToolBar(QToolBar* toolBar) override { m_loader.SetToolBar(toolBar); }
    void SetOwnerWindow(QWidget* owner) override { m_loader.SetOwnerWindow(owner); }
    void SetDebugLog(bool on) override { m_loader.SetDebugLog(on); }
    // Fills the record only when it returns true.
    bool FetchLibrary(const QString& id, ReportPluginRecord& record) override;
    void DeleteFetchedLibrary(const QString& fileName) override;
    bool LoadPluginDll(const QString& fileName) override { return m_loader.LoadPluginDll(fileName); }
    void ShowForm(int formIndex) override { m_loader.ShowForm(formIndex); }
    void CloseForm() override { m_loader.CloseForm(); }
    void UnloadPluginDll() override { m_loader.UnloadPluginDll(); }
    QString QueryName() const override { return m_loader.QueryName(); }
    QString GetParamList(const QString& name) override { return m_loader.GetParamList(name); }
    std::optional<QString> GetRecordName() override { return m_loader.GetRecordName(); }
    std::unique_ptr<DataSet> TakeRecordFile(const QString& fileName) override;
    std::unique_ptr<DataSet> GetSelection() override { return m_loader.GetSelection(); }
    QString GetXRecordList() override { return m_loader.GetXRecordList(); }
    std::unique_ptr<DataSet> GetXRecord(const QString& name) override { return m_loader.GetXRecord(name); }
    QString GetTemplateName() override { return m_loader.GetTemplateName(); }
    QString GetRunParamInfo() override { return m_loader.GetRunParamInfo(); }
    QUuid GetGUID() override { return m_loader.GetGUID(); }
    QString GetFormInfo(int index) override { return m_loader.GetFormInfo(index); }
    int MajorVersion() const override { return m_loader.MajorVersion(); }
    int MinorVersion() const override { return m_loader.MinorVersion(); }

private:
    // Held by value, so the loader is destroyed with this object and the signal connections
    // between the two end with it.
    TZVReportLoader m_loader;
};

// Makes every report frame's library access a LoadedReportPlugin.
void UseLoadedReportPlugins();

} // namespace qor
