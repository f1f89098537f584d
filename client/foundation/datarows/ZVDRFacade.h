#pragma once

#include "DataRowFacadeProxy.h"

#include <QString>
#include <memory>
#include <optional>

namespace qor {

class DataSet;
class TZVParty;

// The client of one module's data-row facade. The owning data module sets the party (source of
// server, ticket, patient and journal type; the unit comes from its frame data) and the module's
// description (DataRowFacade.h), whose co-class is the ClassID. Every operation makes the facade
// anew for its one call and raises qor::Exception "ClassID not initzialised....)" while no
// module is set; facade failures arrive as EOleException.
class TZVDRFacade {
public:
    // Only stores the party; it is kept, not owned.
    void SetParty(TZVParty* party) { m_party = party; }
    TZVParty* Party() const { return m_party; }
    // The module's co-class; empty while no module is set.
    QString ClassID() const { return m_module ? QString::fromLatin1(m_module->coClass.name) : QString(); }
    void SetModule(const DataRowModule& module) { m_module = module; }

    // The facade of the module on the party's server. qor::Exception without a module, or
    // without a party with frame data.
    std::unique_ptr<IDRFacade> GetFacade() const;

    // An empty recordset of the module with one inserted and posted row holding the party's
    // PatientID and JournalTypeID and the frame data's UnitID; nothing is stored.
    std::unique_ptr<DataSet> NewDataRow() const;
    // Stores the new, modified and deleted rows of the recordset; true.
    bool SaveDataRows(DataSet& rs) const;
    // Every row of the party's patient and journal type; saving it back sends the changed rows only.
    std::unique_ptr<DataSet> GetDataRows() const;
    // The newest version of the row; empty when there is no such row.
    std::unique_ptr<DataSet> GetDataRow(int dataRowId) const;
    // That version of the row; empty when there is no such version.
    std::unique_ptr<DataSet> GetDataRowVersion(int dataRowId, int version) const;
    void SignDataRow(int dataRowId, int version) const;
    // Loads the row, deletes it in its recordset and saves that; true. qor::Exception for a
    // row that does not exist.
    bool DeleteDataRow(int dataRowId) const;

private:
    const TZVParty& BoundParty() const;
    QString Ticket() const;

    TZVParty* m_party = nullptr;
    std::optional<DataRowModule> m_module;
};

} // namespace qor
