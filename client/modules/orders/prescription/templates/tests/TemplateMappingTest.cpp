/*
 * These tests pin how a drug template and its stored item row map to each other, and when the
 * template frame offers its update link. ItemRow builds a one-row DataSet in the store's layout;
 * TemplateFromItemRow reads it into a template and WriteTemplateToItemRow writes a template back
 * into a row that the test has put in edit mode. The link tests give a frame an admin level and a
 * template, click both labels and compare the item ids handed to OnManageTemplate.
 */
#include "FrameManageTemplate.h"
#include "PrescriptionSvTemplate.h"

#include "DataSet.h"
#include "DataSetRows.h"
#include "FieldDefBuilders.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

// An item row with the store's fields, as GetTemplateItem gives it.
std::unique_ptr<DataSet> ItemRow(const QVariantHash& values)
{
    auto items = std::make_unique<DataSet>();
    for (const char* name : {"NplID", "DrugID", "Name", "DrugName", "Strength", "Form", "ShortDosage", "AtcCode",
                             "IterationIntervalPeriod", "StrengthText", "QuantityText"})
        items->AddFieldDef(FieldDefBuilders::Text(QString::fromLatin1(name), 200));
    for (const char* name : {"Dosage", "Description", "Article"})
        items->AddFieldDef(FieldDefBuilders::Memo(QString::fromLatin1(name)));
    for (const char* name : {"ItemID", "ListID", "ParentItemID", "Iteration", "IterationInterval", "UserID"})
        items->AddFieldDef(FieldDefBuilders::Integer(QString::fromLatin1(name)));
    for (const char* name : {"Folder", "WhenNecessary", "StartPackage", "Substitute"})
        items->AddFieldDef(FieldDefBuilders::Flag(QString::fromLatin1(name)));
    return test::WithRows(std::move(items), {values});
}

const QString kOneArticle = QStringLiteral(
    "<?xml version=\"1.0\"?><PrescSvArticleData><Article><NplPackID>42</NplPackID><Quantity>2</Quantity></Article>"
    "</PrescSvArticleData>");

TEST(TemplateMappingTest, ANewTemplateIsEmptyAndReadsOneDispense)
{
    IZVPrescTemplate prescTemplate = CoPrescTemplate::Create();
    EXPECT_EQ(prescTemplate->ItemID, 0);
    EXPECT_EQ(prescTemplate->ParentItemID, 0);
    EXPECT_EQ(prescTemplate->Articles().Root().Count(), 0);
    // An iteration below 1 reads back as 1, so 0 and -4 both give 1, while 3 stays 3.
    for (const auto& [set, read] : {std::pair{0, 1}, {-4, 1}, {1, 1}, {3, 3}}) {
        prescTemplate->SetIteration(set);
        EXPECT_EQ(prescTemplate->Iteration(), read) << set;
    }
}

TEST(TemplateMappingTest, AStoredItemBecomesATemplateWithItsPackagesAndOwnerKind)
{
    auto privateItem = ItemRow({{"ItemID", 7},
                                {"ParentItemID", 3},
                                {"Name", "Pain"},
                                {"DrugName", "Paracetamol"},
                                {"Iteration", 0},
                                {"IterationInterval", 2},
                                {"IterationIntervalPeriod", "W"},
                                {"Substitute", true},
                                {"UserID", 12},
                                {"Article", kOneArticle}});
    IZVPrescTemplate fromPrivate = TemplateFromItemRow(*privateItem);
    EXPECT_EQ(fromPrivate->ItemID, 7);
    EXPECT_EQ(fromPrivate->ParentItemID, 3);
    EXPECT_EQ(fromPrivate->DrugName, QStringLiteral("Paracetamol"));
    // The row stores iteration 0, and the lower bound of 1 holds on this path too.
    EXPECT_EQ(fromPrivate->Iteration(), 1);
    EXPECT_EQ(fromPrivate->IterationIntervalPeriod, QStringLiteral("W"));
    EXPECT_TRUE(fromPrivate->Substitute);
    // The owner decides the kind: user 12 makes the template private, while an owner of 0 or null
    // makes it common, as the loop below checks.
    EXPECT_FALSE(fromPrivate->Common);
    ASSERT_EQ(fromPrivate->Articles().Root().Count(), 1);
    EXPECT_EQ(fromPrivate->Articles().Root().Article(0).Quantity(), 2);

    // Both spellings of "no owner" have to give a common template. These rows also have no Article
    // value, which must read as an empty package list and not fail.
    for (const QVariant& commonOwner : {QVariant(0), QVariant()}) {
        auto commonItem = ItemRow({{"ItemID", 8}, {"UserID", commonOwner}});
        IZVPrescTemplate fromCommon = TemplateFromItemRow(*commonItem);
        EXPECT_TRUE(fromCommon->Common);
        EXPECT_EQ(fromCommon->Articles().Root().Count(), 0);
    }
}

