/*
 * Tests the prescription view from the module's View command down to the stored rows, once for
 * each database backend. The fixture installs the view's maker and gives Anna her initials, the
 * helpers save medications and forms through the facade, and Make and Open build the view as the
 * module does. The tests then read the preview as caption and text pairs and compare them with
 * what was saved. Failures are checked by calling Sign and InitializeFrame directly, since a
 * button click would report the exception instead of passing it on.
 */
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "Error.h"
#include "MacroCommand.h"
#include "ModuleFrameTesting.h"
#include "ModuleParamCommand.h"
#include "PrescriptionFrames.h"
#include "PrescriptionServerFixture.h"
#include "PrescriptionViewFrames.h"
#include "PreviewRecording.h"
#include "SqlQuery.h"
#include "Prescription_View.h"
#include "frmNotatInfo.h"

#include <QLocale>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescSVFacade::Fields;
namespace presc = PrescSVFacade;
using Rows = QList<QPair<QString, QString>>;

// Uses the default locale's short format, so the expected texts follow the machine's locale
// instead of fixing one date style.
QString Date(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

class PrescriptionViewTest : public PrescriptionServerCasebookTest {
protected:
    void SetUp() override
    {
        PrescriptionServerCasebookTest::SetUp();
        // A skip in the base SetUp returns only from that method, so it is checked here before the
        // database and the casebook are used.
        if (IsSkipped())
            return;
        RegisterPrescriptionViewFrames();
        // The client keeps the users it read, so it starts again once Anna has her initials.
        SqlQuery(Db(), "UPDATE user_data SET initial = 'AB' WHERE user_data_id = :id").Bind("id", m_annaDataId).Exec();
        RestartCasebook();
    }
    void TearDown() override
    {
        // The maker is shared by the whole process, so it is emptied again to keep this view out
        // of tests that run later.
        PrescriptionFrameMakers::Set(TPrescriptionFrame::View, {});
        PrescriptionServerCasebookTest::TearDown();
    }

    // The view the module makes for "&View" of the row, not initialised yet.
    std::unique_ptr<TfrmPrescriptionView> Make(int dataRowId)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPrescription));
        command.SetCommand(TModuleCommand::mcView);
        command.ParamCommand().SetViewState(TViewState::vsView);
        command.ParamCommand().SetDataRowID(dataRowId);
        // The frame comes back through this reference. It is made without an owner widget, so the
        // unique_ptr below can take it over.
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(nullptr, frame, command);
        std::unique_ptr<TfrmPrescriptionView> view(qobject_cast<TfrmPrescriptionView*>(frame));
        EXPECT_NE(view, nullptr) << "the module makes the view through its maker";
        if (!view)
            return view;
        // InitializeFrame reads the party, the data module and the parameters, so all three are
        // set before a test calls it.
        view->SetParty(&m_party);
        view->SetDataModule(m_module.get());
        view->SetParams(command.ParamCommand().ToString());
        return view;
    }

    // Runs InitializeFrame at once, which shows the newest version; a test that expects the
    // opening to fail calls Make instead.
    std::unique_ptr<TfrmPrescriptionView> Open(int dataRowId)
    {
        auto view = Make(dataRowId);
        if (view)
            view->InitializeFrame();
        return view;
    }

    static Rows PreviewRows(const TfrmPrescriptionView& view) { return PreviewTableRows(view.Preview()); }

    // With replaces at 0 this saves a new medication; any other id saves a dose change that takes
    // that row's place. Both ways answer the id of the new row, so calls can be chained: first,
    // then second replacing first.
    int SaveWithDosage(const QString& dosage, int replaces = 0, bool external = false)
    {
        FacadeDataSet row = NewMedicationRow({.name = QStringLiteral("Enalapril"), .dataDate = m_day});
        row->Edit();
        row->FieldByName(kDosage).SetAsString(dosage);
        row->FieldByName(kExternalPrescription).SetAsBoolean(external);
        row->Post();
        return replaces ? FacadeProxy::Call(Anna(), presc::SaveDoseChange, *row, replaces)
                        : FacadeProxy::Call(Anna(), presc::SaveMedication, *row);
    }

    // Saves the same row again, which gives it a new version and keeps its id, unlike a dose
    // change through SaveWithDosage. One call takes a fresh medication from version 1 to 2.
    void ChangeDosage(int dataRowId, const QString& dosage)
    {
        FacadeDataSet row = Medication(dataRowId);
        row->Edit();
        row->FieldByName(kDosage).SetAsString(dosage);
        row->Post();
        FacadeProxy::Call(Anna(), presc::SaveMedication, *row);
    }

    // A prescription of Märta's with one drug line: packages as "quantity package" pairs and
    // dispenses every interval of the period letter.
    int SaveForm(const QList<std::pair<int, QString>>& packages, int interval, const QString& period, int medication = 0)
    {
        // The form, its drug lines and their articles are three data sets that are filled apart
        // and saved in one call.
        auto [prescription, drugs, articles] = FacadeProxy::Call(Anna(), presc::NewPrescription);
        prescription->Append();
        prescription->FieldByName(kPatientID).SetAsInteger(m_marta);
        prescription->FieldByName(kJournalTypeID).SetAsInteger(m_primary);
        prescription->FieldByName(kDataDate).SetAsDateTime(m_day.startOfDay());
        prescription->FieldByName(kDeliveryType).SetAsString(QStringLiteral("P"));
        prescription->Post();
        drugs->Append();
        drugs->FieldByName(kSortOrder).SetAsInteger(0);
        drugs->FieldByName(kName).SetAsString(QStringLiteral("Enalapril"));
        drugs->FieldByName(kDosage).SetAsString(QStringLiteral("1 tablet daily"));
        drugs->FieldByName(kShortDosage).SetAsString(QStringLiteral("1x1"));
        // Left unset for 0, so the form belongs to no medication and is listed under none.
        if (medication)
            drugs->FieldByName(kPrescDataRowID).SetAsInteger(medication);
        // This is the leading 2 in each expected dispenses text.
        drugs->FieldByName(kIteration).SetAsInteger(2);
        drugs->FieldByName(kIterationInterval).SetAsInteger(interval);
        drugs->FieldByName(kIterationIntervalPeriod).SetAsString(period);
        drugs->FieldByName(kFormType).SetAsString(QStringLiteral("P"));
        drugs->Post();
        for (const auto& [quantity, package] : packages) {
            articles->Append();
            // Stays 0 for each article, the same number as the drug line's; it is not a running
            // number of the articles.
            articles->FieldByName(kSortOrder).SetAsInteger(0);
            articles->FieldByName(kQuantity).SetAsInteger(quantity);
            articles->FieldByName(kPackage).SetAsString(package);
            articles->Post();
        }
        return FacadeProxy::Call(Anna(), presc::SavePrescription, *prescription, *drugs, *articles);
    }

    // A fixed day keeps the start of each expected line known, whatever day the tests run.
    const QDate m_day{2026, 3, 2};
    // "<date> AB ": the start of each line Anna wrote on the test's day.
    QString ByAnna() const { return Date(m_day) + QStringLiteral(" AB "); }
};

