/*
 * Tests the prescription overview against a test database, from the amount text up to printing.
 * Save stores a prescription through the facade, and Open creates the frame through the module's
 * own command route, so the registered maker is tested too. Most checks then find a row by its
 * data row id in the hidden column, because its position depends on grouping and sorting. Dialogs
 * are answered by handlers or scripted answers that must be in place before the command that opens
 * them.
 */
#include "ClassAdminFacadeOperations.h"
#include "ClassAdminSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FormCancelDrug.h"
#include "FormPrComm.h"
#include "HelpService.h"
#include "ModalDialogs.h"
#include "OpenModuleCommand.h"
#include "PdfText.h"
#include "Presc_Mini.h"
#include "Presc_OverView.h"
#include "PrescCasebookTest.h"
#include "PrescFacade.h"
#include "PrescOverviewRules.h"
#include "PrescPrint.h"
#include "PrescSettings.h"
#include "RecordingPrinting.h"
#include "ReportDemoData.h"
#include "ReportFacadeOperations.h"
#include "ScriptedDialogs.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include "PreViewSlide.h"
#include "PreviewStateTesting.h"
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescFacade::Fields;
using Column = TfrmPrescOverView::TColumn;

TEST(PrescAmountTextTest, TheFirstNumberOfThePackageAndTheCountAboveOne)
{
    const struct {
        const char* package;
        int count;
        // The third case has two numbers and takes the first, 250; its count 0 isn't above 1, so
        // no "x" follows. "0 tablets" does contain a number, but an amount of 0 gives an empty
        // text just like a package without digits.
        const char* text;
    } cases[] = {{"10 tablets", 3, "10x3"}, {"10 tablets", 1, "10"}, {"Bottle 250 ml, 2 pcs", 0, "250"},
                 {"tablets", 3, ""},        {"0 tablets", 2, ""},    {"", 2, ""}};
    for (const auto& test : cases)
        EXPECT_EQ(PrescAmountText(QString::fromUtf8(test.package), test.count), QString::fromUtf8(test.text))
            << test.package << " x " << test.count;
}

class PrescOverViewTest : public PrescCasebookTest {
protected:
    // A skip in the base SetUp only returns from that method, so it has to be checked here before
    // going on.
    void SetUp() override
    {
        PrescCasebookTest::SetUp();
        if (IsSkipped())
            return;
        RegisterPrescOverviewFrames();
    }
    // Removes both statically held makers before the base class takes its fixture down, so that
    // later tests start without them.
    void TearDown() override
    {
        PrescFrameMakers::Set(TPrescFrame::OverView, {});
        PrescMiniMaker::Set({});
        PrescCasebookTest::TearDown();
    }

    // Saves a prescription and returns its id. No end date makes it continuous, and an end date
    // makes it temporary unless whenNecessary is set. The package and count are fixed, so the
    // amount column is expected to read "100x2".
    int Save(const QString& name, const QDate& end = {}, bool whenNecessary = false)
    {
        FacadeDataSet row = NewRow(name);
        row->Edit();
        if (end.isValid())
            row->FieldByName(kEndDate).SetAsDateTime(end.startOfDay());
        row->FieldByName(kWhenNecessary).SetAsBoolean(whenNecessary);
        row->FieldByName(kPackage).SetAsString(QStringLiteral("100 tablets"));
        row->FieldByName(kPackageNum).SetAsInteger(2);
        row->Post();
        return FacadeProxy::Call(Anna(), PrescFacade::SavePrescription, *row);
    }

