/*
 * Edits one file export, with the dialog moving values and EditEcFileExport doing the facade
 * calls. The function fetches the row, has a plug-in report chosen first when the export is new,
 * runs the dialog and sends the changes after OK. The dialog needs LoadRow before it is shown and
 * StoreRow after it was accepted, and it never reaches for the facade itself. Nothing is sent
 * before OK, so leaving either dialog early leaves the stored export as it was.
 */
#include "EditEcFileExport.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "EcAdminCoClass.h"
#include "EcFileExportFacade.h"
#include "EcKeyValueGrid.h"
#include "MessageDialogs.h"
#include "ZVAddItems.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace qor {

using namespace EcFileExportFacade::Fields;

namespace {

// One report on offer. Its id is text, which is why the pick list below cannot carry it directly.
struct TPluginReport {
    QString id;
    QString name;
};

// The plug-in report chosen in the one-choice pick list of the server's plug-in reports.
std::optional<TPluginReport> ChoosePluginReport(const TRemoteFacade& facade, const QString& ticket)
{
    const FacadeDataSet rows = facade.Call(ticket, EcFileExportFacade::GetPluginReports);
    QList<TPluginReport> reports;
    TNamedIds offered;
    // The pick list identifies entries by an integer, so each name is offered under its position
    // in reports: the size before the append, 0 for the first. The lookup at the end relies on
    // that, so both lists must grow together and in this order.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        offered.append({rows->FieldByName(kName).AsString(), int(reports.size())});
        reports.append({rows->FieldByName(kPluginReportID).AsString(), rows->FieldByName(kName).AsString()});
    }
    TZVAddItems picker(QStringLiteral("ZVAddItemList"), QCoreApplication::translate("TFormEditEcFileExport", "Plugin DLL"),
                       QString());
    picker.SetSorted(false);
    picker.SetMultiSelect(false);
    picker.Offer(offered, {});
    // OK without a selection counts as no choice; first() below needs a list that is not empty.
    if (picker.exec() != QDialog::Accepted || picker.Selected().isEmpty())
        return std::nullopt;
    return reports.at(picker.Selected().first().id);
}

} // namespace

TFormEditEcFileExport::TFormEditEcFileExport(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("FormEditEcFileExport"))
{
    setWindowTitle(tr("File export"));
    LabelPluginDLL = new QLabel(this);
    LabelPluginDLL->setObjectName(QStringLiteral("LabelPluginDLL"));
    DBEditEditDescription = new QLineEdit(this);
    DBEditEditDescription->setObjectName(QStringLiteral("DBEditEditDescription"));
    DBEditEditDescription->setMaxLength(EcFileExportFacade::kDescriptionSize);
    ValueListEditor1 = NewKeyValueGrid(this, QStringLiteral("ValueListEditor1"));
    ButtonAddSetting = new QPushButton(tr("&Add"), this);
    ButtonAddSetting->setObjectName(QStringLiteral("ButtonAddSetting"));
    ButtonDeleteSetting = new QPushButton(tr("&Delete"), this);
    ButtonDeleteSetting->setObjectName(QStringLiteral("ButtonDeleteSetting"));
    DBCheckBoxActive = new QCheckBox(tr("Active"), this);
    DBCheckBoxActive->setObjectName(QStringLiteral("DBCheckBoxActive"));
    auto* settingButtons = new QHBoxLayout();
    settingButtons->addWidget(ButtonAddSetting);
    settingButtons->addWidget(ButtonDeleteSetting);
    settingButtons->addStretch();
    auto* settings = new QVBoxLayout();
    settings->addWidget(ValueListEditor1);
    settings->addLayout(settingButtons);
    auto* fields = new QFormLayout();
    fields->addRow(tr("Plugin DLL:"), LabelPluginDLL);
    fields->addRow(tr("Name/Description:"), DBEditEditDescription);
    fields->addRow(tr("Settings:"), settings);
    fields->addRow(QString(), DBCheckBoxActive);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("ButtonOK"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, [this, ok = buttons.ok] {
        // A pending cell edit is stored before the checks.
        ok->setFocus();
        accept();
    });
    connect(ButtonAddSetting, &QPushButton::clicked, this, [this] { AddKeyValueRow(*ValueListEditor1); });
    connect(ButtonDeleteSetting, &QPushButton::clicked, this, [this] { DeleteCurrentKeyValueRow(*ValueListEditor1); });
}

// The plug-in's name is passed in because the dialog does not look it up from the report id in the
// row. It is only displayed, and StoreRow does not write it.
void TFormEditEcFileExport::LoadRow(DataSet& row, const QString& pluginName)
{
    LabelPluginDLL->setText(pluginName);
    DBEditEditDescription->setText(row.FieldByName(kDescription).AsString());
    SetKeyValueLines(*ValueListEditor1, row.FieldByName(kSettings).AsString());
    DBCheckBoxActive->setChecked(row.FieldByName(kActive).AsBoolean());
}

// The caller must have the row open for writing, by Append or Edit, and posts it afterwards. The
// settings go back as one text, the reverse of what LoadRow spreads over the grid.
void TFormEditEcFileExport::StoreRow(DataSet& row) const
{
    row.FieldByName(kDescription).SetAsString(DBEditEditDescription->text());
    row.FieldByName(kSettings).SetAsString(KeyValueLines(*ValueListEditor1));
    row.FieldByName(kActive).SetAsBoolean(DBCheckBoxActive->isChecked());
}

// A repeated key keeps the dialog open, so StoreRow only sees settings with unique keys. The OK
// handler has moved the focus by now, which lets a key still being typed take part in the check.
void TFormEditEcFileExport::accept()
{
    if (const QString repeated = RepeatedKey(*ValueListEditor1); !repeated.isEmpty()) {
        MessageDlgWithCaption(tr("File export"), tr("The key %1 is given twice.").arg(repeated), MsgDlgType::mtInformation, mbOK,
                              mbOK, 0);
        return;
    }
    TZVStoredPosForm::accept();
}

bool EditEcFileExport(int& ecFileExportId, const QString& ticket, const QString& serverName, bool isNew, int ecModuleId,
                      const QString& pluginName)
{
    const TRemoteFacade facade = CoEcAdmin::CreateRemote(serverName);
    // Id 0 is asked for when the export is new; the data set returned is the one the new row is
    // appended to.
    const FacadeDataSet row = facade.Call(ticket, EcFileExportFacade::GetEcFileExport, isNew ? 0 : ecFileExportId);
    TFormEditEcFileExport dialog;
    if (isNew) {
        // Chosen before the dialog opens, as the report cannot be changed in it. Without a choice
        // the function ends here and ecFileExportId keeps its value.
        const std::optional<TPluginReport> plugin = ChoosePluginReport(facade, ticket);
        if (!plugin)
            return false;
        row->Append();
        row->FieldByName(kEcModuleID).SetAsInteger(ecModuleId);
        row->FieldByName(kPluginReportID).SetAsString(plugin->id);
        row->FieldByName(kActive).SetAsBoolean(true);
        dialog.LoadRow(*row, plugin->name);
    } else {
        if (row->RecordCount() == 0)
            return false;
        dialog.LoadRow(*row, pluginName);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A new row is still open from Append, while a stored one is opened only now that OK was
    // pressed.
    if (!isNew)
        row->Edit();
    dialog.StoreRow(*row);
    row->Post();
    // The returned id matters for a new export only; a stored one keeps the id the caller passed.
    const int saved = facade.Call(ticket, EcFileExportFacade::SaveEcFileExport, FacadeDelta(*row));
    if (isNew)
        ecFileExportId = saved;
    return true;
}

} // namespace qor
