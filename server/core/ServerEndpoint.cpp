#include "ServerEndpoint.h"

#include "CallContext.h"
#include "Database.h"
#include "FacadeError.h"
#include "FacadeWire.h"
#include "RequestLog.h"
#include "Rights.h"
#include "StoreError.h"
#include "Transaction.h"

namespace qor {

namespace {

bool IsIntegrationLinkOperation(const CallRecord& call)
{
    for (const IntegrationLinkOperation& allowed : kIntegrationLinkOperations) {
        if (call.coClass == allowed.coClass && call.operation == allowed.operation)
            return true;
    }
    return false;
}

// A session of the integration link reads the integration facade, makes the report plug-ins'
// calls and logs out, nothing else.
void RequireSessionScope(const Session& session, const CallRecord& call, FacadeAccess access)
{
    if (session.clientType != ClientType::IntegrationLink)
        return;
    const bool integrationRead = call.coClass == kIntegrationLinkCoClass && access == FacadeAccess::Read;
    const bool logout = call.coClass == QLatin1String("SessionFacade") && call.operation == QLatin1String("Logout");
    if (!integrationRead && !logout && !IsIntegrationLinkOperation(call))
        throw FacadeError(kNoReadAccessCode, QStringLiteral("The integration link's session reads the integration facade only"));
}

const QString kConcurrencyText = QStringLiteral(
    "The record was changed by another user after you read it. Read it again and repeat your change.");
const QString kInternalErrorText = QStringLiteral("The server could not complete the call because of an internal error.");

QByteArray LoggedInternalError(const CallRecord& record, const QString& details)
{
    qCCritical(lcServer).noquote()
        << QStringLiteral("Internal error in %1 for user %2: %3").arg(FormatCallName(record)).arg(record.userId).arg(details);
    return InternalErrorReply();
}

// The reply for the exception being handled; the HRESULT goes into the record.
QByteArray ErrorReply(CallRecord& record)
{
    try {
        throw;
    } catch (const FacadeError& error) {
        record.result = error.HResult();
        return EncodeError(record.result, error.Message());
    } catch (const ConcurrencyError&) {
        record.result = kConcurrencyViolation;
        return EncodeError(record.result, kConcurrencyText);
    } catch (const EOleException& error) {
        record.result = error.ErrorCode();
        return EncodeError(record.result, error.Message());
    } catch (const std::exception& error) {
        record.result = kUnexpectedServerError;
        return LoggedInternalError(record, QString::fromUtf8(error.what()));
    } catch (...) {
        record.result = kUnexpectedServerError;
        return LoggedInternalError(record, QStringLiteral("an exception of unknown type"));
    }
}

// The operation a request's head names; null for a head that names none this server has.
const FacadeOperation* PeekOperation(const Dispatcher& dispatcher, const std::optional<FacadeCallName>& name)
{
    return name ? dispatcher.Find(name->coClass, name->operation) : nullptr;
}

void RefuseLargeSessionlessRequest(const FacadeOperation* operation, const QByteArray& request)
{
    if (request.size() > kMaxSessionlessRequestSize && operation && operation->ticket == TicketCheck::None)
        throw FacadeProtocolError(
            QStringLiteral("A request of %1 bytes exceeds the %2 bytes an operation without a session takes")
                .arg(request.size())
                .arg(kMaxSessionlessRequestSize));
}

// A call from its first byte until its reply is made.
struct CallInProgress {
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    CallRecord record;
};

// The reply `step` makes, or the error reply for what it throws.
template <typename Step>
QByteArray Answered(CallRecord& record, Step step)
{
    try {
        return step();
    } catch (...) {
        try {
            return ErrorReply(record);
        } catch (...) {
            record.result = kUnexpectedServerError;
            return InternalErrorReply();
        }
    }
}

void LogFinished(CallInProgress& call)
{
    call.record.duration = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - call.started);
    try {
        LogCall(call.record);
    } catch (...) {
        // A log that cannot be written does not fail the call.
    }
}

// The call's arguments after its ticket, if it takes one.
QCborArray HandlerArgs(const FacadeOperation& operation, QCborArray args)
{
    if (operation.ticket == TicketCheck::Required && !args.isEmpty())
        args.removeFirst();
    return args;
}

PreparedCall RunPreparation(const FacadeOperation& operation, CallContext& context, const QCborArray& handlerArgs)
{
    PreparedCall prepared{.done = true};
    try {
        prepared.value = operation.prepare(context, handlerArgs);
    } catch (...) {
        prepared.failure = std::current_exception();
    }
    return prepared;
}

} // namespace

QByteArray InternalErrorReply()
{
    static const QByteArray reply = EncodeError(kUnexpectedServerError, kInternalErrorText);
    return reply;
}

