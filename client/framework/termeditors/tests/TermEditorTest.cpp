/*
 * Runs the term editor's links inside a real table widget, through the delegate that opens and
 * closes cell editors. The fixture binds each value cell to a link and records the notifications;
 * a test usually picks a kind, opens a cell, sends keys to the control and then checks the
 * control, the current cell and the stored text. Text reaches the cell only when the editor
 * closes, so tests close it before they look there. Kind, term record and value lines have to be
 * set before a cell opens, since the link asks for them at that moment.
 */
#include "Error.h"
#include "ZVCheckComboBox.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVGridEditLink.h"
#include "ZVMaskEdit.h"
#include "ZVTermEditor.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>

namespace qor::test {
namespace {

// The middle column, so that Left and Right each have a neighbouring cell to move to.
constexpr int kValueColumn = 1;

TermInputKind Kind(int value)
{
    // The cast lets tests pass numbers such as 9 or 200, which end in a default branch.
    return static_cast<TermInputKind>(value);
}

// --- Choosing the link ---

struct LinkCase {
    int kind;
    const std::type_info* link;
};

class TermEditLinkChoiceTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(TermEditLinkChoiceTest, EachKindGetsItsLinkBoundToTheTermData)
{
    TZVTermEditor editor;
    TZVTermEditLink* link = editor.GetEditLink(Kind(GetParam().kind), 42);
    ASSERT_NE(link, nullptr);
    // The link has virtual methods, so typeid of the dereferenced pointer gives the actual class,
    // not TZVTermEditLink.
    EXPECT_EQ(typeid(*link), *GetParam().link);
    EXPECT_EQ(link->TermData(), 42);
    // The second request returns the same object, now bound to 7 instead of 42.
    EXPECT_EQ(editor.GetEditLink(Kind(GetParam().kind), 7), link);
    EXPECT_EQ(link->TermData(), 7);
}

// Kinds 3, 4 and 6 have links of their own; the other six numbers, 7 and 200 among them, fall to
// the masked edit.
INSTANTIATE_TEST_SUITE_P(Kinds, TermEditLinkChoiceTest,
                         ::testing::Values(LinkCase{3, &typeid(TZVTermMultiSelLink)}, LinkCase{4, &typeid(TZVTermSingleSelLink)},
                                           LinkCase{6, &typeid(TZVTermDateEditLink)}, LinkCase{0, &typeid(TZVTermMaskEditLink)},
                                           LinkCase{1, &typeid(TZVTermMaskEditLink)}, LinkCase{2, &typeid(TZVTermMaskEditLink)},
                                           LinkCase{5, &typeid(TZVTermMaskEditLink)}, LinkCase{7, &typeid(TZVTermMaskEditLink)},
                                           LinkCase{200, &typeid(TZVTermMaskEditLink)}));

TEST(TermInfoRequestTest, WithoutAHandlerItIsNotAnswered)
{
    TZVTermEditor editor;
    TTermRecord term;
    EXPECT_FALSE(editor.GetEditLink(TermInputKind::Text, 1)->RequestTermInfo(term));
}

TEST(TermInfoRequestTest, TheHandlerGetsTheAskingLinkTheTermDataAndAnEmptyValueList)
{
    TZVTermEditor editor;
    TZVTermEditLink* asking = nullptr;
    int askedData = 0;
    // Starts at a size no list can have, so the 0 expected below can only come from the handler.
    qsizetype linesBefore = -1;
    editor.SetOnGetTermInfo([&](TZVTermEditLink* sender, int termData, QStringList& values, TTermRecord& term) {
        asking = sender;
        askedData = termData;
        linesBefore = values.size();
        values.append(QStringLiteral("Low=3"));
        term.name = QStringLiteral("Level");
    });
    TZVTermEditLink* link = editor.GetEditLink(TermInputKind::SingleChoice, 11);
    TTermRecord term;
    // Asked twice on purpose: had the first "Low=3" not been cleared, the second call would find
    // one line and end with two.
    ASSERT_TRUE(link->RequestTermInfo(term));
    ASSERT_TRUE(link->RequestTermInfo(term));
    EXPECT_EQ(asking, link);
    EXPECT_EQ(askedData, 11);
    EXPECT_EQ(linesBefore, 0);
    EXPECT_EQ(link->ValueList(), QStringList{QStringLiteral("Low=3")});
    EXPECT_EQ(term.name, QStringLiteral("Level"));
}

// --- The links in a grid ---

// Restores the default locale on leaving.
class DefaultLocale {
public:
    // m_previous is constructed before this body runs, so it holds the old default locale when the
    // new one is set.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale m_previous;
};

// A grid of three columns whose middle one holds term values edited through the term editor.
// Row r stands for term data 100 + r; every term is described by term and valueLines.
class TermGridTest : public ::testing::Test {
protected:
    TermGridTest()
    {
        // The delegate asks this for the link of a cell; null means that the cell gets no editor.
        // The link is kept in the fixture so that tests can call it directly.
        delegate->SetOnGetEditLink([this](const QModelIndex& index) -> TZVEditLink* {
            if (index.column() != kValueColumn)
                return nullptr;
            link = editor.GetEditLink(linkKind, 100 + index.row());
            return link;
        });
        grid.setItemDelegate(delegate);
        // A table widget returns null for a cell without an item, and Open and Cell use the items
        // without a check.
        for (int row = 0; row < grid.rowCount(); ++row)
            for (int column = 0; column < grid.columnCount(); ++column)
                grid.setItem(row, column, new QTableWidgetItem(QString()));
        editor.SetOnChange([this](TZVTermEditLink* sender) { changes.push_back(sender); });
        editor.SetOnEdited([this](TZVTermEditLink* sender) { edits.push_back(sender); });
        grid.show();
    }

