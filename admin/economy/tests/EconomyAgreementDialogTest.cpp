/*
 * Tests the agreement dialog TFormEditEcContract and the date and id functions that go with it.
 * The AgreementDates tests call the functions with fixed values. The fixture tests open the dialog
 * on a logged-in demo server, set its widgets, end with accept, Apply or reject, and read the
 * result back by SQL. Message answers are queued in m_dialogs before the call that raises the
 * message, and SetUp supplies the session and module id that the dialogs are opened with.
 */
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "DateUtils.h"
#include "EditEcContract.h"
#include "ManualClock.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVAddItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <stdexcept>

namespace qor {
namespace {

// The months decide, not the days. On 20 May 2026 a start month of 7 gives 1 July 2025, as July
// has not come; on 1 July 2026 the same month already gives 1 July 2026.
TEST(AgreementDates, TheAccumulationStartsInTheStartMonthOfThisYearOrTheYearBefore)
{
    struct Case {
        QDate today;
        int startMonth;
        QDate start;
    };
    const Case cases[] = {
        {QDate(2026, 5, 20), 7, QDate(2025, 7, 1)}, // still to come
        {QDate(2026, 7, 1), 7, QDate(2026, 7, 1)},  // this month
        {QDate(2026, 7, 31), 3, QDate(2026, 3, 1)}, // passed
        {QDate(2026, 1, 15), 12, QDate(2025, 12, 1)}, {QDate(2026, 12, 31), 1, QDate(2026, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString() + " month " + std::to_string(c.startMonth));
        EXPECT_EQ(AccumulationStart(c.today, c.startMonth), c.start);
    }
}

// The limit is exactly five years: 2026 - 2021 = 5 keeps 2021, while 2026 - 2020 = 6 gives 2026 +
// 1 = 2027. A year still to come is kept.
TEST(AgreementDates, AResetYearMoreThanFiveYearsPastBecomesNextYear)
{
    EXPECT_EQ(CurrentResetYear(2020, 2026), 2027);
    EXPECT_EQ(CurrentResetYear(2021, 2026), 2021);
    EXPECT_EQ(CurrentResetYear(2028, 2026), 2028);
}

// Blank text gives no value and not 0, so 0 remains an id that can be typed. 2147483647 is the
// largest signed 32-bit number; one more throws and does not wrap to a negative id. Spaces around
// the number are dropped, but one inside it throws.
TEST(AgreementDates, TheAgreementIdIsBlankOrA32BitNumber)
{
    EXPECT_EQ(AgreementIdFromText(QStringLiteral("   ")), std::nullopt);
    EXPECT_EQ(AgreementIdFromText(QStringLiteral(" 42 ")), 42);
    EXPECT_EQ(AgreementIdFromText(QStringLiteral("2147483647")), 2147483647);
    EXPECT_THROW(AgreementIdFromText(QStringLiteral("2147483648")), std::runtime_error);
    EXPECT_THROW(AgreementIdFromText(QStringLiteral("12 34")), std::runtime_error);
}

// The agreement dialog on the demo application "Ekonomi Norrby" of the logged-in demo server.
class EconomyAgreementDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TZVComputerItem& server = m_world.LoggedInServer();
        m_session = {server.GetServerName(), server.GetSessionTicket()};
        m_module = Scalar(QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = 'Ekonomi Norrby'")).toInt();
    }

    // The id is bound only when one is given, so SQL with ":id" needs the second argument and SQL
    // without it must leave it out.
    QVariant Scalar(const QString& sql, const QVariant& id = {})
    {
        SqlQuery query(m_world.Db(), sql);
        if (id.isValid())
            query.Bind(QStringLiteral("id"), id);
        return query.ExecScalar();
    }
    // Runs an INSERT that ends in RETURNING and gives back the new row's id. The default contract
    // is a null that still has the type int, so a missing agreement is bound as an integer NULL.
    int Insert(const QString& sql, const QString& name, const QVariant& contract = QVariant(QMetaType(QMetaType::Int)))
    {
        return SqlQuery(m_world.Db(), sql)
            .Bind(QStringLiteral("module"), m_module)
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("contract"), contract)
            .ExecScalar()
            .toInt();
    }
    // The tests rely on these values: level 2, start month 3 and reset year 2019, which is more
    // than five years past and so is shown as next year.
    int AddAgreement(const QString& name)
    {
        return Insert(QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name, current_reimb_level, start_month, "
                                     "reset_year) VALUES (:module, :name, 2, 3, 2019) RETURNING ec_contract_id"),
                      name);
    }
    // A contract of 0 stands for no agreement and is stored as NULL, not as 0.
    int AddUnit(const QString& name, int contract = 0)
    {
        return Insert(QStringLiteral("INSERT INTO ec_units (ec_module_id, name, ec_contract_id) VALUES (:module, :name, "
                                     ":contract) RETURNING ec_unit_id"),
                      name, contract ? QVariant(contract) : QVariant(QMetaType(QMetaType::Int)));
    }
    // Null for a unit without agreement; test that with isNull, since toInt would turn it into 0.
    QVariant AgreementOf(int unit)
    {
        return Scalar(QStringLiteral("SELECT ec_contract_id FROM ec_units WHERE ec_unit_id = :id"), unit);
    }

