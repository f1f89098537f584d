/*
 * Describes a summary to the data-row engine as one Text memo, declared without a size.
 */
#include "SummaryFacade.h"

#include "FieldDefBuilders.h"

namespace qor::SummaryFacade {

DataRowModule SummaryModule()
{
    using namespace FieldDefBuilders;
    return {.coClass = kCoClass,
            .table = QStringLiteral("summary_rows"),
            .fields = {Memo(Fields::kText)},
            .moduleId = kSummaryModuleID};
}

} // namespace qor::SummaryFacade
