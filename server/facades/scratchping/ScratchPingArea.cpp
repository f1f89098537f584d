#include "CallContext.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "ServerArea.h"

#include "ScratchPingFacade.h"

namespace qor {
namespace {

int Ping(CallContext&, int value)
{
    if (value < 0)
        throw FacadeError(9871);
    return value;
}

void RegisterScratchPingFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(ScratchPingFacade::Ping, FacadeCaller::AnyUser, Ping);
}

} // namespace

ServerArea ScratchPingArea(const ServerModules&)
{
    return {.registerFacades = RegisterScratchPingFacade};
}

} // namespace qor
