#include "SoapEnvelope.h"
#include "SoapTestSupport.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::kNs;
const SoapType kRecordType{kNs, QStringLiteral("Thing")};

TEST(SoapEnvelopeTest, RequestParametersReadBackWithTheirValues)
{
    const SoapCall call{kNs,
                        QStringLiteral("findThings"),
                        {SoapValue::Text(QStringLiteral("in0"), QStringLiteral("Ab & <c>")),
                         SoapValue::Bool(QStringLiteral("in1"), true), SoapValue::Int(QStringLiteral("in2"), -1),
                         SoapValue::TextArray(QStringLiteral("in3"), {QStringLiteral("x"), QString()}),
                         SoapValue::Nil(QStringLiteral("in4"))}};

    const SoapCall read = ReadSoapRequest(WriteSoapRequest(call));

    EXPECT_EQ(read.namespaceUri, kNs);
    EXPECT_EQ(read.operation, QStringLiteral("findThings"));
    ASSERT_EQ(read.parameters.size(), 5);
    EXPECT_EQ(read.parameters[0].TextValue(), QStringLiteral("Ab & <c>"));
    EXPECT_TRUE(read.parameters[1].ToBool());
    EXPECT_EQ(read.parameters[2].ToInt(), -1);
    EXPECT_EQ(read.parameters[2].Type().name, QStringLiteral("int"));
    ASSERT_EQ(read.parameters[3].Members().size(), 2);
    EXPECT_EQ(read.parameters[3].Members()[0].TextValue(), QStringLiteral("x"));
    EXPECT_TRUE(read.parameters[4].IsNil());
}