    // Declared first and so destroyed last: the server outlives the scripted dialogs and the
    // session made from it.
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
    FacadeSession m_session;
    int m_module = 0;
};

TEST_F(EconomyAgreementDialogTest, ANewAgreementStartsAtLevelOneAndNeedsAName)
{
    TFormEditEcContract dialog(m_session, 0, m_module);
    const int nextYear = QDate::currentDate().year() + 1;
    EXPECT_EQ(dialog.ComboBoxReimbLevel->currentData().toInt(), 1);
    // The level can be chosen once "manual level shift" is checked, as the test of a stored
    // agreement shows.
    EXPECT_FALSE(dialog.ComboBoxReimbLevel->isEnabled());
    EXPECT_EQ(dialog.LabelAckReimbursement->text(), QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("00"));
    EXPECT_EQ(dialog.SpinEditResetYear->value(), nextYear);
    EXPECT_EQ(dialog.SpinEditStartMonth->value(), 1);
    EXPECT_EQ(dialog.LabelAckFrom->text(),
              QStringLiteral("Ackumulated reimbursement from %1:").arg(DateToShortStr(QDate(QDate::currentDate().year(), 1, 1))));

    const int stored = Scalar(QStringLiteral("SELECT COUNT(*) FROM ec_contracts")).toInt();
    m_dialogs.AnswerMessage(mrOk);
    // A name of blanks counts as empty. The answer for the message has to be queued by now, as
    // accept() raises it.
    dialog.cxDBTextEditName->setText(QStringLiteral("   "));
    dialog.accept();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().at(0).text, "Name can not be empty.");
    // A QDialog's result is Rejected until it is closed with another, so this shows that accept()
    // stopped at the message and did not close the dialog. The same dialog can then be corrected
    // and accepted.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ec_contracts")).toInt(), stored);

    dialog.cxDBTextEditName->setText(QStringLiteral("Region"));
    dialog.cxMaskEditAgreementID->setText(QStringLiteral("1234"));
    dialog.EditReimbursementLimit1->setText(QStringLiteral("1000"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Opened with id 0, the dialog holds the new row's id after the save.
    ASSERT_GT(dialog.EcContractID(), 0);
    // Amounts are stored in ten-thousandths: the typed 1000 becomes 1000 * 10000 = 10000000.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ec_module_id || '|' || agreement_id || '|' || reimbursement_limit1 || '|' || "
                                    "reset_year || '|' || start_month FROM ec_contracts WHERE ec_contract_id = :id"),
                     dialog.EcContractID())
                  .toString(),
              QStringLiteral("%1|1234|10000000|%2|1").arg(m_module).arg(nextYear));
}

