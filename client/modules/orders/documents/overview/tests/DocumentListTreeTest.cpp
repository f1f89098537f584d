/*
 * Feeds four hand-made documents to BuildDocumentList and compares the flat row sequence that
 * comes back, in each view, sort order and filter. The fixture's Build supplies the headlines, the
 * unit names and the user's own unit, so a test varies just the mode, the order and the filter.
 * Shown then turns the returned nodes into short strings, which makes a whole list comparable in
 * one line. The last two tests need no fixture: they check the address and follow-up helpers, and
 * a command text that is parsed back into its parameters.
 */
#include "DocumentListTree.h"
#include "DocumentCommands.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Passed to BuildDocumentList as the own unit; its group is expected first, whatever the dates or
// the sort order.
constexpr int kOurUnit = 1;
constexpr int kOtherUnit = 2;
constexpr int kLetters = 10;
constexpr int kOld = 11;

// The defaults give a document under the active headline with no parent; a parent of 0 means not
// linked.
TDocumentListEntry Entry(int id, int unit, const QDate& date, const char* direction, int heading = kLetters, int parent = 0)
{
    TDocumentListEntry entry;
    entry.dataRowId = id;
    entry.unitId = unit;
    // The hour counts in the date range test: 10:00 on 5 March lies after the midnight that ends
    // the range.
    entry.dataDate = QDateTime(date, QTime(10, 0));
    entry.docName = QStringLiteral("doc %1").arg(id);
    entry.direction = QString::fromLatin1(direction);
    entry.headingId = heading;
    entry.parentId = parent;
    return entry;
}

// "U:name", "H:name" or the document id with "+" for a parent at its place and "~" for a linked one.
QStringList Shown(const QList<TDocumentListNode>& nodes)
{
    QStringList shown;
    for (const TDocumentListNode& node : nodes) {
        switch (node.kind) {
        case TDocumentListNode::Kind::Unit:
            shown << QStringLiteral("U:") + node.caption;
            break;
        case TDocumentListNode::Kind::Headline:
            shown << QStringLiteral("H:") + node.caption;
            break;
        case TDocumentListNode::Kind::Document:
            // The parent mark is tested before the linked one. By date neither is set, so document
            // 2 shows as a bare "2" although it has a parent.
            shown << (node.parentAtOwnPlace ? QStringLiteral("+")
                      : node.linked         ? QStringLiteral("~")
                                            : QString()) +
                         QString::number(node.entry->dataRowId);
            break;
        }
    }
    return shown;
}

class DocumentListTreeTest : public ::testing::Test {
protected:
    QStringList Build(TDocumentViewMode mode, bool descending = false, const TDocumentListFilter& filter = {})
    {
        // The third field tells whether the headline is active; false for "Old" is what puts its
        // caption in brackets.
        const QList<THeadline> headlines = {{kLetters, QStringLiteral("Letters"), true}, {kOld, QStringLiteral("Old"), false}};
        return Shown(BuildDocumentList(m_entries, headlines, mode, descending, filter, kOurUnit, [](int unit) {
            return unit == kOurUnit ? QStringLiteral("Norrby") : QStringLiteral("Söderby");
        }));
    }

    // Document 2 is linked to 1 and dated four days after it, 3 has the inactive headline, and 4
    // is the oldest but belongs to the other unit. All three directions occur. The nodes point at
    // these entries, so the list has to outlive them.
    QList<TDocumentListEntry> m_entries = {
        Entry(1, kOurUnit, {2026, 3, 1}, "O"),
        Entry(2, kOurUnit, {2026, 3, 5}, "I", kLetters, 1),
        Entry(3, kOurUnit, {2026, 2, 1}, "N", kOld),
        Entry(4, kOtherUnit, {2026, 1, 1}, "I"),
    };
};

TEST_F(DocumentListTreeTest, ByHeadlineParentsSitUnderTheirHeadlineWithTheirLinkedDocumentsAndInactiveOnesInBrackets)
{
    // Document 3 is older than 1 yet comes after it, since the headline groups come before dates.
    EXPECT_EQ(Build(TDocumentViewMode::ByHeadline),
              QStringList({"U:Norrby", "H:Letters", "+1", "~2", "H:[Old]", "+3", "U:Söderby", "H:Letters", "+4"}));
    EXPECT_EQ(Build(TDocumentViewMode::NoHeadline), QStringList({"U:Norrby", "+3", "+1", "~2", "U:Söderby", "+4"}));
    // Descending turns the parents round within their unit: 1 of 1 March now precedes 3 of 1
    // February. Document 2 stays below its parent and the units keep their places.
    EXPECT_EQ(Build(TDocumentViewMode::NoHeadline, true), QStringList({"U:Norrby", "+1", "~2", "+3", "U:Söderby", "+4"}));
}

