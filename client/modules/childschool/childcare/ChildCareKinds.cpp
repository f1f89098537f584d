/*
 * Maps each record kind to its row tag, key field and commands, and maps a tag back by searching
 * the same table, so both directions agree.
 */
#include "ChildCareKinds.h"

#include "ChildCareFacade.h"

namespace qor {

using namespace ChildCareFacade::Fields;

const TChildCareKindInfo& ChildCareKindInfo(TChildCareKind kind)
{
    // Local statics are built on first use, after which callers may keep the returned reference.
    static const TChildCareKindInfo registration{QStringLiteral("BVC"), kCCItemID, TModuleCommand::mcEdit,
                                                 TModuleCommand::mcView};
    static const TChildCareKindInfo admission{QStringLiteral("ADMIT"), kCCAdmittedID, TModuleCommand::mcCustom1,
                                              TModuleCommand::mcCustom1};
    static const TChildCareKindInfo care{QStringLiteral("BHV"), kCCChildCareID, TModuleCommand::mcCustom2,
                                         TModuleCommand::mcCustom2};
    switch (kind) {
    case TChildCareKind::ckCentreRegistration:
        return registration;
    case TChildCareKind::ckAdmission:
        return admission;
    case TChildCareKind::ckCare:
        break;
    }
    return care;
}

std::optional<TChildCareKind> ChildCareKindOfTag(const QString& rowTag)
{
    // A new kind must be added to this list as well, or its tag is not found. "ADMIT" matches on
    // the second pass.
    for (const TChildCareKind kind : {TChildCareKind::ckCentreRegistration, TChildCareKind::ckAdmission, TChildCareKind::ckCare})
        if (ChildCareKindInfo(kind).rowTag == rowTag)
            return kind;
    return std::nullopt;
}

} // namespace qor
