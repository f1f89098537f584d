/*
 * Defines the two economy co-classes by joining name and class id from the economy creator table
 * with the facade each belongs to.
 */
#include "EconomyCoClasses.h"

#include "EcAdminFacade.h"
#include "EcReportFacade.h"
#include "EconomyFacadeCreators.h"

namespace qor {

namespace {

using EconomyFacadeCreators::Creator;
using EconomyFacadeCreators::EconomyCoClass;

// As constexpr, the lookup runs during compilation, and one that is no constant expression stops
// the build.
constexpr const EconomyFacadeCreators::EconomyCreator& kAdminCreator = Creator(EconomyCoClass::EcAdmin);
constexpr const EconomyFacadeCreators::EconomyCreator& kReportCreator = Creator(EconomyCoClass::EcReport);

} // namespace

const TAdminCoClass kEcAdminClass{kAdminCreator.creatorName, kAdminCreator.classId, EcAdminFacade::kCoClass};
const TAdminCoClass kEcReportClass{kReportCreator.creatorName, kReportCreator.classId, EcReportFacade::kCoClass};

} // namespace qor