TEST_F(EconomyAgreementDialogTest, AStoredAgreementShowsItsStatusAndAnOldResetYearBecomesNextYear)
{
    const int agreement = AddAgreement(QStringLiteral("County"));
    // The label shows the sum of both amounts: 1234567 + 100000 = 1334567 ten-thousandths, which
    // is 133.4567 and is rounded to 133.46.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE ec_contracts SET ack_reimbursement = 1234567, initial_reimbursement = "
                                          "100000 WHERE ec_contract_id = :id"))
        .Bind(QStringLiteral("id"), agreement)
        .Exec();
    TFormEditEcContract dialog(m_session, agreement, m_module);
    EXPECT_EQ(dialog.ComboBoxReimbLevel->currentData().toInt(), 2);
    EXPECT_EQ(dialog.LabelAckReimbursement->text(), QStringLiteral("133") + QLocale().decimalPoint() + QStringLiteral("46"));
    EXPECT_EQ(dialog.SpinEditResetYear->value(), QDate::currentDate().year() + 1);
    EXPECT_TRUE(dialog.cxMaskEditAgreementID->text().isEmpty()) << "no agreement id shows blank";

    // The level list shows the level; choosing another stores nothing.
    dialog.CheckBoxManualLevelShift->setChecked(true);
    EXPECT_TRUE(dialog.ComboBoxReimbLevel->isEnabled());
    dialog.ComboBoxReimbLevel->setCurrentIndex(2);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT current_reimb_level FROM ec_contracts WHERE ec_contract_id = :id"), agreement).toInt(), 2);
    // The sum shown is not written back: the stored amount is still without the initial 100000.
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT ack_reimbursement FROM ec_contracts WHERE ec_contract_id = :id"), agreement).toLongLong(),
        1234567);
}

TEST_F(EconomyAgreementDialogTest, TheStatusFollowsTheProgramClock)
{
    // Must be in place before the dialogs are built, since they work out the reset year and the
    // start date from it as they open.
    const test::ManualClock clock{QDateTime(QDate(2026, 2, 10), QTime(9, 0))};
    TFormEditEcContract fresh(m_session, 0, m_module);
    EXPECT_EQ(fresh.SpinEditResetYear->value(), 2027);
    EXPECT_EQ(fresh.LabelAckFrom->text(),
              QStringLiteral("Ackumulated reimbursement from %1:").arg(DateToShortStr(QDate(2026, 1, 1))));

    // Start month 3 is still to come in February; reset year 2019 is more than five years past.
    TFormEditEcContract stored(m_session, AddAgreement(QStringLiteral("Province")), m_module);
    EXPECT_EQ(stored.SpinEditResetYear->value(), 2027);
    EXPECT_EQ(stored.LabelAckFrom->text(),
              QStringLiteral("Ackumulated reimbursement from %1:").arg(DateToShortStr(QDate(2025, 3, 1))));
}

TEST_F(EconomyAgreementDialogTest, AnAgreementIdThatIsNoNumberSavesNothing)
{
    const int agreement = AddAgreement(QStringLiteral("County"));
    TFormEditEcContract dialog(m_session, agreement, m_module);
    // Two answers, because Apply and accept each run into the same message.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    // The name is valid and changed too, so finding "County" afterwards shows that the whole save
    // was dropped and not just the id.
    dialog.cxDBTextEditName->setText(QStringLiteral("Renamed"));
    dialog.cxMaskEditAgreementID->setText(QStringLiteral("99999999999"));
    dialog.Apply();
    dialog.accept();
    EXPECT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT name FROM ec_contracts WHERE ec_contract_id = :id"), agreement).toString(),
              QStringLiteral("County"));
}

TEST_F(EconomyAgreementDialogTest, AnEmptyAgreementIdStoresNoneAndATypedZeroReadsBackAsZero)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Blank text stores NULL, which the query below turns into "none", while a typed 0 is stored
    // as 0. " 17 " loses its spaces on the way.
    const Case cases[] = {{"", "none"}, {"  ", "none"}, {"0", "0"}, {" 17 ", "17"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TFormEditEcContract created(m_session, 0, m_module);
        EXPECT_TRUE(created.cxMaskEditAgreementID->text().isEmpty());
        created.cxDBTextEditName->setText(QStringLiteral("Region"));
        created.cxMaskEditAgreementID->setText(QString::fromLatin1(c.typed));
        created.accept();
        ASSERT_EQ(created.result(), QDialog::Accepted);
        // The id is cast to text because COALESCE needs both its values in one type.
        const QString storedId = QStringLiteral("SELECT COALESCE(CAST(agreement_id AS VARCHAR(20)), 'none') FROM "
                                                "ec_contracts WHERE ec_contract_id = :id");
        EXPECT_EQ(Scalar(storedId, created.EcContractID()).toString(), QString::fromLatin1(c.stored));

        // A second dialog reads the row from the database again, so the text checked is the stored
        // one and not what was typed into the first.
        TFormEditEcContract stored(m_session, created.EcContractID(), m_module);
        EXPECT_EQ(stored.cxMaskEditAgreementID->text(), QString::fromLatin1(c.typed).trimmed());
        // Clearing the id stores none again.
        stored.cxMaskEditAgreementID->clear();
        stored.Apply();
        EXPECT_EQ(Scalar(storedId, created.EcContractID()).toString(), QStringLiteral("none"));
    }
}

