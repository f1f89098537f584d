#pragma once

#include "FacadeOp.h"
#include "FacadeSession.h"

#include <QString>
#include <memory>

namespace qor {

class DataSet;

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
    using RowsOfId = FacadeOp<FacadeDataSet(int id)>;
    using CodeSystems = FacadeOp<FacadeDataSet()>;

    FacadeSession Session() const { return {m_server, m_ticket}; }
    DataSet& Fetch(Kept& kept, int id, const RowsOfId& operation);
    QString CodeOf(KeptCodes& kept, const CodeSystems& terms, const RowsOfId& codes, const QString& codeSystem, int ownerId);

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
