/*
 * Drives the overview through its own controls over certificates stored on the server, for each
 * backend. A test stores what it needs with Store, opens a frame with Open, then selects or checks
 * rows by DataRowID and compares columns, button states, stored rows, executed commands or
 * recorded reports. Certificates must be stored before Open, which loads the list once. Dialogs
 * are modal, so their answers are set up before the click that raises them.
 */
#include "BusMessages.h"
#include "ChildControls.h"
#include "CloseSickleaveDialog.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ModalDialogs.h"
#include "ModuleParamCommand.h"
#include "OverviewRows.h"
#include "SickLeaveLvCasebookTest.h"
#include "SickLeaveLv_OverView.h"
#include "ZVTreeListColumn.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QDir>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;
using test::Control;
using Col = TfrmSickLeaveLvOverView::TColumn;

// The day the tests count from; the others are offsets, so addDays(7) is 11 May.
const QDate kMay4(2026, 5, 4);

class SickLeaveLvOverViewTest : public test::SickLeaveLvCasebookTest {
protected:
    void SetUp() override
    {
        SickLeaveLvCasebookTest::SetUp();
        if (IsSkipped())
            return;
        // From here the reports land in m_printed, which the print tests read; nothing reaches a
        // printer.
        RecordReports();
    }

    // Binds the frame to the fixture's party and module before InitializeFrame; both must outlive
    // the returned frame.
    std::unique_ptr<TfrmSickLeaveLvOverView> Open()
    {
        TZVModuleParamCommand command;
        command.SetViewState(TViewState::vsNone);
        auto frame = std::make_unique<TfrmSickLeaveLvOverView>();
        frame->BindToModule(
            {&m_party, command.ToString(), QString(), TModuleCommand::mcOverView, m_module.get(), TModuleID::miSickLeaveLv});
        frame->InitializeFrame();
        return frame;
    }

    // A certificate of Anna's written on the day, form A unless told, open unless a work status
    // is given; its DataRowID.
    int Store(const QDate& day, int origin = 0, int workStatus = 3, const QString& form = QStringLiteral("A"))
    {
        // The row comes filled for Anna's patient; only the fields a test varies are overwritten.
        // An origin of 0 starts a new chain, otherwise it is the DataRowID of the chain's first
        // certificate, not of the one before.
        FacadeDataSet row = Certificate(kPatient, day, origin);
        row->Edit();
        row->FieldByName(kWorkStatus).SetAsInteger(workStatus);
        row->FieldByName(kFormType).SetAsString(form);
        row->FieldByName(kFirstDisabilityDate).SetAsDateTime(day.startOfDay());
        row->Post();
        // Numbers follow the order of the Store calls, from 30 upwards: three calls give 30, 31
        // and 32, whatever their dates. Tests that expect certain numbers depend on that order.
        return FacadeProxy::Call(Anna(), SaveSickLeave, *row, m_nextSequence++);
    }

    // The cells' text from top to bottom, so comparing it checks the order of the rows as well as
    // their content.
    static QStringList Column(const TfrmSickLeaveLvOverView& frame, int column)
    {
        QStringList texts;
        for (int index = 0; index < frame.TreeList().GetRowCount(); ++index)
            texts << CellText(frame.TreeList().GetRow(index), column);
        return texts;
    }

    // Selects the certificate's row as the arrow keys do, the tool bar following on the key-up.
    static void Select(TfrmSickLeaveLvOverView& frame, int dataRowId)
    {
        // Setting the index moves the selection, but the tests look at the tool bar too, so the
        // key-up that a user's arrow key would end with is sent after it.
        frame.TreeList().SetSelectedIndex(frame.TreeList().FindRow(Col::colDataRowID, QString::number(dataRowId)));
        QKeyEvent keyUp(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&frame.TreeList().GetGrid(), &keyUp);
    }

