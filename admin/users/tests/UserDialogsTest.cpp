/*
 * Drives the user dialog and the user picker as an operator would, finding child controls by
 * object name, typing and clicking, and then reads the outcome from the database or through the
 * facade. Dialogs that a test constructs itself are not run modally, so a click on OK returns
 * straight to the test, which looks at result(). Replies to message boxes have to be set up before
 * the click that raises the box. Every test runs once per backend.
 */
#include "AdminUserFacade.h"
#include "AdminUserServer.h"
#include "ChildControls.h"
#include "CodeGrid.h"
#include "DataSetField.h"
#include "EditUser.h"
#include "FacadeProxy.h"
#include "FrameEditUser.h"
#include "FrameEditUserCode.h"
#include "Passwords.h"
#include "ScriptedDialogs.h"
#include "SelectUsers.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "Zlib.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AdminUserFacade::Fields;

class UserDialogsTest : public test::AdminUserServer {
protected:
    QString Server() const { return QString::fromLatin1(kEmbeddedServerName); }

    // Only inserts and never replaces, so a test that goes through several policies has to empty
    // server_settings between them.
    void StorePolicy(const QString& text)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO server_settings (name, value) VALUES ('PasswordPolicy', :text)"))
            .Bind(QStringLiteral("text"), text)
            .Exec();
    }

    // A missing control, or one of another type, records a failure with its name and yields null.
    // An ASSERT would not compile here, because it returns without a value from the enclosing
    // function.
    template <typename T>
    static T* Control(const QWidget& parent, const char* name)
    {
        T* control = parent.findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    static QLineEdit* Edit(const QWidget& parent, const char* name) { return Control<QLineEdit>(parent, name); }
    static void Type(const QWidget& parent, const char* name, const QString& text)
    {
        // The field is cleared first because keyClicks adds to the text that is there, such as a
        // generated password or a stored title. Key events also raise textEdited, which setText
        // would not.
        QLineEdit* edit = Edit(parent, name);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // Karin Lund, login karin, with the password typed twice.
    static void TypeNewUser(const QWidget& dialog, const QString& password)
    {
        Type(dialog, "edtName", QStringLiteral("Karin Lund"));
        Type(dialog, "edtUserName", QStringLiteral("karin"));
        // Both fields start out with the generated password, so both have to be replaced for the
        // confirmation to match.
        Type(dialog, "EditPassword1", password);
        Type(dialog, "EditPassword2", password);
    }
    // The OK handling runs inside click(). Afterwards result() is Accepted if the dialog closed
    // with a save; if it stayed open, result() is still Rejected, the value a QDialog starts with.
    static void ClickOk(const QDialog& dialog) { Control<QPushButton>(dialog, "btnOK")->click(); }

    // Reads the hash itself, so that a test can check a plain password against it with
    // VerifyPassword, or compare it before and after a save to show that the password was left
    // alone.
    QString StoredHash(int userId)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT password_hash FROM users WHERE user_id = :user"))
            .Bind(QStringLiteral("user"), userId)
            .ExecScalar()
            .toString();
    }
    FacadeDataSet StoredUser(int userId)
    {
        FacadeDataSet user = FacadeProxy::Call(Sys(), AdminUserFacade::GetUser, userId);
        // Moves to the first row, so that callers can read fields at once.
        user->First();
        return user;
    }

    // A code system of users; its id.
    int AddUserCodeTerm(const QString& name, const QString& description)
    {
        const int termId = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name, description) VALUES (:name, :text) "
                                                         "RETURNING term_id"))
                               .Bind(QStringLiteral("name"), name)
                               .Bind(QStringLiteral("text"), description)
                               .ExecScalar()
                               .toInt();
        // This row ties the term to people; 'person' is also the scope under which StoredCodes
        // looks for values.
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES ('person', :term)"))
            .Bind(QStringLiteral("term"), termId)
            .Exec();
        return termId;
    }
    // "TermID=Code" of the user's stored codes.
    QStringList StoredCodes(int userId)
    {
        QStringList codes;
        // The order by term makes the list comparable as a whole. Codes come out with their
        // blanks: ' P-7' stored for term 5 gives "5= P-7".
        SqlQuery query(Db(), QStringLiteral("SELECT term_id, code FROM report_code_values WHERE scope = 'person' "
                                            "AND owner_id = :user ORDER BY term_id"));
        query.Bind(QStringLiteral("user"), userId).Exec();
        while (query.Next())
            codes << QStringLiteral("%1=%2").arg(query.Value(0).toInt()).arg(query.Value(1).toString());
        return codes;
    }

    // Keeps every scripted message in Calls(), so an empty Calls() serves as proof that a save
    // went through without a message.
    test::ScriptedDialogs m_dialogs;
};

