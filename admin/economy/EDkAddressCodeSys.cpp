#include "EDkAddressCodeSys.h"

#include "AdminImages.h"
#include "CodeSystemPickers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkAdminFacade.h"
#include "EDkCatalogueNodes.h"
#include "SnapinData.h"

#include <QCoreApplication>

namespace qor {

namespace facade = EDkAdminFacade;

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("TAddressCodeSys", text);
}

} // namespace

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
    SetText(Translated("Code systems"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    Columns = {{Translated("Name"), 200}, {Translated("Code system"), 200}};
    OnResultProperties = [this](TResultItem& row) {
        if (auto* item = dynamic_cast<TCodeSysItem*>(&row))
            EditCodeSystem(*item);
    };
}

void TAddressCodeSys::AddKind(const QString& caption, const QString& fieldName)
{
    m_kinds.append({caption, fieldName});
}

void TAddressCodeSys::Populate()
{
    const FacadeDataSet settings = m_facade->GetCodeSysValues();
    const FacadeDataSet codeSystems = m_facade->GetCodeSystems();
    settings->First();
    for (int i = 0; i < m_kinds.size(); ++i) {
        auto& item = ResultItems().Add<TCodeSysItem>(i, m_kinds.at(i).Caption);
        if (settings->RecordCount() != 1)
            continue;
        const Field& value = settings->FieldByName(m_kinds.at(i).FieldName);
        if (value.IsNull())
            continue;
        const QString name = CodeSystemName(*codeSystems, value.AsInteger());
        if (!name.isEmpty())
            item.SetCodeSystem(value.AsInteger(), name);
    }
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
    EditOrAppendFirstRow(*settings);
    Field& field = settings->FieldByName(kind.FieldName);
    if (termId == -1)
        field.Clear();
    else
        field.SetAsInteger(termId);
    settings->Post();
    m_facade->SaveCodeSysValues(*settings);
}

} // namespace qor
