#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace qor {

class DataSet;

// The views of the document overview.
enum class TDocumentViewMode { ByHeadline = 0, ByDate = 1, NoHeadline = 2 };

// Which documents the overview lists: directions to hide and a date range (invalid dates
// leave that side open); the range takes in the day before From and the day after To.
struct TDocumentListFilter {
    bool hideOutgoing = false;
    bool hideIncoming = false;
    bool hideNoDirection = false;
    QDate from;
    QDate to;
};

// One document of the casebook's list.
struct TDocumentListEntry {
    int dataRowId = 0;
    int version = 0;
    int journalTypeId = 0;
    int unitId = 0;
    int ownedBy = 0;
    bool draft = false;
    QDateTime dataDate;
    QString docName;
    QString comment;
    int parentId = 0;
    int headingId = 0;
    QString addressName;
    QString personName;
    QDateTime watchFrom;
    QDateTime doneBefore;
    QString direction;
    QString type;
    int signedBy = 0;
    int firstSignedVersion = 0;
};

// The documents of GetDocumentList; fields the list does not carry stay empty.
QList<TDocumentListEntry> DocumentListEntries(DataSet& rows);

struct THeadline {
    int termId = 0;
    QString name;
    bool active = true;
};

// One row of the overview in display order.
struct TDocumentListNode {
    enum class Kind { Unit, Headline, Document };
    Kind kind = Kind::Document;
    int level = 0;
    QString caption;       // the group rows' text
    bool expanded = false; // group rows' expanded mark
    const TDocumentListEntry* entry = nullptr;
    bool parentAtOwnPlace = false; // a document without parent shown at its own place (bold, column 14 empty)
    bool linked = false;           // a linked document shown under its parent (three blanks before its name)
};

// The overview's rows: per unit (the current unit first and expanded, the others by unit id),
// "By headline" the parent documents under their headline with their linked documents right
// after them, "No headline" the parent documents with their linked documents, "By date" every
// document at its own date. The filter picks parent documents (and every document "By date");
// linked documents follow their parent whatever the filter. A unit's row shows when it has any
// document.
QList<TDocumentListNode> BuildDocumentList(const QList<TDocumentListEntry>& entries, const QList<THeadline>& headlines,
                                           TDocumentViewMode mode, bool descending, const TDocumentListFilter& filter,
                                           int currentUnitId, const std::function<QString(int unitId)>& unitName);

// The address column: "From: " / "To: " before the address and person names (", " between).
QString DocumentAddressText(const TDocumentListEntry& entry);
// The follow-up was due at least a day before today (and is not the open end 31.12.9999).
bool IsFollowUpOverdue(const TDocumentListEntry& entry, const QDate& today);

} // namespace qor
