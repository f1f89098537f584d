/*
 * Tests the ATC code editor against a demo server running in the same process. Shown reads the
 * codes from the grid's model and Stored fetches them from the server through the facade, and
 * comparing the two shows whether a change is still local or has been saved. Edits and deletions
 * go through the same actions and buttons that a user would press. One more test opens the editor
 * with a session that lacks the rights.
 */
#include "ATCCodeEditX.h"
#include "AdminATCCodeFacade.h"
#include "AdminServerWorld.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "SessionFacade.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// The ATC code editor on the demo server, started by its system administrator.
class ATCCodeEditXTest : public ::testing::Test {
protected:
    // The ticket comes from the server world, so the world must be declared before it. The view is
    // last and is therefore destroyed first, while the server it is connected to still exists.
    ATCCodeEditXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr)
    {
        m_view.InitForm(m_ticket, "embedded");
    }

    QAbstractItemModel& Model() const { return *m_view.Grid().model(); }

    // Lists what the model holds at the moment, in row order, including changes that are not saved
    // yet.
    QStringList Shown() const
    {
        QStringList codes;
        for (int row = 0; row < Model().rowCount(); ++row)
            codes << Model().index(row, 0).data().toString();
        return codes;
    }

    // Makes a new call with the same ticket on every use, so it does not see the editor's unsaved
    // rows.
    QStringList Stored() const
    {
        const FacadeDataSet rows = FacadeProxy::Call(FacadeSession{"embedded", m_ticket}, AdminATCCodeFacade::GetATCCodes);
        QStringList codes;
        for (rows->First(); !rows->Eof(); rows->Next())
            codes << rows->FieldByName("AtcCode").AsString();
        return codes;
    }

    test::TAdminServerWorld m_world;
    QString m_ticket;
    TZVATCCodeEditX m_view;
};

TEST_F(ATCCodeEditXTest, ThreeSelectedRowsAreDeletedTogetherAndSaveDeletesThemOnTheServer)
{
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal).toString(), "ATC code");
    EXPECT_EQ(Model().headerData(1, Qt::Horizontal).toString(), "Description");
    EXPECT_EQ(m_view.Grid().columnWidth(0), 100);
    EXPECT_EQ(m_view.Grid().columnWidth(1), 500);
    const QStringList loaded = Shown();
    ASSERT_EQ(loaded, Stored());
    // Row 4 is selected below, so at least five rows are needed.
    ASSERT_GE(loaded.size(), 5);

    QItemSelectionModel& selection = *m_view.Grid().selectionModel();
    // Rows 1, 2 and 4 have a gap between them, so a deletion that treats the selection as one
    // block would remove the wrong row.
    for (int row : {1, 2, 4})
        selection.select(Model().index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Control<QAction>(m_view, "navDelete")->trigger();
    QStringList kept = loaded;
    // Removes from the highest position down, so that the lower positions keep their meaning.
    // Starting with 1 would shift the former row 2 to 1 and the next removal would hit another
    // code.
    for (int row : {4, 2, 1})
        kept.removeAt(row);
    EXPECT_EQ(Shown(), kept);
    // The deletion is still local at this point; the server keeps its rows until Save.
    EXPECT_EQ(Stored(), loaded);
    EXPECT_TRUE(Control<QPushButton>(m_view, "btnSave")->isEnabled());

    Control<QPushButton>(m_view, "btnSave")->click();
    EXPECT_EQ(Stored(), kept);
    EXPECT_EQ(Shown(), kept);
}

// Works out the expected remainder before the filter is set, because afterwards the model may no
// longer list all rows.
TEST_F(ATCCodeEditXTest, DeletingAllSelectedUnderAFilterRemovesOnlyTheShownRows)
{
    const QString filter = "n02b";
    QStringList kept;
    int matching = 0;
    for (int row = 0; row < Model().rowCount(); ++row) {
        // Code and description are searched together and without regard to case, so the lower-case
        // filter also finds "N02BE01".
        const QString text = Model().index(row, 0).data().toString() + ' ' + Model().index(row, 1).data().toString();
        if (text.contains(filter, Qt::CaseInsensitive))
            ++matching;
        else
            kept << Model().index(row, 0).data().toString();
    }
    // The demo data must have rows on both sides of the filter; with none on one side the test
    // would show nothing.
    ASSERT_GT(matching, 0);
    ASSERT_FALSE(kept.isEmpty());

    m_view.SetFilter(filter);
    m_view.Grid().selectAll();
    Control<QAction>(m_view, "navDelete")->trigger();
    // The rows that did not match are expected back in the list after the deletion, although the
    // filter is not set a second time.
    EXPECT_EQ(Shown(), kept);
}

// Text that is too long is cut, not refused. "N02BE01XXXXX" has 12 characters and keeps its first
// 10, and a description of 320 keeps 300.
TEST_F(ATCCodeEditXTest, ACodeTakesTenAndADescriptionThreeHundredCharacters)
{
    Model().setData(Model().index(0, 0), "N02BE01XXXXX");
    Model().setData(Model().index(0, 1), QString(320, 'd'));
    EXPECT_EQ(Model().index(0, 0).data().toString(), "N02BE01XXX");
    EXPECT_EQ(Model().index(0, 1).data().toString(), QString(300, 'd'));
    m_view.SaveExecute();
    // Confirms that the shortened code, not the typed one, reached the server.
    EXPECT_TRUE(Stored().contains("N02BE01XXX"));
}

TEST_F(ATCCodeEditXTest, ACancelledEditLeavesSaveEnabled)
{
    m_view.show();
    const QStringList loaded = Shown();
    m_view.Grid().setCurrentIndex(Model().index(0, 1));
    Control<QAction>(m_view, "navEdit")->trigger();
    // The widget in the cell shows that editing has really begun, so that Cancel has something to
    // end.
    ASSERT_NE(m_view.Grid().indexWidget(Model().index(0, 1)), nullptr);
    Control<QAction>(m_view, "navCancel")->trigger();
    EXPECT_EQ(Shown(), loaded);
    // Cancel brings the old texts back, yet Save is expected to be available even though nothing
    // differs.
    EXPECT_TRUE(Control<QPushButton>(m_view, "btnSave")->isEnabled());
}

// A second user logs in as a client and opens the editor with that ticket, so the refusal comes
// from the server's answer to the load.
TEST_F(ATCCodeEditXTest, AClientSessionIsRefused)
{
    const LoginResult anna = FacadeProxy::Call(FacadeSession{"embedded", {}}, SessionFacade::Login, QStringLiteral("anna"),
                                               QString::fromLatin1(test::TAdminServerWorld::kDemoPassword),
                                               QStringLiteral("QorClient"), ConsoleVersion(), std::nullopt);
    // Created outside the try block because its state after the failure is examined below.
    TZVATCCodeEditX refused(nullptr);
    try {
        refused.InitForm(anna.Ticket, "embedded");
        // Reached only if InitForm does not throw, which must count as a failure of the test.
        ADD_FAILURE() << "the register loaded for a user without rights";
    } catch (const EOleException& error) {
        EXPECT_EQ(FacadeErrorNumber(error.ErrorCode()), 197);
    }
    // The header still shows the field name. A loaded editor shows "ATC code", so the captions
    // were not set.
    EXPECT_EQ(refused.Model().headerData(0, Qt::Horizontal).toString(), "AtcCode");
}

} // namespace
} // namespace qor
