/*
 * Turns the rows of the document facade into entries, and the entries into a flat list of nodes
 * whose levels describe a tree. DocumentListEntries reads the dataset; BuildDocumentList sorts the
 * entries once and then lets ListBuilder append one unit after another, each as its own row
 * followed by headlines and documents, depending on the view mode. Nodes refer to the entries
 * instead of copying them, so the entry list has to outlive the nodes. The remaining functions
 * derive the address text and the overdue state from a single entry.
 */
#include "DocumentListTree.h"

#include "DataSet.h"
#include "DocumentFacade.h"

#include <algorithm>
#include <set>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

// A doneBefore on this day means the follow-up has no end, so it never counts as overdue.
const QDate kOpenEnd(9999, 12, 31);

bool PassesFilter(const TDocumentListEntry& entry, const TDocumentListFilter& filter)
{
    if ((filter.hideOutgoing && entry.direction == QLatin1String("O")) ||
        (filter.hideIncoming && entry.direction == QLatin1String("I")) ||
        (filter.hideNoDirection && entry.direction == QLatin1String("N")))
        return false;
    if (filter.from.isValid() && entry.dataDate < QDateTime(filter.from.addDays(-1), QTime(0, 0)))
        return false;
    if (filter.to.isValid() && entry.dataDate > QDateTime(filter.to.addDays(1), QTime(0, 0)))
        return false;
    return true;
}

bool Before(const TDocumentListEntry* a, const TDocumentListEntry* b, bool descending)
{
    if (a->dataDate != b->dataDate)
        return descending ? a->dataDate > b->dataDate : a->dataDate < b->dataDate;
    // Entries of the same moment are ordered by row id in the same direction, so the order does
    // not depend on how the rows arrived.
    return descending ? a->dataRowId > b->dataRowId : a->dataRowId < b->dataRowId;
}

// Appends nodes in display order. It keeps pointers to the caller's entries and a reference to the
// caller's headlines, so neither may be a temporary or change while the builder is in use.
class ListBuilder {
public:
    ListBuilder(const QList<TDocumentListEntry>& entries, const QList<THeadline>& headlines, TDocumentViewMode mode,
                bool descending, const TDocumentListFilter& filter)
        : m_headlines(headlines), m_mode(mode), m_filter(filter)
    {
        // The loop variable is a reference, so the address taken is that of the element in the
        // caller's list, not of a local copy.
        for (const TDocumentListEntry& entry : entries)
            m_sorted << &entry;
        std::stable_sort(m_sorted.begin(), m_sorted.end(),
                         [descending](const auto* a, const auto* b) { return Before(a, b, descending); });
    }

    void AddUnit(int unitId, const QString& name, bool expanded)
    {
        const bool hasDocuments = std::any_of(m_sorted.begin(), m_sorted.end(),
                                              [unitId](const auto* e) { return e->unitId == unitId; });
        // A unit without documents gets no row. By date, a unit whose documents are all filtered
        // out is dropped too; in the other two modes its row stays, with nothing below it.
        if (!hasDocuments || (m_mode == TDocumentViewMode::ByDate && !AnyPasses(unitId)))
            return;
        m_nodes.append({TDocumentListNode::Kind::Unit, 0, name, expanded});
        switch (m_mode) {
        case TDocumentViewMode::ByHeadline:
            for (const THeadline& headline : m_headlines)
                AddHeadline(unitId, headline);
            break;
        case TDocumentViewMode::NoHeadline:
            AddParents(unitId, 1, [](const TDocumentListEntry&) { return true; });
            break;
        case TDocumentViewMode::ByDate:
            // The flat view: a linked document stands at its own date and not below its parent,
            // and neither the linked nor the parent mark is set.
            for (const TDocumentListEntry* entry : m_sorted)
                if (entry->unitId == unitId && PassesFilter(*entry, m_filter))
                    m_nodes.append({TDocumentListNode::Kind::Document, 1, QString(), false, entry});
            break;
        }
    }

    QList<TDocumentListNode> Nodes() const { return m_nodes; }

private:
    bool AnyPasses(int unitId) const
    {
        return std::any_of(m_sorted.begin(), m_sorted.end(),
                           [&](const auto* e) { return e->unitId == unitId && PassesFilter(*e, m_filter); });
    }

    void AddHeadline(int unitId, const THeadline& headline)
    {
        const auto ofHeadline = [&headline](const TDocumentListEntry& entry) { return entry.headingId == headline.termId; };
        // Only documents without a parent decide whether the headline appears; a linked document
        // with this heading does not bring it up by itself.
        const bool any = std::any_of(m_sorted.begin(), m_sorted.end(), [&](const auto* e) {
            return e->unitId == unitId && e->parentId <= 0 && ofHeadline(*e) && PassesFilter(*e, m_filter);
        });
        if (!any)
            return;
        // An inactive headline that still has documents is kept but bracketed, "Reports" becoming
        // "[Reports]".
        m_nodes.append(
            {TDocumentListNode::Kind::Headline, 1, headline.active ? headline.name : u'[' + headline.name + u']', true});
        AddParents(unitId, 2, ofHeadline);
    }

