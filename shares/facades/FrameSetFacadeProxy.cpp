#include "FrameSetFacadeProxy.h"

#include "DataSet.h"
#include "FacadeConnections.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"

namespace qor {

namespace {

QCborArray UnitIds(const QList<int>& unitIds)
{
    QCborArray items;
    for (int unitId : unitIds)
        items.append(unitId);
    return items;
}

class FrameSetProxy final : public IFrameSet {
public:
    // An unknown server name fails here, before any call.
    explicit FrameSetProxy(const QString& serverName) : m_serverName(serverName) { CreateFacadeChannel(serverName); }

    int GetAccessLevel(const QString& ticket, int unitId, int journalTypeId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetAccessLevel, unitId, journalTypeId);
    }
    std::unique_ptr<DataSet> GetJournalTypeAccess(const QString& ticket, int unitId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetJournalTypeAccess, unitId);
    }
    std::unique_ptr<DataSet> GetJournalTypeUsers(const QString& ticket, int unitId, int journalTypeId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetJournalTypeUsers, unitId, journalTypeId);
    }
    void LogPrivateOpening(const QString& ticket, int patientId, int journalTypeId, const QString& reasonCode,
                           const QString& comment) override
    {
        FacadeProxy::Call(Session(ticket), FrameSetFacade::LogPrivateOpening, patientId, journalTypeId, reasonCode, comment);
    }
    void SaveCasebookUnits(const QString& ticket, int patientId, int journalTypeId, const QList<int>& unitFilter,
                           const QList<int>& privateUnitFilter, const QString& privateReasonCode,
                           const QString& privateReasonText) override
    {
        FacadeProxy::Call(Session(ticket), FrameSetFacade::SaveCasebookUnits, patientId, journalTypeId, UnitIds(unitFilter), UnitIds(privateUnitFilter),
                                   privateReasonCode, privateReasonText);
    }
    std::unique_ptr<DataSet> GetJournalTypes(const QString& ticket, int unitId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetJournalTypes, unitId);
    }
    std::unique_ptr<DataSet> GetJournalType(const QString& ticket, int journalTypeId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetJournalType, journalTypeId);
    }
    std::unique_ptr<DataSet> GetPhoto(const QString& ticket, int patientId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetPhoto, patientId);
    }
    std::unique_ptr<DataSet> GetSystemSetting(const QString& ticket, const QString& name) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetSystemSetting, name);
    }
    std::unique_ptr<DataSet> GetPatient(const QString& ticket, int patientId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetPatient, patientId);
    }
    std::unique_ptr<DataSet> GetPatientPerson(const QString& ticket, int patientId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetPatientPerson, patientId);
    }
    std::unique_ptr<DataSet> GetUnit(const QString& ticket, int unitId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetUnit, unitId);
    }
    std::unique_ptr<DataSet> GetUserByDataID(const QString& ticket, int userDataId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetUserByDataID, userDataId);
    }
    std::unique_ptr<DataSet> GetUserByUserID(const QString& ticket, int userId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetUserByUserID, userId);
    }
    // Results: UnitAdmin, SystemAdmin.
    AdminRights GetAdminRights(const QString& ticket, int unitId) override
    {
        const auto [unitAdmin, systemAdmin] = FacadeProxy::Call(Session(ticket), FrameSetFacade::GetAdminRights, unitId);
        return {unitAdmin, systemAdmin};
    }
    std::unique_ptr<DataSet> GetUnitUsers(const QString& ticket, int unitId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetUnitUsers, unitId);
    }
    std::unique_ptr<DataSet> GetUnitCodes(const QString& ticket, int unitId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetUnitCodes, unitId);
    }
    std::unique_ptr<DataSet> GetUserCodes(const QString& ticket, int userId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetUserCodes, userId);
    }
    std::unique_ptr<DataSet> GetAutoCorrections(const QString& ticket) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetAutoCorrections);
    }
    int SaveAutoCorrections(const QString& ticket, DataSet& autoCorrections) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::SaveAutoCorrections, autoCorrections);
    }
    std::unique_ptr<DataSet> GetUnitsWithEntries(const QString& ticket, int patientId, int journalTypeId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetUnitsWithEntries, patientId, journalTypeId);
    }
    std::unique_ptr<DataSet> GetUnitsWithPrivateEntries(const QString& ticket, int patientId, int journalTypeId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetUnitsWithPrivateEntries, patientId, journalTypeId);
    }
    std::unique_ptr<DataSet> GetJournalTypeModules(const QString& ticket, int journalTypeId) override
    {
        return FacadeProxy::Call(Session(ticket), FrameSetFacade::GetJournalTypeModules, journalTypeId);
    }

private:
    FacadeSession Session(const QString& ticket) const { return {m_serverName, ticket}; }

    QString m_serverName;
};

} // namespace

std::unique_ptr<IFrameSet> CoFrameSet::CreateRemote(const QString& serverName)
{
    return std::make_unique<FrameSetProxy>(serverName);
}

} // namespace qor
