/*
 * Describes the examinations to the data-row engine in one descriptor.
 */
#include "ChildDevelopmentFacade.h"

#include "FieldDefBuilders.h"

namespace qor::ChildDevelopmentFacade {

DataRowModule ChildDevelopmentModule()
{
    using namespace Fields;
    using namespace FieldDefBuilders;
    // Designated initializers must follow the member order of DataRowModule, or this stops
    // compiling.
    return {.coClass = kCoClass,
            .table = QStringLiteral("childdevelop_rows"),
            .fields = {Integer(kExamType), Memo(kDevelopment), Memo(kComment)},
            .moduleId = kChildDevelopModuleID};
}

} // namespace qor::ChildDevelopmentFacade
