/*
 * Runs the contact module's mini panel and view frame against saved contacts, once per backend.
 * Saved creates the contacts and the base fixture opens the frames; the tests then drive the
 * controls as a user would and check the grid, the opened command, the printed report and the
 * posted bus message.
 */
#include "ContactCasebookTest.h"

#include "BusMessages.h"
#include "ChildControls.h"
#include "Kontakt_Mini.h"
#include "Kontakt_View.h"
#include "ZVMiniStringGrid.h"

#include <QToolButton>

namespace qor {
namespace {

using namespace ContactFacade::Fields;
using test::Control;

class ContactFramesTest : public test::ContactCasebookTest {
protected:
    int Saved(int termId, const QString& name, const QDateTime& date, const QString& comment = {})
    {
        return AddContact(Anna(), {termId, name, date, comment})->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    }
};

TEST_P(ContactFramesTest, TheMiniPanelShowsTheNewestContactsAndOneRowMore)
{
    // Saved oldest first, so the grid has to reverse the order to show "Visit 4" on top. Four
    // contacts are also one more than the three rows expected below.
    for (int day = 1; day <= 4; ++day)
        Saved(m_visit, QStringLiteral("Visit %1").arg(day), QDateTime(QDate(2024, 4, day), QTime(8, 0)));
    auto* mini = Open<TfrmKontaktMini>(TModuleCommand::mcMini);
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->Caption(), QStringLiteral("Contacts"));
    TZVMiniStringGrid& grid = mini->Grid();
    // The height fits two rows of 16 pixels. It is set before LoadData because the number of rows
    // loaded depends on it: two visible plus one makes three.
    grid.resize(380, 2 * 16);
    ASSERT_EQ(grid.CalcVisibleRows(), 2);
    mini->LoadData();
    ASSERT_EQ(grid.RowCount(), 3) << "one row more than fit";
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("Visit 4"));
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("Visit 3"));
    EXPECT_EQ(grid.Cells(2, 0), QStringLiteral("Norrby"));
    EXPECT_EQ(grid.Cells(3, 0), m_session.GetUserByDataID(m_annaDataId).Initial());
    EXPECT_GE(grid.MoreRow(), 0);
    QStringList opened;
    mini->SetOnExecuteCommand([&](QObject*, const QString& text) { opened << text; });
    mini->OpenOverview();
    EXPECT_EQ(opened, QStringList{"miContact;mcOverView;-1:"});
}

TEST_P(ContactFramesTest, TheViewShowsAVersionSignsItAndPrintsItsCard)
{
    const int id = Saved(m_visit, QStringLiteral("Visit"), m_workingDate, QStringLiteral("first"));
    // Saving an edited copy of the row gives the contact a second version, with "first" as the
    // older comment and "second" as the current one.
    FacadeDataSet row = m_module->Facade().GetDataRow(id);
    row->Edit();
    row->FieldByName(kComment).SetAsString(QStringLiteral("second"));
    row->Post();
    m_module->Facade().SaveDataRows(*row);

    auto* view = Open<TfrmKontaktView>(TModuleCommand::mcView, TViewState::vsView, id);
    ASSERT_NE(view, nullptr);
    view->InitializeFrame();
    EXPECT_EQ(view->Caption(), QStringLiteral("View contact"));
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains(QStringLiteral("second")));
    QStringList printed;
    // The runner takes the place of real printing and notes the report name with the comment from
    // its main dataset, which shows which version was printed.
    m_module->SetReportRunner([&](TZVReportManager& report, bool) {
        DataSet& data = *report.MainDataSet().data;
        printed << report.ReportName + u':' + data.FieldByName(kComment).AsString();
        return true;
    });
    QMenu* versions = Control<QToolButton>(*view, "btnVersions")->menu();
    // The menu is never popped up here, so the signal that comes before showing it is emitted by
    // hand to have it filled.
    emit versions->aboutToShow();
    ASSERT_EQ(versions->actions().size(), 2);
    // The last entry is the oldest version, the first the newest.
    versions->actions().last()->trigger();
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains(QStringLiteral("first")));
    view->Print();
    EXPECT_EQ(printed, QStringList{"Contact_Card1:first"}) << "the version shown";

    // Goes back to the newest version before signing.
    versions->actions().first()->trigger();
    Posted(WM_DATAROW_SIGNED);
    Control<QToolButton>(*view, "btnSign")->click();
    EXPECT_EQ(m_module->Facade().GetDataRow(id)->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(Posted(WM_DATAROW_SIGNED), QList<qintptr>({id}));
}

INSTANTIATE_TEST_SUITE_P(Backends, ContactFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
