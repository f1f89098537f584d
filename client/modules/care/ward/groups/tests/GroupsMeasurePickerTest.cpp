/*
 * Exercises the measure picker on a small catalogue that the fixture writes by SQL and ties to the
 * primary casebook. A chosen list loads only after a delay, so a test chooses it, advances the
 * manual timers by kListDelayMs and only then reads the catalogue tree. Searches fill a separate
 * result tree, and TakeChoice turns the current row into the preset measure. Most tests use the
 * picker alone; the one on default buttons places it in its dialog. The suite runs once for each
 * backend.
 */
#include "GroupsClientTest.h"
#include "ImageModules.h"
#include "ManualTimers.h"
#include "SqlQuery.h"
#include "frZVMeasure.h"
#include "frmGroupMeasure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The texts of the list's rows, top-level and below, in display order.
QStringList RowTexts(const QTreeWidget& list)
{
    QStringList texts;
    // The iterator wants a non-const tree, though nothing is changed here. It goes depth first and
    // also visits the children of collapsed folders, so a folder is followed directly by its own
    // rows.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&list)); *it; ++it)
        texts << (*it)->text(0);
    return texts;
}

// The picker on the casebook's lists: "Physio" and "Wounds", and "Old register" no longer active.
class GroupsMeasurePickerTest : public test::GroupsClientTest {
protected:
    void SetUp() override
    {
        GroupsClientTest::SetUp();
        // A skip in the base set-up only returns from that function, so it has to be checked again
        // before the database is used.
        if (IsSkipped())
            return;
        m_wounds = AddList(QStringLiteral("Wounds"), true);
        // The folder has the same name as its list. It holds the two QB items, while the ECG item
        // stands beside it at the top level.
        const int folder = AddItem(m_wounds, {}, {}, QStringLiteral("Wounds"), true);
        AddItem(m_wounds, folder, QStringLiteral("QB001"), QStringLiteral("Suture of wound"));
        AddItem(m_wounds, folder, QStringLiteral("QB002"), QStringLiteral("Dressing of wound"));
        AddItem(m_wounds, {}, QStringLiteral("QT020"), QStringLiteral("ECG recording"));
        m_physio = AddList(QStringLiteral("Physio"), true);
        AddItem(m_physio, {}, QStringLiteral("PT1"), QStringLiteral("Back exercises"));
        // This list belongs to the same casebook as the others, so only its active flag can keep
        // it out of the picker.
        AddItem(AddList(QStringLiteral("Old register"), false), {}, QStringLiteral("OL1"), QStringLiteral("Old item"));
    }

    // Adds a list and links it to the primary casebook, the one the picker is opened for. Returns
    // the list id, which the picker's combo box carries as item data.
    int AddList(const QString& name, bool active)
    {
        const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO measure_lists (name, active) VALUES (:name, :active) "
                                                     "RETURNING measure_list_id"))
                           .Bind(QStringLiteral("name"), name)
                           .Bind(QStringLiteral("active"), active)
                           .ExecScalar()
                           .toInt();
        SqlQuery(Db(), QStringLiteral("INSERT INTO measure_list_journal_types (measure_list_id, journal_type_id) "
                                      "VALUES (:list, :type)"))
            .Bind(QStringLiteral("list"), id)
            .Bind(QStringLiteral("type"), m_primary)
            .Exec();
        return id;
    }

    // An empty parentId puts the row at the top level of the list; otherwise it is the id of the
    // folder above it. Returns the new item's id, so that a folder can be given children.
    int AddItem(int listId, const QVariant& parentId, const QString& code, const QString& name, bool folder = false)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO measure_items (measure_list_id, parent_item_id, name, code, folder) "
                                             "VALUES (:list, :parent, :name, :code, :folder) RETURNING measure_item_id"))
            .Bind(QStringLiteral("list"), listId)
            .Bind(QStringLiteral("parent"), parentId)
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("code"), code)
            .Bind(QStringLiteral("folder"), folder)
            .ExecScalar()
            .toInt();
    }

    std::unique_ptr<TfrMeasure> Picker()
    {
        auto picker = std::make_unique<TfrMeasure>(Anna(), m_primary);
        picker->Initialise();
        return picker;
    }

    // Looks through all descendants of the picker. A missing widget throws with its name, so the
    // test fails with a clear message and not on a null pointer.
    template <typename Widget>
    static Widget& Find(const TfrMeasure& picker, const char* name)
    {
        auto* widget = picker.findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            throw std::runtime_error(std::string("no ") + name);
        return *widget;
    }

    // Finds the list by its id and emits activated by hand, since setting the index from code does
    // not. This only starts the wait: the picker stays on the old list until the timers have
    // advanced.
    void Choose(TfrMeasure& picker, int listId)
    {
        QComboBox& lists = Find<QComboBox>(picker, "cbMeasureLists");
        lists.setCurrentIndex(lists.findData(listId));
        emit lists.activated(lists.currentIndex());
    }

    // Time moves only through Advance, so the delay can be tested to the millisecond without real
    // waiting.
    test::ManualTimers m_timers;
    int m_wounds = 0;
    int m_physio = 0;
};