// Three rows form a chain in which each replaces the one before. The last shows "3 daily" and
// lists "2 daily" above "1 daily", while its own dosage is not part of the history.
TEST_P(PrescriptionViewTest, ADoseChangeChainListsTheReplacedDosagesNewestFirst)
{
    const int first = SaveWithDosage(QStringLiteral("1 daily"));
    const int second = SaveWithDosage(QStringLiteral("2 daily"), first);
    const int third = SaveWithDosage(QStringLiteral("3 daily"), second);

    const Rows latest = PreviewRows(*Open(third));
    EXPECT_TRUE(latest.value(0).second.startsWith(QStringLiteral("Enalapril, 3 daily\n")));
    EXPECT_EQ(PreviewRowText(latest, QStringLiteral("Dosage history")),
              ByAnna() + QStringLiteral("2 daily\n") + ByAnna() + QStringLiteral("1 daily\n"));

    const Rows origin = PreviewRows(*Open(first));
    EXPECT_TRUE(PreviewRowText(origin, QStringLiteral("Dosage changed")).endsWith(QStringLiteral(" by Anna Berg")));
    // Goes through each caption, because the row must be absent and not merely empty: the renderer
    // leaves out a history without text.
    for (const auto& row : origin)
        EXPECT_NE(row.first, QStringLiteral("Dosage history")) << "the first of a chain replaced nothing";
}

