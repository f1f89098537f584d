/*
 * Ties the Optometry co-class to its table, its own columns and its client module id, giving the
 * data-row engine one descriptor to work from.
 */
#include "OptometryFacade.h"

#include "FieldDefBuilders.h"

namespace qor::OptometryFacade {

DataRowModule OptometryModule()
{
    using namespace Fields;
    using namespace FieldDefBuilders;
    // Acuities are decimals, one column per eye and condition; the binocular value has its own
    // column.
    return {.coClass = kCoClass,
            .table = QStringLiteral("optometry_rows"),
            .fields = {Integer(kMethod), Text(kMethodText, kMethodTextSize), Decimal(kWithoutGlassRight),
                       Decimal(kWithoutGlassLeft), Decimal(kWithGlassRight), Decimal(kWithGlassLeft), Decimal(kBinokulart),
                       Flag(kColorDefect), Memo(kComment)},
            .moduleId = kOptometryModuleID};
}

} // namespace qor::OptometryFacade