TEST_P(GroupsMeasurePickerTest, AChosenListLoadsItsCatalogueOnceTheChoiceHasRested)
{
    const std::unique_ptr<TfrMeasure> picker = Picker();
    const QTreeWidget& catalogue = Find<QTreeWidget>(*picker, "cxtlMeasureFolder");
    QComboBox& lists = Find<QComboBox>(*picker, "cbMeasureLists");
    ASSERT_EQ(lists.count(), 2) << "the active lists only";
    // "Physio" comes first although "Wounds" was added before it, and it is loaded at once,
    // without the delay.
    EXPECT_EQ(picker->CurrentListID(), m_physio) << "the first by name";
    EXPECT_EQ(RowTexts(catalogue), QStringList{"Back exercises"});

    Choose(*picker, m_wounds);
    // One millisecond short of the delay, so the old list must still be there.
    m_timers.Advance(TfrMeasure::kListDelayMs - 1);
    EXPECT_EQ(picker->CurrentListID(), m_physio) << "the choice has not rested";
    EXPECT_EQ(RowTexts(catalogue), QStringList{"Back exercises"});
    // Going back and forth restarts the wait. By the next check 2 * kListDelayMs - 2 has passed
    // since the first choice, but only kListDelayMs - 1 since the last one.
    Choose(*picker, m_physio);
    Choose(*picker, m_wounds);
    m_timers.Advance(TfrMeasure::kListDelayMs - 1);
    EXPECT_EQ(picker->CurrentListID(), m_physio) << "each change starts the wait again";
    // The last missing millisecond completes the wait counted from the latest choice.
    m_timers.Advance(1);
    EXPECT_EQ(picker->CurrentListID(), m_wounds);
    // Each level is sorted by name: "Dressing of wound" comes before "Suture of wound" although it
    // was added after it.
    EXPECT_EQ(RowTexts(catalogue), (QStringList{"ECG recording", "Wounds", "Dressing of wound", "Suture of wound"}));
    EXPECT_EQ(m_timers.ActiveCount(), 0) << "it fires once";
}

TEST_P(GroupsMeasurePickerTest, FoldersAndItemsShowTheMeasurePictures)
{
    const std::unique_ptr<TfrMeasure> picker = Picker();
    Choose(*picker, m_wounds);
    m_timers.Advance(TfrMeasure::kListDelayMs);
    const QList<QIcon>& pictures = ImageModule().Measure_Edit16().Icons();
    // Picture 0 is expected on folders and picture 3 on items, so the list needs at least four.
    ASSERT_GT(pictures.size(), 3);
    // Copies of an icon share its cache key, which lets the rows be matched to pictures by key.
    // That works only if the folder and item pictures have different keys.
    ASSERT_NE(pictures[0].cacheKey(), pictures[3].cacheKey());
    ASSERT_NE(pictures[0].cacheKey(), ImageModule2().Common_Images16().Icons().value(0).cacheKey());

    QStringList shown;
    for (QTreeWidgetItemIterator it(&Find<QTreeWidget>(*picker, "cxtlMeasureFolder")); *it; ++it) {
        const qint64 key = (*it)->icon(0).cacheKey();
        // A row with neither picture gets ":?", so a wrong icon shows up in the comparison beside
        // the name of its row.
        shown << (*it)->text(0) + (key == pictures[0].cacheKey() ? ":folder" : key == pictures[3].cacheKey() ? ":item" : ":?");
    }
    EXPECT_EQ(shown, (QStringList{"ECG recording:item", "Wounds:folder", "Dressing of wound:item", "Suture of wound:item"}));
}

