/*
 * Drives the patient selection dialog through TGetPatientInterfaceImplementor and checks its
 * casebook and macro choices. A test first sets presets, settings and open casebooks, then
 * registers a script with OnNextModal, and then calls Execute, which shows the dialog the script
 * works on. Inside the script the fake search page plays the user's part in choosing patients.
 * What the dialog hands back is read from m_find after Execute returns.
 */
#include "Database.h"
#include "FindPatientTestSupport.h"
#include "FramesetSettings.h"
#include "ImageComboBox.h"
#include "MacroStorage.h"
#include "ParamName.h"
#include "SqlQuery.h"
#include "ufrmSelectPatient.h"

#include <QPushButton>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::TTestSearchModule;
using test::TTestSearchPage;
using test::OnNextModal;

// kVisit and kIntake are stored as macros in SetUp. kElsewhere is not, so a default naming it
// matches no macro in either list.
const QString kVisit = QStringLiteral("{A0000000-0000-0000-0000-00000000000A}");
const QString kIntake = QStringLiteral("{C0000000-0000-0000-0000-00000000000C}");
const QString kElsewhere = QStringLiteral("{E0000000-0000-0000-0000-00000000000E}");

// The name is the widget's object name and must belong to a child of the dialog, since the result
// is dereferenced at once.
TZVImageComboBox& Combo(const TfrmSelectPatient& dialog, const char* name)
{
    return *dialog.findChild<TZVImageComboBox*>(QString::fromLatin1(name));
}

bool OkEnabled(const TfrmSelectPatient& dialog)
{
    return dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->isEnabled();
}

// Both parts shown with one search page; the user has the macro "Visit" and the common list
// "Intake" for primary care.
class CasebookChoiceTest : public test::FindPatientTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first: it opens the database that AddPatient writes to and creates
        // the container that AddSearchModule adds to.
        FindPatientTest::SetUp();
        m_patient = AddPatient(test::SearchedPatient(QStringLiteral("Berg, Eva")));
        m_find.SetPatientListVisible(true);
        m_find.SetJournalSelectVisible(true);
        m_module = &AddSearchModule(TModuleID::miPatAttributes, QStringLiteral("Patients"));
        TMactoListCommand macros(*m_frameData.Settings());
        // Both macros are written to the settings the frame data holds, under context kind 2,
        // which MacroContextKind gives for journal types other than -100. StoreMacro supplies the
        // name, and AddCasebookMacro lists the macro for the primary care type.
        macros.StoreMacro(true, 2, kVisit, QStringLiteral("Visit"), QStringLiteral("miLab;mcOverView;-1:"));
        macros.AddCasebookMacro(true, PrimaryCare(), kVisit);
        macros.StoreMacro(false, 2, kIntake, QStringLiteral("Intake"), QStringLiteral("miLab;mcOverView;-1:"));
        macros.AddCasebookMacro(false, PrimaryCare(), kIntake);
    }

    static int PrimaryCare() { return Ids().primaryCareJournalTypeId; }
    int JournalTypeId(const QString& name) const
    {
        return SqlQuery(*m_database, QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }
    // To be called from within a dialog script: the module's page pointer is null before the
    // dialog asks for a page and again once the page is freed.
    TTestSearchPage& Page() const { return *m_module->page; }

    static void ChooseCasebook(const TfrmSelectPatient& dialog, const QString& name)
    {
        TZVImageComboBox& combo = Combo(dialog, "cmbCaseBook");
        // findText gives -1 for an unknown name, which would clear the selection instead of
        // choosing a casebook.
        combo.setCurrentIndex(combo.findText(name));
    }

    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // contents.
    static QStringList Items(const TZVImageComboBox& combo)
    {
        QStringList items;
        for (int index = 0; index < combo.count(); ++index)
            items.append(combo.itemText(index));
        return items;
    }

    int m_patient = 0;
    // Owned by the fixture's m_modules through a unique_ptr, so it stays valid when further
    // modules are added.
    TTestSearchModule* m_module = nullptr;
    TGetPatientInterfaceImplementor m_find;
};

struct PresetCase {
    const char* name;
    int preset; // 0: primary care
    const char* selected;
};

class CasebookPresetTest : public CasebookChoiceTest, public ::testing::WithParamInterface<PresetCase> {};

