/*
 * Describes the Danish form to the shared drug line code: its tables, layouts, limit and refusals.
 * Both reads pass that same description and one column list, so their drug lines have the same
 * fields.
 */
#include "PrescDkForms.h"

#include "CallContext.h"
#include "DrugLineForms.h"
#include "NoteChildRows.h"
#include "PrescDkRows.h"
#include "PrescSVFacade.h"

namespace qor::PrescDkForms {

namespace {

using namespace PrescDkFacade;

// The columns of the form lines: those of the drug records and head with the delivery type.
QString FormLineColumns()
{
    // Passed to the reads together with FormLineFields, so a column added here needs its field
    // there too.
    return DrugLineForms::LineSignColumns() + QStringLiteral(", v.m_deliverytype AS DeliveryType");
}

} // namespace

const NoteChildTable& DrugTable()
{
    static const NoteChildTable table = DrugLineChildTable(QStringLiteral("prescdk_drugs"), DrugRecordFields(),
                                                           QStringLiteral("sortorder"));
    return table;
}

const NoteChildTable& PackageTable()
{
    // Several package lines may carry the SortOrder of one drug record, so package_id settles the
    // order among them.
    static const NoteChildTable table = DrugLineChildTable(QStringLiteral("prescdk_packages"), PackageLineFields(),
                                                           QStringLiteral("sortorder, package_id"));
    return table;
}

const DrugLineForm& Form()
{
    // Built on the first call and shared afterwards. Designated initializers must keep the order
    // in which DrugLineForm declares its members, or this does not compile.
    static const DrugLineForm form{
        .table = PrescriptionDkFormTable(),
        .engine = PrescriptionDkFormEngine(),
        .drugs = DrugTable(),
        .packages = PackageTable(),
        .drugLayout = DrugRecordFields(),
        .packageLayout = PackageLineFields(),
        .linked = PrescriptionDkTable(),
        .maxDrugs = kMaxDrugRecords,
        .rowsCode = PrescSVFacade::kPrescriptionRowsCode,
        .tooManyDrugs = {kTooManyDrugRecordsCode, QStringLiteral("A form holds at most %1 drugs")},
        .packageWithoutDrug = {kPackageWithoutDrugCode, QStringLiteral("A package line belongs to no drug record")},
        .drugRefused = {kDrugRecordRefusedCode, QStringLiteral("A drug record needs a name and a sort order of its own")},
        .linkedOfOtherCasebook = {kPrescriptionOfOtherPatientCode,
                                  QStringLiteral("The prescription belongs to another casebook")}};
    return form;
}

FormLines Lines(CallContext& context, int patientId, int journalTypeId)
{
    FacadeDataSet lines = DrugLineForms::ReadLines(Form(), context, FormLineColumns(), FormLineFields(), patientId, journalTypeId,
                                                   0);
    // Needs the lines already read, as it fetches the packages for just those, and must run before
    // they are moved into the answer.
    FacadeDataSet packages = DrugLineForms::PackagesOfLines(Form(), context.Db(), *lines);
    return {std::move(lines), std::move(packages)};
}

// Follows a whole chain of dose changes and leaves out package lines. If row 7 was replaced by row
// 9 with origin 7, asking for 7 also finds the forms that name row 9.
FacadeDataSet OfPrescription(CallContext& context, int patientId, int journalTypeId, int originDataRowId)
{
    return DrugLineForms::ReadLinesOfChain(Form(), context, FormLineColumns(), FormLineFields(), patientId, journalTypeId,
                                           originDataRowId);
}

} // namespace qor::PrescDkForms
