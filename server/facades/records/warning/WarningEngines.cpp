/*
 * Builds the two data-row engines, one for warnings and one for their discontinuations, each as a
 * function-local static that is made on the first call and shared by every later caller, which may
 * therefore keep the reference.
 */
#include "WarningEngines.h"

#include "FieldDefBuilders.h"
#include "WarningFacade.h"

namespace qor {

const DataRowEngine& WarningEngine()
{
    static const DataRowEngine engine(WarningFacade::WarningModule());
    return engine;
}

const DataRowEngine& WarningDiscontinuationEngine()
{
    using namespace FieldDefBuilders;
    static const DataRowEngine engine(DataRowModule{.coClass = {"WarningDiscontinuation"},
                                                    .table = QStringLiteral("warning_discontinuations"),
                                                    .fields = {Integer(WarningDiscontinuationFields::kWarningID),
                                                               Memo(WarningDiscontinuationFields::kComment)}});
    return engine;
}

} // namespace qor