    void AddParents(int unitId, int level, const std::function<bool(const TDocumentListEntry&)>& belongs)
    {
        for (const TDocumentListEntry* entry : m_sorted) {
            // Entries with a parent are passed over here, as they are added directly after that
            // parent below.
            if (entry->unitId != unitId || entry->parentId > 0 || !belongs(*entry) || !PassesFilter(*entry, m_filter))
                continue;
            TDocumentListNode parent{TDocumentListNode::Kind::Document, level, QString(), false, entry};
            parent.parentAtOwnPlace = true;
            m_nodes.append(parent);
            // Linked documents follow their parent whatever their own unit, heading or filter
            // result. They keep the parent's level and differ by the linked flag: with parent 7
            // and children 9 and 12 of one date, ascending, the nodes are 7, 9, 12.
            for (const TDocumentListEntry* child : m_sorted)
                if (child->parentId == entry->dataRowId) {
                    TDocumentListNode linked{TDocumentListNode::Kind::Document, level, QString(), false, child};
                    linked.linked = true;
                    m_nodes.append(linked);
                }
        }
    }

    QList<const TDocumentListEntry*> m_sorted;
    const QList<THeadline>& m_headlines;
    TDocumentViewMode m_mode;
    TDocumentListFilter m_filter;
    QList<TDocumentListNode> m_nodes;
};

// A column the dataset lacks reads as 0, so the same code can take in lists with fewer fields. For
// the parent id, 0 means no parent.
int IntegerOf(DataSet& rows, const QString& field)
{
    const Field* found = rows.FindField(field);
    return found ? found->AsInteger() : 0;
}

QString TextOf(DataSet& rows, const QString& field)
{
    const Field* found = rows.FindField(field);
    return found ? found->AsString() : QString();
}

// A missing column and a null value both give an invalid moment, which IsFollowUpOverdue checks
// for.
QDateTime MomentOf(DataSet& rows, const QString& field)
{
    const Field* found = rows.FindField(field);
    return found && !found->IsNull() ? found->AsDateTime() : QDateTime();
}

} // namespace

QList<TDocumentListEntry> DocumentListEntries(DataSet& rows)
{
    QList<TDocumentListEntry> entries;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TDocumentListEntry entry;
        entry.dataRowId = IntegerOf(rows, QStringLiteral("DataRowID"));
        entry.version = IntegerOf(rows, QStringLiteral("Version"));
        entry.journalTypeId = IntegerOf(rows, QStringLiteral("JournalTypeID"));
        entry.unitId = IntegerOf(rows, QStringLiteral("UnitID"));
        entry.ownedBy = IntegerOf(rows, QStringLiteral("OwnedBy"));
        entry.draft = IntegerOf(rows, QStringLiteral("Draft")) != 0;
        entry.dataDate = MomentOf(rows, QStringLiteral("DataDate"));
        entry.docName = TextOf(rows, kDocName);
        entry.comment = TextOf(rows, kComment);
        entry.parentId = IntegerOf(rows, kParentDataRowId);
        entry.headingId = IntegerOf(rows, kHeadingId);
        entry.addressName = TextOf(rows, QStringLiteral("AddressName"));
        entry.personName = TextOf(rows, QStringLiteral("PersonName"));
        entry.watchFrom = MomentOf(rows, kWatchFrom);
        entry.doneBefore = MomentOf(rows, kDoneBefore);
        entry.direction = TextOf(rows, kDirection);
        entry.type = TextOf(rows, kType);
        entry.signedBy = IntegerOf(rows, QStringLiteral("SignedBy"));
        entry.firstSignedVersion = IntegerOf(rows, QStringLiteral("FirstSignedVersion"));
        entries << entry;
    }
    return entries;
}

QList<TDocumentListNode> BuildDocumentList(const QList<TDocumentListEntry>& entries, const QList<THeadline>& headlines,
                                           TDocumentViewMode mode, bool descending, const TDocumentListFilter& filter,
                                           int currentUnitId, const std::function<QString(int unitId)>& unitName)
{
    ListBuilder builder(entries, headlines, mode, descending, filter);
    // The current unit comes first and is the only one expanded.
    builder.AddUnit(currentUnitId, unitName(currentUnitId), true);
    // The set removes duplicates and orders by id: with current unit 5 and entries of units 8, 3,
    // 5 and 3, the units come out as 5, 3, 8.
    std::set<int> otherUnits;
    for (const TDocumentListEntry& entry : entries)
        if (entry.unitId != currentUnitId)
            otherUnits.insert(entry.unitId);
    for (const int unitId : otherUnits)
        builder.AddUnit(unitId, unitName(unitId), false);
    return builder.Nodes();
}

QString DocumentAddressText(const TDocumentListEntry& entry)
{
    // Names of blanks only count as missing, so no stray comma appears. An incoming entry with
    // "Clinic" and "Ward" gives "From: Clinic, Ward"; with both blank the result is empty and has
    // no prefix.
    const bool hasAddress = !entry.addressName.trimmed().isEmpty();
    const bool hasPerson = !entry.personName.trimmed().isEmpty();
    const QString text = hasAddress && hasPerson ? entry.addressName + QStringLiteral(", ") + entry.personName
                         : hasAddress            ? entry.addressName
                                                 : entry.personName;
    if (text.trimmed().isEmpty())
        return QString();
    if (entry.direction == QLatin1String("I"))
        return QStringLiteral("From: ") + text;
    if (entry.direction == QLatin1String("O"))
        return QStringLiteral("To: ") + text;
    return text;
}

bool IsFollowUpOverdue(const TDocumentListEntry& entry, const QDate& today)
{
    // Whole days are compared and the time of day is ignored: due on 10 March, the entry is not
    // overdue that day (0 days) but is on 11 March (1 day). watchFrom only has to be set; its
    // value plays no part.
    return entry.watchFrom.isValid() && entry.doneBefore.isValid() && entry.doneBefore.date() != kOpenEnd &&
           entry.doneBefore.date().daysTo(today) >= 1;
}

} // namespace qor