    // Opens the overview as the module would. Party and data module must be set before
    // InitializeFrame, because filling the list reads the patient from one and the session from
    // the other.
    std::unique_ptr<TfrmPrescOverView> Open()
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPresc));
        command.SetCommand(TModuleCommand::mcOverView);
        command.ParamCommand().SetViewState(TViewState::vsView);
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(nullptr, frame, command);
        // The frame is created without a parent, so the pointer owns it. The cast gives null if
        // another kind of frame was made. ASSERT can't be used in a method that returns a value,
        // so callers check the result themselves.
        std::unique_ptr<TfrmPrescOverView> overview(qobject_cast<TfrmPrescOverView*>(frame));
        EXPECT_NE(overview, nullptr);
        if (!overview)
            return overview;
        overview->SetParty(&m_party);
        overview->SetDataModule(m_module.get());
        overview->SetParams(command.ParamCommand().ToString());
        overview->InitializeFrame();
        return overview;
    }

    // The group captions above the row of the prescription, outermost first.
    static QStringList GroupsOf(const TfrmPrescOverView& overview, int dataRowId)
    {
        // The id column is hidden but still searchable. An unknown id gives an empty list.
        const int index = overview.List()->FindRow(Column::colDataRowID, QString::number(dataRowId));
        QStringList groups;
        if (index < 0)
            return groups;
        // Walks from the row up to the top level, prepending each caption, so an ended row gives
        // "Expired" first and then its period. Group captions stand in the first column, which is
        // colDate.
        for (const TZVTreeListRow* parent = overview.List()->GetRow(index)->GetParent(); parent; parent = parent->GetParent())
            groups.prepend(parent->GetCell(Column::colDate)->GetText());
        return groups;
    }

    // An unknown row and an empty cell both give an empty text, so a check for emptiness wouldn't
    // tell them apart.
    static QString Cell(const TfrmPrescOverView& overview, int dataRowId, int column)
    {
        const int index = overview.List()->FindRow(Column::colDataRowID, QString::number(dataRowId));
        return index < 0 ? QString() : overview.List()->GetRow(index)->GetCell(column)->GetText();
    }

    ScriptedDialogs m_dialogs;
};

TEST_P(PrescOverViewTest, RowsGoToTheirGroupsByStateAndKind)
{
    const QDate today = QDate::currentDate();
    const int continuous = Save(QStringLiteral("Continuous drug"));
    // The boundary case: a prescription ending today still counts as current in the overview,
    // though the mini panel leaves it out.
    const int endsToday = Save(QStringLiteral("Ends today"), today);
    // It has an end date as well, which shows that "when necessary" takes precedence over
    // "temporary".
    const int whenNecessary = Save(QStringLiteral("When needed"), today.addDays(5), true);
    const int ended = Save(QStringLiteral("Ended"), today.addDays(-1));
    // Without an end date, it is the discontinuation alone that moves this row below "Expired",
    // where it keeps its period "Continuous".
    const int discontinued = Save(QStringLiteral("Stopped"));
    FacadeProxy::Call(Anna(), PrescFacade::CancelPrescription, discontinued, 1, m_annaUserId, QDateTime(today, QTime()),
                      QStringLiteral("Rash"));

    std::unique_ptr<TfrmPrescOverView> overview = Open();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(GroupsOf(*overview, continuous), QStringList{QStringLiteral("Continuous")});
    EXPECT_EQ(GroupsOf(*overview, endsToday), QStringList{QStringLiteral("Temporary - time limited")});
    EXPECT_EQ(GroupsOf(*overview, whenNecessary), QStringList{QStringLiteral("When necessary")});
    EXPECT_EQ(GroupsOf(*overview, ended), (QStringList{QStringLiteral("Expired"), QStringLiteral("Temporary - time limited")}));
    EXPECT_EQ(GroupsOf(*overview, discontinued), (QStringList{QStringLiteral("Expired"), QStringLiteral("Continuous")}));
    EXPECT_EQ(Cell(*overview, continuous, Column::colAmount), QStringLiteral("100x2"));
    EXPECT_EQ(Cell(*overview, continuous, Column::colKind), TfrmPrescOverView::kCurrentKind);
    EXPECT_EQ(Cell(*overview, discontinued, Column::colKind), TfrmPrescOverView::kEndedKind);
    // Only the start and the end are compared, since the date and the user's initials stand
    // between them.
    const QString status = Cell(*overview, discontinued, Column::colComment);
    EXPECT_TRUE(status.startsWith(QStringLiteral("Discontinued "))) << status.toStdString();
    EXPECT_TRUE(status.endsWith(QStringLiteral("/Rash"))) << "no blank after the slash: " << status.toStdString();
}

