/*
 * Tests the search rules on data sets built in memory and the search panel on a database with a
 * register. The rule tests compare trees as indented name lists. The panel tests find child
 * widgets by object name, drive them through their signals, clicks and keys, and read back rows,
 * button states and the IDs handed to callbacks. Most panel tests follow the same order: fill the
 * registers, choose one, set a text, search. Rows for template lists are inserted before the panel
 * that has to show them is built.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "PrescFacade.h"
#include "PrescIntWorld.h"
#include "PrescSearch.h"
#include "ImageModules.h"
#include "PreViewSlide.h"
#include "PrescSettings.h"
#include "SqlQuery.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescFacade::Fields;

// The summary is a table on the button face with rows in the info colour: caption, text and a
// narrow end column.
void ExpectTheSummaryTableStyle(const QTextBrowser& summary)
{
    // Takes the first table among the direct child frames of the document; other frames are passed
    // over by the cast.
    QTextTable* table = nullptr;
    for (QTextFrame* frame : summary.document()->rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(frame)))
            break;
    // A failed ASSERT leaves only this helper, so the calling test goes on after it.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(table->format().background().color(), QApplication::palette().color(QPalette::Button));
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    // Only the outer columns have a fixed width to check; the middle one is left open.
    EXPECT_EQ(widths[0], QTextLength(QTextLength::FixedLength, 120));
    EXPECT_EQ(widths[2], QTextLength(QTextLength::FixedLength, 20));
    for (int row = 0; row < table->rows(); ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(table->cellAt(row, column).format().background().color(),
                      QApplication::palette().color(QPalette::ToolTipBase))
                << row << ' ' << column;
}

// Builds a data set in memory with the facade's own field definitions, so the rules run on the
// same fields without a database. Each tuple is item ID, parent ID, folder flag and name.
std::unique_ptr<DataSet> TemplateItems(const QList<std::tuple<int, int, bool, const char*>>& rows)
{
    auto items = std::make_unique<DataSet>();
    for (const FieldDef& field : PrescFacade::TemplateItemFields())
        items->AddFieldDef(field);
    for (const auto& [itemId, parent, folder, name] : rows) {
        items->Append();
        items->FieldByName(kItemID).SetAsInteger(itemId);
        // A parent of 0 leaves the field unset, so top-level rows also check that an unset parent
        // reads as 0 in TemplateTree.
        if (parent)
            items->FieldByName(kParentItemID).SetAsInteger(parent);
        items->FieldByName(kFolder).SetAsBoolean(folder);
        items->FieldByName(kName).SetAsString(QString::fromLatin1(name));
        // Every row has a dosage with a line break, which lets a test see that the nodes carry the
        // one-line form.
        items->FieldByName(kDosage).SetAsString(QStringLiteral("1 tablet\r\ndaily"));
        items->Post();
    }
    return items;
}

// Walks the tree depth first and puts one blank before a name for each level, so a single list
// comparison checks both order and nesting: "  Ibufen" lies two groups deep.
QStringList Names(const QList<TTemplateNode>& nodes, const QString& indent = QString())
{
    QStringList names;
    for (const TTemplateNode& node : nodes)
        names << indent + node.name << Names(node.children, indent + u' ');
    return names;
}

TEST(PrescSearchRulesTest, SearchTextsInformationLinksAndCosts)
{
    // The cases sit on the limits: "pa" is one character short, "par" is long enough but has
    // letters in second and third place, and "N0B" fails on its third character alone.
    const struct {
        const char* text;
        bool search;
        bool atc;
    } texts[] = {{"pa", false, false}, {"par", true, false}, {"N02", true, true}, {"N0B", true, false}, {"A10BA", true, true}};
    for (const auto& test : texts) {
        EXPECT_EQ(IsSearchText(QString::fromLatin1(test.text)), test.search) << test.text;
        EXPECT_EQ(IsAtcSearchText(QString::fromLatin1(test.text)), test.atc) << test.text;
    }
    EXPECT_EQ(InfoUrlOf(QStringLiteral("<a href=\"http://127.0.0.1/paramol\">Paramol</a>")),
              QStringLiteral("http://127.0.0.1/paramol"));
    EXPECT_EQ(InfoUrlOf(QStringLiteral("http://127.0.0.1/x")), QStringLiteral("http://127.0.0.1/x"));
    EXPECT_EQ(CostText(QString()), QString());
    // The expected text comes from the same default locale, so the test holds whatever currency
    // and separators the machine uses.
    EXPECT_EQ(CostText(QStringLiteral("4.5")), QLocale().toCurrencyString(4.5, QString(), 2).trimmed());
    EXPECT_EQ(OneLineDosage(QStringLiteral("1 tablet\r\ndaily")), QStringLiteral("1 tablet daily"));
}

TEST(PrescSearchRulesTest, TemplatesAreATreeWithoutEmptyGroupsOrAFlatListOfTemplates)
{
    // Pain (1) holds Paramol and the group Strong (3) with Ibufen; Empty (2) and Hollow (5)
    // below it hold nothing; Lost lies in a group that is not there.
    const auto items = TemplateItems({{1, 0, true, "Pain"},
                                      {2, 0, true, "Empty"},
                                      {3, 1, true, "Strong"},
                                      {4, 1, false, "Paramol"},
                                      {5, 2, true, "Hollow"},
                                      {6, 3, false, "Ibufen"},
                                      {7, 99, false, "Lost"},
                                      {8, 0, false, "Amoxal"}});
    // Strong and Paramol share parent 1 and appear in the order they were appended. Hollow has no
    // children and Empty has only Hollow, so neither has a template below it and both go.
    EXPECT_EQ(Names(TemplateTree(*items, true)), (QStringList{"Pain", " Strong", "  Ibufen", " Paramol", "Amoxal"}));
    // The same data set is used again, which shows that the second call sorts and rewinds for
    // itself. Lost appears here because the flat list never looks at the parent.
    const QList<TTemplateNode> flat = TemplateTree(*items, false);
    EXPECT_EQ(Names(flat), (QStringList{"Amoxal", "Ibufen", "Lost", "Paramol"}));
    EXPECT_EQ(flat[0].dosage, QStringLiteral("1 tablet daily"));
}

using PrescSearchTest = PrescIntWorld;

// Goes from typed text to result rows, from an activated row to the callback, and from an opened
// slide to the summary. Each stage uses what the one before left behind, so the order of the
// blocks matters.
TEST_P(PrescSearchTest, ARegisterIsSearchedByNameOrAtcAndTheChosenItemGoesToTheEditor)
{
    TZVPrescSearch search({kEmbeddedServerName, m_anna}, m_annaUserId);
    search.FillRegisters();
    QList<int> chosen;
    search.SetOnRegisterItemChosen([&chosen](int itemId) { chosen << itemId; });
    auto* text = search.findChild<QLineEdit*>(QStringLiteral("SearchText"));
    auto* registers = search.findChild<QComboBox*>(QStringLiteral("cbRegister"));
    auto* results = search.findChild<QTreeWidget*>(QStringLiteral("cxTreeList"));
    EXPECT_FALSE(text->isEnabled()) << "no register chosen";
    // The text is long enough to be searched, so the empty result below comes from the missing
    // register and not from the length rule.
    text->setText(QStringLiteral("paramol"));
    search.Search();
    EXPECT_EQ(results->topLevelItemCount(), 0);

    registers->setCurrentIndex(registers->findData(m_register));
    EXPECT_TRUE(text->isEnabled());
    // The three texts take the three paths of the rules: too short, by name, and by ATC code.
    // "N02BE0" has digits in second and third place and finds two of the three items that "par"
    // finds.
    const struct {
        const char* text;
        QStringList names;
    } searches[] = {{"pa", {}}, {"par", {"Paramol", "Paramol", "PARAMOL forte"}}, {"N02BE0", {"Paramol", "Paramol"}}};
    for (const auto& test : searches) {
        // Cleared by the test itself, so rows of the previous text cannot pass for hits of this
        // one.
        results->clear();
        text->setText(QString::fromLatin1(test.text));
        search.Search();
        QStringList names;
        for (int i = 0; i < results->topLevelItemCount(); ++i)
            names << results->topLevelItem(i)->text(0);
        // Makes the comparison independent of the order of the results. Ignoring case matters: a
        // case-sensitive sort would put "PARAMOL forte" before "Paramol", as "A" sorts before "a".
        names.sort(Qt::CaseInsensitive);
        EXPECT_EQ(names, test.names) << test.text;
    }
    // The last search must have left a focused row, because the signal below passes the current
    // item on.
    ASSERT_GE(search.FocusedRegisterItem(), 0);
    // Emitting the tree's own signal stands in for a user activating the row.
    emit results->itemActivated(results->currentItem(), 0);
    EXPECT_EQ(chosen, QList<int>{search.FocusedRegisterItem()});

    auto* timer = search.findChild<QTimer*>(QStringLiteral("TimerNodeChange"));
    auto* slide = search.findChild<TZVPreViewSlide*>(QStringLiteral("PreViewSlide"));
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->IsMiniMized()) << "the summary starts minimised";
    EXPECT_FALSE(timer->isActive()) << "no summary for a minimised slide";
    // The slide is opened through its button, and that alone has to start the timer; no new search
    // or row change happens in between.
    slide->Button()->SetMiniMized(false);
    EXPECT_TRUE(timer->isActive()) << "opening the slide starts the summary";
    // Restarts the timer with no delay, so that one round of event processing fires it and the
    // test need not wait.
    timer->start(0);
    QCoreApplication::processEvents();
    auto* summary = search.findChild<QTextBrowser*>(QStringLiteral("RichViewSearch"));
    EXPECT_TRUE(summary->toPlainText().contains(QStringLiteral("N02BE01")));
    ExpectTheSummaryTableStyle(*summary);
}

// The two buttons live outside the panel and are only lent to it by SetButtons. Their state
// depends on three things that the test changes in turn: whether the panel is shown, which page is
// in front, and whether that page has a focused row.
TEST_P(PrescSearchTest, TheEditorsButtonsFollowThePanelAndItsFocusedRow)
{
    TZVPrescSearch search({kEmbeddedServerName, m_anna}, m_annaUserId);
    search.FillRegisters();
    QPushButton registerSearch;
    QPushButton prescribe;
    search.SetButtons(&registerSearch, &prescribe);
    search.SetShown(true);
    // With the panel shown, the button that leads to it is off; it comes on again once the panel
    // is hidden.
    EXPECT_FALSE(registerSearch.isEnabled());
    EXPECT_FALSE(prescribe.isEnabled()) << "no result focused";

    auto* registers = search.findChild<QComboBox*>(QStringLiteral("cbRegister"));
    registers->setCurrentIndex(registers->findData(m_register));
    search.findChild<QLineEdit*>(QStringLiteral("SearchText"))->setText(QStringLiteral("par"));
    search.Search();
    EXPECT_TRUE(prescribe.isEnabled()) << "a result is focused";
    // Page 1 holds the templates. No template list was inserted, so no row can be focused there,
    // although the result on page 0 keeps its focus.
    search.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    EXPECT_FALSE(prescribe.isEnabled()) << "no template focused";
    search.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(0);
    EXPECT_TRUE(prescribe.isEnabled());

    search.SetShown(false);
    EXPECT_TRUE(registerSearch.isEnabled());
    EXPECT_FALSE(prescribe.isEnabled());
    // The focus is taken away while the panel is hidden, so the last check shows that the button
    // follows the present row and not its state before hiding.
    search.findChild<QTreeWidget*>(QStringLiteral("cxTreeList"))->setCurrentItem(nullptr);
    search.SetShown(true);
    EXPECT_FALSE(prescribe.isEnabled()) << "shown again without a focused result";
}

TEST_P(PrescSearchTest, SearchIsTheDefaultButtonWhileTheSearchTextHasTheFocus)
{
    TZVPrescSearch search({kEmbeddedServerName, m_anna}, m_annaUserId);
    search.FillRegisters();
    // Keyboard focus exists only in a visible, active window; without these two calls the focus
    // checks below would fail.
    search.show();
    QApplication::setActiveWindow(&search);
    auto* text = search.findChild<QLineEdit*>(QStringLiteral("SearchText"));
    auto* button = search.findChild<QPushButton*>(QStringLiteral("btnSearch"));
    auto* registers = search.findChild<QComboBox*>(QStringLiteral("cbRegister"));
    auto* results = search.findChild<QTreeWidget*>(QStringLiteral("cxTreeList"));
    EXPECT_FALSE(button->isDefault());

    registers->setCurrentIndex(registers->findData(m_register));
    // Asserted rather than expected, because the rest of the test relies on the focus being in the
    // text.
    ASSERT_TRUE(text->hasFocus()) << "choosing a register focuses the text";
    EXPECT_TRUE(button->isDefault());
    QTest::keyClicks(text, QStringLiteral("par"));
    // The key goes to the line edit, not to the button, so the three rows prove that Enter in the
    // text starts the search.
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(results->topLevelItemCount(), 3) << "Enter searches";
    EXPECT_FALSE(button->isDefault()) << "the results took the focus";

    text->setFocus();
    EXPECT_TRUE(button->isDefault());
    // Moves the focus to a third widget, so that losing the default state is not tied to the
    // results taking the focus.
    registers->setFocus();
    EXPECT_FALSE(button->isDefault());
}

TEST_P(PrescSearchTest, AtcButtonPutsThePickedCodeInTheTextWithoutSearching)
{
    TZVPrescSearch search({kEmbeddedServerName, m_anna}, m_annaUserId);
    search.FillRegisters();
    auto* atc = search.findChild<QPushButton*>(QStringLiteral("atc"));
    auto* text = search.findChild<QLineEdit*>(QStringLiteral("SearchText"));
    auto* registers = search.findChild<QComboBox*>(QStringLiteral("cbRegister"));
    auto* results = search.findChild<QTreeWidget*>(QStringLiteral("cxTreeList"));
    EXPECT_FALSE(atc->isHidden()) << "the dialog on the frame's session";
    registers->setCurrentIndex(registers->findData(m_register));
    QString picked = QStringLiteral("N02BE0");
    // The lambda replaces the dialog and holds the variable by reference, so changing it decides
    // what the next click picks.
    search.SetAtcChooser([&picked] { return picked; });

    atc->click();
    EXPECT_EQ(text->text(), QStringLiteral("N02BE0"));
    EXPECT_EQ(results->topLevelItemCount(), 0);
    // An empty pick stands for a choice without a code and must leave the earlier text in place.
    picked.clear();
    atc->click();
    EXPECT_EQ(text->text(), QStringLiteral("N02BE0"));

    // Only now does a search run. Its two rows show that the code put in by the button works like
    // a typed one.
    search.findChild<QPushButton*>(QStringLiteral("btnSearch"))->click();
    EXPECT_EQ(results->topLevelItemCount(), 2);
}

TEST_P(PrescSearchTest, TheSettingsChooseTheRegisterAndTheTemplatePage)
{
    constexpr int kUnknownList = 987654;
    // An item in memory serves as the settings tree, so the test can look up stored entries by
    // path.
    TRegItem tree;
    TZVPrescSettings settings(PrescSettingsRoot(tree));
    // In order: the remembered register wins; a remembered ID that no entry has selects nothing;
    // without remembering, the last ID is ignored for the preferred one; and ID 0 selects the
    // entry whose data is 0.
    const struct {
        bool remember;
        int last;
        int preferred;
        int chosenId;
    } cases[] = {{true, m_register, 0, m_register},
                 {true, m_register + 50, 0, -1},
                 {false, m_register + 50, m_register, m_register},
                 {false, 0, 0, 0}};
    for (const auto& test : cases) {
        settings.SetRememberRegister(test.remember);
        settings.SetLastRegisterID(test.last);
        settings.SetPreferedRegisterID(test.preferred);
        TZVPrescSearch search({kEmbeddedServerName, m_anna}, m_annaUserId);
        search.FillRegisters();
        search.ApplySettings(settings);
        auto* registers = search.findChild<QComboBox*>(QStringLiteral("cbRegister"));
        // Without a current entry the data would also read as 0, so that case is turned into -1 to
        // keep it apart from the entry with data 0.
        EXPECT_EQ(registers->currentIndex() < 0 ? -1 : registers->currentData().toInt(), test.chosenId)
            << test.remember << " " << test.last;
    }
    settings.SetStartWithTemplate(true);
    settings.SetSelectedTemplateList(kUnknownList);
    {
        // The scope ends this panel before a template list is added below; it has to see a
        // database without lists.
        TZVPrescSearch search({kEmbeddedServerName, m_anna}, m_annaUserId);
        search.ApplySettings(settings);
        EXPECT_EQ(search.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex(), 1);
        EXPECT_EQ(settings.GetSelectedTemplateList(), -1) << "starting on the templates keeps the list chosen, none";
        search.StoreSettings(settings);
        // No register was filled in or chosen in this panel, and that is stored as 0.
        EXPECT_EQ(tree.Find(QStringLiteral("dbUser\\Module\\miPresc\\LastRegisterID"))->GetValueText(), QStringLiteral("0"));
    }
    // Inserted only now, because the block above needs there to be no list. The returned ID is
    // what the last check expects.
    const int list = SqlQuery(Db(), QStringLiteral("INSERT INTO presc_int_template_lists (name, user_id) "
                                                   "VALUES ('Mine', :user) RETURNING list_id"))
                         .Bind(QStringLiteral("user"), m_annaUserId)
                         .ExecScalar()
                         .toInt();
    settings.SetSelectedTemplateList(-1);
    TZVPrescSearch search({kEmbeddedServerName, m_anna}, m_annaUserId);
    search.ApplySettings(settings);
    EXPECT_EQ(settings.GetSelectedTemplateList(), list) << "the list shown when none was stored";
}

// Activating a single template must hand over the whole selection, with one callback for each
// template. The tree is one group with two templates.
TEST_P(PrescSearchTest, SelectedTemplatesGoToTheEditorOneByOne)
{
    const int list = SqlQuery(Db(), QStringLiteral("INSERT INTO presc_int_template_lists (name, user_id) "
                                                   "VALUES ('Mine', :user) RETURNING list_id"))
                         .Bind(QStringLiteral("user"), m_annaUserId)
                         .ExecScalar()
                         .toInt();
    // Inserts one item and returns its new ID, so that the group's ID can serve as parent of the
    // next items.
    const auto add = [&](const char* name, bool folder, const QVariant& parent) {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO presc_int_template_items (list_id, parent_item_id, name, folder) "
                                             "VALUES (:list, :parent, :name, :folder) RETURNING item_id"))
            .Bind(QStringLiteral("list"), list)
            .Bind(QStringLiteral("parent"), parent)
            .Bind(QStringLiteral("name"), QString::fromLatin1(name))
            .Bind(QStringLiteral("folder"), folder)
            .ExecScalar()
            .toInt();
    };
    // A null value of type int makes the group a top-level item.
    const int group = add("Pain", true, QVariant(QMetaType::fromType<int>()));
    const int first = add("Ibufen", false, group);
    const int second = add("Paramol", false, group);
    TZVPrescSearch search({kEmbeddedServerName, m_anna}, m_annaUserId);
    QList<int> chosen;
    search.SetOnTemplateChosen([&chosen](int itemId) { chosen << itemId; });
    search.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    auto* templates = search.findChild<QTreeWidget*>(QStringLiteral("cxTreeListTemplate"));
    ASSERT_EQ(templates->topLevelItemCount(), 1);
    QTreeWidgetItem* pain = templates->topLevelItem(0);
    ASSERT_EQ(pain->childCount(), 2);
    // Must come before selectAll, which reaches only rows that are laid out; the children of a
    // collapsed group would be missed.
    templates->expandAll();
    templates->selectAll();
    EXPECT_FALSE(templates->selectedItems().contains(pain)) << "a group is never selected";
    // Only the first child is activated, yet both selected templates are expected in the callback.
    emit templates->itemActivated(pain->child(0), 0);
    // Both lists are sorted before they are compared, so the order of the callbacks is left open.
    QList<int> expected{second, first};
    EXPECT_EQ(chosen.size(), 2);
    std::sort(chosen.begin(), chosen.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(chosen, expected);
}

TEST_P(PrescSearchTest, OwnTemplateListsComeFirstEachWithThePictureOfItsKind)
{
    // Common is inserted first and also comes first by name, so neither insertion order nor
    // alphabet can explain Mine in front.
    for (const auto& [name, user] : {std::pair{"Common", 0}, std::pair{"Mine", m_annaUserId}})
        SqlQuery(Db(), QStringLiteral("INSERT INTO presc_int_template_lists (name, user_id) VALUES (:name, :user)"))
            .Bind(QStringLiteral("name"), QString::fromLatin1(name))
            .Bind(QStringLiteral("user"), user)
            .Exec();
    TZVPrescSearch search({kEmbeddedServerName, m_anna}, m_annaUserId);
    auto* lists = search.findChild<QComboBox*>(QStringLiteral("cmbTemplateGroupCx"));
    ASSERT_EQ(lists->count(), 2);
    EXPECT_EQ(lists->itemText(0), QStringLiteral("Mine"));
    EXPECT_EQ(lists->itemText(1), QStringLiteral("Common"));
    // Icons have no equality of their own, so they are compared by the pixels they render at 16 by
    // 16.
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    const ImageList& images = ImageModule2().Common_Images16();
    // Two null icons would render equal empty images, so the picture has to exist before the
    // comparison means anything.
    ASSERT_FALSE(lists->itemIcon(0).isNull());
    EXPECT_EQ(picture(lists->itemIcon(0)), picture(images.GetIcon(TZVPrescSearch::kOwnListImage)));
    EXPECT_EQ(picture(lists->itemIcon(1)), picture(images.GetIcon(TZVPrescSearch::kCommonListImage)));
    EXPECT_NE(picture(lists->itemIcon(0)), picture(lists->itemIcon(1)));
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescSearchTest, ::testing::Values(TestBackend::SQLite), BackendParamName);

} // namespace
} // namespace qor::test
