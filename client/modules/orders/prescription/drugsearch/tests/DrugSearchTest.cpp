#include "FramePrescriptionSearch.h"
#include "ImageModules.h"

#include "ChildControls.h"
#include "TemplateRows.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "LoopbackPorts.h"
#include "ManualTimers.h"
#include "PreViewSlide.h"
#include "PrescriptionSettings.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"
#include "SilOperations.h"
#include "SilStandIn.h"
#include "SilWire.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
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

// The frame works with the server's address and with pointers to the two buttons. These are
// declared before the frame, so they exist when it is set up and are destroyed after it.
class DrugSearchTest : public ::testing::Test {
protected:
    DrugSearchTest()
    {
        m_frame.SetProxy(std::make_shared<SilDB2>(std::make_unique<SoapClient>(m_server.EndpointUrl(), kSilNamespace)));
        m_frame.SetButtons(&m_seek, &m_prescribe);
        m_frame.SetOnDrugChosen([this](const QString& drugId, const QString& nplId, const QString& nplPackId) {
            m_chosen.append({drugId, nplId, nplPackId});
        });
    }

    // Goes through the button as a user would. A click on a disabled button does nothing, so a
    // text of fewer than three characters would leave the earlier results in place.
    void Search(const QString& text)
    {
        Text()->setText(text);
        test::Control<QPushButton>(m_frame, "btnSearchDrug")->click();
    }

    QLineEdit* Text() const { return test::Control<QLineEdit>(m_frame, "SearchTextDrug"); }
    QTreeWidget* Tree() const { return test::Control<QTreeWidget>(m_frame, "cxTreeList"); }

    // The texts of one column in display order: of the top rows without a parent, else of the
    // direct children of parent. Rows deeper down are not included.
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

    SilStandInServer m_server;
    QPushButton m_seek;
    QPushButton m_prescribe;
    Frame m_frame;
    // One entry per chosen row: drug ID, NPL ID and NPL package ID, in that order.
    QList<QStringList> m_chosen;
};

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The expected names are compared in row order, with duplicates.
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

