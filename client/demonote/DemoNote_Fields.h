#pragma once

#include <QString>

namespace qor::DemoNoteFields {

// The co-class of the module's data-row facade and its own columns (beside the data-row head).
inline const QString kClassID = QStringLiteral("DemoNote");
inline const QString kNote = QStringLiteral("Note");   // text, up to 2000 characters
inline const QString kValue = QStringLiteral("Value"); // integer

} // namespace qor::DemoNoteFields
