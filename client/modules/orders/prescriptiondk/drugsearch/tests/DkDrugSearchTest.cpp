/*
 * Exercises the search frame through its real child widgets, found by object name, with an
 * in-memory catalogue in place of the database. The catalogue records the queries it receives, so
 * the tests check which request was made as well as the rows that result. The frame shares the
 * catalogue object with the fixture, and tests add to it or clear its record between steps.
 * Choices made in the frame are collected as "drug/article" strings.
 */
#include "FramePrescriptionDkSearch.h"

#include "ChildControls.h"
#include "DkCatalogueSource.h"
#include "ManualTimers.h"
#include "PreViewSlide.h"
#include "RegItem.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using Frame = TZVPrescriptionDkSearch;

// StrengthText stays empty, so the rows have to build "500 mg" from the number and the unit.
vex::Drug DrugOf(const char* id, const char* name, const char* atc, bool substitution)
{
    vex::Drug drug;
    drug.VEXDrugId = QLatin1String(id);
    drug.TradeName = QLatin1String(name);
    drug.AtcCode = QLatin1String(atc);
    drug.StrengthNumeric = 500;
    drug.StrengthUnit = QStringLiteral("mg");
    drug.FormText = QStringLiteral("tabletter");
    drug.CompanyName = QStringLiteral("Pharma");
    drug.Substitution = substitution;
    return drug;
}

// The package text is the same everywhere, so it is the size that tells packages apart in the
// tree.
vex::Article ArticleOf(const char* drugId, int articleNo, const char* size, float price)
{
    vex::Article article;
    article.VEXDrugId = QLatin1String(drugId);
    article.ArticleNo = articleNo;
    article.PackageSizeText = QLatin1String(size);
    article.PackageText = QStringLiteral("blister");
    article.PriceTotal = price;
    return article;
}

class DkDrugSearchTest : public ::testing::Test {
protected:
    DkDrugSearchTest()
    {
        // Panodil stands before Pamol here, so a sorted tree differs from the source order. Pamol
        // alone carries an interaction and a warning, and it alone cannot be substituted.
        source->drugs = {DrugOf("1", "Panodil", "N02BE01", true), DrugOf("2", "Pamol", "N02BE01", false),
                         DrugOf("3", "Ibuprofen", "M01AE01", true)};
        source->drugs[1].Interaction = true;
        source->drugs[1].Narcotic = true;
        source->articles[QStringLiteral("1")] = {ArticleOf("1", 101, "20 stk", 25.5f), ArticleOf("1", 102, "100 stk", 80)};
        source->articles[QStringLiteral("2")] = {ArticleOf("2", 201, "50 stk", 40)};
        // Drug 9 is not among the drugs, so this article must not turn up in a package search.
        source->articles[QStringLiteral("9")] = {ArticleOf("9", 901, "10 stk", 5)};
        frame.SetDrugDatabase(source);
        frame.SetButtons(&seek, &prescribe);
        frame.SetOnDrugChosen([this](const QString& drugId, const QString& articleNo) { chosen << drugId + u'/' + articleNo; });
    }

    // Uses the text field and the button as a user would. click() does nothing on a disabled
    // button, so this also relies on the button being enabled once there is text.
    void Search(const QString& text)
    {
        Text()->setText(text);
        test::Control<QPushButton>(frame, "btnSearchDrug")->click();
    }
    QLineEdit* Text() const { return test::Control<QLineEdit>(frame, "SearchTextDrug"); }
    QTreeWidget* Tree() const { return test::Control<QTreeWidget>(frame, "cxTreeList"); }
    QCheckBox* ShowArticles() const { return test::Control<QCheckBox>(frame, "cbSearchArticle"); }
    // Reads the children of the given row, or the top-level rows without one, in the order in
    // which the tree holds them.
    QStringList Names(QTreeWidgetItem* parent = nullptr, int column = Frame::ColName) const
    {
        QStringList names;
        const int count = parent ? parent->childCount() : Tree()->topLevelItemCount();
        for (int i = 0; i < count; ++i)
            names << (parent ? parent->child(i) : Tree()->topLevelItem(i))->text(column);
        return names;
    }

    std::shared_ptr<test::TDkCatalogueSource> source = std::make_shared<test::TDkCatalogueSource>();
    QPushButton seek;
    QPushButton prescribe;
    QStringList chosen;
    // Declared last and therefore destroyed first, while the two buttons it was given and the list
    // its handler writes to still exist.
    Frame frame;
};

