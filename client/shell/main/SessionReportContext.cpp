/*
 * Answers an error report's questions straight from the frame data each time one is asked, so the
 * answers follow the session as it changes. Only a reference is held: the frame data must outlive
 * this object.
 */
#include "SessionReportContext.h"

#include "IFramesetContainer.h"
#include "SystemInfo.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

namespace qor {

QString SessionReportContext::CustomerInfo() const
{
    return m_frameData.GetUserRec().customerInfo;
}

QString SessionReportContext::ClientVersion() const
{
    return GetExeVersion();
}

QString SessionReportContext::ServerName() const
{
    return m_frameData.ServerName();
}

int SessionReportContext::UserDataID() const
{
    return m_frameData.LoginUser().DataID();
}

QString SessionReportContext::LoginName() const
{
    return m_frameData.GetUserRec().loginName;
}

int SessionReportContext::UnitID() const
{
    return m_frameData.UnitID();
}

int SessionReportContext::ActivePartyIndex() const
{
    return m_frameData.GetActiveContainerIndex();
}

QList<PartyIds> SessionReportContext::Parties() const
{
    QList<PartyIds> parties;
    const QList<IFramesetContainer*> containers = m_frameData.GetContainers();
    // Each entry carries its container's position, counted from 0, next to the ids of the patient
    // and the journal type. The list is empty when no container is open.
    for (int index = 0; index < containers.size(); ++index) {
        const TZVParty& party = containers[index]->Party();
        parties.append({index, party.Patient().ID(), party.JournalTypeID()});
    }
    return parties;
}

} // namespace qor