// No policy and a minimum of 4 both give 6 characters, while a minimum of 11 gives 11: in these
// cases the policy lengthens the suggested password but does not shorten it below 6.
TEST_P(UserDialogsTest, ANewUserOpensWithARandomPasswordOfThePolicysLengthShownUntilOneIsTyped)
{
    const struct {
        QString policy;
        int length;
    } cases[] = {{QString(), 6},
                 {QStringLiteral("MinPasswordLength=4\r\n"), 6},
                 {QStringLiteral("MinPasswordLength=11\r\n"), 11}};
    for (const auto& c : cases) {
        // Each case starts without settings, so the row stored for the case before cannot decide
        // the length.
        SqlQuery(Db(), QStringLiteral("DELETE FROM server_settings")).Exec();
        if (!c.policy.isEmpty())
            StorePolicy(c.policy);
        // Id 0 opens the dialog for a user that does not exist yet.
        TZVEditUser dialog(0, m_sys, Server());
        dialog.Load();
        // isVisible is true only when all ancestors are shown too, so the label checks below need
        // the dialog on screen.
        dialog.show();

        const QString password = Edit(dialog, "EditPassword1")->text();
        EXPECT_EQ(password.size(), c.length) << c.policy.toStdString();
        EXPECT_EQ(Edit(dialog, "EditPassword2")->text(), password);
        // Named like a label, but it is a line edit that repeats the generated password.
        EXPECT_EQ(Edit(dialog, "LabelRandomPwd2")->text(), password);
        EXPECT_TRUE(Control<QCheckBox>(dialog, "cbChangePassword")->isChecked());
        EXPECT_TRUE(Control<QCheckBox>(dialog, "cbPwMustChange")->isChecked());
        EXPECT_TRUE(Control<QCheckBox>(dialog, "cbActive")->isChecked());
        EXPECT_TRUE(Control<QLabel>(dialog, "LabelRandomPwd1")->isVisible());
        EXPECT_TRUE(test::LabelsWithoutBuddies(dialog).isEmpty()) << test::LabelsWithoutBuddies(dialog).join(u',').toStdString();
        // Leaves a picture in the working directory, which each case overwrites; the check itself
        // is only that it could be saved.
        EXPECT_TRUE(dialog.grab().save(QStringLiteral("edit-user.png")));
        // One typed character is enough to hide the generated password, as it is then no longer
        // the one that would be saved.
        Type(dialog, "EditPassword1", QStringLiteral("x"));
        EXPECT_FALSE(Control<QLabel>(dialog, "LabelRandomPwd1")->isVisible());
        EXPECT_FALSE(Edit(dialog, "LabelRandomPwd2")->isVisible());
    }
}

// The first OK stores the user but not the password: the 8 characters of Short7pw fail the minimum
// of 10 after the user's row exists. The second OK therefore has to update that same user instead
// of adding another, or its login would already be taken.
TEST_P(UserDialogsTest, ANewUserIsSavedWithThePasswordShownAndThePolicysRefusalKeepsTheDialogOpen)
{
    StorePolicy(QStringLiteral("MinPasswordLength=10\r\n"));
    TZVEditUser dialog(0, m_sys, Server());
    dialog.Load();
    TypeNewUser(dialog, QStringLiteral("Short7pw"));
    m_dialogs.AnswerMessage(mrOk);

    ClickOk(dialog);

    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls()[0].text.contains(QStringLiteral("at least 10 characters")))
        << m_dialogs.Calls()[0].text.toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the dialog stays open";
    const int userId = UserIdOf(QStringLiteral("karin"));
    ASSERT_NE(userId, 0);
    // The user exists by now, so this shows that the refused password did not reach the row.
    EXPECT_FALSE(VerifyPassword(StoredHash(userId), QStringLiteral("Short7pw")));

    Type(dialog, "EditPassword1", QStringLiteral("Longer7password"));
    Type(dialog, "EditPassword2", QStringLiteral("Longer7password"));
    ClickOk(dialog);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.UserFrame().UserID, userId);
    EXPECT_TRUE(VerifyPassword(StoredHash(userId), QStringLiteral("Longer7password")));
    // The fixture has four users, so five means that Karin was inserted once.
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("users")), 5) << "the second OK saved the same user";
}

