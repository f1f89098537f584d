/*
 * Answers the portal's address from two server settings through ServiceUrlSetting. Registering
 * this facade also registers the administrators' settings operations, so callers need just the one
 * function.
 */
#include "CpsPortal.h"

#include "CPSFacade.h"
#include "CallContext.h"
#include "CpsSettings.h"
#include "Dispatcher.h"
#include "ServerSettings.h"

namespace qor {

namespace {

QString GetPortalUrl(CallContext& context)
{
    return ServiceUrlSetting(context.Db(), QString(kCpsPortalUrlSetting), QString(kCpsPortalPlainHttpSetting));
}

} // namespace

void RegisterCpsFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(CPSFacade::GetPortalUrl, FacadeCaller::AnyUser, GetPortalUrl);
    RegisterAdminCpsFacade(dispatcher);
}

} // namespace qor
