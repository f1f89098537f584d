#pragma once

#include <QObject>
#include <QString>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class QToolBar;
class QWidget;

namespace qor {

class DataSet;

// A plug-in library fetched from the server: its file in this session's temporary folder, the
// form to show first and the report's name.
struct ReportPluginRecord {
    QString fileName;
    int runParam = 0;
    QString name;
};

// What the report frame asks of a report plug-in library: fetching it from the server,
// loading and showing it, and what it produces. The loader of the plug-in libraries
// (TZVReportLoader) answers it in the program; tests answer it themselves.
class ReportPluginLibrary : public QObject {
    Q_OBJECT

public:
    ~ReportPluginLibrary() override = default;

    virtual void SetToolBar(QToolBar* toolBar) = 0;
    virtual void SetOwnerWindow(QWidget* owner) = 0;
    virtual void SetDebugLog(bool on) = 0;

    // Fetches the library of the plug-in id from the server; false when there is none.
    virtual bool FetchLibrary(const QString& id, ReportPluginRecord& record) = 0;
    // Deletes a fetched library's file with its signature.
    virtual void DeleteFetchedLibrary(const QString& fileName) = 0;
    // False, after telling the user, when the file does not verify or load.
    virtual bool LoadPluginDll(const QString& fileName) = 0;
    virtual void ShowForm(int formIndex) = 0;
    virtual void CloseForm() = 0;
    virtual void UnloadPluginDll() = 0;

    virtual QString QueryName() const = 0;
    virtual QString GetParamList(const QString& name) = 0;
    // nullopt when the library failed (it has told the user).
    virtual std::optional<QString> GetRecordName() = 0;
    // The record set in a file the library wrote, the file then deleted; nullptr when it does
    // not read.
    virtual std::unique_ptr<DataSet> TakeRecordFile(const QString& fileName) = 0;
    virtual std::unique_ptr<DataSet> GetSelection() = 0;
    virtual QString GetXRecordList() = 0;
    virtual std::unique_ptr<DataSet> GetXRecord(const QString& name) = 0;
    virtual QString GetTemplateName() = 0;
    virtual QString GetRunParamInfo() = 0;
    virtual QUuid GetGUID() = 0;
    virtual QString GetFormInfo(int index) = 0;
    virtual int MajorVersion() const = 0;
    virtual int MinorVersion() const = 0;

signals:
    void FocusInside(bool inside);
    void ReadyChanged(bool ready);
    void ActiveChanged(bool active);
    void CloseReport();
    void Trace(const QString& text);
};

// Makes the library access of a report frame over its paper panel; the loader's library
// installs it at start-up.
using ReportPluginLibraryFactory = std::function<std::unique_ptr<ReportPluginLibrary>(QWidget* panel)>;
void SetReportPluginLibraryFactory(ReportPluginLibraryFactory factory);
// Throws qor::Exception while none is installed.
std::unique_ptr<ReportPluginLibrary> MakeReportPluginLibrary(QWidget* panel);

} // namespace qor
