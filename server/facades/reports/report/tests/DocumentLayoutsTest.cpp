/*
 * Holds the document printouts to the data handed over with them and fixes the arrangement of the
 * document list. The first test describes each printout as a case and leaves the checking to the
 * fixture. The second reads the geometry of the active list layouts directly, without printing
 * them.
 */
#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;

// The document printouts bind only what the overview, the editor and the view hand over: the
// list with its attachments, a part's print record and the document's summary row.
TEST_P(DemoLayoutTest, DocumentLayoutsBindWhatTheDocumentsPrint)
{
    // The same fifteen names as JournalRowPrintFields() in the fixture header, listed separately,
    // so a change there does not reach this test.
    const QSet<QString> journalRow{"JournalTypeName", "OwnedByName", "SignedByName", "OwnedByInit", "SignedByInit",
                                   "UnitName",        "DataDate",    "SignedDate",   "OwnedBy",     "SignedBy",
                                   "DataRowId",       "Version",     "Private",      "UseTime",     "DateTimeString"};
    const QSet<QString> documentInfo = journalRow + QSet<QString>{"DocName",      "DocRub",       "comm",      "Dir",
                                                                  "DocWatch",     "PName",        "PTitle",    "AddrName",
                                                                  "Address1",     "Address2",     "ZipCode",   "City",
                                                                  "Printing",     "AddressId",    "Evaluated", "EvalPrio",
                                                                  "EvalComment",  "Confirmed",    "Answered",  "ToBeEvaluated",
                                                                  "ToBeAnswered", "ToBeConfirmed"};
    const QSet<QString> patient{"Name", "DisplayCodeNumber"};
    const QSet<QString> printRecord{"AttaName", "Attachment"};
    // The sets are as narrow as each printout's data: Document_text and Document_Head are given
    // the unit's name, while Document_List1 and Document_Image are not, so a layout of those two
    // that binds it fails.
    const DemoLayoutCase cases[] = {
        {"Document_List1",
         true,
         "Documents",
         {{"Documents",
           journalRow + QSet<QString>{"DocName", "Direction", "Comment", "AddressName", "PersonName", "WatchFrom", "DoneBefore"}},
          {"Attachments", {"AttachmentName", "AttachmentType", "AttachmentTypeName", "DataRowId"}},
          {"Patient", patient}}},
        {"Document_text",
         true,
         "Attachment",
         {{"Attachment", printRecord}, {"DocumentInfo", documentInfo}, {"Patient", patient}, {"Unit", {"Name"}}}},
        {"Document_Image",
         true,
         "Attachment",
         {{"Attachment", printRecord}, {"DocumentInfo", documentInfo}, {"Patient", patient}}},
        {"Document_Head", true, "DocumentInfo", {{"DocumentInfo", documentInfo}, {"Patient", patient}, {"Unit", {"Name"}}}},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

// In the document list a document's attachments follow its own line, before its receiver and
// comment, so that they never stand next to the following document; what comes after them moves
// down with their list.
TEST_P(DemoLayoutTest, DocumentListPrintsTheAttachmentsUnderTheirDocument)
{
    const QList<Layout> layouts = ActiveLayouts("Document_List1");
    // Without this an item lacking active layouts would pass, as the loop would have nothing to
    // check.
    ASSERT_FALSE(layouts.isEmpty());
    for (const Layout& layout : layouts) {
        const Band* detail = layout.report.FindBand(BandKind::Detail);
        ASSERT_NE(detail, nullptr);
        const ComponentBase* documentLine = nullptr;
        const ComponentBase* attachments = nullptr;
        // Both components are looked up by what they are bound to, so renaming them in the layout
        // does not matter. Should several match, the last one counts.
        for (const Component& component : detail->components) {
            if (const auto* text = std::get_if<DbText>(&component); text && text->source.field == "DocName")
                documentLine = text;
            if (const auto* list = std::get_if<SubReport>(&component); list && list->pipeline == "Attachments")
                attachments = list;
        }
        ASSERT_NE(documentLine, nullptr);
        ASSERT_NE(attachments, nullptr);
        // The list has to start exactly where the document's line ends; a gap fails just as an
        // overlap does.
        EXPECT_EQ(attachments->geometry.top, documentLine->geometry.Bottom());
        for (const Component& component : detail->components) {
            const ComponentBase& other = Common(component);
            // With the list at top 6, a component at 7 must shift along with it, while one at 6 or
            // above it on the page is left alone. The strict comparison also keeps the list itself
            // out of the check.
            if (other.geometry.top > attachments->geometry.top) {
                EXPECT_TRUE(other.shiftWithParent) << other.name.toStdString();
            }
        }
    }
}

} // namespace
} // namespace qor
