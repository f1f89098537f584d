#include "FrameSetFacadeProxy.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FacadeResults.h"
#include "FacadeWire.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("FrameSet");

QCborArray UnitIds(const QList<int>& unitIds)
{
    QCborArray items;
    for (int unitId : unitIds)
        items.append(unitId);
    return items;
}

class FrameSetProxy final : public IFrameSet {
public:
    explicit FrameSetProxy(const QString& serverName) : m_proxy(kCoClass, serverName) {}

    int GetAccessLevel(const QString& ticket, int unitId, int journalTypeId) override
    {
        return ArgInt(Call("GetAccessLevel", {ticket, unitId, journalTypeId}), 0, FacadeItem::Result);
    }
    std::unique_ptr<DataSet> GetJournalTypeAccess(const QString& ticket, int unitId) override
    {
        return DataSetResult(Call("GetJournalTypeAccess", {ticket, unitId}));
    }
    std::unique_ptr<DataSet> GetJournalTypeUsers(const QString& ticket, int unitId, int journalTypeId) override
    {
        return DataSetResult(Call("GetJournalTypeUsers", {ticket, unitId, journalTypeId}));
    }
    void LogPrivateOpening(const QString& ticket, int patientId, int journalTypeId, const QString& reasonCode,
                           const QString& comment) override
    {
        Call("LogPrivateOpening", {ticket, patientId, journalTypeId, reasonCode, comment});
    }
    void SaveCasebookUnits(const QString& ticket, int patientId, int journalTypeId, const QList<int>& unitFilter,
                           const QList<int>& privateUnitFilter, const QString& privateReasonCode,
                           const QString& privateReasonText) override
    {
        Call("SaveCasebookUnits", {ticket, patientId, journalTypeId, UnitIds(unitFilter), UnitIds(privateUnitFilter),
                                   privateReasonCode, privateReasonText});
    }
    std::unique_ptr<DataSet> GetJournalTypes(const QString& ticket, int unitId) override
    {
        return DataSetResult(Call("GetJournalTypes", {ticket, unitId}));
    }
    std::unique_ptr<DataSet> GetJournalType(const QString& ticket, int journalTypeId) override
    {
        return DataSetResult(Call("GetJournalType", {ticket, journalTypeId}));
    }
    std::unique_ptr<DataSet> GetPhoto(const QString& ticket, int patientId) override
    {
        return DataSetResult(Call("GetPhoto", {ticket, patientId}));
    }
    std::unique_ptr<DataSet> GetSystemSetting(const QString& ticket, const QString& name) override
    {
        return DataSetResult(Call("GetSystemSetting", {ticket, name}));
    }
    std::unique_ptr<DataSet> GetPatient(const QString& ticket, int patientId) override
    {
        return DataSetResult(Call("GetPatient", {ticket, patientId}));
    }
    std::unique_ptr<DataSet> GetPatientPerson(const QString& ticket, int patientId) override
    {
        return DataSetResult(Call("GetPatientPerson", {ticket, patientId}));
    }
    std::unique_ptr<DataSet> GetUnit(const QString& ticket, int unitId) override
    {
        return DataSetResult(Call("GetUnit", {ticket, unitId}));
    }
    std::unique_ptr<DataSet> GetUserByDataID(const QString& ticket, int userDataId) override
    {
        return DataSetResult(Call("GetUserByDataID", {ticket, userDataId}));
    }
    std::unique_ptr<DataSet> GetUserByUserID(const QString& ticket, int userId) override
    {
        return DataSetResult(Call("GetUserByUserID", {ticket, userId}));
    }
    // Results: UnitAdmin, SystemAdmin.
    AdminRights GetAdminRights(const QString& ticket, int unitId) override
    {
        const QCborArray results = Call("GetAdminRights", {ticket, unitId});
        return {ArgBool(results, 0, FacadeItem::Result), ArgBool(results, 1, FacadeItem::Result)};
    }
    std::unique_ptr<DataSet> GetUnitUsers(const QString& ticket, int unitId) override
    {
        return DataSetResult(Call("GetUnitUsers", {ticket, unitId}));
    }
    std::unique_ptr<DataSet> GetUnitCodes(const QString& ticket, int unitId) override
    {
        return DataSetResult(Call("GetUnitCodes", {ticket, unitId}));
    }
    std::unique_ptr<DataSet> GetUserCodes(const QString& ticket, int userId) override
    {
        return DataSetResult(Call("GetUserCodes", {ticket, userId}));
    }
    std::unique_ptr<DataSet> GetAutoCorrections(const QString& ticket) override
    {
        return DataSetResult(Call("GetAutoCorrections", {ticket}));
    }
    int SaveAutoCorrections(const QString& ticket, DataSet& autoCorrections) override
    {
        const QCborValue delta = FacadeValue::FromDataSet(autoCorrections, MarshalOptions::ModifiedOnly);
        return ArgInt(Call("SaveAutoCorrections", {ticket, delta}), 0, FacadeItem::Result);
    }
    std::unique_ptr<DataSet> GetUnitsWithEntries(const QString& ticket, int patientId, int journalTypeId) override
    {
        return DataSetResult(Call("GetUnitsWithEntries", {ticket, patientId, journalTypeId}));
    }
    std::unique_ptr<DataSet> GetUnitsWithPrivateEntries(const QString& ticket, int patientId, int journalTypeId) override
    {
        return DataSetResult(Call("GetUnitsWithPrivateEntries", {ticket, patientId, journalTypeId}));
    }
    std::unique_ptr<DataSet> GetJournalTypeModules(const QString& ticket, int journalTypeId) override
    {
        return DataSetResult(Call("GetJournalTypeModules", {ticket, journalTypeId}));
    }

private:
    QCborArray Call(const char* operation, QCborArray args) const
    {
        return m_proxy.Invoke(QString::fromLatin1(operation), std::move(args));
    }

    FacadeProxy m_proxy;
};

} // namespace

std::unique_ptr<IFrameSet> CoFrameSet::CreateRemote(const QString& serverName)
{
    return std::make_unique<FrameSetProxy>(serverName);
}

} // namespace qor
