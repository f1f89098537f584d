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

const QString kSelectCodes = QStringLiteral("SELECT atc_code AS AtcCode, description AS Description FROM atc_codes ");

FacadeDataSet AtcCodes(CallContext& context, int level)
{
    RequireUnitMember(context, context.CurrentSession().unitId);
    if (level < 0 || level > kMaxAtcLevel)
        throw FacadeError(kNoSuchLevelCode);
    QString select = kSelectCodes;
    if (level > 0)
        select += QStringLiteral("WHERE LENGTH(atc_code) = :length ");
    SqlQuery query(context.Db(), select + QStringLiteral("ORDER BY atc_code"));
    if (level > 0)
        query.Bind(QStringLiteral("length"), kLevelCodeLength[level - 1]);
    return ExecToDataSet(query, AtcCodeFields());
}

// The length of the codes one level below a code of that length; 0 below a full code or a length
// that is no level's.
int ChildCodeLength(qsizetype parentLength)
{
    if (parentLength == 0)
        return kLevelCodeLength[0];
    for (int level = 0; level + 1 < kMaxAtcLevel; ++level)
        if (kLevelCodeLength[level] == parentLength)
            return kLevelCodeLength[level + 1];
    return 0;
}

FacadeDataSet ChildAtcCodes(CallContext& context, const QString& parentCode)
{
    RequireUnitMember(context, context.CurrentSession().unitId);
    const QString parent = parentCode.trimmed();
    // A length no code has selects nothing, so every parent gets the same query.
    const int childLength = ChildCodeLength(parent.size());
    SqlQuery query(context.Db(), kSelectCodes + QStringLiteral("WHERE LENGTH(atc_code) = :length "
                                                               "AND SUBSTR(atc_code, 1, :parentLength) = :parent "
                                                               "ORDER BY atc_code"));
    query.Bind(QStringLiteral("length"), childLength)
        .Bind(QStringLiteral("parentLength"), int(parent.size()))
        .Bind(QStringLiteral("parent"), parent);
    return ExecToDataSet(query, AtcCodeFields());
}

} // namespace

void RegisterAtcCodeFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetAtcCodes, FacadeCaller::AnyUser, AtcCodes);
    dispatcher.Register(GetChildAtcCodes, FacadeCaller::AnyUser, ChildAtcCodes);
}

} // namespace qor
