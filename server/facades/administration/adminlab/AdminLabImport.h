#pragma once

#include "FacadeOp.h"

namespace qor {

class CallContext;

// The lab catalogue of a register file written in one call (AdminLabListFacade::ImportLabCatalog);
// registered for system administrators only.
int ImportLabCatalog(CallContext& context, const QString& name, const QString& description, const FacadeDataSet& specimens,
                     const FacadeDataSet& locations, const FacadeDataSet& infoTypes, const FacadeDataSet& analyses,
                     const FacadeDataSet& links, const FacadeDataSet& groups, const FacadeDataSet& members);

// Everything a register holds, those that refer first, by :cat.
const QStringList& LabCatalogContentDeletes();

} // namespace qor