TEST_P(PrescOverViewTest, ThePreviewStartsClosedAndKeepsItsStateInTheLocalSettings)
{
    // While the preview is minimized, the overview clears it instead of loading the focused
    // prescription.
    auto overview = Open();
    EXPECT_TRUE(overview->PreViewSlide()->IsMiniMized()) << "closed without a stored state";
    ExpectThePreviewStateKeptInTheLocalSettings(*overview);
}

TEST_P(PrescOverViewTest, EveryDateFitsItsColumnUnderItsGroups)
{
    const QDate today = QDate::currentDate();
    // One row sits directly below its group and the other one level deeper, below "Expired". The
    // deeper indentation leaves less room for the date in the same column.
    const QList<int> rows{Save(QStringLiteral("Continuous drug")), Save(QStringLiteral("Ended"), today.addDays(-1))};
    std::unique_ptr<TfrmPrescOverView> overview = Open();
    ASSERT_NE(overview, nullptr);
    TZVTreeList& list = *overview->List();
    // "Expired" starts collapsed, and the view gives no usable rectangle for rows inside a
    // collapsed branch.
    list.ExpandAll();
    const QStyle& style = *list.GetGrid().style();
    // The check box shares the first column with the date, so its width and spacing, which depend
    // on the style, are added to the text width.
    const int checkBox = style.pixelMetric(QStyle::PM_IndicatorWidth) + style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    for (const int dataRowId : rows) {
        const TZVTreeListRow& row = *list.GetRow(list.FindRow(Column::colDataRowID, QString::number(dataRowId)));
        const QString date = row.GetCell(Column::colDate)->GetText();
        ASSERT_FALSE(date.isEmpty());
        const QRect cell = list.GetGrid().visualRect(list.GetModel().IndexOf(row).siblingAtColumn(Column::colDate));
        EXPECT_GE(cell.width(), QFontMetrics(row.GetFont()).horizontalAdvance(date) + checkBox)
            << "level " << row.GetLevel() << ": " << date.toStdString();
        // The period columns have neither indentation nor a check box, so the view's own size hint
        // is enough as a measure.
        for (const int column : {Column::colFrom, Column::colTo}) {
            const QModelIndex period = list.GetModel().IndexOf(row).siblingAtColumn(column);
            EXPECT_GE(list.GetGrid().visualRect(period).width(), list.GetGrid().sizeHintForIndex(period).width())
                << period.data().toString().toStdString();
        }
    }
}

TEST_P(PrescOverViewTest, NewCopyRenewsTheCheckedRowsOrOpensAnEmptyRenewal)
{
    const int first = Save(QStringLiteral("Paramol"));
    const int second = Save(QStringLiteral("Ibufen"));
    std::unique_ptr<TfrmPrescOverView> overview = Open();
    ASSERT_NE(overview, nullptr);
    // The first row of the list is the "Continuous" caption, so no prescription is focused and
    // none is checked.
    overview->List()->SetSelectedIndex(0);
    ASSERT_EQ(overview->FocusedRowID(), -1) << "a group row is focused";
    overview->NewCopy();
    EXPECT_TRUE(m_module->RenewList().isEmpty());
    ASSERT_FALSE(m_executed.isEmpty());
    TZVOpenModuleCommand command;
    // The last command executed is parsed back to show that the renewal opens even with an empty
    // list.
    command.Parse(m_executed.last());
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(command.ParamCommand().GetParamsText(), QStringLiteral("Renew"));

    for (int id : {first, second})
        overview->List()->GetRow(overview->List()->FindRow(Column::colDataRowID, QString::number(id)))->SetChecked(true);
    overview->NewCopy();
    QList<int> renewed = m_module->RenewList();
    // The ids arrive in list order, which follows the sorting by date, so they are sorted before
    // the comparison.
    std::sort(renewed.begin(), renewed.end());
    EXPECT_EQ(renewed, (QList<int>{first, second}));
}

