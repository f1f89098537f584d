/*
 * Drives the overview through its public commands and checks both the resulting rows and what
 * reached the server. Each test saves prescriptions or forms through the fixture, opens an
 * overview on the same patient and finds rows by their id cell. Dialogs are answered by handlers
 * or queued answers that must be in place before the command that opens them. Where a test needs a
 * particular stored state, it writes to the tables with SQL before opening the view. The suite
 * runs once for each backend.
 */
#include "Clock.h"
#include "ControlHelpers.h"
#include "CopyPrescList.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FormCancelDrug.h"
#include "HelpService.h"
#include "FormPrescDkPatInfo.h"
#include "ModalDialogs.h"
#include "PrescSVFacade.h"
#include "PrescriptionDkServerFixture.h"
#include "PrescriptionDk_OverView.h"
#include "SqlQuery.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include "PreViewSlide.h"
#include "PreviewStateTesting.h"
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;
using Overview = TfrmPrescriptionDkOverView;

class PrescriptionDkOverViewTest : public PrescriptionDkServerCasebookTest {
protected:
    // Party and data module must be set before InitializeFrame, since the query behind the list
    // takes its session from the module and its patient from the party.
    std::unique_ptr<Overview> Open()
    {
        auto overview = std::make_unique<Overview>();
        overview->SetParty(&m_party);
        overview->SetDataModule(m_module.get());
        overview->InitializeFrame();
        return overview;
    }

    // The nth row of the DataRowID; nullptr when the list has none.
    static TZVTreeListRow* Row(const Overview& overview, int dataRowId, int nth = 0)
    {
        const TZVTreeList& list = *overview.List();
        for (int index = 0; index < list.GetRowCount(); ++index) {
            TZVTreeListRow* row = list.GetRow(index);
            // The counter goes down only on a matching id, because && stops before it otherwise.
            // With nth = 1 the first match lowers it to 0 and the second is returned. Filling the
            // list creates new rows, so a pointer from here should be fetched again after a
            // refill.
            if (!row->GetIsGroup() && Text(row, Overview::colDataRowID) == QString::number(dataRowId) && nth-- == 0)
                return row;
        }
        return nullptr;
    }
    // Selects the first row with the id. If there is none, Row gives nullptr, no index matches and
    // the selection stays as it was, without a failure.
    static void Select(Overview& overview, int dataRowId)
    {
        const TZVTreeList& list = *overview.List();
        for (int index = 0; index < list.GetRowCount(); ++index)
            if (list.GetRow(index) == Row(overview, dataRowId))
                overview.List()->SetSelectedIndex(index);
    }
    static QString Text(const TZVTreeListRow* row, int column) { return row->GetCell(column)->GetText(); }
    // The caption of the group the row is in, and of that group's group.
    static QString GroupPath(const TZVTreeListRow* row)
    {
        // Walks up through the parents and puts each caption in front, so the outermost group
        // comes first: "Expired/Temporary - time limited".
        QStringList path;
        for (const TZVTreeListRow* group = row->GetParent(); group; group = group->GetParent())
            path.prepend(Text(group, 0));
        return path.join(u'/');
    }
    // Saves a prescription with the given status, 0 for continuous and 1 for time limited, and
    // returns its id. The status is set on the new row between Edit and Post, before the row is
    // sent.
    int PrescriptionOf(const QString& name, int status)
    {
        FacadeDataSet row = NewPrescriptionRow({name});
        row->Edit();
        row->FieldByName(kPrescStatus).SetAsInteger(status);
        row->Post();
        return FacadeProxy::Call(Anna(), dk::SavePrescription, *row);
    }
};

