/*
 * Runs the ATC register, the pharmacy lists and the drug-source settings against real facades over
 * a test database. The helpers put rows straight into the tables, and each case then reads them
 * back through the client classes. Those classes read at construction, so a case makes a new
 * object after changing the rows.
 */
#include "AtcCodeDemoData.h"
#include "AtcCodeFacadeOperations.h"
#include "AtcCodeSchema.h"
#include "AtcRegister.h"
#include "DrugSources.h"
#include "Pharmacies.h"
#include "PrescDkSettings.h"
#include "PrescDkWorld.h"
#include "ServerSettings.h"
#include "SqlQuery.h"
#include "VexStandIn.h"
#include "VexWebClient.h"

#include <gtest/gtest.h>

namespace qor::vex {
namespace {

// The Danish prescription facade with the ATC code register beside it.
class DrugRegistersTest : public test::PrescDkWorld {
protected:
    // The base world lacks the ATC register, so its tables are added here and its facade just
    // below; the lookups need both.
    QList<Migration> Migrations() const override { return PrescDkWorld::Migrations() + AtcCodeMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescDkWorld::RegisterFacades(dispatcher);
        RegisterAtcCodeFacade(dispatcher);
    }

    int AddReceiver(const QString& name) { return AddAddress(name, true); }

    // The eid is made from the name, so addresses with different names get different eids. Only
    // the message type row makes an address a receiver of prescriptions; without it the address
    // exists but should not be listed.
    int AddAddress(const QString& name, bool takesPrescriptions)
    {
        const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid, active) "
                                                     "VALUES (:name, :eid, TRUE) RETURNING address_id"))
                           .Bind(QStringLiteral("name"), name)
                           .Bind(QStringLiteral("eid"), QStringLiteral("eid-") + name)
                           .ExecScalar()
                           .toInt();
        if (!takesPrescriptions)
            return id;
        SqlQuery(Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) "
                                      "VALUES (:id, 'QorPrescriptionDk')"))
            .Bind(QStringLiteral("id"), id)
            .Exec();
        return id;
    }

    // The record belongs to the same unit the cases pass to TPharmacys, so each call adds one to
    // the records counted there.
    void AddPrescriber(int userId, const QString& central, const QString& delegate)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO prescdk_prescribers (user_id, unit_id, authorization_id, "
                                      "central_pharmacy_list, delegate_pharmacy_list) "
                                      "VALUES (:user, :unit, 'A1', :central, :delegate)"))
            .Bind(QStringLiteral("user"), userId)
            .Bind(QStringLiteral("unit"), m_norrby)
            .Bind(QStringLiteral("central"), central)
            .Bind(QStringLiteral("delegate"), delegate)
            .Exec();
    }

    // Keeps the order of the list, so comparing names also checks the order the server gives.
    static QStringList Names(const QList<Pharmacy>& pharmacies)
    {
        QStringList names;
        for (const Pharmacy& pharmacy : pharmacies)
            names.append(pharmacy.name);
        return names;
    }
};

TEST_P(DrugRegistersTest, AtcCodesAreFoundByTheirWholeCode)
{
    // Before the demo data is added the register is empty, and a lookup then gives no entry rather
    // than an error.
    EXPECT_FALSE(TAtcReg(Anna()).HasAtcCodes());
    EXPECT_FALSE(TAtcReg(Anna()).FindAtc(QStringLiteral("N02BE01")));

    AddAtcCodeDemoData(Db());
    // The doubled quote is SQL's way to write one, so the stored code is X'1. The blanks around
    // the description are there to be trimmed.
    SqlQuery(Db(), QStringLiteral("INSERT INTO atc_codes (atc_code, description) VALUES ('X''1', '  Quoted  ')")).Exec();
    const TAtcReg atcs(Anna());
    EXPECT_TRUE(atcs.HasAtcCodes());
    EXPECT_EQ(atcs.FindAtc(QStringLiteral("N02BE01")), (TAtc{QStringLiteral("N02BE01"), QStringLiteral("Paracetamol")}));
    EXPECT_EQ(atcs.FindAtc(QStringLiteral("N02"))->Text, QStringLiteral("Analgesics"));
    EXPECT_EQ(atcs.FindAtc(QStringLiteral("X'1")), (TAtc{QStringLiteral("X'1"), QStringLiteral("Quoted")}));
    // The beginning of a code that exists is not enough to find it.
    EXPECT_FALSE(atcs.FindAtc(QStringLiteral("N02BE0")));
    // The code is a hash key and not part of a query, so quotes in it have no special meaning and
    // the text matches nothing.
    EXPECT_FALSE(atcs.FindAtc(QStringLiteral("X'1' OR 'a'='a")));
}