// The preset casebook is marked, and selected when the unit has it.
TEST_P(CasebookPresetTest, SelectsTheMarkedPreset)
{
    // Primary care's id is looked up here in place of 0. The other presets, -100 and 4711, are
    // used as they are.
    const int preset = GetParam().preset == 0 ? PrimaryCare() : GetParam().preset;
    m_find.SetJournalTypeID(preset);
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        TZVImageComboBox& combo = Combo(dialog, "cmbCaseBook");
        EXPECT_EQ(Items(combo), QStringList({QStringLiteral("[Patient administration]"), QStringLiteral("Child health"),
                                             QStringLiteral("Primary care"), QStringLiteral("School health")}));
        EXPECT_EQ(combo.currentText(), QString::fromLatin1(GetParam().selected));
        // For 4711 this is -1, so the loop then expects -1, no image, on all four items. Otherwise
        // the marked item holds image 0 in its hidden form, 0 - 100 = -100.
        const int marked = combo.IndexOfValue(preset);
        for (int index = 0; index < combo.count(); ++index)
            EXPECT_EQ(combo.ItemImageIndex(index), index == marked ? -100 : -1) << index;
        // Dropping the list down adds the 100 back, so the marked item shows image 0 while the
        // list is open.
        combo.showPopup();
        if (marked >= 0) {
            EXPECT_EQ(combo.ItemImageIndex(marked), 0);
        }
        combo.hidePopup();
        // The mark is hidden again as -100, and the search for image 0 still has to find it.
        // Without a mark both sides are -1.
        EXPECT_EQ(combo.FindLastMarked(0), marked);
        // Ends the modal dialog so that Execute below can return.
        dialog.reject();
    });
    m_find.Execute();
}

INSTANTIATE_TEST_SUITE_P(Presets, CasebookPresetTest,
                         ::testing::Values(PresetCase{"PatientAdministration", -100, "[Patient administration]"},
                                           PresetCase{"UnitCasebook", 0, "Primary care"}, PresetCase{"NotOfTheUnit", 4711, ""}),
                         test::ParamName{});

TEST_F(CasebookChoiceTest, AUnitWithoutCasebooksOffersPatientAdministrationSelected)
{
    SqlQuery(*m_database, QStringLiteral("UPDATE journal_types SET active = FALSE")).Exec();
    // Makes the types active again however the test is left, including when an exception is
    // thrown.
    const auto restore = qScopeGuard(
        [this] { SqlQuery(*m_database, QStringLiteral("UPDATE journal_types SET active = TRUE")).Exec(); });
    // The preset is not on offer here either, but with a single entry the dialog is expected to
    // select that entry instead of leaving the choice empty.
    m_find.SetJournalTypeID(4711);
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        EXPECT_EQ(Items(Combo(dialog, "cmbCaseBook")), QStringList({QStringLiteral("[Patient administration]")}));
        EXPECT_EQ(Combo(dialog, "cmbCaseBook").currentIndex(), 0);
        dialog.reject();
    });
    m_find.Execute();
}

TEST_F(CasebookChoiceTest, OkNeedsBothAPatientAndACasebookAndPagesFollowTheCasebook)
{
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        EXPECT_FALSE(Combo(dialog, "cmbCaseBook").isEnabled());
        Page().Choose({m_patient});
        // A patient alone is not enough, as no preset was given and so no casebook is selected
        // yet. The choice of a casebook is merely unlocked.
        EXPECT_FALSE(OkEnabled(dialog));
        EXPECT_TRUE(Combo(dialog, "cmbCaseBook").isEnabled());
        EXPECT_TRUE(Combo(dialog, "cmbSelectMacro").isEnabled());

        ChooseCasebook(dialog, QStringLiteral("School health"));
        EXPECT_TRUE(OkEnabled(dialog));
        // The dialog passes the chosen casebook on to the page, so a page can adapt its search to
        // it.
        EXPECT_EQ(Page().JournalTypeID(), Ids().schoolHealthJournalTypeId);

        // Deselecting the patient locks OK and the macros, but the casebook is kept: after the
        // patient is chosen again, OK can be clicked without a new casebook choice.
        Page().Choose({});
        EXPECT_FALSE(OkEnabled(dialog));
        EXPECT_FALSE(Combo(dialog, "cmbSelectMacro").isEnabled());
        Page().Choose({m_patient});
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    ASSERT_TRUE(m_find.Execute());
    m_find.ReadSelection();
    EXPECT_EQ(m_find.GetJournalTypeID(), Ids().schoolHealthJournalTypeId);
    EXPECT_EQ(m_find.GetSelectedPatients(), TDynIntegerArray({m_patient}));
}

TEST_F(CasebookChoiceTest, APageProposesACasebookOrThePreset)
{
    m_find.SetJournalTypeID(PrimaryCare());
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        Page().Propose(m_patient, Ids().schoolHealthJournalTypeId);
        EXPECT_EQ(Combo(dialog, "cmbCaseBook").currentText(), QStringLiteral("School health"));
        // A proposed casebook the unit doesn't have leaves the current choice alone, so School
        // health from the proposal before remains.
        Page().Propose(m_patient, 4711);
        EXPECT_EQ(Combo(dialog, "cmbCaseBook").currentText(), QStringLiteral("School health"));
        // A proposal of -1 names no casebook, and the dialog returns to the preset, primary care.
        Page().Propose(m_patient, -1);
        EXPECT_EQ(Combo(dialog, "cmbCaseBook").currentText(), QStringLiteral("Primary care"));
        // Propose sets this flag before it notifies the dialog, so finding it cleared shows that
        // the dialog resets it while handling the proposal.
        EXPECT_FALSE(Page().ProposesJournalType());
        dialog.reject();
    });
    m_find.Execute();
}

