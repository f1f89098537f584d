/*
 * Drives the dose-change frame as the application would: a running line is saved through the
 * facade, the module makes the frame from a command, and the controls are found by object name and
 * changed. Results are checked in the controls and, after saving or signing, in rows read back
 * from the server. The fixture's Open and Successor helpers stand at the two ends of that path.
 * The dates are fixed, so the period results don't depend on the day the tests run.
 */
#include "ChildControls.h"
#include "Presc_DoseCh.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "OptionalDateEdit.h"
#include "PrescCasebookTest.h"
#include "PrescFacade.h"
#include "PrescFrames.h"
#include "SqlQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescFacade::Fields;
namespace presc = PrescFacade;

class PrescDoseChTest : public PrescCasebookTest {
protected:
    void SetUp() override
    {
        PrescCasebookTest::SetUp();
        // The base class can skip the test in its own SetUp; returning here avoids working on a
        // fixture that isn't set up.
        if (IsSkipped())
            return;
        // CreateFrameForCommand can make this frame only once its maker is registered.
        RegisterPrescDoseChangeFrames();
        m_party.CareLiable().SetDataID(m_annaDataId);
    }
    void TearDown() override
    {
        // The maker table is shared by the whole process, so the entry is emptied to keep it from
        // reaching other tests.
        PrescFrameMakers::Set(TPrescFrame::DoseChange, {});
        PrescCasebookTest::TearDown();
    }

    // A running line of Paramol tablets from 31 January, ending when given.
    int SaveRunning(const QDate& end = {})
    {
        FacadeDataSet row = NewRow(QStringLiteral("Paramol"));
        row->Edit();
        row->FieldByName(kForm).SetAsString(QStringLiteral("Tablet"));
        row->FieldByName(kShortForm).SetAsString(QStringLiteral("TAB"));
        row->FieldByName(kStrength).SetAsString(QStringLiteral("500 mg"));
        row->FieldByName(kShortDosage).SetAsString(QStringLiteral("1x1"));
        // The last day of a long month is a deliberate start: adding one month has to cope with a
        // shorter February.
        row->FieldByName(kStartDate).SetAsDateTime(QDate(2026, 1, 31).startOfDay());
        if (end.isValid())
            row->FieldByName(kEndDate).SetAsDateTime(end.startOfDay());
        row->Post();
        return FacadeProxy::Call(Anna(), presc::SavePrescription, *row);
    }

    // Takes the steps in the order the frame needs: party, data module and parameters first, then
    // InitializeFrame, since loading a line already uses the module's session.
    std::unique_ptr<TfrmPrescDoseCh> Open(int dataRowId, TViewState viewState = TViewState::vsNew)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPresc));
        command.SetCommand(TModuleCommand::mcEdit);
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(dataRowId);
        command.ParamCommand().SetParamsText(QStringLiteral("DoseCh"));
        QWidget* made = nullptr;
        m_module->CreateFrameForCommand(nullptr, made, command);
        // The frame is made without an owner widget, so the unique_ptr is what deletes it.
        std::unique_ptr<TfrmPrescDoseCh> frame(qobject_cast<TfrmPrescDoseCh*>(made));
        EXPECT_NE(frame, nullptr);
        if (!frame)
            return frame;
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetParams(command.ParamCommand().ToString());
        frame->InitializeFrame();
        return frame;
    }

    // Gives the combo box texts in list order, so that a whole list can be compared at once.
    static QStringList Items(const QComboBox& combo)
    {
        QStringList items;
        for (int index = 0; index < combo.count(); ++index)
            items << combo.itemText(index);
        return items;
    }

    // The row that replaced the line: the one without the dose-change mark.
    FacadeDataSet Successor(int oldDataRowId)
    {
        // A test saves a single line before its change, so the first row with another id is the
        // new one. It is then loaded in full by that id.
        FacadeDataSet rows = FacadeProxy::Call(Anna(), presc::GetPrescriptions, m_marta, m_primary);
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName(kDataRowID).AsInteger() != oldDataRowId)
                return FacadeProxy::Call(Anna(), presc::GetPrescription, rows->FieldByName(kDataRowID).AsInteger());
        return nullptr;
    }
};