TEST_P(GroupsMeasurePickerTest, ExpandingAFolderBringsItsChildrenIntoViewBelowIt)
{
    const int list = AddList(QStringLiteral("Dressings"), true);
    AddItem(list, {}, QStringLiteral("A01"), QStringLiteral("A first item"));
    const int folder = AddItem(list, {}, {}, QStringLiteral("B folder"), true);
    // Makes "B item 00" to "B item 11"; the zero padding keeps the order by name equal to the
    // order by number.
    for (int i = 0; i < 12; ++i)
        AddItem(list, folder, QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0')),
                QStringLiteral("B item %1").arg(i, 2, 10, QLatin1Char('0')));
    const std::unique_ptr<TfrMeasure> picker = Picker();
    Choose(*picker, list);
    m_timers.Advance(TfrMeasure::kListDelayMs);
    QTreeWidget& catalogue = Find<QTreeWidget>(*picker, "cxtlMeasureFolder");
    picker->show();
    // Leaves room for about six rows. Expanded, the tree has 14 (two at the top and twelve below),
    // enough to scroll the folder up to the first line.
    catalogue.setFixedHeight(catalogue.header()->height() + 6 * catalogue.sizeHintForRow(0));
    // Lets the pending layout finish, because itemAt depends on the real positions of the rows.
    QCoreApplication::processEvents();
    QTreeWidgetItem* row = catalogue.topLevelItem(1);
    ASSERT_EQ(row->text(0), QStringLiteral("B folder"));
    // The point (2, 2) lies in the first visible row. Before expanding that is the item above the
    // folder, so the later check proves that the view scrolled.
    ASSERT_EQ(catalogue.itemAt(2, 2), catalogue.topLevelItem(0));

    row->setExpanded(true);
    EXPECT_EQ(catalogue.itemAt(2, 2), row) << "the folder heads the view";
}

TEST_P(GroupsMeasurePickerTest, TheSearchTriesTheCodeThenTheNameAndNarrowsByTheWords)
{
    const std::unique_ptr<TfrMeasure> picker = Picker();
    Choose(*picker, m_wounds);
    m_timers.Advance(TfrMeasure::kListDelayMs);
    const QTreeWidget& results = Find<QTreeWidget>(*picker, "cxgMeasure");
    struct Case {
        const char* text;
        bool freeText;
        QStringList found;
    };
    // "QB00 sut" finds QB001 and QB002 by the start of the code, and "sut" leaves the suture.
    // "QB00 wound" finds nothing, as neither name starts with "wound"; free text accepts the word
    // inside the name. "ecg" matches no code, the item's being QT020, and falls through to the
    // name regardless of case. The folder "Wounds" is not a hit for "wound".
    const Case cases[] = {
        {"QB", false, {"Dressing of wound", "Suture of wound"}},
        {"QB00 sut", false, {"Suture of wound"}},
        {"QB00 wound", false, {}},
        {"QB00 wound", true, {"Dressing of wound", "Suture of wound"}},
        {"ecg", false, {"ECG recording"}},
        {"  ECG recording ", false, {"ECG recording"}},
        {"wound", false, {}},
        {"wound", true, {"Dressing of wound", "Suture of wound"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.freeText ? " free" : ""));
        // The same picker serves all cases, so each search has to replace the rows and the choice
        // of the one before.
        Find<QCheckBox>(*picker, "cbFulltextSearch").setChecked(c.freeText);
        Find<QLineEdit>(*picker, "edtMSeek").setText(QString::fromLatin1(c.text));
        picker->Search();
        // A search without hits shows one row with the kNoneFound text, not an empty tree. That
        // row is no measure, so OK has to stay disabled.
        EXPECT_EQ(RowTexts(results), c.found.isEmpty() ? QStringList{TfrMeasure::kNoneFound} : c.found);
        EXPECT_EQ(picker->OkButton().isEnabled(), !c.found.isEmpty());
        // No row is selected by hand: the first hit is taken as the choice. Without hits value(0)
        // is an empty string, so the name from the previous case must be gone.
        picker->TakeChoice();
        EXPECT_EQ(picker->PresetName(), c.found.value(0));
    }
}

TEST_P(GroupsMeasurePickerTest, WithoutActiveListsOnlyTheCommentAndTheButtonsAreLeft)
{
    // Must happen before the picker is made, as Initialise reads the lists.
    SqlQuery(Db(), QStringLiteral("UPDATE measure_lists SET active = FALSE")).Exec();
    const std::unique_ptr<TfrMeasure> picker = Picker();
    EXPECT_EQ(picker->CurrentListID(), 0);
    EXPECT_EQ(Find<QTabWidget>(*picker, "pgcMeasure").currentIndex(), 1) << "the register page";
    for (const char* off : {"pgcMeasure", "cbMeasureLists", "lblMeasureLists", "btnAdd"})
        EXPECT_FALSE(Find<QWidget>(*picker, off).isEnabled()) << off;
    for (const char* on : {"memComment", "btnCancel"})
        EXPECT_TRUE(Find<QWidget>(*picker, on).isEnabled()) << on;
    // Taking the choice must also work with no list at all, and then leaves the preset empty.
    picker->TakeChoice();
    EXPECT_TRUE(picker->PresetName().isEmpty()) << "no measure";
}