TEST(SoapEnvelopeTest, RecordsInArraysReadBackMemberByMember)
{
    const SoapValue first = SoapValue::Record(QStringLiteral("item"), kRecordType,
                                              {SoapValue::Text(QStringLiteral("id"), QStringLiteral("1")),
                                               SoapValue::Float(QStringLiteral("weight"), 2.5f),
                                               SoapValue::TextArray(QStringLiteral("tags"), {QStringLiteral("a")})});
    const SoapValue second = SoapValue::Record(QStringLiteral("item"), kRecordType,
                                               {SoapValue::Text(QStringLiteral("id"), QStringLiteral("2"))});

    const SoapValue result = ReadSoapResponse(
        WriteSoapResponse(kNs, QStringLiteral("getThings"), SoapValue::Array({}, kRecordType, {first, second})));

    EXPECT_EQ(result.Name(), QStringLiteral("getThingsReturn"));
    ASSERT_EQ(result.Members().size(), 2);
    EXPECT_EQ(result.Members()[0].TextOf(QStringLiteral("id")), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(result.Members()[0].FloatOf(QStringLiteral("weight")), 2.5f);
    EXPECT_EQ(result.Members()[0].TextsOf(QStringLiteral("tags")), QStringList{QStringLiteral("a")});
    EXPECT_EQ(result.Members()[1].TextOf(QStringLiteral("id")), QStringLiteral("2"));
    EXPECT_EQ(result.Members()[1].TextOf(QStringLiteral("weight")), QString());
}

TEST(SoapEnvelopeTest, NilResultAndEmptyResponseReadAsNil)
{
    EXPECT_TRUE(ReadSoapResponse(WriteSoapResponse(kNs, QStringLiteral("op"), SoapValue::Nil({}))).IsNil());
    const QByteArray empty = R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/"><e:Body>)"
                             R"(<m:opResponse xmlns:m="urn:x"/></e:Body></e:Envelope>)";
    EXPECT_TRUE(ReadSoapResponse(empty).IsNil());
}

// Multi-ref encoding: the body's referenced elements stand beside the response element.
TEST(SoapEnvelopeTest, ReferencesToMultiRefElementsAreFollowed)
{
    const QByteArray message = R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/"><e:Body>)"
                               R"(<m:opResponse xmlns:m="urn:x"><opReturn href="#id0"/></m:opResponse>)"
                               R"(<multiRef id="id0"><item href="#id1"/></multiRef>)"
                               R"(<multiRef id="id1"><name>Deep</name></multiRef></e:Body></e:Envelope>)";

    const SoapValue result = ReadSoapResponse(message);

    EXPECT_EQ(result.Name(), QStringLiteral("opReturn"));
    ASSERT_EQ(result.Members().size(), 1);
    EXPECT_EQ(result.Members()[0].Name(), QStringLiteral("item"));
    EXPECT_EQ(result.Members()[0].TextOf(QStringLiteral("name")), QStringLiteral("Deep"));
}

TEST(SoapEnvelopeTest, FaultIsRaisedWithCodeTextAndDetail)
{
    const SoapValue detail = SoapValue::Record(
        {}, {}, {SoapValue::Record(QStringLiteral("fault"), kRecordType, {SoapValue::Int(QStringLiteral("errorCode"), 7)})});
    try {
        ReadSoapResponse(WriteSoapFault(SoapFault(QStringLiteral("soapenv:Server"), QStringLiteral("broken"), detail)));
        FAIL() << "no fault raised";
    } catch (const SoapFault& fault) {
        EXPECT_EQ(fault.FaultCode(), QStringLiteral("soapenv:Server"));
        EXPECT_EQ(fault.FaultString(), QStringLiteral("broken"));
        ASSERT_NE(fault.Detail().Member(QStringLiteral("fault")), nullptr);
        EXPECT_EQ(fault.Detail().Member(QStringLiteral("fault"))->IntOf(QStringLiteral("errorCode")), 7);
    }
}

struct BadMessage {
    const char* name;
    QByteArray message;
};

class SoapBadMessageTest : public ::testing::TestWithParam<BadMessage> {};

TEST_P(SoapBadMessageTest, IsRefusedAsProtocolError)
{
    EXPECT_THROW(ReadSoapResponse(GetParam().message), SoapProtocolError);
}

const QByteArray kEnvelopeStart = R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/">)";

INSTANTIATE_TEST_SUITE_P(
    Messages, SoapBadMessageTest,
    ::testing::Values(BadMessage{"NotXml", "<<nonsense"}, BadMessage{"OtherRoot", R"(<Envelope><Body/></Envelope>)"},
                      BadMessage{"NoBody", kEnvelopeStart + "</e:Envelope>"},
                      BadMessage{"EmptyBody", kEnvelopeStart + "<e:Body/></e:Envelope>"},
                      BadMessage{"Doctype", R"(<!DOCTYPE e [<!ENTITY x "y">]>)" + kEnvelopeStart + "<e:Body/></e:Envelope>"},
                      BadMessage{"DanglingReference",
                                 kEnvelopeStart + R"(<e:Body><r><v href="#nowhere"/></r></e:Body></e:Envelope>)"},
                      BadMessage{"CyclicReference", kEnvelopeStart + R"(<e:Body><r><v href="#a"/></r>)"
                                                                     R"(<m id="a"><x href="#a"/></m></e:Body></e:Envelope>)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoapValueTest, SimpleReadersRefuseTextsOfAnotherType)
{
    SoapValue record = SoapValue::Record({}, kRecordType,
                                         {SoapValue::Text(QStringLiteral("n"), QStringLiteral("12x")),
                                          SoapValue::Text(QStringLiteral("b"), QStringLiteral("maybe"))});
    EXPECT_THROW(record.IntOf(QStringLiteral("n")), SoapProtocolError);
    EXPECT_THROW(record.FloatOf(QStringLiteral("n")), SoapProtocolError);
    EXPECT_THROW(record.BoolOf(QStringLiteral("b")), SoapProtocolError);
    EXPECT_EQ(record.IntOf(QStringLiteral("missing")), 0);
}

} // namespace
} // namespace qor
