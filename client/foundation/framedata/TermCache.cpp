/*
 * Keeps terms by id, fetched singly by Get() or ahead of need by LoadGroups(). Both pass the reply
 * to AddRows(), which builds a term per row and gives it a loader for its values. The values
 * themselves are fetched when that loader is run.
 */
#include "TermCache.h"

#include "AdminTermFacade.h"
#include "FacadeProxy.h"
#include "DataSet.h"
#include "FacadeSession.h"

namespace qor {

namespace {

std::unique_ptr<TzvTerm> TermOfRow(const DataSet& rows)
{
    auto term = std::make_unique<TzvTerm>(rows.FieldByName(QStringLiteral("TermID")).AsInteger(),
                                          rows.FieldByName(QStringLiteral("TermName")).AsString());
    term->description = rows.FieldByName(QStringLiteral("Description")).AsString();
    term->regExp = rows.FieldByName(QStringLiteral("RegExp")).AsString();
    term->unit = rows.FieldByName(QStringLiteral("Unit")).AsString();
    term->inputKind = TermInputKindFromText(rows.FieldByName(QStringLiteral("InputType")).AsString());
    return term;
}

} // namespace

TzvTerm* TermCache::Get(int termId)
{
    if (auto found = m_terms.find(termId); found != m_terms.end())
        return found->second.get();
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call({m_session.serverName, m_session.ticket}, AdminTermFacade::GetTerm,
                                                            termId);
    // The map is searched again afterwards because the reply may hold no row for this id. Such a
    // miss is not remembered, so the next Get() asks the server again. The returned pointer
    // belongs to the cache.
    AddRows(*rows);
    const auto loaded = m_terms.find(termId);
    return loaded == m_terms.end() ? nullptr : loaded->second.get();
}

void TermCache::LoadGroups(int firstGroupId, int secondGroupId)
{
    for (int groupId : {firstGroupId, secondGroupId})
        AddRows(*FacadeProxy::Call({m_session.serverName, m_session.ticket}, AdminTermFacade::GetTermGroup, groupId));
}

void TermCache::AddRows(DataSet& rows)
{
    for (rows.First(); !rows.Eof(); rows.Next()) {
        std::unique_ptr<TzvTerm> term = TermOfRow(rows);
        term->SetValuesLoader(ValuesLoader());
        const int termId = term->termId;
        // A term already present is kept and the new one dropped, so pointers handed out by Get()
        // stay valid when a group containing the same term is loaded later.
        m_terms.try_emplace(termId, std::move(term));
    }
}

// Keeps a copy of the session, so a term copied out of the cache can still load its values.
TermValuesLoader TermCache::ValuesLoader() const
{
    return [session = m_session](int termId) {
        const std::unique_ptr<DataSet> rows = FacadeProxy::Call({session.serverName, session.ticket},
                                                                AdminTermFacade::GetTermValues, termId);
        std::vector<TzvTerm> values;
        // Values carry just an id and a name, and get no loader of their own; an empty reply gives
        // an empty list.
        for (rows->First(); !rows->Eof(); rows->Next())
            values.emplace_back(rows->FieldByName(QStringLiteral("TermID")).AsInteger(),
                                rows->FieldByName(QStringLiteral("TermName")).AsString());
        return values;
    };
}

} // namespace qor
