/*
 * Supplies the column layouts of journal symbols and of the catalogue. Name takes kNameSize in
 * both, so a catalogue name of the full 50 characters also fits a journal row.
 */
#include "SymbolFacade.h"

#include "FieldDefBuilders.h"

namespace qor::SymbolFacade {

DataRowModule SymbolModule()
{
    using namespace Fields;
    using namespace FieldDefBuilders;
    return {.coClass = kCoClass,
            .table = QStringLiteral("symbol_rows"),
            .fields = {Bytes(kImage), Text(kName, kNameSize), Memo(kComment)},
            .moduleId = kSymbolModuleID};
}

QList<FieldDef> CatalogueFields()
{
    using namespace Fields;
    using namespace FieldDefBuilders;
    return {Integer(kSymbolId), Text(kName, kNameSize), Bytes(kImage), Memo(kDescription)};
}

} // namespace qor::SymbolFacade
