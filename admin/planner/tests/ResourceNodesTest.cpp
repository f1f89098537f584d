/*
 * Drives the planner resource nodes of a unit against a demo database, checking both the rows the
 * nodes show and the records left in the tables. The fixture seeds extra resources and shares
 * before a test walks the tree. A test then reaches a node through Resources(), Inactive() or
 * Shared(), acts through its menu action or row handler, and compares captions with SQL counts.
 * Modal dialogs are handled by callbacks given to OnNextModal and message boxes by answers queued
 * in m_dialogs, so both must be in place before the action that opens them.
 */
#include "AdminObjectNodes.h"
#include "AdminServerWorld.h"
#include "DemoConsoleTree.h"
#include "AdminViewLoader.h"
#include "ComputerModule.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "ScreenshotInk.h"
#include "SnapinConsole.h"
#include "SqlQuery.h"
#include "TmResourceDialogs.h"
#include "TmResourceNodes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The demo's units and the walk through its tree.
using namespace test;

// The demo's units on the logged-in server; Norrby owns "ECG" (shared to Østerby) and "Treatment
// room 1" (active) and "Old X-ray" (inactive). The tests give Østerby and Riga resources of their own.
class ResourceNodesTest : public ::testing::Test {
protected:
    ResourceNodesTest()
    {
        // The four rows each cover one case seen from Norrby: active and shared to it, inactive
        // but shared to it, active and not shared, and owned by a third unit and shared only to
        // Østerby. Changing a flag or a share here shifts the expected lists of several tests.
        m_ultrasound = AddResource(kOesterby, "Ultrasound", true);
        m_scale = AddResource(kOesterby, "Old scale", false);
        m_bench = AddResource(kOesterby, "Lab bench", true);
        m_bike = AddResource(kRiga, "Exercise bike", true);
        Share(m_ultrasound, kNorrby);
        Share(m_scale, kNorrby);
        Share(m_bike, kOesterby);
    }

    int UnitID(const QString& name)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT unit_id FROM units WHERE name = :name"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }

    // RETURNING gives the new key from the insert itself, so no second lookup by name is needed.
    // The description is left out, which is why the ultrasound's row text later ends in an empty
    // third part. The name is read as Latin-1, so a UTF-8 literal with other than ASCII letters
    // would be stored garbled.
    int AddResource(const QString& unit, const char* name, bool active)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO tm_resources (unit_id, name, active) VALUES "
                                                     "(:unit, :name, :active) RETURNING tm_resource_id"))
            .Bind(QStringLiteral("unit"), UnitID(unit))
            .Bind(QStringLiteral("name"), QString::fromLatin1(name))
            .Bind(QStringLiteral("active"), active)
            .ExecScalar()
            .toInt();
    }

    // Writes the share straight into the table, past the nodes and dialogs under test. Ownership
    // stays with unit_id in tm_resources; a share only adds a receiving unit.
    void Share(int resourceId, const QString& unit)
    {
        SqlQuery(m_world.Db(),
                 QStringLiteral("INSERT INTO tm_resource_shares (tm_resource_id, unit_id) VALUES (:resource, :unit)"))
            .Bind(QStringLiteral("resource"), resourceId)
            .Bind(QStringLiteral("unit"), UnitID(unit))
            .Exec();
    }

    // The statement must carry a placeholder called :id. The result is the first column as a
    // number, so besides COUNT(*) it also serves to read a single value such as unit_id.
    int Count(const QString& statement, int id)
    {
        return SqlQuery(m_world.Db(), statement).Bind(QStringLiteral("id"), id).ExecScalar().toInt();
    }

    // Searches by name over all units, so a name used with it has to be unique in the whole table,
    // not just within one unit.
    int ResourceID(const QString& name)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT tm_resource_id FROM tm_resources WHERE name = :name"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }

    // Walks the path from the server down at each call, so a test need not hold a reference across
    // an action that changes the tree.
    TZVTmResourceRootItem& Resources(const QString& unit = kNorrby)
    {
        TScopeItem& units = *m_world.LoggedInServer().FindChild("Units");
        return Child<TZVTmResourceRootItem>(Child<TZVObjectScopeItem>(units, unit), "Planner resources");
    }

    // Both subnodes are of the same class as their parent and are told apart here only by their
    // text.
    TZVTmResourceRootItem& Inactive() { return Child<TZVTmResourceRootItem>(Resources(), "Inactive"); }
    TZVTmResourceRootItem& Shared() { return Child<TZVTmResourceRootItem>(Resources(), "Shared"); }

    // Members are built before the constructor's body runs, so the inserts there already have a
    // database to work on.
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
    // Keys of the seeded rows, set by the constructor, for tests that query a resource by id after
    // it has left a list.
    int m_ultrasound = 0;
    int m_scale = 0;
    int m_bench = 0;
    int m_bike = 0;
};