    // Checks the rows without selecting them; each id must be listed, as the row found is used at
    // once.
    static void Check(TfrmSickLeaveLvOverView& frame, const QList<int>& dataRowIds)
    {
        for (const int id : dataRowIds)
            frame.TreeList().GetRow(frame.TreeList().FindRow(Col::colDataRowID, QString::number(id)))->SetChecked(true);
    }

    int m_nextSequence = 30;
};

TEST_P(SickLeaveLvOverViewTest, AChainOfThreeIsListedNewestFirstWithItsPeriodsAndKeys)
{
    const int first = Store(kMay4);
    const int second = Store(kMay4.addDays(7), first);
    // Work status 1 is listed as "Go to work" and the default 3 as "Cannot decide". Both
    // extensions name the first certificate as origin, so the three form one chain.
    const int third = Store(kMay4.addDays(14), first, 1);
    auto frame = Open();

    EXPECT_EQ(frame->Caption(), "SickLeave (LV)");
    EXPECT_EQ(Column(*frame, Col::colDataRowID),
              (QStringList{QString::number(third), QString::number(second), QString::number(first)}));
    EXPECT_EQ(Column(*frame, Col::colRecno), (QStringList{"32", "31", "30"}));
    EXPECT_EQ(Column(*frame, Col::colCount), (QStringList{"7", "7", "7"}));
    EXPECT_EQ(Column(*frame, Col::colWorkstatus), (QStringList{"Go to work", "Cannot decide", "Cannot decide"}));
    EXPECT_EQ(Column(*frame, Col::colCause), (QStringList{"Other", "Other", "Other"}));
    const QString origin = QString::number(first);
    EXPECT_EQ(Column(*frame, Col::colOriginDataRowID), (QStringList{origin, origin, origin}));
    EXPECT_EQ(frame->TreeList().GetRow(0)->GetCell(Col::colExtension)->GetImageIndex(), 48);
    // Row 2 is the first certificate, which extends nothing, so it must not show the image that
    // the extension in row 0 has.
    EXPECT_NE(frame->TreeList().GetRow(2)->GetCell(Col::colExtension)->GetImageIndex(), 48);
}

// A period's dates, four-digit years included, stand whole.
TEST_P(SickLeaveLvOverViewTest, ThePeriodsDatesAreShownWhole)
{
    // 27 May, a day of two digits.
    const int stored = Store(kMay4.addDays(23));
    auto frame = Open();
    const TZVTreeList& list = frame->TreeList();
    const int row = list.FindRow(Col::colDataRowID, QString::number(stored));
    ASSERT_GE(row, 0);
    for (const int column : {Col::colFrom, Col::colTo}) {
        const QModelIndex cell = list.GetModel().IndexOf(*list.GetRow(row), column);
        // sizeHintForIndex is the width the grid's delegate asks for to draw the cell in full; a
        // narrower column would cut the date off.
        EXPECT_GE(list.GetColumn(column)->GetWidth(), list.GetGrid().sizeHintForIndex(cell).width())
            << list.GetColumn(column)->GetCaption().toStdString();
    }
}