// Each case breaks one rule and satisfies the others, so its message can only come from that rule.
// The fourth pair of passwords differs only in the case of the first letter, which makes the
// comparison case-sensitive; the last case takes the login of an existing user.
TEST_P(UserDialogsTest, ValidationKeepsTheDialogOpenWithTheFirstFailingChecksMessage)
{
    const struct {
        QString name;
        QString userName;
        QString password1;
        QString password2;
        QString message;
    } cases[] = {
        {QString(), QStringLiteral("karin"), QStringLiteral("pw"), QStringLiteral("pw"),
         QStringLiteral("You must supply a name.")},
        {QStringLiteral("Karin"), QString(), QStringLiteral("pw"), QStringLiteral("pw"),
         QStringLiteral("You must supply username")},
        {QStringLiteral("Karin"), QStringLiteral("karin"), QString(), QString(), QStringLiteral("You must supply password")},
        {QStringLiteral("Karin"), QStringLiteral("karin"), QStringLiteral("Secret1a"), QStringLiteral("secret1a"),
         QStringLiteral("Wrong confirmation of password")},
        {QStringLiteral("Karin"), QStringLiteral("anna"), QStringLiteral("Secret1a"), QStringLiteral("Secret1a"),
         QStringLiteral("Username already exists.")},
    };
    for (const auto& c : cases) {
        TZVEditUser dialog(0, m_sys, Server());
        dialog.Load();
        Type(dialog, "edtName", c.name);
        Type(dialog, "edtUserName", c.userName);
        // Typing an empty text still clears the field, which is how the third case gets rid of the
        // generated password.
        Type(dialog, "EditPassword1", c.password1);
        Type(dialog, "EditPassword2", c.password2);
        m_dialogs.AnswerMessage(mrOk);
        ClickOk(dialog);
        // Calls() grows through the loop, so the message of this case is the last one.
        EXPECT_EQ(m_dialogs.Calls().back().text, c.message);
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.message.toStdString();
    }
    // Unlike a password refused by the policy, these refusals come before anything is stored: the
    // four users of the fixture remain.
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("users")), 4);
}

