/*
 * Describes a signal's data row, discontinuation fields included, for the data-row engine.
 */
#include "AttentionFacade.h"

#include "FieldDefBuilders.h"

namespace qor::AttentionFacade {

DataRowModule AttentionModule()
{
    using namespace Fields;
    using namespace FieldDefBuilders;
    // Comment is a Memo and takes no size, unlike the four Text fields, whose limits run from 1 to
    // 200.
    return {.coClass = kCoClass,
            .table = QStringLiteral("attention_rows"),
            .fields = {Text(kCategory, kCategorySize), Text(kText, kTextSize), Text(kATCCode, kATCCodeSize),
                       Text(kATCCodeDesc, kATCCodeDescSize), Memo(kComment), Integer(kCanceledBy), Moment(kCanceledDate),
                       Integer(kCancelDataRowID)},
            .moduleId = kAttentionModuleID};
}

} // namespace qor::AttentionFacade
