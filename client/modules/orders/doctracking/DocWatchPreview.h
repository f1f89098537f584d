#pragma once

#include "DocumentPreview.h"

namespace qor {

// The follow-up of the selected row as the overview's list shows it.
struct TWatchPreviewTracking {
    QString trackerName; // empty without a tracker
    QString watchFrom;   // empty without a follow-up
    QString due;
    QString comment;
};

// The rows of the follow-up overview's preview of one document: "Name in list:", the receiver,
// "Comment:" on one line, "Attachments:", "Tracking:" from the list row, "Evaluation:",
// "Status:", "Settings:" naming every "to be" mark that is set, then the linked documents.
QList<TPreviewRow> WatchPreviewRows(const TDocumentPreviewData& data, const TWatchPreviewTracking& tracking);

} // namespace qor