TEST_P(PrescriptionDkOverViewTest, RowsGoUnderTheirKindAndStateAndTheFormsLoadOnOpening)
{
    const int continuous = PrescriptionOf(QStringLiteral("Metformin"), 0);
    const int temporary = PrescriptionOf(QStringLiteral("Ibuprofen"), 1);
    const int ended = PrescriptionOf(QStringLiteral("Panodil"), 1);
    // The 1 is the version of the row just saved. The fixed date lets the expected comment be
    // written out exactly.
    FacadeProxy::Call(Anna(), dk::CancelPrescription, ended, 1, m_annaUserId, QDateTime(QDate(2026, 2, 1), QTime(8, 0)),
                      QStringLiteral("Bivirkning"));
    // One form with two drugs, the first with two packages, so that both the joining of packages
    // and the repeated form id are covered.
    const int form = SaveForm(
        {{QStringLiteral("Metformin"), 1, continuous, {"2x100 stk.", "1x50 stk."}}, {QStringLiteral("Ibuprofen"), 2, temporary}});
    auto overview = Open();
    ASSERT_TRUE(Row(*overview, continuous) && Row(*overview, temporary) && Row(*overview, ended));
    EXPECT_EQ(GroupPath(Row(*overview, continuous)), QStringLiteral("Continuous"));
    EXPECT_EQ(GroupPath(Row(*overview, temporary)), QStringLiteral("Temporary - time limited"));
    // An ended row keeps its own period below "Expired": status 1 leads to the temporary group
    // there.
    EXPECT_EQ(GroupPath(Row(*overview, ended)), QStringLiteral("Expired/Temporary - time limited"));
    EXPECT_EQ(Text(Row(*overview, ended), Overview::colKind), Overview::kEndedKind);
    EXPECT_TRUE(Text(Row(*overview, ended), Overview::colComment)
                    .startsWith(QStringLiteral("Discontinued ") + DateToShortStr(QDate(2026, 2, 1))));
    // The reason given at cancellation stays at the end, behind the mark put in front of it.
    EXPECT_TRUE(Text(Row(*overview, ended), Overview::colComment).endsWith(QStringLiteral("/ Bivirkning")));
    // Ten days after the start date of 10 January that the next check confirms.
    EXPECT_EQ(Text(Row(*overview, continuous), Overview::colConsumed), DateToShortStr(QDate(2026, 1, 20)));
    EXPECT_EQ(Text(Row(*overview, continuous), Overview::colFrom), DateToShortStr(QDate(2026, 1, 10)))
        << "the start date reads as the other dates, without the time of day";
    EXPECT_EQ(Row(*overview, form), nullptr) << "forms load when their group opens";

    overview->OpenForms();
    const TZVTreeListRow* first = Row(*overview, form);
    // Both lines carry the id of the form, so the second drug is reached as the second match.
    const TZVTreeListRow* second = Row(*overview, form, 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Text(first, Overview::colKind), Overview::kFormLineKind);
    EXPECT_EQ(Text(first, Overview::colDosage), QStringLiteral("2x100 stk., 1x50 stk."));
    EXPECT_FALSE(Text(first, Overview::colVersion).isEmpty());
    EXPECT_TRUE(Text(second, Overview::colVersion).isEmpty()) << "the form's head shows on its first drug only";
    // The sort order is filled on each line, unlike the version, and is what identifies the drug
    // within the form.
    EXPECT_EQ(Text(second, Overview::colSortOrder), QStringLiteral("2"));
}

TEST_P(PrescriptionDkOverViewTest, ThePreviewStartsClosedAndKeepsItsStateInTheLocalSettings)
{
    auto overview = Open();
    // Looks at the initial state first, before the shared check below deals with the stored one.
    EXPECT_TRUE(overview->PreViewSlide()->IsMiniMized()) << "closed without a stored state";
    ExpectThePreviewStateKeptInTheLocalSettings(*overview);
}