TEST_F(DkDrugSearchTest, AtItsSmallestThePanelLeavesRoomToTypeAName)
{
    // The smallest size is the hard case: the other controls of the bar must not squeeze the text
    // field. The events are processed so that the layout is settled before the width is read.
    frame.resize(frame.minimumSizeHint());
    frame.show();
    QApplication::processEvents();
    EXPECT_GE(Text()->width(), Text()->fontMetrics().horizontalAdvance(QStringLiteral("Paracetamol 500")));
}

TEST_F(DkDrugSearchTest, SearchIsTheDefaultButtonOnlyWhileTheTextHasTheFocus)
{
    frame.show();
    // Keyboard focus needs an active window; without this the focus changes below might not reach
    // the widgets.
    QApplication::setActiveWindow(&frame);
    auto* search = test::Control<QPushButton>(frame, "btnSearchDrug");
    Text()->setFocus();
    Text()->setText(QStringLiteral("Pa"));
    EXPECT_TRUE(search->isDefault());
    Tree()->setFocus();
    EXPECT_FALSE(search->isDefault()) << "the results took the focus";
}

TEST_F(DkDrugSearchTest, TextIsAnAtcCodeWhenItsSecondAndThirdCharactersAreANumber)
{
    struct Case {
        const char* text;
        const char* search;
    };
    // The cases are a full code, a short code that gets the wildcard, a text too short to be a
    // code, and one whose characters 2 and 3, "1x", are not a number.
    for (const Case& c : {Case{"N02BE01", "getDrugsByAtcCode(N02BE01)"}, Case{"N02", "getDrugsByAtcCode(N02%)"},
                          Case{"Pa", "getDrugsByTradeName(Pa%)"}, Case{"P1x", "getDrugsByTradeName(P1x%)"}}) {
        SCOPED_TRACE(c.text);
        // The record grows with each search. Emptied here, it lets the comparison prove that
        // exactly one query was made.
        source->searches.clear();
        Search(QLatin1String(c.text));
        EXPECT_EQ(source->searches, QStringList({QLatin1String(c.search)}));
    }
}

TEST_F(DkDrugSearchTest, NameSearchListsDrugsSortedAndFocusesTheFirst)
{
    Search(QStringLiteral("pa"));
    // The catalogue lists Panodil first, so this order comes from sorting. The focused row is
    // accordingly drug 2, Pamol.
    EXPECT_EQ(Names(), QStringList({"Pamol", "Panodil"}));
    EXPECT_EQ(Names(nullptr, Frame::ColStrength), QStringList({"500 mg", "500 mg"}));
    EXPECT_EQ(Tree()->headerItem()->text(Frame::ColSubstance), "Manufacturer");
    for (int column : {Frame::ColRecommended, Frame::ColInterchangeable})
        EXPECT_EQ(Tree()->model()->headerData(column, Qt::Horizontal).toString(), QString())
            << "the picture column " << column << " has no caption";
    EXPECT_EQ(frame.FocusedDrugID(), "2");
    EXPECT_TRUE(prescribe.isEnabled());
    EXPECT_TRUE(test::Control<QPushButton>(frame, "btnSameAtcDrug")->isEnabled());

    // No hits has to switch the buttons off again after the successful search above.
    Search(QStringLiteral("xyz"));
    EXPECT_EQ(Tree()->topLevelItemCount(), 0);
    EXPECT_FALSE(prescribe.isEnabled());
    EXPECT_FALSE(test::Control<QPushButton>(frame, "btnSameAtcDrug")->isEnabled());
}

TEST_F(DkDrugSearchTest, ShowArticlesListsPackagesOfFoundDrugsOnly)
{
    ShowArticles()->setChecked(true);
    // "pan" matches Panodil alone, so its two packages are listed and those of Pamol are not.
    Search(QStringLiteral("pan"));
    EXPECT_EQ(Tree()->headerItem()->text(Frame::ColSubstance), "Size");
    EXPECT_EQ(Names(nullptr, Frame::ColSubstance), QStringList({"20 stk", "100 stk"}));
    EXPECT_EQ(Names(nullptr, Frame::ColNplPackID), QStringList({"101", "102"}));
    // Prices are shown with two decimals: 25.5 becomes "25.50".
    EXPECT_EQ(Names(nullptr, Frame::colPrice), QStringList({"25.50", "80.00"}));

    source->searches.clear();
    Search(QStringLiteral("xyz"));
    // A single query: when no drug is found, the articles are not asked for.
    EXPECT_EQ(source->searches, QStringList({"getDrugsByTradeName(xyz%)"}));
    EXPECT_EQ(Tree()->topLevelItemCount(), 0);

    // The box is still ticked at this point. The ATC search unticks it and lists drugs, not
    // packages.
    Search(QStringLiteral("N02"));
    EXPECT_FALSE(ShowArticles()->isChecked());
    EXPECT_EQ(Names(), QStringList({"Pamol", "Panodil"}));
}

