/*
 * Checks the main items of an economy application: their XML file, the overview dialog with its
 * export and import, and the cash registers listed under a care unit. The fixture turns the demo
 * application into a SWEPRIVATE one with four items, then refreshes the tree so that its nodes
 * show the new rows. The dialogs are opened through the tree's menu commands, with the user's part
 * queued as a lambda beforehand and file names and message answers supplied by the scripted
 * dialogs. Results are read from the files written and from the database, where amounts are kept
 * as whole numbers, 10000 to one unit of the amount shown.
 */
#include "DataSetField.h"
#include "EcAdminCoClass.h"
#include "EcEditMainItem.h"
#include "EcItemArticles.h"
#include "EcSelectItemImport.h"
#include "EconomyTreeFixture.h"
#include "MainEcItemsXML.h"
#include "ModalDialogs.h"
#include "RecordedHelp.h"
#include "ServerTestData.h"
#include "UnitCashRegisterNodes.h"
#include "XmlError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Each row needs an item in this column, because QTableWidget returns a null pointer for a cell
// that was never set.
QStringList ColumnTexts(const QTableWidget& grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid.rowCount(); ++row)
        texts << grid.item(row, column)->text();
    return texts;
}

// A file that cannot be opened reads as an empty text, so a missing export fails in the comparison
// of its content.
QString FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Opening with WriteOnly empties an existing file first. The function has to return void for
// ASSERT_TRUE to compile, and a failure leaves this function but not the test that called it. The
// content is on disk when it returns, since the QFile is closed as it goes out of scope.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A main-item file of the rows: group code, group name, code, name, compensation, fee, level.
QByteArray MainItemFile(const QList<QStringList>& rows)
{
    // Each row must have seven entries. They go in as they are, without escaping, so they must not
    // contain markup characters. Passing all seven to one arg() call replaces the markers in a
    // single pass, so a percent sign in a value is not taken for another marker.
    QByteArray xml = "<?xml version=\"1.0\"?>\n<MainEcItems>";
    for (const QStringList& row : rows)
        xml += QStringLiteral("<MainEcItem><ItemGroupCode>%1</ItemGroupCode><ItemGroupName>%2</ItemGroupName>"
                              "<ExternalCode>%3</ExternalCode><Name>%4</Name><Compensation>%5</Compensation>"
                              "<Fee>%6</Fee><Ackumulate>false</Ackumulate><Complevel>%7</Complevel><Units>1</Units>"
                              "</MainEcItem>")
                   .arg(row[0], row[1], row[2], row[3], row[4], row[5], row[6])
                   .toUtf8();
    return xml + "</MainEcItems>";
}

