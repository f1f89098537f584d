#include "IntSrvFacade.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FacadeWire.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("IntSrv");

class IntSrvProxy final : public IIntSrv {
public:
    explicit IntSrvProxy(const QString& serverName) : m_proxy(kCoClass, serverName) {}

    std::unique_ptr<DataSet> GetExtModule(const QString& ticket, int extModuleId) override
    {
        return Rows("GetExtModule", ticket, extModuleId);
    }
    std::unique_ptr<DataSet> GetPatient(const QString& ticket, int patientId) override
    {
        return Rows("GetPatient", ticket, patientId);
    }
    std::unique_ptr<DataSet> GetUnit(const QString& ticket, int unitId) override { return Rows("GetUnit", ticket, unitId); }
    std::unique_ptr<DataSet> GetUser(const QString& ticket, int userId) override { return Rows("GetUser", ticket, userId); }
    std::unique_ptr<DataSet> GetPatientActiveAddress(const QString& ticket, int patientId) override
    {
        return Rows("GetPatientActiveAddress", ticket, patientId);
    }

    std::unique_ptr<DataSet> GetCodeTerms(const QString& ticket, TCodeOwner owner) override
    {
        const char* operations[] = {"GetPatientCodeTerms", "GetUserCodeTerms", "GetUnitCodeTerms"};
        return Result(operations[int(owner)], {ticket});
    }
    std::unique_ptr<DataSet> GetCodes(const QString& ticket, TCodeOwner owner, int ownerId) override
    {
        const char* operations[] = {"GetPatientCodes", "GetUserCodes", "GetUnitCodes"};
        return Rows(operations[int(owner)], ticket, ownerId);
    }

private:
    std::unique_ptr<DataSet> Rows(const char* operation, const QString& ticket, int id) const
    {
        return Result(operation, {ticket, id});
    }
    std::unique_ptr<DataSet> Result(const char* operation, QCborArray args) const
    {
        return ArgDataSet(m_proxy.Invoke(QString::fromLatin1(operation), std::move(args)), 0, FacadeItem::Result);
    }

    FacadeProxy m_proxy;
};

} // namespace

std::unique_ptr<IIntSrv> CoIntSrv::CreateRemote(const QString& serverName)
{
    return std::make_unique<IntSrvProxy>(serverName);
}

TZVIntSrvFacade::TZVIntSrvFacade() = default;
TZVIntSrvFacade::~TZVIntSrvFacade() = default;

DataSet& TZVIntSrvFacade::Fetch(Kept& kept, int id, std::unique_ptr<DataSet> (IIntSrv::*operation)(const QString&, int))
{
    if (kept.rows && kept.id == id)
        return *kept.rows;
    kept.rows.reset();
    kept.id = id;
    std::unique_ptr<IIntSrv> facade = CoIntSrv::CreateRemote(m_server);
    kept.rows = ((*facade).*operation)(m_ticket, id);
    kept.rows->First();
    return *kept.rows;
}

DataSet& TZVIntSrvFacade::GetPatient(int patientId)
{
    return Fetch(m_patient, patientId, &IIntSrv::GetPatient);
}

DataSet& TZVIntSrvFacade::GetPatientAddress(int patientId)
{
    return Fetch(m_patientAddress, patientId, &IIntSrv::GetPatientActiveAddress);
}

DataSet& TZVIntSrvFacade::GetUnit(int unitId)
{
    return Fetch(m_unit, unitId, &IIntSrv::GetUnit);
}

DataSet& TZVIntSrvFacade::GetUser(int userId)
{
    return Fetch(m_user, userId, &IIntSrv::GetUser);
}

DataSet& TZVIntSrvFacade::GetCareliable(int careliableId)
{
    return Fetch(m_careliable, careliableId, &IIntSrv::GetUser);
}

// The terms and codes of a kind are fetched once per owner and request.
QString TZVIntSrvFacade::CodeOf(KeptCodes& kept, TCodeOwner owner, const QString& codeSystem, int ownerId)
{
    if (!kept.terms || kept.id != ownerId) {
        kept.id = ownerId;
        const std::unique_ptr<IIntSrv> facade = CoIntSrv::CreateRemote(m_server);
        kept.codes = facade->GetCodes(m_ticket, owner, ownerId);
        kept.terms = facade->GetCodeTerms(m_ticket, owner);
    }
    for (kept.terms->First(); !kept.terms->Eof(); kept.terms->Next()) {
        if (!kept.terms->FieldByName(QStringLiteral("TermName")).AsString().startsWith(codeSystem))
            continue;
        const int termId = kept.terms->FieldByName(QStringLiteral("TermID")).AsInteger();
        for (kept.codes->First(); !kept.codes->Eof(); kept.codes->Next()) {
            if (kept.codes->FieldByName(QStringLiteral("TermID")).AsInteger() == termId)
                return kept.codes->FieldByName(QStringLiteral("Code")).AsString();
        }
        return QString();
    }
    return QString();
}

QString TZVIntSrvFacade::GetPatientCode(const QString& codeSystem, int patientId)
{
    return CodeOf(m_patientCodes, TCodeOwner::Patient, codeSystem, patientId);
}

QString TZVIntSrvFacade::GetUserCode(const QString& codeSystem, int userId)
{
    return CodeOf(m_userCodes, TCodeOwner::User, codeSystem, userId);
}

QString TZVIntSrvFacade::GetCareliableCode(const QString& codeSystem, int careliableId)
{
    return CodeOf(m_careliableCodes, TCodeOwner::User, codeSystem, careliableId);
}

QString TZVIntSrvFacade::GetUnitCode(const QString& codeSystem, int unitId)
{
    return CodeOf(m_unitCodes, TCodeOwner::Unit, codeSystem, unitId);
}

} // namespace qor