    void AnswerTermInfo()
    {
        // Not part of the constructor, so that tests can also run without a handler. The term and
        // the lines are copied at each request, so a test may change them until the cell opens.
        editor.SetOnGetTermInfo([this](TZVTermEditLink*, int termData, QStringList& values, TTermRecord& info) {
            askedTermData = termData;
            info = term;
            values = valueLines;
        });
    }
    // Gives every link the kind of editor and the term record the same kind.
    void UseKind(TermInputKind kind)
    {
        // linkKind decides which control opens, term.kind how the masked edit behaves; a test can
        // change one alone to tell them apart.
        linkKind = kind;
        term.kind = kind;
    }
    // Opens the value cell of the row holding the value.
    template <typename T>
    T& Open(int row, const QString& value)
    {
        // The cell's text is what the link is given to edit, so it is set before the editor opens.
        grid.item(row, kValueColumn)->setText(value);
        grid.setCurrentCell(row, kValueColumn);
        grid.edit(grid.model()->index(row, kValueColumn));
        auto* control = qobject_cast<T*>(delegate->OpenEditor());
        // Throws because the ASSERT macros need a function that returns void. The second check
        // makes sure that the open editor belongs to the link last handed out.
        if (!control || control != link->GetEditControl())
            throw Exception(QStringLiteral("No editor of the kind opened"));
        return *control;
    }
    QString Cell(int row) const { return grid.item(row, kValueColumn)->text(); }
    int CurrentColumnAfter(QWidget& control, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // The column tells who took the key: it stays the same when the control kept it and
        // changes when the grid did.
        QTest::keyClick(&control, key, modifiers);
        return grid.currentColumn();
    }

