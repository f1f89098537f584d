#pragma once

#include "AdminFacades.h"

namespace qor {

// The economy administration's and the economy reports' co-classes.
extern const TAdminCoClass kEcAdminClass;
using CoEcAdmin = TAdminCoCreator<kEcAdminClass>;
extern const TAdminCoClass kEcReportClass;
using CoEcReport = TAdminCoCreator<kEcReportClass>;

} // namespace qor
