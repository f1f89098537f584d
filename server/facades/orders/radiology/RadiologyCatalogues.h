#pragma once

#include "FacadeOp.h"

namespace qor {

class CallContext;

// The examination catalogues a radiology order is written from; every signed-in user reads them.
namespace RadiologyCatalogues {

FacadeDataSet Catalogues(CallContext& context, int addressId);
FacadeDataSet CatalogueItems(CallContext& context, int catId);
FacadeDataSet Receivers(CallContext& context);

} // namespace RadiologyCatalogues

} // namespace qor