    // Declared before the grid and therefore destroyed after it, so the links outlive a control
    // still open in the grid.
    TZVTermEditor editor;
    QTableWidget grid{3, 3};
    // Gets the grid's address, so it has to come after the grid.
    TZVEditLinkDelegate* delegate = new TZVEditLinkDelegate(&grid);
    TermInputKind linkKind = TermInputKind::Text;
    TZVTermEditLink* link = nullptr;
    TTermRecord term{QStringLiteral("Level"), 17, QString(), TermInputKind::Text, QString(), QString()};
    QStringList valueLines{QStringLiteral("Low=3"), QStringLiteral("Normal=4"), QStringLiteral("High=5")};
    int askedTermData = 0;
    std::vector<TZVTermEditLink*> changes;
    std::vector<TZVTermEditLink*> edits;
};

// --- Masked edit ---

TEST_F(TermGridTest, DisplayOnlyShowsTheValueReadOnly)
{
    AnswerTermInfo();
    UseKind(TermInputKind::None);
    auto& edit = Open<TZVMaskEdit>(1, QStringLiteral("fixed"));
    // Row 1 stands for term data 100 + 1.
    EXPECT_EQ(askedTermData, 101);
    EXPECT_EQ(edit.text(), QStringLiteral("fixed"));
    EXPECT_TRUE(edit.isReadOnly());
    QTest::keyClicks(&edit, QStringLiteral("x"));
    // The link clears on Delete only when the edit is not read-only.
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QStringLiteral("fixed"));
    EXPECT_TRUE(changes.empty());
}

TEST_F(TermGridTest, TheMaskedEditTakesReadOnlyStateAndMaskFromTheTermKind)
{
    AnswerTermInfo();
    struct Case {
        int kind;
        bool readOnly;
        QString mask;
    };
    term.regExp = QStringLiteral("[A-Z]{2}");
    const Case cases[] = {
        {0, true, QString()},
        {1, false, QString()},
        {2, false, QStringLiteral("[A-Z]{2}")},
        {5, false, TZVTermMaskEditLink::NumberMask()},
    };
    // Each round closes its editor, so the next kind starts from a new control rather than from
    // the state of the last one.
    for (const Case& c : cases) {
        UseKind(Kind(c.kind));
        auto& edit = Open<TZVMaskEdit>(0, QStringLiteral("v"));
        EXPECT_EQ(edit.isReadOnly(), c.readOnly) << c.kind;
        EXPECT_EQ(edit.Mask(), c.mask) << c.kind;
        delegate->CloseOpenEditor();
    }
}

TEST_F(TermGridTest, AnUnknownKindLeavesTheReadOnlyStateAsItWas)
{
    AnswerTermInfo();
    for (const bool readOnly : {true, false}) {
        UseKind(TermInputKind::Text);
        auto& edit = Open<TZVMaskEdit>(0, QStringLiteral("v"));
        edit.setReadOnly(readOnly);
        // Only the record changes, not linkKind, so the open masked edit is given a second value
        // under a kind that ApplyKind has no case for.
        term.kind = Kind(9);
        link->SetEditorValue(QStringLiteral("w"));
        EXPECT_EQ(edit.isReadOnly(), readOnly);
        EXPECT_EQ(edit.text(), QStringLiteral("w"));
        delegate->CloseOpenEditor();
    }
}

TEST_F(TermGridTest, ADecimalNumberTakesOneSeparatorOfTheLocaleAndASign)
{
    // Has to stand before the cell opens, because the number mask takes its separator from the
    // default locale when the value is set.
    const DefaultLocale swedish(QLocale(QLocale::Swedish, QLocale::Sweden));
    AnswerTermInfo();
    UseKind(TermInputKind::Number);
    // With "," as separator, the second comma of "-12,5,3" is refused and the 3 joins the
    // decimals. The "." of "1.5" is no separator here, and a sign is accepted only at the start,
    // so "1-2" leaves "12".
    const std::pair<const char*, const char*> cases[] = {{"-12,5", "-12,5"}, {"-12,5,3", "-12,53"}, {"+,5", "+,5"},
                                                         {"1.5", "15"},      {"1-2", "12"},         {"|5", "5"}};
    for (const auto& [typed, shown] : cases) {
        auto& edit = Open<TZVMaskEdit>(0, QString());
        QTest::keyClicks(&edit, QString::fromLatin1(typed));
        EXPECT_EQ(edit.text(), QString::fromLatin1(shown)) << typed;
        delegate->CloseOpenEditor();
        EXPECT_EQ(Cell(0), QString::fromLatin1(shown)) << typed;
    }
}

TEST_F(TermGridTest, AMaskOfTheTermRefusesKeysOutsideIt)
{
    AnswerTermInfo();
    UseKind(TermInputKind::RegExp);
    term.regExp = QStringLiteral("[A-Z]{2}[0-9]*");
    auto& edit = Open<TZVMaskEdit>(0, QString());
    // "a" is no capital, and "1" comes too early while a second letter is due, so only "B" and "C"
    // remain.
    QTest::keyClicks(&edit, QStringLiteral("aB1C"));
    EXPECT_EQ(edit.text(), QStringLiteral("BC"));
}

TEST_F(TermGridTest, LeftAndRightMoveTheCaretUntilItStandsAtAnEnd)
{
    AnswerTermInfo();
    auto& edit = Open<TZVMaskEdit>(0, QStringLiteral("ab  "));
    // At position 1 the caret is still before the trimmed length 2, so Right moves it to 2 and the
    // cell stays.
    edit.setCursorPosition(1);
    EXPECT_EQ(CurrentColumnAfter(edit, Qt::Key_Right), kValueColumn);
    EXPECT_EQ(edit.cursorPosition(), 2);
    EXPECT_EQ(CurrentColumnAfter(edit, Qt::Key_Home), kValueColumn);
    EXPECT_EQ(CurrentColumnAfter(edit, Qt::Key_End), kValueColumn);
    EXPECT_EQ(edit.cursorPosition(), 4);
    // Position 4 is past the trimmed length 2, so this time the grid takes the key. The blanks are
    // still written to the cell.
    EXPECT_EQ(CurrentColumnAfter(edit, Qt::Key_Right), kValueColumn + 1);
    EXPECT_EQ(Cell(0), QStringLiteral("ab  "));
}

TEST_F(TermGridTest, LeftAtTheStartMovesToThePreviousCell)
{
    AnswerTermInfo();
    auto& edit = Open<TZVMaskEdit>(0, QStringLiteral("ab"));
    EXPECT_EQ(CurrentColumnAfter(edit, Qt::Key_Left), kValueColumn);
    // The first Left only moved the caret; from position 0 the key leaves the cell.
    edit.setCursorPosition(0);
    EXPECT_EQ(CurrentColumnAfter(edit, Qt::Key_Left), kValueColumn - 1);
    // Column 0 has no link, so no new editor opens after the move.
    EXPECT_EQ(delegate->OpenEditor(), nullptr);
}

TEST_F(TermGridTest, ANewCellLeavesLeftAndRightToTheCaretAgain)
{
    AnswerTermInfo();
    auto& first = Open<TZVMaskEdit>(0, QStringLiteral("ab"));
    first.setCursorPosition(0);
    // Left at position 0 makes the link pass arrow keys to the grid; creating the editor of the
    // next cell has to undo that.
    QTest::keyClick(&first, Qt::Key_Left);
    auto& second = Open<TZVMaskEdit>(1, QStringLiteral("cd"));
    EXPECT_EQ(CurrentColumnAfter(second, Qt::Key_Left), kValueColumn);
    // The caret went from the end of "cd", position 2, to 1.
    EXPECT_EQ(second.cursorPosition(), 1);
}

TEST_F(TermGridTest, UpAndDownMoveToTheNeighbouringRow)
{
    AnswerTermInfo();
    auto& edit = Open<TZVMaskEdit>(1, QStringLiteral("ab"));
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(Cell(1), QStringLiteral("ab"));
}

TEST_F(TermGridTest, DeleteClearsAnEditableText)
{
    AnswerTermInfo();
    auto& edit = Open<TZVMaskEdit>(0, QStringLiteral("some text"));
    // From the middle of the text a plain Delete would remove one character; the link empties the
    // whole edit.
    edit.setCursorPosition(2);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QString());
    delegate->CloseOpenEditor();
    EXPECT_EQ(Cell(0), QString());
}

