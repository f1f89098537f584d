/*
 * Checks the preview rows that WatchPreviewRows makes from a document row, its tracking data and
 * its linked documents. Each case turns a Marks value into a one-row DataSet, passes it on with
 * the tracking and link texts, and flattens the resulting rows to strings. Comparing whole lists
 * pins the order of the rows as well as their wording.
 */
#include "DataSet.h"
#include "DocWatchPreview.h"
#include "DocumentFacade.h"
#include "FieldDefBuilders.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DocumentFacade::Fields;

struct Marks {
    QString comment;
    bool tbValidated = false;
    bool tbConfirmed = false;
    bool confirmed = false;
};

// Builds the document in memory with no database behind it. The fields must be defined before
// Append, and Post completes the row. VPrio, VComm, Answered and TBAnswered are defined but get no
// value, so the cases also cover rows where these are unset.
std::unique_ptr<DataSet> DocumentRow(const Marks& marks)
{
    using namespace FieldDefBuilders;
    auto document = std::make_unique<DataSet>();
    for (const FieldDef& def : QList<FieldDef>{Text(kDocName, 50), Text(kDirection, 1), Memo(kComment), Text(kValidated, 1),
                                               Text(kVPrio, 1), Memo(kVComm), Flag(kConfirmed), Flag(kAnswered),
                                               Flag(kTBValidated), Flag(kTBConfirmed), Flag(kTBAnswered)})
        document->AddFieldDef(def);
    document->Append();
    document->FieldByName(kDocName).SetAsString(QStringLiteral("Referral"));
    document->FieldByName(kDirection).SetAsString(QStringLiteral("O"));
    document->FieldByName(kComment).SetAsString(marks.comment);
    // "U" stands in every case, so none of the expected lists has an evaluation in its status.
    document->FieldByName(kValidated).SetAsString(QStringLiteral("U"));
    document->FieldByName(kTBValidated).SetAsBoolean(marks.tbValidated);
    document->FieldByName(kTBConfirmed).SetAsBoolean(marks.tbConfirmed);
    document->FieldByName(kConfirmed).SetAsBoolean(marks.confirmed);
    document->Post();
    return document;
}

QStringList Lines(const QList<TPreviewRow>& rows)
{
    QStringList lines;
    // One space joins caption and text, so the caption "Comment:" and the text "Call back" compare
    // as "Comment: Call back".
    for (const TPreviewRow& row : rows)
        lines << row.caption + u' ' + row.text;
    return lines;
}

TEST(DocWatchPreviewTest, RowsNameTheDocumentAsListedAndPlaceTrackingAndEveryToBeMark)
{
    struct Case {
        const char* what;
        Marks marks;
        TWatchPreviewTracking tracking;
        QString linkedCaption;
        QString linkedText;
        QStringList expected;
    };
    const Case cases[] = {
        {"plain", {}, {}, {}, {}, {"Name in list: Referral"}},
        {"comment on one line and a tracker",
         {"Call\r\nback"},
         {"Anna Berg", "01.05.2026", "09.05.2026", "Ask for results"},
         {},
         {},
         {"Name in list: Referral", "Comment: Call back",
          "Tracking: by Anna Berg from 01.05.2026 due 09.05.2026\r\nAsk for results"}},
        {"tracking without tracker or due date, before the status",
         {.confirmed = true},
         {{}, "01.05.2026", {}, {}},
         {},
         {},
         {"Name in list: Referral", "Tracking: from 01.05.2026", "Status: Confirmed"}},
        {"a confirmed mark still counts as to be confirmed, linked documents last",
         {.tbValidated = true, .tbConfirmed = true, .confirmed = true},
         {},
         "Linked to:",
         "01.04.2026 Letter",
         {"Name in list: Referral", "Status: Confirmed", "Settings: To be: Evaluated, Confirmed",
          "Linked to: 01.04.2026 Letter"}},
    };
    for (const Case& test : cases) {
        auto document = DocumentRow(test.marks);
        // data gets only a raw pointer, so document has to live until the rows are built.
        TDocumentPreviewData data{document.get()};
        data.linkedCaption = test.linkedCaption;
        data.linkedText = test.linkedText;
        // The case's what text is printed on a mismatch, as all cases share this one check.
        EXPECT_EQ(Lines(WatchPreviewRows(data, test.tracking)), test.expected) << test.what;
    }
}

} // namespace
} // namespace qor
