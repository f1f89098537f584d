/*
 * Holds two data-row engines, one for the attention signals and one for their discontinuations.
 * Each is a static built on the first call, once even when threads race for it, and later calls
 * return the same object.
 */
#include "AttentionEngines.h"

#include "AttentionFacade.h"
#include "FieldDefBuilders.h"

namespace qor {

const DataRowEngine& AttentionEngine()
{
    static const DataRowEngine engine(AttentionFacade::AttentionModule());
    return engine;
}

const DataRowEngine& AttentionDiscontinuationEngine()
{
    using namespace FieldDefBuilders;
    static const DataRowEngine engine(DataRowModule{.coClass = {"AttentionDiscontinuation"},
                                                    .table = QStringLiteral("attention_discontinuations"),
                                                    .fields = {Integer(AttentionDiscontinuationFields::kAttentionID),
                                                               Memo(AttentionDiscontinuationFields::kComment)}});
    return engine;
}

} // namespace qor
