#include "FramePrescriptionSearch.h"

#include "ChildControls.h"
#include "ManualTimers.h"
#include "PreViewSlide.h"
#include "PrescriptionSettings.h"
#include "RegItem.h"
#include "SilOperations.h"
#include "SilStandIn.h"
#include "SilWire.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace sil;
using Frame = TZVPrescriptionSearch;

class DrugSearchTest : public ::testing::Test {
protected:
    DrugSearchTest()
    {
        m_frame.SetProxy(std::make_shared<SilDB2>(std::make_unique<SoapClient>(m_server.EndpointUrl(), kSilNamespace)));
        m_frame.SetButtons(&m_seek, &m_prescribe);
        // One entry per choice, in the order drug id, NPL id, package id; the tests index into it
        // by that order.
        m_frame.SetOnDrugChosen([this](const QString& drugId, const QString& nplId, const QString& nplPackId) {
            m_chosen.append({drugId, nplId, nplPackId});
        });
    }

    void Search(const QString& text)
    {
        // The text goes in first because it enables the button, and click() on a disabled button
        // does nothing. With fewer than three characters the old rows would stay.
        Text()->setText(text);
        test::Control<QPushButton>(m_frame, "btnSearchDrug")->click();
    }

    QLineEdit* Text() const { return test::Control<QLineEdit>(m_frame, "SearchTextDrug"); }
    QTreeWidget* Tree() const { return test::Control<QTreeWidget>(m_frame, "cxTreeList"); }

    // Reads one level only: the children of parent, or the top-level rows when it is null. Order
    // and duplicates are kept, so two rows of one name give two entries.
    QStringList Column(int column, QTreeWidgetItem* parent = nullptr) const
    {
        QStringList texts;
        const int count = parent ? parent->childCount() : Tree()->topLevelItemCount();
        for (int i = 0; i < count; ++i)
            texts.append((parent ? parent->child(i) : Tree()->topLevelItem(i))->text(column));
        return texts;
    }

    QTreeWidgetItem* RowNamed(const QString& name, const QString& strength) const
    {
        for (int i = 0; i < Tree()->topLevelItemCount(); ++i)
            if (Tree()->topLevelItem(i)->text(Frame::ColName) == name &&
                Tree()->topLevelItem(i)->text(Frame::ColStrength) == strength)
                return Tree()->topLevelItem(i);
        return nullptr;
    }

    // Members are destroyed in reverse order. The frame keeps plain pointers to the two buttons
    // and a proxy to the server's address, so all three are declared before it and outlive it.
    SilStandInServer m_server;
    QPushButton m_seek;
    QPushButton m_prescribe;
    Frame m_frame;
    QList<QStringList> m_chosen;
};

// A search text and the names expected in the tree, in row order; name becomes the suffix of the
// test's name.
struct SearchCase {
    const char* name;
    const char* text;
    QStringList names;
};

