/*
 * Runs the pickers for cash register, economy module, agreement and summation type against seeded
 * rows, with the modal dialogs answered from code. A test seeds rows, arms the answer to the
 * coming dialog, calls the picker, and then checks the return value, the session or output
 * argument, and how many rows the dialog offered. That row count stays at -1 when no dialog
 * opened, which is how the tests tell a direct pick from a choice. Two further tests look at the
 * forms themselves, without running them modally.
 */
#include "DataSet.h"
#include "EconomySelectionForms.h"
#include "EconomySessionTest.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

class EconomySelectionTest : public test::EconomySessionTest {
protected:
    // Chooses the row of the next dialog of the class and answers it with OK, or cancels it.
    template <typename Form>
    void OnNextChoice(int row, bool ok = true)
    {
        // The handler has to be armed before the picker is called, since the picker doesn't return
        // until its modal dialog is closed. The row count is stored before the dialog is answered,
        // so a cancelled dialog is counted too.
        test::OnNextModal<Form>([this, row, ok](Form& form) {
            m_shown = form.Grid().topLevelItemCount();
            form.Grid().setCurrentItem(form.Grid().topLevelItem(row));
            ok ? form.accept() : form.reject();
        });
    }

    // Removes only the links between users and registers. The registers and modules stay, so the
    // pickers come up empty because nobody is assigned to a desk.
    void RemoveUsers() { SqlQuery(Db(), QStringLiteral("DELETE FROM ec_cash_register_users")).Exec(); }

    test::ScriptedDialogs m_dialogs;
    int m_shown = -1; // rows of the dialog shown, -1 for none
};

TEST_P(EconomySelectionTest, OneCashRegisterIsTakenWhateverWasAskedForAndSeveralAreChosenFrom)
{
    // The numbers in asked and expected are indexes into desks, not database ids: 2 means m_desk2
    // and 0 means no register. In the first case, asked 2 gives m_desk2 with no dialog, so
    // shownRows is -1 and the name expected is "Desk 2". In the third, asked 0 opens a dialog of
    // two rows, and row 1 is again desk 2.
    const struct Case {
        const char* what;
        bool oneRegister;
        int asked;     // 0: the user chooses
        int chosenRow; // in the dialog
        bool ok;
        bool result;
        int shownRows; // -1: no dialog
        int expected;  // 0: unchanged
    } cases[] = {
        {"two, the second asked for", false, 2, 0, true, true, -1, 2},
        {"two, one that is not hers asked for", false, 9999, 0, true, false, -1, 0},
        {"two, the second chosen", false, 0, 1, true, true, 2, 2},
        {"two, the dialog cancelled", false, 0, 1, false, false, 2, 0},
        {"one (the last case: desk 2 loses its user), another asked for", true, 9999, 0, true, true, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The deletion isn't undone within the loop, so this case must stay last: the cases before
        // it need both desks.
        if (c.oneRegister)
            SqlQuery(Db(), QStringLiteral("DELETE FROM ec_cash_register_users WHERE ec_cash_reg_id = :desk"))
                .Bind(QStringLiteral("desk"), m_desk2)
                .Exec();
        const int desks[] = {0, m_desk1, m_desk2};
        // Each case gets a new session. An unchanged session therefore shows as zero ids and an
        // empty name, not as what the previous case picked.
        TThisEcSession session(m_frameData);
        m_shown = -1;
        if (c.shownRows >= 0)
            OnNextChoice<TFormOpenCashRegister>(c.chosenRow, c.ok);
        // 9999 is a marker in the table for m_deskS, a register that exists but isn't among
        // Anna's. It is swapped here because it can't be used as an index into desks.
        const int asked = c.asked == 9999 ? m_deskS : desks[c.asked];
        EXPECT_EQ(SelectCashRegister(session, asked), c.result);
        EXPECT_EQ(m_shown, c.shownRows);
        EXPECT_EQ(session.EcCashRegID, desks[c.expected]);
        EXPECT_EQ(session.EcCashRegName, c.expected ? QStringLiteral("Desk %1").arg(c.expected) : QString());
        EXPECT_EQ(session.EcModuleID, c.expected ? m_clinic : 0);
        EXPECT_EQ(session.UserID, c.expected ? m_annaUserId : 0);
        EXPECT_FALSE(session.IsOpen);
    }
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_P(EconomySelectionTest, TheCashRegistersOfferedAreThoseOfTheSessionsModule)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    const int chair = AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    m_session->EcModuleID = qint16(dental);
    // Dental has one register, so it is taken at once and no dialog answer is armed. Anna's two
    // desks in the clinic must not be offered while the session is on Dental.
    EXPECT_TRUE(SelectCashRegister(*m_session, 0));
    EXPECT_EQ(m_session->EcCashRegID, chair);

    m_session->EcModuleID = qint16(m_clinic);
    // Back on the clinic, the dialog must list its two desks and not Dental's "Chair", which would
    // make three rows.
    OnNextChoice<TFormOpenCashRegister>(0);
    EXPECT_TRUE(SelectCashRegister(*m_session, 0));
    EXPECT_EQ(m_shown, 2);
    EXPECT_EQ(m_session->EcCashRegID, m_desk1);
}

TEST_P(EconomySelectionTest, TheModulesOfTheUnitsCashRegistersAreChosenFrom)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO ec_module_code_rules (ec_module_id, ec_unit_code) VALUES (:module, 'M:O')"))
        .Bind(QStringLiteral("module"), m_clinic)
        .Exec();
    // 77 is a marker: picking a module must fill in the module and the user but leave the register
    // id alone.
    m_session->EcCashRegID = 77;
    EXPECT_TRUE(SelectEconomyModule(*m_session));
    EXPECT_EQ(m_session->EcModuleID, m_clinic);
    EXPECT_EQ(m_session->EcModuleName, QStringLiteral("Clinic"));
    EXPECT_EQ(m_session->UserID, m_annaUserId);
    EXPECT_EQ(m_session->EcCashRegID, 77);
    // The rule inserted above must be available on the session once the module is picked.
    EXPECT_EQ(m_session->ModuleCodeRules().RecordCount(), 1);

    const int dental = AddEcModule(QStringLiteral("Dental"));
    // A second module with a register at the unit makes the picker ask. Row 0 is expected to be
    // Dental, although "Clinic" comes before it by name; it is the register name "A chair" that
    // comes before the "Desk" ones.
    AddCashRegister(dental, m_norrby, QStringLiteral("A chair"), {m_annaUserId});
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        TThisEcSession session(m_frameData);
        OnNextChoice<TFormSelectEcModule>(0, ok);
        EXPECT_EQ(SelectEconomyModule(session), ok);
        EXPECT_EQ(m_shown, 2);
        EXPECT_EQ(session.EcModuleID, ok ? dental : 0);
    }
}

