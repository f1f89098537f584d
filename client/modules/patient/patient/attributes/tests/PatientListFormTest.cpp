/*
 * Shows the patient list over rows built in memory and checks which selections, buttons and
 * results it allows. A test adds rows, sets the form's options, calls Show and then acts on the
 * child controls, which it finds by object name. The outcome is read from the dialog result, the
 * selected patient id and the chosen journal type. Calls to the server are counted and the timers
 * are moved by hand, so the delayed preview can be stepped through exactly.
 */
#include "ChildControls.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "DialogService.h"
#include "PanelHead.h"
#include "SearchSessionTestSupport.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "QtPrinters.h"
#include "ufrmPatientList.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

// The data value of the first casebook entry, "[Patient administration]", which CasebookPresetTest
// checks.
constexpr int kPatientAdministration = -100;

// A patient list over rows the test builds: the suite's Anna and Bertil, or any ids.
class PatientListFormTest : public SearchSessionTest {
protected:
    void SetUp() override
    {
        SearchSessionTest::SetUp();
        m_rows.AddFieldDef({QStringLiteral("PatientId"), FieldType::Integer});
        m_rows.AddFieldDef({QStringLiteral("Name"), FieldType::String});
        m_rows.AddFieldDef({QStringLiteral("CodeNumber"), FieldType::String});
        m_rows.AddFieldDef({QStringLiteral("BirthDate"), FieldType::DateTime});
        // The form gets the address of a set that is still empty; rows added before Show() appear
        // in the list all the same.
        m_form.SetPatientRows(&m_rows);
        m_form.SetSearchParameter(QStringLiteral("193303035673"));
        m_form.SetKind(QStringLiteral("Historic"));
        m_form.SetShowCasebook(true);
        m_form.SetShowRegister(true);
    }

    void AddRow(int id, const QString& name, const QString& codeNumber, const QDate& birthDate)
    {
        m_rows.Append();
        m_rows.FieldByName(QStringLiteral("PatientId")).SetAsInteger(id);
        m_rows.FieldByName(QStringLiteral("Name")).SetAsString(name);
        m_rows.FieldByName(QStringLiteral("CodeNumber")).SetAsString(codeNumber);
        m_rows.FieldByName(QStringLiteral("BirthDate")).SetAsDateTime(birthDate.startOfDay());
        m_rows.Post();
    }
    void AddSuitePatients()
    {
        // The order fixes the row numbers the tests use: Anna is row 0 and Bertil row 1.
        for (const SeededPatient* patient : {&Patients().anna, &Patients().bertil})
            AddRow(patient->id, patient->name, patient->codeNumber, patient->birthDate);
    }
    void SetRegisterEntry()
    {
        PatientAttributes::TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
        document.Patient().SetCodeNumber(QStringLiteral("193303035673"));
        document.Patient().SetName(QStringLiteral("Registersson, Rut"));
        m_form.SetRegisterDocument(document);
    }
    void Show() { ShowActive(m_form); }

    template <typename T>
    T& Child(const char* name)
    {
        return *test::Control<T>(m_form, name);
    }
    QTreeWidget& Patients1() { return Child<QTreeWidget>("ListView1"); }
    QTreeWidget& Register2() { return Child<QTreeWidget>("ListView2"); }
    QPushButton& OK() { return Child<QPushButton>("btnOK"); }
    QComboBox& Casebooks() { return Child<QComboBox>("cmbCaseBook"); }
    void SelectPatient(int index) { Patients1().setCurrentItem(Patients1().topLevelItem(index)); }
    // The rectangle is in viewport coordinates, so mouse events at this point go to the list's
    // viewport, and the list has to be shown first.
    QPoint CentreOf(QTreeWidget& list, int index) { return list.visualItemRect(list.topLevelItem(index)).center(); }

    // Declared before the form, so that it is destroyed after the form that was given its address.
    DataSet m_rows;
    TZVPatientList m_form;
};