// If the second expansion loaded the packages again, the names below would show four entries and
// not two.
TEST_F(DkDrugSearchTest, ExpandingADrugLoadsItsPackagesOnce)
{
    Search(QStringLiteral("panodil"));
    QTreeWidgetItem* row = Tree()->topLevelItem(0);
    row->setExpanded(true);
    row->setExpanded(false);
    row->setExpanded(true);
    EXPECT_EQ(Names(row, Frame::ColStrength), QStringList({"20 stk", "100 stk"}));
    EXPECT_EQ(Names(row), QStringList({"Panodil", "Panodil"}));
    // A package shows the interchangeable mark of its drug but lacks the flag that would let it
    // start such a search.
    EXPECT_FALSE(row->child(0)->data(Frame::ColInterch, Qt::UserRole + 1).toBool());
    EXPECT_TRUE(row->child(0)->data(Frame::ColInterchangeable, Qt::UserRole + 1).toBool());

    Tree()->setCurrentItem(row->child(1));
    // Activating the second package hands over the id of its drug together with its own article
    // number.
    emit Tree()->itemActivated(row->child(1), 0);
    EXPECT_EQ(chosen, QStringList({"1/102"}));
}

TEST_F(DkDrugSearchTest, InterchangeableSearchesByTheChosenKind)
{
    // Only drug 1 has an entry, so Pinex can appear only if the search used the id of the focused
    // row.
    source->genericBySubstance[QStringLiteral("1")] = {DrugOf("4", "Pinex", "N02BE01", true)};
    auto* interchangeable = test::Control<QToolButton>(frame, "btnInterCh");
    Search(QStringLiteral("pa"));
    EXPECT_EQ(frame.FocusedDrugID(), "2");
    // Pamol, focused first, has no substitution; Panodil in the next row has.
    EXPECT_FALSE(interchangeable->isEnabled());

    Tree()->setCurrentItem(Tree()->topLevelItem(1));
    EXPECT_TRUE(interchangeable->isEnabled());
    source->searches.clear();
    interchangeable->click();
    // The query takes the drug id and ignores the "pa" still in the text field. Substance is the
    // kind in force when none has been picked.
    EXPECT_EQ(source->searches, QStringList({"getDrugsGenericBySubstance(1)"}));
    EXPECT_EQ(Names(), QStringList({"Pinex"}));

    Search(QStringLiteral("panodil"));
    // Choosing this kind leaves both substance and strength unchecked, so the click sends no query
    // and still empties the list.
    test::Control<QAction>(frame, "miForm")->trigger();
    source->searches.clear();
    interchangeable->click();
    EXPECT_TRUE(source->searches.isEmpty());
    EXPECT_EQ(Tree()->topLevelItemCount(), 0);
}

