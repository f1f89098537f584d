/*
 * Renders one set as a preview and signs a version of it through the facade. FillPreview also
 * keeps the kRegType value of the set, which EditCommand passes on, so the preview has to be
 * filled before the edit command is built.
 */
#include "Aid_View.h"

#include "AidProv_Data.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MacroCommand.h"

namespace qor {

TfrmAidView::TfrmAidView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVRowViewFrame(owner, bus, TModuleID::miAidProvisions, tr("View Aid/Provisions (SV)"), kHelpContext)
{
    SetCanPrint(false);
}

std::unique_ptr<DataSet> TfrmAidView::FillPreview(int dataRowID, int version)
{
    std::unique_ptr<DataSet> header = AidModuleOf(*this).RenderPreview(Preview(), dataRowID, version);
    // An empty result has no row to read, and m_regType then keeps its earlier value.
    if (!header->IsEmpty()) {
        header->First();
        m_regType = header->FieldByName(AidProvFacade::Fields::kRegType).AsString();
    }
    return header;
}

void TfrmAidView::SignVersion(int dataRowID, int version)
{
    FacadeProxy::Call(AidModuleOf(*this).Session(), AidProvFacade::SignAidProv, dataRowID, version);
}

QString TfrmAidView::EditCommand() const
{
    return CloseAndEditCommand(TModuleID::miAidProvisions, DataRowID(), m_regType);
}

} // namespace qor
