#include "DataRowAccess.h"

#include "CallContext.h"
#include "DataRowEngine.h"
#include "FacadeError.h"
#include "Rights.h"

namespace qor {

FacadeError DataRowNotFound()
{
    return FacadeError(kDataRowNotFoundCode, QStringLiteral("Data row not found"));
}

bool MayView(const Session& session, const DataRowValues& row)
{
    return !FlagOf(row, DataRowColumn::Private) || IntOf(row, DataRowColumn::UnitID) == session.unitId;
}

void RequireReadable(const CallContext& context, const DataRowValues& row)
{
    RequireJournalTypeAccess(context, IntOf(row, DataRowColumn::JournalTypeID), JournalAccess::Read);
    if (!MayView(context.CurrentSession(), row))
        throw FacadeError(kNoReadAccessCode);
}

} // namespace qor
