#include "GetPatientFacadeProxy.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FacadeResults.h"
#include "FacadeWire.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("GetPatient");

[[noreturn]] void NotOffered(const char* operation)
{
    throw EOleException(kUnknownOperation, QStringLiteral("The operation %1.%2 is not offered")
                                               .arg(kCoClass, QLatin1StringView(operation)));
}

// Null for a null date and for the empty date.
QCborValue DateArgument(const QDate& date)
{
    const QDateTime value(date, QTime(0, 0));
    return FacadeValue::FromDateTime(IsEmptyDate(value) ? QDateTime() : value);
}

class GetPatientProxy final : public IGetPatient {
public:
    explicit GetPatientProxy(const QString& serverName) : m_proxy(kCoClass, serverName) {}

    std::unique_ptr<DataSet> GetJournalTypes(const QString& ticket, int unitId) override
    {
        return DataSetResult(Call("GetJournalTypes", {ticket, unitId}));
    }
    std::unique_ptr<DataSet> FindByCodeNumber(const QString& ticket, const QString& codeNumber) override
    {
        return DataSetResult(Call("FindByCodeNumber", {ticket, codeNumber}));
    }
    std::unique_ptr<DataSet> GetCodeNumberTypes(const QString& ticket) override
    {
        return DataSetResult(Call("GetCodeNumberTypes", {ticket}));
    }
    std::unique_ptr<DataSet> SearchPatientList(const QString& ticket, const QString& name, const QDate& birthDate,
                                               int maxHits) override
    {
        return DataSetResult(Call("SearchPatientList", {ticket, name, DateArgument(birthDate), maxHits}));
    }
    std::unique_ptr<DataSet> FindByFormerCodeNumber(const QString& ticket, const QString& codeNumber) override
    {
        return DataSetResult(Call("FindByFormerCodeNumber", {ticket, codeNumber}));
    }
    std::unique_ptr<DataSet> FindByBirthDate(const QString& ticket, const QDate& birthDate) override
    {
        return DataSetResult(Call("FindByBirthDate", {ticket, DateArgument(birthDate)}));
    }
    std::unique_ptr<DataSet> GetRecentPatientList(const QString& ticket, int count, int unitId) override
    {
        return DataSetResult(Call("GetRecentPatientList", {ticket, count, unitId}));
    }
    void RegisterRecentPatient(const QString& ticket, int patientId, int unitId) override
    {
        Call("RegisterRecentPatient", {ticket, patientId, unitId});
    }
    bool IsRegisterAvailable(const QString& ticket) override
    {
        return ArgBool(Call("IsRegisterAvailable", {ticket}), 0, FacadeItem::Result);
    }
    QString GetRegisterPatientAttributes(const QString& ticket, const QString& codeNumber) override
    {
        return ArgString(Call("GetRegisterPatientAttributes", {ticket, codeNumber}), 0, FacadeItem::Result);
    }

private:
    QCborArray Call(const char* operation, QCborArray args) const
    {
        return m_proxy.Invoke(QString::fromLatin1(operation), std::move(args));
    }

    FacadeProxy m_proxy;
};

} // namespace

std::unique_ptr<DataSet> IGetPatient::SearchPatientList(const QString&, const QString&, const QDate&, int)
{
    NotOffered("SearchPatientList");
}
std::unique_ptr<DataSet> IGetPatient::FindByFormerCodeNumber(const QString&, const QString&)
{
    NotOffered("FindByFormerCodeNumber");
}
std::unique_ptr<DataSet> IGetPatient::FindByBirthDate(const QString&, const QDate&)
{
    NotOffered("FindByBirthDate");
}
std::unique_ptr<DataSet> IGetPatient::GetRecentPatientList(const QString&, int, int)
{
    NotOffered("GetRecentPatientList");
}
void IGetPatient::RegisterRecentPatient(const QString&, int, int)
{
    NotOffered("RegisterRecentPatient");
}
bool IGetPatient::IsRegisterAvailable(const QString&)
{
    NotOffered("IsRegisterAvailable");
}
QString IGetPatient::GetRegisterPatientAttributes(const QString&, const QString&)
{
    NotOffered("GetRegisterPatientAttributes");
}

std::unique_ptr<IGetPatient> CoGetPatient::CreateRemote(const QString& serverName)
{
    return std::make_unique<GetPatientProxy>(serverName);
}

} // namespace qor
