#pragma once

#include "DataRowFacade.h"

// The hereditary conditions of a child: which condition (a term of the heredity term list) and
// whether it occurs in the mother, the father, siblings or another relative, or is a risk only;
// each a versioned journal row of the data-row engine on the co-class "Heredity"
// (docs/protocol.md, Heredity).
namespace qor::HeredityFacade {

inline constexpr FacadeCoClass kCoClass{"Heredity"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{5290F602-7BA9-41CA-BDC0-4F40664FEF1D}";
// The heredity module's id in the client (miHeredity).
inline constexpr int kHeredityModuleID = 26;
// The term list (AdminTerm GetTermList) the heredity terms are chosen from.
inline constexpr int kHeredityTermList = 37;
// The name of the chosen term, as long as a term's name may be.
inline constexpr int kHeredityTextSize = 200;

namespace Fields {
// The term id of the condition and its name when the row was saved.
inline const QString kHeredity = QStringLiteral("Heredity");
inline const QString kHeredityText = QStringLiteral("HeredityText");
inline const QString kMother = QStringLiteral("Mother");
inline const QString kFather = QStringLiteral("Father");
inline const QString kSibling = QStringLiteral("Sibling");
// Another relative, and who that is (free text).
inline const QString kOtherRelative = QStringLiteral("OtherRelative");
inline const QString kOtherRelativeText = QStringLiteral("OtherRelativeText");
// A risk only, never together with an occurrence among the relatives.
inline const QString kOtherRisk = QStringLiteral("OtherRisk");
inline const QString kComment = QStringLiteral("Comment");
} // namespace Fields

// The fields above in the table heredity_rows; client module 26.
DataRowModule HeredityModule();

inline constexpr DataRowOperations kRows{kCoClass};

} // namespace qor::HeredityFacade
