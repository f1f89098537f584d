/*
 * Describes the demo note module with field definitions written inline; only the string field
 * carries a size.
 */
#include "DemoNoteModule.h"

namespace qor {

DataRowModule DemoNoteModule()
{
    return {.coClass = {"DemoNote"},
            .table = QStringLiteral("demo_note_rows"),
            .fields = {{DemoNoteFields::kNote, FieldType::String, 2000}, {DemoNoteFields::kValue, FieldType::Integer}},
            .moduleId = kDemoNoteModuleID};
}

} // namespace qor
