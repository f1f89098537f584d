#include "ClassAdminFacadeProxy.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FacadeResults.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("ClassAdmin");

class ClassAdminProxy final : public IClassAdmin {
public:
    explicit ClassAdminProxy(const QString& serverName) : m_proxy(kCoClass, serverName) {}

    std::unique_ptr<DataSet> NewClassContact(const QString& ticket) override
    {
        return Rows("NewClassContact", {ticket});
    }
    std::unique_ptr<DataSet> GetClassContacts(const QString& ticket, int classId) override
    {
        return Rows("GetClassContacts", {ticket, classId});
    }

private:
    std::unique_ptr<DataSet> Rows(const char* operation, QCborArray args) const
    {
        return DataSetResult(m_proxy.Invoke(QString::fromLatin1(operation), std::move(args)));
    }

    FacadeProxy m_proxy;
};

} // namespace

std::unique_ptr<IClassAdmin> CoClassAdmin::CreateRemote(const QString& serverName)
{
    return std::make_unique<ClassAdminProxy>(serverName);
}

} // namespace qor
