#pragma once

#include "ExtModuleRunner.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTreeWidget;

// The runner's own main form and module object (the client's main form is qor::TfrmMain).
namespace qor::extcommon {

// The runner's main form "Qor Ext Common": the log of the integration server's data events, a
// command line sent to the client, the last template with a button that fills it twice, and the
// hidden tree of the last block's calls. Shown only with "-s".
class TfrmMain : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMain(QDBusConnection bus, QWidget* parent = nullptr);
    ~TfrmMain() override;

    QStringList EventLog() const;

    // The module object's calls: the template received is shown under "Template" first, also
    // when it cannot be read.
    void RunModule(const QString& templateText);
    QString GetMiniModuleText(const QString& templateText);

    void Button1Click();
    void Button2Click();

public slots:
    // The integration server's events, for the log.
    void OnStateChange();
    void OnNewData(int ModuleID);
    void OnChangeData(int ModuleID);
    void OnDeleteData(int ModuleID);
    void OnNewData_WithData(int ModuleID, const QString& Data);

private:
    void ConnectEventSink();
    void AddLogLine(const QString& line);

    QDBusConnection m_bus;
    TExtModuleRunner m_runner;
    QListWidget* m_listBox1 = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QPlainTextEdit* m_memo1 = nullptr;
    QPlainTextEdit* m_memo2 = nullptr;
    QTreeWidget* m_treeView1 = nullptr;
};

// The module object the integration server calls; only the integration server may.
class TQorExtClientImpl final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kavlen.Qor.IQorExtClient")

public:
    explicit TQorExtClientImpl(TfrmMain& form, QObject* parent = nullptr) : QObject(parent), m_form(form) {}

public slots:
    void Execute(const QString& Template);
    QString GetMiniModuleString(const QString& Template);
    QString ExtVersion();

private:
    bool CallerIsIntSrv();
    template <typename Result, typename Work>
    Result Guarded(Work work);

    TfrmMain& m_form;
};

// Puts the module object on the bus under the runner's name; false when the name is taken.
bool RegisterExtCommonObjects(QDBusConnection& bus, TfrmMain& form);

} // namespace qor::extcommon