TEST_P(EconomySelectionTest, WithoutCashRegistersTheUserIsTold)
{
    RemoveUsers();
    // One answer for each of the two calls below. The recorded calls are then checked in the same
    // order, module first and register second.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    EXPECT_FALSE(SelectEconomyModule(*m_session));
    EXPECT_FALSE(SelectCashRegister(*m_session, 0));
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].caption, QStringLiteral("Open economy application"));
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("No economy application available on current unit or to current user"));
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_EQ(m_dialogs.Calls()[1].caption, QStringLiteral("Open cash register"));
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("No cash registers available on current unit or to current user"));
    EXPECT_EQ(m_session->EcModuleID, 0);
}

TEST_P(EconomySelectionTest, TheDialogsShowTheirColumnsAndADoubleClickChooses)
{
    const FacadeDataSet registers = FacadeProxy::Call(Anna(), EcClientFacade::GetUnitCashRegisters, m_norrby);
    TFormOpenCashRegister form;
    // The rows are handed to the form directly, so the form can be examined without a modal loop
    // or a picker around it.
    form.ShowRows(*registers);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Open cash register"));
    EXPECT_EQ(form.HelpContext(), 113024);
    EXPECT_EQ(form.Grid().headerItem()->text(1), QStringLiteral("Cash register"));
    EXPECT_EQ(form.Grid().headerItem()->text(2), QStringLiteral("Module"));
    ASSERT_EQ(form.Grid().topLevelItemCount(), 2);
    EXPECT_EQ(form.Grid().topLevelItem(1)->text(1), QStringLiteral("Desk 2"));
    // The first row is selected before any click, so accepting the dialog at once still gives a
    // row.
    EXPECT_EQ(form.SelectedRow(), 0);
    // The signal is emitted by hand in place of a real double click. It must close the form as
    // accepted, just as OK would.
    emit form.Grid().itemDoubleClicked(form.Grid().topLevelItem(1), 0);
    EXPECT_EQ(form.result(), QDialog::Accepted);

    TFormSelectEcModule modules;
    EXPECT_EQ(modules.windowTitle(), QStringLiteral("Select module"));
    EXPECT_EQ(modules.HelpContext(), 113029);
    EXPECT_EQ(modules.Grid().headerItem()->text(0), QStringLiteral("#"));
}

