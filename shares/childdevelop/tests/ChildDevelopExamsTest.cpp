/*
 * Checks the examination templates and the documents built from them. The first tests compare
 * names, captions and item counts with fixed tables; the later ones send NewExaminationDocument
 * through ToBytes and GetChildDevelopmentXSD, so they look at the elements as they are stored and
 * read back. The tests share no state. The numbers of the examination types and groups are fixed
 * here, so renumbering either breaks these tables.
 */
#include "ChildDevelopExams.h"
#include "ChildDevelopmentXSD.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildDevelop;

TEST(ChildDevelopExamsTest, EachExaminationHasItsNameAndItemCount)
{
    // Types 1 to 9 are examinations. The values 0, 10 and -1 lie outside that range and must give
    // an empty name and no items instead of failing.
    const struct {
        int type;
        const char* name;
        int items;
    } cases[] = {
        {1, "4 veckor", 9},    {2, "6-8 veckor", 10}, {3, "6 månader", 11}, {4, "8 månader", 6}, {5, "10 månader", 11},
        {6, "18 månader", 14}, {7, "2,5-3 år", 13},   {8, "4 år", 14},      {9, "5-6 år", 16},   {0, "", 0},
        {10, "", 0},           {-1, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ExamTypeName(c.type), QString::fromUtf8(c.name));
        EXPECT_EQ(ExamItemCount(c.type), c.items);
        // The count reported for a type and the document built from it must agree: type 4 has to
        // give 6 both ways.
        EXPECT_EQ(NewExaminationDocument(c.type).ItemCount(), c.items);
    }
}

TEST(ChildDevelopExamsTest, GroupsHaveCaptionsHeadingsAndElementNames)
{
    const struct {
        int group;
        const char* caption;
        const char* element;
    } cases[] = {
        {1, "Grovmotorik", "ThickMovement"},
        {2, "Finmotorik", "FineMovement"},
        {3, "Kommunikation och lek", "CommunicationAndPlay"},
        {4, "Kognitiv utveckling", "SenceDevelopment"},
        {5, "Språk", "Language"},
        {6, "Hörsel", "Audio"},
        {7, "Syn", "Vision"},
        {8, "R/U", "RU"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(GroupCaption(c.group), QString::fromUtf8(c.caption));
        EXPECT_EQ(GroupHeading(CheckupGroup(c.group)), QString::fromUtf8(c.caption) + u':');
        EXPECT_EQ(GroupElementName(CheckupGroup(c.group)), QString::fromLatin1(c.element));
    }
    // 0 and 9 border the range 1 to 8 from both sides, where a lookup that is off by one would
    // show.
    EXPECT_EQ(GroupCaption(0), QString());
    EXPECT_EQ(GroupCaption(9), QString());
}

TEST(ChildDevelopExamsTest, TheEightMonthsExaminationStartsWithLanguage)
{
    const QList<ExamGroupItems> items = ExamItems(4);
    // Asserted because the next lines index into the list and would run past the end of a shorter
    // one.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].group, CheckupGroup::Language);
    EXPECT_EQ(items[1].names, (QStringList{QStringLiteral("Höger"), QStringLiteral("Vänster")}));
}

TEST(ChildDevelopExamsTest, AStoredEighteenMonthsDocumentHoldsItsItemsInWritingOrder)
{
    TXMLChildDevelopmentXSD stored = GetChildDevelopmentXSD(NewExaminationDocument(6).ToBytes());
    QStringList kinds;
    for (const XmlNode& item : stored.Node().ChildElements())
        kinds << item.LocalName();
    const QStringList expected = {"ThickMovement",
                                  "FineMovement",
                                  "FineMovement",
                                  "CommunicationAndPlay",
                                  "CommunicationAndPlay",
                                  "CommunicationAndPlay",
                                  "SenceDevelopment",
                                  "SenceDevelopment",
                                  "Language",
                                  "Audio",
                                  "Audio",
                                  "Vision",
                                  "Vision",
                                  "RU"};
    EXPECT_EQ(kinds, expected);
    // Items counts within the group: index 2 here is the sixth element of the document, after one
    // ThickMovement and two FineMovement items.
    EXPECT_EQ(stored.CommunicationAndPlay().Items(2).Name(), QStringLiteral("Gömmalek"));
    // A name of one blank must survive the trip; it differs from a name that is not written.
    EXPECT_EQ(stored.Language().Items(0).Name(), QStringLiteral(" "));
    EXPECT_EQ(stored.Vision().Items(1).Name(), QStringLiteral("Vänster"));
    for (const XmlNode& item : stored.Node().ChildElements()) {
        QStringList children;
        for (const XmlNode& child : item.ChildElements())
            children << child.LocalName();
        EXPECT_EQ(children, (QStringList{"Name", "Value", "Comment", "Remark"}));
    }
}

TEST(ChildDevelopExamsTest, TheFourWeeksExaminationWritesNoNameForLanguageAndRU)
{
    TXMLChildDevelopmentXSD stored = GetChildDevelopmentXSD(NewExaminationDocument(1).ToBytes());
    for (CheckupGroup group : {CheckupGroup::Language, CheckupGroup::RU}) {
        TXMLCheckupItem item = stored.Group(group).Items(0);
        // This must stand before the call to Name(), because reading a missing name adds the
        // element, as the last child compared below shows.
        EXPECT_FALSE(item.Node().FirstChildElement(QStringLiteral("Name")).IsElement());
        EXPECT_EQ(item.Name(), QString());
        EXPECT_EQ(item.Node().ChildElements().last().LocalName(), QStringLiteral("Name"));
    }
    EXPECT_EQ(stored.ThickMovement().Items(0).Name(), QStringLiteral("Symmetrisk spontanmotorik"));
    // Leaving out the name depends on the type as well as the group: type 2 writes one for
    // Language.
    EXPECT_TRUE(WritesItemName(2, CheckupGroup::Language));
}

} // namespace
} // namespace qor
