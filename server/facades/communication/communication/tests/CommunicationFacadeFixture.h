#pragma once

#include "CommunicationFacade.h"
#include "DataSet.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"

#include <functional>

namespace qor::test {

// The communication area's server on the schemas it builds on: the unit "Norrby" with the EID
// kUnitEid and a member with a session, the unit "Elsewhere" with kOtherUnitEid and a member of
// its own, and the register address kSenderName with the EID kSenderEid.
class CommunicationFacadeTest : public EmbeddedFacadeTest {
protected:
    static constexpr int kNoError = -1;
    static constexpr auto kUnitEid = "7350000000017";
    static constexpr auto kOtherUnitEid = "7350000000099";
    static constexpr auto kSenderEid = "7350000000015";
    static constexpr auto kSenderName = "Vårdcentralen Söderby";

    QList<Migration> Migrations() const override;
    void RegisterFacades(Dispatcher& dispatcher) const override;
    void SetUp() override;

    template <typename Signature, typename... Args>
    auto Call(const QString& ticket, const FacadeOp<Signature>& operation, Args&&... args)
    {
        return FacadeProxy::Call({kEmbeddedServerName, ticket}, operation, std::forward<Args>(args)...);
    }
    static int ErrorCodeOf(const std::function<void()>& call);

    // A readable message of the type from the sender's EID, as the transport hands it on.
    static QByteArray Message(const QString& type, const QString& fromEid = QString::fromLatin1(kSenderEid));
    // Receives it for the unit's EID in a transaction of its own: the new id.
    int Receive(const QByteArray& message, const QString& toEid = QString::fromLatin1(kUnitEid));

    int m_unitId = 0;
    int m_otherUnitId = 0;
    int m_senderAddressId = 0;
    int m_userDataId = 0;
    QString m_user;
    QString m_otherUnitUser;
};

} // namespace qor::test