// Together the cases fix how a text is understood. "N02" also finds Tramadol, while the full code
// "N02BE01" leaves only the three paracetamol rows. "A1bc" has a letter in third place and is
// searched as a name, which no drug has. Paracetamol Fictia is listed twice because two rows carry
// that name.
INSTANTIATE_TEST_SUITE_P(
    Texts, DrugSearchTextTest,
    ::testing::Values(
        SearchCase{"ShortAtcCodeIsAPattern",
                   "N02",
                   {"Paracetamol Fictia", "Paracetamol Fictia", "Paracetamol Nordvik", "Tramadol Fictia"}},
        SearchCase{"WholeAtcCodeIsNoPattern", "N02BE01", {"Paracetamol Fictia", "Paracetamol Fictia", "Paracetamol Nordvik"}},
        SearchCase{"NameStartIgnoresCase", "warf", {"Warfarin Nordvik"}}, SearchCase{"ThirdCharacterNoDigitIsAName", "A1bc", {}},
        SearchCase{"NoMatch", "Zzz", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit lies between two and three characters: "wa" keeps the button disabled, "war" enables
// it.
TEST_F(DrugSearchTest, SearchNeedsThreeCharacters)
{
    Text()->setText(QStringLiteral("wa"));
    EXPECT_FALSE(test::Control<QPushButton>(m_frame, "btnSearchDrug")->isEnabled());
    Text()->setText(QStringLiteral("war"));
    EXPECT_TRUE(test::Control<QPushButton>(m_frame, "btnSearchDrug")->isEnabled());
}

TEST_F(DrugSearchTest, SearchIsTheDefaultButtonOnlyWhileTheTextHasTheFocus)
{
    m_frame.show();
    // Qt gives the keyboard focus only to widgets of the active window, so without this step
    // setFocus() would not make the button the default.
    QApplication::setActiveWindow(&m_frame);
    auto* search = test::Control<QPushButton>(m_frame, "btnSearchDrug");
    Text()->setFocus();
    EXPECT_TRUE(search->isDefault());
    Tree()->setFocus();
    EXPECT_FALSE(search->isDefault()) << "the results took the focus";
    Text()->setFocus();
    Text()->setText(QStringLiteral("war"));
    EXPECT_TRUE(search->isDefault()) << "typing keeps it";
}

// One warfarin drug is found and focused without a click, which is why its ID can be read at once
// and the buttons that need a row are enabled.
TEST_F(DrugSearchTest, DrugRowShowsStrengthFormMakerAndFocusesTheFirstRow)
{
    m_frame.show();
    Search(QStringLiteral("warf"));

    QTreeWidgetItem* row = Tree()->topLevelItem(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(Frame::ColStrength), QStringLiteral("2,5 mg"));
    EXPECT_EQ(row->text(Frame::ColForm), QStringLiteral("Tablett"));
    // The column holds the manufacturer while drugs are listed; with articles listed the same
    // column holds the package size.
    EXPECT_EQ(row->text(Frame::ColSubstance), QStringLiteral("Nordvik Pharma AB"));
    EXPECT_EQ(m_frame.FocusedDrugID(), SilCatalogue::DemoDrugId(5));
    EXPECT_TRUE(test::Control<QPushButton>(m_frame, "btnSameAtcDrug")->isEnabled());
    EXPECT_TRUE(m_prescribe.isEnabled());
    EXPECT_FALSE(m_seek.isEnabled());
}

// The first search is needed to enable both buttons; otherwise the test would pass on their
// initial state alone. The second text finds nothing and must take the focused row away again.
TEST_F(DrugSearchTest, NothingFoundDisablesSameAtcAndPrescribe)
{
    m_frame.show();
    Search(QStringLiteral("warf"));
    Search(QStringLiteral("A1bc"));

    EXPECT_EQ(m_server.CallsOf(op::kGetDrugsByAtcCode), 0);
    EXPECT_FALSE(test::Control<QPushButton>(m_frame, "btnSameAtcDrug")->isEnabled());
    EXPECT_FALSE(m_prescribe.isEnabled());
}

// With the box checked, each package is a top row of its own, so the one warfarin drug gives two
// rows of the same name that differ in size.
TEST_F(DrugSearchTest, ShowArticlesListsPackagesWithTheirSizeAndPrice)
{
    test::Control<QCheckBox>(m_frame, "cbSearchArticle")->setChecked(true);
    Search(QStringLiteral("warf"));

    EXPECT_EQ(Tree()->headerItem()->text(Frame::ColSubstance), QStringLiteral("Size"));
    EXPECT_EQ(Column(Frame::ColSubstance), (QStringList{"100 tabletter", "200 tabletter"}));
    EXPECT_EQ(Column(Frame::ColName), (QStringList{"Warfarin Nordvik", "Warfarin Nordvik"}));
    // value(0) gives an empty text when there are no rows, so a failed search ends in a failed
    // comparison and not in an access out of range.
    EXPECT_EQ(Column(Frame::colPrice).value(0), QStringLiteral("112.00"));
    EXPECT_FALSE(m_frame.FocusedNplPackID().isEmpty());

    // A search by ATC code lists drugs, not articles: it clears the box by itself and puts the
    // column heading back.
    Search(QStringLiteral("B01AA03"));
    EXPECT_FALSE(test::Control<QCheckBox>(m_frame, "cbSearchArticle")->isChecked());
    EXPECT_EQ(Tree()->headerItem()->text(Frame::ColSubstance), QStringLiteral("Manufacturer"));
}

TEST_F(DrugSearchTest, ShowArticlesComesFromTheSettings)
{
    TRegItem tree;
    // The settings object is only a view on the tree: the value written through this temporary is
    // still there when the frame reads the same root.
    TZVPrescriptionSettings(PrescriptionSettingsRoot(tree)).SetShowArticles(true);
    m_frame.LoadSettings(PrescriptionSettingsRoot(tree));
    EXPECT_TRUE(test::Control<QCheckBox>(m_frame, "cbSearchArticle")->isChecked());
}

// Packages are fetched when a drug row is first expanded. Expanding it a second time must neither
// add the two children again nor call the server, hence the single call at the end.
TEST_F(DrugSearchTest, ExpandingADrugRowAddsItsPackagesOnce)
{
    Search(QStringLiteral("Paracetamol Nordvik"));
    QTreeWidgetItem* row = Tree()->topLevelItem(0);
    ASSERT_NE(row, nullptr);

    row->setExpanded(true);
    row->setExpanded(false);
    row->setExpanded(true);

    // A package row uses the drug columns in its own way: the form column names the kind of
    // package and the strength column its size.
    EXPECT_EQ(Column(Frame::ColForm, row), (QStringList{"Blister", "Burk"}));
    EXPECT_EQ(Column(Frame::ColStrength, row), (QStringList{"20 tabletter", "40 tabletter"}));
    EXPECT_EQ(row->child(0)->data(Frame::ColInterchangeable, Qt::UserRole).toInt(), kInterchangeableImage);
    EXPECT_FALSE(row->child(0)->data(Frame::ColInterch, Qt::UserRole + 1).toBool());
    EXPECT_EQ(m_server.CallsOf(op::kGetDrugArticlesByNplId), 1);
}

// menuItem is the object name of the action that selects the group, and rows the number of top
// rows expected after the search.
struct InterchangeCase {
    const char* name;
    const char* menuItem;
    int rows;
};

class DrugSearchInterchangeTest : public DrugSearchTest, public ::testing::WithParamInterface<InterchangeCase> {};

TEST_P(DrugSearchInterchangeTest, FindsTheDrugsOfTheChosenGroup)
{
    Search(QStringLiteral("Paracetamol Nordvik"));
    // The group must be chosen before the click, since the click searches with the group that is
    // checked at that moment.
    test::Control<QAction>(m_frame, GetParam().menuItem)->setChecked(true);
    auto* button = test::Control<QToolButton>(m_frame, "btnInterCh");
    // A click on a disabled button would be ignored, and the row count would then be that of the
    // first search.
    ASSERT_TRUE(button->isEnabled());

    button->click();

    EXPECT_EQ(Tree()->topLevelItemCount(), GetParam().rows);
    // The group search works from the focused drug and leaves the typed text alone, unlike the
    // search for the same ATC code.
    EXPECT_EQ(Text()->text(), QStringLiteral("Paracetamol Nordvik"));
}

INSTANTIATE_TEST_SUITE_P(Groups, DrugSearchInterchangeTest,
                         ::testing::Values(InterchangeCase{"Substance", "miSubstance", 3},
                                           InterchangeCase{"Strength", "miStrength", 2}, InterchangeCase{"Form", "miForm", 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// The button takes the code from the focused row, writes it into the search field and searches at
// once, so both the text and the rows change.
TEST_F(DrugSearchTest, SameAtcSearchesTheFocusedDrugsCode)
{
    Search(QStringLiteral("Citalopram"));
    test::Control<QPushButton>(m_frame, "btnSameAtcDrug")->click();

    EXPECT_EQ(Text()->text(), QStringLiteral("N06AB04"));
    EXPECT_EQ(Column(Frame::ColName), QStringList{"Citalopram Fictia"});
}

TEST_F(DrugSearchTest, AtcButtonPutsThePickedCodeInTheTextWithoutSearching)
{
    auto* atc = test::Control<QPushButton>(m_frame, "btnAtcDrug");
    EXPECT_TRUE(atc->isHidden());
    QString picked = QStringLiteral("N06AB04");
    // The chooser holds a reference to picked, so changing the variable later changes what the
    // next click returns.
    m_frame.SetAtcChooser([&picked] { return picked; });
    EXPECT_FALSE(atc->isHidden());
    Search(QStringLiteral("warf"));

    atc->click();
    EXPECT_EQ(Text()->text(), QStringLiteral("N06AB04"));
    // Neither a call by ATC code nor a change of the rows is allowed here: the warfarin row of the
    // earlier search is still shown beside the new text.
    EXPECT_EQ(m_server.CallsOf(op::kGetDrugsByAtcCode), 0);
    EXPECT_EQ(Tree()->topLevelItem(0)->text(Frame::ColStrength), QStringLiteral("2,5 mg"));
    // An empty code stands for a cancelled choice and must keep the text from the pick before.
    picked.clear();
    atc->click();
    EXPECT_EQ(Text()->text(), QStringLiteral("N06AB04"));

    test::Control<QPushButton>(m_frame, "btnSearchDrug")->click();
    EXPECT_EQ(Column(Frame::ColName), QStringList{"Citalopram Fictia"});
}

// A drug row hands over an empty package ID, a package row its own. The signal is emitted
// directly, which stands for the user activating the row.
TEST_F(DrugSearchTest, ChoosingARowHandsItsIds)
{
    Search(QStringLiteral("warf"));
    QTreeWidgetItem* row = Tree()->topLevelItem(0);
    row->setExpanded(true);
    emit Tree()->itemActivated(row, 0);
    Tree()->setCurrentItem(row->child(0));
    emit Tree()->itemActivated(row->child(0), 0);

    ASSERT_EQ(m_chosen.size(), 2);
    EXPECT_EQ(m_chosen[0], (QStringList{SilCatalogue::DemoDrugId(5), row->text(Frame::ColNplID), QString()}));
    EXPECT_EQ(m_chosen[1][2], row->child(0)->text(Frame::ColNplPackID));
    EXPECT_FALSE(m_chosen[1][2].isEmpty());
}

// The strip asks the server for details only while it is open, and only after a row has stayed
// focused for the whole delay. The first half runs the delay out with the strip minimized and
// expects no call.
TEST_F(DrugSearchTest, InformationStripLoadsAfterTheDelayOnlyWhileOpen)
{
    test::ManualTimers timers;
    auto* preview = test::Control<TZVPreViewSlide>(m_frame, "PreViewSlideSearch");
    auto* info = test::Control<QTextBrowser>(m_frame, "RichViewSearch");
    Search(QStringLiteral("warf"));
    timers.Advance(Frame::kSummaryDelayMs);
    EXPECT_EQ(m_server.CallsOf(op::kGetDrugByDrugId), 0);

    preview->Button()->SetMiniMized(false);
    Search(QStringLiteral("warf"));
    // The search has already focused the first row, and setting the same item again would signal
    // no change. Clearing it first makes the next line a real change of focus.
    Tree()->setCurrentItem(nullptr);
    Tree()->setCurrentItem(Tree()->topLevelItem(0));
    // Stopping one millisecond short and then adding it pins the delay to exactly kSummaryDelayMs.
    timers.Advance(Frame::kSummaryDelayMs - 1);
    EXPECT_TRUE(info->toPlainText().isEmpty());
    timers.Advance(1);

    const QString text = info->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Interaction status:\nKnown interactions"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ATC code:\nB01AA03 "))) << text.toStdString();
    // Warfarin's control class "1" marks it with image 1.
    EXPECT_TRUE(info->document()->toHtml().contains(QStringLiteral("controlclass1"))) << "no control class mark";
}

} // namespace
} // namespace qor

namespace qor {
namespace {

// Lists 7 (the user's, 42), 8 (common) and 9 (another user's); list 7 holds a folder with two
// templates of demo drugs and a template at the top, the others nothing.
class FakeTemplates final : public TZVTemplateSource {
public:
    // The fake returns the lists unsorted and unfiltered, so that order and choice have to come
    // from the frame.
    FacadeDataSet GetTemplateLists(int userId) override
    {
        askedUser = userId;
        auto rows = std::make_unique<DataSet>();
        rows->AddFieldDef({QStringLiteral("ListID"), FieldType::Integer});
        rows->AddFieldDef({QStringLiteral("Name")});
        rows->AddFieldDef({QStringLiteral("UserID"), FieldType::Integer});
        // The user's own list comes last and another user's list is among the rows. From the order
        // 8, 9, 7 the frame must make 7, 8 and drop 9; an owner of 0 marks a common list.
        for (const auto& [id, name, owner] : {std::tuple{8, "Common", 0}, std::tuple{9, "Other", 5}, std::tuple{7, "Mine", 42}}) {
            rows->Append();
            rows->FieldByName(QStringLiteral("ListID")).SetAsInteger(id);
            rows->FieldByName(QStringLiteral("Name")).SetAsString(QLatin1String(name));
            rows->FieldByName(QStringLiteral("UserID")).SetAsInteger(owner);
            rows->Post();
        }
        return rows;
    }

    // Only the exact text ",7," gives rows, so a missing comma or two lists asked for together
    // would show up as an empty tree.
    FacadeDataSet GetTemplateItems(const QString& listIds) override
    {
        askedLists.append(listIds);
        auto rows = test::EmptyTemplateRows();
        if (listIds != QLatin1String(",7,"))
            return rows;
        const auto add = [&](int id, int parent, bool folder, const char* name, const QString& drugId) {
            test::AddTemplateRow(*rows, id, parent, folder, QLatin1String(name), drugId);
        };
        // Grouped, this gives two top nodes, Pain with two children and Warfarin. Flat, it gives
        // three, since the folder is left out: Ibuprofen, Paracetamol, Warfarin.
        add(1, 0, true, "Pain", {});
        add(2, 1, false, "Paracetamol", sil::SilCatalogue::DemoDrugId(1));
        add(3, 1, false, "Ibuprofen", sil::SilCatalogue::DemoDrugId(4));
        add(4, 0, false, "Warfarin", sil::SilCatalogue::DemoDrugId(5));
        return rows;
    }

    // Answers for whatever ID is asked, with the ID in the name, so that a test can tell a node
    // filled from here from one filled by GetTemplateItems.
    FacadeDataSet GetTemplateItem(int itemId) override
    {
        askedItems.append(itemId);
        auto rows = test::EmptyTemplateRows();
        rows->AddFieldDef({QStringLiteral("Iteration"), FieldType::Integer});
        rows->AddFieldDef({QStringLiteral("IterationInterval"), FieldType::Integer});
        rows->AddFieldDef({QStringLiteral("IterationIntervalPeriod")});
        test::AddTemplateRow(*rows, itemId, 0, false, QStringLiteral("Renamed %1").arg(itemId), QStringLiteral("dX"));
        // The helper has already added the row, so it is opened again to set the remaining fields.
        // Iteration 3 with interval 2 and period "W" is later shown as "3, interval 2 weeks".
        rows->Edit();
        rows->FieldByName(QStringLiteral("DrugName")).SetAsString(QStringLiteral("Waran"));
        rows->FieldByName(QStringLiteral("Strength")).SetAsString(QStringLiteral("2,5 mg"));
        rows->FieldByName(QStringLiteral("Form")).SetAsString(QStringLiteral("Tablett"));
        rows->FieldByName(QStringLiteral("Iteration")).SetAsInteger(3);
        rows->FieldByName(QStringLiteral("IterationInterval")).SetAsInteger(2);
        rows->FieldByName(QStringLiteral("IterationIntervalPeriod")).SetAsString(QStringLiteral("W"));
        rows->Post();
        return rows;
    }

    // -1 means that the lists were not asked for yet.
    int askedUser = -1;
    QStringList askedLists;
    QList<int> askedItems;
};

// Setting the source reads the lists for user 42 at once, while the items wait until the template
// tab is first opened. The fake is shared with the frame, so a test can see what was asked.
class TemplateTabTest : public DrugSearchTest {
protected:
    TemplateTabTest()
    {
        m_frame.SetTemplateSource(m_templates, 42);
        m_frame.SetOnTemplateChosen([this](int itemId) { m_chosenTemplates.append(itemId); });
    }

    QTreeWidget* Templates() const { return test::Control<QTreeWidget>(m_frame, "cxTreeListTemplate"); }
    QComboBox* Lists() const { return test::Control<QComboBox>(m_frame, "cmbTemplateGroupCx"); }

    std::shared_ptr<FakeTemplates> m_templates = std::make_shared<FakeTemplates>();
    QList<int> m_chosenTemplates;
};

TEST_F(TemplateTabTest, OwnListsComeFirstThenTheCommonOnes)
{
    EXPECT_EQ(m_templates->askedUser, 42);
    ASSERT_EQ(Lists()->count(), 2);
    EXPECT_EQ(Lists()->itemText(0), QStringLiteral("Mine"));
    EXPECT_EQ(Lists()->itemData(0, Qt::UserRole).toInt(), Frame::kOwnListImage);
    EXPECT_EQ(Lists()->itemText(1), QStringLiteral("Common"));
    EXPECT_EQ(Lists()->itemData(1, Qt::UserRole).toInt(), Frame::kCommonListImage);
    // Each list shows the picture of its kind.
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    const ImageList& images = ImageModule2().Common_Images16();
    // Two null icons would give equal pictures, so the comparisons below mean something only once
    // an icon is known to exist.
    ASSERT_FALSE(Lists()->itemIcon(0).isNull());
    EXPECT_EQ(picture(Lists()->itemIcon(0)), picture(images.GetIcon(Frame::kOwnListImage)));
    EXPECT_EQ(picture(Lists()->itemIcon(1)), picture(images.GetIcon(Frame::kCommonListImage)));
    // Rules out that both kinds show the same picture, which the two comparisons above could not
    // notice.
    EXPECT_NE(picture(Lists()->itemIcon(0)), picture(Lists()->itemIcon(1)));
}

TEST_F(TemplateTabTest, FirstVisitLoadsTheChosenListGroupedWithRecommendedDrugs)
{
    // Grouping is set before the first visit, so the one load that follows already builds the tree
    // with its folder.
    test::Control<QCheckBox>(m_frame, "cbShowTemplateTree")->setChecked(true);
    test::Control<QTabWidget>(m_frame, "PageControl1")->setCurrentIndex(1);

    EXPECT_EQ(m_templates->askedLists, QStringList{",7,"});
    ASSERT_EQ(Templates()->topLevelItemCount(), 2);
    QTreeWidgetItem* pain = Templates()->topLevelItem(0);
    EXPECT_EQ(pain->text(Frame::ColTmplName), QStringLiteral("Pain"));
    // Folders cannot be selected, so they do not end up among the templates that are chosen.
    EXPECT_FALSE(pain->flags() & Qt::ItemIsSelectable);
    ASSERT_EQ(pain->childCount(), 2);
    // Ibuprofen Fictia has a recommended article, Warfarin Nordvik none.
    EXPECT_EQ(pain->child(0)->data(Frame::ColTmplRecommended, Qt::UserRole).toInt(), kRecommendedImage);
    EXPECT_FALSE(Templates()->topLevelItem(1)->data(Frame::ColTmplIsRecommended, Qt::UserRole + 1).toBool());

    // Once the tab is open, another list is loaded as soon as it is picked. List 8 has no items,
    // so the nodes of list 7 must be gone.
    Lists()->setCurrentIndex(1);
    EXPECT_EQ(m_templates->askedLists.last(), QStringLiteral(",8,"));
    EXPECT_EQ(Templates()->topLevelItemCount(), 0);
}

TEST_F(TemplateTabTest, ThreeSelectedTemplatesAreChosenOneByOne)
{
    test::Control<QTabWidget>(m_frame, "PageControl1")->setCurrentIndex(1);
    ASSERT_EQ(Templates()->topLevelItemCount(), 3); // flat: the templates alone
    for (int i = 0; i < 3; ++i)
        Templates()->topLevelItem(i)->setSelected(true);
    // NoUpdate moves the current item without touching the selection; otherwise the three selected
    // rows could shrink to one.
    Templates()->setCurrentItem(Templates()->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);

    // One activation of a single row reports every selected template, each through its own call of
    // the callback.
    emit Templates()->itemActivated(Templates()->topLevelItem(0), 0);

    EXPECT_EQ(m_chosenTemplates.size(), 3);
    EXPECT_EQ(m_frame.SelectedTemplateCount(), 3);
    // With three selected the valid indexes are 0 to 2; an index past the end gives -1.
    EXPECT_EQ(m_frame.SelectedTemplateItemID(3), -1);
    EXPECT_EQ(m_frame.FocusedTemplateItemID(), Templates()->topLevelItem(0)->text(Frame::ColTmplItemID).toInt());
}

// The two buttons follow different rules. Prescribe depends on the focused node of the open tab,
// whereas the seek button is enabled by hiding the frame and is left as it is when the frame
// returns on the template tab.
TEST_F(TemplateTabTest, PrescribeFollowsTheFocusedTemplateAndSeekKeepsItsStateOnTheTemplateTab)
{
    m_frame.show();
    test::Control<QCheckBox>(m_frame, "cbShowTemplateTree")->setChecked(true);
    test::Control<QTabWidget>(m_frame, "PageControl1")->setCurrentIndex(1);
    ASSERT_EQ(Templates()->topLevelItemCount(), 2);
    QTreeWidgetItem* folder = Templates()->topLevelItem(0);
    ASSERT_EQ(folder->childCount(), 2);

    Templates()->setCurrentItem(folder->child(0));
    EXPECT_TRUE(m_prescribe.isEnabled()) << "a template with no search row";
    Templates()->setCurrentItem(folder);
    EXPECT_FALSE(m_prescribe.isEnabled()) << "a folder";

    m_frame.hide();
    EXPECT_TRUE(m_seek.isEnabled());
    Templates()->setCurrentItem(folder->child(1));
    m_frame.show();
    EXPECT_TRUE(m_seek.isEnabled()) << "the template tab keeps the state of See&k";
    EXPECT_TRUE(m_prescribe.isEnabled());

    // No search was made in this test, so the search tab has no row to prescribe and the focused
    // template no longer counts.
    test::Control<QTabWidget>(m_frame, "PageControl1")->setCurrentIndex(0);
    EXPECT_FALSE(m_prescribe.isEnabled()) << "no focused search row";
}

TEST_F(TemplateTabTest, TemplateStripShowsTheFocusedTemplateAfterTheDelay)
{
    test::ManualTimers timers;
    test::Control<QTabWidget>(m_frame, "PageControl1")->setCurrentIndex(1);
    test::Control<TZVPreViewSlide>(m_frame, "PreViewSlideTemplate")->Button()->SetMiniMized(false);
    // The flat list is sorted by name, so index 2 is Warfarin, item 4.
    Templates()->setCurrentItem(Templates()->topLevelItem(2));
    timers.Advance(Frame::kSummaryDelayMs);

    const QString text = test::Control<QTextBrowser>(m_frame, "RichViewTemplate")->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Drug:\nWaran 2,5 mg Tablett"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Dosage:\n1 tablett vid behov"))) << text.toStdString();
    // The dispensing fields exist only in the answer of GetTemplateItem, so this text shows that
    // the strip reads the single item and not the rows of the list.
    EXPECT_TRUE(text.contains(QStringLiteral("Dispenses:\n3, interval 2 weeks"))) << text.toStdString();
}

