#include "AdminTermFacadeProxy.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "FacadeResults.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("AdminTerm");

class AdminTermProxy final : public IAdminTerm {
public:
    explicit AdminTermProxy(const QString& serverName) : m_proxy(kCoClass, serverName) {}

    std::unique_ptr<DataSet> GetTerm(const QString& ticket, int termId) override { return ById("GetTerm", ticket, termId); }
    std::unique_ptr<DataSet> GetTermValues(const QString& ticket, int termId) override
    {
        return ById("GetTermValues", ticket, termId);
    }
    std::unique_ptr<DataSet> GetTermList(const QString& ticket, int listId) override { return ById("GetTermList", ticket, listId); }
    std::unique_ptr<DataSet> GetTermGroup(const QString& ticket, int groupId) override
    {
        return ById("GetTermGroup", ticket, groupId);
    }

private:
    std::unique_ptr<DataSet> ById(const char* operation, const QString& ticket, int id) const
    {
        return DataSetResult(m_proxy.Invoke(QString::fromLatin1(operation), {ticket, id}));
    }

    FacadeProxy m_proxy;
};

} // namespace

std::unique_ptr<IAdminTerm> CoAdminTerm::CreateRemote(const QString& serverName)
{
    return std::make_unique<AdminTermProxy>(serverName);
}

} // namespace qor
