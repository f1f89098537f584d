#include "DataSet.h"
#include "FacadeTestData.h"
#include "FacadeWire.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace qor {
namespace {

using test::MakeEditedPatients;
using test::MakePatients;
using test::NestedArrays;

struct ValueCase {
    const char* name;
    QCborValue value;
};

const QDateTime kNoon(QDate(2024, 2, 29), QTime(12, 30, 45, 678));

std::vector<ValueCase> ValueKinds()
{
    return {
        {"null", QCborValue(nullptr)},
        {"false", QCborValue(false)},
        {"true", QCborValue(true)},
        {"zero", QCborValue(0)},
        {"negative", QCborValue(-123456789)},
        {"int64 min", QCborValue(std::numeric_limits<qint64>::min())},
        {"int64 max", QCborValue(std::numeric_limits<qint64>::max())},
        {"double", QCborValue(-1234.5625)},
        {"empty text", QCborValue(QString())},
        {"text", QCborValue(QStringLiteral("Blodtrykk 120/80 – målt ✓"))},
        {"empty bytes", QCborValue(QByteArray())},
        {"bytes", QCborValue(QByteArray("\x00\xff\x10 binary", 10))},
        {"date time", FacadeValue::FromDateTime(kNoon)},
        {"variant array", QCborArray{1, "two", QCborArray{3.5, nullptr}, FacadeValue::FromDateTime(kNoon)}},
    };
}

// ---- values both ways

TEST(FacadeWireRoundTrip, EveryValueKindSurvivesARequest)
{
    for (const ValueCase& item : ValueKinds()) {
        SCOPED_TRACE(item.name);
        const FacadeRequest request = DecodeRequest(EncodeRequest("PatientFacade", "Find", {"ticket-1", item.value, 7}));
        EXPECT_EQ(request.coClass, "PatientFacade");
        EXPECT_EQ(request.operation, "Find");
        ASSERT_EQ(request.args.size(), 3);
        EXPECT_EQ(request.args.at(0), QCborValue("ticket-1"));
        EXPECT_EQ(request.args.at(1), item.value);
        EXPECT_EQ(request.args.at(2), QCborValue(7));
    }
}

TEST(FacadeWireRoundTrip, EveryValueKindSurvivesAResult)
{
    for (const ValueCase& item : ValueKinds()) {
        SCOPED_TRACE(item.name);
        const QCborArray results = DecodeResponse(EncodeResult({item.value, "out"}));
        ASSERT_EQ(results.size(), 2);
        EXPECT_EQ(results.at(0), item.value);
        EXPECT_EQ(results.at(1), QCborValue("out"));
    }
}

TEST(FacadeWireRoundTrip, EmptyArgumentAndResultListsStayEmpty)
{
    EXPECT_TRUE(DecodeRequest(EncodeRequest("SessionFacade", "Logout", {})).args.isEmpty());
    EXPECT_TRUE(DecodeResponse(EncodeResult({})).isEmpty());
}

TEST(FacadeWireRoundTrip, ADeltaInsideARequestArrivesExactly)
{
    const auto edited = MakeEditedPatients();
    const QByteArray delta = edited->ToCbor(MarshalOptions::ModifiedOnly);
    const QByteArray request = EncodeRequest("PatientFacade", "Save",
                                             {"ticket", FacadeValue::FromDataSet(*edited, MarshalOptions::ModifiedOnly)});

    const auto received = ArgDataSet(DecodeRequest(request).args, 1);
    EXPECT_EQ(received->ToCbor(MarshalOptions::ModifiedOnly), delta);
    received->First();
    EXPECT_EQ(received->UpdateStatus(), RowStatus::Modified);
    EXPECT_EQ(received->FieldByName("Name").AsString(), "Bodil");
    EXPECT_EQ(received->FieldByName("Name").OldValue().toString(), "Bo");
}

TEST(FacadeWireRoundTrip, AllRecordsOfADataSetArriveWithTheirValues)
{
    const auto patients = MakePatients();
    const QByteArray all = patients->ToCbor(MarshalOptions::AllRecords);
    const QCborArray results = DecodeResponse(EncodeResult({FacadeValue::FromDataSet(*patients, MarshalOptions::AllRecords)}));
    const auto received = FacadeValue::ToDataSet(results.at(0));
    EXPECT_EQ(received->ToCbor(MarshalOptions::AllRecords), all);
    EXPECT_EQ(received->RecordCount(), 3);
}

// ---- date times

TEST(FacadeDateTime, TravelsAsWallClockMillisecondsOfTheLocalTime)
{
    const QCborValue value = FacadeValue::FromDateTime(kNoon);
    ASSERT_TRUE(value.isTag());
    EXPECT_EQ(quint64(value.tag()), kDateTimeTag);
    EXPECT_EQ(value.taggedValue().toInteger(), kNoon.date().toJulianDay() * 86400000 + kNoon.time().msecsSinceStartOfDay());
    EXPECT_EQ(FacadeValue::ToDateTime(value), kNoon);
}

TEST(FacadeDateTime, AUtcTimeIsSentAsTheSameInstantInLocalTime)
{
    const QDateTime utc(QDate(2023, 7, 1), QTime(6, 0), Qt::UTC);
    const QDateTime back = FacadeValue::ToDateTime(FacadeValue::FromDateTime(utc));
    EXPECT_EQ(back, utc.toLocalTime());
    EXPECT_EQ(back.timeSpec(), Qt::LocalTime);
}

TEST(FacadeDateTime, EdgesOfTheRangeRoundTripAndBeyondIsRefused)
{
    const QDateTime first(QDate(1, 1, 1), QTime(0, 0));
    const QDateTime last(QDate(9999, 12, 31), QTime(23, 59, 59, 999));
    EXPECT_EQ(FacadeValue::ToDateTime(FacadeValue::FromDateTime(first)), first);
    EXPECT_EQ(FacadeValue::ToDateTime(FacadeValue::FromDateTime(last)), last);
    EXPECT_THROW(FacadeValue::FromDateTime(QDateTime(QDate(10000, 1, 1), QTime(0, 0))), FacadeProtocolError);
    EXPECT_THROW(FacadeValue::ToDateTime(QCborValue(QCborTag(kDateTimeTag), std::numeric_limits<qint64>::max())),
                 FacadeProtocolError);
}

TEST(FacadeDateTime, AnInvalidDateTimeTravelsAsNull)
{
    EXPECT_TRUE(FacadeValue::FromDateTime(QDateTime()).isNull());
    EXPECT_FALSE(FacadeValue::ToDateTime(QCborValue(nullptr)).isValid());
    EXPECT_THROW(FacadeValue::ToDateTime(QCborValue(12)), FacadeProtocolError);
}

TEST(FacadeDataSetValue, OnlyADataSetTagReadsAsADataSet)
{
    EXPECT_THROW(FacadeValue::ToDataSet(QCborValue(QByteArray("x"))), FacadeProtocolError);
    EXPECT_THROW(FacadeValue::ToDataSet(QCborValue(nullptr)), FacadeProtocolError);
    EXPECT_THROW(FacadeValue::ToDataSet(QCborValue(QCborTag(kDataSetTag), QByteArray("\x83", 1))), FacadeProtocolError);
}

// ---- error responses

TEST(FacadeWireErrors, AnErrorResponseRaisesTheServersHresultAndText)
{
    const QByteArray reply = EncodeError(0x80040219u, "Wrong Username/Password");
    try {
        DecodeResponse(reply);
        FAIL() << "no exception";
    } catch (const FacadeProtocolError& error) {
        FAIL() << "taken for a protocol error: " << error.what();
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), 0x80040219u);
        EXPECT_EQ(error.Message(), "Wrong Username/Password");
    }
}

