#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QList>

// The economy's configuration as the cash registers read it: the item types of an economy
// module (docs/protocol.md, EcAdmin).
namespace qor::EcAdminFacade {

inline constexpr FacadeCoClass kCoClass{"EcAdmin"};
using enum FacadeAccess;

namespace Fields {
inline const QString kEcItemTypeID = QStringLiteral("ecitemtypeid");
inline const QString kEcModuleID = QStringLiteral("EcModuleID");
inline const QString kName = QStringLiteral("Name");
inline const QString kType = QStringLiteral("type");
inline const QString kActive = QStringLiteral("Active");
} // namespace Fields

// ecitemtypeid, EcModuleID, Name, type (null for a plain item type), Active.
QList<FieldDef> ItemTypeFields();

// The module's item types by id; 1101 unless the caller is a user of a cash register of it.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcItemTypes{kCoClass, "GetEcItemTypes", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetEcItemTypes};

} // namespace qor::EcAdminFacade