ServerEndpoint::ServerEndpoint(std::shared_ptr<Database> database, Dispatcher dispatcher, ServerOptions options)
    : m_database(std::move(database)), m_dispatcher(std::move(dispatcher)), m_sessions(options.sessionIdleTimeout)
{
}

QByteArray ServerEndpoint::Handle(const QByteArray& request)
{
    return HandleRequest(request, {});
}

QByteArray ServerEndpoint::HandleRequest(const QByteArray& request, const FacadeRequestInfo& info)
{
    StagedReply staged = HandleStaged(request, info);
    return staged.later ? staged.later() : staged.reply;
}

bool ServerEndpoint::NeedsPreparation(const QByteArray& request) const
{
    const std::optional<FacadeCallName> name = PeekRequestName(request);
    const FacadeOperation* operation = name ? m_dispatcher.Find(name->coClass, name->operation) : nullptr;
    return operation && operation->prepare;
}

PreparedCall ServerEndpoint::Prepare(const QByteArray& request) const
{
    try {
        const FacadeOperation* peeked = PeekOperation(m_dispatcher, PeekRequestName(request));
        RefuseLargeSessionlessRequest(peeked, request);
        // A document is parsed for a caller the operation admits only; the call refuses others.
        CallContext context(*m_database, m_sessions);
        if (peeked && peeked->ticket == TicketCheck::Required) {
            const std::optional<QString> ticket = PeekRequestTicket(request);
            if (!ticket)
                return {};
            context.ResumeSession(*ticket);
            RequireCaller(context, peeked->caller);
        }
        const FacadeRequest call = DecodeRequest(request);
        const FacadeOperation* operation = m_dispatcher.Find(call.coClass, call.operation);
        if (!operation || !operation->prepare)
            return {};
        return RunPreparation(*operation, context, HandlerArgs(*operation, call.args));
    } catch (...) {
        return {};
    }
}

StagedReply ServerEndpoint::HandleStaged(const QByteArray& request, const FacadeRequestInfo& info, PreparedCall prepared)
{
    auto call = std::make_shared<CallInProgress>();
    LaterWork later;
    QByteArray reply = Answered(call->record, [&] { return Respond(request, info, call->record, later, prepared); });
    if (!later.write && !later.reply) {
        LogFinished(*call);
        return {std::move(reply), {}};
    }
    const bool writes = bool(later.write);
    return {{},
            [database = m_database, call, reply = std::move(reply), later = std::move(later)] {
                QByteArray answer = Answered(call->record, [&] {
                    if (later.write) {
                        Transaction transaction(*database);
                        later.write(*database);
                        transaction.Commit();
                    }
                    return later.reply ? EncodeResult(later.reply()) : reply;
                });
                LogFinished(*call);
                return answer;
            },
            writes};
}

std::optional<qint64> ServerEndpoint::RequestSizeLimit(QByteArrayView head) const
{
    const std::optional<FacadeCallName> name = PeekRequestName(head);
    if (!name && head.size() < kMaxRequestHeadSize)
        return std::nullopt;
    const FacadeOperation* operation = PeekOperation(m_dispatcher, name);
    return operation && operation->ticket == TicketCheck::Required ? kMaxFacadeMessageSize : kMaxSessionlessRequestSize;
}

std::optional<QString> ServerEndpoint::RequestTicket(QByteArrayView head) const
{
    const auto undecided = [&head]() -> std::optional<QString> {
        if (head.size() < kMaxRequestHeadSize)
            return std::nullopt;
        return QString();
    };
    const std::optional<FacadeCallName> name = PeekRequestName(head);
    if (!name)
        return undecided();
    const FacadeOperation* operation = PeekOperation(m_dispatcher, name);
    if (!operation || operation->ticket != TicketCheck::Required)
        return QString();
    if (std::optional<QString> ticket = PeekRequestTicket(head))
        return ticket;
    return undecided();
}

QByteArray ServerEndpoint::SessionRefusal(QByteArrayView head, const QString& ticket)
{
    CallInProgress call;
    if (const std::optional<FacadeCallName> name = PeekRequestName(head)) {
        call.record.coClass = name->coClass;
        call.record.operation = name->operation;
    }
    CallContext context(*m_database, m_sessions);
    QByteArray reply = Answered(call.record, [&] {
        context.ResumeSession(ticket);
        return QByteArray();
    });
    if (!reply.isEmpty())
        LogFinished(call);
    return reply;
}

