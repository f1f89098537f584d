/*
 * Offers centres in a combo box with the address ID as item data, falling back to the full
 * register when the unit has none.
 */
#include "ChildCareCentres.h"

#include "ChildCareFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FacadeSession.h"

#include <QComboBox>

namespace qor {

using namespace ChildCareFacade::Fields;
namespace facade = ChildCareFacade;

void FillCentreChoice(QComboBox& list, const FacadeSession& session, const QDateTime& date)
{
    list.clear();
    std::unique_ptr<DataSet> centres = FacadeProxy::Call(session, facade::GetUnitCentres, session.unitId);
    if (centres->IsEmpty())
        centres = FacadeProxy::Call(session, facade::GetCentres);
    for (centres->First(); !centres->Eof(); centres->Next()) {
        const int id = centres->FieldByName(kAddressId).AsInteger();
        // The active test comes first, so the children of a centre are requested only for inactive
        // ones, one facade call each.
        if (centres->FieldByName(kActive).AsBoolean() ||
            !FacadeProxy::Call(session, facade::GetCentreChildren, id, date)->IsEmpty())
            list.addItem(centres->FieldByName(kName).AsString(), id);
    }
    list.setCurrentIndex(list.count() > 0 ? 0 : -1);
}

} // namespace qor
