#pragma once

#include "CasebookDocument.h"
#include "DataRowEngine.h"
#include "Migrations.h"

#include <QList>
#include <QString>

namespace qor {

class CallContext;

// Server codes of filing a received casebook.
inline constexpr int kCasebookModuleUnknownCode = 1172;
inline constexpr int kCasebookImportedAlreadyCode = 1173;
inline constexpr int kCasebookPatientUnmatchedCode = 1174;
inline constexpr int kCasebookFieldInvalidCode = 1175;

// Which casebooks were filed from which sending, and who wrote and signed each filed row at the
// sender. After the data rows, patients and users.
inline constexpr auto kCasebookImportSchemaArea = QLatin1StringView("casebookimport");
QList<Migration> CasebookImportMigrations();

// A casebook read from and written to the data-row modules given, through their engines, so
// that their rights and rules hold for every row.
class CasebookTransfer {
public:
    explicit CasebookTransfer(QList<DataRowEngine> engines);

    // The newest versions the caller may read of the patient's rows in the journal type, of the
    // modules numbered (every casebook module when empty), each with its date, flags and fields,
    // its author's and signer's names.
    CasebookDocument Export(CallContext& context, int patientId, int journalTypeId, const QList<int>& moduleIds) const;

    // Files every row of the document as a new row of its module in the patient's casebook of
    // the journal type, in the session's unit, under the caller; the sender's names of author and
    // signer are kept with the row. 1173 when the document was filed here before, 1172 for a
    // module this server does not keep, 1175 for a field the module lacks or a value its type
    // does not take.
    void Import(CallContext& context, const CasebookDocument& document, int patientId, int journalTypeId,
                const QString& sendingSystem) const;

private:
    const DataRowEngine* EngineOf(const QString& coClass) const;

    QList<DataRowEngine> m_engines;
};

} // namespace qor