// Saving Anna under her unchanged login must not count as a duplicate username. Change password
// starts unchecked for an existing user, unlike for a new one, so her password fields are disabled
// and her hash has to survive the save.
TEST_P(UserDialogsTest, AnExistingUsersPropertiesAreEditedAndSavedUnderItsOwnUsername)
{
    const QString hashBefore = StoredHash(m_annaUserId);
    TZVEditUser dialog(m_annaUserId, m_sys, Server());
    dialog.Load();
    EXPECT_EQ(Edit(dialog, "edtName")->text(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(Edit(dialog, "edtUserName")->text(), QStringLiteral("anna"));
    EXPECT_FALSE(Control<QCheckBox>(dialog, "cbChangePassword")->isChecked());
    EXPECT_FALSE(Edit(dialog, "EditPassword1")->isEnabled());
    Type(dialog, "edtTitle", QStringLiteral("Doctor"));
    Type(dialog, "edtEmail", QStringLiteral("anna@example.org"));
    // A click toggles, so the check for true after the save relies on the box being unchecked for
    // Anna at first.
    Control<QCheckBox>(dialog, "cbPwNeverExpires")->click();

    ClickOk(dialog);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const FacadeDataSet stored = StoredUser(m_annaUserId);
    EXPECT_EQ(stored->FieldByName(kTitle).AsString(), QStringLiteral("Doctor"));
    EXPECT_EQ(stored->FieldByName(kEmail).AsString(), QStringLiteral("anna@example.org"));
    EXPECT_TRUE(stored->FieldByName(kPwNeverExpires).AsBoolean());
    EXPECT_EQ(StoredHash(m_annaUserId), hashBefore) << "no password without Change password";
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// Change password starts checked for a new user, so choosing Windows authentication has to uncheck
// it as well as disable it: the password fields were filled when the dialog loaded, and nobody
// empties them here.
TEST_P(UserDialogsTest, WindowsAuthenticationUnchecksChangePasswordSoNoPasswordIsSent)
{
    TZVEditUser dialog(0, m_sys, Server());
    dialog.Load();
    auto* changePassword = Control<QCheckBox>(dialog, "cbChangePassword");
    auto* sso = Control<QCheckBox>(dialog, "cbSSO");
    EXPECT_FALSE(sso->isEnabled());

    Control<QCheckBox>(dialog, "cbWinUser")->click();

    EXPECT_FALSE(changePassword->isChecked());
    EXPECT_FALSE(changePassword->isEnabled());
    EXPECT_FALSE(Control<QCheckBox>(dialog, "cbPwMustChange")->isEnabled());
    EXPECT_TRUE(sso->isEnabled());
    EXPECT_TRUE(Control<QWidget>(dialog, "sbGetWinUser")->isEnabled());
    Type(dialog, "edtName", QStringLiteral("John Doe"));
    Type(dialog, "edtUserName", QStringLiteral("CLINIC\\jdoe"));
    ClickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const int userId = dialog.UserFrame().UserID;
    EXPECT_TRUE(StoredUser(userId)->FieldByName(kWinUser).AsBoolean());
    // An empty hash shows that the generated password was not stored along with the user.
    EXPECT_TRUE(StoredHash(userId).isEmpty());
}

// The grid has one row per code system, with the name in column 0 and the code in column 1. Row 0
// goes from empty to ' P-7' and keeps its leading blank. Row 1 goes from 'R-1' to three blanks,
// which counts as no code and removes the stored value, so a single code is left.
TEST_P(UserDialogsTest, TheUserCodesPageKeepsACodePerCodeSystemAsTypedAndABlankCodeRemovesIt)
{
    // One term has a description and the other has none, which covers both forms of the tooltip
    // checked below.
    const int provider = AddUserCodeTerm(QStringLiteral("Provider number"), QStringLiteral("The national register"));
    const int prescriber = AddUserCodeTerm(QStringLiteral("Prescriber code"), QString());
    SqlQuery(Db(), QStringLiteral(
                       "INSERT INTO report_code_values (scope, owner_id, term_id, code) VALUES ('person', :user, :term, 'R-1')"))
        .Bind(QStringLiteral("user"), m_annaUserId)
        .Bind(QStringLiteral("term"), prescriber)
        .Exec();
    TZVEditUser dialog(m_annaUserId, m_sys, Server());
    dialog.Load();
    const auto* pages = Control<QTabWidget>(dialog, "pcUser");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(1), QStringLiteral("User codes"));
    EXPECT_EQ(pages->currentIndex(), 0);
    QTableWidget& grid = dialog.CodeFrame().CodeGrid();
    // item() gives null for a cell outside the table, so the row count has to hold before cells
    // are read.
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("Provider number"));
    EXPECT_EQ(grid.item(0, 0)->toolTip(), QStringLiteral("Provider number\r\nThe national register"));
    EXPECT_EQ(grid.item(1, 0)->toolTip(), QStringLiteral("Prescriber code"));
    EXPECT_EQ(grid.item(0, 1)->text(), QString());
    EXPECT_EQ(grid.item(1, 1)->text(), QStringLiteral("R-1"));
    grid.item(0, 1)->setText(QStringLiteral(" P-7"));
    grid.item(1, 1)->setText(QStringLiteral("   "));

    ClickOk(dialog);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(StoredCodes(m_annaUserId), QStringList{QStringLiteral("%1= P-7").arg(provider)});
}

// A code is stored with the user's id as its owner, and a new user has no id until it is saved.
// The first OK creates the user but fails on the password, and the codes wait for the OK that
// succeeds.
TEST_P(UserDialogsTest, ANewUsersCodesAreSavedUnderItsNewIdAndNotBeforeTheUserIs)
{
    const int provider = AddUserCodeTerm(QStringLiteral("Provider number"), QString());
    StorePolicy(QStringLiteral("MinPasswordLength=10\r\n"));
    TZVEditUser dialog(0, m_sys, Server());
    dialog.Load();
    TypeNewUser(dialog, QStringLiteral("Short7pw"));
    dialog.CodeFrame().CodeGrid().item(0, 1)->setText(QStringLiteral("P-1"));
    m_dialogs.AnswerMessage(mrOk);

    ClickOk(dialog);

    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the refused password keeps the dialog open";
    const int userId = UserIdOf(QStringLiteral("karin"));
    ASSERT_GT(userId, 0);
    EXPECT_TRUE(StoredCodes(userId).isEmpty());
    // Zero is the id the dialog was opened with, so codes saved too early would turn up under it.
    EXPECT_TRUE(StoredCodes(0).isEmpty());

    Type(dialog, "EditPassword1", QStringLiteral("Long7password"));
    Type(dialog, "EditPassword2", QStringLiteral("Long7password"));
    ClickOk(dialog);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.UserFrame().UserID, userId) << "the second OK saved the same user";
    EXPECT_EQ(StoredCodes(userId), QStringList{QStringLiteral("%1=P-1").arg(provider)});
}

