/*
 * Checks the bench's picture page: its tree of image lists, the comparison of sizes, the marking
 * of used pictures and the export to files. The page rebuilds one tree for its different views, so
 * the meaning of a top row changes with the last call, and the rows are fetched again after each.
 * Expected counts come from the image modules themselves and not from fixed numbers.
 */
#include "ImageModules.h"
#include "MSGTest_ImagesPage.h"
#include "TestBenchFixture.h"

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace qor {
namespace {

using test::TestBenchTest;

// The rows of the list named name, as list name and index.
QList<const QTreeWidgetItem*> RowsOf(const QTreeWidget& tree, const QString& name)
{
    // Column 2 holds the list's name. Child rows are not searched, so the result counts top rows
    // only.
    QList<const QTreeWidgetItem*> rows;
    for (int row = 0; row < tree.topLevelItemCount(); ++row)
        if (tree.topLevelItem(row)->text(2) == name)
            rows << tree.topLevelItem(row);
    return rows;
}

TEST_P(TestBenchTest, TheImagesPageShowsEveryListAndTheSizesSideBySide)
{
    auto bench = OpenBench();
    TMSGTestImagesPage& page = bench->ImagesPage();
    page.ViewImages();
    // In this view a top row stands for a whole list and its children for the pictures, so the
    // count is that of the lists in both image modules.
    EXPECT_EQ(page.List().topLevelItemCount(), ImageModule().Lists().size() + ImageModule2().Lists().size());
    const QList<const QTreeWidgetItem*> modules = RowsOf(page.List(), QStringLiteral("cxModules_16"));
    ASSERT_EQ(modules.size(), 1);
    EXPECT_EQ(modules[0]->childCount(), ImageModule2().cxModules_16().Count());
    EXPECT_EQ(modules[0]->child(3)->text(1), QStringLiteral("3"));

    page.CompareSizes();
    const QList<const QTreeWidgetItem*> sizes = RowsOf(page.List(), QStringLiteral("cxModules_16"));
    // After the comparison a top row stands for one picture, so the name now occurs once per
    // picture. Columns 4 and 5 name the larger lists beside it.
    ASSERT_EQ(sizes.size(), ImageModule2().cxModules_16().Count());
    EXPECT_EQ(sizes[0]->text(4), QStringLiteral("cxModules_24"));
    EXPECT_EQ(sizes[0]->text(5), QStringLiteral("cxModules_32"));
    EXPECT_TRUE(RowsOf(page.List(), QStringLiteral("cxModules_24")).isEmpty()) << "only the 16 pixel lists lead";
}

TEST_P(TestBenchTest, ChkUsedMarksThePicturesTheModulesActionsUse)
{
    // Uses are looked up in the modules of the casebook's container, so the bench module has to be
    // listed there. The pointer is removed at the end, before the fixture destroys the module.
    m_casebook.container.modules = {m_module.get()};
    auto bench = OpenBench();
    TMSGTestImagesPage& page = bench->ImagesPage();
    // A use is written as module, action and caption, divided by slashes and closed by a
    // semicolon. An unknown list gives an empty result, not an error.
    EXPECT_EQ(page.UsesOf(QStringLiteral("cxModules_16"), 0), QStringList{QStringLiteral("miTest/act0FViewMSGTest/MSG_TEST;")});
    EXPECT_TRUE(page.UsesOf(QStringLiteral("cxModules_24"), 0).isEmpty()) << "module actions use the 16 pixel list";
    EXPECT_TRUE(page.UsesOf(QStringLiteral("no list"), 0).isEmpty());

    page.CheckUsed();
    const QList<const QTreeWidgetItem*> rows = RowsOf(page.List(), QStringLiteral("cxModules_16"));
    ASSERT_EQ(rows.size(), ImageModule2().cxModules_16().Count());
    EXPECT_EQ(rows[0]->text(3), QStringLiteral("X"));
    // A used picture is marked X and has a child row for its single use. The unused one beside it
    // has a dot and another background.
    ASSERT_EQ(rows[0]->childCount(), 1);
    EXPECT_EQ(rows[0]->child(0)->text(3), QStringLiteral("miTest/act0FViewMSGTest/MSG_TEST;"));
    EXPECT_EQ(rows[1]->text(3), QStringLiteral("."));
    EXPECT_NE(rows[0]->background(0), rows[1]->background(0));
    m_casebook.container.modules.clear();
}

TEST_P(TestBenchTest, ExportedPicturesGoIntoAFolderPerListAndAnExistingFolderStopsTheExport)
{
    auto bench = OpenBench();
    QTemporaryDir target;
    const QList<const ImageList*> lists = ImageModule().Lists();
    ASSERT_FALSE(lists.isEmpty());
    // The chosen file name only points out the target directory: the export makes a folder there
    // for each list, named after it.
    m_dialogs.AnswerFiles({target.filePath(QStringLiteral("x.bmp"))});
    bench->findChild<QPushButton*>(QStringLiteral("btnExportImages"))->click();
    for (const ImageList* list : lists) {
        SCOPED_TRACE(list->Name().toStdString());
        const QDir folder(target.filePath(list->Name()));
        EXPECT_EQ(folder.entryList(QDir::Files).size(), list->Count());
        const QImage first(folder.filePath(QStringLiteral("0.bmp")));
        // A file that is missing or cannot be read gives an empty image of size 0 by 0, so this
        // check covers that as well.
        EXPECT_EQ(first.size(), QSize(list->Size(), list->Size()));
    }

    // The same target is chosen again, and its folders now exist. The log then holds two file
    // dialogs and the error, which is why the error is at index 2.
    m_dialogs.AnswerFiles({target.filePath(QStringLiteral("x.bmp"))}).AnswerMessage(mrOk);
    bench->findChild<QPushButton*>(QStringLiteral("btnExportImages"))->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 3u);
    EXPECT_EQ(m_dialogs.Calls()[2].type, MsgDlgType::mtError);
    EXPECT_TRUE(m_dialogs.Calls()[2].text.startsWith(QStringLiteral("I/O error: the folder ")))
        << m_dialogs.Calls()[2].text.toStdString();
}

} // namespace
} // namespace qor