TEST_F(PatientListFormTest, HistoricRowsShowTheirFormerCodeNumbersAndTheSearchParameter)
{
    AddSuitePatients();
    m_form.SetListText(QStringLiteral("&List of patients - (2) patients has previously been identified by this Patient ID"));
    Show();

    EXPECT_EQ(m_form.objectName(), "ZVPatientList");
    EXPECT_EQ(m_form.windowTitle(), "Patient list");
    EXPECT_EQ(Child<QLabel>("Label1").text(), "Search parameter: 193303035673");
    EXPECT_EQ(Child<QLabel>("lblList").text(),
              "&List of patients - (2) patients has previously been identified by this Patient ID");
    QTreeWidget& list = Patients1();
    EXPECT_EQ(list.headerItem()->text(0), "Patient ID");
    EXPECT_EQ(list.headerItem()->text(1), "Name");
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.topLevelItem(0)->text(0), Patients().anna.codeNumber);
    EXPECT_EQ(list.topLevelItem(0)->text(1), Patients().anna.name);
    EXPECT_EQ(list.topLevelItem(1)->data(0, Qt::UserRole).toInt(), Patients().bertil.id);
    EXPECT_FALSE(list.topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(Child<QPushButton>("btnCancel").hasFocus());
    // -1 means that no patient is selected; 0 is an id a row can have, as DoubleClickTest shows.
    EXPECT_EQ(m_form.SelectedPatientID(), -1);
}

TEST_F(PatientListFormTest, BirthDateRowsShowTheBirthDateUnderItsOwnCaption)
{
    AddSuitePatients();
    // Replaces the kind from SetUp, which turns the first column from code numbers into birth
    // dates.
    m_form.SetKind(QStringLiteral("BirthDate"));
    Show();

    QTreeWidget& list = Patients1();
    EXPECT_EQ(list.headerItem()->text(0), "Birth date");
    EXPECT_EQ(list.topLevelItem(1)->text(0), DateToShortStr(false, Patients().bertil.birthDate.startOfDay()));
    EXPECT_EQ(Child<QLabel>("lblList").text(), "&List of patients") << "no text given";
}

struct RegisterGroupCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    bool registerEntry;
    bool showRegister;
};

class RegisterGroupTest : public PatientListFormTest, public ::testing::WithParamInterface<RegisterGroupCase> {};

TEST_P(RegisterGroupTest, TheRegisterEntryReplacesRegisterNew)
{
    const RegisterGroupCase& param = GetParam();
    AddSuitePatients();
    if (param.registerEntry)
        SetRegisterEntry();
    m_form.SetShowRegister(param.showRegister);
    Show();

    EXPECT_EQ(Child<QGroupBox>("GroupBox3").isVisible(), param.showRegister);
    QPushButton& registerNew = Child<QPushButton>("btnRegNew");
    QPushButton& registerEntry = Child<QPushButton>("btnRegister");
    EXPECT_EQ(registerNew.isVisibleTo(&m_form), !param.registerEntry);
    // Asking relative to the group tells the button's own state even when the group is hidden, as
    // in EntryGroupHidden, where isVisible() would be false.
    EXPECT_EQ(registerEntry.isVisibleTo(&Child<QGroupBox>("GroupBox3")), param.registerEntry);
    EXPECT_EQ(Register2().isEnabled(), param.registerEntry);
    // Without a register entry there is no row to select, so this case ends with the button for a
    // new registration.
    if (!param.registerEntry) {
        registerNew.click();
        EXPECT_EQ(m_form.result(), kPatientListRegisterNew);
        return;
    }
    ASSERT_EQ(Register2().topLevelItemCount(), 1);
    EXPECT_EQ(Register2().topLevelItem(0)->text(0), "193303035673");
    EXPECT_EQ(Register2().topLevelItem(0)->text(1), "Registersson, Rut");
    // Checked before the selection, since click() on a disabled button does nothing and the result
    // would stay unset.
    EXPECT_FALSE(registerEntry.isEnabled()) << "nothing selected yet";
    Register2().setCurrentItem(Register2().topLevelItem(0));
    EXPECT_TRUE(registerEntry.isEnabled());
    // click() needs an enabled button, not a visible one, so it works in EntryGroupHidden as well.
    registerEntry.click();
    EXPECT_EQ(m_form.result(), kPatientListRegister);
}

