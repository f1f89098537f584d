#include "DemoNoteModule.h"

namespace qor {

DataRowModule DemoNoteModule()
{
    return {{"DemoNote"},
            QStringLiteral("demo_note_rows"),
            {{QStringLiteral("Note"), FieldType::String, 2000}, {QStringLiteral("Value"), FieldType::Integer}}};
}

} // namespace qor
