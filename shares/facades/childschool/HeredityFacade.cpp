/*
 * Ties the heredity fields to their table, co-class and client module id for the data-row engine.
 */
#include "HeredityFacade.h"

#include "FieldDefBuilders.h"

namespace qor::HeredityFacade {

DataRowModule HeredityModule()
{
    using namespace Fields;
    using namespace FieldDefBuilders;
    // OtherRelativeText is a memo and takes no size, unlike HeredityText with its 200 characters.
    return {.coClass = kCoClass,
            .table = QStringLiteral("heredity_rows"),
            .fields = {Integer(kHeredity), Text(kHeredityText, kHeredityTextSize), Flag(kMother), Flag(kFather), Flag(kSibling),
                       Flag(kOtherRelative), Memo(kOtherRelativeText), Flag(kOtherRisk), Memo(kComment)},
            .moduleId = kHeredityModuleID};
}

} // namespace qor::HeredityFacade