TEST_P(SickLeaveLvOverViewTest, ExtendAndCloseFollowTheChainTheOwnerAndTheWorkStatus)
{
    // Three chains: one closed certificate of 4 April, an open pair of 4 and 11 May, and a full
    // chain of 13, 20 and 27 June.
    const int closed = Store(kMay4.addDays(-30), 0, 1);
    const int first = Store(kMay4);
    const int second = Store(kMay4.addDays(7), first);
    const int fullFirst = Store(kMay4.addDays(40));
    Store(kMay4.addDays(47), fullFirst);
    const int fullLast = Store(kMay4.addDays(54), fullFirst);
    auto frame = Open();
    struct Case {
        const char* what;
        int dataRowId;
        bool extend;
        bool close;
    };
    // Extending needs an open certificate that is the last of a chain shorter than three, while
    // closing needs just an open one. So the first of the pair can be closed but not extended, and
    // the last of the full chain likewise.
    const Case cases[] = {
        {"a closed certificate", closed, false, false},
        {"a certificate an extension follows", first, false, true},
        {"the extension of a chain of two", second, true, true},
        {"the last of a chain of three", fullLast, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(*frame, c.dataRowId);
        EXPECT_EQ(frame->CanExtendSelected(), c.extend);
        EXPECT_EQ(Control<QToolButton>(*frame, "btnExtend")->isEnabled(), c.extend);
        EXPECT_EQ(Control<QToolButton>(*frame, "btnCloseSickleave")->isEnabled(), c.close);
    }
    Select(*frame, second);
    // The owner is compared with the party's care provider at the moment of the call, so changing
    // the ID is enough to turn the answer for a row that could be extended a moment ago.
    m_party.CareLiable().SetID(m_party.CareLiable().ID() + 1000);
    EXPECT_FALSE(frame->CanExtendSelected()) << "another care provider's certificate";
    m_party.CareLiable().SetID(m_party.CareLiable().ID() - 1000);

    // click() does nothing on a disabled button, so the row is selected again under the restored
    // care provider before Extend is pressed.
    Select(*frame, second);
    Control<QToolButton>(*frame, "btnExtend")->click();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed[0]);
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
    // The command carries the certificate being extended, the second, and not the chain's origin.
    EXPECT_EQ(command.ParamCommand().DataRowID(), second);
    EXPECT_EQ(command.ParamCommand().GetParamsText(), "Extend");
}

TEST_P(SickLeaveLvOverViewTest, TheSortOrdersAndTheFormGroupsOrderTheList)
{
    // Numbers 30 to 32 on 4, 5 and 6 May. The form B certificate lies between the two of the A
    // chain, so that sorting by date, by chain and by form give different places to it.
    const int a1 = Store(kMay4);
    const int b1 = Store(kMay4.addDays(1), 0, 3, "B");
    const int a2 = Store(kMay4.addDays(2), a1);
    auto frame = Open();
    const auto ids = [&] { return Column(*frame, Col::colDataRowID); };
    const auto text = [](std::initializer_list<int> list) {
        QStringList texts;
        for (const int id : list)
            texts << QString::number(id);
        return texts;
    };
    EXPECT_EQ(ids(), text({a2, b1, a1}));
    Control<QRadioButton>(*frame, "rdoAscending")->setChecked(true);
    EXPECT_EQ(ids(), text({a1, b1, a2}));
    Control<QRadioButton>(*frame, "rdoSequenceID")->setChecked(true);
    // a2 is the newest of all but stays with its chain, which ranks by a1 of 4 May and so comes
    // after b1 of 5 May.
    EXPECT_EQ(ids(), text({b1, a2, a1})) << "chains by their first certificate, newest first";
    EXPECT_FALSE(Control<QRadioButton>(*frame, "rdoLapaB")->isEnabled());
    Control<QRadioButton>(*frame, "rdoDescending")->setChecked(true);
    Control<QCheckBox>(*frame, "CheckLapaSort")->setChecked(true);
    // Form B comes first, then the A certificates with the newest on top. With "Lapa B" the forms
    // change places, but a2 still precedes a1.
    EXPECT_EQ(ids(), text({b1, a2, a1})) << "\"Lapa A\" sorts the forms descending";
    Control<QRadioButton>(*frame, "rdoLapaB")->setChecked(true);
    EXPECT_EQ(ids(), text({a2, a1, b1}));
}

