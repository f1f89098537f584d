/*
 * Builds the list of users someone can document for. The rows come from the facade, names are
 * looked up through the frame data, and the login user is left out of the sorted part and put in
 * front.
 */
#include "WorkForUsers.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "ZVFrameData.h"

#include <algorithm>
#include <memory>

namespace qor {

namespace {

std::unique_ptr<DataSet> FetchUsers(TZVFrameData& frameData, int journalTypeId)
{
    const FacadeSession session = frameData.Facade();
    // Without a journal type there is nothing to narrow by, so the unit's users are asked for.
    if (journalTypeId <= 0)
        return FacadeProxy::Call(session, FrameSetFacade::GetUnitUsers, frameData.UnitID());
    return FacadeProxy::Call(session, FrameSetFacade::GetJournalTypeUsers, frameData.UnitID(), journalTypeId);
}

// Busy cursor while the list is fetched.
class WaitWhileLoading {
public:
    explicit WaitWhileLoading(TZVFrameData& frameData) : m_frameData(frameData) { m_frameData.BeginWait(); }
    ~WaitWhileLoading() { m_frameData.EndWait(); }
    WaitWhileLoading(const WaitWhileLoading&) = delete;
    WaitWhileLoading& operator=(const WaitWhileLoading&) = delete;

private:
    TZVFrameData& m_frameData;
};

} // namespace

QString CurrentUserCaption()
{
    return QStringLiteral("[Current user]");
}

QList<WorkForUser> LoadWorkForUserList(TZVFrameData& frameData, int journalTypeId)
{
    // The destructor ends the wait on every way out, also when a facade call throws.
    const WaitWhileLoading wait(frameData);
    const TZVPerson loginUser = frameData.LoginUser();
    QList<WorkForUser> others;
    const std::unique_ptr<DataSet> rows = FetchUsers(frameData, journalTypeId);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int userId = rows->FieldByName(QStringLiteral("UserID")).AsInteger();
        // Skipped by user ID, so the login user does not appear a second time under their own
        // name.
        if (userId == loginUser.ID())
            continue;
        const int userDataId = rows->FieldByName(QStringLiteral("UserDataID")).AsInteger();
        others.append({userId, userDataId, frameData.GetUserByDataID(userDataId).Name()});
    }
    // Sorts by the rules of the user's locale; users with equal names keep the order of the rows.
    std::stable_sort(others.begin(), others.end(), [](const WorkForUser& left, const WorkForUser& right) {
        return QString::localeAwareCompare(left.caption, right.caption) < 0;
    });
    // Added after sorting, so this entry stays at index 0, which callers can use as the default.
    QList<WorkForUser> users{{loginUser.ID(), loginUser.DataID(), CurrentUserCaption()}};
    users.append(others);
    return users;
}

} // namespace qor