TEST_F(TermGridTest, TheGridLimitsTheTypedLength)
{
    AnswerTermInfo();
    // Of the eight characters typed, the last three do not reach the cell.
    delegate->SetMaxEditLength(5);
    auto& edit = Open<TZVMaskEdit>(0, QString());
    QTest::keyClicks(&edit, QStringLiteral("abcdefgh"));
    delegate->CloseOpenEditor();
    EXPECT_EQ(Cell(0), QStringLiteral("abcde"));
}

// --- Single and multiple choice ---

TEST_F(TermGridTest, TheSingleChoiceListsTheValueNamesAndSelectsTheValue)
{
    AnswerTermInfo();
    UseKind(TermInputKind::SingleChoice);
    auto& list = Open<TZVComboBox>(0, QStringLiteral("Normal"));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.itemText(0), QStringLiteral("Low"));
    EXPECT_EQ(list.itemText(2), QStringLiteral("High"));
    EXPECT_EQ(list.currentText(), QStringLiteral("Normal"));
    EXPECT_FALSE(list.isEditable());
}

TEST_F(TermGridTest, ASingleChoiceValueNotInTheListSelectsNothing)
{
    AnswerTermInfo();
    UseKind(TermInputKind::SingleChoice);
    // "normal" differs from the item "Normal" in case only, which is enough not to be found.
    for (const char* value : {"Very high", "normal", ""}) {
        auto& list = Open<TZVComboBox>(0, QString::fromLatin1(value));
        EXPECT_EQ(list.currentIndex(), -1) << value;
        EXPECT_EQ(list.count(), 3) << value;
        delegate->CloseOpenEditor();
        // With nothing selected the control's text is empty, so closing replaces even "Very high"
        // by an empty text.
        EXPECT_EQ(Cell(0), QString()) << value;
    }
}

