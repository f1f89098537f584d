/*
 * Checks that decoding a facade message either succeeds or raises a FacadeProtocolError, whatever
 * the bytes. A table of malformed messages pins the reason given for each refusal, further tests
 * pin the size and value limits and the reading of names and tickets from a cut-off message, and
 * the fuzz tests truncate, randomise and mutate messages. Most tests go through Decoding, which
 * wraps a decoder call, and OutcomeOf, which runs it and sorts the result into four outcomes.
 * Messages the encoder would not produce are put together from raw CBOR bytes.
 */
#include "DataSet.h"
#include "FacadeTestData.h"
#include "FacadeWire.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace qor {
namespace {

using test::MakeEditedPatients;
using test::NestedArrays;

QByteArray Cbor(const QCborValue& value)
{
    return value.toCbor();
}

// A request envelope around raw bytes of its argument list.
QByteArray RequestWithRawArgs(const QByteArray& rawArgs)
{
    // The first byte opens a CBOR array of five items: the four encoded here and the argument
    // list, which the caller supplies with its own head. This allows lists whose stated length is
    // false.
    return QByteArray("\x85") + Cbor("qor-facade") + Cbor(1) + Cbor("C") + Cbor("Op") + rawArgs;
}

// A request whose one argument is the raw item.
QByteArray RequestWithRawArg(const QByteArray& rawItem)
{
    return RequestWithRawArgs(QByteArray("\x81") + rawItem);
}

// Takes numbers rather than a string literal, so zero bytes are kept instead of ending the data.
QByteArray Bytes(std::initializer_list<unsigned char> bytes)
{
    QByteArray data;
    for (const unsigned char byte : bytes)
        data.append(char(byte));
    return data;
}

enum class Decoder { Request, Response };

struct MalformedCase {
    const char* name;
    Decoder decoder;
    QByteArray message;
    const char* problem; // part of the error text
};

std::vector<MalformedCase> MalformedMessages()
{
    // Well formed on its own; used below with a byte added, and unchanged but given to the wrong
    // decoder.
    const QByteArray valid = EncodeRequest("C", "Op", {1});
    // Each message has one defect, and the text names it, so a case cannot pass by being refused
    // for another reason. Some sit right at a boundary: the negative integer is -1 - 2^63, one
    // below the lowest int64, and 1 << 32 is one above the largest 32-bit code. The items longer
    // than the message claim huge lengths with no data behind them, so the claim must be checked
    // against what is left. The nesting bomb opens 100000 arrays inside each other and must be
    // refused by depth, not by running out of stack.
    return {
        {"empty input", Decoder::Request, {}, "Invalid facade message"},
        {"not an array", Decoder::Request, Cbor("qor-facade"), "not a facade request"},
        {"wrong magic", Decoder::Request, Cbor(QCborArray{"qor-facadE", 1, "C", "Op", QCborArray{}}), "not a facade request"},
        {"a response as a request", Decoder::Request, EncodeResult({}), "not a facade request"},
        {"version 2", Decoder::Request, Cbor(QCborArray{"qor-facade", 2, "C", "Op", QCborArray{}}), "unsupported version 2"},
        {"version as text", Decoder::Request, Cbor(QCborArray{"qor-facade", "1", "C", "Op", QCborArray{}}), "version"},
        {"too few items", Decoder::Request, Cbor(QCborArray{"qor-facade", 1, "C", "Op"}), "4 items instead of 5"},
        {"too many items", Decoder::Request, Cbor(QCborArray{"qor-facade", 1, "C", "Op", QCborArray{}, 0}),
         "6 items instead of 5"},
        {"co-class not text", Decoder::Request, Cbor(QCborArray{"qor-facade", 1, 7, "Op", QCborArray{}}), "co-class"},
        {"empty operation", Decoder::Request, Cbor(QCborArray{"qor-facade", 1, "C", "", QCborArray{}}), "operation"},
        {"arguments not an array", Decoder::Request, Cbor(QCborArray{"qor-facade", 1, "C", "Op", "x"}), "arguments"},
        {"map argument", Decoder::Request, RequestWithRawArg(Cbor(QCborMap{{1, 2}})), "map"},
        {"undefined argument", Decoder::Request, RequestWithRawArg(Bytes({0xf7})), "simple value"},
        {"other simple value", Decoder::Request, RequestWithRawArg(Bytes({0xf0})), "simple value"},
        {"foreign tag", Decoder::Request, RequestWithRawArg(Cbor(QCborValue(QCborTag(55555), 0))), "tag 55555"},
        {"dataset tag over text", Decoder::Request, RequestWithRawArg(Cbor(QCborValue(QCborTag(kDataSetTag), "x"))), "dataset"},
        {"date time tag over text", Decoder::Request, RequestWithRawArg(Cbor(QCborValue(QCborTag(kDateTimeTag), "2024-01-01"))),
         "date time"},
        {"date time out of range", Decoder::Request, RequestWithRawArg(Cbor(QCborValue(QCborTag(kDateTimeTag), -1))),
         "out of range"},
        {"integer beyond int64", Decoder::Request, RequestWithRawArg(Bytes({0x1b, 0xff, 0, 0, 0, 0, 0, 0, 0})), "out of range"},
        {"negative integer beyond int64", Decoder::Request, RequestWithRawArg(Bytes({0x3b, 0x80, 0, 0, 0, 0, 0, 0, 0})),
         "out of range"},
        {"invalid UTF-8", Decoder::Request, RequestWithRawArg(Bytes({0x62, 0xc3, 0x28})), "UTF-8"},
        {"byte string longer than the message", Decoder::Request,
         RequestWithRawArg(Bytes({0x5b, 0, 0, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff})), "Invalid facade message"},
        {"text longer than the message", Decoder::Request, RequestWithRawArg(Bytes({0x7a, 0x7f, 0xff, 0xff, 0xff})),
         "Invalid facade message"},
        {"array longer than the message", Decoder::Request,
         RequestWithRawArgs(Bytes({0x9b, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff})), "longer than the message"},
        {"nesting past the limit", Decoder::Request,
         Cbor(QCborArray{"qor-facade", 1, "C", "Op", QCborArray{NestedArrays(kMaxFacadeNesting - 1)}}), "nested deeper"},
        {"nesting bomb", Decoder::Request, QByteArray(100000, '\x81'), "nested deeper"},
        {"trailing bytes", Decoder::Request, valid + QByteArray(1, '\0'), "trailing bytes"},
        {"a request as a response", Decoder::Response, valid, "not a facade response"},
        {"response version 0", Decoder::Response, Cbor(QCborArray{"qor-result", 0, QCborArray{}}), "unsupported version 0"},
        {"results not an array", Decoder::Response, Cbor(QCborArray{"qor-result", 1, 5}), "results"},
        {"result with extra item", Decoder::Response, Cbor(QCborArray{"qor-result", 1, QCborArray{}, 1}), "4 items instead of 3"},
        {"error without text", Decoder::Response, Cbor(QCborArray{"qor-error", 1, 0x80040219u}), "3 items instead of 4"},
        {"error HRESULT as text", Decoder::Response, Cbor(QCborArray{"qor-error", 1, "0x80040219", "x"}), "HRESULT"},
        {"negative HRESULT", Decoder::Response, Cbor(QCborArray{"qor-error", 1, -1, "x"}), "HRESULT"},
        {"HRESULT over 32 bits", Decoder::Response, Cbor(QCborArray{"qor-error", 1, qint64(1) << 32, "x"}), "HRESULT"},
        {"error text not text", Decoder::Response, Cbor(QCborArray{"qor-error", 1, 0x80040219u, 5}), "error text"},
    };
}

// What decoding did with a message.
enum class Outcome { Decoded, ProtocolError, ServerError, OtherException };

// Runs the decoder and reports how it ended. The handlers are tried from top to bottom, so a
// protocol error is recognised before the more general ones can take it. The text is filled in
// only when something was thrown and the caller passed a string.
Outcome OutcomeOf(const std::function<void()>& decode, std::string* text = nullptr)
{
    try {
        decode();
        return Outcome::Decoded;
    } catch (const FacadeProtocolError& error) {
        if (text)
            *text = error.what();
        return Outcome::ProtocolError;
    } catch (const EOleException& error) {
        if (text)
            *text = error.what();
        return Outcome::ServerError;
    } catch (const std::exception& error) {
        if (text)
            *text = error.what();
        return Outcome::OtherException;
    }
}

std::function<void()> Decoding(Decoder decoder, const QByteArray& message)
{
    // The message is captured by value, so the returned function does not depend on the caller's
    // copy.
    if (decoder == Decoder::Request)
        return [message] { DecodeRequest(message); };
    return [message] { DecodeResponse(message); };
}

TEST(FacadeStrictDecoding, MalformedMessagesAreProtocolErrorsSayingWhy)
{
    for (const MalformedCase& item : MalformedMessages()) {
        SCOPED_TRACE(item.name);
        std::string text;
        EXPECT_EQ(OutcomeOf(Decoding(item.decoder, item.message), &text), Outcome::ProtocolError) << text;
        // Looks for a part of the text, so the wording around it may change.
        EXPECT_NE(text.find(item.problem), std::string::npos) << text;
    }
}

TEST(FacadeStrictDecoding, ProtocolErrorsCarryTheProtocolHresult)
{
    try {
        // Only the error code matters here; the texts are covered by the table above.
        DecodeRequest(QByteArray("garbage"));
        FAIL() << "garbage decoded";
    } catch (const FacadeProtocolError& error) {
        EXPECT_EQ(error.ErrorCode(), kFacadeProtocolViolation);
    }
}

TEST(FacadeStrictDecoding, AMessageOverTheSizeLimitIsRefusedBeforeReading)
{
    // A valid request followed by as many zero bytes as the limit allows in total, so the sum is
    // over it by the length of the request. The zeros would also count as trailing bytes; that the
    // text speaks of the size shows that this check comes first.
    const QByteArray huge = EncodeRequest("C", "Op", {}) + QByteArray(kMaxFacadeMessageSize, '\0');
    std::string text;
    EXPECT_EQ(OutcomeOf(Decoding(Decoder::Request, huge), &text), Outcome::ProtocolError);
    EXPECT_NE(text.find("exceed"), std::string::npos) << text;
}

// An argument list of `count` nulls, definite or indefinite length, written raw: one byte each,
// where a decoded value takes many.
QByteArray RequestOfNulls(quint32 count, bool definite)
{
    QByteArray list;
    if (definite) {
        // This head announces a four-byte item count, most significant byte first: 300 is written
        // as 00 00 01 2c.
        list = Bytes({0x9a});
        for (int shift = 24; shift >= 0; shift -= 8)
            list.append(char((count >> shift) & 0xff));
    } else {
        // An array of indefinite length gives no count up front. It is closed by the ff byte
        // appended below, so a decoder has to count the items as it reads them.
        list = Bytes({0x9f});
    }
    list += QByteArray(count, char(0xf6));
    if (!definite)
        list += Bytes({0xff});
    return RequestWithRawArgs(list);
}

TEST(FacadeStrictDecoding, MoreValuesThanTheLimitAreRefusedBeforeTheyAreBuilt)
{
    // Both forms are needed: a stated count can be refused from the head alone, an indefinite list
    // only while reading.
    for (const bool definite : {true, false}) {
        SCOPED_TRACE(definite ? "definite" : "indefinite");
        std::string text;
        // The list alone holds the full limit, and the envelope puts it over: the outer array, its
        // four leading items and the argument list are 6 values. The largest list that fits
        // therefore has the limit less 6 items, which the last check decodes.
        EXPECT_EQ(OutcomeOf(Decoding(Decoder::Request, RequestOfNulls(kMaxFacadeValues, definite)), &text),
                  Outcome::ProtocolError);
        EXPECT_NE(text.find("values"), std::string::npos) << text;
        // The envelope and the list count too.
        EXPECT_EQ(DecodeRequest(RequestOfNulls(kMaxFacadeValues - 6, definite)).args.size(), kMaxFacadeValues - 6);
    }
}

TEST(FacadeStrictDecoding, TheCallNameIsReadFromTheHeadAlone)
{
    const QByteArray request = EncodeRequest("SessionFacade", "Login", {"anna", QString(1000, 'x')});
    // The operation name ends at byte 33: 1 for the array head, 11 for the magic, 1 for the
    // version, 14 for "SessionFacade" and 6 for "Login". The first 40 bytes are enough, though
    // they are not a complete message.
    const std::optional<FacadeCallName> name = PeekRequestName(request.left(40));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->coClass, "SessionFacade");
    EXPECT_EQ(name->operation, "Login");
    EXPECT_FALSE(PeekRequestName(EncodeResult({})));
    EXPECT_FALSE(PeekRequestName(Cbor(QCborArray{"qor-facade", 2, "C", "Op", QCborArray{}})));
    // Twelve bytes end right after the magic, before the version and the names.
    EXPECT_FALSE(PeekRequestName(request.left(12)));
}

