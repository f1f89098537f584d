#include "OccasionTemplates.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "OccasionTemplateFacade.h"
#include "Rights.h"
#include "Session.h"
#include "SharedLookups.h"

namespace qor {

namespace {

using namespace OccasionTemplateFacade;

// The casebook types a user may use in a unit are those the unit has any access to.
QCborArray UserJournalTypes(CallContext& context, int unitId, int userId)
{
    if (userId != context.CurrentSession().userId)
        throw FacadeError(kJournalTypesOfAnotherUserCode);
    RequireUnitMember(context, unitId);
    return UnitJournalTypesResult(context.Db(), unitId);
}

} // namespace

void RegisterOccasionTemplateFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetUserJournalTypes, UserJournalTypes);
}

} // namespace qor
