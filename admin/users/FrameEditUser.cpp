/*
 * Shows one user record in a form, keeps the password controls in step with the check boxes, and
 * saves the record and then the password. The data set m_user is the link to the server: LoadUser
 * fetches it, ShowRecord copies it to the controls and StoreRecord copies the controls back.
 * ServerName, SessionTicket and UserID must be set before LoadUser, and a caller runs Validate
 * before SaveUser. IsNew tells adding from changing and is cleared by the first successful save.
 */
#include "FrameEditUser.h"

#include "AddWinUser.h"
#include "AdminRoutines.h"
#include "AdminUserClasses.h"
#include "AdminUserFacade.h"
#include "DataSetField.h"
#include "Error.h"
#include "FieldLabel.h"
#include "MessageDialogs.h"
#include "PasswordPolicyDocument.h"
#include "QorAdminUtils.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

using namespace AdminUserFacade::Fields;

// Lower bound for generated passwords when the policy asks for less: a minimum of 4 still gives 6
// characters, a minimum of 10 gives 10.
constexpr int kShortestRandomPassword = 6;

// The object name makes the field reachable through findChild, as TZVEditUser does with "edtName".
// The maximum length also cuts text set by code, not just typed text.
QLineEdit* NewEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(maxLength);
    return edit;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QLabel* NewLabel(const char* name, const QString& caption, QWidget& field)
{
    auto* label = NewFieldLabel(caption, field);
    label->setObjectName(QLatin1String(name));
    return label;
}

void Warn(const QString& message)
{
    ShowMessageDlg(message, MsgDlgType::mtWarning, mbOK);
}

} // namespace