// Covers both picture columns with four rows: an external and dose-dispensed prescription, a plain
// one, a printed form and a sent form.
TEST_P(PrescriptionDkOverViewTest, PicturesMarkExternalAndDoseDispensedRowsAndHowAFormWasDelivered)
{
    const FacadeDataSet marked = NewPrescriptionRow({QStringLiteral("Metformin")});
    marked->Edit();
    marked->FieldByName(kExternalPrescription).SetAsBoolean(true);
    marked->FieldByName(kDosdispense).SetAsBoolean(true);
    marked->Post();
    const int external = FacadeProxy::Call(Anna(), dk::SavePrescription, *marked);
    const int plain = PrescriptionOf(QStringLiteral("Ibuprofen"), 0);
    const int printed = SaveForm({{QStringLiteral("Metformin"), 1, external}});
    const int sent = SaveForm({{QStringLiteral("Ibuprofen"), 1, plain}});
    // The saved form counts as printed, as the case for the first form shows, so the second is
    // switched to "E" directly in the table. This must happen before the forms are loaded.
    SqlQuery(Db(), QStringLiteral("UPDATE prescdk_forms SET m_deliverytype = 'E' WHERE data_row_id = :id"))
        .Bind(QStringLiteral("id"), sent)
        .Exec();
    auto overview = Open();
    overview->OpenForms();
    // Expected picture positions, where -1 is no picture. The 0 for the external row is the
    // dose-dispense picture, not an empty value.
    const struct {
        int dataRowId;
        int delivery;
        int doseDispense;
    } cases[] = {{external, 1, 0}, {plain, -1, -1}, {printed, 2, -1}, {sent, 3, -1}};
    for (const auto& c : cases) {
        const TZVTreeListRow* row = Row(*overview, c.dataRowId);
        ASSERT_NE(row, nullptr) << c.dataRowId;
        EXPECT_EQ(row->GetCell(Overview::colDelivery)->GetImageIndex(), c.delivery) << c.dataRowId;
        EXPECT_EQ(row->GetCell(Overview::colDoseDispense)->GetImageIndex(), c.doseDispense) << c.dataRowId;
    }
}

TEST_P(PrescriptionDkOverViewTest, PatientInfoIsHiddenAndWhenShownOpensThePatientInformation)
{
    auto overview = Open();
    auto* patientInfo = overview->findChild<QToolButton*>(QStringLiteral("btnPatInfo"));
    ASSERT_NE(patientInfo, nullptr);
    EXPECT_EQ(patientInfo->text(), QStringLiteral("Patient info..."));
    // The overview is never shown in this test, so isVisible() would be false for any of its
    // buttons. isVisibleTo() tells whether the button itself is hidden.
    EXPECT_FALSE(patientInfo->isVisibleTo(overview.get()));
    ShowOnToolBar(patientInfo, true);
    bool shown = false;
    // Registered before the click because the dialog is modal: click() does not return until it
    // closes. The handler rejects the dialog to let the test go on.
    OnNextModal<TZVPrescDkPatientInfo>([&shown](TZVPrescDkPatientInfo& dialog) {
        shown = true;
        dialog.reject();
    });
    patientInfo->click();
    EXPECT_TRUE(shown);
}

