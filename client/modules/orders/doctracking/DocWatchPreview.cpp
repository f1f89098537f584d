/*
 * Builds the preview of one followed-up document from the document module's own rows.
 * WatchPreviewRows asks for the general rows on a trimmed copy of the data, then renames,
 * flattens, removes and inserts rows, which it finds by their translated captions. Tracking text
 * comes from the list row and the "to be" marks from the document's fields.
 */
#include "DocWatchPreview.h"

#include "DataSet.h"
#include "DocumentFacade.h"
#include "StrUtils.h"

#include <QCoreApplication>

#include <algorithm>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

const QString kLineBreak = QStringLiteral("\r\n");

QString Tr(const char* text)
{
    return QCoreApplication::translate("DocWatchOverView", text);
}

// A caption of the document module's preview rows, as that preview writes it.
QString DocumentCaption(const char* text)
{
    return QCoreApplication::translate("DocumentPreview", text);
}

QString TrackingText(const TWatchPreviewTracking& tracking)
{
    QStringList words;
    if (!tracking.trackerName.isEmpty())
        words << Tr("by") << tracking.trackerName;
    // Written without a check, as the caller asks for this text only when there is a start. With
    // tracker "Reception", start "Mon" and due "Fri" it reads "by Reception from Mon due Fri"; a
    // comment follows on a new line.
    words << Tr("from") << tracking.watchFrom;
    if (!tracking.due.isEmpty())
        words << Tr("due") << tracking.due;
    QString text = words.join(u' ');
    if (!tracking.comment.isEmpty())
        text += kLineBreak + tracking.comment;
    return text;
}

QString ToBeText(DataSet& document)
{
    QStringList marks;
    if (document.FieldByName(kTBValidated).AsBoolean())
        marks << Tr("Evaluated");
    if (document.FieldByName(kTBConfirmed).AsBoolean())
        marks << Tr("Confirmed");
    if (document.FieldByName(kTBAnswered).AsBoolean())
        marks << Tr("Answered");
    // With the first and third marks set this gives "To be: Evaluated, Answered"; with none it is
    // empty and the caller adds no row.
    return marks.isEmpty() ? QString() : Tr("To be:") + u' ' + marks.join(QStringLiteral(", "));
}

int IndexOfCaption(const QList<TPreviewRow>& rows, const QString& caption)
{
    for (int index = 0; index < rows.size(); ++index)
        if (rows[index].caption == caption)
            return index;
    return -1;
}

} // namespace

QList<TPreviewRow> WatchPreviewRows(const TDocumentPreviewData& data, const TWatchPreviewTracking& tracking)
{
    // Follow-up, sent state and linked documents are cleared only in this copy; the caller's data
    // still supplies the linked text at the end.
    TDocumentPreviewData document = data;
    document.watch = nullptr;
    document.sent = TSentState::NeverSent;
    document.linkedCaption.clear();
    document.linkedText.clear();
    TDocumentPreviewOptions options;
    options.tracking = false;
    options.blanksAfterZipCode = true;
    options.formatSize = [](qint64 bytes) { return FormatByteSize(bytes); };
    QList<TPreviewRow> rows = DocumentPreviewRows(document, options);
    rows[0].caption = Tr("Name in list:");
    if (const int comment = IndexOfCaption(rows, DocumentCaption("Comment:")); comment >= 0)
        rows[comment].text = OneLine(rows[comment].text).trimmed();
    // The general settings row is dropped here, since a row with the same caption is appended
    // below for the marks.
    if (const int settings = IndexOfCaption(rows, DocumentCaption("Settings:")); settings >= 0)
        rows.removeAt(settings);
    if (!tracking.watchFrom.isEmpty()) {
        // Goes before whichever of the two rows comes first, or to the end when neither is there.
        // With "Evaluation:" at 3 and "Status:" at 4, the row is inserted at 3.
        int at = rows.size();
        for (const char* later : {"Evaluation:", "Status:"})
            if (const int index = IndexOfCaption(rows, DocumentCaption(later)); index >= 0)
                at = std::min(at, index);
        rows.insert(at, {Tr("Tracking:"), TrackingText(tracking)});
    }
    if (const QString toBe = ToBeText(*data.document); !toBe.isEmpty())
        rows.append({Tr("Settings:"), toBe});
    if (!data.linkedText.isEmpty())
        rows.append({data.linkedCaption, data.linkedText});
    return rows;
}

} // namespace qor