// The labels are created in the body, not in the initialiser list, because each one needs its
// field to exist already.
TZVFrameEditUser::TZVFrameEditUser(QWidget* parent)
    : QWidget(parent), edtName(NewEdit(this, "edtName", 50)), edtTitle(NewEdit(this, "edtTitle", 50)),
      edtInitial(NewEdit(this, "edtInitial", 3)), edtPhone(NewEdit(this, "edtPhone", 100)),
      edtMobilePhone(NewEdit(this, "edtMobilePhone", 100)), edtEmail(NewEdit(this, "edtEmail", 100)),
      edtPager(NewEdit(this, "edtPager", 100)), edtUserName(NewEdit(this, "edtUserName", 100)),
      cbActive(NewCheckBox(this, "cbActive", QStringLiteral("Active"))),
      cbSystemAdmin(NewCheckBox(this, "cbSystemAdmin", QStringLiteral("System administrator"))),
      cbWinUser(NewCheckBox(this, "cbWinUser", QStringLiteral("Use Windows authentication"))),
      cbPwNeverExpires(NewCheckBox(this, "cbPwNeverExpires", QStringLiteral("Password never expires"))),
      cbPwMustChange(NewCheckBox(this, "cbPwMustChange", QStringLiteral("User must change password at next logon"))),
      cbSSO(NewCheckBox(this, "cbSSO", QStringLiteral("Use single sign on"))),
      cbChangePassword(NewCheckBox(this, "cbChangePassword", QStringLiteral("Change password"))),
      EditPassword1(NewEdit(this, "EditPassword1", 100)), EditPassword2(NewEdit(this, "EditPassword2", 100)),
      LabelRandomPwd2(NewEdit(this, "LabelRandomPwd2", 100)), sbGetWinUser(new QToolButton(this))
{
    setObjectName(QStringLiteral("ZVFrameEditUser"));
    lblPassword1 = NewLabel("lblPassword1", QStringLiteral("&Password:"), *EditPassword1);
    lblPassword2 = NewLabel("lblPassword2", QStringLiteral("C&onfirm password:"), *EditPassword2);
    LabelRandomPwd1 = NewLabel("LabelRandomPwd1", QStringLiteral("Random password:"), *LabelRandomPwd2);
    for (QLineEdit* password : {EditPassword1, EditPassword2})
        password->setEchoMode(QLineEdit::Password);
    // A read-only line edit without a frame looks like a label, but its text can still be selected
    // and copied.
    LabelRandomPwd2->setReadOnly(true);
    LabelRandomPwd2->setFrame(false);
    LabelRandomPwd1->hide();
    LabelRandomPwd2->hide();
    sbGetWinUser->setObjectName(QStringLiteral("sbGetWinUser"));
    sbGetWinUser->setText(QStringLiteral("..."));
    sbGetWinUser->setEnabled(false);

    auto* userName = new QHBoxLayout;
    userName->addWidget(edtUserName);
    userName->addWidget(sbGetWinUser);
    auto* fields = new QFormLayout;
    fields->addRow(NewLabel("lblName", QStringLiteral("Na&me:"), *edtName), edtName);
    fields->addRow(NewLabel("lblTitle", QStringLiteral("Title:"), *edtTitle), edtTitle);
    fields->addRow(NewLabel("lblInitial", QStringLiteral("Initials:"), *edtInitial), edtInitial);
    fields->addRow(NewLabel("lblPhone", QStringLiteral("P&hone:"), *edtPhone), edtPhone);
    fields->addRow(NewLabel("lblMobilePhone", QStringLiteral("Mobile phone:"), *edtMobilePhone), edtMobilePhone);
    fields->addRow(NewLabel("lblEmail", QStringLiteral("Email:"), *edtEmail), edtEmail);
    fields->addRow(NewLabel("lblPager", QStringLiteral("Pager:"), *edtPager), edtPager);
    fields->addRow(NewLabel("lblUserName", QStringLiteral("&Username:"), *edtUserName), userName);
    auto* passwords = new QFormLayout;
    passwords->addRow(lblPassword1, EditPassword1);
    passwords->addRow(lblPassword2, EditPassword2);
    passwords->addRow(LabelRandomPwd1, LabelRandomPwd2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    for (QCheckBox* box : {cbActive, cbSystemAdmin, cbWinUser, cbSSO, cbPwNeverExpires, cbPwMustChange, cbChangePassword})
        layout->addWidget(box);
    layout->addLayout(passwords);
    layout->addStretch();

    // clicked is sent when the user clicks and not on setChecked, so ShowRecord and UpdateControls
    // can set the boxes without starting these handlers. Code that sets a box must therefore call
    // the handler itself.
    connect(cbChangePassword, &QCheckBox::clicked, this, [this] { ChangePasswordClick(); });
    for (QCheckBox* box : {cbWinUser, cbPwNeverExpires, cbPwMustChange, cbSSO})
        connect(box, &QCheckBox::clicked, this, [this] { UpdateControls(); });
    // textEdited reports typing and not setText, so filling in a generated password leaves it
    // visible, while the first typed character hides it.
    for (QLineEdit* password : {EditPassword1, EditPassword2})
        connect(password, &QLineEdit::textEdited, this, [this] {
            LabelRandomPwd1->hide();
            LabelRandomPwd2->hide();
        });
    connect(sbGetWinUser, &QToolButton::clicked, this, [this] { PickWindowsAccount(); });
}

// Fetches the minimum length that ChangePasswordClick needs, so LoadUser calls it before anything
// can generate a password.
void TZVFrameEditUser::LoadPasswordPolicy()
{
    const FacadeDataSet setting =
        CoAdminUser::CreateRemote(ServerName).Call(SessionTicket, AdminUserFacade::GetSetting, QStringLiteral("PasswordPolicy"));
    MinPasswordLength = PasswordPolicyOf(*setting)->GetMinPasswordLength();
}

// An id of 0 or less starts a new record; any other id must be found on the server. Errors are not
// caught here but reach the caller, and EditUser then shows them and does not open the dialog.
void TZVFrameEditUser::LoadUser()
{
    LoadPasswordPolicy();
    IsNew = UserID <= 0;
    const TRemoteFacade users = CoAdminUser::CreateRemote(ServerName);
    if (!IsNew) {
        m_user = users.Call(SessionTicket, AdminUserFacade::GetUser, UserID);
        // An empty result means that no user has this id, for instance because he was deleted
        // after the list was read.
        if (m_user->IsEmpty())
            throw Exception(QStringLiteral("Selected user not found"));
        m_user->First();
        ShowRecord();
        // The password boxes have to be set from the loaded flags here, because ShowRecord does
        // not touch their enabled state.
        UpdateControls();
        return;
    }
    m_user = users.Call(SessionTicket, AdminUserFacade::GetNewUser);
    // Opens the new row. It is not posted here, so it is still open for input when StoreRecord
    // writes the controls into it.
    m_user->Insert();
    // The defaults go into the record before ShowRecord, which would otherwise overwrite the boxes
    // with the record's own values.
    m_user->FieldByName(kSystemAdmin).SetAsBoolean(false);
    m_user->FieldByName(kActive).SetAsBoolean(true);
    m_user->FieldByName(kWinUser).SetAsBoolean(false);
    m_user->FieldByName(kPwNeverExpires).SetAsBoolean(false);
    m_user->FieldByName(kPwMustChange).SetAsBoolean(true);
    ShowRecord();
    // Single sign on gets no default in the record above, so the box is cleared after ShowRecord
    // has run.
    cbSSO->setChecked(false);
    cbChangePassword->setChecked(true);
    // setChecked sends no clicked signal, so the handler is called directly. It fills in a random
    // password and ends with UpdateControls, which is why this branch does not call that itself.
    ChangePasswordClick();
}

// Copies the current record to the controls. The password fields are left alone, since the
// password is not part of this record and is sent by a call of its own.
void TZVFrameEditUser::ShowRecord()
{
    const auto text = [this](const QString& field) { return m_user->FieldByName(field).AsString(); };
    const auto flag = [this](const QString& field) { return m_user->FieldByName(field).AsBoolean(); };
    edtName->setText(text(kName));
    edtTitle->setText(text(kTitle));
    edtInitial->setText(text(kInitial));
    edtPhone->setText(text(kPhoneNumber));
    edtMobilePhone->setText(text(kMobilePhone));
    edtEmail->setText(text(kEmail));
    edtPager->setText(text(kPager));
    edtUserName->setText(text(kUserName));
    cbActive->setChecked(flag(kActive));
    cbSystemAdmin->setChecked(flag(kSystemAdmin));
    cbWinUser->setChecked(flag(kWinUser));
    cbPwNeverExpires->setChecked(flag(kPwNeverExpires));
    cbPwMustChange->setChecked(flag(kPwMustChange));
    cbSSO->setChecked(flag(kSSO));
}

// Counterpart of ShowRecord: a field added to one has to be added to the other, or it is shown
// without being saved or saved without being shown.
void TZVFrameEditUser::StoreRecord()
{
    // A new record is still being inserted at the first save and is written as it stands. After a
    // Post the data set is back in browse state, so a loaded user, or a second attempt, needs Edit
    // first.
    if (m_user->State() == DataSetState::Browse)
        m_user->Edit();
    const auto setText = [this](const QString& field, const QLineEdit* edit) {
        m_user->FieldByName(field).SetAsString(edit->text());
    };
    const auto setFlag = [this](const QString& field, const QCheckBox* box) {
        m_user->FieldByName(field).SetAsBoolean(box->isChecked());
    };
    setText(kName, edtName);
    setText(kTitle, edtTitle);
    setText(kInitial, edtInitial);
    setText(kPhoneNumber, edtPhone);
    setText(kMobilePhone, edtMobilePhone);
    setText(kEmail, edtEmail);
    setText(kPager, edtPager);
    setText(kUserName, edtUserName);
    setFlag(kActive, cbActive);
    setFlag(kSystemAdmin, cbSystemAdmin);
    setFlag(kWinUser, cbWinUser);
    setFlag(kPwNeverExpires, cbPwNeverExpires);
    setFlag(kPwMustChange, cbPwMustChange);
    setFlag(kSSO, cbSSO);
    m_user->Post();
}

// Puts one generated password in both password fields and in the visible text, so the confirmation
// check in Validate passes without typing. Clearing the box keeps the texts, but UpdateControls
// then disables and hides them.
void TZVFrameEditUser::ChangePasswordClick()
{
    if (cbChangePassword->isChecked()) {
        const QString password = ConsoleHelpers::GeneratePassword(std::max(kShortestRandomPassword, MinPasswordLength));
        EditPassword1->setText(password);
        EditPassword2->setText(password);
        LabelRandomPwd2->setText(password);
        LabelRandomPwd1->show();
        LabelRandomPwd2->show();
    }
    UpdateControls();
}

// Derives the state of the controls from the check boxes and the password texts, so it can be
// called at any time and repeated without harm.
void TZVFrameEditUser::UpdateControls()
{
    const bool winUser = cbWinUser->isChecked();
    // Has to come before changePassword is read below; otherwise the password fields would stay
    // enabled for a Windows user. Clearing the Windows box later does not tick this one again.
    if (winUser)
        cbChangePassword->setChecked(false);
    cbChangePassword->setEnabled(!winUser);
    cbPwNeverExpires->setEnabled(!winUser);
    cbPwMustChange->setEnabled(!winUser);
    cbSSO->setEnabled(winUser);
    const bool changePassword = cbChangePassword->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{lblPassword1, EditPassword1, lblPassword2, EditPassword2,
                                                           LabelRandomPwd1, LabelRandomPwd2})
        widget->setEnabled(changePassword);
    // The random password is shown as long as it is still what the first field holds. If the user
    // has typed something else, a click on another box does not bring the outdated text back.
    const bool randomShown = changePassword && !LabelRandomPwd2->text().isEmpty() &&
                             LabelRandomPwd2->text() == EditPassword1->text();
    LabelRandomPwd1->setVisible(randomShown);
    LabelRandomPwd2->setVisible(randomShown);
    sbGetWinUser->setEnabled(winUser);
}

