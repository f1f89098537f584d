/*
 * Turns the rows of the multi view's query into a flat display list and works out where its image
 * windows go. Each query row is one attachment with its document's data repeated; the rows are
 * read into entries, sorted, and then walked once, with a unit row and a document row put in
 * wherever the id changes. That walk relies on the sort keeping units and documents together. The
 * window functions only calculate on rectangles and keep no state.
 */
#include "DocMultiList.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "DocumentFacade.h"
#include "DocumentListTree.h"
#include "SignState.h"

#include <algorithm>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

constexpr int kTileGap = 5;
constexpr int kWindowsPerRow = 3;
// Two rows of three windows. DocMultiViewSize has the matching divisors 3 and 2 written out, so a
// change of the grid has to be made there too.
constexpr int kTiledWindows = 6;

struct TMultiEntry {
    TDocumentListEntry document;
    QString attachmentName;
    int attachmentId = 0;
    int sortOrder = 0;
};

QList<TMultiEntry> Entries(DataSet& rows)
{
    // This list is matched to the rows by position, so it needs one entry for each row, in row
    // order. First() below starts the second pass over the same rows.
    const QList<TDocumentListEntry> documents = DocumentListEntries(rows);
    QList<TMultiEntry> entries;
    int index = 0;
    for (rows.First(); !rows.Eof(); rows.Next(), ++index)
        entries.append({documents.at(index), rows.FieldByName(kAttachmentName).AsString(),
                        rows.FieldByName(kDocAttachmentId).AsInteger(), rows.FieldByName(kSortOrder).AsInteger()});
    return entries;
}

// With current unit 3, units 1, 3 and 5 come out as 3, 1, 5. The data row id is compared before
// the attachment order so that two documents of the same date do not mix their attachments.
void SortForList(QList<TMultiEntry>& entries, int currentUnitId)
{
    std::stable_sort(entries.begin(), entries.end(), [currentUnitId](const TMultiEntry& a, const TMultiEntry& b) {
        const bool aCurrent = a.document.unitId == currentUnitId;
        const bool bCurrent = b.document.unitId == currentUnitId;
        if (aCurrent != bCurrent)
            return aCurrent;
        if (a.document.unitId != b.document.unitId)
            return a.document.unitId < b.document.unitId;
        if (a.document.dataDate != b.document.dataDate)
            return a.document.dataDate > b.document.dataDate;
        if (a.document.dataRowId != b.document.dataRowId)
            return a.document.dataRowId > b.document.dataRowId;
        return a.sortOrder > b.sortOrder;
    });
}

TDocMultiRow DocumentRow(const TDocumentListEntry& document, const TDocMultiListContext& context)
{
    TDocMultiRow row;
    row.kind = TDocMultiRow::Kind::Document;
    row.level = 1;
    row.enabled = document.journalTypeId == context.journalTypeId;
    row.texts[colDocuments] = document.docName;
    row.texts[colDate] = DateToShortStr(false, document.dataDate);
    row.texts[colAddress] = DocumentAddressText(document);
    row.texts[colInit] = context.initials ? context.initials(document.ownedBy) : QString();
    // An unsigned document that is no draft shows no image at all; a draft gets one even without a
    // signed version.
    const bool neverSigned = document.firstSignedVersion == 0 && !document.draft;
    row.signImage = neverSigned ? -1
                                : GetSignStateImageIndex(document.version, document.firstSignedVersion, document.signedBy,
                                                         document.draft);
    row.texts[colDataRowId] = QString::number(document.dataRowId);
    row.texts[colVersion] = QString::number(document.version);
    row.texts[colOwnedBy] = QString::number(document.ownedBy);
    // Attachment id 0 marks a row with no attachment to open.
    row.texts[colAttachmentId] = QStringLiteral("0");
    row.texts[colSortOrder] = QStringLiteral("0");
    row.texts[colParentId] = QString::number(document.parentId);
    row.texts[colType] = document.type;
    row.texts[colJournalTypeId] = QString::number(document.journalTypeId);
    return row;
}

TDocMultiRow AttachmentRow(const TMultiEntry& entry, const TDocMultiListContext& context)
{
    TDocMultiRow row;
    row.kind = TDocMultiRow::Kind::Attachment;
    row.level = 1;
    // Preselection is by document, so all attachments of a listed document start out checked.
    row.checked = context.preselected.contains(QString::number(entry.document.dataRowId));
    row.texts[colDocuments] = QStringLiteral("  ") + entry.attachmentName;
    row.texts[colDataRowId] = QString::number(entry.document.dataRowId);
    row.texts[colVersion] = QString::number(entry.document.version);
    row.texts[colOwnedBy] = QString::number(entry.document.ownedBy);
    row.texts[colAttachmentId] = QString::number(entry.attachmentId);
    row.texts[colSortOrder] = QString::number(entry.sortOrder);
    row.texts[colParentId] = QString::number(entry.document.parentId);
    row.texts[colIsAttachment] = QStringLiteral("T");
    row.texts[colType] = entry.document.type;
    row.texts[colJournalTypeId] = QString::number(entry.document.journalTypeId);
    return row;
}

} // namespace

QList<TDocMultiRow> BuildDocMultiList(DataSet& rows, const TDocMultiListContext& context)
{
    QList<TMultiEntry> entries = Entries(rows);
    SortForList(entries, context.currentUnitId);
    QList<TDocMultiRow> list;
    int unit = -1;
    int document = -1;
    for (const TMultiEntry& entry : std::as_const(entries)) {
        // The isEmpty test makes the first entry open a group whatever its unit id is. For
        // document 12 with two attachments in one unit and document 9 with one in the next, the
        // list is unit, 12, two attachments, unit, 9, one attachment: seven rows.
        if (list.isEmpty() || entry.document.unitId != unit) {
            unit = entry.document.unitId;
            document = -1;
            TDocMultiRow group;
            group.kind = TDocMultiRow::Kind::Unit;
            group.expanded = unit == context.currentUnitId;
            group.texts[colDocuments] = context.unitName ? context.unitName(unit) : QString();
            group.texts[colAttachmentId] = QStringLiteral("0");
            list.append(group);
        }
        if (entry.document.dataRowId != document) {
            document = entry.document.dataRowId;
            list.append(DocumentRow(entry.document, context));
        }
        list.append(AttachmentRow(entry, context));
    }
    return list;
}

QSize DocMultiViewSize(const QRect& workArea)
{
    return {workArea.width() / 3 - kTileGap, workArea.height() / 2 - 10};
}

// On a work area of 1920 by 1040 at (0, 0) windows are 635 by 510. They go to (5, 5), (645, 5) and
// (1285, 5), then to (5, 520), (645, 520) and (1285, 520). Positions follow the rectangles passed
// in, so a window moved by the user shifts its successors.
QPoint NextDocMultiViewPosition(const QRect& workArea, const QList<QRect>& openWindows)
{
    const qsizetype open = openWindows.size();
    if (open == 0)
        return workArea.topLeft() + QPoint(kTileGap, kTileGap);
    if (open < kWindowsPerRow) {
        const QRect& last = openWindows.last();
        return {last.left() + last.width() + kTileGap, last.top()};
    }
    if (open < kTiledWindows) {
        const QRect& above = openWindows.at(open - kWindowsPerRow);
        return {above.left(), above.top() + above.height() + kTileGap};
    }
    return {1, 1};
}

} // namespace qor
