/*
 * Lists, for four document printouts, the pipelines and fields their layouts may bind, and passes
 * each case to the fixture for the check. The field sets are built up from shared parts, so a name
 * added to the journal row is allowed in the document list and in the document's summary row
 * alike. A field that is listed but not bound by a layout is no failure.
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
    const QSet<QString> journalRow{"JournalTypeName", "OwnedByName", "SignedByName", "OwnedByInit", "SignedByInit",
                                   "UnitName",        "DataDate",    "SignedDate",   "OwnedBy",     "SignedBy",
                                   "DataRowId",       "Version",     "Private",      "UseTime",     "DateTimeString"};
    // The union holds 37 names, 15 of them from the journal row. Names are compared exactly, and
    // the summary row has its own: the list's Comment and Direction are comm and Dir here, so a
    // layout binding DocumentInfo.Comment fails.
    const QSet<QString> documentInfo = journalRow + QSet<QString>{"DocName",      "DocRub",       "comm",      "Dir",
                                                                  "DocWatch",     "PName",        "PTitle",    "AddrName",
                                                                  "Address1",     "Address2",     "ZipCode",   "City",
                                                                  "Printing",     "AddressId",    "Evaluated", "EvalPrio",
                                                                  "EvalComment",  "Confirmed",    "Answered",  "ToBeEvaluated",
                                                                  "ToBeAnswered", "ToBeConfirmed"};
    const QSet<QString> patient{"Name", "DisplayCodeNumber"};
    const QSet<QString> printRecord{"AttaName", "Attachment"};
    // Each case gives the item, its expected PatientPipe flag, the main pipeline and the fields by
    // pipeline. Unit is listed for Document_text and Document_Head only, so Unit.Name in an image
    // layout fails.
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

} // namespace
} // namespace qor
