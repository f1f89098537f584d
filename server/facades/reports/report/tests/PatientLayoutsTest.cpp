/*
 * Checks the patient card's demo layouts for content and for fit. The first test limits the
 * bindings to the listed datasets and fields, then requires eight of the datasets to be bound in
 * each active layout. The second finds the family doctor's title and name in the detail band and
 * measures sample texts against their widths.
 */
#include "DemoLayoutFixture.h"

#include "TextMeasure.h"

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
    // Shared by Addresses, Relatives, EmployersDataSet and Domiciled_address, each of which adds
    // its own names. PhoneNumber is included here, so those additions list only the other phone
    // fields.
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
    // Covers one direction only: what the card binds. The loop below covers the other, that the
    // card really uses the datasets.
    ExpectBindsWhatIsHandedOver(card);
    for (const Layout& layout : ActiveLayouts(card.item)) {
        const QSet<QString> bound = test::BoundPipelines(layout);
        // Patient, Unit and UnitCodes are allowed by the case above but not required here.
        // BoundPipelines also counts sub-report pipelines, so a dataset used only to drive a
        // sub-report is found too.
        for (const char* dataset : {"PatientData", "Addresses", "Relatives", "EmployersDataSet", "CodeNumbersDataSet",
                                    "PatCodeWork", "Domiciled_address", "FamilyDocDataSet"})
            EXPECT_TRUE(bound.contains(QLatin1String(dataset))) << dataset;
    }
}

// The demo's care providers, title and name, as the family doctor line prints them.
const char* const kFamilyDoctors[][2] = {{"Distriktsläkare", "Anna Lindqvist"},
                                         {"Praktiserende læge", "Mads Kjærgaard"},
                                         {"System administrator", "System Administrator"}};

// The family doctor's title and name each hold the demo's texts, the name after the title.
TEST_P(DemoLayoutTest, PatientCardPrintsTheFamilyDoctorsTitleAndNameWhole)
{
    // Kept in a local because the pointers taken below point into these layouts. The assertion
    // stops an empty list from skipping the loop and passing with nothing measured.
    const QList<Layout> layouts = ActiveLayouts("Patient_Card");
    ASSERT_FALSE(layouts.isEmpty());
    for (const Layout& layout : layouts) {
        const Band* detail = layout.report.FindBand(BandKind::Detail);
        ASSERT_NE(detail, nullptr);
        const DbText* title = nullptr;
        const DbText* name = nullptr;
        for (const Component& component : detail->components) {
            // Both fields must come from FamilyDocDataSet and lie directly in the detail band; a
            // text inside a sub-report isn't seen. If a field is bound twice, the last one is
            // measured.
            if (const auto* text = std::get_if<DbText>(&component); text && text->source.pipeline == "FamilyDocDataSet") {
                if (text->source.field == "DocTitle")
                    title = text;
                else if (text->source.field == "DocName")
                    name = text;
            }
        }
        // These have to be ASSERT, not EXPECT: the lines below dereference both pointers, and
        // ASSERT leaves the test on null.
        ASSERT_NE(title, nullptr);
        ASSERT_NE(name, nullptr);
        // The name may touch the title's right edge but not overlap it: a title at left 10 with
        // width 40 needs the name at 50 or more.
        EXPECT_GE(name->geometry.left, title->geometry.left + title->geometry.width);
        for (const auto& [doctorTitle, doctorName] : kFamilyDoctors) {
            // Each text is measured in the font of its own component, so a larger font can fail
            // this even when the box is unchanged. fromUtf8 keeps letters such as "ä" and "æ"
            // whole; a wrong decoding would change the width.
            EXPECT_LE(TextWidth(QString::fromUtf8(doctorTitle), title->font), title->geometry.width) << doctorTitle;
            EXPECT_LE(TextWidth(QString::fromUtf8(doctorName), name->font), name->geometry.width) << doctorName;
        }
    }
}

} // namespace
} // namespace qor
