/*
 * Edits one delegated attestation: who signs, for whom, of which type and between which dates.
 * EditDeleSign reads the stored setting for a pair of users, fills the dialog, and after OK writes
 * the fields back into the same record set and sends its changes. The dialog itself makes no
 * server calls; it keeps the chosen IDs in UserID and SignForID, where 0 means not chosen yet, and
 * refuses OK until both IDs and a type are there. Picking a user is left to a function installed
 * with SetSignUserSelection, which has to be set before the "..." buttons have an effect.
 */
#include "EditDeleSign.h"

#include "AdminFacades.h"
#include "AdminSignFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogButtons.h"
#include "FieldLabel.h"
#include "MessageDialogs.h"
#include "ZVDateEdit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace qor {

namespace {

// Created on first use and shared by the dialogs of the process, so the function installed last
// serves them all.
TSignUserSelection& UserSelection()
{
    static TSignUserSelection selection;
    return selection;
}

// Returns the widget with its own type, so that creating, naming and assigning it fit in one
// statement.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A read-only edit with its "..." button in one row.
QHBoxLayout* UserRow(QLineEdit* edit, QPushButton* button)
{
    // Without typing, a name changes only along with its ID: ChooseUser sets both, and
    // ShowFixedUser shows the name of an ID that is already set.
    edit->setReadOnly(true);
    auto* row = new QHBoxLayout();
    row->addWidget(edit, 1);
    row->addWidget(button);
    return row;
}

// The check box enables its date picker, which starts at today and disabled.
QHBoxLayout* DateRow(QCheckBox* check, QDateEdit* date)
{
    date->setCalendarPopup(true);
    date->setDate(QDate::currentDate());
    // Set by hand because toggled is emitted only on a change, and the box starts unchecked.
    date->setEnabled(false);
    QObject::connect(check, &QCheckBox::toggled, date, &QWidget::setEnabled);
    auto* row = new QHBoxLayout();
    row->addWidget(check);
    row->addWidget(date, 1);
    return row;
}

void ShowDate(QCheckBox* check, QDateEdit* date, const Field& stored)
{
    // Checking the box emits toggled, which enables the picker through the connection made in
    // DateRow. For a null date the box stays unchecked and the picker stays disabled at today.
    check->setChecked(!stored.IsNull());
    if (!stored.IsNull())
        date->setDate(stored.AsDateTime().date());
}

void StoreDate(const QCheckBox* check, const QDateEdit* date, Field& stored)
{
    // The date is stored as midnight at its start, so 5 March becomes 5 March 00:00. An unchecked
    // box stores null whatever the disabled picker shows, and ShowDate reads that back as
    // unchecked.
    if (check->isChecked())
        stored.SetAsDateTime(QDateTime(date->date(), QTime(0, 0)));
    else
        stored.Clear();
}

// The user's name; the edit and its button are fixed for a chosen user.
void ShowFixedUser(const TRemoteFacade& facade, const QString& ticket, int userId, QLineEdit* edit, QPushButton* button)
{
    // With no user given, the edit stays empty and its button enabled, so that one can be chosen.
    if (userId == 0)
        return;
    const FacadeDataSet user = facade.Call(ticket, AdminSignFacade::GetUser, userId);
    edit->setText(user->FieldByName(QString(kSignNameField)).AsString());
    button->setEnabled(false);
}

} // namespace

void SetSignUserSelection(TSignUserSelection selection)
{
    UserSelection() = std::move(selection);
}

