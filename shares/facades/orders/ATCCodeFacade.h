#pragma once

#include "FacadeOp.h"
#include "FieldDefBuilders.h"

// The ATC code register: the codes of the anatomical therapeutic chemical classification with
// their descriptions (docs/protocol.md, ATCCode).
namespace qor::ATCCodeFacade {

inline constexpr FacadeCoClass kCoClass{"ATCCode"};
using enum FacadeAccess;

namespace Fields {
inline const QString kAtcCode = QStringLiteral("AtcCode");
inline const QString kDescription = QStringLiteral("Description");
} // namespace Fields

inline constexpr int kAtcCodeSize = 10;
inline constexpr int kDescriptionSize = 300;

// The highest level of the classification (a full seven-character code).
inline constexpr int kMaxAtcLevel = 5;

// AtcCode, Description.
inline QList<FieldDef> AtcCodeFields()
{
    return {FieldDefBuilders::Text(Fields::kAtcCode, kAtcCodeSize),
            FieldDefBuilders::Text(Fields::kDescription, kDescriptionSize)};
}

// Level 0 every code of the register, 1 to 5 the codes of that level; by code. 500 for another
// level.
inline constexpr FacadeOp<FacadeDataSet(int level)> GetAtcCodes{kCoClass, "GetAtcCodes", Read};

// The codes one level below the parent code (the top level for an empty one), by code; no rows
// below a full code or a code that is no level's length. Blanks around the parent are ignored.
inline constexpr FacadeOp<FacadeDataSet(QString parentCode)> GetChildAtcCodes{kCoClass, "GetChildAtcCodes", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetAtcCodes, GetChildAtcCodes};

} // namespace qor::ATCCodeFacade
