/*
 * Describes the contact module to the data-row engine: its table, its client module id and its
 * three own fields.
 */
#include "ContactFacade.h"

#include "FieldDefBuilders.h"

namespace qor::ContactFacade {

DataRowModule ContactModule()
{
    using namespace Fields;
    using namespace FieldDefBuilders;
    // Name is kept beside TermID, so the row holds the type's name as stored.
    return {.coClass = kCoClass,
            .table = QStringLiteral("contact_rows"),
            .fields = {Integer(kTermID), Text(kName, kNameSize), Memo(kComment)},
            .moduleId = kContactModuleID};
}

} // namespace qor::ContactFacade