// "Ekonomi Norrby" as a SWEPRIVATE application whose main item type "Huvudbesök" holds L1 (unit
// "Mottagning Norrby", filter value " F1 " as stored, level 1), S1 (F1, level 2), O1 (unit
// "Ortopedi", F2, level 3) and U1 (F1, level 4); the unit "Gammal" (F9) is inactive.
class EconomyMainItemsTest : public EconomyTreeTest {
protected:
    void SetUp() override
    {
        m_module = Module().EcModuleID();
        // The main type is made without a type value, and it must exist before the application can
        // be switched to it.
        m_mainType = AddItemType(QStringLiteral("Huvudbesök"), QVariant(), true);
        MakeSwePrivateWithMainType(m_mainType);
        // The blanks around F1 are meant to be there: the items carry a plain "F1", so they match
        // this unit only if the filter value is trimmed.
        Run(QStringLiteral("UPDATE ec_units SET ext_filter_value = ' F1 ' WHERE name = 'Mottagning Norrby'"));
        for (const auto& [name, filter, active] : {std::tuple{"Ortopedi", "F2", true}, {"Gammal", "F9", false}})
            Run(QStringLiteral("INSERT INTO ec_units (ec_module_id, name, ext_filter_value, active) VALUES (%1, '%2', "
                               "'%3', %4)")
                    .arg(m_module)
                    .arg(QLatin1String(name), QLatin1String(filter), active ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
        // The stored fee 2000000 stands for 200 and the compensation 1000000 for 100, as the
        // export shows. Level 4 is there to be left out by the overview.
        for (const auto& [code, name, filter, level] : {std::tuple{"L1", "Husläkarbesök", "F1", 1},
                                                        {"S1", "Sköterskebesök", "F1", 2},
                                                        {"O1", "Ortopedbesök", "F2", 3},
                                                        {"U1", "Udda", "F1", 4}})
            Run(QStringLiteral("INSERT INTO ec_items (ec_module_id, ec_item_type_id, name, external_code, "
                               "ext_filter_value, comp_level, fee, compensation) VALUES (%1, %2, '%3', '%4', '%5', %6, "
                               "2000000, 1000000)")
                    .arg(m_module)
                    .arg(m_mainType)
                    .arg(QString::fromUtf8(name), QLatin1String(code), QLatin1String(filter))
                    .arg(level));
        // The rows were written past the tree, so it has to read again before MainType can find
        // its node.
        Root().Refresh();
    }

    void Run(const QString& sql) { SqlQuery(m_world.Db(), sql).Exec(); }
    // One text per row, with the columns joined by "|".
    QStringList Rows(const QString& sql) { return test::QueryRows(m_world.Db(), sql); }
    // Gives 0 if there is no such item: value(0) of an empty list is an empty string, which
    // converts to 0. The level is part of the search because a code can occur at more than one
    // level, as S1 does after the import.
    int ItemId(const QString& code, int level)
    {
        return Rows(QStringLiteral("SELECT ec_item_id FROM ec_items WHERE external_code = '%1' AND comp_level = %2")
                        .arg(code)
                        .arg(level))
            .value(0)
            .toInt();
    }
    // The caption of the application's main type carries the suffix "(Main)", so the node is not
    // found by the bare name.
    TZVScopeItem& MainType() { return Child(ItemTypes(), QStringLiteral("Huvudbesök (Main)")); }
    // The lambda is queued first, then the menu command opens the dialog. The command returns
    // after the dialog has closed, so the lambda may capture the test's locals by reference.
    void OpenOverview(std::function<void(TFormEcEditMainItem&)> act)
    {
        test::OnNextModal<TFormEcEditMainItem>(std::move(act));
        Trigger(MainType(), QStringLiteral("Import / Overview"));
    }

    int m_module = 0;
    int m_mainType = 0;
    // The directory and the files in it are removed when the fixture is destroyed.
    QTemporaryDir m_folder;
};

TEST_F(EconomyMainItemsTest, TheFileWritesItsValuesAndReadsOnlyWholeItems)
{
    const QString path = m_folder.filePath(QStringLiteral("items.xml"));
    TMainEcItemsDocument written = NewMainEcItems();
    TXMLMainEcItem item = written.Root().Add();
    item.SetItemGroupCode(QStringLiteral("F1"));
    item.SetItemGroupName(QString());
    item.SetExternalCode(QStringLiteral("L1"));
    item.SetName(QStringLiteral("Läkarbesök"));
    item.SetCompensation(125.5f);
    // One third has no exact decimal form, so the number of digits written shows the precision
    // used: seven for this float and fifteen for the double given to SetUnits below.
    item.SetFee(1.0f / 3.0f);
    item.SetAckumulate(true);
    item.SetComplevel(2);
    item.SetUnits(1.0 / 3.0);
    // Placed in front of the item added first, with nothing but a name. The expected text
    // therefore has a single element in it, and reading its fee later has to fail.
    written.Root().Insert(0).SetName(QStringLiteral("First"));
    SaveMainEcItems(written, path);
    const QString text = FileText(path);
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\n<MainEcItems><MainEcItem><Name>First</Name>")))
        << text.toStdString();
    // Numbers in the file use the decimal sign of the default locale, so the expected text is
    // built with it and the test holds with a comma as well as a point.
    const QString separator = QLocale().decimalPoint();
    EXPECT_TRUE(text.contains(QStringLiteral("<Fee>0") + separator + QStringLiteral("3333333</Fee>"))) << "7 digits of a single";
    EXPECT_TRUE(text.contains(QStringLiteral("<Units>0") + separator + QStringLiteral("333333333333333</Units>")))
        << "15 of a double";
    EXPECT_TRUE(text.contains(QStringLiteral("<Ackumulate>true</Ackumulate><Complevel>2</Complevel>")));

    TMainEcItemsDocument read = LoadMainEcItems(path);
    ASSERT_EQ(read.Root().Count(), 2);
    // The full item is the second one now, because of the insert at 0.
    TXMLMainEcItem back = read.Root().MainEcItem(1);
    EXPECT_EQ(back.Name(), "Läkarbesök");
    EXPECT_FLOAT_EQ(back.Compensation(), 125.5f);
    EXPECT_TRUE(back.Ackumulate());
    EXPECT_EQ(back.Complevel(), 2);
    EXPECT_THROW(read.Root().MainEcItem(0).Fee(), XmlError) << "an absent number has no default";

    // Well-formed XML with another root element, to show that the root name is checked on loading.
    WriteFile(path, "<?xml version=\"1.0\"?><QorData/>");
    EXPECT_THROW(LoadMainEcItems(path), XmlError);
}

TEST_F(EconomyMainItemsTest, TheOverviewShowsTheItemsOfTheChosenSpecialtyAndCheckedLevels)
{
    const QString path = m_folder.filePath(QStringLiteral("export.xml"));
    // The file exists before the export, so the comparisons below also show that old content is
    // replaced.
    WriteFile(path, "stale content");
    OpenOverview([&](TFormEcEditMainItem& dialog) {
        QTableWidget& grid = *dialog.cxGridItems;
        EXPECT_EQ(grid.horizontalHeaderItem(7)->text(), "Mottagning") << "the application's unit word";
        QStringList specialties;
        for (int i = 0; i < dialog.cxComboBoxSpecialty->count(); ++i)
            specialties << dialog.cxComboBoxSpecialty->itemText(i);
        // The inactive "Gammal" is missing, and the filter value stored with blanks is shown as
        // plain F1.
        EXPECT_EQ(specialties, QStringList({"All", "Mottagning Norrby (F1)", "Ortopedi (F2)"}));
        // The overview opens on the first specialty and not on "All", so the grid starts with the
        // two F1 items of levels 1 and 2.
        EXPECT_EQ(dialog.cxComboBoxSpecialty->currentIndex(), 1);
        EXPECT_EQ(ColumnTexts(grid, 0), QStringList({"L1", "S1"})) << "level 4 is never shown";
        EXPECT_TRUE(dialog.grab().toImage().save(QDir::current().filePath("economy-main-items.png"), "PNG"));

        dialog.cxComboBoxSpecialty->setCurrentIndex(0);
        EXPECT_EQ(ColumnTexts(grid, 0), QStringList({"L1", "O1", "S1"}));
        // A click toggles the box and emits its signals as a user would. S1 is the one item of
        // level 2, so it leaves the grid.
        dialog.CheckBoxShowLevel2->click();
        EXPECT_EQ(ColumnTexts(grid, 0), QStringList({"L1", "O1"}));

        // The file name is queued before the click, because the button asks for it at once.
        m_dialogs.AnswerFiles({path});
        dialog.ButtonExport->click();
        const QString all = FileText(path);
        // The export follows the grid: two rows are shown, so two are written, and the hidden S1
        // is not.
        EXPECT_EQ(all.count(QStringLiteral("<MainEcItem>")), 2);
        // With "All" chosen the group name stays empty. With a specialty chosen, as further down,
        // its unit name is written.
        EXPECT_TRUE(all.contains(QStringLiteral("<ItemGroupCode>F1</ItemGroupCode><ItemGroupName/><ExternalCode>L1<")))
            << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("<Compensation>100</Compensation><Fee>200</Fee>")));

        dialog.cxComboBoxSpecialty->setCurrentIndex(2);
        EXPECT_EQ(ColumnTexts(grid, 0), QStringList({"O1"}));
        m_dialogs.AnswerFiles({path});
        dialog.ButtonExport->click();
        EXPECT_TRUE(FileText(path).contains(QStringLiteral("<ItemGroupName>Ortopedi</ItemGroupName>")));

        // Level 2 is already off, so clearing 1 and 3 leaves no level at all. The export still
        // writes a file, with an empty root element.
        dialog.CheckBoxShowLevel1->click();
        dialog.CheckBoxShowLevel3->click();
        EXPECT_EQ(grid.rowCount(), 0);
        m_dialogs.AnswerFiles({path});
        dialog.ButtonExport->click();
        EXPECT_EQ(FileText(path), "<?xml version=\"1.0\"?>\n<MainEcItems/>\n");

        dialog.cxComboBoxSpecialty->setCurrentIndex(0);
        // Brings a row back, so that there is a cell to edit before the cancel.
        dialog.CheckBoxShowLevel1->click();
        grid.item(0, 1)->setText(QStringLiteral("Not saved"));
        dialog.ButtonCancel->click();
    });
    EXPECT_EQ(Rows(QStringLiteral("SELECT name FROM ec_items WHERE name = 'Not saved'")), QStringList());
}

