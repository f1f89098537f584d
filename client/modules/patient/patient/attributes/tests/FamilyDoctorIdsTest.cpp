/*
 * Checks that AddFamilyDoctorIds looks up the family doctor and the doctor's unit by code system
 * and code, and adds the ids found to the patient document. A fake facade server answers from two
 * maps and logs what it was asked, so the tests compare both the resulting elements and the exact
 * questions in their order. The parameterised test runs through found, unknown, absent and
 * incomplete codes. A separate test covers a document that already carries an internal id and must
 * stay as it is.
 */
#include "DataSet.h"
#include "EditPatientFacade.h"
#include "FakeFacadeServer.h"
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
class FamilyDoctorFacade {
public:
    // The handlers keep this and read the maps when a call arrives. The maps may therefore be
    // filled after construction, but the object has to stay where it is as long as its server is
    // used.
    FamilyDoctorFacade()
    {
        m_server.On(EditPatientFacade::GetFamilyDoctorUser,
                    [this](const test::FakeFacadeCall& call, const QString& codeSystem, const QString& code) {
                        return Find(users, QStringLiteral("user"), call.ticket, codeSystem, code);
                    });
        m_server.On(EditPatientFacade::GetFamilyDoctorUnit,
                    [this](const test::FakeFacadeCall& call, const QString& codeSystem, const QString& code) {
                        return Find(units, QStringLiteral("unit"), call.ticket, codeSystem, code);
                    });
    }

    // The ticket reappears in the logged questions, which shows that the session is passed on with
    // the call.
    FacadeSession Session() const { return m_server.Session(QStringLiteral("ticket-1")); }

    QMap<QString, int> users;
    QMap<QString, int> units;
    QStringList asked;

private:
    int Find(const QMap<QString, int>& ids, const QString& kind, const QString& ticket, const QString& codeSystem,
             const QString& code)
    {
        const QString key = codeSystem + QLatin1Char('/') + code;
        // Logged before the lookup, so a question without an answer is noted too, for example
        // "user ticket-1 HSA/SE0000". That key is not in the map and yields 0, the value for
        // nobody found.
        asked.append(kind + QLatin1Char(' ') + ticket + QLatin1Char(' ') + key);
        return ids.value(key, 0);
    }

    test::FakeFacadeServer m_server;
};

struct DoctorCase {
    const char* name;
    // Texts of the four code elements; nullptr leaves the element out.
    const char* userSystem;
    const char* userCode;
    const char* unitSystem;
    const char* unitCode;
    // Compared as a whole list, so the order counts: the user is asked for before the unit. Empty
    // when no question may be asked.
    QStringList asked;
    const char* userId; // "" when none is added
    const char* unitId;
};

class FamilyDoctorIdsTest : public ::testing::TestWithParam<DoctorCase> {
protected:
    // The two ids differ, so a mix-up of user and unit would show. The keys hold the codes without
    // surrounding spaces.
    FamilyDoctorIdsTest()
    {
        facade.users.insert(QStringLiteral("HSA/SE2321000016-1003"), 12);
        facade.units.insert(QStringLiteral("HSA/SE2321000016-15CQ"), 7);
    }

    // Keeps a missing element apart from a blank one: nullptr adds nothing, while "  " is added as
    // it stands.
    static void SetIfGiven(TXMLPatient& patient, const QString& name, const char* text)
    {
        if (text)
            patient.AddChildText(name, QString::fromUtf8(text));
    }

    FamilyDoctorFacade facade;
};

TEST_P(FamilyDoctorIdsTest, TheDoctorAndUnitFoundByCodeAreAddedAsInternalIds)
{
    TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    // Refers to the patient inside the document, so the checks below see the elements that
    // AddFamilyDoctorIds adds.
    TXMLPatient patient = document.Patient();
    SetIfGiven(patient, QStringLiteral("FamilyDoctorCodeSystem"), GetParam().userSystem);
    SetIfGiven(patient, QStringLiteral("FamilyDoctorCode"), GetParam().userCode);
    SetIfGiven(patient, QStringLiteral("FamilyDoctorUnitCodeSystem"), GetParam().unitSystem);
    SetIfGiven(patient, QStringLiteral("FamilyDoctorUnitCode"), GetParam().unitCode);

    AddFamilyDoctorIds(document, facade.Session());

    EXPECT_EQ(facade.asked, GetParam().asked);
    EXPECT_EQ(patient.ChildText(QStringLiteral("InternalFDUserID")), QString::fromLatin1(GetParam().userId));
    EXPECT_EQ(patient.ChildText(QStringLiteral("InternalFDUnitID")), QString::fromLatin1(GetParam().unitId));
    // An absent element and an empty one can both read as empty text, so presence is checked
    // separately: an expected "" means the element must not exist at all.
    EXPECT_EQ(patient.Has(QStringLiteral("InternalFDUserID")), *GetParam().userId != '\0');
    EXPECT_EQ(patient.Has(QStringLiteral("InternalFDUnitID")), *GetParam().unitId != '\0');
}

// BothFound gives the unit code with spaces around it, and the expected question has them trimmed.
// UserUnknown shows that a failed user lookup neither adds an id nor stops the unit lookup.
// CodeWithoutSystem has a user code without a system and a unit system with a blank code, and
// neither half is enough to ask.
INSTANTIATE_TEST_SUITE_P(
    Documents, FamilyDoctorIdsTest,
    ::testing::Values(DoctorCase{"BothFound",
                                 "HSA",
                                 "SE2321000016-1003",
                                 "HSA",
                                 " SE2321000016-15CQ ",
                                 {"user ticket-1 HSA/SE2321000016-1003", "unit ticket-1 HSA/SE2321000016-15CQ"},
                                 "12",
                                 "7"},
                      DoctorCase{"UserUnknown",
                                 "HSA",
                                 "SE0000",
                                 "HSA",
                                 "SE2321000016-15CQ",
                                 {"user ticket-1 HSA/SE0000", "unit ticket-1 HSA/SE2321000016-15CQ"},
                                 "",
                                 "7"},
                      DoctorCase{"NoCodes", nullptr, nullptr, nullptr, nullptr, {}, "", ""},
                      DoctorCase{"CodeWithoutSystem", nullptr, "SE2321000016-1003", "HSA", "  ", {}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FamilyDoctorIdsDocumentTest, ADocumentWithInternalIdsAlreadyIsNotAskedAgain)
{
    FamilyDoctorFacade facade;
    facade.users.insert(QStringLiteral("HSA/1003"), 12);
    TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    TXMLPatient patient = document.Patient();
    patient.SetFamilyDoctorCodeSystem(QStringLiteral("HSA"));
    patient.SetFamilyDoctorCode(QStringLiteral("1003"));
    // 44 differs from the 12 the facade would answer, so a lookup would show in the log and an
    // overwritten id in the XML.
    patient.AddChildText(QStringLiteral("InternalFDUserID"), QStringLiteral("44"));
    const QString before = document.Xml();

    AddFamilyDoctorIds(document, facade.Session());
    EXPECT_TRUE(facade.asked.isEmpty());
    EXPECT_EQ(document.Xml(), before);
}

} // namespace
} // namespace qor
