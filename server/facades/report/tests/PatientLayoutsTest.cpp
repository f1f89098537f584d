/*
 * Checks the patient card in both directions. The fixture makes sure that the layouts bind nothing
 * beyond the eleven pipelines and their fields listed here, and the loop after it makes sure that
 * the module's eight datasets are all really used. Patient, Unit and UnitCodes are allowed but not
 * required.
 */
#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;

// The patient card binds only what the patient attributes module hands over: the patient row with
// its photo, the address and relative lists it prepares, the employers, codes and code numbers,
// the domicile and the family doctor.
TEST_P(DemoLayoutTest, PatientCardBindsWhatThePatientAttributesModulePrints)
{
    // Shared by the four pipelines that carry an address: Addresses, Relatives, EmployersDataSet
    // and Domiciled_address. A name added here is allowed in all of them.
    const QSet<QString> addressLines{"CareOf", "Address1", "Address2", "ZipCode", "City", "Country", "State", "PhoneNumber"};
    const DemoLayoutCase card{
        "Patient_Card",
        true,
        "PatientData",
        {{"PatientData",
          {"PatientID",
           "CodeNumberType",
           "CodeNumber",
           "BirthDate",
           "Name",
           "NMark",
           "Sex",
           "Title",
           "PhoneNumber",
           "MobilePhone",
           "Email",
           "WorkPhone",
           "BirthPlace",
           "Deceased",
           "DeceasedDate",
           "Private",
           "DoubleReg",
           "FDUserID",
           "FDUnitID",
           "FDChanged",
           "FDStatus",
           "NationalityID",
           "MartialStatusID",
           "LanguageID",
           "InterpreterNeeded",
           "Comment",
           "Created",
           "Photo"}},
         {"Addresses", addressLines + QSet<QString>{"Domiciled", "Active", "AddressTypeName"}},
         {"Relatives", addressLines + QSet<QString>{"Name", "PatientID", "Custodian", "MobilePhone", "Email", "WorkPhone",
                                                    "CodeNumber", "Profession", "BirthDate", "RelativeType"}},
         {"EmployersDataSet",
          addressLines + QSet<QString>{"EmploymentID", "PatientID", "EmployerID", "MainEmployer", "Profession", "WorkPhone",
                                       "HiredNr", "HiredFrom", "HiredTo", "Name", "FaxNumber", "Email", "HomePage"}},
         {"CodeNumbersDataSet", {"CodeNumber", "CodeNumberType", "Created"}},
         {"PatCodeWork", {"PatientID", "TermID", "TermName", "Code"}},
         {"Domiciled_address", addressLines + QSet<QString>{"District", "CityCode", "DistrictCode", "StateCode", "Active"}},
         {"FamilyDocDataSet", {"ChangeDate", "UnitName", "DocTitle", "DocName", "Status"}},
         {"Patient", {"Name", "DisplayCodeNumber"}},
         {"Unit", {"Name"}},
         {"UnitCodes", {"Provider_number"}}}};
    // Runs first because it also fails when the card has no active layout, a case in which the
    // loop below would check nothing.
    ExpectBindsWhatIsHandedOver(card);
    for (const Layout& layout : ActiveLayouts(card.item)) {
        // Sub-report pipelines count as bound, so a dataset that is printed through a sub-report
        // meets the requirement. The demand holds for each active layout by itself: two layouts
        // cannot share the eight datasets between them.
        const QSet<QString> bound = test::BoundPipelines(layout);
        for (const char* dataset : {"PatientData", "Addresses", "Relatives", "EmployersDataSet", "CodeNumbersDataSet",
                                    "PatCodeWork", "Domiciled_address", "FamilyDocDataSet"})
            EXPECT_TRUE(bound.contains(QLatin1String(dataset))) << dataset;
    }
}

} // namespace
} // namespace qor
