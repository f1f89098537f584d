#pragma once

#include "DataSet.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>
#include <optional>

class QEvent;
class QToolBar;
class QWidget;

namespace qor {

class Registry;
struct FacadeSession;
class TDllCleanUp;
class TZVBaseFormLoader;

// A plug-in library fetched from the server: where its file lies and how to show it.
struct TDllRunRec {
    QString FileName;    // the library in this session's temporary folder, its signature beside it
    qint32 RunParam = 0; // the form number to show first
    QString Name;        // the report's name
};

// Fetches the library of the report plug-in id (GUID text in braces) with its signature into
// this session's temporary folder ("<8 hex digits>.so" and the same name with ".sig"). False,
// and no file left, for an empty id, an id the server does not know or an empty library.
bool FetchPluginDll(const FacadeSession& session, const QString& id, TDllRunRec& record);
// Deletes a fetched library's file and its signature.
void DeleteFetchedDll(const QString& fileName);

// The report frame's single entry to a report plug-in library: verifies and loads it with the
// loader of its interface version, shows its form in the frame's panel, reads what it produces
// and unloads it, closing the windows it left. Failures the user must see are shown as message
// dialogs. Lives on the GUI thread.
class TZVReportLoader : public QObject {
    Q_OBJECT

public:
    // panel: where the library's form goes; publicKey: the key pinned in the machine's
    // configuration (PluginPublicKey below) that every library must be signed with.
    TZVReportLoader(QWidget* panel, QByteArray publicKey, QObject* parent = nullptr);
    ~TZVReportLoader() override;

    // The frame's tool bar, not owned: the library's tool buttons are added to it.
    void SetToolBar(QToolBar* toolBar);
    // The frame's window, handed to version 1 libraries as the parent of their form.
    void SetOwnerWindow(QWidget* owner);
    // Debug logging: checks the library's form information after loading.
    void SetDebugLog(bool on);

    // Verifies the signature of the file (fileName + ".sig") and loads exactly the verified
    // bytes; false, with a message, when it does not verify or cannot be loaded.
    bool LoadPluginDll(const QString& fileName);
    // Shows form formIndex of the loaded library and adds its tool buttons.
    void ShowForm(int formIndex);
    bool HasWindow() const;
    // The library's form, or nullptr.
    QWidget* FormWindow() const;
    QString Title() const;

    // What the shown form produces; empty when the library lacks the export.
    QString QueryName() const;
    QString GetParamList(const QString& name);
    // The file the library wrote its main record set into (inside this session's temporary
    // folder); nullopt, with a message when the library failed, otherwise.
    std::optional<QString> GetRecordName();
    // The user's selection as the one-row data set "Selection"; nullptr without lines.
    std::unique_ptr<DataSet> GetSelection();
    // The names of the extra record sets, separated by ";".
    QString GetXRecordList();
    std::unique_ptr<DataSet> GetXRecord(const QString& name);
    QString GetTemplateName();
    QString GetRunParamInfo();
    // The null GUID when the library gives none; throws Exception for a text that is no GUID.
    QUuid GetGUID();
    QString GetFormInfo(int index);

    void CloseForm();
    // Closes the windows the library left, unloads it; another library may be loaded after.
    void UnloadPluginDll();

    int MajorVersion() const { return m_majorVersion; }
    int MinorVersion() const { return m_minorVersion; }
    const QString& FileName() const { return m_fileName; }

signals:
    void FocusInside(bool inside);
    void ReadyChanged(bool ready);
    void ActiveChanged(bool active);
    void CloseReport();
    void TitleChanged();
    void Trace(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Verified(const QString& fileName);
    std::unique_ptr<TZVBaseFormLoader> MakeLoader(int majorVersion);
    void BindLoader();
    void CheckFormInfo();
    void AddToolButtons(int formIndex);
    void SetButtonStates(const QString& states);
    static std::int32_t ButtonStateCallback(void* context, const char16_t* states);
    void ShowError(const QString& text);

    QPointer<QWidget> m_panel;
    QByteArray m_publicKey;
    QPointer<QWidget> m_ownerWindow;
    QPointer<QToolBar> m_toolBar;
    std::unique_ptr<TZVBaseFormLoader> m_loader;
    std::unique_ptr<TDllCleanUp> m_cleanUp;
    int m_majorVersion = 0;
    int m_minorVersion = 0;
    bool m_debugLog = false;
    QString m_fileName;
};

// Where the machine's configuration pins the public key (binary "PluginPublicKey", 32 bytes)
// that signs report plug-ins; only an administrator may change it. No key: no plug-in loads.
inline constexpr char kReportPluginKey[] = "\\software\\Kavlen\\Qor\\ReportPlugins";
inline constexpr char kReportPluginPublicKey[] = "PluginPublicKey";

// The pinned key; empty when the machine's configuration has none.
QByteArray ConfiguredReportPluginKey(const Registry& machine);

} // namespace qor