TEST_P(PrescOverViewTest, SigningAndDeletingActOnTheCheckedRows)
{
    // Only this row is checked for signing. The other one is read back as well, to prove that
    // unchecked rows are left alone.
    const int kept = Save(QStringLiteral("Paramol"));
    const int gone = Save(QStringLiteral("Ibufen"));
    std::unique_ptr<TfrmPrescOverView> overview = Open();
    ASSERT_NE(overview, nullptr);
    overview->List()->GetRow(overview->List()->FindRow(Column::colDataRowID, QString::number(kept)))->SetChecked(true);
    overview->SignRows();
    FacadeDataSet signedRow = FacadeProxy::Call(Anna(), PrescFacade::GetPrescription, kept);
    EXPECT_FALSE(signedRow->FieldByName(QStringLiteral("SignedBy")).IsNull());
    FacadeDataSet unsignedRow = FacadeProxy::Call(Anna(), PrescFacade::GetPrescription, gone);
    EXPECT_TRUE(unsignedRow->FieldByName(QStringLiteral("SignedBy")).IsNull());

    // Signing has rebuilt the list, so the rows are looked up again instead of keeping pointers
    // from before. The check marks are then set the other way round, so that only the second row
    // is deleted.
    overview->List()->GetRow(overview->List()->FindRow(Column::colDataRowID, QString::number(gone)))->SetChecked(true);
    overview->List()->GetRow(overview->List()->FindRow(Column::colDataRowID, QString::number(kept)))->SetChecked(false);
    // A cancelled confirmation leaves no ids to delete, so the row must still be found afterwards.
    m_dialogs.AnswerMessage(mrCancel);
    overview->DeleteRows();
    EXPECT_GE(overview->List()->FindRow(Column::colDataRowID, QString::number(gone)), 0) << "Cancel keeps the row";
    m_dialogs.AnswerMessage(mrOk);
    overview->DeleteRows();
    EXPECT_LT(overview->List()->FindRow(Column::colDataRowID, QString::number(gone)), 0);
    EXPECT_GE(overview->List()->FindRow(Column::colDataRowID, QString::number(kept)), 0);
}

