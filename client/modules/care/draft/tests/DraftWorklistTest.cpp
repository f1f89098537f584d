#include "ActionCategory.h"
#include "BusMessages.h"
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"
#include "ChildControls.h"
#include "Database.h"
#include "DataRowTable.h"
#include "DemoDataRows.h"
#include "Draft_Data.h"
#include "Draft_Mini.h"
#include "Draft_OverView.h"
#include "ModuleMenuPlaces.h"
#include "ZVActionManager.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "WorklistFixture.h"
#include "ZVMiniStringGrid.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using Overview = TfrmDraftOverView;
using test::Control;

// A journal module's endpoint, posting its row messages on the application bus.
class TJournalPoster final : public TZVBusClient {
public:
    TModuleID BusModuleID() const override { return TModuleID::miWarning; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }

    TZVApplicationEvents events{*this};
};

// Anna's demo drafts: one she wrote, one mads wrote in her name.
class DraftWorklistTest : public test::WorklistTest {
protected:
    void SetUp() override
    {
        WorklistTest::SetUp();
        StartAs(QStringLiteral("anna"));
    }

    std::unique_ptr<Overview> OpenOverview() { return Open<Overview>(m_module, TModuleID::miDraft); }

    // Writes another draft of anna's into the demo notes, straight into the server's database.
    static void AddDraft()
    {
        Database database(QStringLiteral("sqlite:") + ServerName().section(QLatin1Char(':'), 1));
        const DataRowTable table(DemoNoteModule());
        const DemoCasebook anna = FindDemoCasebook(database);
        DataRowValues values = DemoFirstVersion(database, table, anna, LivingDemoPatients(database, 2, 1).front(),
                                                QDateTime::currentDateTime(), false);
        values[int(DataRowColumn::Draft)] = true;
        table.InsertVersion(database, WithOwnFields(values, {QStringLiteral("Another draft"), 0}));
    }

    static int Entries(Overview& overview)
    {
        int entries = 0;
        for (int index = 0; index < overview.List()->GetRowCount(); ++index)
            entries += overview.List()->GetRow(index)->GetIsGroup() ? 0 : 1;
        return entries;
    }

    TZVDraftData m_module{nullptr};
};

// Each suite has a demo server of its own: these add drafts.
class DraftCountTest : public DraftWorklistTest {};
class DraftMessageTest : public DraftWorklistTest {};

TEST(DraftMenuTest, TheItemGoesUnderTrackingInEveryContainerAndItsActionIsAnOverview)
{
    EXPECT_EQ(test::ModuleMenuPlaces<TZVDraftData>({"muViewDraft"}),
              (QStringList{"My work: muViewDraft OvTracking", "casebook: muViewDraft OvTracking",
                           "patient administration: muViewDraft OvTracking"}));
    TZVDraftData module{nullptr};
    QAction* action = module.ModuleActions().FindAction(QStringLiteral("act0BViewDraft"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(ActionCategory(*action), QStringLiteral("catOverView"));
}

TEST_F(DraftCountTest, TheDraftsAreListedWithTheirOwnerAndTheCasebookNumbersAreCountedOnce)
{
    auto overview = OpenOverview();
    EXPECT_EQ(Entries(*overview), 2);
    auto* casebooks = Control<QComboBox>(*overview, "cmbJournalSelect");
    const QString counted = casebooks->itemText(0);
    EXPECT_EQ(counted, QStringLiteral("All  (2)"));
    EXPECT_EQ(overview->List()->GetColumn(Overview::colPerson)->GetCaption(), QStringLiteral("Owned by"));
    EXPECT_EQ(overview->findChild<QComboBox*>(QStringLiteral("cmbSignFor")), nullptr);

    AddDraft();
    overview->RefreshData();
    EXPECT_EQ(Entries(*overview), 3);
    EXPECT_EQ(casebooks->itemText(0), counted);
}

TEST_F(DraftMessageTest, AChangedRowReloadsOnlyWhenListedAndAnAddedRowAlways)
{
    auto overview = OpenOverview();
    AddDraft();
    const auto reloads = [] { return Calls().CallsOf(QStringLiteral("GetDrafts")); };
    TJournalPoster notes;
    const auto post = [](const std::function<void()>& message) {
        message();
        QCoreApplication::sendPostedEvents();
    };
    const int before = reloads();
    post([&] { notes.events.PostDataRowChanged(987654); });
    EXPECT_EQ(reloads(), before);
    const QString listed = overview->List()->GetRow(1)->GetCell(Overview::colDataRowID)->GetText();
    post([&] { notes.events.PostDataRowChanged(listed.toInt()); });
    EXPECT_EQ(reloads(), before + 1);
    post([&] { notes.events.PostDataRowAdded(); });
    EXPECT_EQ(reloads(), before + 2);
    EXPECT_EQ(Entries(*overview), 3);
}

TEST_F(DraftWorklistTest, OpenCasebookDoesNotRunTheDefaultMacroAndViewNamesTheEntry)
{
    auto overview = OpenOverview();
    TZVTreeList& list = *overview->List();
    list.SetSelectedIndex(1);
    Control<QToolButton>(*overview, "btnView")->click();
    Control<QToolButton>(*overview, "btnOpenJournal")->click();
    ASSERT_EQ(m_executed.size(), 2);
    EXPECT_TRUE(m_executed[0].contains(list.GetRow(1)->GetCell(Overview::colDataRowID)->GetText()));
    EXPECT_NE(m_executed[0], m_executed[1]);
}

TEST_F(DraftWorklistTest, TheMiniCountsTheDraftsWrittenByTheUserAndHers)
{
    TfrmDraftMini mini;
    mini.SetParty(&m_party);
    mini.LoadData();
    TZVMiniStringGrid& grid = *mini.Grid();
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("Drafts written by me"));
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("1"));
    EXPECT_EQ(grid.Cells(0, 1), QStringLiteral("My draft records"));
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("2"));
    EXPECT_FALSE(grid.isHidden());
}

TEST_F(DraftWorklistTest, TheDraftPreviewShowsTheHeaderOfAListedDraftOnly)
{
    auto overview = OpenOverview();
    const TZVTreeListRow& draft = *overview->List()->GetRow(1);
    TZVOpenModuleCommand command;
    command.SetCommand(TModuleCommand::mcPreView);
    command.ParamCommand().SetDataRowID(draft.GetCell(Overview::colDataRowID)->GetText().toInt());
    QWidget owner;
    QWidget* frame = nullptr;
    m_module.CreateFrameForCommand(&owner, frame, command);
    auto* preview = qobject_cast<TfrmPreViewRich*>(frame);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Head()->GetColumn(0)->Text(), QStringLiteral("Draft"));
    EXPECT_TRUE(preview->Head()->GetColumn(1)->Text().startsWith(draft.GetCell(Overview::colDate)->GetText()));
    EXPECT_FALSE(preview->Head()->GetColumn(2)->Text().isEmpty());
    EXPECT_EQ(m_frameData.BusyCount(), 0);

    command.ParamCommand().SetDataRowID(987654);
    frame = nullptr;
    m_module.CreateFrameForCommand(&owner, frame, command);
    EXPECT_EQ(frame, nullptr);
}

} // namespace
} // namespace qor
