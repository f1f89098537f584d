/*
 * Fetches one share record from the server, lets the dialog edit it in place and sends the change
 * back. EditShareRecord fills the module list, hands the record to the dialog, and posts and saves
 * it only after OK. The dialog sends nothing to the server itself. The state of the record tells
 * it whether anything was changed, so every edit has to pass through EditRecord first.
 */
#include "EditShare.h"

#include "AdminFacades.h"
#include "AdminShareFacade.h"
#include "Captions.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"
#include "SnapinData.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TZVEditShare::TZVEditShare(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditShare"))
{
    setWindowTitle(tr("Share"));
    auto* fields = new QFormLayout();
    EditShareName = new QLineEdit(this);
    EditShareName->setObjectName(QStringLiteral("EditShareName"));
    EditShareName->setMaxLength(kShareNameLength);
    ComboModule = new QComboBox(this);
    ComboModule->setObjectName(QStringLiteral("ComboModule"));
    fields->addRow(tr("&Name of share:"), EditShareName);
    fields->addRow(tr("&Share module:"), ComboModule);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditShare::OkClicked);
    // textEdited fires for typing but not for setText, so filling the field in SetRecord leaves
    // the record in Browse. m_share is null until SetRecord has run, so that call must come before
    // the dialog is shown.
    connect(EditShareName, &QLineEdit::textEdited, this, [this](const QString& name) {
        EditRecord();
        m_share->FieldByName(QString(kShareNameField)).SetAsString(name);
    });
    // activated fires only for a choice by the user, so the setCurrentIndex in SetRecord does not
    // count as an edit.
    connect(ComboModule, &QComboBox::activated, this, &TZVEditShare::ModuleChosen);
}

void TZVEditShare::SetRecord(DataSet& share)
{
    m_share = &share;
    EditShareName->setText(share.FieldByName(QString(kShareNameField)).AsString());
    const Field& moduleId = share.FieldByName(QString(kShareModuleIdField));
    // A null module, or one not in the list, selects nothing (-1), and OkClicked then asks for a
    // choice.
    ComboModule->setCurrentIndex(moduleId.IsNull() ? -1 : IndexOfModule(moduleId.AsInteger()));
}

int TZVEditShare::IndexOfModule(int moduleId) const
{
    return ComboModule->findData(moduleId);
}

void TZVEditShare::EditRecord()
{
    // A new record is already being inserted and must stay so; only a record at rest is switched
    // to editing.
    if (m_share->State() == DataSetState::Browse)
        m_share->Edit();
}

void TZVEditShare::ModuleChosen(int index)
{
    EditRecord();
    m_share->FieldByName(QString(kShareModuleIdField)).SetAsInteger(ComboModule->itemData(index).toInt());
}

// An unchanged record closes the dialog as cancelled.
void TZVEditShare::OkClicked()
{
    if (EditShareName->text().isEmpty()) {
        ShowMessageDlg(tr("You must supply a name."), MsgDlgType::mtCustom, mbOK);
        return;
    }
    if (ComboModule->currentIndex() < 0) {
        ShowMessageDlg(tr("You must choose a module"), MsgDlgType::mtCustom, mbOK);
        return;
    }
    // A new share was put into insert state before the dialog opened, so it always takes the
    // accept branch here.
    if (m_share->State() == DataSetState::Browse)
        reject();
    else
        accept();
}

namespace {

bool EditShareRecord(int& shareId, TZVScopeItem& node, bool isNew)
{
    const TRemoteFacade facade = CoAdminShare::CreateRemote(node.GetServerName());
    const QString ticket = node.GetSessionTicket();
    TZVEditShare dialog(node.Snapin().MainWindow());
    const FacadeDataSet modules = facade.Call(ticket, AdminShareFacade::GetShareModules);
    // This has to run before SetRecord, which finds the module of the share by the id kept as item
    // data.
    for (modules->First(); !modules->Eof(); modules->Next()) {
        const int moduleId = modules->FieldByName(QString(kShareModuleIdField)).AsInteger();
        dialog.ComboModule->addItem(JournalModuleCaption(moduleId), moduleId);
    }
    const FacadeDataSet share = isNew ? facade.Call(ticket, AdminShareFacade::GetNewShare)
                                      : facade.Call(ticket, AdminShareFacade::GetShare, shareId);
    if (isNew)
        share->Insert();
    else if (share->IsEmpty())
        throw Exception(TZVEditShare::tr("Selected share not found"));
    dialog.SetRecord(*share);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The pending edit is posted first, because the delta is taken from this dataset.
    share->Post();
    const int saved = facade.Call(ticket, AdminShareFacade::SaveShare, FacadeDelta(*share));
    // shareId is written only after a successful save of a new share; cancelling or a failure
    // leaves the caller's value as it was.
    if (isNew)
        shareId = saved;
    return true;
}

} // namespace

bool EditShare(int& shareId, TZVScopeItem& node, bool isNew)
{
    try {
        return EditShareRecord(shareId, node, isNew);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
