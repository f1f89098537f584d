/*
 * Runs the order list frame and its dialog against real stored orders, once for each database
 * backend. The fixture saves three orders, moves their dates a day apart and loads them into the
 * frame, so the tests know which order stands in which row. The tests then act through the tree
 * widget and the frame's commands, and read the outcome from the list, the callbacks, the
 * database, the recorded reports and the answered message boxes. Message answers and report
 * recording have to be set up before the command that uses them.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "LabCasebookTest.h"
#include "LincOrderFrame.h"
#include "PreViewSlide.h"
#include "SqlQuery.h"

#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace lab = LabFacade;
using namespace LabFacade::Fields;

// Three orders of Märta, the newest first in the list.
class LincOrderFrameTest : public test::LabCasebookTest {
protected:
    void SetUp() override
    {
        LabCasebookTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to stop
        // by itself before it saves anything.
        if (IsSkipped())
            return;
        for (int i = 0; i < 3; ++i)
            m_orders << SaveOrder({});
        // Orders saved right after each other have almost the same date, which would leave the
        // sorting to chance. Adding i days in milliseconds (0, 86400000, 172800000) makes
        // m_orders[2] the newest, so it is listed in row 0.
        for (int i = 0; i < 3; ++i)
            Exec(QStringLiteral("UPDATE lab_orders SET data_date = data_date + %1 WHERE data_row_id = %2")
                     .arg(qint64(i) * 86400000)
                     .arg(m_orders[i]));
        m_frame.SetParty(&m_party);
        m_frame.SetLabData(m_module.get());
        m_frame.SetupColumns();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a list
        // that did not load.
        ASSERT_TRUE(m_frame.LoadOrders());
    }

    // The DataRowIDs from the top row down, read from the hidden id column.
    QStringList ListedIds() const
    {
        QStringList ids;
        for (int i = 0; i < m_frame.List().topLevelItemCount(); ++i)
            ids << m_frame.List().topLevelItem(i)->text(TZVLincOrderFrame::kDataRowIDColumn);
        return ids;
    }

    QString Id(int index) const { return QString::number(m_orders[index]); }
    // Rows count from the top: while the newest is first, row 0 is m_orders[2] and row 2 is
    // m_orders[0].
    void Tick(int row) { m_frame.List().topLevelItem(row)->setCheckState(0, Qt::Checked); }
    // MAX folds the rows stored under one DataRowID into a single value; an order nobody has
    // signed reads as 0.
    int SignedBy(int dataRowId)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT MAX(signed_by) FROM lab_orders WHERE data_row_id = %1").arg(dataRowId))
            .ExecScalar()
            .toInt();
    }

    // In the order of saving, oldest first, which is the reverse of the list's default order.
    QList<int> m_orders;
    // Keeps the addresses of the inherited party and lab module; as a member of the derived class
    // it is destroyed before them.
    TZVLincOrderFrame m_frame;
};

TEST_P(LincOrderFrameTest, NewestFirstOrOldestFirstAndTheFocusSurvivesAReload)
{
    EXPECT_EQ(ListedIds(), QStringList({Id(2), Id(1), Id(0)}));
    m_frame.List().setCurrentItem(m_frame.List().topLevelItem(1));
    // SortAscending is a plain field, so the new direction shows only after the Reload.
    m_frame.SortAscending = true;
    m_frame.Reload();
    EXPECT_EQ(ListedIds(), QStringList({Id(0), Id(1), Id(2)}));
    // The focus is compared by DataRowID, because reloading may put another order in the same row.
    EXPECT_EQ(m_frame.GetSelectedDataRowID(), m_orders[1]);
    EXPECT_TRUE(m_frame.IsSelectedEnabled());
}

TEST_P(LincOrderFrameTest, EnterOrADoubleClickOnARowOpensItAndTheColumnsHaveTheirWidths)
{
    int opened = 0;
    m_frame.OnOpen = [&] { ++opened; };
    m_frame.resize(700, 400);
    m_frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
    QTreeWidget& list = m_frame.List();
    const QRect cell = list.visualItemRect(list.topLevelItem(0));
    // A double click: the first click, then the second one.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(opened, 0) << "one click does not open";
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(opened, 1);
    list.setCurrentItem(list.topLevelItem(1));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&list, key);
    // One from the double click, plus one each for Return and Enter.
    EXPECT_EQ(opened, 3);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(opened, 3) << "other keys do not open";
    QList<int> widths;
    // Columns 1 to 5 have fixed widths; column 0 depends on the font and is checked by itself
    // below.
    for (int column = 1; column < 6; ++column)
        widths << list.columnWidth(column);
    EXPECT_EQ(widths, QList<int>({30, 170, 30, 30, 30}));
    EXPECT_GE(list.columnWidth(0), 80);
    const int dateAndBox = list.fontMetrics().horizontalAdvance(list.topLevelItem(0)->text(0)) +
                           list.style()->pixelMetric(QStyle::PM_IndicatorWidth);
    EXPECT_GT(list.columnWidth(0), dateAndBox) << "the check box and the whole date";
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_P(LincOrderFrameTest, TickedRowsAreSignedAndTheFocusedOneIsLeftAlone)
{
    // Focused but not ticked: with ticked rows present the focus must not add this order to the
    // signed ones.
    m_frame.List().setCurrentItem(m_frame.List().topLevelItem(0));
    Tick(1);
    Tick(2);
    QList<int> signedIds;
    m_frame.OnOrderSigned = [&](int id) { signedIds << id; };
    m_frame.SignOrders();
    // From the top down, rows 1 and 2 hold m_orders[1] and m_orders[0].
    EXPECT_EQ(signedIds, QList<int>({m_orders[1], m_orders[0]}));
    EXPECT_EQ(SignedBy(m_orders[2]), 0);
    EXPECT_EQ(SignedBy(m_orders[1]), m_annaDataId);
}

TEST_P(LincOrderFrameTest, DeletingAsksOnceForAllTickedRows)
{
    Tick(0);
    Tick(2);
    QList<int> deleted;
    m_frame.OnOrderDeleted = [&](int id) { deleted << id; };
    // The first round cancels the question, so neither the callback nor the server may see a
    // deletion.
    m_dialogs.AnswerMessage(mrCancel);
    m_frame.DeleteOrders();
    EXPECT_TRUE(deleted.isEmpty());
    // Ticked again so that the second round starts from the same two rows, whatever the cancelled
    // one did to the ticks.
    Tick(0);
    Tick(2);
    m_dialogs.AnswerMessage(mrOk);
    m_frame.DeleteOrders();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete 2 registrations?"));
    EXPECT_EQ(deleted, QList<int>({m_orders[2], m_orders[0]}));
    // Only the unticked middle order is left in the list.
    EXPECT_EQ(ListedIds(), QStringList({Id(1)}));
}

TEST_P(LincOrderFrameTest, TickedOrdersPrintTheirCardsFromTheTopTheFirstOneChoosingThePrintout)
{
    RecordReports();
    // The focused row is not ticked, so its card must not be among the printed ones.
    m_frame.List().setCurrentItem(m_frame.List().topLevelItem(1));
    Tick(0);
    Tick(2);
    m_frame.PrintOrders();
    ASSERT_EQ(m_printed.size(), 2);
    // The first card leaves the choice of printout to the user (directPrint false); the second
    // follows without asking (true).
    for (const auto& [printed, id, direct] : {std::tuple{m_printed[0], Id(2), false}, std::tuple{m_printed[1], Id(0), true}}) {
        EXPECT_EQ(printed.name, kLabOrderCardReport);
        EXPECT_EQ(printed.directPrint, direct);
        EXPECT_EQ(printed.mainName, QStringLiteral("Lab_order"));
        ASSERT_EQ(printed.mainRows.size(), 1);
        EXPECT_EQ(printed.mainRows[0].value(QStringLiteral("OrderId")), id);
        EXPECT_EQ(printed.extraRows.value(QStringLiteral("Lab_item")).size(), 1);
        EXPECT_EQ(printed.extraRows.keys(), QStringList({QStringLiteral("Lab_additional_info"), QStringLiteral("Lab_copy_to"),
                                                         QStringLiteral("Lab_item"), QStringLiteral("Lab_medication")}));
    }
}

TEST_P(LincOrderFrameTest, WithoutTickedOrdersTheListOfEveryOrderIsPrintedWithTheReferrersNames)
{
    lab::OrderSet set = NewOrderSet({});
    // A reference into the set, so the referrer entered here is part of what Save stores.
    auto& head = std::get<0>(set);
    head->Edit();
    head->FieldByName(kReferredBy).SetAsInteger(m_annaDataId);
    head->Post();
    const int referred = Save(set, Anna());
    m_frame.Reload();
    // Focus without a tick: printing then takes the whole list and not the focused order.
    m_frame.List().setCurrentItem(m_frame.List().topLevelItem(1));
    RecordReports();
    m_frame.PrintOrders();
    ASSERT_EQ(m_printed.size(), 1);
    const test::TPrintedReport& list = m_printed[0];
    EXPECT_EQ(list.name, kLabOrderListReport);
    EXPECT_FALSE(list.directPrint);
    EXPECT_EQ(list.mainName, QStringLiteral("LabOrder"));
    QStringList ids;
    for (const auto& row : list.mainRows)
        ids << row.value(QStringLiteral("DataRowId"));
    // The new order keeps its real saving date. It therefore comes after the two orders moved one
    // and two days ahead, and before m_orders[0], which was saved earlier and not moved.
    EXPECT_EQ(ids, QStringList({Id(2), Id(1), QString::number(referred), Id(0)})) << "the fixture's later orders first";
    const QString annaName = m_session.GetUserByDataID(m_annaDataId).Name();
    ASSERT_FALSE(annaName.isEmpty());
    // Row 2 is the referred order: the id stays in ReferredById while ReferredBy carries the
    // user's name. Row 1 has no referrer and gets an empty name.
    EXPECT_EQ(list.mainRows[2].value(QStringLiteral("ReferredById")), QString::number(m_annaDataId));
    EXPECT_EQ(list.mainRows[2].value(kReferredBy), annaName);
    EXPECT_EQ(list.mainRows[2].value(kAddressName), QStringLiteral("Klinlab"));
    EXPECT_EQ(list.mainRows[1].value(kReferredBy), QString());
}

TEST_P(LincOrderFrameTest, ThePreviewShowsTheFocusedOrderOnceTheFocusRestsAndClearsWhenMinimized)
{
    // Reads the preview anew at each call, so one lambda serves before and after every change.
    const auto shown = [this] { return m_frame.Preview().RichView()->toPlainText(); };
    EXPECT_TRUE(m_frame.PreviewSlide().IsMiniMized()) << "the preview starts closed";
    m_frame.List().setCurrentItem(m_frame.List().topLevelItem(0));
    EXPECT_FALSE(m_frame.PreviewTimer().isActive()) << "and renders nothing while closed";
    m_frame.PreviewSlide().Button()->SetMiniMized(false);
    m_frame.List().setCurrentItem(nullptr);
    m_frame.ShowPreview();
    EXPECT_FALSE(shown().contains(QStringLiteral("P-Glukos"))) << "nothing focused";
    m_frame.List().setCurrentItem(m_frame.List().topLevelItem(1));
    EXPECT_TRUE(m_frame.PreviewTimer().isActive()) << "moving the focus waits before rendering";
    // Called directly instead of waiting out kPreviewDelayMs for the timer.
    m_frame.ShowPreview();
    EXPECT_TRUE(shown().contains(QStringLiteral("P-Glukos"))) << shown().toStdString();
    EXPECT_TRUE(shown().contains(QStringLiteral("Klinlab")));

    m_frame.PreviewSlide().Button()->SetMiniMized(true);
    EXPECT_FALSE(m_frame.PreviewTimer().isActive());
    m_frame.List().setCurrentItem(m_frame.List().topLevelItem(2));
    EXPECT_FALSE(m_frame.PreviewTimer().isActive()) << "no rendering while minimized";
    m_frame.ShowPreview();
    EXPECT_FALSE(shown().contains(QStringLiteral("P-Glukos"))) << "minimized clears";
    // Here nobody calls ShowPreview: opening the slide has to render at once, without the delay.
    m_frame.PreviewSlide().Button()->SetMiniMized(false);
    EXPECT_TRUE(shown().contains(QStringLiteral("P-Glukos"))) << "opening renders the focused order";
}

TEST_P(LincOrderFrameTest, TheDialogGivesTheChosenOrderOrNone)
{
    TZVOrderLinc dialog;
    dialog.SetParty(&m_party);
    dialog.SetLabData(m_module.get());
    dialog.Load();
    // exec blocks until the dialog closes, so the click is queued beforehand and runs inside the
    // dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenOrderID(), m_orders[2]) << "the newest order is focused when shown";
    EXPECT_EQ(dialog.Frame().List().topLevelItem(0)->data(0, Qt::CheckStateRole), QVariant()) << "no check boxes";

    // The same party now points at a patient without orders, so OK has no row to take and the id
    // stays -1.
    m_party.Patient().SetID(m_karl);
    TZVOrderLinc empty;
    empty.SetParty(&m_party);
    empty.SetLabData(m_module.get());
    empty.Load();
    QTimer::singleShot(0, &empty, [&empty] { empty.findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
    empty.exec();
    EXPECT_EQ(empty.ChosenOrderID(), -1);
}

INSTANTIATE_TEST_SUITE_P(Backends, LincOrderFrameTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
