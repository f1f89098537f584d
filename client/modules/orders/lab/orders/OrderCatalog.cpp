/*
 * Holds one laboratory's catalogue in seven datasets and answers lookups on it by scanning. An
 * analysis is identified by its position in the analyses dataset, counted from 0 after Load has
 * dropped rows, so positions from Matching, IndexOf and the groups are valid only until the next
 * Load. Scans move the shared cursors and end on the first record, even in const methods. Analysis
 * names are compared without regard to case.
 */
#include "OrderCatalog.h"

#include "DataSet.h"
#include "DataSetField.h"

#include <QSet>

#include <map>

namespace qor {

namespace {

using namespace LabFacade::Fields;

QString TextOf(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

bool Same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Calls visit for every record, leaving the dataset on its first record.
template <typename Visit>
void ForEach(DataSet& rows, Visit visit)
{
    for (rows.First(); !rows.Eof(); rows.Next())
        visit(rows);
    rows.First();
}

} // namespace

TLabOrderCatalog::TLabOrderCatalog()
{
    // Gives every dataset an empty instance, so lookups work before a catalogue is loaded.
    Load({});
}

void TLabOrderCatalog::Load(LabFacade::CatalogSet catalog, TUse use)
{
    auto& [analyses, locations, categories, groups, members, types, required] = catalog;
    // A set that was not delivered becomes an empty dataset, so the scans need no null checks.
    const auto orEmpty = [](FacadeDataSet& rows) { return rows ? std::move(rows) : std::make_unique<DataSet>(); };
    m_analyses = orEmpty(analyses);
    m_locations = orEmpty(locations);
    m_categories = orEmpty(categories);
    m_groups = orEmpty(groups);
    m_groupMembers = orEmpty(members);
    m_addInfoTypes = orEmpty(types);
    m_addInfoAnalyses = orEmpty(required);
    // Result-only analyses leave the set before positions are handed out. The field is looked up
    // first because an empty or shorter set may not have it.
    if (use == TUse::Ordering && m_analyses->FindField(kResultOnly)) {
        for (m_analyses->First(); !m_analyses->Eof();) {
            if (m_analyses->FieldByName(kResultOnly).AsBoolean())
                m_analyses->Delete();
            else
                m_analyses->Next();
        }
    }
    m_analyses->First();
}

// Lookups that scan the analyses rewind this cursor, so read the row's fields before calling
// another one.
void TLabOrderCatalog::GoTo(int position)
{
    m_analyses->First();
    m_analyses->MoveBy(position);
}

// An empty find, an empty specimen and termId 0 each switch off their own condition. The specimen
// must match exactly, while the analysis may contain find in any case.
QList<int> TLabOrderCatalog::Matching(const QString& find, const QString& specimen, int termId) const
{
    QSet<QString> inCategory;
    if (termId != 0)
        ForEach(*m_categories, [&](DataSet& rows) {
            if (rows.FieldByName(kTermID).AsInteger() == termId)
                inCategory.insert(TextOf(rows, kAnalysis).toLower());
        });
    QList<int> matching;
    int position = 0;
    ForEach(*m_analyses, [&](DataSet& rows) {
        const QString analysis = TextOf(rows, kAnalysis);
        if (analysis.contains(find, Qt::CaseInsensitive) && (specimen.isEmpty() || TextOf(rows, kSpecimen) == specimen) &&
            (termId == 0 || inCategory.contains(analysis.toLower())))
            matching << position;
        // Rows that do not match are counted too, so the result holds dataset positions: for B-Hb,
        // P-CRP and B-LPK, searching "b-" gives 0 and 2.
        ++position;
    });
    return matching;
}

QList<std::pair<int, QString>> TLabOrderCatalog::Categories() const
{
    // The map yields each term once, ordered by its ID; try_emplace keeps the name met first.
    std::map<int, QString> terms;
    ForEach(*m_categories,
            [&](DataSet& rows) { terms.try_emplace(rows.FieldByName(kTermID).AsInteger(), TextOf(rows, kTermName)); });
    return {terms.begin(), terms.end()};
}

QStringList TLabOrderCatalog::Specimens() const
{
    QStringList specimens;
    ForEach(*m_analyses, [&](DataSet& rows) {
        const QString specimen = TextOf(rows, kSpecimen);
        if (!specimen.isEmpty() && !specimens.contains(specimen))
            specimens << specimen;
    });
    specimens.sort();
    return specimens;
}

QList<TLabOrderCatalog::Group> TLabOrderCatalog::OrderGroups() const
{
    return GroupsMarked(kOrderGroup);
}

QList<TLabOrderCatalog::Group> TLabOrderCatalog::ResultGroups() const
{
    return GroupsMarked(kResultGroup);
}

QList<TLabOrderCatalog::Group> TLabOrderCatalog::GroupsMarked(const QString& kindField) const
{
    QList<Group> groups;
    ForEach(*m_groups, [&](DataSet& rows) {
        if (!rows.FieldByName(kActive).AsBoolean() || !rows.FieldByName(kindField).AsBoolean())
            return;
        Group group{TextOf(rows, kName), TextOf(rows, kDescription).trimmed(), {}};
        const int groupId = rows.FieldByName(kGroupID).AsInteger();
        // Nested scans work because groups, members and analyses are separate datasets; an inner
        // scan of the groups would rewind the outer one.
        ForEach(*m_groupMembers, [&](DataSet& members) {
            if (members.FieldByName(kGroupID).AsInteger() != groupId)
                return;
            // Members missing from the loaded analyses, including result-only ones dropped for
            // ordering, are left out. The group itself is still returned, possibly without
            // members.
            const int index = IndexOf(TextOf(members, kAnalysis));
            if (index >= 0)
                group.members << index;
        });
        groups << group;
    });
    return groups;
}

QStringList TLabOrderCatalog::LocationsOf(const QString& analysis) const
{
    QStringList locations;
    ForEach(*m_locations, [&](DataSet& rows) {
        if (Same(TextOf(rows, kAnalysis), analysis))
            locations << TextOf(rows, kLocation);
    });
    return locations;
}

QString TLabOrderCatalog::LocationCode(const QString& analysis, const QString& location) const
{
    if (location.trimmed().isEmpty())
        return {};
    QString code;
    ForEach(*m_locations, [&](DataSet& rows) {
        // The scan goes on past matching rows without a code, so the first non-empty code wins.
        // The location, unlike the analysis, must match in case.
        if (code.isEmpty() && Same(TextOf(rows, kAnalysis), analysis) && TextOf(rows, kLocation) == location)
            code = TextOf(rows, kCode);
    });
    return code;
}

int TLabOrderCatalog::IndexOf(const QString& analysis) const
{
    int found = -1;
    int position = 0;
    ForEach(*m_analyses, [&](DataSet& rows) {
        // With duplicate names the first position is kept; -1 means the analysis is not in the
        // catalogue.
        if (found < 0 && Same(TextOf(rows, kAnalysis), analysis))
            found = position;
        ++position;
    });
    return found;
}

bool TLabOrderCatalog::RequiresInfo(const QString& analysis) const
{
    bool required = false;
    ForEach(*m_addInfoAnalyses, [&](DataSet& rows) { required = required || Same(TextOf(rows, kAnalysis), analysis); });
    return required;
}

} // namespace qor
