#pragma once

#include "DocumentCodes.h"
#include "FacadeSession.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace qor {

class DataSet;
class IDataRow;
class TfrmDataRowPreViewRich;

// One version of a document as its previews read it; the follow-up is null for an older
// version.
struct TDocumentPreviewData {
    DataSet* document = nullptr;
    DataSet* attachments = nullptr;
    DataSet* address = nullptr;
    DataSet* person = nullptr;
    DataSet* watch = nullptr;
    TSentState sent = TSentState::NeverSent;
    QDateTime sentAt;
    // "Linked documents:" or "Linked to:" with its lines; empty for none.
    QString linkedCaption;
    QString linkedText;
    // The name of a user by the user's data id.
    std::function<QString(int userDataId)> userName;
};

// What the previews of the view and the overview do otherwise than the row preview.
struct TDocumentPreviewOptions {
    bool attachments = true;
    bool tracking = true;
    // The two blanks follow a non-blank zip code (the overview) instead of preceding the city.
    bool blanksAfterZipCode = false;
    std::function<QString(qint64 bytes)> formatSize = [](qint64 bytes) { return FormatAttachmentSize(quint32(bytes)); };
};

struct TPreviewRow {
    QString caption;
    QString text;
    bool operator==(const TPreviewRow&) const = default;
};

// The captioned rows of a document's rich preview: "Name:", the receiver ("From:", "To:",
// "Address:"), "Sent:", "Comment:", the linked documents, "Attachments:", "Tracking:",
// "Evaluation:", "Status:", "Settings:", each only when it has content.
QList<TPreviewRow> DocumentPreviewRows(const TDocumentPreviewData& data, const TDocumentPreviewOptions& options = {});
// The text of the "Tracking:" row; empty without a follow-up.
QString DocumentFollowUpText(const TDocumentPreviewData& data);

// The journal's lines of a document: its name with the receiver, then the comment and the
// evaluation as indented lines when they have content.
struct TJournalLine {
    QString caption;
    int level = 0;
    QString text;
    bool operator==(const TJournalLine&) const = default;
};
QList<TJournalLine> DocumentJournalLines(DataSet& document, DataSet& address, DataSet& person);

// Loads the document at that version (-1 the current one, with its follow-up) through the
// session and fills the rich preview: header, image 21 of the module images, the caption
// ("Document" when empty) and the rows. The document recordset is handed back. Facade errors pass out.
std::unique_ptr<DataSet> FillDocumentPreviewFrame(TfrmDataRowPreViewRich& frame, const FacadeSession& session, int dataRowId,
                                                  int version, const QString& caption = QString(),
                                                  const TDocumentPreviewOptions& options = {});
// Fills the rich preview from data already loaded: header from the document row, image 21 of the
// module images, the caption and the rows.
void ShowDocumentPreview(TfrmDataRowPreViewRich& frame, const TDocumentPreviewData& data, const QString& caption,
                         const TDocumentPreviewOptions& options = {});
// The sent state of the data's document version, from the session's sent messages of the row,
// and the user names of the frame data.
void CompleteDocumentPreviewData(TDocumentPreviewData& data, const FacadeSession& session);
// A new rich preview owned by owner with the document's current version; on a failure the frame
// is freed before the error passes out.
TfrmDataRowPreViewRich* CreateDocumentPreviewFrame(QWidget* owner, const FacadeSession& session, int dataRowId);
// The journal's lines of the document into the target.
void RenderDocumentRowPreview(const FacadeSession& session, IDataRow& target);

// CR removed and LF turned into a blank.
QString OneLine(const QString& text);

} // namespace qor
