#include "EditPatientFacadeProxy.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FacadeResults.h"
#include "FacadeWire.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("EditPatient");

class EditPatientProxy final : public IEditPatient {
public:
    explicit EditPatientProxy(const QString& serverName) : m_proxy(kCoClass, serverName) {}

    std::unique_ptr<DataSet> GetPatientIdentity(const QString& ticket, int patientId) override
    {
        return DataSetResult(m_proxy.Invoke(QStringLiteral("GetPatientIdentity"), {ticket, patientId}));
    }
    std::unique_ptr<DataSet> GetPatientPhoto(const QString& ticket, int patientId) override
    {
        return DataSetResult(m_proxy.Invoke(QStringLiteral("GetPatientPhoto"), {ticket, patientId}));
    }
    void SavePatientPhoto(const QString& ticket, DataSet& photo) override
    {
        m_proxy.Invoke(QStringLiteral("SavePatientPhoto"), {ticket, FacadeValue::FromDataSet(photo, MarshalOptions::ModifiedOnly)});
    }
    std::unique_ptr<DataSet> GetZipCode(const QString& ticket, const QString& zipCode) override
    {
        return DataSetResult(m_proxy.Invoke(QStringLiteral("GetZipCode"), {ticket, zipCode}));
    }
    std::unique_ptr<DataSet> GetPatientAddresses(const QString& ticket, int patientId) override
    {
        return DataSetResult(m_proxy.Invoke(QStringLiteral("GetPatientAddresses"), {ticket, patientId}));
    }

private:
    FacadeProxy m_proxy;
};

} // namespace

std::unique_ptr<IEditPatient> CoEditPatient::CreateRemote(const QString& serverName)
{
    return std::make_unique<EditPatientProxy>(serverName);
}

} // namespace qor
