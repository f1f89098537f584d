/*
 * Fetches drug registers and register items through the facade, to fill a combo box and to look up
 * one item's id.
 */
#include "PrescUtils.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "PrescFacade.h"

#include <QComboBox>

namespace qor {

using namespace PrescFacade::Fields;

void FillDrugRegisterCombo(QComboBox& combo, bool withNone, const FacadeSession& session)
{
    combo.clear();
    // The entry goes in before the registers, so it has index 0 and becomes the selected one
    // below.
    if (withNone)
        combo.addItem(QString(kNoRegisterSelected), 0);
    const FacadeDataSet registers = FacadeProxy::Call(session, PrescFacade::GetRegisters);
    for (registers->First(); !registers->Eof(); registers->Next())
        combo.addItem(registers->FieldByName(kRegisterName).AsString(), registers->FieldByName(kRegisterID).AsInteger());
    // Without registers and without the extra entry the list is empty, and -1 is Qt's index for no
    // selection.
    combo.setCurrentIndex(combo.count() > 0 ? 0 : -1);
}

int FindRegisterItemID(const FacadeSession& session, const QString& name, const QString& strength, const QString& package,
                       int prescRegId)
{
    const FacadeDataSet items = FacadeProxy::Call(session, PrescFacade::FindRegisterItems, name, prescRegId,
                                                  PrescFacade::kNameEquals);
    for (items->First(); !items->Eof(); items->Next()) {
        // The facade call has already narrowed by name and register; strength and package are
        // compared here.
        if (items->FieldByName(kStrength).AsString() == strength && items->FieldByName(kPackage).AsString() == package)
            return items->FieldByName(kPrescItemID).AsInteger();
    }
    return -1;
}

} // namespace qor
