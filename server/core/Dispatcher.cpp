/*
 * Keeps the facade operations in a map sorted by co-class, then operation name. Registering
 * creates an entry, and its sample arguments and preparation are added afterwards, so both need it
 * to exist. Nothing here takes a lock, so registration must be finished before other threads look
 * operations up.
 */
#include "Dispatcher.h"

#include "Error.h"

namespace qor {

void Dispatcher::Register(const QString& coClass, const QString& operation, FacadeCaller caller, FacadeHandler handler,
                          TicketCheck ticket, FacadeAccess access)
{
    // Throws when just one side holds: None with AnyUser, or Required with Anyone.
    if ((ticket == TicketCheck::None) != (caller == FacadeCaller::Anyone))
        throw Exception(
            QStringLiteral("The facade operation %1.%2 is for anyone exactly when it takes no ticket").arg(coClass, operation));
    FacadeOperation entry{.handler = std::move(handler), .ticket = ticket, .access = access, .caller = caller};
    // try_emplace leaves an existing entry untouched, so the first handler stays when a duplicate
    // throws.
    if (!m_operations.try_emplace({coClass, operation}, std::move(entry)).second)
        throw Exception(QStringLiteral("The facade operation %1.%2 is registered twice").arg(coClass, operation));
}

void Dispatcher::SetSampleArguments(const QString& coClass, const QString& operation, FacadeSampleArguments samples)
{
    m_operations.at({coClass, operation}).sampleArguments = std::move(samples);
}

void Dispatcher::SetPreparation(const QString& coClass, const QString& operation, FacadePreparation prepare)
{
    const auto found = m_operations.find({coClass, operation});
    // An empty std::function tests false, so a set preparation is not replaced.
    if (found == m_operations.end() || found->second.prepare)
        throw Exception(
            QStringLiteral("The facade operation %1.%2 is not registered or prepared already").arg(coClass, operation));
    found->second.prepare = std::move(prepare);
}

const FacadeOperation* Dispatcher::Find(const QString& coClass, const QString& operation) const
{
    const auto found = m_operations.find({coClass, operation});
    // Map nodes do not move, so the pointer survives later registrations.
    return found == m_operations.end() ? nullptr : &found->second;
}

QList<std::pair<QString, QString>> Dispatcher::Operations() const
{
    QList<std::pair<QString, QString>> operations;
    for (const auto& entry : m_operations)
        operations.append(entry.first);
    return operations;
}

} // namespace qor