TEST_P(SickLeaveLvOverViewTest, ThreeCheckedCertificatesAreDeletedEachAnnounced)
{
    const QList<int> ids = {Store(kMay4), Store(kMay4.addDays(10)), Store(kMay4.addDays(20))};
    const int kept = Store(kMay4.addDays(30));
    auto frame = Open();
    Check(*frame, ids);
    Posted(WM_DATAROW_DELETED);
    // The confirmation is modal and blocks inside btnDeleteClick, so its answer has to be waiting
    // beforehand.
    m_dialogs.AnswerMessage(mrOk);

    frame->btnDeleteClick();

    EXPECT_EQ(m_dialogs.Calls().back().text, "Do you want to delete 3 registrations?");
    EXPECT_EQ(StoredCount(), 1);
    EXPECT_EQ(Column(*frame, Col::colDataRowID), QStringList{QString::number(kept)});
    // One message for each certificate, not one for the whole deletion, since each is deleted by a
    // save of its own.
    EXPECT_EQ(Posted(WM_DATAROW_DELETED).size(), 3);
}

TEST_P(SickLeaveLvOverViewTest, ClosingACertificateStoresTheChosenStatusAndPrintsWhenAsked)
{
    const int open = Store(kMay4);
    auto frame = Open();
    Select(*frame, open);
    // Registered before the click, which does not return until the dialog has been closed.
    test::OnNextModal<TFormCloseSickleave>([](TFormCloseSickleave& dialog) {
        Control<QRadioButton>(dialog, "RadioDisabilityContinues")->setChecked(true);
        Control<QCheckBox>(dialog, "CheckPrint")->setChecked(true);
        dialog.accept();
    });

    Control<QToolButton>(*frame, "btnCloseSickleave")->click();

    // Read back from the server, so it proves the save; the next check proves that the list shows
    // the new status too.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetSickLeave, open)->FieldByName(kWorkStatus).AsInteger(), 2);
    EXPECT_EQ(Column(*frame, Col::colWorkstatus), QStringList{"Disability continues"});
    ASSERT_EQ(m_printed.size(), 1);
    // Store wrote form A by default, and the report follows the form.
    EXPECT_EQ(m_printed[0].name, kSickLeaveFormAReport);
    EXPECT_FALSE(m_printed[0].directPrint);
    EXPECT_FALSE(Control<QToolButton>(*frame, "btnCloseSickleave")->isEnabled());
}

TEST_P(SickLeaveLvOverViewTest, PrintingGivesTheCheckedCardOrTheWholeList)
{
    const int first = Store(kMay4);
    const int second = Store(kMay4.addDays(10));
    Store(kMay4.addDays(20));
    auto frame = Open();

    // Nothing is checked yet, so all three certificates go to the list report; the second Print
    // finds two checked rows and makes a card of those.
    frame->Print();
    Check(*frame, {first, second});
    frame->Print();

    ASSERT_EQ(m_printed.size(), 2);
    EXPECT_EQ(m_printed[0].name, "SickLeaveLv_List1");
    EXPECT_EQ(m_printed[0].mainName, "SickLeaveLv");
    EXPECT_EQ(m_printed[0].rows.size(), 3);
    EXPECT_EQ(m_printed[1].name, "SickLeaveLv_Card1");
    ASSERT_EQ(m_printed[1].rows.size(), 2);
    // The rows were checked 30 first, then 31, but the card follows the list, where 31 is newer
    // and stands higher.
    EXPECT_EQ(m_printed[1].rows[0].value("Sequence"), "31") << "in list order";
    EXPECT_EQ(m_printed[1].rows[1].value("Sequence"), "30");
    EXPECT_FALSE(m_printed[1].rows[1].value("EndDate").isEmpty()) << "the dates are read back from the list";
}

TEST_P(SickLeaveLvOverViewTest, TheOverviewAsTheDoctorSeesIt)
{
    const int first = Store(kMay4);
    Store(kMay4.addDays(7), first);
    Store(kMay4.addDays(20), 0, 1, "B");
    auto frame = Open();
    frame->resize(1100, 600);
    frame->show();
    const QImage image = frame->grab().toImage();
    ASSERT_TRUE(image.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("sickleavelv-overview.png"))));
    // grab() yields device pixels, so on a scaled display the image is wider than the 1100 the
    // frame was given.
    EXPECT_GE(image.width(), 1100);
}

INSTANTIATE_TEST_SUITE_P(Backends, SickLeaveLvOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