TEST_F(EconomyMainItemsTest, OkStoresTheEditedAndDeletedRowsAndRenamesTheirOneItemArticles)
{
    const int l1 = ItemId(QStringLiteral("L1"), 1);
    // Gives L1 an article of its own, coded L1, which is to take over the new item name.
    CreateArticleFromItem(l1, Module().GetServerName(), Module().GetSessionTicket());
    // The answer to the question about renaming articles, which OK brings up.
    m_dialogs.AnswerMessage(mrYes);
    OpenOverview([](TFormEcEditMainItem& dialog) {
        QTableWidget& grid = *dialog.cxGridItems;
        ASSERT_EQ(ColumnTexts(grid, 0), QStringList({"L1", "S1"}));
        grid.item(0, 1)->setText(QStringLiteral("Husläkarbesök ny"));
        // Not a number in the compensation column. The row is saved all the same, and the amount
        // stays at the stored 1000000.
        grid.item(0, 2)->setText(QStringLiteral("no amount"));
        // Column 5 is the fee: 250.5 times 10000 gives the 2505000 expected below. Column 4 holds
        // the tick for ackumulate.
        grid.item(0, 5)->setText(QStringLiteral("250.5"));
        grid.item(0, 4)->setCheckState(Qt::Unchecked);
        // The first action of the grid deletes the current row, so the cell has to be moved to S1
        // before it is triggered.
        grid.setCurrentCell(1, 0);
        grid.actions().at(0)->trigger();
        EXPECT_EQ(ColumnTexts(grid, 0), QStringList({"L1"}));
        dialog.ButtonOK->click();
    });
    EXPECT_EQ(Rows(QStringLiteral("SELECT name, fee, compensation, CASE WHEN ackumulate THEN 1 ELSE 0 END FROM ec_items "
                                  "WHERE ec_item_id = %1")
                       .arg(l1)),
              QStringList({"Husläkarbesök ny|2505000|1000000|0"}))
        << "a text that is no amount keeps the stored one";
    // A result of 0 means that the row is gone from the table and not just set inactive.
    EXPECT_EQ(ItemId(QStringLiteral("S1"), 2), 0);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    // The demo's certificate article of the doctor's visit is the other one.
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Do you want to confirm updating the name of 2 articles according to its main item?");
    EXPECT_EQ(Rows(QStringLiteral("SELECT name FROM ec_articles WHERE code = 'L1'")), QStringList({"Husläkarbesök ny"}));
}

