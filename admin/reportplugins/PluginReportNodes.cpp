#include "PluginReportNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminReportPluginFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "SnapinData.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUuid>
#include <QVBoxLayout>

namespace qor {

namespace facade = AdminReportPluginFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TPluginReportRootItem", text);
}

QPlainTextEdit* Memo(QWidget* owner, const char* name)
{
    auto* memo = new QPlainTextEdit(owner);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

void SetTextOrNull(Field& field, const QString& text)
{
    if (text.isEmpty())
        field.Clear();
    else
        field.SetAsString(text);
}

// The id in registry form; a list whose id is no GUID fails.
QString RegistryGuid(const QString& text)
{
    const QUuid id = QUuid::fromString(text);
    if (id.isNull() || !text.startsWith(QLatin1Char('{')))
        throw std::runtime_error(QStringLiteral("%1 is not a plugin report id").arg(text).toStdString());
    return id.toString(QUuid::WithBraces).toUpper();
}

} // namespace

TZVEditReportPlugin::TZVEditReportPlugin(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditReportPlugin"))
{
    setWindowTitle(tr("Plugin report"));
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* general = new QWidget(PageControl);
    EditName = new QLineEdit(general);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setMaxLength(100);
    MemoDescription = Memo(general, "MemoDescription");
    auto* fields = new QFormLayout(general);
    fields->addRow(tr("Name:"), EditName);
    fields->addRow(tr("Description:"), MemoDescription);
    PageControl->addTab(general, tr("General"));
    MemoSettings = Memo(PageControl, "MemoSettings");
    PageControl->addTab(MemoSettings, tr("Settings"));
    PageControl->setCurrentIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("OKBtn"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(420, 320);
}

TPluginReportItem::TPluginReportItem(TResultItems& collection, const QString& pluginReportId, const QString& name,
                                     const QString& description)
    : TZVResultItem(collection), m_pluginReportId(RegistryGuid(pluginReportId))
{
    SetText(name);
    QString oneLine = description;
    SetSubItems({oneLine.replace(QStringLiteral("\r\n"), QStringLiteral(" "))});
}

TPluginReportRootItem::TPluginReportRootItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Reports"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    Columns = {{Translated("Name"), 250}, {Translated("Description"), 250}};
    OnResultProperties = [this](TResultItem& row) {
        if (const auto* report = dynamic_cast<const TPluginReportItem*>(&row))
            Edit(*report);
    };
}

void TPluginReportRootItem::Populate()
{
    const FacadeDataSet rows =
        CoAdminReportPlugin::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetPluginReports);
    for (rows->First(); !rows->Eof(); rows->Next())
        ResultItems().Add<TPluginReportItem>(rows->FieldByName(QStringLiteral("PluginReportID")).AsString(),
                                             rows->FieldByName(QStringLiteral("Name")).AsString(),
                                             rows->FieldByName(QStringLiteral("Description")).AsString());
}

void TPluginReportRootItem::Edit(const TPluginReportItem& row)
{
    try {
        SaveEdited(row.PluginReportID());
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TPluginReportRootItem::SaveEdited(const QString& pluginReportId)
{
    const FacadeDataSet report =
        CoAdminReportPlugin::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetPluginReport, pluginReportId);
    report->First();
    if (report->IsEmpty())
        return;
    TZVEditReportPlugin dialog(Snapin().MainWindow());
    dialog.EditName->setText(report->FieldByName(QStringLiteral("Name")).AsString());
    dialog.MemoDescription->setPlainText(report->FieldByName(QStringLiteral("Description")).AsString());
    dialog.MemoSettings->setPlainText(report->FieldByName(QStringLiteral("Settings")).AsString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    report->Edit();
    report->FieldByName(QStringLiteral("Name")).SetAsString(dialog.EditName->text());
    SetTextOrNull(report->FieldByName(QStringLiteral("Description")), dialog.MemoDescription->toPlainText());
    SetTextOrNull(report->FieldByName(QStringLiteral("Settings")), dialog.MemoSettings->toPlainText());
    report->Post();
    CoAdminReportPlugin::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::SavePluginReports, FacadeDelta(*report));
    Refresh();
}

} // namespace qor
