/*
 * Builds empty recordsets in the six lab result layouts, so that tests can map into them without
 * calling the facade. NewLabResultRows calls Rows once for each layout, and the results fill
 * TLabResultRecordsets by position, so their order here has to follow the order of its members.
 */
#include "LabResultTestRows.h"

#include "DataSet.h"
#include "DataSetField.h"

#include <memory>

namespace qor::test {
namespace {

using enum FieldType;

// Adds field definitions and no records. A field that the code under test looks up by name must be
// in the list, with the type it is stored as.
FacadeDataSet Rows(std::initializer_list<std::pair<const char*, FieldType>> fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const auto& [name, type] : fields)
        rows->AddFieldDef({QLatin1String(name), type});
    return rows;
}

} // namespace

TLabResultRecordsets NewLabResultRows()
{
    // Spelling differs between the layouts: the address has ZipCode, the copy-to receivers
    // Zipcode. GroupId stands in both the groups and the analyses and ties an analysis to its
    // specimen.
    return {
        Rows({{"PatientID", Integer},
              {"Private", Boolean},
              {"JournalTypeID", Integer},
              {"OwnedBy", Integer},
              {"UnitID", Integer},
              {"DataDate", DateTime},
              {"Anamnesis", Memo},
              {"Status", String},
              {"Priority", String},
              {"ObserversComment", Memo},
              {"ReferredBy", Integer},
              {"OrderDataRowId", Integer}}),
        Rows({{"GroupId", Integer},
              {"ReportedTime", DateTime},
              {"SampleTime", DateTime},
              {"Specimen", String},
              {"Location", String},
              {"GroupComment", Memo}}),
        Rows({{"GroupId", Integer},
              {"Analysis", String},
              {"Status", String},
              {"AnalysisComment", Memo},
              {"Pathological", Boolean},
              {"Result", String},
              {"Unit", String},
              {"Range", String},
              {"ExternalCode", String},
              {"ResultImage", Blob},
              {"ResultText", Memo}}),
        Rows({{"AddressId", Integer},
              {"Name", String},
              {"Address1", String},
              {"Address2", String},
              {"ZipCode", String},
              {"City", String}}),
        Rows(
            {{"Medication", String}, {"Dosage", String}, {"StartDate", DateTime}, {"EndDate", DateTime}, {"SortOrder", Integer}}),
        Rows({{"Name", String},
              {"Address1", String},
              {"Address2", String},
              {"Zipcode", String},
              {"City", String},
              {"Receiver", String},
              {"SortOrder", Integer}})};
}

} // namespace qor::test
