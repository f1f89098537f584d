/*
 * Defines the class entry of the economy administration facade, taking its creator name and class
 * id from the shared creators' catalogue.
 */
#include "EcAdminCoClass.h"

#include "EcAdminFacade.h"
#include "EconomyFacadeCreators.h"

namespace qor {

namespace {
constexpr const EconomyFacadeCreators::EconomyCreator& kCreator =
    EconomyFacadeCreators::Creator(EconomyFacadeCreators::EconomyCoClass::EcAdmin);
} // namespace

const TAdminCoClass kEcAdminClass{kCreator.creatorName, kCreator.classId, EcAdminFacade::kCoClass};

} // namespace qor