// The form saved last comes first and has interval 0, so its line ends at "2"; the earlier one
// reads "2, interval 2 W". This list keeps the stored letter, where the form's own view writes a
// word.
TEST_P(PrescriptionViewTest, AnExternalMedicationListsItsFormsWithTheStoredPeriodLetter)
{
    const int medication = SaveWithDosage(QStringLiteral("1 daily"), 0, true);
    SaveForm({{1, QStringLiteral("30 st")}}, 2, QStringLiteral("W"), medication);
    SaveForm({{1, QStringLiteral("30 st")}}, 0, QStringLiteral("W"), medication);

    const Rows rows = PreviewRows(*Open(medication));
    EXPECT_TRUE(rows.value(0).second.contains(QStringLiteral(" External prescription"))) << rows.value(0).second.toStdString();
    const QString formLine = ByAnna() + QStringLiteral("1 tablet daily\nDispenses: ");
    EXPECT_EQ(PreviewRowText(rows, QStringLiteral("Prescription forms")),
              formLine + QStringLiteral("2\n") + formLine + QStringLiteral("2, interval 2 W\n"));
}

// A quantity of 0 drops the "1x" part, so 0 of "100 ml" reads "100 ml". An interval of 3 gives "3
// weeks", 1 gives "1 week", and 0 leaves the interval out.
TEST_P(PrescriptionViewTest, APrescriptionShowsEachPackageOnItsLineAndThePeriodAsAWord)
{
    struct Case {
        QList<std::pair<int, QString>> packages;
        int interval;
        QString package;
        QString dispenses;
    } cases[] = {
        {{{1, QStringLiteral("30 st")}, {0, QStringLiteral("100 ml")}},
         3,
         QStringLiteral("1x30 st\n100 ml"),
         QStringLiteral("2, interval 3 weeks")},
        {{{2, QStringLiteral("30 st")}}, 1, QStringLiteral("2x30 st"), QStringLiteral("2, interval 1 week")},
        {{{0, QStringLiteral("30 st")}}, 0, QStringLiteral("30 st"), QStringLiteral("2")},
    };
    for (const Case& c : cases) {
        const Rows rows = PreviewRows(*Open(SaveForm(c.packages, c.interval, QStringLiteral("W"))));
        EXPECT_EQ(rows.value(0), qMakePair(QStringLiteral("Prescription form"), QStringLiteral("Enalapril, 1 tablet daily")));
        EXPECT_EQ(PreviewRowText(rows, QStringLiteral("Package")), c.package);
        EXPECT_EQ(PreviewRowText(rows, QStringLiteral("Dispenses:")), c.dispenses);
        EXPECT_EQ(PreviewRowText(rows, QStringLiteral("Not interchangeable")), QStringLiteral("No"));
    }
}

TEST_P(PrescriptionViewTest, TheToolBarMarksOnlyAnApodosPatient)
{
    const int medication = SaveWithDosage(QStringLiteral("1 daily"));
    // Opens a new view on each call, because a view sets its mark while it is initialised.
    const auto shown = [this, medication] { return ShownToolButtonNames(*Open(medication)->findChild<QToolBar*>()); };
    const QStringList before = shown();
    EXPECT_TRUE(before.contains(QStringLiteral("btnPatientInfo")));
    EXPECT_FALSE(before.contains(QStringLiteral("pnlApoDos")));

    // Written straight to the database, past the module, so the module has to load the settings
    // again before the next view can show the mark.
    SqlQuery(Db(), "INSERT INTO presc_patient_settings (patient_id, apodos) VALUES (:patient, TRUE)")
        .Bind("patient", m_marta)
        .Exec();
    m_module->LoadPatientSettings(true);
    EXPECT_TRUE(shown().contains(QStringLiteral("pnlApoDos")));
}

