/*
 * Edits one ward, room or bedplace in a modal dialog, with Kind picking the facade operations from
 * the level table. Load fetches a dataset into ds and fills the controls; OK writes the controls
 * back into that same dataset and sends its delta to the server. A successful Load must therefore
 * come before a save.
 */
#include "EditInPatient.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "InPatientLevels.h"
#include "QorAdminUtils.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kName = QStringLiteral("Name");
const QString kDescription = QStringLiteral("Description");
const QString kActive = QStringLiteral("Active");

} // namespace

TZVEditInPatient::TZVEditInPatient(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVEditInPatient"))
{
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    MemoDesc = new QPlainTextEdit(this);
    MemoDesc->setObjectName(QStringLiteral("MemoDesc"));
    MemoDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cbActive = new QCheckBox(tr("Active"), this);
    cbActive->setObjectName(QStringLiteral("cbActive"));

    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    Button1 = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    Button1->setObjectName(QStringLiteral("Button1"));
    // OK goes to btnOKClick rather than straight to accept, so the save is tried before the dialog
    // closes.
    connect(btnOK, &QPushButton::clicked, this, &TZVEditInPatient::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), EditName);
    fields->addRow(tr("Description:"), MemoDesc);
    fields->addRow(QString(), cbActive);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    resize(400, 280);
}

TZVEditInPatient::~TZVEditInPatient() = default;

void TZVEditInPatient::Load()
{
    // Any Kind outside 1 to 3 leaves here, before ds is touched. setResult stores the result code
    // but does not close or hide the dialog.
    if (Kind < 1 || Kind > 3) {
        setResult(QDialog::Rejected);
        return;
    }
    const TInPatientLevel& level = InPatientLevel(Kind);
    const TRemoteFacade remote = CoAdminInPatient::CreateRemote(ServerName);
    // With Kind 2, ID 0 calls GetNewRooms without an id, while ID 7 calls GetRoom with 7.
    ds = ID <= 0 ? remote.Call(Ticket, level.getNew) : remote.Call(Ticket, level.getOne, ID);
    ds->First();
    const bool found = !ds->Eof();
    EditName->setText(found ? ds->FieldByName(kName).AsString() : QString());
    MemoDesc->setPlainText(found ? ds->FieldByName(kDescription).AsString() : QString());
    // A new row starts ticked whatever the server returned; a stored row that was not found starts
    // unticked with empty texts.
    cbActive->setChecked(ID <= 0 || (found && ds->FieldByName(kActive).AsBoolean()));
}

void TZVEditInPatient::btnOKClick()
{
    try {
        SaveRow();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    accept();
}

void TZVEditInPatient::SaveRow()
{
    // The ID test below matches the one in Load, so a dataset fetched for a new row gets an
    // appended row and a stored one is edited in place.
    const TInPatientLevel& level = InPatientLevel(Kind);
    if (ID <= 0)
        ds->Append();
    else
        ds->Edit();
    ds->FieldByName(kName).SetAsString(EditName->text());
    ds->FieldByName(kDescription).SetAsString(MemoDesc->toPlainText());
    ds->FieldByName(kActive).SetAsBoolean(cbActive->isChecked());
    // The parent key is written for a new row only: a new bedplace gets RoomID from ParentID, and
    // an edit leaves the parent as it was.
    if (ID <= 0)
        ds->FieldByName(level.parentField).SetAsInteger(ParentID);
    // Post ends the row's edit, so it has to come before the delta is built from the dataset.
    ds->Post();
    CoAdminInPatient::CreateRemote(ServerName).Call(Ticket, level.save, FacadeDelta(*ds));
}

} // namespace qor