class DrugSearchTextTest : public DrugSearchTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(DrugSearchTextTest, FindsTheDrugsOfTheText)
{
    Search(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(Column(Frame::ColName), GetParam().names);
}

// "N02" matches as the start of a code and so brings in Tramadol too, while the full "N02BE01"
// gives just the three paracetamol rows. "A1bc" begins like a code, but its third character is no
// digit, so it is searched as a name.
INSTANTIATE_TEST_SUITE_P(
    Texts, DrugSearchTextTest,
    ::testing::Values(
        SearchCase{"ShortAtcCodeIsAPattern", "N02",
                   {"Paracetamol Fictia", "Paracetamol Fictia", "Paracetamol Nordvik", "Tramadol Fictia"}},
        SearchCase{"WholeAtcCodeIsNoPattern", "N02BE01",
                   {"Paracetamol Fictia", "Paracetamol Fictia", "Paracetamol Nordvik"}},
        SearchCase{"NameStartIgnoresCase", "warf", {"Warfarin Nordvik"}},
        SearchCase{"ThirdCharacterNoDigitIsAName", "A1bc", {}},
        SearchCase{"NoMatch", "Zzz", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrugSearchTest, SearchNeedsThreeCharacters)
{
    Text()->setText(QStringLiteral("wa"));
    EXPECT_FALSE(test::Control<QPushButton>(m_frame, "btnSearchDrug")->isEnabled());
    Text()->setText(QStringLiteral("war"));
    EXPECT_TRUE(test::Control<QPushButton>(m_frame, "btnSearchDrug")->isEnabled());
}

TEST_F(DrugSearchTest, DrugRowShowsStrengthFormMakerAndFocusesTheFirstRow)
{
    m_frame.show();
    Search(QStringLiteral("warf"));

    QTreeWidgetItem* row = Tree()->topLevelItem(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(Frame::ColStrength), QStringLiteral("2,5 mg"));
    EXPECT_EQ(row->text(Frame::ColForm), QStringLiteral("Tablett"));
    // ColSubstance holds the maker in a drug row; with articles shown the same column holds the
    // package size.
    EXPECT_EQ(row->text(Frame::ColSubstance), QStringLiteral("Nordvik Pharma AB"));
    EXPECT_EQ(m_frame.FocusedDrugID(), SilCatalogue::DemoDrugId(5));
    EXPECT_TRUE(test::Control<QPushButton>(m_frame, "btnSameAtcDrug")->isEnabled());
    EXPECT_TRUE(m_prescribe.isEnabled());
    EXPECT_FALSE(m_seek.isEnabled());
}

TEST_F(DrugSearchTest, NothingFoundDisablesSameAtcAndPrescribe)
{
    m_frame.show();
    Search(QStringLiteral("warf"));
    // The first search leaves a focused row, so the disabled buttons below result from the empty
    // second search and not from the initial state.
    Search(QStringLiteral("A1bc"));

    // Zero calls prove that "A1bc" took the name route.
    EXPECT_EQ(m_server.CallsOf(op::kGetDrugsByAtcCode), 0);
    EXPECT_FALSE(test::Control<QPushButton>(m_frame, "btnSameAtcDrug")->isEnabled());
    EXPECT_FALSE(m_prescribe.isEnabled());
}

TEST_F(DrugSearchTest, ShowArticlesListsPackagesWithTheirSizeAndPrice)
{
    // Ticked before searching, so the single warfarin drug comes back as two top-level package
    // rows that repeat its name.
    test::Control<QCheckBox>(m_frame, "cbSearchArticle")->setChecked(true);
    Search(QStringLiteral("warf"));

    EXPECT_EQ(Tree()->headerItem()->text(Frame::ColSubstance), QStringLiteral("Size"));
    EXPECT_EQ(Column(Frame::ColSubstance), (QStringList{"100 tabletter", "200 tabletter"}));
    EXPECT_EQ(Column(Frame::ColName), (QStringList{"Warfarin Nordvik", "Warfarin Nordvik"}));
    EXPECT_EQ(Column(Frame::colPrice).value(0), QStringLiteral("112.00"));
    EXPECT_FALSE(m_frame.FocusedNplPackID().isEmpty());

    // Searching by a whole ATC code clears the tick and brings the maker column back.
    Search(QStringLiteral("B01AA03"));
    EXPECT_FALSE(test::Control<QCheckBox>(m_frame, "cbSearchArticle")->isChecked());
    EXPECT_EQ(Tree()->headerItem()->text(Frame::ColSubstance), QStringLiteral("Manufacturer"));
}

TEST_F(DrugSearchTest, ShowArticlesComesFromTheSettings)
{
    TRegItem tree;
    TZVPrescriptionSettings(PrescriptionSettingsRoot(tree)).SetShowArticles(true);
    m_frame.LoadSettings(PrescriptionSettingsRoot(tree));
    EXPECT_TRUE(test::Control<QCheckBox>(m_frame, "cbSearchArticle")->isChecked());
}

TEST_F(DrugSearchTest, ExpandingADrugRowAddsItsPackagesOnce)
{
    Search(QStringLiteral("Paracetamol Nordvik"));
    QTreeWidgetItem* row = Tree()->topLevelItem(0);
    ASSERT_NE(row, nullptr);

    // Closing and opening again must reuse the children already there: still two packages and a
    // single server call.
    row->setExpanded(true);
    row->setExpanded(false);
    row->setExpanded(true);

    // Package rows use the columns differently from drug rows: the form column holds the kind of
    // package and the strength column its size.
    EXPECT_EQ(Column(Frame::ColForm, row), (QStringList{"Blister", "Burk"}));
    EXPECT_EQ(Column(Frame::ColStrength, row), (QStringList{"20 tabletter", "40 tabletter"}));
    // The image index is kept under Qt::UserRole, while the flag in ColInterch is kept under
    // Qt::UserRole + 1.
    EXPECT_EQ(row->child(0)->data(Frame::ColInterchangeable, Qt::UserRole).toInt(), kInterchangeableImage);
    EXPECT_FALSE(row->child(0)->data(Frame::ColInterch, Qt::UserRole + 1).toBool());
    EXPECT_EQ(m_server.CallsOf(op::kGetDrugArticlesByNplId), 1);
}

struct InterchangeCase {
    const char* name;
    const char* menuItem;
    int rows;
};

class DrugSearchInterchangeTest : public DrugSearchTest, public ::testing::WithParamInterface<InterchangeCase> {};

// The menu item picks the grouping and must be checked before the click. The search text stays as
// typed, although the rows are replaced.
TEST_P(DrugSearchInterchangeTest, FindsTheDrugsOfTheChosenGroup)
{
    Search(QStringLiteral("Paracetamol Nordvik"));
    test::Control<QAction>(m_frame, GetParam().menuItem)->setChecked(true);
    auto* button = test::Control<QToolButton>(m_frame, "btnInterCh");
    // Stops here if the button is disabled, since the click would then do nothing and the count
    // would be that of the name search.
    ASSERT_TRUE(button->isEnabled());

    button->click();

    EXPECT_EQ(Tree()->topLevelItemCount(), GetParam().rows);
    EXPECT_EQ(Text()->text(), QStringLiteral("Paracetamol Nordvik"));
}

INSTANTIATE_TEST_SUITE_P(Groups, DrugSearchInterchangeTest,
                         ::testing::Values(InterchangeCase{"Substance", "miSubstance", 3},
                                           InterchangeCase{"Strength", "miStrength", 2},
                                           InterchangeCase{"Form", "miForm", 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// The focused drug's code replaces the typed name and is then searched as a whole code, leaving
// one row.
TEST_F(DrugSearchTest, SameAtcSearchesTheFocusedDrugsCode)
{
    Search(QStringLiteral("Citalopram"));
    test::Control<QPushButton>(m_frame, "btnSameAtcDrug")->click();

    EXPECT_EQ(Text()->text(), QStringLiteral("N06AB04"));
    EXPECT_EQ(Column(Frame::ColName), QStringList{"Citalopram Fictia"});
}

TEST_F(DrugSearchTest, ChoosingARowHandsItsIds)
{
    Search(QStringLiteral("warf"));
    QTreeWidgetItem* row = Tree()->topLevelItem(0);
    // The package rows are added on expanding, so child(0) exists only after this.
    row->setExpanded(true);
    emit Tree()->itemActivated(row, 0);
    // The package row is made current before it is activated, so focus and activated row agree.
    Tree()->setCurrentItem(row->child(0));
    emit Tree()->itemActivated(row->child(0), 0);

    ASSERT_EQ(m_chosen.size(), 2);
    // A drug row has no package, so its third id is empty; the package row below fills it.
    EXPECT_EQ(m_chosen[0], (QStringList{SilCatalogue::DemoDrugId(5), row->text(Frame::ColNplID), QString()}));
    EXPECT_EQ(m_chosen[1][2], row->child(0)->text(Frame::ColNplPackID));
    EXPECT_FALSE(m_chosen[1][2].isEmpty());
}

TEST_F(DrugSearchTest, InformationStripLoadsAfterTheDelayOnlyWhileOpen)
{
    test::ManualTimers timers;
    auto* preview = test::Control<TZVPreViewSlide>(m_frame, "PreViewSlideSearch");
    auto* info = test::Control<QTextBrowser>(m_frame, "RichViewSearch");
    Search(QStringLiteral("warf"));
    timers.Advance(Frame::kInfoDelayMs);
    // The strip is still minimized, so even the full delay fetches nothing.
    EXPECT_EQ(m_server.CallsOf(op::kGetDrugByDrugId), 0);

    preview->Button()->SetMiniMized(false);
    Search(QStringLiteral("warf"));
    // The search has already focused the first row, and setting the same current item again
    // signals no change. Clearing it first makes the next line a real focus change.
    Tree()->setCurrentItem(nullptr);
    Tree()->setCurrentItem(Tree()->topLevelItem(0));
    // At 499 ms the strip is still empty; the one further millisecond reaches the delay of 500 and
    // fills it.
    timers.Advance(Frame::kInfoDelayMs - 1);
    EXPECT_TRUE(info->toPlainText().isEmpty());
    timers.Advance(1);

    const QString text = info->toPlainText();
    // Label and value are separate table cells, which plain text puts on separate lines.
    EXPECT_TRUE(text.contains(QStringLiteral("Interaction status:\nKnown interactions"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ATC code:\nB01AA03 "))) << text.toStdString();
}

} // namespace
} // namespace qor