// Loading must leave the frame unmodified and the save button disabled, although filling the
// controls fires their change signals.
TEST_P(PrescDoseChTest, OpensOnTheLineWithItsPeriodInDays)
{
    auto frame = Open(SaveRunning(QDate(2026, 2, 9)));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Caption(), "Change dosage");
    EXPECT_EQ(test::Control<QLabel>(*frame, "lblName")->text(), "Paramol, Tablet, 500 mg");
    EXPECT_EQ(test::Control<QLineEdit>(*frame, "edtDosage")->text(), "1x1");
    EXPECT_EQ(test::Control<QPlainTextEdit>(*frame, "memDosage")->toPlainText(), "1 tablet daily");
    EXPECT_EQ(test::Control<TOptionalDateEdit>(*frame, "CalendarFrom")->Date(), QDate(2026, 1, 31));
    EXPECT_EQ(test::Control<QSpinBox>(*frame, "SpinEditPeriod")->value(), 10) << "31 January to 9 February, both counted";
    EXPECT_EQ(test::Control<QComboBox>(*frame, "cmbPeriod")->currentText(), "Days");
    EXPECT_FALSE(frame->IsModified());
    EXPECT_FALSE(test::Control<QToolButton>(*frame, "btnSave")->isEnabled());
}

// In the edit view state the name label stays empty, as LoadLine has not filled it, and Save
// reports false.
TEST_P(PrescDoseChTest, AnotherViewStateLoadsNothing)
{
    auto frame = Open(SaveRunning(), TViewState::vsEdit);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(test::Control<QLabel>(*frame, "lblName")->text().isEmpty());
    EXPECT_FALSE(frame->Save());
}

TEST_P(PrescDoseChTest, TheTypedShortDosageIsExpandedInTheFormsWords)
{
    // With this mask "2x3" becomes "2 Tablets 3 times daily": the two numbers replace the # signs
    // in turn and <form> becomes the form's plural.
    SqlQuery(Db(), QStringLiteral("INSERT INTO presc_dosage_codes (short_dosage, mask_text) "
                                  "VALUES ('#x#', '# <form> # times daily')"))
        .Exec();
    auto frame = Open(SaveRunning());
    auto* code = test::Control<QLineEdit>(*frame, "edtDosage");
    code->setFocus();
    code->setText(QStringLiteral("2x3"));
    // setText does not emit textEdited, which Qt reserves for typing, so the signal is sent by
    // hand.
    emit code->textEdited(code->text());
    // The event is delivered directly, so the test does not depend on the window really having the
    // focus.
    QFocusEvent left(QEvent::FocusOut);
    QCoreApplication::sendEvent(code, &left);
    EXPECT_TRUE(test::Control<QPlainTextEdit>(*frame, "memDosage")->toPlainText().startsWith("2 Tablets 3 times daily"))
        << test::Control<QPlainTextEdit>(*frame, "memDosage")->toPlainText().toStdString();
    EXPECT_TRUE(frame->IsModified());

    auto* necessary = test::Control<QCheckBox>(*frame, "cbNecessary");
    necessary->setChecked(true);
    EXPECT_TRUE(test::Control<QPlainTextEdit>(*frame, "memDosage")->toPlainText().endsWith(" when necessary"));
    necessary->setChecked(false);
    EXPECT_FALSE(test::Control<QPlainTextEdit>(*frame, "memDosage")->toPlainText().contains("when necessary"));

    auto* dosage = test::Control<QPlainTextEdit>(*frame, "memDosage");
    // The text already holds the words twice. Checking the box appends them a third time and
    // unchecking removes the first, so the two later ones remain.
    dosage->setPlainText(QStringLiteral("1 tablet when necessary, at night when necessary"));
    necessary->setChecked(true);
    necessary->setChecked(false);
    EXPECT_EQ(dosage->toPlainText(), QStringLiteral("1 tablet, at night when necessary when necessary"))
        << "only the first occurrence goes";
}

