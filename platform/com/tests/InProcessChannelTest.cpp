/*
 * Checks the channel that calls an endpoint within the same process. Calls still pass through
 * encoded bytes, so the tests expect what a remote caller would see: equal values, errors raised
 * again by code and text, and data sets that are separate copies. The fixture's channel and its
 * tests share one scripted endpoint, where a test registers an operation before calling it and can
 * look up the requests received. The last two tests use endpoints of their own for an undecodable
 * reply and an unsendable argument.
 */
#include "DataSet.h"
#include "FacadeChannel.h"
#include "FacadeTestData.h"
#include "FacadeTestEndpoint.h"
#include "FacadeWire.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qor {
namespace {

using test::MakeEditedPatients;
using test::MakePatients;
using test::PatientName;
using test::ScriptedEndpoint;

class InProcessChannelTest : public ::testing::Test {
protected:
    // The endpoint is declared before the channel and so exists when the channel is given it. Both
    // hold the same object, so operations registered later are found too.
    InProcessChannelTest() : m_endpoint(std::make_shared<ScriptedEndpoint>()), m_channel(m_endpoint)
    {
        m_endpoint->On("Echo", [](const QCborArray& args) { return args; });
    }

    std::shared_ptr<ScriptedEndpoint> m_endpoint;
    InProcessFacadeChannel m_channel;
};

TEST_F(InProcessChannelTest, ArgumentsReachTheEndpointAndResultsComeBack)
{
    // The byte string is given its length because its first byte is zero and would otherwise end
    // it. The time carries milliseconds, which must survive as well.
    const QCborArray args{"ticket",
                          42,
                          2.5,
                          true,
                          nullptr,
                          QByteArray("\x00\x01", 2),
                          FacadeValue::FromDateTime(QDateTime(QDate(1999, 9, 9), QTime(9, 9, 9, 9))),
                          QCborArray{"nested", QCborArray{1}}};
    EXPECT_EQ(m_channel.Call("PatientFacade", "Echo", args), args);

    const std::vector<FacadeRequest> requests = m_endpoint->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].coClass, "PatientFacade");
    EXPECT_EQ(requests[0].operation, "Echo");
    // Looking at what the endpoint received, besides the echo, catches a change on the way in that
    // is undone on the way out.
    EXPECT_EQ(requests[0].args, args);
}

TEST_F(InProcessChannelTest, AnErrorReplyRaisesItsHresultAndText)
{
    m_endpoint->On("Open", [](const QCborArray&) -> QCborArray {
        throw EOleException(kFacadeErrorBase + 116, "User does not have access to TmItem");
    });
    try {
        m_channel.Call("TmItemFacade", "Open", {"ticket"});
        FAIL() << "no exception";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + 116);
        EXPECT_EQ(error.Message(), "User does not have access to TmItem");
    }
}

TEST_F(InProcessChannelTest, AnUnexpectedServerFailureArrivesAsUnexpectedError)
{
    // This is not an EOleException and brings no code of its own, so the caller gets the general
    // code with the text of what().
    m_endpoint->On("Crash", [](const QCborArray&) -> QCborArray { throw std::logic_error("index out of range"); });
    try {
        m_channel.Call("PatientFacade", "Crash", {});
        FAIL() << "no exception";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kUnexpectedServerError);
        EXPECT_EQ(error.Message(), "index out of range");
    }
}

TEST_F(InProcessChannelTest, ADataSetOutIsTheClientsOwnCopy)
{
    const std::shared_ptr<DataSet> serverCopy = MakePatients();
    // The data set is encoded again on each call, so a change that leaked into the server's copy
    // would show in the second reply.
    m_endpoint->On("Patients", [serverCopy](const QCborArray&) {
        return QCborArray{FacadeValue::FromDataSet(*serverCopy, MarshalOptions::AllRecords)};
    });

    const auto clientCopy = FacadeValue::ToDataSet(m_channel.Call("PatientFacade", "Patients", {"ticket"}).at(0));
    // Edit works on the current record, so the test stops here if the move to record 2 fails.
    ASSERT_TRUE(clientCopy->Locate("ID", 2));
    clientCopy->Edit();
    clientCopy->FieldByName("Name").SetAsString("Changed");
    clientCopy->Post();
    clientCopy->Locate("ID", 1);
    clientCopy->Delete();

    EXPECT_EQ(PatientName(*serverCopy, 2), "Bo");
    // The client deleted record 1 from its copy, yet the server still has all 3.
    EXPECT_EQ(serverCopy->RecordCount(), 3);
    const auto again = FacadeValue::ToDataSet(m_channel.Call("PatientFacade", "Patients", {"ticket"}).at(0));
    EXPECT_EQ(PatientName(*again, 2), "Bo");
    EXPECT_EQ(PatientName(*again, 1), "Åse Øvrebø");
}

TEST_F(InProcessChannelTest, ADeltaSentInArrivesWithItsRowStatuses)
{
    // The script writes into this local by reference; it is filled by the time Call returns.
    QByteArray received;
    m_endpoint->On("Save", [&received](const QCborArray& args) {
        // Argument 0 is the ticket, so the data set is argument 1. Encoding it again with
        // ModifiedOnly depends on the row statuses: had they been lost, the bytes would differ
        // from the delta sent.
        received = ArgDataSet(args, 1)->ToCbor(MarshalOptions::ModifiedOnly);
        return QCborArray{};
    });
    const auto edited = MakeEditedPatients();
    const QByteArray delta = edited->ToCbor(MarshalOptions::ModifiedOnly);
    EXPECT_TRUE(
        m_channel.Call("PatientFacade", "Save", {"ticket", FacadeValue::FromDataSet(*edited, MarshalOptions::ModifiedOnly)})
            .isEmpty());
    EXPECT_EQ(received, delta);
}

// An endpoint that answers with fixed bytes.
class FixedReplyEndpoint final : public FacadeEndpoint {
public:
    explicit FixedReplyEndpoint(QByteArray reply) : m_reply(std::move(reply)) {}
    // The request is ignored, so the channel's handling of the reply is tested alone.
    QByteArray Handle(const QByteArray&) override { return m_reply; }

private:
    QByteArray m_reply;
};

TEST(InProcessChannel, AReplyThatIsNoResponseIsAProtocolError)
{
    InProcessFacadeChannel channel(std::make_shared<FixedReplyEndpoint>(QByteArray("<html>oops</html>")));
    EXPECT_THROW(channel.Call("C", "Op", {}), FacadeProtocolError);
}

TEST(InProcessChannel, AnArgumentThatCannotBeSentNeverReachesTheEndpoint)
{
    auto endpoint = std::make_shared<ScriptedEndpoint>();
    InProcessFacadeChannel channel(endpoint);
    // A QCborMap is not accepted as an argument. The exception has to come before the endpoint is
    // called, which the empty request list confirms.
    EXPECT_THROW(channel.Call("C", "Op", {QCborMap{}}), FacadeProtocolError);
    EXPECT_TRUE(endpoint->Requests().empty());
}

} // namespace
} // namespace qor