TEST(FacadeWireErrors, ExceptionsAreEncodedWithTheirHresultOrAsUnexpected)
{
    struct Case {
        const char* name;
        std::function<void()> raise;
        quint32 hresult;
        QString text;
    };
    const Case cases[] = {
        {"server code", [] { throw EOleException(kFacadeErrorBase + 101, "TmItem not found"); }, kFacadeErrorBase + 101,
         "TmItem not found"},
        {"concurrency", [] { throw EOleException(kConcurrencyViolation, "Row changed"); }, kConcurrencyViolation, "Row changed"},
        {"own exception", [] { throw Exception("Disk full"); }, kUnexpectedServerError, "Disk full"},
        {"std exception", [] { throw std::runtime_error("bad_alloc-ish"); }, kUnexpectedServerError, "bad_alloc-ish"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        QByteArray reply;
        try {
            item.raise();
        } catch (const std::exception& error) {
            reply = EncodeException(error);
        }
        try {
            DecodeResponse(reply);
            ADD_FAILURE() << "no exception";
        } catch (const EOleException& error) {
            EXPECT_EQ(error.ErrorCode(), item.hresult);
            EXPECT_EQ(error.Message(), item.text);
        }
    }
}

// ---- what cannot be sent

TEST(FacadeWireEncoding, ValuesOutsideTheFormatAreRefusedNamingTheItem)
{
    const ValueCase refused[] = {
        {"map", QCborMap{{"a", 1}}},
        {"undefined", QCborValue()},
        {"native date time", QCborValue(QDateTime(QDate(2020, 1, 1), QTime(0, 0)))},
        {"foreign tag", QCborValue(QCborTag(55555), 1)},
        {"dataset tag over text", QCborValue(QCborTag(kDataSetTag), "text")},
        {"date time tag out of range", QCborValue(QCborTag(kDateTimeTag), std::numeric_limits<qint64>::max())},
        {"map inside an array", QCborArray{1, QCborArray{QCborMap{}}}},
        {"nesting past the limit", NestedArrays(kMaxFacadeNesting - 1)},
    };
    for (const ValueCase& item : refused) {
        SCOPED_TRACE(item.name);
        try {
            EncodeRequest("C", "Op", {"ticket", item.value});
            ADD_FAILURE() << "request accepted";
        } catch (const FacadeProtocolError& error) {
            EXPECT_TRUE(error.Message().contains("argument 1")) << error.what();
        }
        try {
            EncodeResult({item.value});
            ADD_FAILURE() << "result accepted";
        } catch (const FacadeProtocolError& error) {
            EXPECT_TRUE(error.Message().contains("result 0")) << error.what();
        }
    }
}

TEST(FacadeWireEncoding, NestingUpToTheLimitIsSentAndRead)
{
    // The message and the argument list take two levels.
    const QCborValue deepest = NestedArrays(kMaxFacadeNesting - 2);
    EXPECT_EQ(DecodeRequest(EncodeRequest("C", "Op", {deepest})).args.at(0), deepest);
    EXPECT_EQ(DecodeResponse(EncodeResult({deepest})).at(0), deepest);
}

TEST(FacadeWireEncoding, ACallNeedsACoClassAndAnOperation)
{
    EXPECT_THROW(EncodeRequest("", "Op", {}), FacadeProtocolError);
    EXPECT_THROW(EncodeRequest("C", "", {}), FacadeProtocolError);
}

// ---- checked readers

struct ReaderCase {
    const char* name;
    std::function<QVariant(const QCborArray&, qsizetype)> read;
    QCborValue good;
    QVariant expected;
    QCborValue wrong;
};

std::vector<ReaderCase> Readers()
{
    return {
        {"ArgString", [](auto& a, auto i) { return QVariant(ArgString(a, i)); }, "Nils", "Nils", 5},
        {"ArgInt", [](auto& a, auto i) { return QVariant(ArgInt(a, i)); }, -42, -42, "42"},
        {"ArgInt64", [](auto& a, auto i) { return QVariant(ArgInt64(a, i)); }, qint64(1) << 40, qint64(1) << 40, 1.0},
        {"ArgBool", [](auto& a, auto i) { return QVariant(ArgBool(a, i)); }, true, true, 1},
        {"ArgDouble", [](auto& a, auto i) { return QVariant(ArgDouble(a, i)); }, 2.5, 2.5, "2.5"},
        {"ArgBytes", [](auto& a, auto i) { return QVariant(ArgBytes(a, i)); }, QByteArray("ab"), QByteArray("ab"), "ab"},
        {"ArgDateTime", [](auto& a, auto i) { return QVariant(ArgDateTime(a, i)); }, FacadeValue::FromDateTime(kNoon), kNoon,
         kNoon.toString()},
        {"ArgArray", [](auto& a, auto i) { return QVariant(ArgArray(a, i).toVariantList()); }, QCborArray{1, 2},
         QVariantList{1, 2}, QByteArray()},
    };
}

TEST(FacadeReaders, ReadTheirKindAndRefuseOthersNamingTheArgument)
{
    for (const ReaderCase& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        const QCborArray args{"ticket", reader.good, reader.wrong};
        EXPECT_EQ(reader.read(args, 1), reader.expected);
        try {
            reader.read(args, 2);
            ADD_FAILURE() << "wrong kind accepted";
        } catch (const FacadeProtocolError& error) {
            EXPECT_TRUE(error.Message().contains("argument 2 must be")) << error.what();
        }
        try {
            reader.read(args, 3);
            ADD_FAILURE() << "missing argument accepted";
        } catch (const FacadeProtocolError& error) {
            EXPECT_TRUE(error.Message().contains("argument 3 is missing")) << error.what();
        }
        EXPECT_THROW(reader.read(args, -1), FacadeProtocolError);
    }
}

TEST(FacadeReaders, ResultsAreNamedAsResults)
{
    try {
        ArgString({"ticket"}, 4, FacadeItem::Result);
        FAIL() << "missing result accepted";
    } catch (const FacadeProtocolError& error) {
        EXPECT_TRUE(error.Message().contains("result 4 is missing")) << error.what();
    }
}

TEST(FacadeReaders, NumbersOutsideTheirRangeOrKindAreRefused)
{
    const QCborArray args{qint64(std::numeric_limits<int>::max()) + 1, qint64(std::numeric_limits<int>::min()) - 1,
                          std::numeric_limits<int>::min(), 7};
    EXPECT_THROW(ArgInt(args, 0), FacadeProtocolError);
    EXPECT_THROW(ArgInt(args, 1), FacadeProtocolError);
    EXPECT_EQ(ArgInt(args, 2), std::numeric_limits<int>::min());
    EXPECT_EQ(ArgDouble(args, 3), 7.0);
    EXPECT_THROW(ArgInt({2.0}, 0), FacadeProtocolError);
}

TEST(FacadeReaders, NullIsAnInvalidDateTimeButNoOtherKind)
{
    const QCborArray args{nullptr};
    EXPECT_FALSE(ArgDateTime(args, 0).isValid());
    EXPECT_THROW(ArgString(args, 0), FacadeProtocolError);
    EXPECT_THROW(ArgInt(args, 0), FacadeProtocolError);
    EXPECT_THROW(ArgDataSet(args, 0), FacadeProtocolError);
}

TEST(FacadeReaders, AMalformedDataSetIsAProtocolErrorNamingTheArgument)
{
    QByteArray bytes = MakePatients()->ToCbor(MarshalOptions::AllRecords);
    bytes.chop(1);
    try {
        ArgDataSet({"ticket", QCborValue(QCborTag(kDataSetTag), bytes)}, 1);
        FAIL() << "malformed dataset accepted";
    } catch (const FacadeProtocolError& error) {
        EXPECT_TRUE(error.Message().contains("argument 1")) << error.what();
    }
}

} // namespace
} // namespace qor
