#pragma once

#include "ModuleCommands.h"

#include <QString>

#include <optional>

namespace qor {

// The three record kinds of the child care module.
enum class TChildCareKind { ckCentreRegistration, ckAdmission, ckCare };

struct TChildCareKindInfo {
    QString rowTag;   // "BVC", "ADMIT", "BHV"
    QString keyField; // "CCItemID", "CCAdmittedID", "CCChildCareID"
    TModuleCommand editCommand;
    TModuleCommand viewCommand;
};

const TChildCareKindInfo& ChildCareKindInfo(TChildCareKind kind);
// The kind of a row tag; none for another text.
std::optional<TChildCareKind> ChildCareKindOfTag(const QString& rowTag);

// The command parameter naming a record by its key.
inline const QString kCCGUIDParam = QStringLiteral("CCGUID");

} // namespace qor