TEST_F(EconomyAgreementDialogTest, AUnitOfAnotherAgreementMovesOnlyAfterYes)
{
    const int agreement = AddAgreement(QStringLiteral("Region"));
    const int other = AddAgreement(QStringLiteral("County"));
    const int free = AddUnit(QStringLiteral("Surgery"));
    const int taken = AddUnit(QStringLiteral("Orthopaedics"), other);
    // The second round saves an unchanged agreement: its units still go to it.
    for (const ModalResult answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer == mrYes ? "yes" : "no");
        TFormEditEcContract dialog(m_session, agreement, m_module);
        // Registered before AddSpecialties, which opens the picker and does not return until it is
        // closed.
        test::OnNextModal<TZVAddItemList>([&](TZVAddItemList& picker) {
            EXPECT_EQ(picker.windowTitle(), QStringLiteral("Add specialty"));
            QStringList offered;
            for (int i = 0; i < picker.SrcList().count(); ++i) {
                offered.append(picker.SrcList().item(i)->text());
                // Everything offered is selected except "Mottagning Norrby", so that this unit
                // raises no question of its own and stays where it is.
                picker.SrcList().item(i)->setSelected(picker.SrcList().item(i)->text() != QStringLiteral("Mottagning Norrby"));
            }
            EXPECT_TRUE(offered.contains(QStringLiteral("Orthopaedics")));
            picker.accept();
        });
        m_dialogs.AnswerMessage(answer);
        dialog.AddSpecialties();
        const auto calls = m_dialogs.Calls();
        ASSERT_FALSE(calls.empty());
        // The recorded calls add up over both rounds, so the last one belongs to this round.
        EXPECT_EQ(calls.back().caption, QStringLiteral("Adding specialty"));
        EXPECT_EQ(calls.back().text, QStringLiteral("Selected specialty Orthopaedics is connected to other contract. Do "
                                                    "you want to change to current contract?"));
        // Checked in the first round alone: by the second, its OK has already given "Surgery" to
        // the agreement.
        if (answer == mrNo) {
            EXPECT_TRUE(AgreementOf(free).isNull()) << "added units wait for OK";
        }
        dialog.accept();
        EXPECT_EQ(AgreementOf(free).toInt(), agreement);
        // Answering No skips just the unit asked about; "Surgery", chosen with it, is still added.
        EXPECT_EQ(AgreementOf(taken).toInt(), answer == mrYes ? agreement : other);
    }
}

TEST_F(EconomyAgreementDialogTest, DeletingASpecialtyHoldsEvenWhenTheDialogIsCancelled)
{
    const int agreement = AddAgreement(QStringLiteral("Region"));
    const int surgery = AddUnit(QStringLiteral("Surgery"), agreement);
    const int lab = AddUnit(QStringLiteral("Lab"), agreement);
    TFormEditEcContract dialog(m_session, agreement, m_module);
    ASSERT_EQ(dialog.cxListBoxEcUnit->count(), 2);
    // The list is in name order, so "Lab" stands before "Surgery" although it was added later, and
    // row 1 is "Surgery".
    EXPECT_EQ(dialog.cxListBoxEcUnit->item(0)->text(), QStringLiteral("Lab"));
    dialog.cxListBoxEcUnit->setCurrentRow(1);
    dialog.DeleteSpecialty();
    // A deletion is stored at once and a cancel does not undo it, whereas added units wait for OK.
    dialog.reject();
    EXPECT_TRUE(AgreementOf(surgery).isNull());
    EXPECT_EQ(AgreementOf(lab).toInt(), agreement);
    ASSERT_EQ(dialog.cxListBoxEcUnit->count(), 1);
    EXPECT_EQ(dialog.cxListBoxEcUnit->item(0)->text(), QStringLiteral("Lab"));
}

} // namespace
} // namespace qor