// Takes one prescription through discontinuing and signing, then deletes it together with a second
// one. After each step the stored data is checked, not just the list.
TEST_P(PrescriptionDkOverViewTest, DiscontinueSignAndDeleteReachTheServer)
{
    const int id = PrescriptionOf(QStringLiteral("Metformin"), 0);
    auto overview = Open();
    Select(*overview, id);
    int helpContext = 0;
    // The handler runs while DiscontinueSelected is waiting for the dialog, so it records the help
    // context for a check afterwards and closes the dialog with its OK button.
    OnNextModal<TZVFormCancelDrug>([&helpContext](TZVFormCancelDrug& dialog) {
        helpContext = HelpContextOf(&dialog);
        dialog.CommentMemo()->insertPlainText(QStringLiteral("Stoppet"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    overview->DiscontinueSelected();
    EXPECT_EQ(helpContext, 27011) << "the Danish dialog's help";
    EXPECT_FALSE(Field(id, kCanceledDate).isNull());
    // The typed text is stored below a heading line. The list shows the same comment on a single
    // line.
    EXPECT_EQ(Field(id, kComment).toString(), QStringLiteral("Discontinue comment:\nStoppet"));
    ASSERT_NE(Row(*overview, id), nullptr);
    // No RefreshData is called here, so this also checks that the command itself brings the list
    // up to date.
    EXPECT_EQ(Text(Row(*overview, id), Overview::colKind), Overview::kEndedKind);

    // Selected again because the row has moved to the ended group in a refilled list.
    Select(*overview, id);
    overview->SignRows();
    EXPECT_EQ(Field(id, QStringLiteral("SignedBy")).toInt(), m_annaDataId) << "signed through the Swedish facade";

    const int other = PrescriptionOf(QStringLiteral("Ibuprofen"), 1);
    // The second prescription was saved past the view, so the list must be refreshed before its
    // row can be found and checked.
    overview->RefreshData();
    Row(*overview, id)->SetChecked(true);
    Row(*overview, other)->SetChecked(true);
    // Answers are used in order: the first DeleteRows is cancelled, the second confirmed.
    m_dialogs.AnswerMessage(mrCancel).AnswerMessage(mrOk);
    overview->DeleteRows();
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("Do you want to delete 2 registrations?"));
    // Both prescriptions are still there after the cancelled attempt, the discontinued one
    // included, since the query returns ended rows too.
    EXPECT_EQ(FacadeProxy::Call(Anna(), dk::GetPrescriptions, m_soren, m_primary)->RecordCount(), 2) << "cancelled";
    // The rows are not checked again, so this passes only if the check marks survive a cancelled
    // deletion.
    overview->DeleteRows();
    EXPECT_TRUE(FacadeProxy::Call(Anna(), dk::GetPrescriptions, m_soren, m_primary)->IsEmpty());
}

TEST_P(PrescriptionDkOverViewTest, ADoseChangedAndDiscontinuedRowTellsTheDiscontinuationFirst)
{
    const int first = PrescriptionOf(QStringLiteral("Simvastatin"), 0);
    const FacadeDataSet second = NewPrescriptionRow({QStringLiteral("Simvastatin")});
    // The dose change saves the second prescription and marks the first as changed, which gives
    // the first a version 2. The update below adds a cancellation with the same date and user to
    // that version, so one row carries both marks.
    const int changed = FacadeProxy::Call(Anna(), dk::SaveDoseChange, *second, first);
    SqlQuery(Db(), QStringLiteral("UPDATE prescdk_prescriptions SET m_canceleddate = m_dosechangeddate, "
                                  "m_canceledby = m_dosechangedby WHERE data_row_id = :id AND version = 2"))
        .Bind(QStringLiteral("id"), first)
        .Exec();
    auto overview = Open();
    const TZVTreeListRow* row = Row(*overview, first);
    ASSERT_NE(row, nullptr);
    const QString comment = Text(row, Overview::colComment);
    // The two checks together fix the order: the discontinuation opens the text and the dose
    // change follows after a slash.
    EXPECT_TRUE(comment.startsWith(QStringLiteral("Discontinued "))) << comment.toStdString();
    EXPECT_TRUE(comment.contains(QStringLiteral("/ Dosage changed "))) << comment.toStdString();
    EXPECT_EQ(GroupPath(row), QStringLiteral("Expired/Continuous"));
    EXPECT_TRUE(row->GetCell(Overview::colDosage)->GetFont().strikeOut());
    // The prescription with the new dose is a current row of its own, outside the expired groups.
    EXPECT_EQ(GroupPath(Row(*overview, changed)), QStringLiteral("Continuous"));
}

TEST_P(PrescriptionDkOverViewTest, NewFormCopyHandsTheCheckedRowsToTheEditor)
{
    const int metformin = PrescriptionOf(QStringLiteral("Metformin"), 0);
    const int ibuprofen = PrescriptionOf(QStringLiteral("Ibuprofen"), 1);
    auto overview = Open();
    Row(*overview, metformin)->SetChecked(true);
    Row(*overview, ibuprofen)->SetChecked(true);
    overview->NewFormCopy();
    const TCopyPrescList& copies = m_module->CopyList();
    ASSERT_EQ(copies.Count(), 2);
    // Sorted before comparing, so the test does not depend on the order in which the checked rows
    // are collected.
    QList<int> ids{copies.Items(0).DataRowID, copies.Items(1).DataRowID};
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{metformin, ibuprofen}));
    // The value that prescriptions carry in the hidden sort order cell, showing that the copy
    // comes from a prescription and not from a form line.
    EXPECT_EQ(copies.Items(0).SortOrder, -1);
    EXPECT_EQ(copies.Items(0).Kind, Overview::kCurrentKind);
    EXPECT_FALSE(Row(*overview, metformin)->GetChecked()) << "the check marks go";
    // Must hold before last() is called below, which requires a list that is not empty.
    ASSERT_FALSE(m_executed.isEmpty());
    EXPECT_TRUE(m_executed.last().contains(QStringLiteral("NewFormCopy"))) << m_executed.last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionDkOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