TEST_F(DkDrugSearchTest, SummaryFollowsTheFocusAfterTheDelayWhileOpen)
{
    // Lets the test move time forward by hand, so the delay is checked to the millisecond without
    // waiting.
    test::ManualTimers timers;
    auto* preview = test::Control<TZVPreViewSlide>(frame, "PreViewSlide");
    auto* summary = test::Control<QTextBrowser>(frame, "RichView1");
    Search(QStringLiteral("pa"));
    timers.Advance(Frame::kSummaryDelayMs);
    // The pane starts closed, so nothing appears even though a row is focused and the delay has
    // passed.
    EXPECT_TRUE(summary->toPlainText().isEmpty());

    preview->Button()->SetMiniMized(false);
    // Two changes in a row: the summary may appear only when the full delay has run since the last
    // one, and then for Pamol. One millisecond short, the pane must still be empty.
    Tree()->setCurrentItem(Tree()->topLevelItem(1));
    Tree()->setCurrentItem(Tree()->topLevelItem(0));
    timers.Advance(Frame::kSummaryDelayMs - 1);
    EXPECT_TRUE(summary->toPlainText().isEmpty());
    timers.Advance(1);
    const QString pamol = summary->toPlainText();
    EXPECT_TRUE(pamol.contains("Interaction status:\nKnown interactions")) << pamol.toStdString();
    EXPECT_TRUE(pamol.contains("ATC code:\nN02BE01")) << pamol.toStdString();
    EXPECT_FALSE(pamol.contains("No warnings")) << pamol.toStdString();
    // The picture leaves no readable words in the plain text, so its name is looked for in the
    // HTML.
    EXPECT_TRUE(summary->document()->toHtml().contains("warning-narcotic"));

    Tree()->setCurrentItem(Tree()->topLevelItem(1));
    timers.Advance(Frame::kSummaryDelayMs);
    const QString panodil = summary->toPlainText();
    EXPECT_TRUE(panodil.contains("No interaction")) << panodil.toStdString();
    EXPECT_TRUE(panodil.contains("No warnings")) << panodil.toStdString();

    preview->Button()->SetMiniMized(true);
    Tree()->setCurrentItem(Tree()->topLevelItem(0));
    timers.Advance(Frame::kSummaryDelayMs);
    EXPECT_TRUE(summary->toPlainText().isEmpty()) << "nothing is shown while closed";
    // No row changes here; opening the pane is by itself enough to start the delay and bring the
    // summary back.
    preview->Button()->SetMiniMized(false);
    timers.Advance(Frame::kSummaryDelayMs);
    EXPECT_EQ(summary->toPlainText(), pamol) << "opening shows the focused drug";
}

TEST_F(DkDrugSearchTest, SummaryStateIsKeptInTheSettings)
{
    const QString prefix = QStringLiteral("IniUser\\Module\\miPrescriptionDk");
    // Outlives both frames, because the first one writes its state into the tree when it is
    // destroyed at the end of the inner scope.
    TRegItem tree;
    {
        Frame first;
        first.SetSettingsPrefix(&tree, prefix);
        // With nothing stored, the frame keeps its closed starting state.
        EXPECT_TRUE(test::Control<TZVPreViewSlide>(first, "PreViewSlide")->IsMiniMized());
        test::Control<TZVPreViewSlide>(first, "PreViewSlide")->Button()->SetMiniMized(false);
    }
    const TRegItem* stored = nullptr;
    ASSERT_TRUE(tree.TryFind(prefix + "\\SearchPreview", stored));
    // "0" stands for an open pane; the second frame must read it back the same way.
    EXPECT_EQ(stored->GetValueText(), "0");
    Frame next;
    next.SetSettingsPrefix(&tree, prefix);
    EXPECT_FALSE(test::Control<TZVPreViewSlide>(next, "PreViewSlide")->IsMiniMized());
}

TEST_F(DkDrugSearchTest, AtcButtonOnlyWithAChooserAndItsCodeBecomesTheText)
{
    auto* atc = test::Control<QPushButton>(frame, "btnAtcDrug");
    // isHidden and not isVisible, because the frame is never shown here and isVisible would be
    // false for the button in either case.
    EXPECT_TRUE(atc->isHidden());
    frame.SetAtcChooser([] { return QStringLiteral("N02BE"); });
    EXPECT_FALSE(atc->isHidden());
    source->searches.clear();
    atc->click();
    EXPECT_EQ(Text()->text(), "N02BE");
    // The chosen code only fills the text field; the user still has to start the search.
    EXPECT_TRUE(source->searches.isEmpty());
}

TEST_F(DkDrugSearchTest, ShowingAndHidingTheFrameSetsTheEditorsButtons)
{
    frame.show();
    EXPECT_FALSE(seek.isEnabled());
    // No row exists yet, so there is nothing to prescribe.
    EXPECT_FALSE(prescribe.isEnabled());
    Search(QStringLiteral("pa"));
    frame.hide();
    EXPECT_TRUE(seek.isEnabled());
    EXPECT_FALSE(prescribe.isEnabled());
    frame.show();
    // The results and the current row survive hiding, so showing the frame again enables the
    // button without a new search.
    EXPECT_TRUE(prescribe.isEnabled());
}

} // namespace
} // namespace qor
