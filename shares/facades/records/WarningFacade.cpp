/*
 * Describes warning rows to the data-row engine: the text, its ATC code and a comment, with the
 * cancellation columns kept in the same row.
 */
#include "WarningFacade.h"

#include "FieldDefBuilders.h"

namespace qor::WarningFacade {

DataRowModule WarningModule()
{
    using namespace Fields;
    using namespace FieldDefBuilders;
    // CancelDataRowID is 0 while the warning is in force.
    return {.coClass = kCoClass,
            .table = QStringLiteral("warning_rows"),
            .fields = {Text(kText, kTextSize), Text(kATCCode, kATCCodeSize), Text(kATCCodeDesc, kATCCodeDescSize), Memo(kComment),
                       Integer(kCancelDataRowID), Integer(kCanceledBy), Moment(kCanceledDate)},
            .moduleId = kWarningModuleID};
}

} // namespace qor::WarningFacade