TEST(FacadeStrictDecoding, TheTicketIsReadFromTheHeadAlone)
{
    const QByteArray request = EncodeRequest("Probe", "WhoAmI", {"ticket-1", QString(1000, 'x')});
    // The ticket ends at byte 36, so 40 bytes contain it, while the 30 in the last check cut it in
    // the middle. A partial ticket must give nothing rather than a shortened one.
    EXPECT_EQ(PeekRequestTicket(request.left(40)), QStringLiteral("ticket-1"));
    // Only the first argument counts as the ticket; a text in second place is not looked for.
    EXPECT_FALSE(PeekRequestTicket(EncodeRequest("Probe", "WhoAmI", {7, "ticket-1"})));
    EXPECT_FALSE(PeekRequestTicket(EncodeRequest("Probe", "WhoAmI", {})));
    // A first argument of 300 characters is complete here and still refused, so the length of a
    // ticket is bounded.
    EXPECT_FALSE(PeekRequestTicket(EncodeRequest("Probe", "WhoAmI", {QString(300, 't')})));
    EXPECT_FALSE(PeekRequestTicket(EncodeResult({"ticket-1"})));
    EXPECT_FALSE(PeekRequestTicket(request.left(30)));
}

TEST(FacadeStrictDecoding, IndefiniteLengthItemsAreRead)
{
    // ["qor-result", 1, [_ (_ "ab", "c"), h'01'] ] with an indefinite array and text.
    const QByteArray message = QByteArray("\x83") + Cbor("qor-result") + Cbor(1) +
                               Bytes({0x9f, 0x7f, 0x62, 'a', 'b', 0x61, 'c', 0xff, 0x41, 0x01, 0xff});
    // The two text chunks are joined into the single value "abc", so callers see no difference
    // from text of definite length. The first ff in the bytes closes the text, the second the
    // array.
    const QCborArray results = DecodeResponse(message);
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results.at(0), QCborValue("abc"));
    EXPECT_EQ(results.at(1), QCborValue(QByteArray("\x01")));
}

