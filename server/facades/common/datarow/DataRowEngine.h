#pragma once

#include "DataRowLayout.h"
#include "Migrations.h"

#include <QList>
#include <functional>
#include <memory>

namespace qor {

class CallContext;
class Database;
class DataRowTable;
class DataSet;
class Dispatcher;

// Server codes of the data row operations besides the core's (FacadeError.h).
inline constexpr int kNotLatestVersionCode = 207;
inline constexpr int kDataRowNotFoundCode = 250;
inline constexpr int kDataRowSignedAlreadyCode = 251;

// The versioned data rows of one clinical module, on its co-class. Every change is a new
// version; nothing is ever removed but by RemoveUnsigned. Rules on every call, from the
// caller's session:
//   - reading needs read access (15) of the session's unit to the row's journal type, saving
//     write access (242), signing sign access (243);
//   - a private row is seen only by its own unit: lists leave it out, a single read is refused
//     with 15;
//   - a new row belongs to the session's unit (a row naming another unit is refused with
//     244); a row keeps its patient, journal type and unit for life (FacadeProtocolError), while
//     CreatedBy of each version tells who saved it.
// Saving (one transaction, so all of the delta or nothing; a memo or picture the delta stores
// anew beyond kDataRowMemoLimit or kDataRowPictureLimit, StoredLimits.h, refuses it first):
//   New       a new data row id, version 1;
//   Modified  the next version from the row's values; the delta's original Version must be the
//             row's newest version, else ConcurrencyError (0x80040E38);
//   Deleted   the next version, a copy of the newest with Deleted set, under the same check.
// The server sets DataRowID, Version, Created, CreatedBy (the session's user data id) and the
// signing columns; a new version is unsigned and keeps FirstSignedVersion. A null DataDate
// becomes the time of saving, a null OwnedBy the saving user, a null flag false.
// Signing: only the newest version (207 otherwise), once (251), by the session's user data id.
class DataRowEngine {
public:
    // qor::Exception for an invalid layout (DataRowTable.h).
    explicit DataRowEngine(DataRowModule module);

    const DataRowModule& Module() const;
    // The module's table, after DataRowHeadMigrations (DataRowTable.h).
    QList<Migration> TableMigrations() const;

    // The seven operations of DataRowOperations and the outgoing-message operations
    // (DataRowMsgOut.h) on the module's co-class.
    void Register(Dispatcher& dispatcher) const;

    std::unique_ptr<DataSet> NewRecordset() const;
    // The versions the save made, in the order of the delta's rows.
    std::unique_ptr<DataSet> SaveRecordset(CallContext& context, const DataSet& delta) const;
    std::unique_ptr<DataSet> GetDataRows(CallContext& context, int patientId, int journalTypeId) const;
    // GetDataRows with the rows whose newest version is deleted among them, for the modules that
    // list those too.
    std::unique_ptr<DataSet> GetDataRowsWithDeleted(CallContext& context, int patientId, int journalTypeId) const;
    // GetDataRows over every journal type the caller may read at the session's unit, by journal
    // type, for the modules that show a patient's rows of all casebooks together.
    std::unique_ptr<DataSet> GetPatientDataRows(CallContext& context, int patientId) const;
    // The newest version, deleted or not; empty when the module has no such row.
    std::unique_ptr<DataSet> GetDataRow(CallContext& context, int dataRowId) const;
    void SignDataRow(CallContext& context, int dataRowId, int version) const;
    // Empty when the row has no such version.
    std::unique_ptr<DataSet> GetDataRowVersion(CallContext& context, int dataRowId, int version) const;
    // At most maxRows of GetDataRows' rows, the newest by DataDate first; FacadeProtocolError for
    // a negative maxRows.
    std::unique_ptr<DataSet> GetMiniDataRows(CallContext& context, int patientId, int journalTypeId, int maxRows) const;
    // Removes the row with every version when none of them was ever signed, under the checks of
    // saving it as Deleted (write access, a row the caller sees, `version` its newest);
    // removeDependents runs after the checks, before the versions go, for the rows that refer to
    // them. False, and nothing removed, for a row that was signed once: it stays as it is.
    bool RemoveUnsigned(CallContext& context, int dataRowId, int version,
                        const std::function<void(Database&)>& removeDependents) const;

private:
    std::shared_ptr<const DataRowTable> m_table;
};

} // namespace qor
