#pragma once

#include "FacadeChannel.h"
#include "FacadeOp.h"
#include "FacadeSession.h"

#include <QCborArray>
#include <QString>
#include <memory>
#include <type_traits>
#include <utility>

namespace qor {

// The remote object of one co-class on one server. The channel is looked up once, when the
// proxy is made (CreateFacadeChannel).
class FacadeProxy {
public:
    FacadeProxy(QString coClass, QString serverName);

    // Calls one operation with the session's ticket (when it takes one) and the values given,
    // encoded by the operation's types; returns its result decoded the same way. Throws
    // EOleException, FacadeProtocolError for a result of another type.
    template <typename R, typename... A>
    static R Call(const FacadeSession& session, const FacadeOp<R(A...)>& operation, const std::type_identity_t<A>&... values)
    {
        const QCborArray args = operation.EncodeArguments(session.ticket, values...);
        return FacadeResults<R>::Decode(FacadeProxy(operation.CoClass(), session.serverName).Invoke(operation.Name(), args));
    }

    const QString& CoClass() const { return m_coClass; }
    const QString& ServerName() const { return m_serverName; }

    // The results of the operation (return value first, then the out parameters); throws
    // EOleException.
    QCborArray Invoke(const QString& operation, QCborArray args) const;

private:
    QString m_coClass;
    QString m_serverName;
    std::shared_ptr<FacadeChannel> m_channel;
};

} // namespace qor
