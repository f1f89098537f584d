#pragma once

#include "CallContext.h"
#include "DataSet.h"
#include "FacadeAccess.h"
#include "FacadeOp.h"

#include <QCborArray>
#include <QList>
#include <QString>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace qor {

// Runs one facade operation. `args` are the call's arguments after the ticket (all of them for
// an operation without a ticket); the result is the return value, then the out parameters.
using FacadeHandler = std::function<QCborArray(CallContext& context, const QCborArray& args)>;

// Work of an operation on its arguments (those after the ticket) that needs no transaction: parsing
// a document it carries or has staged. It runs before the call's transaction, and over HTTP before
// a writer takes the call, so that it holds up no other call's writes; the context has the
// caller's session and reads at most, outside any transaction, so the handler checks again what it
// read. Its result is the handler's CallContext::Prepared(), a failure it raises the call's.
using FacadePreparation = std::function<std::any(CallContext& context, const QCborArray& args)>;

enum class TicketCheck {
    Required, // the first argument is a session ticket, checked before the handler runs
    None,     // Login, ChangePassword and the like: they hash passwords, so they run outside a
              // transaction (their handlers open the short ones they need, never around a hash)
              // and, over HTTP, on workers of their own
};

// Who may call an operation. The dispatcher checks the session's admin level before the handler
// runs; of an operation on a unit's rows it demands that the handler checked the caller's right
// to the rows it served (Rights.h, CallContext::NoteRightsChecked), and fails the call when it did not.
enum class FacadeCaller {
    Anyone,              // no session (the login and the like); the handler checks what it is given
    AnyUser,             // any session: catalogues every unit shares, the caller's own session
    UnitData,            // rows of a unit, a patient or a journal type: the handler checks the stored row
    Administrator,       // an admin level (197 before the handler): what every administrator may read
    UnitAdministrator,   // an admin level (197 before the handler), and the handler checks the unit the
                         // stored row belongs to (RequireUnitAdministered)
    SystemAdministrator, // the system administrator (197 before the handler)
};

// Whether the handler of an operation of the caller kind must note a check of its rows.
constexpr bool ChecksRows(FacadeCaller caller)
{
    return caller == FacadeCaller::UnitData || caller == FacadeCaller::UnitAdministrator;
}

// The call arguments of an operation with a sample value of each type, after the ticket given: the
// number for every integer, empty values and datasets otherwise, no optional argument. For the
// test that calls every operation.
using FacadeSampleArguments = std::function<QCborArray(const QString& ticket, int number)>;

struct FacadeOperation {
    FacadeHandler handler;
    TicketCheck ticket = TicketCheck::Required;
    FacadeAccess access = FacadeAccess::Write;
    FacadeCaller caller = FacadeCaller::UnitData;
    FacadePreparation prepare;             // none for most operations
    FacadeSampleArguments sampleArguments; // none for an operation registered without a descriptor
};

namespace detail {
template <typename T>
struct FacadeSample {
    static T Make(int) { return T{}; }
};
template <>
struct FacadeSample<int> {
    static int Make(int number) { return number; }
};
template <>
struct FacadeSample<qint64> {
    static qint64 Make(int number) { return number; }
};
template <>
struct FacadeSample<QList<int>> {
    static QList<int> Make(int number) { return {number}; }
};
template <>
struct FacadeSample<std::unique_ptr<DataSet>> {
    static std::unique_ptr<DataSet> Make(int) { return std::make_unique<DataSet>(); }
};
template <MarshalOptions Options>
struct FacadeSample<FacadeDataSetArgument<Options>> {
    static FacadeDataSetArgument<Options> Make(int)
    {
        static DataSet empty;
        return empty;
    }
};
template <typename T>
struct FacadeSample<std::optional<T>> {
    static std::optional<T> Make(int) { return std::nullopt; }
};

template <typename Signature>
struct FacadeSamples;
template <typename R, typename... A>
struct FacadeSamples<R(A...)> {
    static QCborArray Make(const FacadeOp<R(A...)>& operation, const QString& ticket, [[maybe_unused]] int number)
    {
        return operation.EncodeArguments(ticket, FacadeSample<A>::Make(number)...);
    }
};
} // namespace detail

// The operations of a server by co-class and operation name (case-sensitive). Filled before
// serving starts and only read afterwards, from any thread.
class Dispatcher {
public:
    // qor::Exception when the operation is registered already, or when who may call it does not
    // go with its ticket (an operation without one is FacadeCaller::Anyone's, and only it).
    void Register(const QString& coClass, const QString& operation, FacadeCaller caller, FacadeHandler handler,
                  TicketCheck ticket = TicketCheck::Required, FacadeAccess access = FacadeAccess::Write);
    // The operation as its descriptor describes it. The handler takes the context, or only the
    // call's database, and the arguments decoded by the descriptor's types (FacadeOp.h), and
    // returns the operation's result type, or a results list it built itself. A wrong number or
    // type of arguments is a FacadeProtocolError before the handler runs.
    template <typename Signature, typename Handler>
    void Register(const FacadeOp<Signature>& operation, FacadeCaller caller, Handler handler)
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
        Register(operation.CoClass(), operation.Name(), caller, std::move(run),
                 operation.ticket == FacadeTicket::Required ? TicketCheck::Required : TicketCheck::None, operation.access);
        SetSampleArguments(operation.CoClass(), operation.Name(), [operation](const QString& ticket, int number) {
            return detail::FacadeSamples<Signature>::Make(operation, ticket, number);
        });
    }
    // An operation without a descriptor (a test's probe): anyone's without a ticket, else any user's.
    void Register(const QString& coClass, const QString& operation, FacadeHandler handler,
                  TicketCheck ticket = TicketCheck::Required, FacadeAccess access = FacadeAccess::Write)
    {
        Register(coClass, operation, ticket == TicketCheck::None ? FacadeCaller::Anyone : FacadeCaller::AnyUser,
                 std::move(handler), ticket, access);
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
    void SetSampleArguments(const QString& coClass, const QString& operation, FacadeSampleArguments samples);

    std::map<std::pair<QString, QString>, FacadeOperation> m_operations;
};

} // namespace qor
