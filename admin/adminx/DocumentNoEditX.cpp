/*
 * Edits the numbering rows of one unit and application type in a register grid, supplying the
 * load, the save and the captions as overrides of the base class. InitForm stores the unit and
 * type before anything loads, because LoadRegister asks and filters with them and SaveChangedRows
 * stamps them. Rows of another type stay in the dataset but hidden by the filter, so the save loop
 * passes them by.
 */
#include "DocumentNoEditX.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"

namespace qor {

namespace facade = InventoryAdminFacade;

TZVDocumentNoEditX::TZVDocumentNoEditX(QWidget* parent)
    : TZVRegisterEditX(parent, "ZVDocumentNoEditX", {{"DocType"}, {"DocNo", 120}, {"Description", 250}, {"Running"}})
{
    SelectRows();
    SaveOnCursorMove();
    EnterMovesToNextCell();
    // The captions until a load has succeeded.
    Model().SetCaptions({tr("Document Type"), tr("Running No."), QStringLiteral("Description"), tr("Auto Run")});
}

// An argument that is not given becomes 0 for the unit and an empty text for the type.
void TZVDocumentNoEditX::InitForm(const QString& ticket, const QString& facadeServer, const QVariantList& arguments)
{
    m_unitId = arguments.value(0).toInt();
    m_appType = arguments.value(1).toString();
    InitForm(ticket, facadeServer);
}

void TZVDocumentNoEditX::InitForm(const QString& ticket, const QString& facadeServer)
{
    if (facadeServer != FacadeServer() || FacadeServer().isEmpty())
        return TZVRegisterEditX::InitForm(ticket, facadeServer);
    // The same server reads the rows again too; only a read that succeeds sets the captions.
    TZVAdminFormX::InitForm(ticket, facadeServer);
    DoRefresh();
    Model().SetCaptions(Captions());
}

FacadeDataSet TZVDocumentNoEditX::LoadRegister()
{
    FacadeDataSet rows = CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::GetDocumentNumbers, m_unitId);
    // Rows inserted here carry no application type until they are saved.
    rows->SetFilter([appType = m_appType](const Record& row) {
        // The filter holds its own copy of the type, so it keeps to the type of this load even
        // when m_appType changes later.
        const FieldValue type = row[QStringLiteral("AppType")];
        return type.IsNull() || type.AsString() == appType;
    });
    rows->SetFiltered(true);
    return rows;
}

void TZVDocumentNoEditX::SaveChangedRows(DataSet& rows)
{
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        rows.FieldByName(QStringLiteral("AppType")).SetAsString(m_appType);
        rows.FieldByName(QStringLiteral("UnitID")).SetAsInteger(m_unitId);
        rows.Post();
    }
    // The delta is taken after the stamping, so that the stamped values are part of what is sent.
    CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::SaveDocumentNumbers, FacadeDelta(rows));
}

QStringList TZVDocumentNoEditX::Captions() const
{
    return {tr("Document Type"), tr("Running no."), tr("Description"), tr("Auto Run")};
}

} // namespace qor