TEST_F(TemplateTabTest, RefreshFillsTheNodeAgainAndReloadKeepsTheList)
{
    test::Control<QTabWidget>(m_frame, "PageControl1")->setCurrentIndex(1);
    // Only the one item is read again, and its node takes the new name in place; the list itself
    // is not reloaded.
    m_frame.RefreshTemplateItem(4);
    EXPECT_EQ(m_templates->askedItems, QList<int>{4});
    EXPECT_EQ(Templates()->findItems(QStringLiteral("Renamed 4"), Qt::MatchExactly).size(), 1);
    // Item 99 has no node in the tree, so the recorded calls must stay as they were.
    m_frame.RefreshTemplateItem(99);
    EXPECT_EQ(m_templates->askedItems, QList<int>{4}) << "no node, no call";

    Lists()->setCurrentIndex(1);
    // Reloading reads the lists anew, which could put the choice back to the first entry; the
    // second one must stay chosen.
    m_frame.ReloadTemplates();
    EXPECT_EQ(Lists()->currentIndex(), 1);
    EXPECT_EQ(m_templates->askedLists.last(), QStringLiteral(",8,"));
}

TEST_F(TemplateTabTest, SettingsChooseTheListAndTheTab)
{
    TRegItem tree;
    TZVPrescriptionSettings settings(PrescriptionSettingsRoot(tree));
    settings.SetSelectedTemplateList(8);
    settings.SetSelectedSearchTab(1);
    settings.SetShowTemplateGroups(false);

    m_frame.LoadSettings(PrescriptionSettingsRoot(tree));

    EXPECT_EQ(Lists()->currentText(), QStringLiteral("Common"));
    EXPECT_EQ(test::Control<QTabWidget>(m_frame, "PageControl1")->currentIndex(), 1);
    // The single entry shows the order of work: the stored list is chosen before the tab opens.
    // The other way round, ",7," would have been loaded first.
    EXPECT_EQ(m_templates->askedLists, QStringList{",8,"});
}

} // namespace
} // namespace qor

