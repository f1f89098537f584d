#pragma once

#include "DataRowFacade.h"

// Simple sight examinations: the method, visual acuity of each eye without and with glasses,
// binocular acuity, colour vision and a comment; each a versioned journal row of the data-row
// engine on the co-class "Optometry" (docs/protocol.md, Optometry).
namespace qor::OptometryFacade {

inline constexpr FacadeCoClass kCoClass{"Optometry"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{D0425F01-562D-49D0-81AC-D6F4C9FC8178}";
// The optometry module's id in the client (miOptometry).
inline constexpr int kOptometryModuleID = 23;
// The term list (AdminTerm GetTermList) the examination methods are chosen from.
inline constexpr int kMethodTermList = 36;
inline constexpr int kMethodTextSize = 200;

namespace Fields {
// The method's term id (below 1: known by its text only) and its name when saved.
inline const QString kMethod = QStringLiteral("Method");
inline const QString kMethodText = QStringLiteral("MethodText");
inline const QString kWithoutGlassRight = QStringLiteral("WithoutGlassRight");
inline const QString kWithoutGlassLeft = QStringLiteral("WithoutGlassLeft");
inline const QString kWithGlassRight = QStringLiteral("WithGlassRight");
inline const QString kWithGlassLeft = QStringLiteral("WithGlassLeft");
inline const QString kBinokulart = QStringLiteral("Binokulart");
// True a defect, false normal, null not examined.
inline const QString kColorDefect = QStringLiteral("ColorDefect");
inline const QString kComment = QStringLiteral("Comment");
} // namespace Fields

// The fields above in the table optometry_rows; client module 23.
DataRowModule OptometryModule();

inline constexpr DataRowOperations kRows{kCoClass};

} // namespace qor::OptometryFacade