TEST_F(TermGridTest, TheSingleChoiceKeysDeleteEnterAndTheDropDownKeys)
{
    AnswerTermInfo();
    UseKind(TermInputKind::SingleChoice);
    auto& list = Open<TZVComboBox>(0, QStringLiteral("High"));
    QTest::keyClick(&list, Qt::Key_Return);
    // A close that Enter had put in the event queue would be carried out here, before the editor
    // is checked.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(delegate->OpenEditor(), &list);
    // Alt+Down opens the list and leaves the row alone, while the plain Down below, with the list
    // closed, moves the grid to the next row.
    QTest::keyClick(&list, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(list.IsDroppedDown());
    EXPECT_EQ(grid.currentRow(), 0);
    list.hidePopup();
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_EQ(list.currentText(), QString());
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(Cell(0), QString());
}

TEST_F(TermGridTest, TheMultipleChoiceChecksExactlyTheNamedItems)
{
    AnswerTermInfo();
    UseKind(TermInputKind::MultipleChoice);
    // This name begins with "Low" but must stay unchecked, which shows that whole names are
    // compared and not parts of the value.
    valueLines.append(QStringLiteral("Low high=6"));
    auto& list = Open<TZVCheckComboBox>(0, QStringLiteral("Low;High"));
    ASSERT_EQ(list.count(), 4);
    EXPECT_TRUE(list.IsChecked(0));
    EXPECT_FALSE(list.IsChecked(1));
    EXPECT_TRUE(list.IsChecked(2));
    EXPECT_FALSE(list.IsChecked(3));
    EXPECT_EQ(list.Tag(1), 4);
    EXPECT_EQ(list.Tag(3), 6);
    EXPECT_EQ(list.Delimiter(), QStringLiteral(";"));

    list.SetChecked(1, true);
    delegate->CloseOpenEditor();
    // "Normal" was checked last but stands in the middle, since the text follows the order of the
    // list.
    EXPECT_EQ(Cell(0), QStringLiteral("Low;Normal;High"));
}

TEST_F(TermGridTest, TheMultipleChoiceKeepsEnterAndTheDropDownKeys)
{
    AnswerTermInfo();
    UseKind(TermInputKind::MultipleChoice);
    auto& list = Open<TZVCheckComboBox>(1, QStringLiteral("Low"));
    QTest::keyClick(&list, Qt::Key_Enter);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(delegate->OpenEditor(), &list);
    QTest::keyClick(&list, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(list.IsDroppedDown());
    list.hidePopup();
    // The list is closed again, so Up belongs to the grid.
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(grid.currentRow(), 0);
}

// --- Date ---

TEST_F(TermGridTest, TheDateEditShowsTheValueAndMayBeEmptied)
{
    // The Swedish short date format is year-month-day, so the text below can be read as a date.
    const DefaultLocale swedish(QLocale(QLocale::Swedish, QLocale::Sweden));
    // No term-info handler is set, because the date link shows its value without asking for the
    // term.
    UseKind(TermInputKind::Date);
    auto& edit = Open<TZVDropDownMonthCalendar>(0, QStringLiteral("2024-03-05"));
    EXPECT_EQ(edit.text(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(edit.GetDate(), QDate(2024, 3, 5));
    EXPECT_EQ(edit.width(), TZVTermDateEditLink::kWidth);
    EXPECT_TRUE(edit.AllowEmpty());
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QString());
    delegate->CloseOpenEditor();
    EXPECT_EQ(Cell(0), QString());
}

TEST_F(TermGridTest, AltDownOpensTheCalendarOfTheDateEdit)
{
    UseKind(TermInputKind::Date);
    auto& edit = Open<TZVDropDownMonthCalendar>(1, QString());
    QTest::keyClick(&edit, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(edit.IsDroppedDown());
    EXPECT_EQ(grid.currentRow(), 1);
    // With Alt the key closes the calendar and the row stays; without it, the next key moves the
    // grid up.
    QTest::keyClick(&edit, Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(edit.IsDroppedDown());
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(grid.currentRow(), 0);
}

// --- Without a term-info handler ---

class NoTermInfoTest : public TermGridTest, public ::testing::WithParamInterface<int> {};

TEST_P(NoTermInfoTest, OnlyTheDateEditShowsTheValue)
{
    const DefaultLocale swedish(QLocale(QLocale::Swedish, QLocale::Sweden));
    UseKind(Kind(GetParam()));
    // Opens the cell by hand, because Open needs the control's type at compile time and the type
    // differs with the parameter.
    grid.item(0, kValueColumn)->setText(QStringLiteral("2024-03-05"));
    grid.setCurrentCell(0, kValueColumn);
    grid.edit(grid.model()->index(0, kValueColumn));
    ASSERT_NE(link, nullptr);
    const bool date = linkKind == TermInputKind::Date;
    // The other links return from SetEditorValue when nobody answers, before the value reaches the
    // control, so their text stays empty.
    EXPECT_EQ(link->GetEditorValue(), date ? QStringLiteral("2024-03-05") : QString());
}

INSTANTIATE_TEST_SUITE_P(Kinds, NoTermInfoTest, ::testing::Values(1, 2, 3, 4, 5, 6));

// --- Notifications ---

TEST_F(TermGridTest, TheChangeOfAListComesOnceAfterItsCloseUpForEachCell)
{
    AnswerTermInfo();
    UseKind(TermInputKind::SingleChoice);
    auto& list = Open<TZVComboBox>(0, QStringLiteral("Low"));
    // A close-up with the initial text still selected is not a change.
    list.hidePopup();
    EXPECT_TRUE(changes.empty());
    // Selecting from code tells nobody; the link compares the texts only at the close-up.
    list.setCurrentIndex(2);
    EXPECT_TRUE(changes.empty());
    list.hidePopup();
    // The text still differs at this second close-up, but the change has been told for this cell
    // already.
    list.hidePopup();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.front(), link);
    // The edited notification waits until the value is read back, which closing the editor does.
    EXPECT_TRUE(edits.empty());
    delegate->CloseOpenEditor();
    EXPECT_EQ(Cell(0), QStringLiteral("High"));
    EXPECT_EQ(edits.size(), 1u);

    // The next cell edited through the same link tells of its change too, once.
    auto& next = Open<TZVComboBox>(1, QStringLiteral("Low"));
    // Opening this cell stored a new initial value, which allows one more change notification.
    next.setCurrentIndex(1);
    next.hidePopup();
    next.hidePopup();
    EXPECT_EQ(changes.size(), 2u);
    delegate->CloseOpenEditor();
    EXPECT_EQ(Cell(1), QStringLiteral("Normal"));
    EXPECT_EQ(edits.size(), 2u);
}

TEST_F(TermGridTest, TheChangeOfAMaskedEditComesOnceAfterAKeyUpForEachCell)
{
    AnswerTermInfo();
    auto& edit = Open<TZVMaskEdit>(0, QStringLiteral("a"));
    // The key-up of End makes the link compare, but the text is still "a".
    QTest::keyClick(&edit, Qt::Key_End);
    EXPECT_TRUE(changes.empty());
    // Two key-ups, one notification: it comes at "ab", and "abc" adds none.
    QTest::keyClicks(&edit, QStringLiteral("bc"));
    EXPECT_EQ(changes.size(), 1u);
    delegate->CloseOpenEditor();

    QTest::keyClicks(&Open<TZVMaskEdit>(1, QString()), QStringLiteral("de"));
    EXPECT_EQ(changes.size(), 2u);
    delegate->CloseOpenEditor();
    EXPECT_EQ(Cell(1), QStringLiteral("de"));
    EXPECT_EQ(edits.size(), 2u);
}

TEST_F(TermGridTest, EveryReadingOfAChangedValueTellsOfTheEdit)
{
    AnswerTermInfo();
    auto& edit = Open<TZVMaskEdit>(0, QStringLiteral("a"));
    EXPECT_EQ(link->GetEditorValue(), QStringLiteral("a"));
    EXPECT_TRUE(edits.empty());
    edit.setText(QStringLiteral("b"));
    // Reading does not make "b" the new initial value, so both calls find it different from "a"
    // and notify.
    link->GetEditorValue();
    link->GetEditorValue();
    EXPECT_EQ(edits.size(), 2u);
}

TEST_F(TermGridTest, ClosingTakesTheValueOnceAndLeavesNoOpenEditor)
{
    AnswerTermInfo();
    QTest::keyClicks(&Open<TZVMaskEdit>(0, QString()), QStringLiteral("x"));
    delegate->CloseOpenEditor();
    EXPECT_EQ(delegate->OpenEditor(), nullptr);
    EXPECT_EQ(link->GetEditControl(), nullptr);
    // Changes the cell behind the closed editor; a second close that still wrote a value would put
    // "x" back.
    grid.item(0, kValueColumn)->setText(QStringLiteral("kept"));
    delegate->CloseOpenEditor();
    EXPECT_EQ(Cell(0), QStringLiteral("kept"));
}

TEST_F(TermGridTest, ACellWithoutALinkGetsNoEditor)
{
    // Column 0 gets a null link from the fixture, so the edit request opens nothing and the close
    // below has nothing to store.
    const QModelIndex name = grid.model()->index(0, 0);
    grid.setCurrentIndex(name);
    grid.edit(name);
    EXPECT_EQ(delegate->OpenEditor(), nullptr);
    EXPECT_EQ(grid.indexWidget(name), nullptr);
    delegate->CloseOpenEditor();
    EXPECT_EQ(grid.item(0, 0)->text(), QString());
}

} // namespace
} // namespace qor::test
