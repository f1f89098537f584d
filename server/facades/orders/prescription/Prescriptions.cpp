/*
 * Describes prescriptions to the shared drug line code: which tables hold the rows, drugs and
 * articles, which limits and error codes apply, and what happens after a save. Each description is
 * a static built on first use and handed out by reference, so callers share one instance. The
 * functions in Prescriptions pass the form on to DrugLineForms, or read the drug table directly.
 */
#include "Prescriptions.h"

#include "CallContext.h"
#include "DataRowTable.h"
#include "DrugLineForms.h"
#include "FacadeError.h"
#include "Medications.h"
#include "NoteChildRows.h"
#include "PrescriptionRows.h"

#include <QUuid>

namespace qor {

namespace {

using namespace PrescSVFacade;
using namespace PrescSVFacade::Fields;

const NoteChildTable& DrugTable()
{
    static const NoteChildTable table = DrugLineChildTable(QStringLiteral("presc_drug_rows"), DrugRowFields(),
                                                           QStringLiteral("sortorder"));
    return table;
}

const NoteChildTable& ArticleTable()
{
    // Several articles may carry the SortOrder of the same drug row, so article_id settles their
    // order.
    static const NoteChildTable table = DrugLineChildTable(QStringLiteral("presc_articles"), ArticleRowFields(),
                                                           QStringLiteral("sortorder, article_id"));
    return table;
}

QString NewTag()
{
    // The Tag is a GUID in braces and capitals, 38 characters long.
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

// A new prescription gets a new Tag; a changed one keeps its Tag.
void KeepTag(Database& database, RowStatus status, int dataRowId, int version)
{
    // Saving version 3 copies the Tag of version 2, so the version before must still be stored.
    // The column is set on the saved version afterwards, which overrides a Tag the client sent.
    const QString tag = status == RowStatus::New
                            ? NewTag()
                            : PrescriptionTable()
                                  .Version(database, dataRowId, version - 1)
                                  ->value(PrescriptionRows::FieldIndex(PrescriptionTable().FieldDefs(), kTag))
                                  .toString();
    PrescriptionRows::SetVersionColumn(database, PrescriptionTable(), dataRowId, version, kTag, tag);
}

} // namespace

const DataRowTable& PrescriptionTable()
{
    static const DataRowTable table(PrescriptionModule());
    return table;
}

const DataRowEngine& PrescriptionEngine()
{
    static const DataRowEngine engine(PrescriptionModule());
    return engine;
}

const DrugLineForm& PrescriptionForm()
{
    // Calling the accessors here builds the tables and the engine before the form that uses them,
    // whatever is called first in the program. KeepTag runs as the markSaved step, since it needs
    // the id and version of the saved row.
    static const DrugLineForm form{
        .table = PrescriptionTable(),
        .engine = PrescriptionEngine(),
        .drugs = DrugTable(),
        .packages = ArticleTable(),
        .drugLayout = DrugRowFields(),
        .packageLayout = ArticleRowFields(),
        .linked = MedicationTable(),
        .maxDrugs = kMaxDrugRows,
        .rowsCode = kPrescriptionRowsCode,
        .tooManyDrugs = {kTooManyDrugRowsCode, QStringLiteral("A prescription holds at most %1 drugs")},
        .packageWithoutDrug = {kArticleWithoutDrugRowCode, QStringLiteral("An article belongs to no drug row")},
        .drugRefused = {kDrugRowRefusedCode, QStringLiteral("A drug row needs a name and a sort order of its own")},
        .linkedOfOtherCasebook = {kMedicationOfOtherPatientCode, QStringLiteral("The medication belongs to another casebook")},
        .markSaved = KeepTag};
    return form;
}

namespace Prescriptions {

PrescriptionLines Lines(CallContext& context, int patientId, int journalTypeId, int maxRows)
{
    // 0 means no limit, so only negative numbers are refused, before anything is read.
    if (maxRows < 0)
        throw FacadeProtocolError(QStringLiteral("maxRows must not be negative"));
    FacadeDataSet lines = DrugLineForms::ReadLines(PrescriptionForm(), context, DrugLineForms::LineSignColumns(),
                                                   PrescriptionLineFields(), patientId, journalTypeId, maxRows);
    // The articles are looked up from the lines just read, so this must come before `lines` is
    // moved into the result.
    FacadeDataSet articles = DrugLineForms::PackagesOfLines(PrescriptionForm(), context.Db(), *lines);
    return {std::move(lines), std::move(articles)};
}

FacadeDataSet OfMedication(CallContext& context, int patientId, int journalTypeId, int originDataRowId)
{
    // The origin is the first medication row of a chain, so prescriptions made from rows that
    // later dose changes added are found as well.
    return DrugLineForms::ReadLinesOfChain(PrescriptionForm(), context, DrugLineForms::LineColumns(),
                                           MedicationPrescriptionFields(), patientId, journalTypeId, originDataRowId);
}

QList<LayoutValues> DrugRows(Database& database, int dataRowId, int version)
{
    // No rights are checked, as there is no caller context here: whoever calls this must have
    // checked access to the row first.
    return DrugTable().Read(database, dataRowId, version);
}

} // namespace Prescriptions

} // namespace qor
