#pragma once

#include <QString>
#include <memory>

namespace qor {

class DataSet;

// Whose codes: patients, users (also the care-liable person) or units.
enum class TCodeOwner { Patient, User, Unit };

// The application server's integration facade, one call per operation on the facade server
// named in the client's state (FacadeConnections.h names the forms).
class IIntSrv {
public:
    virtual ~IIntSrv() = default;
    virtual std::unique_ptr<DataSet> GetExtModule(const QString& ticket, int extModuleId) = 0;
    virtual std::unique_ptr<DataSet> GetPatient(const QString& ticket, int patientId) = 0;
    virtual std::unique_ptr<DataSet> GetUnit(const QString& ticket, int unitId) = 0;
    virtual std::unique_ptr<DataSet> GetUser(const QString& ticket, int userId) = 0;
    virtual std::unique_ptr<DataSet> GetPatientActiveAddress(const QString& ticket, int patientId) = 0;
    // The code systems (TermName, TermID) and an owner's codes (TermID, Code) of a kind.
    virtual std::unique_ptr<DataSet> GetCodeTerms(const QString& ticket, TCodeOwner owner) = 0;
    virtual std::unique_ptr<DataSet> GetCodes(const QString& ticket, TCodeOwner owner, int ownerId) = 0;
};

struct CoIntSrv {
    static std::unique_ptr<IIntSrv> CreateRemote(const QString& serverName);
};

// The records one template request reads, each fetched once per id: another id of the same
// kind drops what was kept for the earlier one.
class TZVIntSrvFacade {
public:
    TZVIntSrvFacade();
    ~TZVIntSrvFacade();
    TZVIntSrvFacade(const TZVIntSrvFacade&) = delete;
    TZVIntSrvFacade& operator=(const TZVIntSrvFacade&) = delete;

    void SetTicket(const QString& ticket) { m_ticket = ticket; }
    void SetServer(const QString& server) { m_server = server; }
    const QString& Ticket() const { return m_ticket; }
    const QString& Server() const { return m_server; }

    // The record, its first row current; an id without a row gives an empty dataset. Facade
    // failures throw EOleException.
    DataSet& GetPatient(int patientId);
    DataSet& GetPatientAddress(int patientId);
    DataSet& GetUnit(int unitId);
    DataSet& GetUser(int userId);
    DataSet& GetCareliable(int careliableId);
    // The code in the first code system whose name begins with codeSystem; empty without one.
    QString GetPatientCode(const QString& codeSystem, int patientId);
    QString GetUserCode(const QString& codeSystem, int userId);
    QString GetCareliableCode(const QString& codeSystem, int careliableId);
    QString GetUnitCode(const QString& codeSystem, int unitId);

private:
    struct Kept {
        int id = 0;
        std::unique_ptr<DataSet> rows;
    };
    struct KeptCodes {
        int id = 0;
        std::unique_ptr<DataSet> terms;
        std::unique_ptr<DataSet> codes;
    };
    DataSet& Fetch(Kept& kept, int id, std::unique_ptr<DataSet> (IIntSrv::*operation)(const QString&, int));
    QString CodeOf(KeptCodes& kept, TCodeOwner owner, const QString& codeSystem, int ownerId);

    QString m_ticket;
    QString m_server;
    Kept m_patient;
    Kept m_patientAddress;
    Kept m_unit;
    Kept m_user;
    Kept m_careliable;
    KeptCodes m_patientCodes;
    KeptCodes m_userCodes;
    KeptCodes m_careliableCodes;
    KeptCodes m_unitCodes;
};

} // namespace qor