TEST_P(PrescOverViewTest, DiscontinuingAsksForTheCommentInTheInternationalDialog)
{
    const int id = Save(QStringLiteral("Paramol"));
    std::unique_ptr<TfrmPrescOverView> overview = Open();
    ASSERT_NE(overview, nullptr);
    // The command acts on the focused row and not on check marks, so the row is selected by its
    // index.
    overview->List()->SetSelectedIndex(overview->List()->FindRow(Column::colDataRowID, QString::number(id)));
    int helpContext = 0;
    QString shown;
    // Must be installed before DiscontinueFocused, which doesn't return until the dialog is
    // closed. The values are copied out because the dialog is gone by the time they are checked.
    OnNextModal<TZVFormCancelDrug>([&](TZVFormCancelDrug& dialog) {
        helpContext = HelpContextOf(&dialog);
        shown = dialog.CommentMemo()->toPlainText();
        // Inserted at the cursor and not set as a whole, so the result also shows that the cursor
        // waits behind the prompt.
        dialog.CommentMemo()->insertPlainText(QStringLiteral(" stopped"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    overview->DiscontinueFocused();
    EXPECT_EQ(helpContext, 16009);
    EXPECT_EQ(shown, QStringLiteral("Discontinue comment:")) << "no line break after the prompt";
    FacadeDataSet row = FacadeProxy::Call(Anna(), PrescFacade::GetPrescription, id);
    EXPECT_FALSE(row->FieldByName(QStringLiteral("CanceledDate")).IsNull());
    // The prompt is part of the stored comment: "Discontinue comment:" followed by the typed "
    // stopped".
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("Discontinue comment: stopped"));
}

// The overview with the demo database's printouts.
class PrescOverViewPrintTest : public PrescOverViewTest {
protected:
    // The printouts need tables and facades beyond those of the prescription tests, so both are
    // added to what the base fixture provides.
    QList<Migration> Migrations() const override { return PrescOverViewTest::Migrations() + ClassAdminMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescOverViewTest::RegisterFacades(dispatcher);
        RegisterReportFacade(dispatcher);
        RegisterClassAdminFacade(dispatcher);
    }
    void SetUp() override
    {
        PrescOverViewTest::SetUp();
        if (IsSkipped())
            return;
        // Has to follow the base SetUp, which prepares the database, and is left out when the test
        // is skipped.
        AddReportDemoData(Db());
    }
};

TEST_P(PrescOverViewPrintTest, TheCurrentListPrintsUnderThePrintoutComment)
{
    Save(QStringLiteral("Paramol"));
    // Ended three days ago, so it belongs in the full list but not in the current one.
    Save(QStringLiteral("Ibufen"), QDate::currentDate().addDays(-3));
    std::unique_ptr<TfrmPrescOverView> overview = Open();
    ASSERT_NE(overview, nullptr);
    auto* printouts = overview->findChild<QComboBox*>(QStringLiteral("cbPrintouts"));
    ASSERT_NE(printouts, nullptr);
    // Chosen by the report id stored with the entry, so the test doesn't depend on the order of
    // the printouts.
    printouts->setCurrentIndex(printouts->findData(kPrescCurrentReport));
    RecordingPrinting printing;
    int helpContext = 0;
    QString caption;
    // Print asks for a comment before it prints, so the answer has to be ready beforehand.
    OnNextModal<TZVFormPrComm>([&](TZVFormPrComm& dialog) {
        helpContext = HelpContextOf(&dialog);
        caption = dialog.windowTitle();
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("memComment"))->setPlainText(QStringLiteral("Bring this list"));
        dialog.accept();
    });
    overview->Print();
    EXPECT_EQ(caption, QStringLiteral("Printout comment"));
    EXPECT_EQ(helpContext, 16010);
    ASSERT_EQ(printing.printer.printed.size(), 1u);
    const QString pdf = PdfText(printing.printer.printed.front());
    // The text taken from the PDF has no blanks between the words, so the comment is searched for
    // without them.
    EXPECT_TRUE(pdf.contains(QStringLiteral("Bringthislist"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Paramol")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("Ibufen"))) << "the current list leaves the ended out";
}

TEST_P(PrescOverViewTest, SavedSettingsShowTheAmountAndReimbursementColumnsAtOnce)
{
    Save(QStringLiteral("Paramol"));
    std::unique_ptr<TfrmPrescOverView> overview = Open();
    ASSERT_NE(overview, nullptr);
    EXPECT_FALSE(overview->List()->GetColumn(Column::colAmount)->GetVisible());
    EXPECT_FALSE(overview->List()->GetColumn(Column::colReimbursment)->GetVisible());
    // Writes to the session's settings, from which the overview reads its column switches. Only
    // the amount is switched on, so the reimbursement column shows that the two are independent.
    TZVPrescSettings settings(PrescSettingsRoot(*m_session.Settings()));
    settings.SetAmountShow(true);
    // Stands for the notice sent after the settings are saved. The columns must change in the open
    // frame, without opening it again.
    overview->DoModuleNotify(0);
    EXPECT_TRUE(overview->List()->GetColumn(Column::colAmount)->GetVisible());
    EXPECT_FALSE(overview->List()->GetColumn(Column::colReimbursment)->GetVisible());
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescOverViewTest, ::testing::Values(TestBackend::SQLite), BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, PrescOverViewPrintTest, ::testing::Values(TestBackend::SQLite), BackendParamName);

} // namespace
} // namespace qor::test