INSTANTIATE_TEST_SUITE_P(PatientListForm, RegisterGroupTest,
                         ::testing::Values(RegisterGroupCase{"NoEntry", false, true}, RegisterGroupCase{"Entry", true, true},
                                           RegisterGroupCase{"EntryGroupHidden", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientListFormTest, OkNeedsAPatientAndACasebook)
{
    AddSuitePatients();
    // An id outside the unit's journal types, so the box starts without a choice and OK has to
    // wait for one.
    m_form.SetPresetJournalTypeID(987654);
    Show();

    EXPECT_EQ(Casebooks().currentIndex(), -1) << "a preset the unit does not have selects nothing";
    EXPECT_FALSE(Casebooks().isEnabled());
    SelectPatient(1);
    EXPECT_EQ(m_form.SelectedPatientID(), Patients().bertil.id);
    EXPECT_TRUE(Casebooks().isEnabled());
    EXPECT_FALSE(OK().isEnabled()) << "no casebook";

    const int primaryCare = Casebooks().findData(Ids().primaryCareJournalTypeId);
    // findData gives -1 for a missing value, and index 0 is the patient administration, so a found
    // journal type lies above 0.
    ASSERT_GT(primaryCare, 0);
    Casebooks().setCurrentIndex(primaryCare);
    EXPECT_TRUE(OK().isEnabled());
    EXPECT_EQ(m_form.ChosenJournalTypeID(), Ids().primaryCareJournalTypeId);
    OK().click();
    EXPECT_EQ(m_form.result(), mrOk);
}

struct PresetCase {
    const char* name;
    // A flag instead of the id, because the parameters are built before there is a fixture on
    // which Ids() can be called.
    bool patientAdministration;
};

class CasebookPresetTest : public PatientListFormTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(CasebookPresetTest, ThePresetCasebookIsMarkedAndSelected)
{
    const int preset = GetParam().patientAdministration ? kPatientAdministration : Ids().primaryCareJournalTypeId;
    AddSuitePatients();
    m_form.SetPresetJournalTypeID(preset);
    Show();

    QComboBox& casebooks = Casebooks();
    EXPECT_EQ(casebooks.itemText(0), "[Patient administration]");
    EXPECT_EQ(casebooks.itemData(0).toInt(), kPatientAdministration);
    ASSERT_GE(casebooks.currentIndex(), 0);
    EXPECT_EQ(casebooks.currentData().toInt(), preset);
    EXPECT_EQ(m_form.ChosenJournalTypeID(), preset);
    // With the preset at index 0, entry 0 has to have an icon (false equals false) and entry 1
    // none (true equals true).
    for (int index = 0; index < casebooks.count(); ++index)
        EXPECT_EQ(casebooks.itemIcon(index).isNull(), index != casebooks.currentIndex()) << index;
    // The preset already counts as the casebook choice, so a patient is what OK still lacks.
    SelectPatient(0);
    EXPECT_TRUE(OK().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(PatientListForm, CasebookPresetTest,
                         ::testing::Values(PresetCase{"PatientAdministration", true}, PresetCase{"JournalType", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientListFormTest, WithoutTheCasebookPartAPatientIsEnough)
{
    AddSuitePatients();
    m_form.SetShowCasebook(false);
    Show();

    EXPECT_FALSE(Child<QWidget>("pnlCaseBook").isVisible());
    EXPECT_FALSE(OK().isEnabled());
    SelectPatient(0);
    EXPECT_TRUE(OK().isEnabled());
    Patients1().clearSelection();
    EXPECT_FALSE(OK().isEnabled());
    EXPECT_EQ(m_form.SelectedPatientID(), -1);
}

TEST_F(PatientListFormTest, SelectingTheRegisterEntryClearsThePatient)
{
    AddSuitePatients();
    SetRegisterEntry();
    m_form.SetPresetJournalTypeID(kPatientAdministration);
    Show();

    SelectPatient(0);
    ASSERT_TRUE(OK().isEnabled());
    // Selecting in one list clears the other, so OK and the register button are not enabled
    // together.
    Register2().setCurrentItem(Register2().topLevelItem(0));
    EXPECT_TRUE(Patients1().selectedItems().isEmpty());
    EXPECT_EQ(m_form.SelectedPatientID(), -1);
    EXPECT_FALSE(OK().isEnabled());
    EXPECT_TRUE(Child<QPushButton>("btnRegister").isEnabled());

    SelectPatient(1);
    EXPECT_TRUE(Register2().selectedItems().isEmpty()) << "at most one list has a selection";
    EXPECT_FALSE(Child<QPushButton>("btnRegister").isEnabled());
}

struct DoubleClickCase {
    const char* name;
    int patientId;
    bool confirms;
};

class DoubleClickTest : public PatientListFormTest, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, ADoubleClickConfirmsOnlyARealPatient)
{
    AddRow(GetParam().patientId, QStringLiteral("Nollsson, Noa"), QStringLiteral("195001011237"), {1950, 1, 1});
    // With a casebook preset, the patient id is the one thing that differs between the row that
    // confirms and the one that does not.
    m_form.SetPresetJournalTypeID(kPatientAdministration);
    Show();

    QTreeWidget& list = Patients1();
    DoubleClick(*list.viewport(), CentreOf(list, 0));
    ASSERT_EQ(m_form.SelectedPatientID(), GetParam().patientId);
    ASSERT_TRUE(OK().isEnabled());
    // 0 is the result a dialog starts with: the row with id 0 is selected and enables OK, but
    // leaves the form open.
    EXPECT_EQ(m_form.result(), GetParam().confirms ? mrOk : 0);
    EXPECT_EQ(m_form.isVisible(), !GetParam().confirms);
}

INSTANTIATE_TEST_SUITE_P(PatientListForm, DoubleClickTest,
                         ::testing::Values(DoubleClickCase{"IdZero", 0, false}, DoubleClickCase{"Patient", 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientListFormTest, AMinimizedPreviewReadsNoPatient)
{
    AddSuitePatients();
    Show();
    TZVPreViewSlide& slide = Child<TZVPreViewSlide>("ZVPreViewSlide1");
    TfrmPreViewRich& preview = Child<TfrmPreViewRich>("Preview");
    ASSERT_TRUE(slide.IsMiniMized());

    Calls().Forget();
    SelectPatient(0);
    // Lets the whole delay pass, so the missing call is due to the minimized preview and not to a
    // timer still waiting.
    m_timers.Advance(TZVPatientList::kNodeChangeDelayMs);
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetPatientIdentity")), 0);

    // Opening the preview reads the patient at once, without the delay a change of selection has.
    slide.Button()->SetMiniMized(false);
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetPatientIdentity")), 1) << "opening shows the selected patient";
    EXPECT_EQ(HeadText(preview, 0), Patients().anna.name);
    EXPECT_EQ(HeadText(preview, 1), "19500101-1237");

    Calls().Forget();
    SelectPatient(1);
    // Stops one millisecond short of the delay; the next step of 1 completes it and brings the
    // single call.
    m_timers.Advance(TZVPatientList::kNodeChangeDelayMs - 1);
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetPatientIdentity")), 0) << "the preview waits for the selection to rest";
    m_timers.Advance(1);
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetPatientIdentity")), 1);
    EXPECT_EQ(HeadText(preview, 0), Patients().bertil.name);

    slide.Button()->SetMiniMized(true);
    EXPECT_EQ(HeadText(preview, 0), "") << "minimizing clears the preview";
}

TEST_F(PatientListFormTest, OnlyTheKeyboardPreselectsTheFirstRegisterEntry)
{
    AddSuitePatients();
    SetRegisterEntry();
    Show();
    QTreeWidget& entries = Register2();

    // Two pixels above the lower edge of the viewport lies empty space under the single entry, so
    // the click brings focus without hitting a row, which would select it.
    const QPoint belowTheEntry(CentreOf(entries, 0).x(), entries.viewport()->height() - 2);
    QTest::mouseClick(entries.viewport(), Qt::LeftButton, {}, belowTheEntry);
    ASSERT_TRUE(entries.hasFocus());
    EXPECT_TRUE(entries.selectedItems().isEmpty()) << "entered with the mouse";

    // The focus has to leave the list first, because setFocus on a widget that already has it
    // sends no focus event.
    Child<QPushButton>("btnCancel").setFocus(Qt::OtherFocusReason);
    entries.setFocus(Qt::TabFocusReason);
    ASSERT_EQ(entries.selectedItems().size(), 1) << "entered with the Tab key";
    EXPECT_TRUE(Child<QPushButton>("btnRegister").isEnabled());
}

TEST_F(PatientListFormTest, ClosingCancels)
{
    AddSuitePatients();
    Show();
    // The selected patient shows that closing the window cancels even when a choice has been made.
    SelectPatient(0);
    m_form.close();
    EXPECT_EQ(m_form.result(), mrCancel);
}

} // namespace
} // namespace qor::test
