/*
 * Checks what a list's cells and column headers look like, mostly by asking the model for the Qt
 * roles that a view paints from. Settings made on the tree, a column, a row or a cell are combined
 * there, and many of the tests settle which of them wins. Check marks belong to the row, are shown
 * in one column, and are withheld from group rows. The shared fixture has a group row with two
 * children and one further top-level row.
 */
#include "Error.h"
#include "QtPrinters.h"
#include "TreeListModel.h"
#include "TreeListTestSupport.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::AddRows;
using test::CellRole;

// One input text with the column's setting and the text expected afterwards. The name becomes part
// of the test's name.
struct SingleLineCase {
    const char* name;
    QString text;
    bool singleLine;
    QString shown;
};

class SingleLineTextTest : public ::testing::TestWithParam<SingleLineCase> {};

// The rule has to hold both for the text read back from the cell and for what the view is given to
// display.
TEST_P(SingleLineTextTest, SingleLineColumnsDropCrAndShowLfAsBlank)
{
    TZVTreeList tree;
    tree.SetColCount(2);
    tree.GetColumn(1)->SetSingleLine(GetParam().singleLine);
    TZVTreeListCell* cell = tree.AddRow(0, false, "row")->GetCell(1);
    cell->SetText(GetParam().text);
    EXPECT_EQ(cell->GetText(), GetParam().shown);
    EXPECT_EQ(CellRole(tree, 0, 1, Qt::DisplayRole).toString(), GetParam().shown);
}

