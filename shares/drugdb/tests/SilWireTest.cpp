/*
 * Checks that drug database records come out of the SOAP layer as they went in. Two tests send
 * records through a written and re-read response envelope, one converts a head directly, and one
 * raises a service fault and recovers its record from the detail. No service is contacted: the
 * writing and reading halves are tested against each other.
 */
#include "SilWire.h"

#include "SoapEnvelope.h"

#include <gtest/gtest.h>

namespace qor::sil {
namespace {

// Through a whole envelope, as the records travel.
template <typename Record>
QList<Record> Travelled(const QList<Record>& records)
{
    // The array is wrapped as the answer to an operation named "op", written out, parsed and
    // converted back, so a loss in any of these steps shows in the returned list.
    return FromSoapArray<Record>(ReadSoapResponse(WriteSoapResponse(kSilNamespace, QStringLiteral("op"), ToSoapArray(records))));
}

TEST(SilWireTest, DrugKeepsEveryFieldKind)
{
    Drug drug;
    drug.drugId = QStringLiteral("19990101000011");
    drug.tradeName = QStringLiteral("Dolorin");
    drug.hasRecommendedArticle = true;
    drug.interactionStatus = 1;
    drug.strengthNumeric = 0.25f;
    drug.substanceGroupId = 42;

    // value(0) gives a default-built record when the list comes back empty, so a lost record fails
    // the expectations below instead of indexing out of range.
    const Drug read = Travelled<Drug>({drug}).value(0);

    EXPECT_EQ(read.drugId, drug.drugId);
    EXPECT_EQ(read.tradeName, drug.tradeName);
    EXPECT_TRUE(read.hasRecommendedArticle);
    EXPECT_EQ(read.interactionStatus, 1);
    EXPECT_FLOAT_EQ(read.strengthNumeric, 0.25f);
    EXPECT_EQ(read.substanceGroupId, 42);
}

TEST(SilWireTest, NestedRecordArraysAndTextArraysTravel)
{
    DrugForm form;
    form.drugFormCode = QStringLiteral("TABL");
    form.dosages = {{QStringLiteral("oral"), QStringLiteral("tablet"), {}, QStringLiteral("tablets")}};
    ShortInteraction shortInteraction{7,
                                      {{QStringLiteral("Text one"), QStringLiteral("Title one")},
                                       {QStringLiteral("Text two"), QStringLiteral("Title two")}}};
    DrugInteraction interaction{3, {QStringLiteral("a"), QStringLiteral("b")}, 7, QStringLiteral("D")};

    const DrugForm readForm = Travelled<DrugForm>({form}).value(0);
    const ShortInteraction readShort = Travelled<ShortInteraction>({shortInteraction}).value(0);
    const DrugInteraction readInteraction = Travelled<DrugInteraction>({interaction}).value(0);

    // ASSERT ends the test on a wrong size, because the index that follows is valid only when the
    // element exists.
    ASSERT_EQ(readForm.dosages.size(), 1);
    EXPECT_EQ(readForm.dosages[0].dosageUnitPlural, QStringLiteral("tablets"));
    ASSERT_EQ(readShort.sections.size(), 2);
    EXPECT_EQ(readShort.sections[1].sectionTitle, QStringLiteral("Title two"));
    EXPECT_EQ(readInteraction.drugIds, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(readInteraction.sevClassification, QStringLiteral("D"));
}

TEST(SilWireTest, HeadLeavesTheTextOut)
{
    FassTextHead head;
    head.tradeName = QStringLiteral("Dolorin");
    head.isPrescriptionRequired = true;

    const SoapValue value = ToSoap(head);

    EXPECT_EQ(value.Type().name, QStringLiteral("FassTextHead"));
    // The element must be absent altogether; an empty one would still give a non-null member.
    EXPECT_EQ(value.Member(QStringLiteral("text")), nullptr);
    EXPECT_TRUE(FromSoap<FassTextHead>(value).isPrescriptionRequired);
}

TEST(SilWireTest, FaultDetailGivesTheServiceFaultRecord)
{
    const QByteArray message = WriteSoapFault(SoapFault(QStringLiteral("soapenv:Server.userException"), QStringLiteral("x"),
                                                        SilExceptionDetail({12, QStringLiteral("No interactions")})));
    try {
        ReadSoapResponse(message);
        // Reached only when reading the fault message does not throw.
        FAIL() << "no fault";
    } catch (const SoapFault& fault) {
        const auto record = SilExceptionOf(fault.Detail());
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->errorCode, 12);
        EXPECT_EQ(record->errorMsg, QStringLiteral("No interactions"));
    }
    // A default-built detail must give no record at all, not a record with error code 0.
    EXPECT_FALSE(SilExceptionOf(SoapValue()).has_value());
}

} // namespace
} // namespace qor::sil
