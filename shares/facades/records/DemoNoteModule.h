#pragma once

#include "DataRowFacade.h"

namespace qor {

namespace DemoNoteFields {
inline const QString kNote = QStringLiteral("Note");   // text, up to 2000 characters
inline const QString kValue = QStringLiteral("Value"); // integer
} // namespace DemoNoteFields

// The demo note module's id in the client (miDemoNote), a casebook journal module.
inline constexpr int kDemoNoteModuleID = 99;
// The id its rows were linked under before it had one of its own.
inline constexpr int kFormerDemoNoteModuleID = 110;

// The smallest clinical module, to try the data row engine on: co-class "DemoNote", a text
// "Note" (up to 2000 characters) and an integer "Value", in the table demo_note_rows.
DataRowModule DemoNoteModule();

} // namespace qor
