#include "FacadeErrors.h"
#include "FacadeErrorTexts.h"
#include "FacadeTestData.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <set>
#include <span>
#include <stdexcept>

namespace qor {
namespace {

using test::DialogCall;
using test::ScriptedDialogs;

TEST(FacadeErrorCodes, OnlyTheServerRangeCarriesACode)
{
    const struct {
        quint32 hresult;
        int code; // -1: none
    } cases[] = {
        {0x80040200u, 0},
        {0x80040200u + 13, 13},
        {0x80040200u + 207, 207},
        {0x8004FFFFu, 0xFFFF - 0x200},
        {0x800401FFu, -1},
        {0x80050000u, -1},
        {kConcurrencyViolation, -1},
        {0x80004005u, -1},
        {kServerUnavailable, -1},
        {kFacadeProtocolViolation, -1},
        {0u, -1},
    };
    for (const auto& item : cases) {
        int code = -1;
        EXPECT_EQ(IsFacadeError(item.hresult, code), item.code >= 0) << std::hex << item.hresult;
        EXPECT_EQ(FacadeErrorCode(item.hresult), item.code) << std::hex << item.hresult;
        if (item.code >= 0) {
            EXPECT_EQ(code, item.code) << std::hex << item.hresult;
        }
    }
}

TEST(FacadeErrorCodes, RaisedCodesCarryTheirTexts)
{
    try {
        RaiseFacadeError(13);
        FAIL() << "nothing raised";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), 0x8004020Du);
        EXPECT_EQ(error.Message(), "Session not found");
    }
    EXPECT_EQ(FacadeErrorMessage(14), "Server error 14");
}

// The platform knows the session codes' texts; the areas add theirs, each code once.
TEST(FacadeErrorCodes, AddedTextsAreFoundAndACodeGivenTwiceIsRefusedWithNothingOfItsBatchAdded)
{
    const FacadeErrorText area[] = {{64001, "The first area's refusal"}, {64003, "Line one,\nline two"}};
    AddFacadeErrorTexts("FirstErrorTexts", area);
    EXPECT_EQ(FacadeErrorMessage(64001), "The first area's refusal");
    EXPECT_EQ(FacadeErrorMessage(64003), "Line one,\nline two");

    const FacadeErrorText clashing[] = {{64002, "Another area's refusal"}, {64003, "Another text"}};
    const FacadeErrorText twiceInOne[] = {{64004, "A refusal"}, {64004, "The same code again"}};
    const FacadeErrorText sessionCode[] = {{kSessionNotFoundCode, "Another session text"}};
    const struct {
        const char* source;
        std::span<const FacadeErrorText> texts;
        QString message;
    } refused[] = {
        {"SecondErrorTexts", clashing, "Server code 64003 is given a text in FirstErrorTexts and in SecondErrorTexts"},
        {"ThirdErrorTexts", twiceInOne, "Server code 64004 is given a text in ThirdErrorTexts and in ThirdErrorTexts"},
        {"FourthErrorTexts", sessionCode, "Server code 13 is given a text in the platform and in FourthErrorTexts"},
    };
    for (const auto& c : refused) {
        try {
            AddFacadeErrorTexts(c.source, c.texts);
            ADD_FAILURE() << c.source << ": a code given twice was taken";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    EXPECT_EQ(FacadeErrorMessage(64003), "Line one,\nline two");
    EXPECT_EQ(FacadeErrorMessage(64002), "Server error 64002");
    EXPECT_EQ(FacadeErrorMessage(64004), "Server error 64004");
    EXPECT_EQ(FacadeErrorMessage(kSessionNotFoundCode), "Session not found");

    std::set<int> listed;
    int previous = -1;
    for (const FacadeErrorText& text : FacadeErrorTexts()) {
        EXPECT_LT(previous, text.code) << "not by code";
        previous = text.code;
        listed.insert(text.code);
        EXPECT_EQ(FacadeErrorMessage(text.code), QString::fromUtf8(text.text));
    }
    EXPECT_EQ(listed, (std::set<int>{kSessionExpiredCode, kSessionNotFoundCode, 64001, 64003}));
}

class HandleFacadeExceptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetSessionEndedHandler([this] { ++m_sessionEnds; });
        NotifySessionStarted();
    }
    void TearDown() override { SetSessionEndedHandler(nullptr); }

    static EOleException ServerError(int code)
    {
        return EOleException(kFacadeErrorBase + quint32(code), FacadeErrorMessage(code));
    }

    ScriptedDialogs m_dialogs;
    int m_sessionEnds = 0;
};

TEST_F(HandleFacadeExceptionTest, TheEndOfTheSessionIsReportedOnceUntilTheNextLogin)
{
    EXPECT_TRUE(HandleFacadeException(ServerError(13)));
    EXPECT_TRUE(HandleFacadeException(ServerError(12)));
    EXPECT_TRUE(HandleFacadeException(ServerError(13)));
    EXPECT_EQ(m_sessionEnds, 1);

    NotifySessionStarted();
    EXPECT_TRUE(HandleFacadeException(ServerError(12)));
    EXPECT_EQ(m_sessionEnds, 2);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(HandleFacadeExceptionTest, FailedCallsShowTheirTextAsAnError)
{
    const EOleException failures[] = {
        ServerError(25),
        EOleException(kFacadeErrorBase + 500, "Custom server text"),
        EOleException(kServerUnavailable, "The server db01:8080 is unavailable: no connection could be made."),
        EOleException(kCallTimedOut, "The server db01:8080 did not answer within 120000 ms."),
        FacadeProtocolError("The server db01:8080 sent an invalid reply."),
    };
    for (const EOleException& failure : failures) {
        m_dialogs.AnswerMessage(mrOk);
        EXPECT_TRUE(HandleFacadeException(failure)) << failure.what();
    }
    ASSERT_EQ(m_dialogs.Calls().size(), std::size(failures));
    for (size_t i = 0; i < std::size(failures); ++i) {
        const DialogCall& call = m_dialogs.Calls()[i];
        EXPECT_EQ(call.kind, DialogCall::Kind::Message);
        EXPECT_EQ(call.text, failures[i].Message());
        EXPECT_EQ(call.type, MsgDlgType::mtError);
        EXPECT_EQ(call.buttons, MsgDlgButtons(mbOK));
    }
    EXPECT_EQ(m_sessionEnds, 0);
}

TEST_F(HandleFacadeExceptionTest, ConcurrencyAndOtherExceptionsAreLeftToTheCaller)
{
    EXPECT_FALSE(HandleFacadeException(EOleException(kConcurrencyViolation, "Row changed")));
    EXPECT_FALSE(HandleFacadeException(Exception("Field 'X' not found")));
    EXPECT_FALSE(HandleFacadeException(std::runtime_error("boom")));
    EXPECT_TRUE(m_dialogs.Calls().empty());
    EXPECT_EQ(m_sessionEnds, 0);
}

TEST_F(HandleFacadeExceptionTest, WithoutAHandlerTheEndOfTheSessionIsShown)
{
    SetSessionEndedHandler(nullptr);
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_TRUE(HandleFacadeException(ServerError(12)));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Session ticket has expired");
}

} // namespace
} // namespace qor
