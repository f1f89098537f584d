/*
 * Exercises the version strip by loading it from in-memory recordsets and checking its caption,
 * its newest, deleted and editable answers, and its drop-down list. The fixture starts a session
 * and defines the columns of m_versions. Show then appends a row to that set and loads the strip
 * from it, so the set grows during a test. The strip also carries its idea of the newest version
 * from one load to the next, which makes the order of the Show calls part of each test.
 */
#include "DataSet.h"
#include "FrameDataServerFixture.h"
#include "frmVersionInfo.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

// A version strip in a session of anna over versions created by Mads.
class VersionInfoTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs("anna");
        DefineFields(m_versions, "Version");
    }

    // The version column has to stay first: its name varies between tests, and Append reaches it
    // by position.
    static void DefineFields(DataSet& rows, const char* versionField)
    {
        rows.AddFieldDef({QString::fromLatin1(versionField), FieldType::Integer});
        rows.AddFieldDef({QStringLiteral("CreatedBy"), FieldType::Integer});
        rows.AddFieldDef({QStringLiteral("Created"), FieldType::DateTime});
        rows.AddFieldDef({QStringLiteral("Deleted"), FieldType::Boolean});
    }

    void Append(DataSet& rows, int version, bool deleted = false)
    {
        rows.Append();
        // Index 0 works for both "Version" and "TmItemVersion".
        rows.FieldByIndex(0).SetAsInteger(version);
        rows.FieldByName("CreatedBy").SetAsInteger(Ids().madsFirstDataId);
        rows.FieldByName("Created").SetAsDateTime(m_created);
        rows.FieldByName("Deleted").SetAsBoolean(deleted);
        rows.Post();
    }

    void Show(int version, bool deleted = false)
    {
        Append(m_versions, version, deleted);
        // The cursor is still on the row just posted, so that is the row the strip reads.
        m_strip.LoadFromRow(m_versions);
    }

    QString Caption() const { return m_strip.findChild<QLabel*>("lblVersion")->text(); }
    QToolButton* DropButton() const { return m_strip.findChild<QToolButton*>("btnVersions"); }

    const QDateTime m_created{QDate(2023, 4, 5), QTime(14, 30)};
    DataSet m_versions;
    TfrmVersionInfo m_strip;
};

TEST_F(VersionInfoTest, CaptionIsNoWithVersionCreatedAndCreator)
{
    Show(3);
    EXPECT_TRUE(Caption().startsWith("No: 3")) << Caption().toStdString();
    EXPECT_TRUE(Caption().contains("Mads Kjærgaard")) << Caption().toStdString();
}

TEST_F(VersionInfoTest, TheFirstRowLoadedIsTheNewest)
{
    // This first load sets the newest version to 3, which the cases below build on.
    Show(3);
    const struct {
        int version;
        bool deleted;
        bool newest;
        bool canEdit;
    } cases[] = {
        {3, false, true, true},   {2, false, false, false}, {3, true, true, false},
        {1, true, false, false},  {4, false, true, true}, // saved since: the newer version is the newest
        {3, false, false, false},
    };
    // The cases share one strip and depend on their order. Deleting version 3 leaves it the newest
    // but not editable; loading 4 raises the newest, so the final 3 is no longer newest although
    // its row equals the first case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Show(c.version, c.deleted);
        EXPECT_EQ(m_strip.Version(), c.version);
        EXPECT_EQ(m_strip.IsNewestVersion(), c.newest);
        EXPECT_EQ(m_strip.IsDeleted(), c.deleted);
        EXPECT_EQ(m_strip.CanEdit(), c.canEdit);
        EXPECT_TRUE(Caption().startsWith(QStringLiteral("No: %1").arg(c.version)));
    }
}

TEST_F(VersionInfoTest, FieldNamesCanBeTheModulesOwn)
{
    DataSet items;
    DefineFields(items, "TmItemVersion");
    // The names are set before loading, as this set has no "Version" column.
    m_strip.SetFieldNames("TmItemVersion", "CreatedBy", "Created");
    Append(items, 4);
    m_strip.LoadFromRow(items);
    EXPECT_EQ(m_strip.Version(), 4);
    EXPECT_TRUE(Caption().startsWith("No: 4"));
}

TEST_F(VersionInfoTest, TheDropButtonListsTheOwnersVersionsToPickFrom)
{
    DataSet all;
    DefineFields(all, "Version");
    for (int version : {3, 2, 1})
        Append(all, version);
    // The appends left the cursor on the last row; starting at record 1 gives the RecNo check
    // below a known value.
    all.First();
    QList<int> picked;
    m_strip.SetOnNeedRecord([&all]() -> const DataSet* { return &all; });
    m_strip.SetonVerChange([&picked](int version) { picked.append(version); });
    Show(3);

    QMenu* menu = DropButton()->menu();
    // Emitting the signal has the list filled without opening a popup.
    emit menu->aboutToShow();
    // An assertion that stops the test, since the next lines index into the list.
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_TRUE(menu->actions().at(1)->text().startsWith("No: 2"));
    EXPECT_TRUE(menu->actions().at(0)->isChecked()) << "the version shown";
    EXPECT_EQ(all.RecNo(), 1) << "the owner's cursor stays";

    // The entries follow the rows 3, 2, 1, so index 1 is version 2.
    menu->actions().at(1)->trigger();
    EXPECT_EQ(picked, QList<int>{2});
}

TEST_F(VersionInfoTest, NoVersionsGiveAnEmptyListAndTheButtonCanBeHidden)
{
    m_strip.SetOnNeedRecord([]() -> const DataSet* { return nullptr; });
    Show(1);
    emit DropButton()->menu()->aboutToShow();
    EXPECT_TRUE(DropButton()->menu()->actions().isEmpty());

    // The strip itself is not shown, so isVisible would be false in both cases; isVisibleTo tells
    // the button's own state.
    EXPECT_TRUE(DropButton()->isVisibleTo(&m_strip));
    m_strip.SetDropButtonVisible(false);
    EXPECT_FALSE(DropButton()->isVisibleTo(&m_strip));
}

} // namespace
} // namespace qor