// Two saves give versions 1 and 2. The view opens on 2, goes back to 1, where copying a link and
// signing are both ruled out, and then returns to 2 to sign.
TEST_P(PrescriptionViewTest, AnOlderVersionPickedInTheStripIsShownWithoutCopyLinkAndSigningItIsRefused)
{
    const int medication = SaveWithDosage(QStringLiteral("1 daily"));
    ChangeDosage(medication, QStringLiteral("2 daily"));
    auto view = Open(medication);
    EXPECT_TRUE(view->CanCopyLink());
    EXPECT_EQ(view->Version(), 2);

    QMenu* versions = view->NoteStrip().findChild<QToolButton*>(QStringLiteral("btnVersions"))->menu();
    const auto pick = [versions](int index) {
        // The menu is never opened on screen, so the test sends the signal that opening it would
        // send before it reads the entries.
        emit versions->aboutToShow();
        versions->actions().at(index)->trigger();
    };
    emit versions->aboutToShow();
    ASSERT_EQ(versions->actions().size(), 2);
    // The entries run from newest to oldest: index 1 is version 1 and index 0 is version 2.
    pick(1);
    EXPECT_EQ(view->Version(), 1);
    EXPECT_TRUE(PreviewRows(*view).value(0).second.startsWith(QStringLiteral("Enalapril, 1 daily\n")));
    EXPECT_FALSE(view->CanCopyLink());
    EXPECT_THROW(view->Sign(), Exception) << "the server signs only the newest version";
    // The refused signature must leave nothing behind, so the stored row is read again from the
    // server.
    EXPECT_TRUE(Medication(medication)->FieldByName(kSignedBy).IsNull());

    pick(0);
    EXPECT_TRUE(view->CanCopyLink());
    view->Sign();
    EXPECT_EQ(Medication(medication)->FieldByName(kSignedBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(Medication(medication)->FieldByName(kFirstSignedVersion).AsInteger(), 2);
}

// Edit runs no editor here: the fixture collects the command text, which is parsed again to show
// that one command both closes the view and opens the editor on the same row.
TEST_P(PrescriptionViewTest, EditClosesTheViewAndOpensTheEditorOnTheRow)
{
    const int medication = SaveWithDosage(QStringLiteral("1 daily"));
    auto view = Open(medication);
    view->Edit();
    ASSERT_EQ(m_executed.size(), 1);
    TZVMacroCommand command;
    command.Parse(m_executed.first());
    EXPECT_TRUE(command.Close());
    EXPECT_EQ(command.Module().GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(command.Module().ParamCommand().ViewState(), TViewState::vsEdit);
    EXPECT_EQ(command.Module().ParamCommand().DataRowID(), medication);
    EXPECT_EQ(command.Module().ParamCommand().GetParamsText(), QStringLiteral("Edit"));

    TZVDataRowLinkList links(nullptr);
    // The link is filled from the note strip, so this also shows that opening loaded the row's id
    // and journal type into it.
    view->GetDataRowLinks(links, 0);
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.GetLink(0).DataRowID, medication);
    EXPECT_EQ(links.GetLink(0).JournalTypeID, m_primary);
}

// The strip is hidden in the constructor and shown only at the end of a successful load, so it
// must still be hidden after the throw.
TEST_P(PrescriptionViewTest, ARowTheServerDoesNotHaveFailsTheOpeningAndShowsNoStrip)
{
    auto view = Make(987654);
    ASSERT_NE(view, nullptr);
    EXPECT_THROW(view->InitializeFrame(), Exception);
    // The view itself is never shown, so isVisible would be false in any case; isVisibleTo tells
    // whether the strip would appear along with the view.
    EXPECT_FALSE(view->NoteStrip().isVisibleTo(view.get()));
}

// The parameters set here replace the vsView ones from Make. The row id is valid, so only the view
// state can keep the row from being shown.
TEST_P(PrescriptionViewTest, OtherViewStatesShowNothing)
{
    const int medication = SaveWithDosage(QStringLiteral("1 daily"));
    auto view = Make(medication);
    TZVModuleParamCommand params;
    params.SetViewState(TViewState::vsEdit);
    params.SetDataRowID(medication);
    view->SetParams(params.ToString());
    view->InitializeFrame();
    EXPECT_FALSE(view->NoteStrip().isVisibleTo(view.get()));
    EXPECT_TRUE(PreviewRows(*view).value(0).first.isEmpty());
}

// Runs each test above once per backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
