/*
 * Keeps two maps of users, one keyed by data id and one by user id, each filled by a facade call
 * on a miss. CurrentDataID goes through both: from a version row to its user, then to that user's
 * row under the user id. Unknown users are stored as well, so a repeated lookup makes no second
 * call before Clear.
 */
#include "UserCache.h"

#include "DataSet.h"
#include "FacadeSession.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"

namespace qor {

TZVPerson UserCache::FirstUserOf(DataSet& rows)
{
    TZVPerson user;
    if (rows.IsEmpty())
        return user;
    rows.First();
    user.SetID(rows.FieldByName(QStringLiteral("UserID")).AsInteger());
    user.SetDataID(rows.FieldByName(QStringLiteral("DataID")).AsInteger());
    user.SetName(rows.FieldByName(QStringLiteral("Name")).AsString());
    user.SetTitle(rows.FieldByName(QStringLiteral("Title")).AsString());
    user.SetInitial(rows.FieldByName(QStringLiteral("Initial")).AsString());
    return user;
}

const TZVPerson& UserCache::ByDataID(int dataId)
{
    if (dataId < 1)
        return m_empty;
    auto found = m_byDataId.find(dataId);
    if (found == m_byDataId.end()) {
        const std::unique_ptr<DataSet> rows = FacadeProxy::Call({m_session.serverName, m_session.ticket},
                                                                FrameSetFacade::GetUserByDataID, dataId);
        found = m_byDataId.emplace(dataId, FirstUserOf(*rows)).first;
    }
    return found->second;
}

const TZVPerson& UserCache::ByUserID(int userId)
{
    if (userId < 1)
        return m_empty;
    auto found = m_byUserId.find(userId);
    if (found == m_byUserId.end()) {
        const std::unique_ptr<DataSet> rows = FacadeProxy::Call({m_session.serverName, m_session.ticket},
                                                                FrameSetFacade::GetUserByUserID, userId);
        found = m_byUserId.emplace(userId, FirstUserOf(*rows)).first;
        // Saves a later call by data id; emplace leaves an entry that is already there, so
        // references handed out stay valid.
        if (found->second.DataID() > 0)
            m_byDataId.emplace(found->second.DataID(), found->second);
    }
    return found->second;
}

std::optional<TZVPerson> UserCache::TryByUserID(int userId)
{
    const TZVPerson& user = ByUserID(userId);
    if (user.ID() < 1)
        return std::nullopt;
    return user;
}

// With data id 5 belonging to user 3, whose newest row has data id 9, the result is 9.
int UserCache::CurrentDataID(int dataId)
{
    const TZVPerson& version = ByDataID(dataId);
    if (version.ID() < 1)
        return dataId;
    return ByUserID(version.ID()).DataID();
}

void UserCache::Clear()
{
    m_byDataId.clear();
    m_byUserId.clear();
}

} // namespace qor