// ---- fuzzing

const QDateTime kStamp(QDate(2020, 6, 1), QTime(9, 30));

// Mixes many kinds of argument, among them a dataset, a date time, nested arrays, bytes and a
// negative number, so that cuts and mutations reach many branches of the decoder.
QByteArray RichRequest()
{
    const auto edited = MakeEditedPatients();
    return EncodeRequest("PatientFacade", "Save",
                         {"ticket", FacadeValue::FromDataSet(*edited, MarshalOptions::ModifiedOnly),
                          FacadeValue::FromDateTime(kStamp), QCborArray{1, "x", QCborArray{nullptr, true}},
                          QByteArray("\x01\x02\x03", 3), -5, 2.5, false});
}

// The dataset comes first because the mutation test reads item 0 as one.
QByteArray RichResult()
{
    const auto edited = MakeEditedPatients();
    return EncodeResult({FacadeValue::FromDataSet(*edited, MarshalOptions::AllRecords), "Øyvind", 123456789012LL,
                         FacadeValue::FromDateTime(kStamp), QCborArray{QCborArray{}}});
}

// A well-formed error reply: decoding it throws the error it carries, which OutcomeOf reports as
// ServerError and not as Decoded.
QByteArray ErrorReply()
{
    return EncodeError(kFacadeErrorBase + 13, "Session not found");
}

