/*
 * Checks laboratory orders as they are written, and laboratory results both as they are written
 * and as they are read. Two builders supply full sample messages; their text is compared with
 * expected markup, and the result also goes through a round trip and is compared with the
 * builder's own values. Short hand-written bodies then cover absent members, other time forms and
 * a time that can't be parsed. Several expectations differ between order and result, such as
 * whether empty members and time offsets are written.
 */
#include "MessageTestSupport.h"
#include "XmlError.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor::QorMessage {
namespace {

// No time zone is given, so this is local time and its offset depends on the machine running the
// tests.
const QDateTime kMorning(QDate(2007, 3, 5), QTime(14, 30));

LabOrderMessage FullOrder()
{
    LabOrderMessage order;
    order.dataRowId = 81;
    order.version = 2;
    order.tag = "LAB-1";
    order.priority = "Urgent";
    order.medication = {{"Waran", "", kMorning, {}}};
    order.copyTo = {{"Dr. Ek", "", "", "75105", "Uppsala", "EK1"}};
    // X sets neither flag and P sets Pregnant, so the order is expected to carry ContagiousBlood
    // as false and Pregnant as true.
    order.risks = LabRiskCategoriesOf({"X", "P"});
    order.requestedSampleTime = kMorning;
    // Weight has a name and a code but no value, and the whole entry is left out of the order.
    order.additionalInfo = {{"Fasting", "F", "yes"}, {"Weight", "W", ""}};
    // The leading number decides the written order: CRP with 1 comes first. Hb and Na share 3 and
    // must keep the sequence they have here, so the sort has to be stable.
    order.analyses = {{3, "Hb", "HB", "Blood", "B", "", ""},
                      {1, "CRP", "CRP", "", "", "Arm", "A"},
                      {3, "Na", "", "", "", "", ""}};
    return order;
}

TEST(QorLabOrderFill, WritesTheMembersInDeclarationOrderLeavingOutWhatIsEmpty)
{
    TXMLQorMessage message = NewQorMessage();
    FillQorLabOrder(message.Body().QorLabOrder(), FullOrder());
    EXPECT_EQ(BodyContent(message),
              QString("<QorLabOrder><OurRef>81</OurRef><OurRefVer>2</OurRefVer><Tag>LAB-1</Tag><Priority>Urgent</Priority>"
                      "<Medication><Medication>Waran</Medication><StartDate>2007-03-05T14:30:00.000</StartDate></Medication>"
                      "<CopyTo><Name>Dr. Ek</Name><Zipcode>75105</Zipcode><City>Uppsala</City><Receiver>EK1</Receiver></CopyTo>"
                      "<ContagiousBlood>false</ContagiousBlood><Pregnant>true</Pregnant>"
                      "<RequestedSampleTime>2007-03-05T14:30:00.000</RequestedSampleTime>"
                      "<AdditionalInfo><Name>Fasting</Name><Code>F</Code><Value>yes</Value></AdditionalInfo>"
                      "<Analysis><Analysis>CRP</Analysis><AnalysisCode>CRP</AnalysisCode><Location>Arm</Location>"
                      "<LocationCode>A</LocationCode></Analysis>"
                      "<Analysis><Analysis>Hb</Analysis><AnalysisCode>HB</AnalysisCode><Specimen>Blood</Specimen>"
                      "<SpecimenCode>B</SpecimenCode></Analysis>"
                      "<Analysis><Analysis>Na</Analysis></Analysis></QorLabOrder>"));
}

TEST(QorLabOrderFill, ABareOrderStillCarriesTagAndTheRiskFlags)
{
    LabOrderMessage order;
    order.tag = "T";
    // A repeated category must have the same effect as a single one. The references, never set
    // here, are still written, as 0.
    order.risks = LabRiskCategoriesOf({"B", "B"});
    TXMLQorMessage message = NewQorMessage();
    FillQorLabOrder(message.Body().QorLabOrder(), order);
    EXPECT_EQ(BodyContent(message), QString("<QorLabOrder><OurRef>0</OurRef><OurRefVer>0</OurRefVer><Tag>T</Tag>"
                                            "<ContagiousBlood>true</ContagiousBlood><Pregnant>false</Pregnant></QorLabOrder>"));
}

LabResultMessage Result()
{
    // The comment and the text hold mixed line breaks on purpose: a lone line feed, a lone
    // carriage return and a pair at the end. The tests below follow them through writing and
    // reading.
    LabResultAnalysis hb{
        "Hb", "HB", "F", "low\nvalue", true, "98", "g/L", "117-153", QString("see\rtext\r\n"), QByteArray("img")};
    // Has no value for the pathological flag, the text or the image, which separates optional
    // members from those that are merely empty, such as the comment.
    LabResultAnalysis crp{"CRP", "CRP", "F", "", std::nullopt, "<5", "mg/L", "", std::nullopt, std::nullopt};
    LabResultMessage result;
    result.dataRowId = 9;
    result.version = 1;
    result.priority = "Routine";
    result.medication = {{"Waran", "1x1", kMorning, {}}};
    result.copyTo = {{"Dr. Ek", "Road 1", "", "75105", "Uppsala", "EK1"}};
    result.status = "Final";
    result.observersComment = "Checked";
    // Both specimens have the same name and location and differ in number and times. The first has
    // no reported time, the second has no results.
    result.specimens = {
        {1, kMorning, {}, "Blood", "Arm", "first", {hb, crp}},
        {2, kMorning.addSecs(60), kMorning.addSecs(3600), "Blood", "Arm", "", {}},
    };
    return result;
}

TEST(QorLabResultFill, SpecimensCarryZonedTimesAndResultsTheirOptionalParts)
{
    TXMLQorMessage message = NewQorMessage();
    FillQorLabResult(message.Body().QorLabResult(), Result());
    const QString body = BodyContent(message);
    // Date and time with milliseconds, as in 2007-03-05T14:30:00.000, take 23 characters, so the
    // rest is the offset. Taking it from the converter keeps the expectation valid in any time
    // zone.
    const QString zone = ZonedDateTimeToXml(kMorning).mid(23); // the workstation's offset
    EXPECT_TRUE(body.startsWith("<QorLabResult><OurRef>9</OurRef><OurRefVer>1</OurRefVer><Priority>Routine</Priority>"
                                "<Anamnesis/><Medication><Medication>Waran</Medication><Dosage>1x1</Dosage>"))
        << body.toStdString();
    // Unlike the order, the result places Receiver directly after Name and writes the empty second
    // address line as an empty element.
    EXPECT_TRUE(body.contains("<CopyTo><Name>Dr. Ek</Name><Receiver>EK1</Receiver><Address1>Road 1</Address1>"
                              "<Address2/><Zipcode>75105</Zipcode><City>Uppsala</City></CopyTo>"
                              "<ObserversComment>Checked</ObserversComment><Status>Final</Status>"));
    EXPECT_TRUE(body.contains("<Specimen><SampleTime>2007-03-05T14:30:00.000" + zone +
                              "</SampleTime><ReportedTime/>"
                              "<Specimen>Blood</Specimen>"));
    // Carriage returns go out as character references, because an XML parser turns literal ones
    // into line feeds. The flag without a value is written as false, while the missing text and
    // image leave no element at all.
    EXPECT_TRUE(body.contains("<Range>117-153</Range><Text>see&#13;text&#13;\n</Text><Image>aW1n</Image></Result>"
                              "<Result><Analysis>CRP</Analysis><AnalysisCode>CRP</AnalysisCode><Status>F</Status>"
                              "<Comment/><Pathological>false</Pathological><Value>&lt;5</Value><Unit>mg/L</Unit>"
                              "<Range/></Result></Specimen>"));
}

TEST(QorLabResultRead, AReceivedResultReadsBackByPosition)
{
    TXMLQorMessage message = NewQorMessage();
    FillQorLabResult(message.Body().QorLabResult(), Result());
    const LabResultMessage read = ReadQorLabResult(RoundTrip(message).Body().QorLabResult());

    ASSERT_EQ(read.specimens.size(), 2);
    const LabResultSpecimen& first = read.specimens[0];
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.sampleTime, kMorning);
    // The empty ReportedTime element reads as an invalid time and does not raise an error.
    EXPECT_FALSE(first.reportedTime.isValid());
    ASSERT_EQ(first.results.size(), 2);
    // The builder's lone line feed comes back as a carriage return and line feed pair.
    EXPECT_EQ(first.results[0].comment, QString("low\r\nvalue"));
    EXPECT_EQ(first.results[0].text, QString("see\r\ntext")); // uniform breaks, one trailing break removed
    EXPECT_EQ(first.results[0].image, QByteArray("img"));
    EXPECT_EQ(first.results[0].pathological, true);
    // The builder left this flag unset, but writing turned it into false, so that difference does
    // not survive a round trip.
    EXPECT_EQ(first.results[1].pathological, false);
    EXPECT_FALSE(first.results[1].text.has_value());

