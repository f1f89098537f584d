/*
 * Checks the complete keywords and key values of a note version before they are stored.
 * CheckNoteChildren tests the structure, turning the keywords into a map from key to parent and
 * walking up it, and CheckPredefinedKeywords tests the terms against the journal type's catalogue.
 * Both return nothing and throw on the first row that breaks a rule. They expect rows that went
 * through NoteChildren, whose keys are unique and not null.
 */
#include "NoteRules.h"

#include "CaseBookCatalogues.h"
#include "CaseBookNotes.h"
#include "FacadeError.h"
#include "FacadeErrors.h"

#include <QHash>

namespace qor {

namespace {

// The enum value is the index into the row, so the enum must list the fields in the order of the
// layout.
const QVariant& Cell(const LayoutValues& row, KeywordColumn column)
{
    return row[int(column)];
}

const QVariant& Cell(const LayoutValues& row, KeyValueColumn column)
{
    return row[int(column)];
}

// Parent by CBMKeyID; a top keyword has none.
QHash<int, std::optional<int>> ParentsOf(const QList<LayoutValues>& keywords)
{
    QHash<int, std::optional<int>> parents;
    for (const LayoutValues& row : keywords) {
        const QVariant& parent = Cell(row, KeywordColumn::ParentCBMKeyID);
        // A second row with the same key would replace the first; NoteChildren has already refused
        // such rows.
        parents.insert(Cell(row, KeywordColumn::CBMKeyID).toInt(),
                       parent.isNull() ? std::nullopt : std::optional(parent.toInt()));
    }
    return parents;
}

void CheckParents(const QHash<int, std::optional<int>>& parents)
{
    for (auto keyword = parents.cbegin(); keyword != parents.cend(); ++keyword) {
        std::optional<int> parent = keyword.value();
        // A walk up longer than the note has keywords goes round a cycle.
        for (qsizetype steps = 0; parent; ++steps) {
            // Must come before the lookup below, which would give no parent for an unknown key and
            // so end the walk as if at a top keyword.
            if (!parents.contains(*parent))
                throw FacadeProtocolError(QStringLiteral("A keyword has a ParentCBMKeyID the note does not have"));
            // With 1 under 2, 2 under 3 and 3 under 2, the walk from 1 never meets 1 again. It
            // visits 2, 3, 2 and stops at steps 3, the number of keywords; a chain without a cycle
            // has at most two steps counted here.
            if (*parent == keyword.key() || steps == parents.size())
                throw FacadeProtocolError(QStringLiteral("A keyword is its own ancestor"));
            parent = parents.value(*parent);
        }
    }
}

bool IsBlank(const QVariant& text)
{
    return text.toString().trimmed().isEmpty();
}

} // namespace

void CheckNoteChildren(const QList<LayoutValues>& keywords, const QList<LayoutValues>& keyValues)
{
    for (const LayoutValues& row : keywords) {
        // SortOrder is not part of a keyword's key, so it has to be tested here; for key values it
        // is, and KeyOf refuses a null.
        if (Cell(row, KeywordColumn::SortOrder).isNull())
            throw FacadeProtocolError(QStringLiteral("A keyword has no SortOrder"));
    }
    const QHash<int, std::optional<int>> parents = ParentsOf(keywords);
    CheckParents(parents);
    for (const LayoutValues& row : keyValues) {
        const int owner = Cell(row, KeyValueColumn::CBMKeyID).toInt();
        if (!parents.contains(owner))
            throw FacadeProtocolError(QStringLiteral("A key value has a CBMKeyID the note does not have"));
        if (Cell(row, KeyValueColumn::TermID).isNull())
            throw FacadeProtocolError(QStringLiteral("A key value has no TermID"));
    }
}

void CheckPredefinedKeywords(Database& database, int journalTypeId, const QList<LayoutValues>& keywords)
{
    if (!TakesOnlyPredefinedKeywords(database, journalTypeId))
        return;
    const QHash<int, QString> catalogue = JournalTypeKeywordNames(database, journalTypeId);
    for (const LayoutValues& row : keywords) {
        const QVariant& termId = Cell(row, KeywordColumn::TermID);
        const QString name = Cell(row, KeywordColumn::TermName).toString().trimmed();
        // Id and name must agree. If term 7 is called Pulse, a row with TermID 7 and the name "
        // pulse " passes, but TermID 7 with another name goes on to the blank test and is refused.
        if (!termId.isNull() && catalogue.contains(termId.toInt()) &&
            name.compare(catalogue.value(termId.toInt()), Qt::CaseInsensitive) == 0)
            continue;
        // A null reads as an empty string, so null and mere spaces both count as blank.
        if (IsBlank(Cell(row, KeywordColumn::TermName)) && IsBlank(Cell(row, KeywordColumn::Text)))
            continue;
        throw FacadeError(kOnlyPredefinedKeywordsCode);
    }
}

} // namespace qor