TEST_P(GroupsMeasurePickerTest, NamesTakeTheWidthTheCodesLeave)
{
    const std::unique_ptr<TfrMeasure> picker = Picker();
    Choose(*picker, m_wounds);
    m_timers.Advance(TfrMeasure::kListDelayMs);
    // The search fills the result tree, so that both pages have codes to measure.
    Find<QLineEdit>(*picker, "edtMSeek").setText(QStringLiteral("QB"));
    picker->Search();
    picker->resize(389, 400);
    picker->show();
    // Each page is made current and laid out before it is measured, starting with the register and
    // ending with the search results.
    for (const int page : {1, 0}) {
        Find<QTabWidget>(*picker, "pgcMeasure").setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QTreeWidget& list = Find<QTreeWidget>(*picker, page == 1 ? "cxtlMeasureFolder" : "cxgMeasure");
        SCOPED_TRACE(list.objectName().toStdString());
        const QHeaderView& header = *list.header();
        EXPECT_GT(header.sectionSize(1), list.fontMetrics().horizontalAdvance(QStringLiteral("QB002"))) << "codes show whole";
        EXPECT_GT(header.sectionSize(0), header.sectionSize(1));
        // The two columns fill the viewport exactly, with neither a gap nor a horizontal scroll.
        EXPECT_EQ(header.sectionSize(0) + header.sectionSize(1), list.viewport()->width());
    }
}

TEST_P(GroupsMeasurePickerTest, EnterPressesFindInTheSearchAndOkOnAMeasure)
{
    // A default button needs a dialog around it, so the picker is used inside its own one here.
    TZVGroupMeasure dialog(Anna(), m_primary);
    TfrMeasure& picker = dialog.Measure();
    picker.Initialise();
    Choose(picker, m_wounds);
    m_timers.Advance(TfrMeasure::kListDelayMs);
    QLineEdit& search = Find<QLineEdit>(picker, "edtMSeek");
    const QPushButton& find = Find<QPushButton>(picker, "btnSeek");
    QTreeWidget& results = Find<QTreeWidget>(picker, "cxgMeasure");
    QTreeWidget& catalogue = Find<QTreeWidget>(picker, "cxtlMeasureFolder");
    // Focus events are sent straight to the widget, so the test does not depend on the window
    // being active. The real focus does not move, hence each step sends the leave and the enter
    // itself, in the order Qt uses.
    const auto enter = [](QWidget& widget) {
        QFocusEvent event(QEvent::FocusIn);
        QCoreApplication::sendEvent(&widget, &event);
    };
    const auto leave = [](QWidget& widget) {
        QFocusEvent event(QEvent::FocusOut);
        QCoreApplication::sendEvent(&widget, &event);
    };
    // Gives both default flags as one text: "Find|" or "|OK" when one button is the default, "|"
    // when neither is.
    const auto defaults = [&] {
        return QStringList{find.isDefault() ? "Find" : "", picker.OkButton().isDefault() ? "OK" : ""}.join(u'|');
    };

    search.setText(QStringLiteral("QB"));
    picker.Search();
    leave(search);
    enter(results);
    EXPECT_EQ(defaults(), QStringLiteral("|OK")) << "in the results";
    leave(results);
    enter(search);
    EXPECT_EQ(defaults(), QStringLiteral("Find|")) << "back in the search";
    leave(search);
    EXPECT_EQ(defaults(), QStringLiteral("|")) << "out of the search";
    // With no text there is nothing to find, so entering the search makes no button the default.
    search.clear();
    enter(search);
    EXPECT_EQ(defaults(), QStringLiteral("|")) << "an empty search";

    // The results now hold only the row that says nothing was found, and entering them must not
    // make OK the default.
    search.setText(QStringLiteral("nothing"));
    picker.Search();
    enter(search);
    leave(search);
    enter(results);
    EXPECT_EQ(defaults(), QStringLiteral("|")) << TfrMeasure::kNoneFound.toStdString();
    EXPECT_FALSE(picker.OkButton().isEnabled());

    Find<QTabWidget>(picker, "pgcMeasure").setCurrentIndex(1);
    for (const bool onFolder : {true, false}) {
        SCOPED_TRACE(onFolder ? "on the folder" : "on a measure");
        // findItems looks at top-level rows only unless told to recurse; both names stand at that
        // level.
        catalogue.setCurrentItem(
            catalogue.findItems(onFolder ? QStringLiteral("Wounds") : QStringLiteral("ECG recording"), Qt::MatchExactly)
                .value(0));
        // Passing through the search first clears the defaults, so what is read afterwards comes
        // from entering the catalogue.
        enter(search);
        leave(search);
        enter(catalogue);
        EXPECT_EQ(defaults(), onFolder ? QStringLiteral("|") : QStringLiteral("|OK"));
        EXPECT_EQ(picker.OkButton().isEnabled(), !onFolder);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, GroupsMeasurePickerTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