// Decodes the request and reads its dataset, as a server would.
void DecodeRequestAndDataSet(const QByteArray& message)
{
    const FacadeRequest request = DecodeRequest(message);
    for (const QCborValue& arg : request.args) {
        // The tag number is read only after the value is known to be a tag. Unpacking the dataset
        // is a second decoding step with its own checks, which DecodeRequest alone would leave
        // untested.
        if (arg.isTag() && quint64(arg.tag()) == kDataSetTag)
            FacadeValue::ToDataSet(arg);
    }
}

TEST(FacadeDecodingFuzz, EveryTruncationOfAValidMessageIsAProtocolError)
{
    const struct {
        const char* name;
        Decoder decoder;
        QByteArray message;
    } messages[] = {
        {"request", Decoder::Request, RichRequest()},
        {"result", Decoder::Response, RichResult()},
        {"error", Decoder::Response, ErrorReply()},
    };
    for (const auto& item : messages) {
        SCOPED_TRACE(item.name);
        // The complete message has to get through first, or the loop below would prove nothing. It
        // is compared with ProtocolError because the error reply ends as ServerError, not as
        // Decoded.
        ASSERT_NE(OutcomeOf(Decoding(item.decoder, item.message)), Outcome::ProtocolError);
        // Runs from the empty message to the one that lacks just its last byte.
        for (qsizetype length = 0; length < item.message.size(); ++length) {
            std::string text;
            ASSERT_EQ(OutcomeOf(Decoding(item.decoder, item.message.left(length)), &text), Outcome::ProtocolError)
                << "length " << length << ": " << text;
        }
    }
}

