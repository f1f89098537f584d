/*
 * Walks the caller's laboratory rows from first to last, leaving that cursor at the end, and
 * fetches the catalogues of each laboratory that passes the address filter to build the list
 * entries in row order.
 */
#include "LabEntries.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "LabFacade.h"

namespace qor {

QList<TLabEntry> LabEntriesOf(const FacadeSession& session, DataSet& labs, int addressId)
{
    using namespace LabFacade::Fields;
    QList<TLabEntry> entries;
    for (labs.First(); !labs.Eof(); labs.Next()) {
        const int labAddress = labs.FieldByName(kAddressID).AsInteger();
        if (addressId != -1 && labAddress != addressId)
            continue;
        const QString name = labs.FieldByName(kName).AsString();
        const bool sendEnabled = labs.FieldByName(kSendEnabled).AsBoolean();
        const FacadeDataSet catalogs = FacadeProxy::Call(session, LabFacade::GetLabCatalogs, labAddress);
        for (catalogs->First(); !catalogs->Eof(); catalogs->Next())
            entries << TLabEntry{{catalogs->FieldByName(kCatID).AsInteger(), labAddress, sendEnabled},
                                 name + QStringLiteral(" - ") + catalogs->FieldByName(kName).AsString()};
        // The tests run in this order so that the external catalogue is asked about only for a
        // laboratory with no catalogue rows and a non-null EID.
        if (catalogs->IsEmpty() && !labs.FieldByName(kEID).IsNull() &&
            FacadeProxy::Call(session, LabFacade::HasExternalCatalog, labs.FieldByName(kEID).AsString()))
            entries << TLabEntry{{LabFacade::kExternalCatalogID, labAddress, sendEnabled}, name};
    }
    return entries;
}

} // namespace qor