TEST_P(PrescDoseChTest, ThePeriodsUnitWordsFollowTheCountAndKeepTheChosenUnit)
{
    auto frame = Open(SaveRunning());
    auto* count = test::Control<QSpinBox>(*frame, "SpinEditPeriod");
    auto* unit = test::Control<QComboBox>(*frame, "cmbPeriod");
    // The saved line has no end date, so the count stays 0, no change signal has filled the units,
    // and the box is empty and disabled.
    EXPECT_FALSE(unit->isEnabled());
    EXPECT_EQ(unit->count(), 0);
    count->setValue(1);
    EXPECT_TRUE(unit->isEnabled());
    EXPECT_EQ(Items(*unit), QStringList({"Day", "Week", "Month"}));
    // Index 2 is the month; the next change of the count rebuilds the list and must keep that
    // choice.
    unit->setCurrentIndex(2);
    count->setValue(3);
    EXPECT_EQ(Items(*unit), QStringList({"Days", "Weeks", "Months"}));
    EXPECT_EQ(unit->currentText(), "Months");
    EXPECT_TRUE(frame->IsModified());
}

TEST_P(PrescDoseChTest, SigningSavesTheSuccessorWithTheNewDosageAndPeriod)
{
    const int old = SaveRunning();
    auto frame = Open(old);
    test::Control<QLineEdit>(*frame, "edtDosage")->setText(QStringLiteral("1x2"));
    // Setting the short dosage by code does not expand it, so the dosage text is given separately.
    test::Control<QPlainTextEdit>(*frame, "memDosage")->setPlainText(QStringLiteral("1 tablet twice daily"));
    test::Control<QPlainTextEdit>(*frame, "memComment")->setPlainText(QStringLiteral("less pain"));
    // One month from 31 January 2026 would be 31 February; the expected end is the month's last
    // day, the 28th.
    test::Control<QSpinBox>(*frame, "SpinEditPeriod")->setValue(1);
    test::Control<QComboBox>(*frame, "cmbPeriod")->setCurrentIndex(2);
    ASSERT_TRUE(frame->IsModified());
    test::Control<QToolButton>(*frame, "btnSign")->click();

    const FacadeDataSet replaced = FacadeProxy::Call(Anna(), presc::GetPrescription, old);
    replaced->First();
    // The old line is not deleted; it stays readable and carries the dose-changed date.
    EXPECT_FALSE(replaced->FieldByName(kDoseChangedDate).IsNull());
    const FacadeDataSet successor = Successor(old);
    ASSERT_NE(successor, nullptr);
    successor->First();
    EXPECT_EQ(successor->FieldByName(kName).AsString(), "Paramol");
    EXPECT_EQ(successor->FieldByName(kShortForm).AsString(), "TAB");
    EXPECT_EQ(successor->FieldByName(kShortDosage).AsString(), "1x2");
    EXPECT_EQ(successor->FieldByName(kDosage).AsString(), "1 tablet twice daily");
    EXPECT_EQ(successor->FieldByName(kComment).AsString(), "less pain");
    EXPECT_EQ(successor->FieldByName(kEndDate).AsDateTime().date(), QDate(2026, 2, 28)) << "a calendar month from 31 January";
    EXPECT_EQ(successor->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

TEST_P(PrescDoseChTest, APeriodOfNoneSavesNoEndDate)
{
    const int old = SaveRunning(QDate(2026, 2, 9));
    auto frame = Open(old);
    // The line opens with a period of 10 from its end date of 9 February. Setting 0 must store
    // null instead of keeping the copied date.
    test::Control<QSpinBox>(*frame, "SpinEditPeriod")->setValue(0);
    ASSERT_TRUE(frame->Save());
    const FacadeDataSet successor = Successor(old);
    ASSERT_NE(successor, nullptr);
    successor->First();
    EXPECT_TRUE(successor->FieldByName(kEndDate).IsNull());
    // Save, unlike the sign button, leaves the new row unsigned.
    EXPECT_TRUE(successor->FieldByName(QStringLiteral("SignedBy")).IsNull());
    EXPECT_FALSE(frame->IsModified());
}

// Each test here runs once for every backend that AllBackends returns.
INSTANTIATE_TEST_SUITE_P(Backends, PrescDoseChTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