TEST(FacadeDecodingFuzz, RandomBytesAreProtocolErrors)
{
    // The fixed seed repeats the same sequence on each run, and a failure prints the message in
    // hex so it can be replayed alone.
    std::mt19937 random(20240229);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 96);
    for (int round = 0; round < 4000; ++round) {
        // The length is drawn from 0 to 96, so empty messages occur too; the zeros are then
        // overwritten.
        QByteArray message(length(random), '\0');
        for (char& c : message)
            c = char(byte(random));
        std::string text;
        // Success is not accepted here: a valid message has to begin with the exact magic text,
        // which random bytes will practically not form.
        ASSERT_EQ(OutcomeOf(Decoding(Decoder::Request, message), &text), Outcome::ProtocolError)
            << message.toHex().toStdString() << ": " << text;
        ASSERT_EQ(OutcomeOf(Decoding(Decoder::Response, message), &text), Outcome::ProtocolError)
            << message.toHex().toStdString() << ": " << text;
    }
}

TEST(FacadeDecodingFuzz, MutatedMessagesDecodeOrFailAsProtocolErrors)
{
    const QByteArray request = RichRequest();
    const QByteArray result = RichResult();
    const QByteArray error = ErrorReply();
    std::mt19937 random(1034);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> changes(1, 4);
    // Works on its own copy and overwrites one to four bytes, leaving the length as it was. A
    // position may be drawn twice or get the value it already had, so a message can come out
    // unchanged.
    const auto mutated = [&](QByteArray message) {
        std::uniform_int_distribution<qsizetype> position(0, message.size() - 1);
        for (int i = changes(random); i > 0; --i)
            message[position(random)] = char(byte(random));
        return message;
    };
    for (int round = 0; round < 3000; ++round) {
        const QByteArray badRequest = mutated(request);
        const Outcome requestOutcome = OutcomeOf([&] { DecodeRequestAndDataSet(badRequest); });
        // A mutation inside a text or number may still give a valid message, so both outcomes are
        // right; any other exception means that bad input got past the decoder's own checks.
        ASSERT_TRUE(requestOutcome == Outcome::Decoded || requestOutcome == Outcome::ProtocolError)
            << badRequest.toHex().toStdString();

        const QByteArray badResult = mutated(result);
        // A mutation may leave the array empty or change the type of its first item. An index past
        // the end of a QCborArray yields an undefined value, so ToDataSet has to refuse that as a
        // protocol error as well.
        const Outcome resultOutcome = OutcomeOf([&] { FacadeValue::ToDataSet(DecodeResponse(badResult).at(0)); });
        ASSERT_TRUE(resultOutcome == Outcome::Decoded || resultOutcome == Outcome::ProtocolError)
            << badResult.toHex().toStdString();

        // A changed error reply may still be a valid one, with another code or text.
        const QByteArray badError = mutated(error);
        // Decoded is not accepted: "qor-error" and "qor-result" differ in the length byte and the
        // five letters after the dash, and four changed bytes cannot turn one into the other.
        const Outcome errorOutcome = OutcomeOf(Decoding(Decoder::Response, badError));
        ASSERT_TRUE(errorOutcome == Outcome::ServerError || errorOutcome == Outcome::ProtocolError)
            << badError.toHex().toStdString();
    }
}

} // namespace
} // namespace qor
