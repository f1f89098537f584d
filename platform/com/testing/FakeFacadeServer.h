#pragma once

#include "FacadeChannel.h"
#include "FacadeOp.h"
#include "FacadeProxy.h"

#include <QCborArray>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace qor::test {

// What a fake operation learns of its call besides the arguments.
struct FakeFacadeCall {
    QString ticket; // empty for an operation without one
};

// A server in this process whose operations the test writes, by their descriptors; while it
// lives it is the embedded server (SetEmbeddedEndpointFactory), reached through Session(), and
// like the server fixtures it leaves no factory behind. An operation it has no handler for
// answers kUnknownOperation, as a server does.
class FakeFacadeServer {
public:
    FakeFacadeServer();
    ~FakeFacadeServer();
    FakeFacadeServer(const FakeFacadeServer&) = delete;
    FakeFacadeServer& operator=(const FakeFacadeServer&) = delete;

    // handler(const FakeFacadeCall&, decoded arguments...) returns the operation's result.
    template <typename Signature, typename Handler>
    void On(const FacadeOp<Signature>& operation, Handler handler)
    {
        Add(operation, [operation, handler](const QCborArray& wire) {
            FakeFacadeCall call;
            QCborArray args = wire;
            if (operation.ticket == FacadeTicket::Required) {
                call.ticket = ArgString(wire, 0);
                args.removeFirst();
            }
            return operation.Dispatch(handler, std::as_const(call), args);
        });
    }

    FacadeSession Session(const QString& ticket = QStringLiteral("fake-ticket")) const;

private:
    class Endpoint;
    void Add(const FacadeOperationInfo& operation, std::function<QCborArray(const QCborArray&)> run);

    std::shared_ptr<Endpoint> m_endpoint;
};

} // namespace qor::test
