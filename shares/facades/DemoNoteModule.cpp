#include "DemoNoteModule.h"

namespace qor {

DataRowModule DemoNoteModule()
{
    return {{"DemoNote"},
            QStringLiteral("demo_note_rows"),
            {{DemoNoteFields::kNote, FieldType::String, 2000}, {DemoNoteFields::kValue, FieldType::Integer}}};
}

} // namespace qor