QByteArray ServerEndpoint::Respond(const QByteArray& request, const FacadeRequestInfo& info, CallRecord& record, LaterWork& later,
                                   PreparedCall& prepared)
{
    const std::optional<FacadeCallName> name = PeekRequestName(request);
    const FacadeOperation* peeked = PeekOperation(m_dispatcher, name);
    RefuseLargeSessionlessRequest(peeked, request);
    const std::optional<QString> ticket = peeked && peeked->ticket == TicketCheck::Required ? PeekRequestTicket(request)
                                                                                            : std::nullopt;
    if (ticket) {
        record.coClass = name->coClass;
        record.operation = name->operation;
        // A read may start on the session as this thread last read it (its own transaction
        // checks it); a write, whose work may not be undone at will, never does.
        if (peeked->access == FacadeAccess::Read && !peeked->prepare) {
            if (std::optional<QByteArray> reply = RespondOnRememberedSession(request, info, record, later, prepared, *peeked,
                                                                             *ticket))
                return *std::move(reply);
        }
    }
    CallContext context(*m_database, m_sessions, info);
    // The session is checked before the arguments are decoded: a caller without one gets no
    // further than the message's head.
    if (ticket)
        ResumeSession(*peeked, *ticket, context, record);
    try {
        return RespondIn(context, request, record, later, prepared);
    } catch (...) {
        context.RunWorkAfterRollback();
        throw;
    }
}

std::optional<QByteArray> ServerEndpoint::RespondOnRememberedSession(const QByteArray& request, const FacadeRequestInfo& info,
                                                                     CallRecord& record, LaterWork& later, PreparedCall& prepared,
                                                                     const FacadeOperation& operation, const QString& ticket)
{
    CallContext context(*m_database, m_sessions, info);
    if (!context.ResumeRememberedSession(ticket))
        return std::nullopt;
    try {
        AdmitCaller(operation, context, record);
        return RespondIn(context, request, record, later, prepared);
    } catch (...) {
        if (!context.SessionConfirmed())
            return std::nullopt;
        context.RunWorkAfterRollback();
        throw;
    }
}

QByteArray ServerEndpoint::RespondIn(CallContext& context, const QByteArray& request, CallRecord& record, LaterWork& later,
                                     PreparedCall& prepared)
{
    const FacadeRequest call = DecodeRequest(request);
    record.coClass = call.coClass;
    record.operation = call.operation;
    const FacadeOperation* operation = m_dispatcher.Find(call.coClass, call.operation);
    if (!operation)
        throw EOleException(kUnknownOperation,
                            QStringLiteral("Unknown facade operation %1.%2").arg(call.coClass, call.operation));
    QByteArray reply = Run(*operation, call.args, context, record, prepared);
    later = {context.WriteAfterRead(), context.ReplyAfterCommit()};
    return reply;
}

void ServerEndpoint::ResumeSession(const FacadeOperation& operation, const QString& ticket, CallContext& context,
                                   CallRecord& record)
{
    // Before the call's transaction: one read, and now and then the session's own short
    // write, so that neither holds up the call nor turns a read into a write.
    context.ResumeSession(ticket);
    AdmitCaller(operation, context, record);
}

void ServerEndpoint::AdmitCaller(const FacadeOperation& operation, CallContext& context, CallRecord& record)
{
    record.userId = context.CurrentSession().userId;
    RequireSessionScope(context.CurrentSession(), record, operation.access);
    RequireCaller(context, operation.caller);
}

QByteArray ServerEndpoint::Run(const FacadeOperation& operation, const QCborArray& args, CallContext& context, CallRecord& record,
                               PreparedCall& prepared)
{
    const QCborArray handlerArgs = HandlerArgs(operation, args);
    if (operation.ticket == TicketCheck::Required && !context.HasSession())
        ResumeSession(operation, ArgString(args, 0), context, record);
    if (operation.prepare) {
        if (!prepared.done)
            prepared = RunPreparation(operation, context, handlerArgs);
        if (prepared.failure)
            std::rethrow_exception(prepared.failure);
        context.SetPrepared(std::move(prepared.value));
    }
    const QByteArray reply = operation.ticket == TicketCheck::None ? EncodeResult(operation.handler(context, handlerArgs))
                                                                   : RunInTransaction(operation, context, handlerArgs);
    if (context.HasSession())
        record.userId = context.CurrentSession().userId;
    return reply;
}

QByteArray ServerEndpoint::RunInTransaction(const FacadeOperation& operation, CallContext& context, const QCborArray& args)
{
    Transaction transaction(*m_database, operation.access == FacadeAccess::Read ? TransactionMode::Read : TransactionMode::Write);
    if (std::optional<TransactionCheck> check = context.TakeSessionCheck())
        m_database->CheckInTransaction(std::move(*check));
    QByteArray reply = EncodeResult(operation.handler(context, args));
    if (ChecksRows(operation.caller) && !context.RightsChecked())
        throw Exception(QStringLiteral("The operation served rows without a check of the caller's right to them"));
    transaction.Commit();
    return reply;
}

} // namespace qor