TEST_F(EconomyMainItemsTest, TheImportUpdatesReplacesAndAddsTheItemsOfTheChosenGroups)
{
    const int s1 = ItemId(QStringLiteral("S1"), 2);
    // S1 gets an article before the import, so that the test can see what becomes of it when the
    // item is replaced.
    CreateArticleFromItem(s1, Module().GetServerName(), Module().GetSessionTicket());
    // U1 is switched off to show that an import updates an inactive item without switching it on.
    Run(QStringLiteral("UPDATE ec_items SET active = FALSE WHERE external_code = 'U1'"));
    const QString path = m_folder.filePath(QStringLiteral("import.xml"));
    const QString longName = QString(60, QLatin1Char('n'));
    // One case per row: F7 is a group without a unit; " L1 " has blanks to trim; S1 comes at level
    // 3 where level 2 is stored; the fourth has a code of 12 and a name of 60 characters, cut to
    // 10 and 50, and level 0, stored as 1; U1 exists but is inactive.
    WriteFile(path, MainItemFile({{"F7", " Ny mottagning ", "X1", "Nytt", "10", "20", "1"},
                                  {"F1", "Mottagning Norrby", " L1 ", "Läkarbesök 2026", "125.5", "250", "1"},
                                  {"F1", "", "S1", "Sköterska", "50", "60", "3"},
                                  {"F1", "", "N0LONGCODE12", longName, "0", "0", "0"},
                                  {"F1", "", "U1", "Udda igen", "0", "0", "4"}}));
    OpenOverview([&](TFormEcEditMainItem& dialog) {
        // Queued from inside the overview's lambda, since the selection opens on top of the
        // overview when its import button is clicked.
        test::OnNextModal<TFormEcSelectItemImport>([](TFormEcSelectItemImport& select) {
            QTableWidget& groups = *select.cxGridImportDBTableViewGroup;
            ASSERT_EQ(ColumnTexts(groups, 1), QStringList({"F1", "F7"})) << "groups by code";
            EXPECT_EQ(groups.item(0, 0)->checkState(), Qt::Checked) << "an active unit's group starts selected";
            EXPECT_EQ(groups.item(0, 4)->checkState(), Qt::Checked);
            EXPECT_EQ(groups.item(1, 0)->checkState(), Qt::Unchecked) << "a group without unit does not";
            EXPECT_EQ(groups.item(1, 2)->text(), "Ny mottagning");
            // The items of the current group F1 are listed in file order, with the codes already
            // trimmed and cut to ten characters.
            EXPECT_EQ(ColumnTexts(*select.cxGridImportDBTableViewItems, 0), QStringList({"L1", "S1", "N0LONGCODE", "U1"}));
            EXPECT_TRUE(select.grab().toImage().save(QDir::current().filePath("economy-select-import.png"), "PNG"));
            // Ticking F7 takes that group along, and the import then makes a unit for it.
            groups.item(1, 0)->setCheckState(Qt::Checked);
            select.ButtonImport->click();
        });
        m_dialogs.AnswerFiles({path});
        dialog.ButtonImport->click();
        // With "All" chosen, S1 appears twice, as the old item of level 2 and the new one of level
        // 3. U1 is absent because of its level 4.
        dialog.cxComboBoxSpecialty->setCurrentIndex(0);
        EXPECT_EQ(ColumnTexts(*dialog.cxGridItems, 0), QStringList({"L1", "N0LONGCODE", "O1", "S1", "S1", "X1"}))
            << "the overview is read again";
        // The import has been written by now, so Cancel in the overview does not take it back.
        dialog.ButtonCancel->click();
    });
    EXPECT_EQ(Rows(QStringLiteral("SELECT ext_filter_value FROM ec_units WHERE name = 'Ny mottagning' AND active = TRUE")),
              QStringList({"F7"}));
    // The existing L1 row is updated in place: fee 250 becomes 2500000 and compensation 125.5
    // becomes 1255000.
    EXPECT_EQ(Rows(QStringLiteral("SELECT name, fee, compensation FROM ec_items WHERE ec_item_id = %1")
                       .arg(ItemId(QStringLiteral("L1"), 1))),
              QStringList({"Läkarbesök 2026|2500000|1255000"}));
    // Gives one text per level of a code: level, item active, article code, article active.
    // "2/0/S1/0" is an inactive item of level 2 with the inactive article S1. MAX over no rows is
    // NULL, which COALESCE turns into "-" for an item without an article.
    const QString activeArticles = QStringLiteral(
        "SELECT i.comp_level || '/' || CASE WHEN i.active THEN 1 ELSE 0 END || '/' || COALESCE((SELECT MAX(a.code || '/' "
        "|| CASE WHEN a.active THEN 1 ELSE 0 END) FROM ec_articles a JOIN ec_article_items l ON l.ec_article_id = "
        "a.ec_article_id WHERE l.ec_item_id = i.ec_item_id), '-') FROM ec_items i WHERE i.external_code = '%1' ORDER "
        "BY i.comp_level");
    // The new S1 item's article cannot be expected under the code S1, which the old article keeps;
    // its code is its own id, so the id is fetched for the comparison.
    const QString newS1Article = Rows(QStringLiteral(
                                          "SELECT l.ec_article_id FROM ec_article_items l JOIN ec_items i ON i.ec_item_id = "
                                          "l.ec_item_id WHERE i.external_code = 'S1' AND i.comp_level = 3"))
                                     .value(0);
    EXPECT_EQ(Rows(activeArticles.arg(QStringLiteral("S1"))),
              QStringList({"2/0/S1/0", QStringLiteral("3/1/%1/1").arg(newS1Article)}))
        << "another level is a new item, the old one goes with its article, whose number stays its own";
    // Level 0 from the file has become level 1, and the item has an active article under the
    // shortened code.
    EXPECT_EQ(Rows(activeArticles.arg(QStringLiteral("N0LONGCODE"))), QStringList({"1/1/N0LONGCODE/1"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT LENGTH(name) FROM ec_items WHERE external_code = 'N0LONGCODE'")), QStringList({"50"}));
    EXPECT_EQ(Rows(activeArticles.arg(QStringLiteral("U1"))), QStringList({"4/0/-"})) << "updated, still inactive";
    EXPECT_EQ(Rows(QStringLiteral("SELECT name FROM ec_items WHERE external_code = 'U1'")), QStringList({"Udda igen"}));
    EXPECT_EQ(Rows(activeArticles.arg(QStringLiteral("O1"))), QStringList({"3/1/-"})) << "a group not in the file";
    EXPECT_EQ(Rows(activeArticles.arg(QStringLiteral("X1"))), QStringList({"1/1/X1/1"}));
}

TEST_F(EconomyMainItemsTest, AnImportCancelledInItsSelectionWritesNothing)
{
    const QString path = m_folder.filePath(QStringLiteral("cancelled.xml"));
    WriteFile(path,
              MainItemFile({{"F7", "Ny mottagning", "X1", "Nytt", "10", "20", "1"}, {"F1", "", "L1", "Renamed", "1", "2", "1"}}));
    OpenOverview([&](TFormEcEditMainItem& dialog) {
        test::OnNextModal<TFormEcSelectItemImport>([](TFormEcSelectItemImport& select) {
            // Ticks F7 as well, so that both groups are selected and an import would have written
            // a unit, a new item and a new name.
            select.cxGridImportDBTableViewGroup->item(1, 0)->setCheckState(Qt::Checked);
            select.ButtonCancel->click();
        });
        m_dialogs.AnswerFiles({path});
        dialog.ButtonImport->click();
        dialog.ButtonCancel->click();
    });
    EXPECT_EQ(Rows(QStringLiteral("SELECT name FROM ec_units WHERE name = 'Ny mottagning'")), QStringList());
    // One row for two codes: L1 still has its old name, and X1 does not exist.
    EXPECT_EQ(Rows(QStringLiteral("SELECT name FROM ec_items WHERE external_code IN ('L1', 'X1')")),
              QStringList({"Husläkarbesök"}));
}

TEST_F(EconomyMainItemsTest, ACareUnitListsItsCashRegistersAndTakesOneOfAnApplication)
{
    TZVScopeItem& units = Child(m_world.LoggedInServer(), QStringLiteral("Units"));
    auto& norrby = Opened<TEcCashRegisterRootInUnitItem>(Child(units, QStringLiteral("Vårdcentralen Norrby")),
                                                         QStringLiteral("Cashregister"));
    EXPECT_EQ(ColumnCaptions(norrby), QStringList({"Name", "Economy application"}));
    EXPECT_EQ(test::ResultRowTexts(norrby, QStringLiteral("|")),
              QStringList({"Kassa 1|Ekonomi Norrby", "Kassa Fotvård|Fotvård Norrby", "Kassa Privatvård|Privatvård Norrby"}));
    EXPECT_EQ(norrby.ResultItems().At(0).ImageIndex(), kImageEcRow);

    // Three answers in the order in which they are used up: No to the first delete question, Yes
    // to the second, OK to the refusal that follows that Yes.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes).AnswerMessage(mrOk);
    // After No the row is still the first one, so the second delete asks about the same cash
    // register.
    norrby.OnResultDelete(norrby.ResultItems().At(0));
    norrby.OnResultDelete(norrby.ResultItems().At(0));
    ASSERT_EQ(m_dialogs.Calls().size(), 3u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Do you want to remove cash register Kassa 1 ?");
    // Confirming is not enough: a cash register cannot be removed from its unit this way, and the
    // row stays. It moves when another unit takes it, as the next part shows.
    EXPECT_TRUE(m_dialogs.Calls()[2].text.contains(QStringLiteral("belongs to one care unit")))
        << m_dialogs.Calls()[2].text.toStdString();

    auto& oesterby = Opened<TEcCashRegisterRootInUnitItem>(Child(units, QStringLiteral("Lægehuset Østerby")),
                                                           QStringLiteral("Cashregister"));
    EXPECT_EQ(oesterby.ResultItems().Count(), 0);
    test::OnNextModal<TFormAddCashRegisterToUnit>([](TFormAddCashRegisterToUnit& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add cash register");
        EXPECT_EQ(dialog.ComboBoxEcModuleList->currentText(), "Ekonomi Norrby");
        // The dialog opens with an application already chosen, and its one cash register is
        // offered even though it stands at another unit.
        ASSERT_EQ(dialog.GridCashRegisters->count(), 1);
        EXPECT_EQ(dialog.GridCashRegisters->item(0)->text(), "Kassa 1");
        dialog.ButtonOK->click();
    });
    Trigger(oesterby, QStringLiteral("New"));
    EXPECT_EQ(test::ResultRowTexts(oesterby, QStringLiteral("|")), QStringList({"Kassa 1|Ekonomi Norrby"}));
    // The other unit's list was read earlier and still holds "Kassa 1" until it is refreshed.
    norrby.Refresh();
    EXPECT_EQ(test::ResultRowTexts(norrby, QStringLiteral("|")),
              QStringList({"Kassa Fotvård|Fotvård Norrby", "Kassa Privatvård|Privatvård Norrby"}))
        << "a cash register stands at one unit";

    // Created before the dialog opens, so that it is there to record the click on Help.
    test::RecordedHelp help;
    test::OnNextModal<TFormAddCashRegisterToUnit>([](TFormAddCashRegisterToUnit& dialog) {
        // "Kassa 1" now stands at this very unit, so the same application has nothing left to
        // offer.
        EXPECT_EQ(dialog.GridCashRegisters->count(), 0);
        EXPECT_FALSE(dialog.ButtonOK->isEnabled()) << "nothing to add";
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonHelp"))->click();
        dialog.reject();
    });
    Trigger(oesterby, QStringLiteral("New"));
    // The dialog was rejected, so the list still holds the one cash register added before.
    EXPECT_EQ(oesterby.ResultItems().Count(), 1);
    EXPECT_EQ(help.contexts.size(), 1) << "Help opens the dialog's help";
}

} // namespace
} // namespace qor