TEST_F(DocumentListTreeTest, ByDateEveryDocumentStandsAtItsOwnDate)
{
    // Document 2 of 5 March comes before its own parent of 1 March, and neither carries a mark.
    EXPECT_EQ(Build(TDocumentViewMode::ByDate, true), QStringList({"U:Norrby", "2", "1", "3", "U:Söderby", "4"}));
}

TEST_F(DocumentListTreeTest, TheFilterPicksParentsAndTheirLinkedDocumentsFollowThem)
{
    TDocumentListFilter incomingHidden;
    incomingHidden.hideIncoming = true;
    EXPECT_EQ(Build(TDocumentViewMode::NoHeadline, false, incomingHidden),
              QStringList({"U:Norrby", "+3", "+1", "~2", "U:Söderby"}))
        << "the incoming linked document follows its parent; the other unit's row stays";
    // By date the filter is applied to each document by itself, so the incoming 2 goes as well,
    // and a unit left without documents gets no row.
    EXPECT_EQ(Build(TDocumentViewMode::ByDate, false, incomingHidden), QStringList({"U:Norrby", "3", "1"}));

    TDocumentListFilter allHidden{true, true, true};
    // Hiding all three directions leaves the bare unit rows in the headline view, but nothing at
    // all by date.
    EXPECT_EQ(Build(TDocumentViewMode::ByHeadline, false, allHidden), QStringList({"U:Norrby", "U:Söderby"}));
    EXPECT_TRUE(Build(TDocumentViewMode::ByDate, false, allHidden).isEmpty());
}

TEST_F(DocumentListTreeTest, TheDateRangeTakesInADayOnEachSide)
{
    TDocumentListFilter range;
    range.from = QDate(2026, 3, 2);
    range.to = QDate(2026, 3, 4);
    EXPECT_EQ(Build(TDocumentViewMode::ByDate, false, range), QStringList({"U:Norrby", "1"}))
        << "1 March lies in the day before From; 5 March 10:00 is past the start of the day after To";
}

TEST(DocumentListTextTest, TheAddressColumnAndTheOverdueMark)
{
    TDocumentListEntry entry;
    entry.direction = QStringLiteral("I");
    // With neither address nor person the text is empty; the direction alone does not bring out
    // "From: ".
    EXPECT_EQ(DocumentAddressText(entry), QString());
    entry.addressName = QStringLiteral("Vårdcentralen Söderby");
    entry.personName = QStringLiteral("Karin Lund");
    EXPECT_EQ(DocumentAddressText(entry), QStringLiteral("From: Vårdcentralen Söderby, Karin Lund"));
    entry.direction = QStringLiteral("N");
    // A name of blanks counts as missing, so no comma is left before the person, and direction "N"
    // adds no prefix.
    entry.addressName = QStringLiteral(" ");
    EXPECT_EQ(DocumentAddressText(entry), QStringLiteral("Karin Lund"));

    const QDate today(2026, 12, 27);
    entry.watchFrom = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
    // A follow-up due on the 26th is overdue on the 27th; one due on the 27th itself is still in
    // time.
    entry.doneBefore = QDateTime(QDate(2026, 12, 26), QTime(0, 0));
    EXPECT_TRUE(IsFollowUpOverdue(entry, today));
    entry.doneBefore = QDateTime(today, QTime(0, 0));
    EXPECT_FALSE(IsFollowUpOverdue(entry, today));
}

TEST(LinkedDocumentCommandTest, TheTemplateIsNamedOnlyWhenOneWasChosen)
{
    // Template id 0 stands for none chosen, and the parameter must then be absent, not sent as
    // "0".
    for (const auto& [templateId, named] : {std::pair{7, true}, {0, false}}) {
        TZVOpenModuleCommand command;
        command.Parse(LinkedDocumentCommand(5, templateId));
        const TZVParamList& params = command.ParamCommand().ParamList();
        EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
        EXPECT_EQ(params.GetParam(QStringLiteral("DId")), QStringLiteral("5"));
        EXPECT_EQ(params.GetParam(QStringLiteral("DisChooseBox")), QStringLiteral("True"));
        EXPECT_EQ(params.IndexOfParam(QStringLiteral("TemplateId")) >= 0, named) << templateId;
    }
}

} // namespace
} // namespace qor
