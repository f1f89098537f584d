#pragma once

#include "FacadeAccess.h"

#include <QCborArray>
#include <QString>
#include <functional>
#include <map>
#include <utility>

namespace qor {

class CallContext;

// Runs one facade operation. `args` are the call's arguments after the ticket (all of them for
// an operation without a ticket); the result is the return value, then the out parameters.
using FacadeHandler = std::function<QCborArray(CallContext& context, const QCborArray& args)>;

enum class TicketCheck {
    Required, // the first argument is a session ticket, checked before the handler runs
    None,     // Login, ChangePassword and the like: they hash passwords, so they run outside a
              // transaction (their handlers open the short ones they need, never around a hash)
              // and, over HTTP, on workers of their own
};

struct FacadeOperation {
    FacadeHandler handler;
    TicketCheck ticket = TicketCheck::Required;
    FacadeAccess access = FacadeAccess::Write;
};

// The operations of a server by co-class and operation name (case-sensitive). Filled before
// serving starts and only read afterwards, from any thread.
class Dispatcher {
public:
    // qor::Exception when the operation is registered already.
    void Register(const QString& coClass, const QString& operation, FacadeHandler handler,
                  TicketCheck ticket = TicketCheck::Required, FacadeAccess access = FacadeAccess::Write);
    // nullptr for an operation nobody registered.
    const FacadeOperation* Find(const QString& coClass, const QString& operation) const;

private:
    std::map<std::pair<QString, QString>, FacadeOperation> m_operations;
};

} // namespace qor