// CR is removed and LF becomes one blank, each on its own: "a\n\rb" loses the CR and turns into "a
// b", while "a\rb" closes up to "ab". The names contain only letters because GoogleTest does not
// accept blanks or punctuation in them.
INSTANTIATE_TEST_SUITE_P(Texts, SingleLineTextTest,
                         ::testing::Values(SingleLineCase{"CrLf", "first\r\nsecond", true, "first second"},
                                           SingleLineCase{"LoneLf", "a\nb\nc", true, "a b c"},
                                           SingleLineCase{"LoneCr", "a\rb", true, "ab"},
                                           SingleLineCase{"LfCr", "a\n\rb", true, "a b"},
                                           SingleLineCase{"Plain", "plain text", true, "plain text"},
                                           SingleLineCase{"Empty", "", true, ""},
                                           SingleLineCase{"MultiLineKeepsBreaks", "first\r\nsecond", false, "first\r\nsecond"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Text given to AddRow lands in the first column without a SetText call, so the rule must apply on
// that path too. The parameterized tests register under the prefix "Texts/", so this plain test
// does not clash with them.
TEST(SingleLineTextTest, TheFirstColumnAppliesTheRuleToAddRowText)
{
    TZVTreeList tree;
    tree.GetColumn(0)->SetSingleLine(true);
    EXPECT_EQ(tree.AddRow(0, false, "a\r\nb")->GetCell(0)->GetText(), "a b");
}

// Absolute row indexes count through all levels: 0 is the group, 1 and 2 are its children and 3 is
// the next top-level row. CellRole takes the row before the column, whereas GetCell takes the
// column first.
class TreeListCellsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.SetColCount(2);
        AddRows(tree, {"0:Group", "1:one", "1:two", "0:three"});
        tree.GetRow(0)->SetIsGroup(true);
    }

    TZVTreeList tree;
};

TEST_F(TreeListCellsTest, ChecksShowOnlyWithTheOptionAndNeverOnGroupRows)
{
    // An invalid variant makes Qt draw no check box at all, which differs from a valid Unchecked.
    // Hence the validity tests beside the value tests.
    EXPECT_FALSE(CellRole(tree, 1, 0, Qt::CheckStateRole).isValid());
    tree.SetOptions(tgoChecked);
    EXPECT_EQ(CellRole(tree, 1, 0, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(CellRole(tree, 1, 1, Qt::CheckStateRole).isValid());
    EXPECT_FALSE(CellRole(tree, 0, 0, Qt::CheckStateRole).isValid());
    const TreeListModel& model = tree.GetModel();
    // The flag decides whether a user can tick the row, so it has to agree with the role that
    // shows the box.
    EXPECT_FALSE(model.flags(model.IndexOf(*tree.GetRow(0))) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(model.flags(model.IndexOf(*tree.GetRow(1))) & Qt::ItemIsUserCheckable);
}

TEST_F(TreeListCellsTest, ChecksSitInTheFirstColumnShown)
{
    tree.SetOptions(tgoChecked);
    // With column 0 hidden, the box moves to column 1, the first one still shown.
    tree.GetColumn(0)->SetVisible(false);
    EXPECT_FALSE(CellRole(tree, 1, 0, Qt::CheckStateRole).isValid()) << "a hidden column takes no box";
    EXPECT_EQ(CellRole(tree, 1, 1, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    TreeListModel& model = tree.GetModel();
    // Ticking through column 1 sets the state of the row itself, so the mark is still there when
    // the box moves back to column 0.
    EXPECT_TRUE(model.setData(model.IndexOf(*tree.GetRow(1), 1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(tree.GetRow(1)->GetChecked());
    EXPECT_FALSE(CellRole(tree, 0, 1, Qt::CheckStateRole).isValid()) << "still none on group rows";
    tree.GetColumn(0)->SetVisible(true);
    EXPECT_EQ(CellRole(tree, 1, 0, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(CellRole(tree, 1, 1, Qt::CheckStateRole).isValid());
}

TEST_F(TreeListCellsTest, GroupRowsAreNeverChecked)
{
    tree.GetRow(0)->SetChecked(true);
    EXPECT_FALSE(tree.GetRow(0)->GetChecked());
    tree.GetRow(3)->SetChecked(true);
    // The row was checked while it was still an ordinary one. Turning it into a group has to clear
    // the mark, otherwise it would stay in the checked count.
    tree.GetRow(3)->SetIsGroup(true);
    EXPECT_FALSE(tree.GetRow(3)->GetChecked());
    EXPECT_EQ(tree.GetCheckedCount(), 0);
}

TEST_F(TreeListCellsTest, CheckedCountCountsEveryLevel)
{
    tree.GetRow(1)->SetChecked(true);
    tree.GetRow(2)->SetChecked(true);
    tree.GetRow(3)->SetChecked(true);
    // Three rows on two levels are checked and one is unchecked again, leaving row 1 below the
    // group and row 3 at the top.
    tree.GetRow(2)->SetChecked(false);
    EXPECT_EQ(tree.GetCheckedCount(), 2);
}

TEST_F(TreeListCellsTest, UserChecksAskTheCanCheckQuery)
{
    tree.SetOptions(tgoChecked);
    TreeListModel& model = tree.GetModel();
    QList<int> asked;
    // The callback answers through its reference parameter. Here it refuses row 2 only.
    tree.SetOnCanCheck([&](TZVTreeListRow& row, bool& allow) {
        asked << row.GetAbsoluteIndex();
        allow = row.GetAbsoluteIndex() != 2;
    });
    EXPECT_TRUE(model.setData(model.IndexOf(*tree.GetRow(1)), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(model.setData(model.IndexOf(*tree.GetRow(2)), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(model.setData(model.IndexOf(*tree.GetRow(0)), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(tree.GetRow(1)->GetChecked());
    EXPECT_FALSE(tree.GetRow(2)->GetChecked());
    // Row 0 is missing because a group row is refused before the query is asked.
    EXPECT_EQ(asked, (QList<int>{1, 2}));
    EXPECT_EQ(CellRole(tree, 1, 0, Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(TreeListCellsTest, GroupRowsAreBoldInTheGroupColours)
{
    TZVTreeListColors colors;
    colors.groupRow = QColor(10, 20, 30);
    colors.groupRowText = QColor(200, 0, 0);
    tree.SetColors(colors);
    // Column 1 is tested as well as column 0, since the group's look covers the whole row and not
    // just the cell with its text.
    EXPECT_TRUE(CellRole(tree, 0, 1, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(CellRole(tree, 1, 1, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(CellRole(tree, 0, 1, Qt::BackgroundRole).value<QColor>(), QColor(10, 20, 30));
    EXPECT_EQ(CellRole(tree, 0, 0, Qt::ForegroundRole).value<QColor>(), QColor(200, 0, 0));
    EXPECT_FALSE(CellRole(tree, 1, 0, Qt::BackgroundRole).isValid());
}

TEST_F(TreeListCellsTest, RowColourAppliesToEveryCellAndInvalidInherits)
{
    tree.GetRow(1)->SetColor(QColor(Qt::yellow));
    EXPECT_EQ(CellRole(tree, 1, 0, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(CellRole(tree, 1, 1, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    // A cell's own colour goes before that of its row.
    tree.GetCell(1, 1)->SetColor(QColor(Qt::cyan));
    EXPECT_EQ(CellRole(tree, 1, 1, Qt::BackgroundRole).value<QColor>(), QColor(Qt::cyan));
    // An invalid colour withdraws the row's own colour. Row 1 is an ordinary row, so no background
    // remains for column 0.
    tree.GetRow(1)->SetColor(QColor());
    EXPECT_FALSE(CellRole(tree, 1, 0, Qt::BackgroundRole).isValid());
    // A colour set on the row itself also applies to a group row, ahead of the group colour.
    tree.GetRow(0)->SetColor(QColor(Qt::green));
    EXPECT_EQ(CellRole(tree, 0, 0, Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
}

TEST_F(TreeListCellsTest, CheckedRowsTakeTheCheckedColour)
{
    TZVTreeListColors colors;
    colors.checkedRow = QColor(1, 2, 3);
    tree.SetColors(colors);
    // Checked without tgoChecked being set: the colour follows the row's state and not the visible
    // box.
    tree.GetRow(1)->SetChecked(true);
    EXPECT_EQ(CellRole(tree, 1, 1, Qt::BackgroundRole).value<QColor>(), QColor(1, 2, 3));
    EXPECT_FALSE(CellRole(tree, 2, 1, Qt::BackgroundRole).isValid());
}

TEST_F(TreeListCellsTest, ARowsOwnFontChangesOnlyThatRow)
{
    QFont font = tree.GetRow(1)->GetFont();
    EXPECT_EQ(font, tree.GetRow(2)->GetFont());
    font.setItalic(true);
    // The font was changed in a local copy, so it has no effect on the row until it is passed
    // back. Row 2 has the same font at the start and must keep it.
    tree.GetRow(1)->SetFont(font);
    EXPECT_TRUE(tree.GetRow(1)->HasOwnFont());
    EXPECT_TRUE(CellRole(tree, 1, 1, Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(CellRole(tree, 2, 1, Qt::FontRole).value<QFont>().italic());
    QFont cellFont = tree.GetCell(0, 2)->GetFont();
    cellFont.setUnderline(true);
    // Column 0 of row 2. The neighbouring cell in that row must stay without the underline.
    tree.GetCell(0, 2)->SetFont(cellFont);
    EXPECT_TRUE(CellRole(tree, 2, 0, Qt::FontRole).value<QFont>().underline());
    EXPECT_FALSE(CellRole(tree, 2, 1, Qt::FontRole).value<QFont>().underline());
}

TEST_F(TreeListCellsTest, DisabledRowsUseTheDisabledFontAndColour)
{
    QFont disabled = tree.font();
    disabled.setStrikeOut(true);
    tree.SetDisabledFont(disabled);
    tree.GetRow(1)->SetFontColor(QColor(Qt::blue));
    EXPECT_EQ(CellRole(tree, 1, 0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    // Disabling overrides the row's own blue. The gray is expected without any call to SetColors,
    // so it is the default colour for disabled rows.
    tree.GetRow(1)->SetEnabled(false);
    EXPECT_TRUE(CellRole(tree, 1, 0, Qt::FontRole).value<QFont>().strikeOut());
    EXPECT_EQ(CellRole(tree, 1, 0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
    EXPECT_FALSE(CellRole(tree, 2, 0, Qt::FontRole).value<QFont>().strikeOut());
}

// Three levels, strongest first: the disabled colour, the cell's own, the row's own. Red wins over
// blue in column 1 until the row is disabled, and then gray wins over red.
TEST_F(TreeListCellsTest, ACellsTextColourGoesBeforeTheRowsButNotBeforeDisabled)
{
    tree.GetRow(1)->SetFontColor(QColor(Qt::blue));
    tree.GetCell(1, 1)->SetFontColor(QColor(Qt::red));
    EXPECT_EQ(CellRole(tree, 1, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(CellRole(tree, 1, 0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue)) << "the row's other cells";
    tree.GetRow(1)->SetEnabled(false);
    EXPECT_EQ(CellRole(tree, 1, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
}

TEST_F(TreeListCellsTest, ImagesComeFromTheColumnsListElseTheTreesAndNegativeMeansNone)
{
    QPixmap red(4, 4);
    red.fill(Qt::red);
    QPixmap blue(4, 4);
    blue.fill(Qt::blue);
    // Red icons for the tree and blue ones for column 1 show by their pixel colour which list an
    // image came from. Column 0 has no list of its own and falls back to the tree's.
    tree.SetImages({QIcon(red), QIcon(red)});
    tree.GetColumn(1)->SetImages({QIcon(blue), QIcon(blue)});
    TZVTreeListCell* first = tree.GetCell(0, 1);
    first->SetImageIndex(1);
    EXPECT_EQ(CellRole(tree, 1, 0, Qt::DecorationRole).value<QIcon>().pixmap(4).toImage().pixelColor(0, 0), QColor(Qt::red));
    tree.GetCell(1, 1)->SetImageIndex(0);
    EXPECT_EQ(CellRole(tree, 1, 1, Qt::DecorationRole).value<QIcon>().pixmap(4).toImage().pixelColor(0, 0), QColor(Qt::blue));
    // Negative indexes are stored as -1, the value for no image.
    first->SetImageIndex(-5);
    EXPECT_EQ(first->GetImageIndex(), -1);
    EXPECT_FALSE(CellRole(tree, 1, 0, Qt::DecorationRole).isValid());
    // Both lists hold two icons, so 2 is one past the end. It gives no image rather than an error.
    first->SetImageIndex(2);
    EXPECT_FALSE(CellRole(tree, 1, 0, Qt::DecorationRole).isValid());
}

TEST_F(TreeListCellsTest, ColumnAlignmentReachesCellsAndCaption)
{
    struct Case {
        int alignment;
        Qt::Alignment horizontal;
    };
    // Maps the column's numbers to Qt's flags: 0 left, 1 right, 2 centred. The comparison masks
    // out the vertical part, which shares the same value.
    const Case cases[] = {{0, Qt::AlignLeft}, {1, Qt::AlignRight}, {2, Qt::AlignHCenter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        tree.GetColumn(1)->SetAlignment(c.alignment);
        const auto cell = Qt::Alignment(CellRole(tree, 1, 1, Qt::TextAlignmentRole).toInt());
        const auto caption = Qt::Alignment(tree.GetModel().headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(cell & Qt::AlignHorizontal_Mask, c.horizontal);
        EXPECT_EQ(caption & Qt::AlignHorizontal_Mask, c.horizontal);
    }
    // The value is checked before it is stored, so the 2 from the last round survives the failed
    // call.
    EXPECT_THROW(tree.GetColumn(1)->SetAlignment(3), Exception);
    EXPECT_EQ(tree.GetColumn(1)->GetAlignment(), 2);
}

TEST_F(TreeListCellsTest, ACaptionAlignedOnItsOwnLeavesTheCellsAlignedAsTheColumn)
{
    const auto caption = [this] {
        return Qt::Alignment(tree.GetModel().headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt()) &
               Qt::AlignHorizontal_Mask;
    };
    const auto cell = [this] {
        return Qt::Alignment(CellRole(tree, 1, 1, Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    };
    // Once set, the caption's alignment is independent in both directions: it leaves the cells at
    // the left, and a later SetAlignment moves the cells without touching the caption. Values
    // outside the range throw here as well.
    tree.GetColumn(1)->SetCaptionAlignment(2);
    EXPECT_EQ(caption(), Qt::AlignHCenter);
    EXPECT_EQ(cell(), Qt::AlignLeft);
    tree.GetColumn(1)->SetAlignment(1);
    EXPECT_EQ(caption(), Qt::AlignHCenter) << "the caption keeps its own";
    EXPECT_EQ(cell(), Qt::AlignRight);
    EXPECT_THROW(tree.GetColumn(1)->SetCaptionAlignment(-1), Exception);
}

TEST_F(TreeListCellsTest, ColumnCaptionIsTheHeaderText)
{
    tree.GetColumn(1)->SetCaption("Date");
    EXPECT_EQ(tree.GetModel().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Date");
}

TEST_F(TreeListCellsTest, AColumnsGlyphIsTheHeadersPicture)
{
    // Without a glyph the role is invalid, so Qt reserves no room for a picture in the header.
    EXPECT_FALSE(tree.GetModel().headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
    QPixmap red(16, 16);
    red.fill(Qt::red);
    tree.GetColumn(1)->SetGlyph(QIcon(red));
    const QVariant glyph = tree.GetModel().headerData(1, Qt::Horizontal, Qt::DecorationRole);
    ASSERT_TRUE(glyph.canConvert<QIcon>());
    // Samples the middle of the 16 by 16 picture, which shows that the header returns this icon
    // and not just some icon.
    EXPECT_EQ(glyph.value<QIcon>().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

} // namespace
} // namespace qor
