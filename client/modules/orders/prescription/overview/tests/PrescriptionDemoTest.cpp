/*
 * Checks the seeded demo installation end to end: the overview tree, its two printouts, the mini,
 * the patient card section and one stored setting. SetUp fills the database, looks up the ids of
 * the user, unit, patient and journal type, and opens a casebook session with them; the tests then
 * open their views on the shared module and party. No test adds rows of its own, so the expected
 * names and counts hold only while the demo data keeps them. The suite runs once for each backend.
 */
#include "AddressFacadeOperations.h"
#include "AddressSchema.h"
#include "ClassAdminFacadeOperations.h"
#include "ClassAdminSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FormPrComm.h"
#include "FoundationDemoData.h"
#include "GetPatientFacadeOperations.h"
#include "ModalDialogs.h"
#include "ModuleCasebookTest.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "PrescriptionOverviewRows.h"
#include "PatientCardView.h"
#include "PatientSchema.h"
#include "PdfText.h"
#include "PrescSVFacadeOperations.h"
#include "PrescriptionDemoData.h"
#include "PrescriptionPreviews.h"
#include "PrescriptionSchema.h"
#include "Prescription_Data.h"
#include "RecordingPrinting.h"
#include "RegItem.h"
#include "Prescription_Mini.h"
#include "ReportDemoData.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "SettingsFacadeOperations.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "WarningServer.h"
#include "ZVMiniStringGrid.h"
#include "ZVSettings.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using Overview = TfrmPrescriptionOverView;