TEST_F(ResourceNodesTest, EachResourceIsListedBelowTheUnitWhereItBelongs)
{
    TZVTmResourceRootItem& own = Resources();
    EXPECT_EQ(test::ChildTexts(own), (QStringList{"Inactive", "Shared"}));
    // Each row text joins the name, the owning unit and the description with a bar.
    EXPECT_EQ(test::ResultRowTexts(own, "|"),
              (QStringList{"ECG|" + kNorrby + "|Electrocardiograph", "Treatment room 1|" + kNorrby + "|Minor surgery"}));
    EXPECT_EQ(test::RowCaptions(Inactive()), QStringList{"Old X-ray"});
    // An inactive resource shared from elsewhere is listed nowhere.
    EXPECT_EQ(test::ResultRowTexts(Shared(), "|"), QStringList{"Ultrasound|" + kOesterby + "|"});
    // Seen from Østerby, the ECG comes from Norrby and the bike from Riga. Østerby's own
    // ultrasound and bench must not turn up here.
    EXPECT_EQ(test::RowCaptions(Child<TZVTmResourceRootItem>(Resources(kOesterby), "Shared")),
              (QStringList{"ECG", "Exercise bike"}));

    ASSERT_NE(own.ContextMenu, nullptr);
    EXPECT_EQ(own.ContextMenu->actions(), QList<QAction*>{own.ActionNew()});
    EXPECT_EQ(own.ActionNew()->text(), "New planner resource");
    EXPECT_EQ(Inactive().ContextMenu, nullptr);
    ASSERT_NE(Shared().ContextMenu, nullptr);
    EXPECT_EQ(Shared().ActionAdd()->text(), "Add planner resource");
    // The handler is a callable member, so testing it as a condition tells whether the node has
    // one set at all.
    EXPECT_TRUE(Inactive().OnResultProperties);
    EXPECT_FALSE(Shared().OnResultProperties) << "a shared resource is edited by its owner";
}

