#include "EDkAddressCodeSys.h"

#include "CodeSystemPickers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkAdminFacade.h"
#include "EDkCatalogueNodes.h"
#include "SnapinData.h"

namespace qor {

namespace facade = EDkAdminFacade;

TCodeSysFacadeEDk::TCodeSysFacadeEDk(const QString& serverName, const QString& ticket)
    : m_serverName(serverName), m_ticket(ticket)
{
}

FacadeDataSet TCodeSysFacadeEDk::GetCodeSysValues()
{
    return CoEDkAdmin::CreateRemote(m_serverName).Call(m_ticket, facade::GetAddressCodeSysSettings);
}

void TCodeSysFacadeEDk::SaveCodeSysValues(DataSet& settings)
{
    CoEDkAdmin::CreateRemote(m_serverName).Call(m_ticket, facade::SaveAddressCodeSysSettings, FacadeDelta(settings));
}

FacadeDataSet TCodeSysFacadeEDk::GetCodeSystems()
{
    return CoEDkAdmin::CreateRemote(m_serverName).Call(m_ticket, facade::GetCodeSystems);
}

TAddressCodeSys::TAddressCodeSys(TScopeItems& collection, std::shared_ptr<ICodeSysFacadeEDk> facade)
    : TZVScopeItem(collection), m_facade(std::move(facade))
{
    SetUpCodeSysNode(*this, [this](TCodeSysItem& item) { EditCodeSystem(item); });
}

void TAddressCodeSys::AddKind(const QString& caption, const QString& fieldName)
{
    m_kinds.append({caption, fieldName});
}

void TAddressCodeSys::Populate()
{
    const FacadeDataSet settings = m_facade->GetCodeSysValues();
    const FacadeDataSet codeSystems = m_facade->GetCodeSystems();
    AddCodeSysRows(*this, m_kinds, *settings, {codeSystems.get()});
}

void TAddressCodeSys::EditCodeSystem(TCodeSysItem& item)
{
    try {
        TfrmCodeSystem dialog(Snapin().MainWindow());
        const FacadeDataSet codeSystems = m_facade->GetCodeSystems();
        dialog.SetCodeSystems(*codeSystems);
        dialog.SelectCodeSystem(item.TermID());
        if (dialog.exec() != QDialog::Accepted)
            return;
        item.SetCodeSystem(dialog.GetCodeSystemID(), dialog.GetCodeSystemName());
        SaveChoice(m_kinds.at(item.KindIndex()), dialog.GetCodeSystemID());
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return;
    }
    Refresh();
}

void TAddressCodeSys::SaveChoice(const TListItem& kind, int termId)
{
    const FacadeDataSet settings = m_facade->GetCodeSysValues();
    WriteCodeSystemChoice(*settings, kind.FieldName, termId);
    m_facade->SaveCodeSysValues(*settings);
}

} // namespace qor
