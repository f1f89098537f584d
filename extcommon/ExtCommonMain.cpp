#include "ExtCommonMain.h"

#include "DialogService.h"
#include "IntSrvBusLink.h"
#include "IntegrationBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor::extcommon {

namespace {

template <typename Control>
Control* Named(Control* control, const char* name, QLayout* layout)
{
    control->setObjectName(QLatin1String(name));
    layout->addWidget(control);
    return control;
}

} // namespace

TfrmMain::TfrmMain(QDBusConnection bus, QWidget* parent)
    : QWidget(parent), m_bus(bus), m_runner([bus] { return std::make_unique<TIntSrvBusLink>(bus); })
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Qor Ext Common"));
    setFont(QFont(QStringLiteral("Tahoma")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Events"), this));
    m_listBox1 = Named(new QListWidget(this), "ListBox1", layout);
    m_edit1 = Named(new QLineEdit(this), "Edit1", layout);
    auto* button1 = Named(new QPushButton(QStringLiteral("Run in Qor"), this), "Button1", layout);
    layout->addWidget(new QLabel(QStringLiteral("Template"), this));
    m_memo1 = Named(new QPlainTextEdit(this), "Memo1", layout);
    auto* button2 = Named(new QPushButton(QStringLiteral("Parse Template"), this), "Button2", layout);
    m_memo2 = Named(new QPlainTextEdit(this), "Memo2", layout);
    m_treeView1 = Named(new QTreeWidget(this), "TreeView1", layout);
    m_treeView1->hide();
    m_runner.SetInspection(m_treeView1);
    connect(button1, &QPushButton::clicked, this, &TfrmMain::Button1Click);
    connect(button2, &QPushButton::clicked, this, &TfrmMain::Button2Click);
    ConnectEventSink();
}

TfrmMain::~TfrmMain()
{
    m_bus.call(QDBusMessage::createMethodCall(QLatin1String(intbus::kIntSrvService), QLatin1String(intbus::kEventPath),
                                              QLatin1String(intbus::kEventInterface), QStringLiteral("Release")),
               QDBus::NoBlock);
}

// The sink of a QorEvent object: the integration server is started when it does not run.
void TfrmMain::ConnectEventSink()
{
    const QString service = QLatin1String(intbus::kIntSrvService);
    const QString path = QLatin1String(intbus::kEventPath);
    const QString events = QLatin1String(intbus::kEventEventsInterface);
    m_bus.connect(service, path, events, QStringLiteral("OnStateChange"), this, SLOT(OnStateChange()));
    m_bus.connect(service, path, events, QStringLiteral("OnNewData"), this, SLOT(OnNewData(int)));
    m_bus.connect(service, path, events, QStringLiteral("OnChangeData"), this, SLOT(OnChangeData(int)));
    m_bus.connect(service, path, events, QStringLiteral("OnDeleteData"), this, SLOT(OnDeleteData(int)));
    m_bus.connect(service, path, events, QStringLiteral("OnNewData_WithData"), this, SLOT(OnNewData_WithData(int, QString)));
    if (!EnsureServiceRunning(m_bus, service, QLatin1String(intbus::kIntSrvProgram)))
        return;
    m_bus.call(QDBusMessage::createMethodCall(service, path, QLatin1String(intbus::kEventInterface), QStringLiteral("Connect")),
               QDBus::NoBlock);
}

QStringList TfrmMain::EventLog() const
{
    QStringList lines;
    for (int row = 0; row < m_listBox1->count(); ++row)
        lines.append(m_listBox1->item(row)->text());
    return lines;
}

void TfrmMain::AddLogLine(const QString& line)
{
    m_listBox1->addItem(line);
}

void TfrmMain::OnStateChange()
{
    AddLogLine(QStringLiteral("StateChange"));
}

void TfrmMain::OnNewData(int ModuleID)
{
    AddLogLine(QStringLiteral("NewData %1").arg(ModuleID));
}

void TfrmMain::OnChangeData(int ModuleID)
{
    AddLogLine(QStringLiteral("ChangeData %1").arg(ModuleID));
}

void TfrmMain::OnDeleteData(int ModuleID)
{
    AddLogLine(QStringLiteral("DeleteData %1").arg(ModuleID));
}

void TfrmMain::OnNewData_WithData(int ModuleID, const QString& Data)
{
    AddLogLine(QStringLiteral("NewData_WithData %1:%2").arg(ModuleID).arg(Data));
}

void TfrmMain::RunModule(const QString& templateText)
{
    m_memo1->setPlainText(templateText);
    m_runner.RunModule(templateText);
}

QString TfrmMain::GetMiniModuleText(const QString& templateText)
{
    m_memo1->setPlainText(templateText);
    return m_runner.GetMiniModuleText(templateText);
}

void TfrmMain::Button1Click()
{
    try {
        TIntSrvBusLink(m_bus).Execute(m_edit1->text());
    } catch (const std::exception& error) {
        Dialogs().ShowMessage({QString(), QString::fromUtf8(error.what()), MsgDlgType::mtError, mbOK});
    }
}

void TfrmMain::Button2Click()
{
    try {
        TIntSrvBusLink link(m_bus);
        m_memo2->setPlainText(link.Parse(link.Parse(m_memo1->toPlainText())));
    } catch (const std::exception& error) {
        Dialogs().ShowMessage({QString(), QString::fromUtf8(error.what()), MsgDlgType::mtError, mbOK});
    }
}

// --- the module object ---

bool TQorExtClientImpl::CallerIsIntSrv()
{
    const QString owner = connection().interface()->serviceOwner(QLatin1String(intbus::kIntSrvService)).value();
    if (!owner.isEmpty() && message().service() == owner)
        return true;
    sendErrorReply(QLatin1String(intbus::kErrorRefused), QStringLiteral("Only the integration server runs external modules."));
    return false;
}

template <typename Result, typename Work>
Result TQorExtClientImpl::Guarded(Work work)
{
    if (!CallerIsIntSrv())
        return Result();
    try {
        return work();
    } catch (const std::exception& error) {
        sendErrorReply(QLatin1String(intbus::kErrorFailed), QString::fromUtf8(error.what()));
        return Result();
    }
}

void TQorExtClientImpl::Execute(const QString& Template)
{
    Guarded<bool>([this, &Template] {
        m_form.RunModule(Template);
        return true;
    });
}

QString TQorExtClientImpl::GetMiniModuleString(const QString& Template)
{
    return Guarded<QString>([this, &Template] { return m_form.GetMiniModuleText(Template); });
}

QString TQorExtClientImpl::ExtVersion()
{
    return IntegrationVersion();
}

bool RegisterExtCommonObjects(QDBusConnection& bus, TfrmMain& form)
{
    return bus.registerObject(QLatin1String(intbus::kExtClientPath), new TQorExtClientImpl(form, &form),
                              QDBusConnection::ExportAllSlots) &&
           bus.registerService(QLatin1String(intbus::kExtCommonService));
}

} // namespace qor::extcommon