TEST_F(ResourceNodesTest, ANewResourceBelongsToTheUnitAndAnEditedOneMovesWithItsActiveFlag)
{
    // Has to be registered before the trigger below, since the dialog is opened and answered
    // within that call.
    test::OnNextModal<TfrmTmResource>([](TfrmTmResource& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Time manager resource");
        EXPECT_TRUE(dialog.cbActive->isChecked());
        dialog.EditName->setText("Spirometer");
        dialog.accept();
    });
    Resources().ActionNew()->trigger();
    // The dialog hands back no key, so the new row is found by the name typed into it. The
    // assertion after it stops the test before a useless id is used in the queries.
    const int spirometer = ResourceID("Spirometer");
    ASSERT_GT(spirometer, 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT unit_id FROM tm_resources WHERE tm_resource_id = :id"), spirometer), UnitID(kNorrby));
    // COALESCE turns a missing description into an empty one, so the check passes whichever way
    // the blank field was stored. One matching row also proves that the resource was stored as
    // active.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tm_resources WHERE tm_resource_id = :id AND "
                                   "COALESCE(description, '') = '' AND active = TRUE"),
                    spirometer),
              1);
    // The new name lands between the two old ones, so the list is sorted rather than appended to.
    EXPECT_EQ(test::RowCaptions(Resources()), (QStringList{"ECG", "Spirometer", "Treatment room 1"}));

    // Filled while the dialog is open and compared after it has closed.
    QStringList sharedTo;
    test::OnNextModal<TfrmTmResource>([&sharedTo](TfrmTmResource& dialog) {
        EXPECT_EQ(dialog.EditName->text(), "ECG");
        for (int i = 0; i < dialog.lbUnit->count(); ++i)
            sharedTo << dialog.lbUnit->item(i)->text();
        dialog.cbActive->setChecked(false);
        dialog.accept();
    });
    // Clearing the active flag is the only change made, and it alone must move the row: ECG leaves
    // the unit's own list and joins "Old X-ray" below Inactive.
    Resources().OnResultProperties(Row(Resources(), "ECG"));
    EXPECT_EQ(sharedTo, QStringList{kOesterby});
    EXPECT_EQ(test::RowCaptions(Resources()), (QStringList{"Spirometer", "Treatment room 1"}));
    EXPECT_EQ(test::RowCaptions(Inactive()), (QStringList{"ECG", "Old X-ray"}));
    // Neither the new resource nor the edit may have raised a message box.
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(ResourceNodesTest, DeletingAsksFirstAndTheServerKeepsAResourceInUse)
{
    const int ecg = ResourceID("ECG");
    // Answering No must leave the record, so the count stays 1; the same call answered with Yes
    // brings it to 0.
    m_dialogs.AnswerMessage(mrNo);
    Resources().OnResultDelete(Row(Resources(), "ECG"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tm_resources WHERE tm_resource_id = :id"), ecg), 1);

    m_dialogs.AnswerMessage(mrYes);
    Resources().OnResultDelete(Row(Resources(), "ECG"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tm_resources WHERE tm_resource_id = :id"), ecg), 0);
    EXPECT_EQ(test::RowCaptions(Resources()), QStringList{"Treatment room 1"});

    // The refusal below depends on planned periods that point to the room. Without this check, a
    // change in the demo data would show up only as a puzzling failure further down.
    const int room = ResourceID("Treatment room 1");
    ASSERT_GT(Count(QStringLiteral("SELECT COUNT(*) FROM tm_periods WHERE tm_resource_id = :id"), room), 0)
        << "the demo plans the room";
    // Two boxes follow each other here: Yes confirms the deletion, and Ok closes the message that
    // the resource is in use.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    Resources().OnResultDelete(Row(Resources(), "Treatment room 1"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tm_resources WHERE tm_resource_id = :id"), room), 1);
    // The question about ECG appears twice because the first round was answered with No. The
    // refusal comes last, after the question about the room.
    EXPECT_EQ(m_dialogs.Texts(),
              (QStringList{"Do you want to delete resource: ECG ?", "Do you want to delete resource: ECG ?",
                           "Do you want to delete resource: Treatment room 1 ?", "Resource is in use and can not be deleted"}));
}

TEST_F(ResourceNodesTest, RemovingASharedResourceUnsharesItOnly)
{
    m_dialogs.AnswerMessage(mrYes);
    Shared().OnResultDelete(Row(Shared(), "Ultrasound"));
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Do you want to remove shared resource Ultrasound ?"});
    EXPECT_TRUE(test::RowCaptions(Shared()).isEmpty());
    // The ultrasound had just one share, to Norrby, so the count falls from 1 to 0. The next count
    // shows that the resource itself survives at its owner.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tm_resource_shares WHERE tm_resource_id = :id"), m_ultrasound), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tm_resources WHERE tm_resource_id = :id"), m_ultrasound), 1);
}

TEST_F(ResourceNodesTest, ThePickerOffersOnlyTheOtherUnitsOwnActiveResourcesNotReceivedYet)
{
    QStringList units;
    QStringList offered;
    test::OnNextModal<TfrmAddTmResource>([&](TfrmAddTmResource& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select resource");
        // The picker opens without a chosen unit, and so without any resources to select.
        EXPECT_EQ(dialog.CBUnits->currentIndex(), -1);
        EXPECT_EQ(dialog.SrcList->count(), 0);
        for (int i = 0; i < dialog.CBUnits->count(); ++i)
            units << dialog.CBUnits->itemText(i);
        dialog.CBUnits->setCurrentIndex(dialog.CBUnits->findText(kOesterby));
        // Called directly after the index is set, so that the source list is filled for Østerby
        // before it is read.
        dialog.CBUnitsChange();
        for (int i = 0; i < dialog.SrcList->count(); ++i)
            offered << dialog.SrcList->item(i)->text();
        dialog.SrcList->selectAll();
        // The button is found by its object name and clicked, so the test goes through the
        // dialog's own OK handling instead of calling accept().
        dialog.findChild<QPushButton*>("OKBtn")->click();
    });
    Shared().ActionAdd()->trigger();
    // Norrby, the unit that receives the share, is not among the choices.
    EXPECT_EQ(units, (QStringList{kOesterby, kRiga}));
    // Not the inactive scale, not the shared ultrasound, not Riga's bike that Østerby only got.
    EXPECT_EQ(offered, QStringList{"Lab bench"});
    EXPECT_EQ(test::RowCaptions(Shared()), (QStringList{"Lab bench", "Ultrasound"}));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(ResourceNodesTest, APickerClosedWithNothingSelectedSharesNothing)
{
    // Run without being shown modally, so the test does by hand what the node would do: the
    // ticket, server and unit are set before FormShow().
    TfrmAddTmResource dialog;
    dialog.SetSessionTicket(m_world.LoggedInServer().GetSessionTicket());
    dialog.SetFacadeServer(m_world.LoggedInServer().GetServerName());
    dialog.SetUnitID(UnitID(kNorrby));
    dialog.FormShow();
    dialog.CBUnits->setCurrentIndex(dialog.CBUnits->findText(kOesterby));
    dialog.CBUnitsChange();
    // Exactly one resource, the bench, is on offer but not selected. Without this check, an empty
    // list would make the result below meaningless.
    ASSERT_EQ(dialog.SrcList->count(), 1);
    dialog.OKBtnClick();
    // The fixture never shares the bench, so a single row here could only come from the dialog.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tm_resource_shares WHERE tm_resource_id = :id"), m_bench), 0);
}

// The console with a unit's resources selected, saved as planner-resources.png, and the resource
// dialog on one of them, saved as planner-resource-dialog.png.
TEST_F(ResourceNodesTest, TheConsoleShowsAUnitsResourcesAndTheirDialog)
{
    // The loader gets a path that is not expected to exist, so the test does not depend on an
    // installed view library.
    TAdminViewLoader views(QStringLiteral("/nonexistent/libqoradminx.so"));
    TSnapinConsole console(m_world.Snapin(), views);
    TZVTmResourceRootItem& resources = Resources();
    QTreeWidget* tree = console.ScopeTree();
    // Climbs from the resource node to the top and expands each ancestor that has a tree item.
    // Nodes without one are skipped, and the assertion after the loop makes sure the target itself
    // has one.
    for (TScopeItem* node = &resources; node; node = node->Parent())
        if (QTreeWidgetItem* item = console.TreeItemOf(*node))
            tree->expandItem(item);
    ASSERT_NE(console.TreeItemOf(resources), nullptr);
    tree->setCurrentItem(console.TreeItemOf(resources));
    console.resize(900, 560);
    console.show();
    ASSERT_EQ(console.ResultList()->topLevelItemCount(), 2);
    EXPECT_EQ(console.ResultList()->headerItem()->text(1), "Owner");
    const QImage picture = console.grab().toImage();
    EXPECT_TRUE(picture.save(QDir::current().filePath("planner-resources.png"), "PNG"));
    // The picture shows the whole console, so the list's rectangle is translated into the
    // console's coordinates. Counting only inside it keeps text in the tree or the header of the
    // window from satisfying the check.
    const QRect resultArea(console.ResultList()->mapTo(&console, QPoint(0, 0)), console.ResultList()->size());
    EXPECT_GT(test::InkPixels(picture, resultArea, console.ResultList()->palette().color(QPalette::Base)), 200);

    // The picture is taken while the dialog is open, and reject() then closes it without storing
    // anything. The single unit listed is Østerby, which shares the ECG.
    test::OnNextModal<TfrmTmResource>([](TfrmTmResource& dialog) {
        EXPECT_EQ(dialog.lbUnit->count(), 1);
        EXPECT_TRUE(dialog.grab().toImage().save(QDir::current().filePath("planner-resource-dialog.png"), "PNG"));
        dialog.reject();
    });
    resources.OnResultProperties(Row(resources, "ECG"));
}

} // namespace
} // namespace qor
