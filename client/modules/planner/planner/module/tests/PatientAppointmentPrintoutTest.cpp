/*
 * Tests the texts and rows behind a patient's appointment printout without a server. The address
 * test compares whole strings; the row test builds a dataset by hand and supplies lambdas for the
 * code, participant and unit lookups. Its three records cover a user with a known code, a resource
 * with an unknown code, and a record with neither.
 */
#include "DataSet.h"
#include "FieldDefBuilders.h"
#include "PatientAppointmentPrintout.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(PatientAppointmentPrintoutTest, TheUnitAddressTakesOnlyTheLinesItHas)
{
    struct Case {
        TZVUnit unit;
        const char* text;
    };
    // The second case shows that a blank zip code with an empty city adds no line. The third keeps
    // the first line even when it is empty, hence the leading line break, while the empty second
    // address line and zip code leave no trace.
    const Case cases[] = {
        {{.address1 = "Storgatan 1", .address2 = "Box 4", .zipCode = "123 45", .city = "Norrby", .state = ""},
         "Storgatan 1\r\nBox 4\r\n123 45 Norrby"},
        {{.address1 = "Storgatan 1", .zipCode = " ", .city = "", .state = ""}, "Storgatan 1"},
        {{.address1 = "", .city = "Norrby", .state = "SE"}, "\r\nNorrby SE"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(UnitAddressText(test.unit), QString::fromUtf8(test.text)) << test.text;
}

TEST(PatientAppointmentPrintoutTest, AppointmentRowsNameTheirTypeParticipantAndUnit)
{
    using namespace FieldDefBuilders;
    DataSet appointments;
    for (const FieldDef& def : {Moment("AppStart"), Moment("AppStop"), Memo("ToDo"), Memo("Why"), Integer("TmCodeID"),
                                Integer("UnitID"), Integer("UserID"), Integer("TmResourceID")})
        appointments.AddFieldDef(def);
    struct Row {
        QVariant code;
        QVariant user;
        QVariant resource;
    };
    // An empty QVariant stands for a null field. Code 99 is one that findCode does not know.
    const Row records[] = {{1, 7, {}}, {99, {}, 3}, {{}, {}, {}}};
    for (const Row& record : records) {
        appointments.Append();
        appointments.FieldByName("Why").SetAsString(QStringLiteral("Cough"));
        appointments.FieldByName("TmCodeID").SetValue(record.code);
        appointments.FieldByName("UnitID").SetValue(5);
        appointments.FieldByName("UserID").SetValue(record.user);
        appointments.FieldByName("TmResourceID").SetValue(record.resource);
        appointments.Post();
    }
    const TzvSlotCode visit{1, QStringLiteral("Visit")};
    TzvUnitsCache cache(FacadeSession{});
    TzvUnitCache unit(cache, 5, QStringLiteral("Norrby"));
    TzvPlannerResource* anna = unit.AddResource(TzvPlannerResource::kUser);
    anna->SetName(QStringLiteral("Anna"));
    anna->Person().SetTitle(QStringLiteral("Doctor"));
    anna->SetID(7);
    TzvPlannerResource* room = unit.AddResource(TzvPlannerResource::kResource);
    room->SetName(QStringLiteral("Room"));
    room->SetID(3);
    // The lambdas refer to the local code and participants, so the lookups must not be used beyond
    // this test. Participants are found by id alone, 7 for Anna and 3 for the room, and every unit
    // id gives the same unit.
    const PatientPrintLookups lookups{
        .findCode = [&](int codeId) { return codeId == 1 ? &visit : nullptr; },
        .findParticipant = [&](int, int plannerId) -> const TzvPlannerResource* {
            return plannerId == anna->GetID() ? anna : plannerId == room->GetID() ? room : nullptr;
        },
        .unit = [](int) { return TZVUnit{.name = QStringLiteral("Norrby"), .phoneNumber = QStringLiteral("555")}; }};
    auto rows = PatientAppointmentPrintRows(appointments, lookups);
    // Must hold before the loop, which uses the row number as an index into the three expected
    // entries.
    ASSERT_EQ(rows->RecordCount(), 3);
    const struct {
        // A QVariant can tell null from empty: the unknown code 99 gives an empty type, the
        // missing code a null one.
        QVariant type;
        const char* resource;
        const char* title;
    } expected[] = {{QStringLiteral("Visit"), "Anna", "Doctor"}, {QString(""), "Room", ""}, {QVariant(), "", ""}};
    int index = 0;
    for (rows->First(); !rows->Eof(); rows->Next(), ++index) {
        EXPECT_EQ(rows->FieldByName("AppType").IsNull(), expected[index].type.isNull()) << index;
        // AsString alone would not separate these two cases, since both compare as an empty text;
        // the null check above does.
        EXPECT_EQ(rows->FieldByName("AppType").AsString(), expected[index].type.toString()) << index;
        EXPECT_EQ(rows->FieldByName("Resource").AsString(), QString::fromLatin1(expected[index].resource)) << index;
        EXPECT_EQ(rows->FieldByName("ResourceTitle").AsString(), QString::fromLatin1(expected[index].title)) << index;
        EXPECT_EQ(rows->FieldByName("UnitName").AsString(), QStringLiteral("Norrby"));
        EXPECT_EQ(rows->FieldByName("UnitPhone").AsString(), QStringLiteral("555"));
        EXPECT_EQ(rows->FieldByName("Why").AsString(), QStringLiteral("Cough"));
    }
}

} // namespace
} // namespace qor
