#include "GetPatientFacadeProxy.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FacadeResults.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("GetPatient");

class GetPatientProxy final : public IGetPatient {
public:
    explicit GetPatientProxy(const QString& serverName) : m_proxy(kCoClass, serverName) {}

    std::unique_ptr<DataSet> GetJournalTypes(const QString& ticket, int unitId) override
    {
        return DataSetResult(m_proxy.Invoke(QStringLiteral("GetJournalTypes"), {ticket, unitId}));
    }
    std::unique_ptr<DataSet> FindByCodeNumber(const QString& ticket, const QString& codeNumber) override
    {
        return DataSetResult(m_proxy.Invoke(QStringLiteral("FindByCodeNumber"), {ticket, codeNumber}));
    }
    std::unique_ptr<DataSet> GetCodeNumberTypes(const QString& ticket) override
    {
        return DataSetResult(m_proxy.Invoke(QStringLiteral("GetCodeNumberTypes"), {ticket}));
    }

private:
    FacadeProxy m_proxy;
};

} // namespace

std::unique_ptr<IGetPatient> CoGetPatient::CreateRemote(const QString& serverName)
{
    return std::make_unique<GetPatientProxy>(serverName);
}

} // namespace qor
