#pragma once

#include "CallContext.h"
#include "FacadeAccess.h"
#include "FacadeOp.h"

#include <QCborArray>
#include <QList>
#include <QString>
#include <any>
#include <functional>
#include <map>
#include <utility>

namespace qor {

// Runs one facade operation. `args` are the call's arguments after the ticket (all of them for
// an operation without a ticket); the result is the return value, then the out parameters.
using FacadeHandler = std::function<QCborArray(CallContext& context, const QCborArray& args)>;

// Work of an operation on its arguments (those after the ticket) that needs no database: parsing a
// document it carries. It runs before the call's transaction, and over HTTP before a writer takes
// the call, so that it holds up no other call's writes; its result is the handler's
// CallContext::Prepared(), a failure it raises the call's.
using FacadePreparation = std::function<std::any(const QCborArray& args)>;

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
    FacadePreparation prepare; // none for most operations
};

// The operations of a server by co-class and operation name (case-sensitive). Filled before
// serving starts and only read afterwards, from any thread.
class Dispatcher {
public:
    // qor::Exception when the operation is registered already.
    void Register(const QString& coClass, const QString& operation, FacadeHandler handler,
                  TicketCheck ticket = TicketCheck::Required, FacadeAccess access = FacadeAccess::Write);
    // The operation as its descriptor describes it. The handler takes the context, or only the
    // call's database, and the arguments decoded by the descriptor's types (FacadeOp.h), and
    // returns the operation's result type, or a results list it built itself. A wrong number or
    // type of arguments is a FacadeProtocolError before the handler runs.
    template <typename Signature, typename Handler>
    void Register(const FacadeOp<Signature>& operation, Handler handler)
    {
        using Op = FacadeOp<Signature>;
        constexpr bool takesContext = Op::template kTakesDecoded<Handler, CallContext>;
        if constexpr (!takesContext)
            static_assert(Op::template kTakesDecoded<Handler, Database>,
                          "the handler takes the call context or the database and the operation's arguments by type");
        FacadeHandler run = [operation, handler](CallContext& context, const QCborArray& args) {
            if constexpr (takesContext)
                return operation.Dispatch(handler, context, args);
            else
                return operation.Dispatch(handler, context.Db(), args);
        };
        Register(operation.CoClass(), operation.Name(), std::move(run),
                 operation.ticket == FacadeTicket::Required ? TicketCheck::Required : TicketCheck::None,
                 operation.access);
    }
    // The preparation of a registered operation; qor::Exception for one not registered or prepared
    // already.
    void SetPreparation(const QString& coClass, const QString& operation, FacadePreparation prepare);
    template <typename Signature>
    void SetPreparation(const FacadeOp<Signature>& operation, FacadePreparation prepare)
    {
        SetPreparation(operation.CoClass(), operation.Name(), std::move(prepare));
    }
    // nullptr for an operation nobody registered.
    const FacadeOperation* Find(const QString& coClass, const QString& operation) const;
    // Every registered operation as (co-class, operation), in order.
    QList<std::pair<QString, QString>> Operations() const;

private:
    std::map<std::pair<QString, QString>, FacadeOperation> m_operations;
};

} // namespace qor
