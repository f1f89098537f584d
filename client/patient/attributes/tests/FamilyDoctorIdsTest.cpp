/*
 * Tests that AddFamilyDoctorIds looks up a family doctor and unit by code and adds the ids it
 * finds to the patient document. A fake facade answers from two maps and logs each lookup, so the
 * tests can check what was asked as well as what was added. The table of cases covers found,
 * unknown and incomplete codes; a separate test covers a document that already carries an id.
 */
#include "DataSet.h"
#include "EditPatientFacadeProxy.h"
#include "Error.h"
#include "RefreshUserData.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

namespace qor {
namespace {

using PatientAttributes::TXMLPatient;
using PatientAttributes::TXMLPatientAttributes;

// Finds family doctors by "system/code" and notes what it was asked.
class FamilyDoctorFacade final : public IEditPatient {
public:
    std::unique_ptr<DataSet> GetPatientIdentity(const QString&, int) override { return Unexpected(); }
    std::unique_ptr<DataSet> GetPatientPhoto(const QString&, int) override { return Unexpected(); }
    void SavePatientPhoto(const QString&, DataSet&) override { Unexpected(); }
    std::unique_ptr<DataSet> GetZipCode(const QString&, const QString&) override { return Unexpected(); }
    std::unique_ptr<DataSet> GetPatientAddresses(const QString&, int) override { return Unexpected(); }

    int GetFamilyDoctorUser(const QString& ticket, const QString& codeSystem, const QString& code) override
    {
        return Find(users, QStringLiteral("user"), ticket, codeSystem, code);
    }
    int GetFamilyDoctorUnit(const QString& ticket, const QString& codeSystem, const QString& code) override
    {
        return Find(units, QStringLiteral("unit"), ticket, codeSystem, code);
    }

    QMap<QString, int> users;
    QMap<QString, int> units;
    QStringList asked;

private:
    // Throws instead of returning, so a call that AddFamilyDoctorIds has no reason to make fails
    // the test. The return type is there so that the overrides can return its result directly.
    static std::unique_ptr<DataSet> Unexpected() { throw Exception(QStringLiteral("not asked for")); }
    int Find(const QMap<QString, int>& ids, const QString& kind, const QString& ticket, const QString& codeSystem,
             const QString& code)
    {
        const QString key = codeSystem + QLatin1Char('/') + code;
        // Logged before the lookup, so a code that is not found shows up too, as in "user ticket-1
        // HSA/SE0000".
        asked.append(kind + QLatin1Char(' ') + ticket + QLatin1Char(' ') + key);
        // 0 is the answer for an unknown code; the UserUnknown case expects that no id element is
        // added for it.
        return ids.value(key, 0);
    }
};

struct DoctorCase {
    const char* name;
    // Texts of the four code elements; nullptr leaves the element out.
    const char* userSystem;
    const char* userCode;
    const char* unitSystem;
    const char* unitCode;
    // The expected lookups in order, the user before the unit; an empty list means that the facade
    // must not be called.
    QStringList asked;
    const char* userId; // "" when none is added
    const char* unitId;
};

class FamilyDoctorIdsTest : public ::testing::TestWithParam<DoctorCase> {
protected:
    FamilyDoctorIdsTest()
    {
        // One known user and one known unit, under different codes, so mixing up the two lookups
        // would give no id.
        facade.users.insert(QStringLiteral("HSA/SE2321000016-1003"), 12);
        facade.units.insert(QStringLiteral("HSA/SE2321000016-15CQ"), 7);
    }

    static void SetIfGiven(TXMLPatient& patient, const QString& name, const char* text)
    {
        // nullptr leaves the element out, while a blank text such as "  " adds an element with
        // blank content. The cases need both.
        if (text)
            patient.AddChildText(name, QString::fromUtf8(text));
    }

    FamilyDoctorFacade facade;
};

TEST_P(FamilyDoctorIdsTest, TheDoctorAndUnitFoundByCodeAreAddedAsInternalIds)
{
    TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    // Filled before the call and read after it, so this object has to refer to the document's own
    // element for the added ids to be seen.
    TXMLPatient patient = document.Patient();
    SetIfGiven(patient, QStringLiteral("FamilyDoctorCodeSystem"), GetParam().userSystem);
    SetIfGiven(patient, QStringLiteral("FamilyDoctorCode"), GetParam().userCode);
    SetIfGiven(patient, QStringLiteral("FamilyDoctorUnitCodeSystem"), GetParam().unitSystem);
    SetIfGiven(patient, QStringLiteral("FamilyDoctorUnitCode"), GetParam().unitCode);

    AddFamilyDoctorIds(document, facade, QStringLiteral("ticket-1"));

    EXPECT_EQ(facade.asked, GetParam().asked);
    EXPECT_EQ(patient.ChildText(QStringLiteral("InternalFDUserID")), QString::fromLatin1(GetParam().userId));
    EXPECT_EQ(patient.ChildText(QStringLiteral("InternalFDUnitID")), QString::fromLatin1(GetParam().unitId));
    // ChildText is empty both for a missing element and for an empty one. Has makes sure that no
    // empty id element was added.
    EXPECT_EQ(patient.Has(QStringLiteral("InternalFDUserID")), *GetParam().userId != '\0');
    EXPECT_EQ(patient.Has(QStringLiteral("InternalFDUnitID")), *GetParam().unitId != '\0');
}

// In BothFound the unit code has spaces around it but is asked for without them, so codes are
// trimmed. CodeWithoutSystem gives the user a code without a system and the unit a system with a
// blank code; neither half is enough for a lookup.
INSTANTIATE_TEST_SUITE_P(
    Documents, FamilyDoctorIdsTest,
    ::testing::Values(
        DoctorCase{"BothFound", "HSA", "SE2321000016-1003", "HSA", " SE2321000016-15CQ ",
                   {"user ticket-1 HSA/SE2321000016-1003", "unit ticket-1 HSA/SE2321000016-15CQ"}, "12", "7"},
        DoctorCase{"UserUnknown", "HSA", "SE0000", "HSA", "SE2321000016-15CQ",
                   {"user ticket-1 HSA/SE0000", "unit ticket-1 HSA/SE2321000016-15CQ"}, "", "7"},
        DoctorCase{"NoCodes", nullptr, nullptr, nullptr, nullptr, {}, "", ""},
        DoctorCase{"CodeWithoutSystem", nullptr, "SE2321000016-1003", "HSA", "  ", {}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FamilyDoctorIdsDocumentTest, ADocumentWithInternalIdsAlreadyIsNotAskedAgain)
{
    FamilyDoctorFacade facade;
    // The code is known under id 12, so a lookup would succeed and show up as a change from the 44
    // already in the document.
    facade.users.insert(QStringLiteral("HSA/1003"), 12);
    TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    TXMLPatient patient = document.Patient();
    patient.SetFamilyDoctorCodeSystem(QStringLiteral("HSA"));
    patient.SetFamilyDoctorCode(QStringLiteral("1003"));
    patient.AddChildText(QStringLiteral("InternalFDUserID"), QStringLiteral("44"));
    // Taken after the setup, so the comparison covers the whole document and not just the id.
    const QString before = document.Xml();

    AddFamilyDoctorIds(document, facade, QStringLiteral("ticket-1"));
    EXPECT_TRUE(facade.asked.isEmpty());
    EXPECT_EQ(document.Xml(), before);
}

} // namespace
} // namespace qor
