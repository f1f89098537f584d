#include "DataSet.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FakeFacadeServer.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

constexpr FacadeCoClass kCoClass{"Probe"};
constexpr FacadeOp<int(QString name, QDate day, std::optional<int> limit)> Count{kCoClass, "Count", FacadeAccess::Read};
constexpr FacadeOp<std::tuple<bool, QString>(QList<int> ids)> Check{kCoClass, "Check", FacadeAccess::Read};
constexpr FacadeOp<void(FacadeDelta rows)> Save{kCoClass, "Save", FacadeAccess::Write};
constexpr FacadeOp<QString(QString user)> Hello{kCoClass, "Hello", FacadeAccess::Read, FacadeTicket::None};

// The context of a dispatch outside a server.
struct NoContext {};

QCborArray DispatchCount(const QCborArray& args)
{
    NoContext context;
    return Count.Dispatch([](NoContext&, const QString&, const QDate&, std::optional<int>) { return 1; }, context, args);
}

TEST(FacadeOpTest, ArgumentsTravelTicketFirstInTheirWireForm)
{
    EXPECT_EQ(Count.EncodeArguments(QStringLiteral("T"), QStringLiteral("Berg"), QDate(1972, 3, 5), 7),
              (QCborArray{QStringLiteral("T"), QStringLiteral("Berg"),
                          FacadeValue::FromDateTime(QDateTime(QDate(1972, 3, 5), QTime(0, 0))), 7}));
    const QCborArray unset{QStringLiteral("T"), QStringLiteral("Berg"), QCborValue(nullptr)};
    EXPECT_EQ(Count.EncodeArguments(QStringLiteral("T"), QStringLiteral("Berg"), QDate(), std::nullopt), unset)
        << "a null date travels as null, a left-out optional not at all";
    EXPECT_EQ(Count.EncodeArguments(QStringLiteral("T"), QStringLiteral("Berg"), QDate(100, 1, 1), std::nullopt), unset)
        << "the empty date is null too";
    EXPECT_EQ(Hello.EncodeArguments(QStringLiteral("T"), QStringLiteral("anna")), QCborArray{QStringLiteral("anna")})
        << "an operation without a ticket";
}

TEST(FacadeOpTest, TheServerSideRefusesAnotherNumberOrTypeOfArguments)
{
    const QCborValue day = FacadeValue::FromDateTime(QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    EXPECT_EQ(DispatchCount({QStringLiteral("a"), day, 3}), QCborArray{1});
    EXPECT_EQ(DispatchCount({QStringLiteral("a"), day}), QCborArray{1}) << "the optional left out";
    const QCborArray refused[] = {
        {QStringLiteral("a")},
        {QStringLiteral("a"), day, 3, 4},
        {1, day, 3},
        {QStringLiteral("a"), QStringLiteral("day"), 3},
        {QStringLiteral("a"), day, QStringLiteral("3")},
    };
    for (const QCborArray& args : refused)
        EXPECT_THROW(DispatchCount(args), FacadeProtocolError) << QCborValue(args).toDiagnosticNotation().toStdString();
}

TEST(FacadeOpTest, ACallRoundTripsThroughAServer)
{
    test::FakeFacadeServer server;
    QList<int> seenIds;
    QString seenTicket;
    int savedRows = -1;
    server.On(Check, [&](const test::FakeFacadeCall& call, const QList<int>& ids) {
        seenTicket = call.ticket;
        seenIds = ids;
        return std::tuple{true, QStringLiteral("ok")};
    });
    server.On(Save, [&](const test::FakeFacadeCall&, const std::unique_ptr<DataSet>& rows) { savedRows = rows->RecordCount(); });

    EXPECT_EQ(FacadeProxy::Call(server.Session(QStringLiteral("T-9")), Check, {3, 1}), (std::tuple{true, QStringLiteral("ok")}));
    EXPECT_EQ(seenTicket, QStringLiteral("T-9"));
    EXPECT_EQ(seenIds, (QList<int>{3, 1}));

    DataSet rows;
    rows.AddFieldDef({QStringLiteral("ID"), FieldType::Integer});
    for (int id : {1, 2}) {
        rows.Append();
        rows.FieldByIndex(0).SetAsInteger(id);
        rows.Post();
    }
    rows.AcceptChanges();
    rows.First();
    rows.Edit();
    rows.FieldByIndex(0).SetAsInteger(5);
    rows.Post();
    FacadeProxy::Call(server.Session(), Save, rows);
    EXPECT_EQ(savedRows, 1) << "a delta carries the changed row only";

    try {
        FacadeProxy::Call(server.Session(), Hello, QStringLiteral("anna"));
        ADD_FAILURE() << "no error";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kUnknownOperation);
    }
}

} // namespace
} // namespace qor
