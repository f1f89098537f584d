/*
 * Checks the QorPrescriptionDk body by filling it from a record and comparing the XML text, then
 * loading that text again. Prescription() builds one complete record, which tests copy and change
 * in a single respect before Filled() turns it into body text. Element order is part of what is
 * checked, since the comparisons are made on text. The last test works on the binding alone and
 * shows that asking for a child element creates it, while reading an absent number or boolean
 * throws.
 */
#include "MessageTestSupport.h"
#include "XmlError.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor::QorMessage {
namespace {

// Sets just the fields that both items need; the rest keep their defaults, which is how the
// expected text comes to hold empty elements such as Indication and Form.
PrescriptionDkItem Item(const QString& name, int substitutionCode, QList<PrescriptionDkPackage> packages)
{
    PrescriptionDkItem item;
    item.name = name;
    item.substitutionCode = substitutionCode;
    item.packages = std::move(packages);
    return item;
}

PrescriptionDkMessage Prescription()
{
    PrescriptionDkMessage prescription;
    prescription.dataRowId = 41;
    prescription.version = 2;
    prescription.prescriber = PrescriptionDkPrescriber{"WP9", "AUTH1"};
    prescription.prescriberType = "L";
    prescription.lmsDbVersion = "2026.12";
    prescription.deliveryType = "D";
    prescription.deliveryLocationType = "A";
    prescription.deliveryAddress = "Main street 1";
    PrescriptionDkItem first = Item("Panodil", 1, {{"P1", 1, "100 stk"}});
    first.dosage = "1x3";
    first.dosageCode = 12;
    first.iterations = 2;
    // A zero interval is left out: the expected IterationDk has a repeat and a unit but no
    // interval element.
    first.iterationInterval = 0;
    first.iterationUnit = "W";
    first.startDate = "01-12-2026";
    // One package in the first item and three in the second let the reading part show that
    // packages stay with their own item.
    prescription.items = {first, Item("Ibumetin", 2, {{"I1", 2, "a"}, {"I2", 1, "b"}, {"I3", 3, "c"}})};
    return prescription;
}

QString Filled(const PrescriptionDkMessage& prescription)
{
    return FilledBody(&TXMLBody::QorPrescriptionDk, &FillQorPrescriptionDk, prescription);
}

TEST(QorPrescriptionDkFill, WritesInTheSendersOrder)
{
    const QString body = Filled(Prescription());
    // The text is compared up to the end of the first item. Substitution code 1 appears as true
    // there; the second item's code 2 is what gives the false looked for below.
    EXPECT_TRUE(body.startsWith(
        "<QorPrescriptionDk><PrescriberDk><ID>WP9</ID><AuthorizationID>AUTH1</AuthorizationID><Type>L</Type></PrescriberDk>"
        "<OurRef>41</OurRef><OurRefVer>2</OurRefVer><DoseSchemeCopy>false</DoseSchemeCopy><LmsDbVersion>2026.12</LmsDbVersion>"
        "<DeliveryType>D</DeliveryType><DeliveryLocation><Type>A</Type><Address>Main street 1</Address></DeliveryLocation>"
        "<ItemDk><Dosage>1x3</Dosage><DosageCode>12</DosageCode><Indication/><Name>Panodil</Name><Form/><Strength/>"
        "<Substitution>true</Substitution><ImportCompany/><Benefit>false</Benefit><Dosdispense>false</Dosdispense>"
        "<StartDate>01-12-2026</StartDate><PackageDk><ProductID>P1</ProductID><Quantity>1</Quantity>"
        "<Description>100 stk</Description></PackageDk><IterationDk><DispensingRepeat>2</DispensingRepeat>"
        "<TimeUnit>W</TimeUnit></IterationDk></ItemDk>"))
        << body.toStdString();
    EXPECT_TRUE(body.contains("<Substitution>false</Substitution>"));

    // The filled body is a bare fragment, so it is wrapped in QorMessage and Body before it can be
    // loaded as a message.
    TXMLQorPrescriptionDk read = LoadQorMessage("<QorMessage><Body>" + body + "</Body></QorMessage>").Body().QorPrescriptionDk();
    // A wrong count must stop the test here, because the lines below index into the list.
    ASSERT_EQ(read.ItemDk().Count(), 2);
    EXPECT_EQ(read.ItemDk().Items(0).PackageDk().Count(), 1);
    TXMLPackageDkList packages = read.ItemDk().Items(1).PackageDk();
    ASSERT_EQ(packages.Count(), 3);
    EXPECT_EQ(packages.Items(2).ProductID(), QString("I3"));
    EXPECT_EQ(packages.Items(2).Quantity(), 3);
}

TEST(QorPrescriptionDkFill, DeliveryAndPrescriberFollowTheRecord)
{
    PrescriptionDkMessage collected = Prescription();
    // With delivery type C the whole DeliveryLocation is dropped, although the record still holds
    // a location type and an address.
    collected.deliveryType = "C";
    collected.prescriber.reset();
    const QString body = Filled(collected);
    EXPECT_FALSE(body.contains("DeliveryLocation"));
    // Without a prescriber record the element comes where its Type is written.
    EXPECT_TRUE(body.contains("<DeliveryType>C</DeliveryType><PrescriberDk><Type>L</Type></PrescriberDk><ItemDk>"));

    PrescriptionDkMessage pharmacy = Prescription();
    // Location type P keeps the element but drops the address, which is still set to Main street 1
    // in the record.
    pharmacy.deliveryLocationType = "P";
    EXPECT_TRUE(Filled(pharmacy).contains("<DeliveryLocation><Type>P</Type></DeliveryLocation>"));
}

TEST(QorPrescriptionDkBinding, AnEmptyBodyAndAbsentNumbers)
{
    TXMLQorMessage message = NewQorMessage();
    TXMLQorPrescriptionDk body = message.Body().QorPrescriptionDk();
    EXPECT_EQ(BodyContent(message), QString("<QorPrescriptionDk/>"));
    // The result is not used; the call itself adds the empty PrescriberDk.
    body.PrescriberDk();
    EXPECT_EQ(BodyContent(message), QString("<QorPrescriptionDk><PrescriberDk/></QorPrescriptionDk>"));
    // An absent value is an error and not a silent false or zero. The same holds for
    // IndicationCode on a newly added item.
    EXPECT_THROW(body.DoseSchemeCopy(), XmlError);
    EXPECT_THROW(body.ItemDk().Add().IndicationCode(), XmlError);
}

} // namespace
} // namespace qor::QorMessage
