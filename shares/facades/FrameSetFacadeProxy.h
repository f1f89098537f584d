#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace qor {

class DataSet;

struct AdminRights {
    bool unitAdmin = false;
    bool systemAdmin = false;
};

// The client frame's lookups of units, casebooks, patients and users, and the caller's
// autocorrections. Lookups give an empty dataset when nothing matches.
class IFrameSet {
public:
    virtual ~IFrameSet() = default;

    virtual int GetAccessLevel(const QString& ticket, int unitId, int journalTypeId) = 0;
    virtual std::unique_ptr<DataSet> GetJournalTypeAccess(const QString& ticket, int unitId) = 0;
    virtual std::unique_ptr<DataSet> GetJournalTypeUsers(const QString& ticket, int unitId, int journalTypeId) = 0;
    // reasonCode "C" or "E".
    virtual void LogPrivateOpening(const QString& ticket, int patientId, int journalTypeId, const QString& reasonCode,
                                   const QString& comment) = 0;
    // Replaces the units whose entries and private entries the caller sees in the patient's
    // casebook; privateReasonCode "C" or "E", "" only without private units.
    virtual void SaveCasebookUnits(const QString& ticket, int patientId, int journalTypeId, const QList<int>& unitFilter,
                                   const QList<int>& privateUnitFilter, const QString& privateReasonCode,
                                   const QString& privateReasonText) = 0;
    virtual std::unique_ptr<DataSet> GetJournalTypes(const QString& ticket, int unitId) = 0;
    virtual std::unique_ptr<DataSet> GetJournalType(const QString& ticket, int journalTypeId) = 0;
    virtual std::unique_ptr<DataSet> GetPhoto(const QString& ticket, int patientId) = 0;
    virtual std::unique_ptr<DataSet> GetSystemSetting(const QString& ticket, const QString& name) = 0;
    virtual std::unique_ptr<DataSet> GetPatient(const QString& ticket, int patientId) = 0;
    virtual std::unique_ptr<DataSet> GetPatientPerson(const QString& ticket, int patientId) = 0;
    virtual std::unique_ptr<DataSet> GetUnit(const QString& ticket, int unitId) = 0;
    virtual std::unique_ptr<DataSet> GetUserByDataID(const QString& ticket, int userDataId) = 0;
    virtual std::unique_ptr<DataSet> GetUserByUserID(const QString& ticket, int userId) = 0;
    virtual AdminRights GetAdminRights(const QString& ticket, int unitId) = 0;
    virtual std::unique_ptr<DataSet> GetUnitUsers(const QString& ticket, int unitId) = 0;
    virtual std::unique_ptr<DataSet> GetUnitCodes(const QString& ticket, int unitId) = 0;
    virtual std::unique_ptr<DataSet> GetUserCodes(const QString& ticket, int userId) = 0;
    virtual std::unique_ptr<DataSet> GetAutoCorrections(const QString& ticket) = 0;
    // Sends the changes of the dataset GetAutoCorrections gave; the number of rows stored.
    virtual int SaveAutoCorrections(const QString& ticket, DataSet& autoCorrections) = 0;
    // UnitID of each unit holding entries of the patient in the casebook; of private ones only.
    virtual std::unique_ptr<DataSet> GetUnitsWithEntries(const QString& ticket, int patientId, int journalTypeId) = 0;
    virtual std::unique_ptr<DataSet> GetUnitsWithPrivateEntries(const QString& ticket, int patientId,
                                                                int journalTypeId) = 0;
    // ModuleID of each journal module the journal type permits.
    virtual std::unique_ptr<DataSet> GetJournalTypeModules(const QString& ticket, int journalTypeId) = 0;
};

class CoFrameSet {
public:
    // The frameset facade of the server with that name (FacadeConnections.h).
    static std::unique_ptr<IFrameSet> CreateRemote(const QString& serverName);
};

} // namespace qor
