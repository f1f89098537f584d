/*
 * Tests the radiology order and result documents and the list of result status codes. FullOrder
 * and FullResult build the filled values that are written, read back and compared as a whole;
 * smaller hand-written documents cover element order, defaults and number forms. Tables of faulty
 * documents check that each is refused with a message containing a given part. The last tests
 * cover lookups between status codes and their texts.
 */
#include "EdifactCodes.h"
#include "RadiologyOrderXML.h"
#include "RadiologyResultXML.h"
#include "ReferralTestSupport.h"

#include <gtest/gtest.h>

namespace qor::Referrals {
namespace {

// Wraps the children in the order's root element; children must be well-formed, since the parser
// sees them unescaped.
QByteArray Order(const char* children)
{
    return QByteArray("<QorRadiologyOrder>") + children + "</QorRadiologyOrder>";
}

// Most fields differ from their defaults so that a value lost on the way shows up in the
// comparison. Images stays false, which leaves both Boolean values covered. A field added to
// RadiologyOrder needs a value here, or a round trip would not notice that it is dropped.
RadiologyOrder FullOrder()
{
    RadiologyOrder order;
    order.catId = 12;
    // The line break here and the non-ASCII letters further down must come through serialising and
    // parsing unchanged.
    order.anamnesis = QStringLiteral("Pain in the knee\nsince May");
    order.previousExamination = QStringLiteral("X-ray 2008");
    order.questionAtIssue = QStringLiteral("Meniscus?");
    order.referralComment = QStringLiteral("Åsa's comment");
    // The second row has a code but no name; one of the two is enough for it to be kept.
    order.diagnoses = {{QStringLiteral("M23.2"), QStringLiteral("Meniscus lesion")}, {QStringLiteral("R52"), {}}};
    order.medications = {{QStringLiteral("Ibuprofen"), QStringLiteral("400 mg x 3"), QStringLiteral("2009-05-01"), {}}};
    order.urgent = true;
    order.preliminaryAnswer = true;
    order.patientInfo.length = 180.0f;
    // 72.3 has no exact float form, so the text written must be precise enough to give the same
    // float again.
    order.patientInfo.weight = 72.3f;
    order.patientInfo.pregnant = true;
    order.patientInfo.lastMenstruation = QStringLiteral("2009-04-20");
    order.patientInfo.creatinine = {QStringLiteral("85"), QStringLiteral("µmol/l"), QStringLiteral("2009-05-02")};
    order.requestedExaminationDate = QDateTime(QDate(2009, 5, 12), QTime(14, 30));
    RequestedExamination knee;
    knee.name = QStringLiteral("MR knee");
    knee.code = QStringLiteral("MR12");
    knee.location = QStringLiteral("L");
    knee.requestedLocation = true;
    knee.requestedCreatinin = true;
    knee.maxCreatininAge = 60;
    order.examinations = {knee, RequestedExamination{QStringLiteral("CT"), {}, QStringLiteral("B"), false, false, true, 30}};
    return order;
}

TEST(RadiologyOrderXml, EveryValueReadsBackAsWritten)
{
    const RadiologyOrder order = FullOrder();
    const QByteArray bytes = WriteRadiologyOrder(order);
    EXPECT_TRUE(bytes.startsWith(kUtf8Declaration));
    EXPECT_EQ(ReadRadiologyOrder(bytes), order);
}

TEST(RadiologyOrderXml, EmptyOrderHoldsTheFlagsAndPregnancyOnly)
{
    const QByteArray bytes = WriteRadiologyOrder({});
    // The exact bytes also fix the order of the elements. The flags are written even when false
    // because the reader refuses an order without them.
    EXPECT_EQ(bytes, kUtf8Declaration + "<QorRadiologyOrder><Urgent>false</Urgent><Images>false</Images>"
                                        "<PreliminaryAnswer>false</PreliminaryAnswer><PatientInfo><Pregnant>false"
                                        "</Pregnant></PatientInfo></QorRadiologyOrder>\n");
    EXPECT_EQ(ReadRadiologyOrder(bytes), RadiologyOrder());
    // The bare document has neither the flags, which WriteRadiologyOrder adds, nor an encoding,
    // which is declared on saving.
    EXPECT_EQ(NewQorRadiologyOrder().OwnerDocument().ToBytes(), "<?xml version=\"1.0\"?>\n<QorRadiologyOrder/>\n");
}

TEST(RadiologyOrderXml, SinglesAreWrittenLocaleFreeAndReadWithEitherSeparator)
{
    RadiologyOrder order;
    order.patientInfo.length = 180.0f;
    order.patientInfo.weight = 72.3f;
    const QByteArray bytes = WriteRadiologyOrder(order);
    EXPECT_TRUE(bytes.contains("<Length>180</Length><Weight>72.3</Weight>")) << bytes.constData();

    // Flags may be numbers or upper-case words: "0" is false, while "2" and "TRUE" are true. The
    // weight comes with a decimal comma.
    const RadiologyOrder read = ReadRadiologyOrder(
        Order("<Urgent>0</Urgent><Images>TRUE</Images><PreliminaryAnswer>2</PreliminaryAnswer>"
              "<PatientInfo><Weight>72,3</Weight></PatientInfo>"));
    // Exact equality holds because "72,3" must be rounded to the same float as the literal.
    EXPECT_EQ(read.patientInfo.weight, 72.3f);
    EXPECT_FALSE(read.patientInfo.length.has_value());
    EXPECT_FALSE(read.urgent);
    EXPECT_TRUE(read.images);
    EXPECT_TRUE(read.preliminaryAnswer);
}

TEST(RadiologyOrderXml, ReaderFindsChildrenByNameInAnyOrder)
{
    // The two examinations stand apart with other elements between them, yet must be collected in
    // document order. Each gives its required flags but leaves out RequestedMeasure, which is
    // optional.
    const RadiologyOrder order = ReadRadiologyOrder(
        Order("<RequestedExamination><Name>A</Name><RequestedLocation>false</RequestedLocation>"
              "<RequestedCreatinin>false</RequestedCreatinin></RequestedExamination>"
              "<Medication><Dosage>1 x 1</Dosage><Medication>Aspirin</Medication></Medication>"
              "<PreliminaryAnswer>false</PreliminaryAnswer><Diagnosis><Name>Pain</Name></Diagnosis>"
              "<RequestedExaminationDate>2009-05-12T14:30:00.000+02:00</RequestedExaminationDate>"
              "<Images>false</Images><Urgent>true</Urgent>"
              "<RequestedExamination><Location>R</Location><RequestedCreatinin>true</RequestedCreatinin>"
              "<RequestedLocation>true</RequestedLocation></RequestedExamination>"));
    ASSERT_EQ(order.examinations.size(), 2);
    EXPECT_EQ(order.diagnoses, (QList<Diagnosis>{{{}, QStringLiteral("Pain")}}));
    EXPECT_EQ(order.medications.at(0).medication, QStringLiteral("Aspirin"));
    // Dosage is not the element name the binding reads, Doasage, so its text is ignored without an
    // error.
    EXPECT_TRUE(order.medications.at(0).dosage.isEmpty());
    // The +02:00 is cut off, not applied: 14:30 stays 14:30 on a machine in any zone.
    EXPECT_EQ(order.requestedExaminationDate, QDateTime(QDate(2009, 5, 12), QTime(14, 30)));
    // The first examination has no Location and no MaxCreatininAge, so both defaults apply.
    EXPECT_EQ(order.examinations.at(0).location, QStringLiteral("N"));
    EXPECT_EQ(order.examinations.at(0).maxCreatininAge, 30);
    EXPECT_EQ(order.examinations.at(1).location, QStringLiteral("R"));
    EXPECT_TRUE(order.examinations.at(1).requestedCreatinin);
    EXPECT_TRUE(order.anamnesis.isEmpty());
    EXPECT_FALSE(order.catId.has_value());
}

TEST(RadiologyOrderXml, StrictReaderRefusesFaultyDocuments)
{
    // Apart from the rows on parsing, the root and the missing order flag, the documents carry all
    // three order flags, because a missing flag would be refused too and could hide the fault
    // meant. A missing flag reads as empty text, which gives the "" in the message. An empty
    // Length is refused although an absent one is allowed.
    const Refusal refusals[] = {
        {"not well-formed", "<QorRadiologyOrder><Urgent>true</QorRadiologyOrder>", "The radiology order cannot be read"},
        {"other root", "<QorRadiologyResult/>", "is not a \"QorRadiologyOrder\" element"},
        {"flag missing", "<QorRadiologyOrder><Urgent>true</Urgent><Images>true</Images></QorRadiologyOrder>",
         "\"PreliminaryAnswer\": \"\" is not a Boolean"},
        {"flag not a Boolean",
         "<QorRadiologyOrder><Urgent>yes</Urgent><Images>1</Images><PreliminaryAnswer>0</PreliminaryAnswer></QorRadiologyOrder>",
         "\"Urgent\": \"yes\" is not a Boolean"},
        {"catalogue not an integer",
         "<QorRadiologyOrder><CatID>twelve</CatID><Urgent>1</Urgent><Images>1</Images><PreliminaryAnswer>0</PreliminaryAnswer></QorRadiologyOrder>",
         "\"CatID\": \"twelve\" is not an integer"},
        {"empty length",
         "<QorRadiologyOrder><Urgent>1</Urgent><Images>1</Images><PreliminaryAnswer>0</PreliminaryAnswer><PatientInfo><Length/></PatientInfo></QorRadiologyOrder>",
         "\"Length\": \"\" is not a number"},
        {"unknown body side",
         "<QorRadiologyOrder><Urgent>1</Urgent><Images>1</Images><PreliminaryAnswer>0</PreliminaryAnswer><RequestedExamination><Location>X</Location><RequestedLocation>1</RequestedLocation><RequestedCreatinin>0</RequestedCreatinin></RequestedExamination></QorRadiologyOrder>",
         "\"X\" is not a location code"},
        {"examination flag missing",
         "<QorRadiologyOrder><Urgent>1</Urgent><Images>1</Images><PreliminaryAnswer>0</PreliminaryAnswer><RequestedExamination><RequestedLocation>1</RequestedLocation></RequestedExamination></QorRadiologyOrder>",
         "\"RequestedCreatinin\""},
        {"date not a date-time",
         "<QorRadiologyOrder><Urgent>1</Urgent><Images>1</Images><PreliminaryAnswer>0</PreliminaryAnswer><RequestedExaminationDate>12.05.2009</RequestedExaminationDate></QorRadiologyOrder>",
         "\"RequestedExaminationDate\": \"12.05.2009\" is not a date and time"},
        {"repeated single element",
         "<QorRadiologyOrder><Anamnesis>a</Anamnesis><Anamnesis>b</Anamnesis><Urgent>1</Urgent><Images>1</Images><PreliminaryAnswer>0</PreliminaryAnswer></QorRadiologyOrder>",
         "\"Anamnesis\" occurs more than once"},
    };
    for (const Refusal& refusal : refusals)
        ExpectRefused([](const QByteArray& bytes) { ReadRadiologyOrder(bytes); }, refusal);
}

TEST(RadiologyOrderXml, WriterRefusesAnUnknownBodySide)
{
    RadiologyOrder order;
    order.examinations = {RequestedExamination{QStringLiteral("CT"), {}, QStringLiteral("left"), false, false, false, 30}};
    // The check happens on writing, so a side the reader would refuse does not get into a
    // document.
    EXPECT_THROW(WriteRadiologyOrder(order), XmlError);
}

TEST(RadiologyOrderXml, BindingListsCountTheirItemsAmongOtherChildren)
{
    // GetQorRadiologyOrder checks the root alone: the empty examinations and the missing Images
    // pass here, while ReadRadiologyOrder would refuse this document.
    TXMLRadiologyOrder root = GetQorRadiologyOrder(
        XmlDocument::Parse(Order("<RequestedExamination/><Diagnosis/><Urgent>1</Urgent><RequestedExamination/>")));
    EXPECT_EQ(root.RequestedExamination().Count(), 2);
    EXPECT_EQ(root.Diagnosis().Count(), 1);
    EXPECT_EQ(root.Medication().Count(), 0);
    EXPECT_THROW(GetQorRadiologyOrder(XmlDocument::Parse("<QorGeneralReferral/>")), XmlError);
}

RadiologyResult FullResult()
{
    RadiologyResult result;
    result.status = QStringLiteral("PA");
    PerformedExamination examination;
    examination.name = QStringLiteral("MR knee");
    examination.code = QStringLiteral("MR12");
    examination.location = QStringLiteral("L");
    examination.date = QDateTime(QDate(2009, 5, 14), QTime(9, 15, 30));
    examination.comment = QStringLiteral("Moved once");
    examination.reference = QStringLiteral("RAD-4711");
    // T1 has neither code nor findings, and only one of T2's three findings has a code, so items
    // with and without a code occur at both levels.
    examination.methods = {
        {QStringLiteral("T1"), {}, {}},
        {QStringLiteral("T2"),
         QStringLiteral("t2"),
         {{QStringLiteral("Tear"), QStringLiteral("F1")}, {QStringLiteral("Oedema"), {}}, {QStringLiteral("Cyst"), {}}}}};
    result.examinations = {examination};
    result.medicalOpinion = QStringLiteral("Medial meniscus tear.\nNo fracture.");
    return result;
}

TEST(RadiologyResultXml, EveryValueReadsBackAsWritten)
{
    const RadiologyResult result = FullResult();
    const QByteArray bytes = WriteRadiologyResult(result);
    EXPECT_TRUE(bytes.startsWith(kUtf8Declaration));
    EXPECT_EQ(ReadRadiologyResult(bytes), result);

    // Counting through the bindings confirms the nesting itself: one examination, two methods, and
    // three findings under the second.
    TXMLQorRadiologyResultType root = GetQorRadiologyResult(XmlDocument::Parse(bytes));
    ASSERT_EQ(root.PerformedExamination().Count(), 1);
    TXMLMethodList methods = root.PerformedExamination().Items(0).Method();
    EXPECT_EQ(methods.Count(), 2);
    EXPECT_EQ(methods.Items(1).Findings().Count(), 3);
}

TEST(RadiologyResultXml, BlankStatusEmptyTextsAndNamelessExaminationsAreNotWritten)
{
    RadiologyResult result = FullResult();
    // Trimming turns the single space into empty text, so Status is left out.
    result.status = QStringLiteral(" ");
    result.medicalOpinion.clear();
    result.examinations[0].comment.clear();
    result.examinations[0].reference.clear();
    result.examinations.append(PerformedExamination{});
    const QByteArray bytes = WriteRadiologyResult(result);
    // T1 and two findings have no code; an unconditional SetCode would leave "<Code/>" behind.
    for (const char* absent : {"<Status>", "<MedicalOpinion>", "<Comment>", "<ExamninationReference>", "<Code/>"})
        EXPECT_FALSE(bytes.contains(absent)) << absent;
    EXPECT_EQ(ReadRadiologyResult(bytes).examinations.size(), 1);
}

TEST(RadiologyResultXml, ReaderTrimsTheStatusAndKnowsOnlyTheSpelledReference)
{
    // ExaminationReference differs from the ExamninationReference the binding reads; it is passed
    // over without an error.
    const RadiologyResult result = ReadRadiologyResult(
        "<QorRadiologyResult><Status> PA </Status><PerformedExamination><Name>X</Name>"
        "<ExaminationReference>R1</ExaminationReference><Date>2009-05-14</Date></PerformedExamination>"
        "</QorRadiologyResult>");
    EXPECT_EQ(result.status, QStringLiteral("PA"));
    EXPECT_TRUE(result.examinations.at(0).reference.isEmpty());
    // A Date without a time becomes the start of that day in local time.
    EXPECT_EQ(result.examinations.at(0).date, QDate(2009, 5, 14).startOfDay());
}

TEST(RadiologyResultXml, StrictReaderRefusesFaultyDocuments)
{
    // The lower-case "l" shows that sides are matched by case. An empty Date is refused, although
    // a missing one reads as null. The last row puts the repeat in a finding, the deepest level,
    // and its message names the parent element.
    const Refusal refusals[] = {
        {"not well-formed", "<QorRadiologyResult>", "The radiology result cannot be read"},
        {"other root", "<QorRadiologyOrder/>", "is not a \"QorRadiologyResult\" element"},
        {"date not a date",
         "<QorRadiologyResult><PerformedExamination><Date>yesterday</Date></PerformedExamination></QorRadiologyResult>",
         "\"Date\": \"yesterday\" is not a date and time"},
        {"empty date", "<QorRadiologyResult><PerformedExamination><Date/></PerformedExamination></QorRadiologyResult>",
         "\"Date\": \"\" is not a date and time"},
        {"unknown body side",
         "<QorRadiologyResult><PerformedExamination><Location>l</Location></PerformedExamination></QorRadiologyResult>",
         "\"l\" is not a location code"},
        {"repeated status", "<QorRadiologyResult><Status>PA</Status><Status>CO</Status></QorRadiologyResult>",
         "\"Status\" occurs more than once"},
        {"repeated finding name",
         "<QorRadiologyResult><PerformedExamination><Method><Findings><Name>a</Name><Name>b</Name></Findings></Method></PerformedExamination></QorRadiologyResult>",
         "\"Name\" occurs more than once in \"Findings\""},
    };
    for (const Refusal& refusal : refusals)
        ExpectRefused([](const QByteArray& bytes) { ReadRadiologyResult(bytes); }, refusal);
}

TEST(EdifactCodes, ListHoldsTheFifteenStatusesInOrder)
{
    const NameValueList codes = CreateEdifactCodes();
    QStringList names;
    codes.GetNames(names);
    ASSERT_EQ(names.size(), 15);
    EXPECT_TRUE(names.first().isEmpty());
    // The first entry pairs an empty name with a single space, a status that the result writer
    // trims away and does not write.
    EXPECT_EQ(codes.GetValue(QString()), QStringLiteral(" "));
    EXPECT_EQ(names.at(1), QStringLiteral("Additional order, results completed"));
    EXPECT_EQ(names.last(), QStringLiteral("Delete previously transmitted observation"));
}

TEST(EdifactCodes, CodesMatchExactlyAndTextsInAnyCase)
{
    const NameValueList codes = CreateEdifactCodes();
    const struct {
        const char* text;
        const char* code;
    } pairs[] = {{"Partial results", "PA"},
                 {"PARTIAL RESULTS", "PA"},
                 {"Sample in lab - results pending", "I"},
                 {"Order cancelled / cannot be done", "X"},
                 {"No such status", ""}};
    for (const auto& pair : pairs)
        EXPECT_EQ(codes.GetValue(QString::fromLatin1(pair.text)), QString::fromLatin1(pair.code)) << pair.text;
    EXPECT_EQ(codes.GetName(QStringLiteral("PA")), QStringLiteral("Partial results"));
    // Codes, unlike texts, are case-sensitive, so "pa" finds nothing.
    EXPECT_TRUE(codes.GetName(QStringLiteral("pa")).isEmpty());
    // ResultStatusText trims its argument first, so " PPA " is found, and " " and unknown codes
    // give empty text.
    EXPECT_EQ(ResultStatusText(QStringLiteral(" PPA ")), QStringLiteral("Preliminary partial results"));
    EXPECT_TRUE(ResultStatusText(QStringLiteral("ZZ")).isEmpty());
    EXPECT_TRUE(ResultStatusText(QStringLiteral(" ")).isEmpty());
}

} // namespace
} // namespace qor::Referrals