    // Two specimens of one name stay two, the second without results.
    EXPECT_EQ(read.specimens[1].number, 2);
    EXPECT_EQ(read.specimens[1].specimen, first.specimen);
    EXPECT_EQ(read.specimens[1].reportedTime, kMorning.addSecs(3600));
    EXPECT_TRUE(read.specimens[1].results.isEmpty());
    EXPECT_EQ(read.medication, Result().medication);
    EXPECT_EQ(read.copyTo, Result().copyTo);
}

TEST(QorLabResultRead, PathologicalIsReadOnlyWhenPresentAndTimesAcceptAnyXmlForm)
{
    TXMLQorMessage message = LoadQorMessage(
        "<QorMessage><Body><QorLabResult><Specimen><SampleTime>2007-03-05</SampleTime>"
        "<ReportedTime>2007-03-06T08:00:00+02:00</ReportedTime><Result><Analysis>Hb</Analysis></Result>"
        "</Specimen></QorLabResult></Body></QorMessage>");
    const LabResultMessage read = ReadQorLabResult(message.Body().QorLabResult());
    ASSERT_EQ(read.specimens.size(), 1);
    // A date without a time is read as midnight local time.
    EXPECT_EQ(read.specimens[0].sampleTime, QDateTime(QDate(2007, 3, 5), QTime(0, 0)));
    // The clock time 08:00 is kept as written; the offset +02:00 is not used to convert it.
    EXPECT_EQ(read.specimens[0].reportedTime, QDateTime(QDate(2007, 3, 6), QTime(8, 0)));
    // With no element in the input the flag stays without a value, which callers can tell apart
    // from an explicit false.
    EXPECT_FALSE(read.specimens[0].results[0].pathological.has_value());
}

TEST(QorLabResultRead, ABadTimeNamesItsElement)
{
    TXMLQorMessage message = LoadQorMessage(
        "<QorMessage><Body><QorLabResult><Specimen><SampleTime>yesterday</SampleTime></Specimen>"
        "</QorLabResult></Body></QorMessage>");
    // Looks for the quoted element name in the error text, so a bad value can be traced to its
    // place in the message.
    ExpectErrorContaining<XmlError>([&] { return ReadQorLabResult(message.Body().QorLabResult()); }, "\"SampleTime\"");
}

} // namespace
} // namespace qor::QorMessage
