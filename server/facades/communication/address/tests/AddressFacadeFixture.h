#pragma once

#include "AddressFacade.h"
#include "DataSet.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"

#include <functional>
#include <memory>

namespace qor::test {

// The register's server with the tables it builds on; a unit with a plain user, a unit
// administrator and a system administrator, each with a session.
class AddressFacadeTest : public EmbeddedFacadeTest {
protected:
    static constexpr int kNoError = -1;

    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
    void SetUp() override;

    template <typename Signature, typename... Args>
    auto Call(const QString& ticket, const FacadeOp<Signature>& operation, Args&&... args)
    {
        return FacadeProxy::Call({kEmbeddedServerName, ticket}, operation, std::forward<Args>(args)...);
    }
    // The server code the call failed with; kNoError when it succeeded.
    static int ErrorCodeOf(const std::function<void()>& call);

    // A new address saved by the system administrator: its id.
    int AddAddress(const QString& name, const QVariant& eid = {}, bool active = true);
    // The empty record of the operation with one appended row, fields set from the list.
    std::unique_ptr<DataSet> NewRow(const FacadeOp<FacadeDataSet()>& operation, const QVariantHash& values);

    int m_unitId = 0;
    int m_otherUnitId = 0;
    int m_userId = 0;
    int m_otherUserId = 0;
    QString m_user;      // no admin level
    QString m_unitAdmin; // administrator of the unit
    QString m_systemAdmin;
    QString m_otherUser; // a plain user of the same unit
};

} // namespace qor::test
