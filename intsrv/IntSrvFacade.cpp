/*
 * Fetches the records and codes of a template request through FacadeProxy and keeps the latest
 * result of each kind. The record getters share Fetch and the code getters share CodeOf; each
 * getter passes its own slot, so one kind does not push out another. A returned DataSet belongs to
 * its slot, and a call with another id of the same kind destroys it.
 */
#include "IntSrvFacade.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "IntSrvOperations.h"

namespace qor {

// Defined here because the kept pointers need the complete DataSet type, which the header only
// declares.
TZVIntSrvFacade::TZVIntSrvFacade() = default;
TZVIntSrvFacade::~TZVIntSrvFacade() = default;

DataSet& TZVIntSrvFacade::Fetch(Kept& kept, int id, const RowsOfId& operation)
{
    if (kept.rows && kept.id == id)
        return *kept.rows;
    // Emptied before the call: if the facade throws, the slot holds no rows and the next call for
    // this id fetches again.
    kept.rows.reset();
    kept.id = id;
    kept.rows = FacadeProxy::Call(Session(), operation, id);
    kept.rows->First();
    return *kept.rows;
}

DataSet& TZVIntSrvFacade::GetPatient(int patientId)
{
    return Fetch(m_patient, patientId, IntSrvFacade::GetPatient);
}

DataSet& TZVIntSrvFacade::GetPatientAddress(int patientId)
{
    return Fetch(m_patientAddress, patientId, IntSrvFacade::GetPatientActiveAddress);
}

DataSet& TZVIntSrvFacade::GetUnit(int unitId)
{
    return Fetch(m_unit, unitId, IntSrvFacade::GetUnit);
}

DataSet& TZVIntSrvFacade::GetUser(int userId)
{
    return Fetch(m_user, userId, IntSrvFacade::GetUser);
}

DataSet& TZVIntSrvFacade::GetCareliable(int careliableId)
{
    // A careliable is read with the user operation but kept in its own slot, so alternating
    // between the two does not refetch.
    return Fetch(m_careliable, careliableId, IntSrvFacade::GetUser);
}

// The terms and codes of a kind are fetched once per owner and request.
QString TZVIntSrvFacade::CodeOf(KeptCodes& kept, const CodeSystems& terms, const RowsOfId& codes, const QString& codeSystem,
                                int ownerId)
{
    if (!kept.terms || kept.id != ownerId) {
        kept.id = ownerId;
        kept.codes = FacadeProxy::Call(Session(), codes, ownerId);
        kept.terms = FacadeProxy::Call(Session(), terms);
    }
    for (kept.terms->First(); !kept.terms->Eof(); kept.terms->Next()) {
        // A prefix match in row order: with the terms ABC-1 and ABC-2, the text ABC picks
        // whichever comes first.
        if (!kept.terms->FieldByName(QStringLiteral("TermName")).AsString().startsWith(codeSystem))
            continue;
        const int termId = kept.terms->FieldByName(QStringLiteral("TermID")).AsInteger();
        for (kept.codes->First(); !kept.codes->Eof(); kept.codes->Next()) {
            if (kept.codes->FieldByName(QStringLiteral("TermID")).AsInteger() == termId)
                return kept.codes->FieldByName(QStringLiteral("Code")).AsString();
        }
        // Later terms are not tried, even if the owner has a code for one of them.
        return QString();
    }
    return QString();
}

QString TZVIntSrvFacade::GetPatientCode(const QString& codeSystem, int patientId)
{
    return CodeOf(m_patientCodes, IntSrvFacade::GetPatientCodeTerms, IntSrvFacade::GetPatientCodes, codeSystem, patientId);
}

QString TZVIntSrvFacade::GetUserCode(const QString& codeSystem, int userId)
{
    return CodeOf(m_userCodes, IntSrvFacade::GetUserCodeTerms, IntSrvFacade::GetUserCodes, codeSystem, userId);
}

QString TZVIntSrvFacade::GetCareliableCode(const QString& codeSystem, int careliableId)
{
    return CodeOf(m_careliableCodes, IntSrvFacade::GetUserCodeTerms, IntSrvFacade::GetUserCodes, codeSystem, careliableId);
}

QString TZVIntSrvFacade::GetUnitCode(const QString& codeSystem, int unitId)
{
    return CodeOf(m_unitCodes, IntSrvFacade::GetUnitCodeTerms, IntSrvFacade::GetUnitCodes, codeSystem, unitId);
}

} // namespace qor
