/*
 * Serves the ATC code register to members of the session's unit, either whole or limited to one
 * level of the classification. The level is not stored; it follows from the length of a code.
 */
#include "AtcCodeFacadeOperations.h"

#include "ATCCodeFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace ATCCodeFacade;

constexpr int kNoSuchLevelCode = 500;

// The length of the codes of each level of the classification, from level 1.
constexpr int kLevelCodeLength[kMaxAtcLevel] = {1, 3, 4, 5, 7};

FacadeDataSet AtcCodes(CallContext& context, int level)
{
    RequireUnitMember(context, context.CurrentSession().unitId);
    if (level < 0 || level > kMaxAtcLevel)
        throw FacadeError(kNoSuchLevelCode);
    QString select = QStringLiteral("SELECT atc_code AS AtcCode, description AS Description FROM atc_codes ");
    // Level 0 adds no condition and so reads every level.
    if (level > 0)
        select += QStringLiteral("WHERE LENGTH(atc_code) = :length ");
    SqlQuery query(context.Db(), select + QStringLiteral("ORDER BY atc_code"));
    // Bound only when the condition was added. Levels count from 1 and the array from 0: level 3
    // takes element 2 and asks for codes of 4 characters.
    if (level > 0)
        query.Bind(QStringLiteral("length"), kLevelCodeLength[level - 1]);
    return ExecToDataSet(query, AtcCodeFields());
}

} // namespace

void RegisterAtcCodeFacade(Dispatcher& dispatcher) { dispatcher.Register(GetAtcCodes, AtcCodes); }

} // namespace qor
