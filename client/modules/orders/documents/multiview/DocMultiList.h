#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace qor {

class DataSet;

// The columns of the multi view's list; those after colSign are hidden.
enum TDocMultiColumn : int {
    colDocuments = 0,
    colDate = 1,
    colAddress = 2,
    colInit = 3,
    colSign = 4,
    colDataRowId = 5,
    colVersion = 6,
    colOwnedBy = 7,
    colAttachmentId = 8,
    colSortOrder = 9,
    colParentId = 10,
    colIsAttachment = 11,
    colType = 12,
    colJournalTypeId = 13,
    colSpare = 14,
    kDocMultiColumns = 15,
};

// One row of the list in display order.
struct TDocMultiRow {
    enum class Kind { Unit, Document, Attachment };
    Kind kind = Kind::Document;
    int level = 0;
    std::array<QString, kDocMultiColumns> texts;
    bool expanded = false; // unit rows: the current unit's
    bool enabled = true;   // documents of another casebook are greyed
    bool checked = false;  // attachments of preselected documents
    int signImage = -1;    // the signing-state image of a document row, -1 for none
};

struct TDocMultiListContext {
    int currentUnitId = 0;
    int journalTypeId = 0;
    QStringList preselected; // DataRowIDs as text
    std::function<QString(int unitId)> unitName;
    std::function<QString(int userDataId)> initials;
};

// The rows of GetMultiList: the current unit's group first and expanded, then the other units
// by id; within a unit the documents by date, id and attachment order, each newest first; a
// document row at each new document, then a row for each of its attachments.
QList<TDocMultiRow> BuildDocMultiList(DataSet& rows, const TDocMultiListContext& context);

// A view window: half the work area's height less 10, a third of its width less 5.
QSize DocMultiViewSize(const QRect& workArea);
// Where the next view window goes given the open ones in the order opened: the first at the
// work area's corner, the next two to the right, the next three below the one three places back,
// then (1, 1).
QPoint NextDocMultiViewPosition(const QRect& workArea, const QList<QRect>& openWindows);

} // namespace qor