namespace qor {
namespace {

TEST(DrugSearchPreviewStateTest, PreviewStateAndTemplateChoicesAreKeptWhenTheFrameGoes)
{
    const QString path = QStringLiteral("IniUser\\Module\\miPrescription");
    TRegItem tree;
    TRegItem moduleSettings;
    {
        // The frame lives only in this block while both trees are declared outside it, so they are
        // still there when it is destroyed and can be read afterwards.
        TZVPrescriptionSearch frame;
        frame.LoadSettings(&moduleSettings);
        frame.LoadPreviewState(&tree, path);
        auto* preview = test::Control<TZVPreViewSlide>(frame, "PreViewSlideSearch");
        EXPECT_TRUE(preview->IsMiniMized()) << "minimized while nothing is stored";
        preview->Button()->SetMiniMized(false);
        test::Control<QCheckBox>(frame, "cbShowTemplateTree")->setChecked(false);
    }
    const TRegItem* stored = nullptr;
    ASSERT_TRUE(tree.TryFind(path + QStringLiteral("\\SearchPreview"), stored));
    // The open strip is stored as "0", so the value tells whether it is minimized.
    EXPECT_EQ(stored->GetValueText(), QStringLiteral("0"));
    EXPECT_FALSE(TZVPrescriptionSettings(&moduleSettings).GetShowTemplateGroups());

    // A second frame reads the same path and must come up with the strip open, although a frame
    // without a stored state starts minimized.
    TZVPrescriptionSearch again;
    again.LoadPreviewState(&tree, path);
    EXPECT_FALSE(test::Control<TZVPreViewSlide>(again, "PreViewSlideSearch")->IsMiniMized());
}

// A failed connection must end in one error message and an empty tree, with no exception leaving
// the click.
TEST_F(DrugSearchTest, AnUnreachableDrugDatabaseIsToldAndTheSearchStaysUsable)
{
    const QString unreachable = QStringLiteral("http://127.0.0.1:%1/sil").arg(test::FreeLoopbackPort());
    m_frame.SetProxy(std::make_shared<SilDB2>(std::make_unique<SoapClient>(unreachable, kSilNamespace)));
    test::ScriptedDialogs dialogs;
    // The answer is queued before the search, because the message box appears while the click is
    // still running.
    dialogs.AnswerMessage(mrOk);
    EXPECT_NO_THROW(Search(QStringLiteral("warf")));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_EQ(Tree()->topLevelItemCount(), 0);

    // The same frame gets a working connection again, which shows that the failure left nothing
    // behind that blocks later searches.
    m_frame.SetProxy(std::make_shared<SilDB2>(std::make_unique<SoapClient>(m_server.EndpointUrl(), kSilNamespace)));
    Search(QStringLiteral("warf"));
    EXPECT_GT(Tree()->topLevelItemCount(), 0) << "the next search runs as usual";
}

} // namespace
} // namespace qor
