/*
 * Runs the password policy node against a test server on each backend, from the edit dialog
 * through the facade to the database row and back to the node's rows. A scripted handler fills in
 * the modal dialog, and a second script answers message boxes and records them. Each test compares
 * what the node shows with what the server_settings table holds, so a failure on either side of
 * the save is noticed.
 */
#include "AdminUserNodeServer.h"
#include "ChildControls.h"
#include "EditPasswordPolicy.h"
#include "ModalDialogs.h"
#include "PasswordPolicyRootItem.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace qor {
namespace {

class PasswordPolicyNodeTest : public test::AdminUserNodeServer {
protected:
    void SetUp() override
    {
        AdminUserNodeServer::SetUp();
        // The base SetUp may skip the test; returning here keeps the node from calling a server
        // that was not set up.
        if (IsSkipped())
            return;
        m_node.Populate();
        m_node.SetExpanded(true);
    }

    // Joins each row's text and its sub-items with a bar, so a rule and its setting compare as one
    // string such as "Minimum password age|29 days".
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < m_node.ResultItems().Count(); ++i)
            rows << m_node.ResultItems().At(i).Text() + QLatin1Char('|') + m_node.ResultItems().At(i).SubItems().join(u'|');
        return rows;
    }

    // Reads the table directly, past the facade and the node. The value is expected as plain text
    // although the node sends a compressed blob; without a row the result is an empty string.
    QString StoredText()
    {
        return SqlQuery(Db(), QStringLiteral("SELECT value FROM server_settings WHERE name = 'PasswordPolicy'"))
            .ExecScalar()
            .toString();
    }

    // In the next "Password policy": the minimum length 8, the maximum age 30 and the minimum
    // age 45, then OK.
    static void SetRulesOnNextDialog()
    {
        // The handler has to be registered before EditPolicy is called, because exec() does not
        // return until the dialog is closed.
        test::OnNextModal<TfrmEditPasswordPolicy>([](TfrmEditPasswordPolicy& dialog) {
            for (const char* box : {"cbMinLen", "cbMaxAge", "cbMinAge"})
                test::Control<QCheckBox>(dialog, box)->setChecked(true);
            test::Control<QSpinBox>(dialog, "seMinLen")->setValue(8);
            test::Control<QSpinBox>(dialog, "seMaxAge")->setValue(30);
            test::Control<QSpinBox>(dialog, "seMinAge")->setValue(45);
            test::Control<QPushButton>(dialog, "OKBtn")->click();
        });
    }

    // m_server belongs to the base class and so exists before this initializer runs. The node is
    // built before SetUp, which works because its constructor makes no server call.
    TPasswordPolicyRootItem& m_node = m_server.ScopeItems().Add<TPasswordPolicyRootItem>();
    test::ScriptedDialogs m_dialogs;
};

TEST_P(PasswordPolicyNodeTest, WithoutAStoredPolicyEveryRuleIsDisabled)
{
    EXPECT_EQ(Rows(),
              (QStringList{QStringLiteral("Minimum password length|Disabled"), QStringLiteral("Maximum password age|Disabled"),
                           QStringLiteral("Minimum password age|Disabled"), QStringLiteral("Enforce password history|Disabled"),
                           QStringLiteral("Password must meet complexity requirements|Disabled")}));
}

TEST_P(PasswordPolicyNodeTest, EditingSavesThePolicyOnTheServerAndShowsItsRules)
{
    SetRulesOnNextDialog();

    m_node.EditPolicy();

    // The minimum age of 45 was entered against a maximum of 30, so it is held one day below the
    // maximum: 30 - 1 = 29. The two rules left alone are written too, as 0 and False.
    EXPECT_EQ(StoredText(), QStringLiteral("MinPasswordAge=29\r\nMinPasswordLength=8\r\nMaxPasswordAge=30\r\n"
                                           "EnforcePasswordHistory=0\r\nComplexPassword=False\r\n"));
    EXPECT_EQ(Rows(),
              (QStringList{QStringLiteral("Minimum password length|8 characters"), QStringLiteral("Maximum password age|30 days"),
                           QStringLiteral("Minimum password age|29 days"), QStringLiteral("Enforce password history|Disabled"),
                           QStringLiteral("Password must meet complexity requirements|Disabled")}));
    // No message box may have appeared, since EditPolicy reports failures that way instead of
    // throwing.
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_P(PasswordPolicyNodeTest, AUnitAdministratorIsShownTheServersRefusalAndNothingIsStored)
{
    m_server.SetSessionTicket(m_nina);
    SetRulesOnNextDialog();
    // The answer is queued beforehand because the refusal is shown while EditPolicy is still
    // running.
    m_dialogs.AnswerMessage(mrOk);

    m_node.EditPolicy();

    // ASSERT stops the test here if no message came, so the index below is not read from an empty
    // list.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text,
              QStringLiteral("Only a system administrator may change a system administrator or the password policy"));
    EXPECT_TRUE(StoredText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, PasswordPolicyNodeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