TEST(TemplateMappingTest, ATemplateWithoutPackagesLeavesTheStoredArticleAlone)
{
    auto item = ItemRow({{"ItemID", 7}, {"Article", kOneArticle}, {"ListID", 5}, {"ParentItemID", 3}, {"Folder", false}});
    // This template has no packages, so writing it must keep the package XML that the row already
    // holds. Otherwise renaming a template would lose its packages.
    TZVPrescTemplate prescTemplate;
    prescTemplate.Name = QStringLiteral("Renamed");
    prescTemplate.Dosage = QStringLiteral("1 x 3");
    prescTemplate.WhenNecessary = true;
    // Edit and Post belong to the caller; the mapping between them only fills in fields.
    item->Edit();
    WriteTemplateToItemRow(prescTemplate, *item);
    item->Post();
    EXPECT_EQ(item->FieldByName(QStringLiteral("Article")).AsString(), kOneArticle);
    EXPECT_EQ(item->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Renamed"));
    // The row was made without an iteration, so the 1 comes from the untouched template's default.
    EXPECT_EQ(item->FieldByName(QStringLiteral("Iteration")).AsInteger(), 1);
    EXPECT_TRUE(item->FieldByName(QStringLiteral("WhenNecessary")).AsBoolean());
    EXPECT_EQ(item->FieldByName(QStringLiteral("ListID")).AsInteger(), 5) << "the list and parent are the caller's";
    EXPECT_EQ(item->FieldByName(QStringLiteral("ParentItemID")).AsInteger(), 3);

    // One package is enough to turn the rule round: the template's own XML now replaces the stored
    // article, and pack 99 appears in it.
    prescTemplate.Articles().Root().Add().SetNplPackID(QStringLiteral("99"));
    item->Edit();
    WriteTemplateToItemRow(prescTemplate, *item);
    item->Post();
    EXPECT_TRUE(item->FieldByName(QStringLiteral("Article")).AsString().contains(QStringLiteral("<NplPackID>99</NplPackID>")));
}

// One row of the link table: the template's id and kind, the user's admin level, and whether the
// update link must then be enabled. An itemId of 0 stands for a template that isn't stored yet.
struct LinkCase {
    const char* name;
    int itemId;
    bool common;
    quint8 adminLevel;
    bool updateEnabled;
};

// The first case shows that the highest level used here doesn't help without a stored item. The
// others show that an own template needs no level, and that a common one needs level 1 or higher.
const LinkCase kLinkCases[] = {
    {"UnstoredTemplate", 0, false, 2, false},
    {"OwnStoredTemplate", 5, false, 0, true},
    {"CommonTemplateWithoutAdminLevel", 5, true, 0, false},
    {"CommonTemplateForUnitAdministrator", 5, true, 1, true},
    {"CommonTemplateForSystemAdministrator", 5, true, 2, true},
};

TEST(TemplateLinkFrameTest, TheUpdateLinkFollowsTheTemplateAndAdminLevel)
{
    for (const LinkCase& link : kLinkCases) {
        SCOPED_TRACE(link.name);
        // Each case gets a new frame, because an enabled link stays enabled over later SetTemplate
        // calls and would leak into the next case.
        TZVFrameManageTemplate frame;
        frame.AdminLevel = link.adminLevel;
        QList<int> handed;
        frame.OnManageTemplate = [&](int itemId) { handed << itemId; };
        IZVPrescTemplate prescTemplate = CoPrescTemplate::Create();
        prescTemplate->ItemID = link.itemId;
        prescTemplate->Common = link.common;
        frame.SetTemplate(prescTemplate);
        EXPECT_EQ(frame.lblUpdateDrugTemplate->isEnabled(), link.updateEnabled);
        QTest::mouseClick(frame.lblAddDrugTemplate, Qt::LeftButton);
        QTest::mouseClick(frame.lblUpdateDrugTemplate, Qt::LeftButton);
        // Adding hands over -1 and updating hands over the item's id, so OwnStoredTemplate expects
        // {-1, 5}. A click on a disabled label is not delivered, which leaves just {-1}.
        const QList<int> expected = link.updateEnabled ? QList<int>{-1, link.itemId} : QList<int>{-1};
        EXPECT_EQ(handed, expected);
        // A new template has id 0 and would not enable the link by itself, so this shows that the
        // link keeps its earlier state.
        frame.SetTemplate(CoPrescTemplate::Create());
        EXPECT_EQ(frame.lblUpdateDrugTemplate->isEnabled(), link.updateEnabled) << "the link is never disabled again";
    }
}

} // namespace
} // namespace qor
