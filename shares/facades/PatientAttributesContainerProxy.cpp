#include "PatientAttributesContainerProxy.h"

#include "FacadeProxy.h"
#include "FacadeWire.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("PatientAttributesContainer");

class PatientAttributesContainerProxy final : public IPatientAttributesContainer {
public:
    explicit PatientAttributesContainerProxy(const QString& serverName) : m_proxy(kCoClass, serverName) {}

    bool IsUpdateOffered(const QString& ticket) override
    {
        return ArgBool(m_proxy.Invoke(QStringLiteral("IsUpdateOffered"), {ticket}), 0, FacadeItem::Result);
    }

private:
    FacadeProxy m_proxy;
};

} // namespace

std::unique_ptr<IPatientAttributesContainer> CoPatientAttributesContainer::CreateRemote(const QString& serverName)
{
    return std::make_unique<PatientAttributesContainerProxy>(serverName);
}

} // namespace qor
