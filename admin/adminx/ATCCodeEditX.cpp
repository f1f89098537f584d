/*
 * Connects the ATC code register to the general register editor: it names the fields, loads the
 * rows through the facade and sends the edited rows back as a delta.
 */
#include "ATCCodeEditX.h"

#include "AdminATCCodeFacade.h"
#include "AdminXFacades.h"
#include "DataSet.h"

namespace qor {

TZVATCCodeEditX::TZVATCCodeEditX(QWidget* parent)
    : TZVRegisterEditX(parent, "ZVATCCodeEditX", {{"AtcCode", 100}, {"Description", 500}})
{
    SelectRows();
    SaveOnEditStart();
}

FacadeDataSet TZVATCCodeEditX::LoadRegister()
{
    return CoAdminATCCode::CreateRemote(FacadeServer()).Call(Ticket(), AdminATCCodeFacade::GetATCCodes);
}

void TZVATCCodeEditX::SaveChangedRows(DataSet& rows)
{
    CoAdminATCCode::CreateRemote(FacadeServer()).Call(Ticket(), AdminATCCodeFacade::UpdateATCCodes, FacadeDelta(rows));
}

QStringList TZVATCCodeEditX::Captions() const
{
    // Same order as the fields given to the constructor.
    return {tr("ATC code"), tr("Description")};
}

} // namespace qor