TEST_P(EconomySelectionTest, AnAgreementIsChosenAmongTheActiveOnesOfTheModuleOrTheCompany)
{
    // Adds an agreement and returns its id. A null address makes one that is not tied to a
    // company, such as "Region".
    const auto addContract = [this](int ecModuleId, const char* name, const QVariant& addressId, bool active) {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name, address_id, active) VALUES "
                                             "(:module, :name, :address, :active) RETURNING ec_contract_id"))
            .Bind(QStringLiteral("module"), ecModuleId)
            .Bind(QStringLiteral("name"), QString::fromLatin1(name))
            .Bind(QStringLiteral("address"), addressId)
            .Bind(QStringLiteral("active"), active)
            .ExecScalar()
            .toInt();
    };
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    const int region = addContract(m_clinic, "Region", QVariant(), true);
    const int county = addContract(m_clinic, "County", 40, true);
    // "Retired" shares module and address with "County" and differs in being inactive, while
    // "Dental region" is active but in another module. Neither may be offered, so the clinic gives
    // two rows and address 40 gives one.
    addContract(m_clinic, "Retired", 40, false);
    addContract(dental, "Dental region", QVariant(), true);

    const struct Case {
        const char* what;
        int addressId;
        int chosenRow;
        bool ok;
        int shownRows;
        int result; // the agreement chosen, 0 for none
    } cases[] = {
        {"the module's active agreements", 0, 1, true, 2, region},
        {"the company's", 40, 0, true, 1, county},
        {"cancelled", 0, 0, false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_shown = -1;
        OnNextChoice<TFormSelectEcContract>(c.chosenRow, c.ok);
        // -7 can't be a real id, so it shows whether a cancelled choice left the output argument
        // untouched.
        int ecContractId = -7;
        EXPECT_EQ(SelectEcContract(Anna(), m_clinic, ecContractId, c.addressId), c.result > 0);
        EXPECT_EQ(m_shown, c.shownRows);
        EXPECT_EQ(ecContractId, c.result > 0 ? c.result : -7);
    }

    m_dialogs.AnswerMessage(mrOk);
    int unchanged = 5;
    // No agreement has address 41. "Region", which has no address, isn't offered in its place: the
    // user gets a message and the argument keeps its 5.
    EXPECT_FALSE(SelectEcContract(Anna(), m_clinic, unchanged, 41));
    EXPECT_EQ(unchanged, 5);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].caption, QStringLiteral("Select agreement"));
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("No active agreements found."));
    // A refused facade call must reach the caller as an error with its code, not as a message box
    // or a plain false.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { SelectEcContract(Bo(), dental, unchanged, 0); }), 1101);
}

TEST_P(EconomySelectionTest, ASummationTypeIsChosenAmongTheActiveOnesOfTheModule)
{
    // The prefilled type shows that a failed pick leaves the caller's value as it was. The only
    // type at this point is inactive, which counts as none.
    TEcSummationType type{7, QStringLiteral("unchanged"), 3};
    m_dialogs.AnswerMessage(mrOk);
    AddSummationType(m_clinic, QStringLiteral("Retired"), 0, false);
    EXPECT_FALSE(SelectSummationType(Anna(), m_clinic, type));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].caption, QStringLiteral("New summation"));
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("No summation types found"));
    EXPECT_EQ(type.EcSummationTypeID, 7);

    const int perDesk = AddSummationType(m_clinic, QStringLiteral("Per desk"), 1);
    EXPECT_TRUE(SelectSummationType(Anna(), m_clinic, type));
    // With a single active type there is nothing to choose, so it is taken without a dialog.
    EXPECT_EQ(m_shown, -1);
    EXPECT_EQ(type.EcSummationTypeID, perDesk);
    EXPECT_EQ(type.Name, QStringLiteral("Per desk"));
    EXPECT_EQ(type.Mode, 1);

    const int daily = AddSummationType(m_clinic, QStringLiteral("Daily"), 0);
    // "Daily" was added last but is expected in row 0, ahead of "Per desk". Cancelling on that row
    // must keep the earlier pick, and accepting it must replace id and mode.
    OnNextChoice<TFormSelectSummationType>(0, false);
    EXPECT_FALSE(SelectSummationType(Anna(), m_clinic, type));
    EXPECT_EQ(m_shown, 2);
    EXPECT_EQ(type.EcSummationTypeID, perDesk);
    OnNextChoice<TFormSelectSummationType>(0);
    EXPECT_TRUE(SelectSummationType(Anna(), m_clinic, type));
    EXPECT_EQ(type.EcSummationTypeID, daily);
    EXPECT_EQ(type.Mode, 0);
}

// A plain test, not run per backend, because the forms are built without a session or database.
TEST(EconomySelectionFormsTest, EveryColumnShowsWhole)
{
    TFormSelectEcModule module;
    TFormOpenCashRegister cashRegister;
    TFormSelectEcContract contract;
    TFormSelectSummationType summationType;
    for (TEcRowSelectionForm* form :
         std::initializer_list<TEcRowSelectionForm*>{&module, &cashRegister, &contract, &summationType}) {
        // The forms must be shown and their pending events handled before the scroll bar is read,
        // since Qt settles the layout only then. A maximum of 0 means there is nothing to scroll
        // to sideways.
        form->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(form->Grid().horizontalScrollBar()->maximum(), 0) << form->windowTitle().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomySelectionTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
