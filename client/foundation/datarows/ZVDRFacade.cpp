#include "ZVDRFacade.h"

#include "DataSet.h"
#include "Error.h"
#include "ZVParty.h"

namespace qor {

std::unique_ptr<IDRFacade> TZVDRFacade::GetFacade() const
{
    if (!m_module)
        throw Exception(QStringLiteral("ClassID not initzialised....)"));
    return CreateDRFacade(*m_module, BoundParty().FrameData()->ServerName());
}

std::unique_ptr<DataSet> TZVDRFacade::NewDataRow() const
{
    std::unique_ptr<DataSet> rs = GetFacade()->NewRecordset(Ticket());
    const TZVParty& party = BoundParty();
    rs->Insert();
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(party.Patient().ID());
    rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(party.JournalTypeID());
    rs->FieldByName(QStringLiteral("UnitID")).SetAsInteger(party.FrameData()->UnitID());
    rs->Post();
    return rs;
}

bool TZVDRFacade::SaveDataRows(DataSet& rs) const
{
    GetFacade()->SaveRecordset(Ticket(), rs);
    return true;
}

std::unique_ptr<DataSet> TZVDRFacade::GetDataRows() const
{
    std::unique_ptr<IDRFacade> facade = GetFacade();
    const TZVParty& party = BoundParty();
    return facade->GetDataRows(Ticket(), party.Patient().ID(), party.JournalTypeID());
}

std::unique_ptr<DataSet> TZVDRFacade::GetDataRow(int dataRowId) const
{
    return GetFacade()->GetDataRow(Ticket(), dataRowId);
}

std::unique_ptr<DataSet> TZVDRFacade::GetDataRowVersion(int dataRowId, int version) const
{
    return GetFacade()->GetDataRowVersion(Ticket(), dataRowId, version);
}

void TZVDRFacade::SignDataRow(int dataRowId, int version) const
{
    GetFacade()->SignDataRow(Ticket(), dataRowId, version);
}

bool TZVDRFacade::DeleteDataRow(int dataRowId) const
{
    std::unique_ptr<DataSet> row = GetDataRow(dataRowId);
    if (row->IsEmpty())
        throw Exception(QStringLiteral("Data row %1 not found").arg(dataRowId));
    row->Delete();
    return SaveDataRows(*row);
}

const TZVParty& TZVDRFacade::BoundParty() const
{
    if (!m_party || !m_party->FrameData())
        throw Exception(QStringLiteral("The data-row facade has no party with frame data"));
    return *m_party;
}

QString TZVDRFacade::Ticket() const
{
    return BoundParty().FrameData()->Ticket();
}

} // namespace qor