// Lets the user choose one Windows account and takes its details over into the form. Nothing is
// saved here; the values go to the server with SaveUser.
void TZVFrameEditUser::PickWindowsAccount()
{
    try {
        TZVAddWinUser dialog(this);
        dialog.SetMultiSelect(false);
        dialog.SetSession(SessionTicket, ServerName);
        dialog.LoadUsers();
        // An accepted dialog can still have no selection, and first() below needs at least one
        // entry.
        if (dialog.exec() != QDialog::Accepted || dialog.SelectedIndexes().isEmpty())
            return;
        const int index = dialog.SelectedIndexes().first();
        // The account name replaces the username in any case, while name, title and initials are
        // filled in just where the field is empty. With the name "Anna" already typed, the
        // account's full name is ignored.
        edtUserName->setText(dialog.GetAccountName(index));
        if (edtName->text().isEmpty())
            edtName->setText(dialog.GetFullName(index));
        if (edtTitle->text().isEmpty() && !dialog.GetTitle(index).isEmpty())
            edtTitle->setText(dialog.GetTitle(index));
        if (edtInitial->text().isEmpty() && !dialog.GetInitials(index).isEmpty())
            edtInitial->setText(dialog.GetInitials(index));
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

bool TZVFrameEditUser::UserNameExists()
{
    const int holder =
        CoAdminUser::CreateRemote(ServerName).Call(SessionTicket, AdminUserFacade::GetUserIDByUserName, edtUserName->text());
    // 0 means that nobody holds the name, and the user's own id is no conflict. For user 7, holder
    // 7 gives false and holder 9 gives true; for a new user any holder counts.
    return holder != 0 && holder != UserID;
}

// Shows at most one warning per attempt. The local checks come first, so the server is asked about
// the username when the form is otherwise complete. That call may throw, which OkClick catches.
bool TZVFrameEditUser::Validate()
{
    const bool changePassword = cbChangePassword->isChecked();
    // The array order decides which message wins. Two empty passwords are equal and would pass the
    // confirmation check, so the check for an empty one is needed and stands before it.
    const struct {
        bool failed;
        QString message;
    } checks[] = {
        {edtName->text().isEmpty(), QStringLiteral("You must supply a name.")},
        {edtUserName->text().isEmpty(), QStringLiteral("You must supply username")},
        {changePassword && EditPassword1->text().isEmpty(), QStringLiteral("You must supply password")},
        {changePassword && EditPassword1->text() != EditPassword2->text(), QStringLiteral("Wrong confirmation of password")},
    };
    for (const auto& check : checks) {
        if (check.failed) {
            Warn(check.message);
            return false;
        }
    }
    if (UserNameExists()) {
        Warn(QStringLiteral("Username already exists."));
        return false;
    }
    return true;
}

// Saves in two steps, the record and then the password. If the second is refused, the user already
// exists on the server, yet false is returned so that the dialog stays open for another password.
bool TZVFrameEditUser::SaveUser()
{
    try {
        StoreRecord();
        const TRemoteFacade users = CoAdminUser::CreateRemote(ServerName);
        const int savedId = users.Call(SessionTicket, AdminUserFacade::SaveUser, *m_user);
        if (IsNew) {
            // A later save (after a refused password) changes this user instead of adding one.
            UserID = savedId;
            IsNew = false;
            // StoreRecord has already posted the row, so it is opened once more to take the id
            // from the server. The next SaveUser then sends a record that names the existing user.
            m_user->Edit();
            m_user->FieldByName(kUserID).SetAsInteger(savedId);
            m_user->Post();
        }
        // Done before the password call, so that a refused password does not leave the saved
        // changes marked as pending.
        m_user->AcceptChanges();
        // Relies on UserID having been replaced above, because a new user has no valid id before
        // that.
        if (cbChangePassword->isChecked())
            users.Call(SessionTicket, AdminUserFacade::SetPassword, UserID, EditPassword1->text());
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
