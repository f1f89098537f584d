/*
 * Checks the class id texts held by the console's co-class constants, without contacting a server.
 * One test compares a group of constants with literal ids; the other goes through a longer list
 * and checks form and uniqueness. Both lists are kept by hand, so a new constant is covered only
 * once it is entered here.
 */
#include "AdminFacades.h"
#include "OrganisationFacades.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QUuid>

namespace qor {
namespace {

// The class ids of the server's type libraries, which a server of another make answers to.
TEST(CoClassIdTest, TheConsolesCoClassesCarryTheServersClassIds)
{
    // The constants are held by reference, so the comparison reads the very objects the console
    // uses, and their name can label a failure.
    const struct {
        const TAdminCoClass& coClass;
        const char* classId;
    } cases[] = {
        {kAdminUnitClass, "{98EF5CDD-FCE2-43CB-B596-A5E5C99F26F6}"},
        {kAdminJournalTypeClass, "{95367810-658A-438D-B4C4-6E99ECBF7C05}"},
        {kAdminAccessLevelClass, "{ABE528C1-0444-4376-821F-BA029060BFF0}"},
        {kAdminAccessTypeClass, "{FAE0E30E-F162-4558-B41A-7D548DF85F3B}"},
        {kAdminReportClass, "{4A3CECA2-3E3D-4E60-8AFA-AE8F02AA1402}"},
        {kAdminCBTemplateClass, "{9BC7C8D4-E654-4061-8594-1BFEAC370C90}"},
        {kAdminContactTypeClass, "{A0B49607-36EC-4609-B4F3-E6206D389EBE}"},
        {kAdminMeasureClass, "{5FC0633D-8928-4E3F-B8D2-F25D487942F4}"},
        {kAdminDiaListClass, "{C8C45FFC-AE00-4098-A2AE-09BED865A3B3}"},
        {kAdminDocTypeClass, "{DFCA3020-2BAF-4DCF-876E-6D191547F8A1}"},
        {kAdminDocGroupClass, "{86DA54F5-E544-426F-AF48-5A944F5A14AA}"},
        {kAdminMeasurementTemplateClass, "{E2CFBAF8-9653-44D2-80BF-D2652FF24397}"},
        {kAdminLabListClass, "{1B3A88F2-A2E5-49FD-80DC-054896F82796}"},
        {kAdminDrugDosageClass, "{C731E7EB-C100-4789-ACD9-C87E1FD1E5F6}"},
        {kAdminPrescListClass, "{06A3187C-22F0-421A-A74D-83F4FC2F79A6}"},
        {kAdminVaccineClass, "{87BBA51F-036A-44AE-BA07-FFDFB5870097}"},
        {kAdminTimeSerieClass, "{86D60D43-1B8B-4A32-84E8-7F297221DEDE}"},
        {kAdminStatusCheckClass, "{9413F6B1-4D06-4B70-8EB8-A927AC9691C4}"},
        {kAdminCPSClass, "{6BCBCD22-1296-4978-B14F-F5A7974898DB}"},
        {kAdminSILClass, "{6DB0D5D3-AEEA-46D2-85D9-2877AA4955EF}"},
        {kAdminAidProvRegClass, "{65D0E0A6-93AA-4071-9FED-6ABC96E2005F}"},
        {kAdminPrescSVClass, "{EEFD317E-F987-487F-9D6A-6F34CDA1E908}"},
        {kAdminPrescDKClass, "{2653CEF0-B281-4FDF-B070-73A977713A98}"},
        {kAdminJournalTypeKeywordClass, "{26F83093-3AC6-4ECB-B5E2-6498B5CCDBC4}"},
        {kEDkAdminClass, "{730AF28F-2142-4BD5-A4EB-61DA093AA9C2}"},
        {kAdminShareClass, "{E6233B65-47BC-48C5-8E37-2FB951FE41DB}"},
        {kAdminTmWaitListClass, "{7CC0E4AE-F1B2-41C7-A6FE-6D669D1CFDB7}"},
        {kAdminOccasionTemplateClass, "{BCDD59AB-4ABF-4D17-B3EC-A3BCEF0FB093}"},
    };
    // Both sides become QString because EXPECT_EQ on two char pointers would compare addresses
    // instead of text. The match is exact, so braces and upper case count.
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromLatin1(c.coClass.classId), QString::fromLatin1(c.classId)) << c.coClass.name;
}

TEST(CoClassIdTest, EveryGivenClassIdIsAGuidOfOneCoClassOnly)
{
    // This list also holds constants without a literal above, such as kAdminTermClass. For those,
    // form and uniqueness are all that is checked, and a constant left out cannot be caught
    // sharing an id.
    const TAdminCoClass* coClasses[] = {
        &kAdminUnitClass,
        &kAdminJournalTypeClass,
        &kAdminAccessLevelClass,
        &kAdminAccessTypeClass,
        &kManagerMaintClass,
        &kDataAccessMaintClass,
        &kAdminDocSettingClass,
        &kAdminFramesetSettingClass,
        &kAdminShareClass,
        &kAdminSignClass,
        &kAdminCodeNumbertypeClass,
        &kAdminTmWaitListClass,
        &kAdminReportPluginClass,
        &kAdminExtModuleClass,
        &kAdminTermClass,
        &kAdminCBTemplateClass,
        &kAdminJournalTypeKeywordClass,
        &kAdminContactTypeClass,
        &kAdminMeasureClass,
        &kAdminMeasurementTemplateClass,
        &kAdminStatusCheckClass,
        &kAdminTimeSerieClass,
        &kAdminDocGroupClass,
        &kAdminDocTypeClass,
        &kAdminDiaListClass,
        &kAdminOccasionTemplateClass,
        &kAdminTmResourceClass,
        &kAdminTmUnitSettingsClass,
        &kAdminTmAccessClass,
        &kAdminDrugDosageClass,
        &kAdminOrvexClass,
        &kAdminGantuClass,
        &kAdminCPSClass,
        &kAdminSILClass,
        &kAdminReportClass,
        &kExternalPrintoutClass,
        &kAdminPrescListClass,
        &kAdminAidProvRegClass,
        &kAdminVaccineClass,
        &kAdminRadiologyCatalogClass,
        &kAdminLabListClass,
        &kAdminHealthIssuesClass,
        &kAdminPrescSVClass,
        &kAdminPrescDKClass,
        &kEDkAdminClass,
    };
    // Keyed by the parsed id, not the text, so two spellings of one id still collide.
    QSet<QUuid> seen;
    for (const TAdminCoClass* coClass : coClasses) {
        const QString text = QString::fromLatin1(coClass->classId);
        // A constant may carry no class id. It is skipped before parsing, since an empty text
        // parses to the null id and would fail the next check.
        if (text.isEmpty())
            continue;
        // QUuid does not throw on malformed text but yields the null id, which the check below
        // turns into a failure.
        const QUuid id(text);
        EXPECT_FALSE(id.isNull()) << coClass->name;
        // QUuid writes lower-case hex digits, hence toUpper. The round trip holds only for a
        // constant written in braces, with hyphens and in upper case.
        EXPECT_EQ(id.toString(QUuid::WithBraces).toUpper(), text) << coClass->name;
        // The lookup has to come before the insert, or each id would find itself.
        EXPECT_FALSE(seen.contains(id)) << coClass->name << " shares its class id";
        seen.insert(id);
    }
}

} // namespace
} // namespace qor