TEST_P(UserDialogsTest, EditUserOfAnUnknownIdShowsThatTheUserIsNotFound)
{
    // An id well past Bo's, which no user of the fixture has.
    int userId = m_boUserId + 100;
    m_dialogs.AnswerMessage(mrOk);

    // EditUser reports the missing user in a message of its own and tells its caller by returning
    // false.
    EXPECT_FALSE(EditUser(userId, m_sys, Server()));

    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Selected user not found"));
}

TEST_P(UserDialogsTest, ThePickerOffersActiveUsersNotLeftOutOfAllUnitsOrOfTheFixedUnit)
{
    test::CoreRows rows(Db());
    // An inactive member of Norrby, who would appear both under all units and under Norrby if the
    // picker did not filter on active users.
    const int gone = rows.AddUser({.loginName = QStringLiteral("gone"), .password = QStringLiteral("x"), .active = false});
    rows.AddUserData(gone, QStringLiteral("Gone User"));
    rows.AddMembership(gone, m_norrby);
    // Takes the texts in the order of the list, so the comparisons below cover the sorting as
    // well.
    const auto entries = [](const TZVAddUsers& dialog) {
        const auto* list = Control<QListWidget>(dialog, "lbUsers");
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    };

    // The third argument holds the users to leave out, here Nina, and the fourth the unit to fix,
    // with 0 for none.
    TZVAddUsers all(m_sys, Server(), {m_ninaUserId}, 0, true);
    EXPECT_EQ(entries(all), (QStringList{QStringLiteral("Anna Berg"), QStringLiteral("Bo Ek"), QStringLiteral("Sys Admin")}));
    auto* units = Control<QComboBox>(all, "cbUnits");
    EXPECT_TRUE(units->isEnabled());
    EXPECT_EQ(units->currentText(), QStringLiteral("All units"));
    // Choosing a unit narrows the list at once; of the three users offered, only Bo belongs to
    // Söderby.
    units->setCurrentIndex(units->findText(QStringLiteral("Söderby")));
    EXPECT_EQ(entries(all), QStringList{QStringLiteral("Bo Ek")});

    TZVAddUsers fixed(m_sys, Server(), {m_annaUserId}, m_norrby, true);
    EXPECT_FALSE(Control<QComboBox>(fixed, "cbUnits")->isEnabled());
    EXPECT_EQ(Control<QComboBox>(fixed, "cbUnits")->currentText(), QStringLiteral("Norrby"));
    EXPECT_EQ(entries(fixed), (QStringList{QStringLiteral("Nina Norrby"), QStringLiteral("Sys Admin")}));
    auto* list = Control<QListWidget>(fixed, "lbUsers");
    // The rows are selected from the bottom up, to show that Selected() returns them in list order
    // and not in the order of selection. Both stay selected only because the list allows more than
    // one.
    list->item(1)->setSelected(true);
    list->item(0)->setSelected(true);
    EXPECT_EQ(fixed.Selected(),
              (QList<PickedUser>{{QStringLiteral("Nina Norrby"), m_ninaUserId}, {QStringLiteral("Sys Admin"), m_sysUserId}}));
}

// TEST_P only describes the tests; this line creates the runs, one per backend.
INSTANTIATE_TEST_SUITE_P(Backends, UserDialogsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