TZVEditDeleSign::TZVEditDeleSign(const QString& serverName, const QString& ticket, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditDeleSign")), m_serverName(serverName), m_ticket(ticket)
{
    setWindowTitle(tr("Delegated attestation"));
    EditUser = Named(new QLineEdit(this), "EditUser");
    ButtonUser = Named(new QPushButton(QStringLiteral("..."), this), "ButtonUser");
    EditSignFor = Named(new QLineEdit(this), "EditSignFor");
    ButtonSignFor = Named(new QPushButton(QStringLiteral("..."), this), "ButtonSignFor");
    RadioContrasign = Named(new QRadioButton(tr("&Contrasigning"), this), "RadioContrasign");
    RadioDelegated = Named(new QRadioButton(tr("&Delegated attestation"), this), "RadioDelegated");
    CheckFrom = Named(new QCheckBox(tr("&From:"), this), "CheckFrom");
    DateFrom = Named(new TZVDateEdit(this), "DateFrom");
    CheckTo = Named(new QCheckBox(tr("&To:"), this), "CheckTo");
    DateTo = Named(new TZVDateEdit(this), "DateTo");

    auto* fields = new QFormLayout();
    // The first pair fixes the element type of the list, which lets the second be written as bare
    // braces.
    for (const auto& [caption, row] :
         {std::pair{tr("&User:"), UserRow(EditUser, ButtonUser)}, {tr("&Sign for:"), UserRow(EditSignFor, ButtonSignFor)}})
        fields->addRow(NewFieldLabel(caption, *row), row);
    auto* types = new QGroupBox(tr("Type of attestation:"), this);
    auto* typeLayout = new QVBoxLayout(types);
    typeLayout->addWidget(RadioContrasign);
    typeLayout->addWidget(RadioDelegated);
    auto* dates = new QGroupBox(tr("Date interval:"), this);
    auto* dateLayout = new QVBoxLayout(dates);
    dateLayout->addLayout(DateRow(CheckFrom, DateFrom));
    dateLayout->addLayout(DateRow(CheckTo, DateTo));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(types);
    layout->addWidget(dates);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    // OK goes through the checks in OkClicked and not straight to accept().
    connect(buttons.ok, &QPushButton::clicked, this, &TZVEditDeleSign::OkClicked);
    for (QPushButton* button : {ButtonUser, ButtonSignFor})
        connect(button, &QPushButton::clicked, this, [this, button] { ChooseUser(button); });
}

// Exactly one chosen user is taken.
void TZVEditDeleSign::ChooseUser(QPushButton* button)
{
    // Until a selection function is installed, the buttons do nothing.
    if (!UserSelection())
        return;
    const std::optional<QList<TChosenUser>> chosen = UserSelection()(m_ticket, m_serverName);
    // A cancelled selection, an empty one and one of several users all leave the earlier choice as
    // it was.
    if (!chosen || chosen->size() != 1)
        return;
    // The object name given in the constructor decides where the user goes; if ButtonUser were
    // renamed there alone, its choice would end up in SignForID.
    const bool isUser = button->objectName() == QLatin1StringView("ButtonUser");
    (isUser ? UserID : SignForID) = chosen->first().userId;
    (isUser ? EditUser : EditSignFor)->setText(chosen->first().name);
}

void TZVEditDeleSign::OkClicked()
{
    // Returning without accept() keeps the dialog open, so the user can fill in what is missing.
    if (UserID == 0 || SignForID == 0) {
        ShowMessageDlg(tr("Select user"), MsgDlgType::mtCustom, mbOK);
        return;
    }
    // Neither button is checked in a new dialog, so the type has to be asked for; EditDeleSign
    // relies on this when it reads just one of the two buttons.
    if (!RadioContrasign->isChecked() && !RadioDelegated->isChecked()) {
        ShowMessageDlg(tr("Choose type of delegated attestation"), MsgDlgType::mtCustom, mbOK);
        return;
    }
    accept();
}

bool EditDeleSign(const QString& serverName, const QString& ticket, int userId, int signForId)
{
    TZVEditDeleSign dialog(serverName, ticket);
    // The IDs have to be set here even for fixed users, because OkClicked checks them and the
    // record is filled from them.
    dialog.UserID = userId;
    dialog.SignForID = signForId;
    const TRemoteFacade facade = CoAdminSign::CreateRemote(serverName);
    const FacadeDataSet setting = facade.Call(ticket, AdminSignFacade::GetSignSetting, userId, signForId);
    // Unless exactly one record comes back, the dialog keeps its initial state: both dates off and
    // no type chosen.
    if (setting->RecordCount() == 1) {
        ShowDate(dialog.CheckFrom, dialog.DateFrom, setting->FieldByName(QString(kSignFromDateField)));
        ShowDate(dialog.CheckTo, dialog.DateTo, setting->FieldByName(QString(kSignToDateField)));
        const QString type = setting->FieldByName(QString(kSignDelegateTypeField)).AsString();
        dialog.RadioDelegated->setChecked(type == kDelegatedType);
        dialog.RadioContrasign->setChecked(type == kCounterSignType);
    }
    // An ID that was passed in can not be changed in the dialog; only a side that came in as 0 can
    // be chosen.
    ShowFixedUser(facade, ticket, userId, dialog.EditUser, dialog.ButtonUser);
    ShowFixedUser(facade, ticket, signForId, dialog.EditSignFor, dialog.ButtonSignFor);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The record set read before the dialog is also the one written: an empty one gets a new
    // record, otherwise the stored record is changed.
    if (setting->IsEmpty())
        setting->Insert();
    else
        setting->Edit();
    // Taken from the dialog and not from the parameters, since ChooseUser may have replaced a 0.
    setting->FieldByName(QString(kSignUserIdField)).SetAsInteger(dialog.UserID);
    setting->FieldByName(QString(kSignForIdField)).SetAsInteger(dialog.SignForID);
    StoreDate(dialog.CheckFrom, dialog.DateFrom, setting->FieldByName(QString(kSignFromDateField)));
    StoreDate(dialog.CheckTo, dialog.DateTo, setting->FieldByName(QString(kSignToDateField)));
    setting->FieldByName(QString(kSignDelegateTypeField))
        .SetAsString(QString(dialog.RadioContrasign->isChecked() ? kCounterSignType : kDelegatedType));
    // Completes the insert or edit before the changes are collected for the save. An exception
    // from the save is not caught here and reaches the caller, so true means that the call went
    // through.
    setting->Post();
    facade.Call(ticket, AdminSignFacade::SaveSignSettings, FacadeDelta(*setting));
    return true;
}

} // namespace qor
