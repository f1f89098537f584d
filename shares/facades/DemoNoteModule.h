#pragma once

#include "DataRowFacade.h"

namespace qor {

namespace DemoNoteFields {
inline const QString kNote = QStringLiteral("Note");   // text, up to 2000 characters
inline const QString kValue = QStringLiteral("Value"); // integer
} // namespace DemoNoteFields

// The demo note module's id in the client (miTest).
inline constexpr int kDemoNoteModuleID = 110;

// The smallest clinical module, to try the data row engine on: co-class "DemoNote", a text
// "Note" (up to 2000 characters) and an integer "Value", in the table demo_note_rows.
DataRowModule DemoNoteModule();

} // namespace qor
