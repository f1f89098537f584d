#include "StatusCheckFacade.h"

#include "FieldDefBuilders.h"

namespace qor::StatusCheckFacade {

DataRowModule StatusCheckModule()
{
    using namespace Fields;
    using namespace FieldDefBuilders;
    return {.coClass = kCoClass,
            .table = QStringLiteral("status_check_rows"),
            .fields = {Integer(kSectionID), Text(kSectionName, kSectionNameSize), Memo(kComment)},
            .moduleId = kStatusModuleID};
}

} // namespace qor::StatusCheckFacade
