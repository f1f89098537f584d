/*
 * Registers the co-class's operation by name; its handler answers with a one-element array that is
 * true when ConfiguredPersonRegister finds a register, looked up anew at each call.
 */
#include "PatientAttributesContainerFacadeOperations.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "PersonRegister.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("PatientAttributesContainer");

QCborArray IsUpdateOffered(CallContext& context, const QCborArray&)
{
    return {ConfiguredPersonRegister(context.Db()).has_value()};
}

} // namespace

void RegisterPatientAttributesContainerFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(kCoClass, QStringLiteral("IsUpdateOffered"), IsUpdateOffered);
}

} // namespace qor