// The demo installation as a new user meets it: "anna" at Norrby in Märta Öberg's casebook.
class PrescriptionDemoTest : public TModuleCasebookSessionTest<EmbeddedFacadeTest, TZVPrescriptionData> {
protected:
    QList<Migration> Migrations() const override
    {
        // More than the prescription tables are needed, because the seeding in SetUp and the
        // facades registered below also work on settings, reports, addresses and warnings.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               OutboxMigrations() + ReportMigrations() + AddressMigrations() + SettingsMigrations() + PrescriptionMigrations() +
               WarningTables() + ClassAdminMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterPrescriptionFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAddressFacade(dispatcher);
        RegisterSettingsFacade(dispatcher);
        RegisterReportFacade(dispatcher);
        RegisterGetPatientFacade(dispatcher);
        RegisterWarnings(dispatcher);
        RegisterClassAdminFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the seeding would go on in a skipped test.
        if (IsSkipped())
            return;
        // The seeding has to come before the lookups below, since the ids depend on the rows it
        // writes.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddReportDemoData(Db());
        AddPrescriptionDemoData(Db());
        m_anna = IdOf("SELECT user_id FROM users WHERE login_name = 'anna'");
        m_norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        // User, unit and journal type are found by name, so no id is fixed in the test. The
        // patient is instead the one with the lowest id, and the expectations below are about that
        // patient.
        OpenCasebook({kEmbeddedServerName, OpenSession(m_anna, m_norrby), m_anna, 0, m_norrby,
                      IdOf("SELECT MIN(patient_id) FROM patients"),
                      IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'")});
    }

    // The select must yield one number in its first column. The text is read as UTF-8 because the
    // names searched for hold letters such as å.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    // The names in the medication column under the group of that caption and level.
    static QStringList NamesUnder(const Overview& overview, const QString& caption, int level)
    {
        const TZVTreeList& list = *overview.List();
        QStringList names;
        bool inside = false;
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow& row = *list.GetRow(index);
            if (row.GetIsGroup()) {
                // Walks the rows in display order. A group at the wanted level or above it opens
                // or closes the section, and a deeper group leaves it unchanged. So "Expired" at
                // level 0 also collects the rows of its level 1 subgroups, while "Continuous" at
                // level 0 does not pick up the "Continuous" inside "Expired".
                if (row.GetLevel() <= level)
                    inside = row.GetLevel() == level && row.GetCell(0)->GetText() == caption;
                continue;
            }
            // Only the first word is kept: a cell reading "Metformin 500 mg" gives "Metformin",
            // which leaves strength and package out of the comparison.
            if (inside)
                names << row.GetCell(Overview::colName)->GetText().section(u' ', 0, 0);
        }
        return names;
    }

    int m_anna = 0;
    int m_norrby = 0;
};

TEST_P(PrescriptionDemoTest, TheDemoCasebookShowsItsMedicationsAndForms)
{
    auto overview = OpenOverview(m_party, *m_module);
    QStringList current = NamesUnder(*overview, QStringLiteral("Continuous"), 0) +
                          NamesUnder(*overview, QStringLiteral("When necessary"), 0) +
                          NamesUnder(*overview, QStringLiteral("Temporary - time limited"), 0);
    // Sorted so that the result does not depend on which of the three groups a medication stands
    // in.
    current.sort();
    EXPECT_EQ(current, (QStringList{"Enalapril", "Metformin", "Paracetamol"}));
    EXPECT_EQ(NamesUnder(*overview, QStringLiteral("Expired"), 0).size(), 2);
    // The drug lines are loaded when the form group opens, so their names can only be read after
    // this call.
    overview->OpenForms();
    QStringList forms = NamesUnder(*overview, QStringLiteral("Prescription forms"), 0);
    forms.sort();
    EXPECT_EQ(forms, (QStringList{"Metformin", "Paracetamol"}));
}

// Both printouts of the overview print from the demo database's layouts: every medication, or
// the current ones under the printout comment.
TEST_P(PrescriptionDemoTest, TheOverviewsPrintoutsPrintTheDemoMedications)
{
    auto overview = OpenOverview(m_party, *m_module);
    auto* printouts = overview->findChild<QComboBox*>(QStringLiteral("cbPrintouts"));
    ASSERT_NE(printouts, nullptr);
    RecordingPrinting printing;
    // The texts are written the way PdfText returns them, with the words run together: the comment
    // typed as "Bring this list" is searched for as "Bringthislist".
    const struct {
        int printout;
        QStringList texts;
        bool listsTheEnded;
    } cases[] = {
        {0, {"Prescriptions", "Enalapril", "Metformin", "Paracetamol"}, true},
        {1, {"Currentprescriptions", "Bringthislist", "Enalapril", "Metformin", "Paracetamol"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printout);
        // Emptied for each case, so that the count of one printout below belongs to this case
        // alone.
        printing.printer.printed.clear();
        printouts->setCurrentIndex(c.printout);
        if (!c.listsTheEnded) // the current ones print under the printout comment asked for first
            OnNextModal<TZVFormPrComm>([](TZVFormPrComm& dialog) {
                dialog.findChild<QPlainTextEdit*>(QStringLiteral("memComment"))->setPlainText(QStringLiteral("Bring this list"));
                dialog.accept();
            });
        overview->Print();
        ASSERT_EQ(printing.printer.printed.size(), 1u);
        const QString pdf = PdfText(printing.printer.printed.front());
        for (const QString& text : c.texts)
            EXPECT_TRUE(pdf.contains(text)) << text.toStdString() << " in " << pdf.toStdString();
        // Amoxicillin is an ended medication, so its presence tells the full printout from the one
        // of current medications.
        EXPECT_EQ(pdf.contains(QStringLiteral("Amoxicillin")), c.listsTheEnded);
    }
}

TEST_P(PrescriptionDemoTest, TheMiniAndThePatientCardShowTheDemoPatient)
{
    TfrmPrescriptionMini mini;
    // The size is set before loading because the mini shows at most one row more than fits its
    // height; the three expected rows need room.
    mini.resize(420, 200);
    mini.show();
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    mini.SetParams(TfrmPrescriptionMini::kCurrentVariant);
    mini.LoadData();
    int rows = 0;
    // Counts up to the first row whose second column is empty, so a gap in the grid would end the
    // count early.
    while (!mini.Grid()->Cells(1, rows).isEmpty())
        ++rows;
    EXPECT_EQ(rows, 3);

    TPatientCardView view;
    TPrescriptionPreviews(m_module->Session(), m_module->OrgImageIndex()).AddPatientPreview(view, m_party.Patient().ID());
    const QString section = view.document()->toPlainText();
    EXPECT_TRUE(section.startsWith(QStringLiteral("Prescription info (SV)"))) << section.toStdString();
    // The demo patient's label language is a code of the language table.
    EXPECT_TRUE(section.contains(QStringLiteral("Language: svenska"))) << section.toStdString();
}

TEST_P(PrescriptionDemoTest, AnnasStoredSettingsNameThePrescriberTypeSendingNeeds)
{
    // The ticket is the one of the session opened in SetUp, so the setting is read as the same
    // user at the same unit.
    const TUserRec anna{
        .server = QString(kEmbeddedServerName), .ticket = m_frameData.ticket, .unitId = m_norrby, .userId = m_anna};
    const std::unique_ptr<TRegItem> type = LoadSettings(anna, QStringLiteral("dbUser\\Module\\miPrescription\\PrescriberType"));
    // Stops here when the setting is absent, because the lines below dereference the pointer.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->DataType(), TRegDataType::dtString);
    EXPECT_EQ(type->Value().toString(), QStringLiteral("LAK"));
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionDemoTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