// The first five fields describe the situation, the last three the expected result: the text shown
// in the macro box, and the id and list handed back in the command.
struct MacroCase {
    const char* name;
    QString userDefault;
    QString commonDefault;
    bool casebookOpen;
    bool runDefaultMacro;
    const char* selected;
    QString macroID;
    bool userList;
};

class DefaultMacroTest : public CasebookChoiceTest, public ::testing::WithParamInterface<MacroCase> {};

// The macro preselected for the chosen patient is the one the dialog hands back.
TEST_P(DefaultMacroTest, PreselectsTheDefaultThatApplies)
{
    const MacroCase& given = GetParam();
    TMactoListCommand macros(*m_frameData.Settings());
    // An empty default is not written at all, so the case runs with no entry rather than with an
    // empty one.
    if (!given.userDefault.isEmpty())
        macros.SetDefaultMacroID(true, 2, PrimaryCare(), given.userDefault);
    if (!given.commonDefault.isEmpty())
        macros.SetDefaultMacroID(false, 2, PrimaryCare(), given.commonDefault);
    Settings().WriteBool(QStringLiteral("RunDefaultMacro"), given.runDefaultMacro);
    // Adds a casebook container for the same patient and type that the dialog will be asked for.
    // It has to exist before Execute.
    if (given.casebookOpen)
        OpenCasebook(m_patient, PrimaryCare());
    m_find.SetJournalTypeID(PrimaryCare());
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        Page().Choose({m_patient});
        EXPECT_EQ(Combo(dialog, "cmbSelectMacro").currentText(), QString::fromLatin1(given.selected));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    ASSERT_TRUE(m_find.Execute());
    EXPECT_EQ(m_find.GetCommandID().MacroID, given.macroID);
    EXPECT_EQ(m_find.GetCommandID().UserList, given.userList);
}

// With both defaults set the user's wins. kElsewhere is not among the user's macros, so Intake
// applies as if the user had no default. An open casebook or the setting turned off leads to "[No
// macro]", with an empty id and UserList false, even though both defaults are stored.
INSTANTIATE_TEST_SUITE_P(
    Rules, DefaultMacroTest,
    ::testing::Values(MacroCase{"UserDefault", kVisit, kIntake, false, true, "Visit", kVisit, true},
                      MacroCase{"CommonDefault", QString(), kIntake, false, true, "Intake", kIntake, false},
                      MacroCase{"ForeignUserDefault", kElsewhere, kIntake, false, true, "Intake", kIntake, false},
                      MacroCase{"CasebookAlreadyOpen", kVisit, kIntake, true, true, "[No macro]", QString(), false},
                      MacroCase{"RunDefaultMacroOff", kVisit, kIntake, false, false, "[No macro]", QString(), false}),
    test::ParamName{});

struct DefaultCasebookCase {
    const char* name;
    bool stored;
    const char* preselected;
    bool storedAfterwardsIsPrimaryCare;
};

class DefaultCasebookTest : public CasebookChoiceTest, public ::testing::WithParamInterface<DefaultCasebookCase> {};

// The unit's default casebook is preselected; without a stored one none is, and a chosen patient
// alone is not enough for OK. The chosen casebook becomes the default only when the unit had none.
TEST_P(DefaultCasebookTest, StoresTheChosenCasebookOnlyWithoutADefault)
{
    // Differs from the primary care casebook chosen below, so an overwritten default would be
    // noticed.
    const int childHealth = JournalTypeId(QStringLiteral("Child health"));
    if (GetParam().stored)
        Settings().SetDefaultCasebookID(m_frameData.UnitID(), childHealth);
    m_find.SetUseDefaultJournalTypeID(true);
    OnNextModal<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
        EXPECT_EQ(Combo(dialog, "cmbCaseBook").currentText(), QString::fromLatin1(GetParam().preselected));
        EXPECT_FALSE(OkEnabled(dialog));
        Page().Choose({m_patient});
        // With a stored default the casebook is already selected, and the patient completes the
        // choice. Without one OK stays locked until the casebook is chosen on the next line.
        EXPECT_EQ(OkEnabled(dialog), GetParam().stored);
        ChooseCasebook(dialog, QStringLiteral("Primary care"));
        EXPECT_TRUE(OkEnabled(dialog));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    ASSERT_TRUE(m_find.Execute());
    EXPECT_EQ(m_find.GetJournalTypeID(), PrimaryCare());
    // Primary care was chosen in both cases. It is stored when the unit had no default, while an
    // existing Child health default survives the different choice.
    EXPECT_EQ(Settings().GetDefaultCasebookID(m_frameData.UnitID()),
              GetParam().storedAfterwardsIsPrimaryCare ? PrimaryCare() : childHealth);
}

INSTANTIATE_TEST_SUITE_P(Units, DefaultCasebookTest,
                         ::testing::Values(DefaultCasebookCase{"NoneStored", false, "", true},
                                           DefaultCasebookCase{"Stored", true, "Child health", false}),
                         test::ParamName{});

} // namespace
} // namespace qor