TEST_P(DrugRegistersTest, PharmaciesAreSortedOntoTheUnitsLists)
{
    // Added in another order than the expected names, so the comparison below does not pass merely
    // by order of insertion.
    const int central = AddReceiver(QStringLiteral("Apotek Central"));
    const int delegate = AddReceiver(QStringLiteral("Apotek Delegeret"));
    AddReceiver(QStringLiteral("Apotek Andet"));
    AddAddress(QStringLiteral("Takes no prescriptions"), false);

    // There is no prescriber record yet, so both lists are empty: nobody is a delegate and
    // everyone counts as not one.
    const TPharmacys none(Anna(), m_norrby);
    EXPECT_TRUE(none.GetPharmacies(PharmacyKind::Delegate).isEmpty());
    EXPECT_EQ(Names(none.GetPharmacies(PharmacyKind::NotDelegate)),
              (QStringList{"Apotek Andet", "Apotek Central", "Apotek Delegeret"}));

    // The delegate list has two lines with a Windows line end, so the id is found only if the
    // carriage return is split off with the line feed.
    AddPrescriber(m_annaUserId, QString::number(central), QStringLiteral("%1\r\n999").arg(delegate));
    const TPharmacys lists(Anna(), m_norrby);
    // The central pharmacy appears under both Central and NotDelegate, as the latter looks at the
    // delegate list alone.
    const struct {
        PharmacyKind kind;
        QStringList names;
    } cases[] = {{PharmacyKind::Other, {"Apotek Andet"}},
                 {PharmacyKind::Central, {"Apotek Central"}},
                 {PharmacyKind::Delegate, {"Apotek Delegeret"}},
                 {PharmacyKind::NotDelegate, {"Apotek Andet", "Apotek Central"}}};
    for (const auto& c : cases)
        EXPECT_EQ(Names(lists.GetPharmacies(c.kind)), c.names) << int(c.kind);
    EXPECT_EQ(lists.GetPharmacies(PharmacyKind::Central).first().addressId, central);

    // With a second prescriber record the lists are not taken.
    AddPrescriber(m_boUserId, QString::number(central), QString::number(delegate));
    EXPECT_TRUE(TPharmacys(Anna(), m_norrby).CentralPharmacyList().isEmpty());
}

TEST_P(DrugRegistersTest, TheDrugSourceListComesFromTheServerSettings)
{
    // Without the server settings the facade call still succeeds and the address list is empty.
    EXPECT_TRUE(DrugServerSettingsFromServer(Anna()).urlList.isEmpty());

    // Declared before the sources, so it is destroyed after them and answers for as long as they
    // are in use.
    const VexStandInServer standIn;
    SetServerSetting(Db(), QString(PrescDkSettings::kDrugSourceURLsSetting), standIn.EndpointUrl());
    SetServerSetting(Db(), QString(PrescDkSettings::kDrugSourceRandomizeSetting), QStringLiteral("1"));
    const DrugServerSettings settings = DrugServerSettingsFromServer(Anna());
    EXPECT_EQ(settings.urlList, standIn.EndpointUrl());
    EXPECT_TRUE(settings.randomize);

    // The lambda runs inside GetDrugDatabase(), not here. The list has one address, so the
    // randomize flag changes nothing in the order.
    TZVDrugSources sources([this] { return DrugServerSettingsFromServer(Anna()); });
    const DrugDatabase source = sources.GetDrugDatabase();
    ASSERT_TRUE(source);
    // A real query shows that the source works, not merely that an object was made.
    EXPECT_EQ(source->getDrugsByTradeName(QStringLiteral("Analgin")).size(), 1);
}

// Runs each case once for each database backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, DrugRegistersTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::vex
