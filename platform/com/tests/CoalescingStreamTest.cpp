/*
 * Checks that CoalescingStream holds written data back and sends it joined when the reply is read
 * or the size limit is reached. A recording socket logs writes and reads in one list, so the tests
 * can compare both the grouping and the order. They also cover short writes and a socket that
 * fails after data has been held.
 */
#include "CoalescingHttpClient.h"

#include <gtest/gtest.h>

#include <vector>

namespace qor {
namespace {

// Records what reaches the socket, in order: "write:<data>" and "read".
class RecordingStream final : public httplib::Stream {
public:
    size_t maxWrite = SIZE_MAX; // a socket that takes no more than this a write
    bool failWrites = false;
    std::vector<std::string> events;

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override
    {
        // Logged before the size check, so even an empty read shows up in the order of events.
        events.push_back("read");
        if (size == 0)
            return 0;
        *ptr = 'R';
        return 1;
    }
    ssize_t write(const char* ptr, size_t size) override
    {
        // A failed write leaves no event, which lets a test tell a refused write from one that was
        // taken.
        if (failWrites)
            return -1;
        const size_t count = std::min(size, maxWrite);
        events.push_back("write:" + std::string(ptr, count));
        return ssize_t(count);
    }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return -1; }
};

// As the library writes: until all of it is taken or a write fails.
bool WriteAll(httplib::Stream& stream, const std::string& data)
{
    size_t written = 0;
    while (written < data.size()) {
        const ssize_t count = stream.write(data.data() + written, data.size() - written);
        if (count < 0)
            return false;
        // A write may take fewer bytes than offered, so the next one starts where the last
        // stopped.
        written += size_t(count);
    }
    return true;
}

TEST(CoalescingStream, AHeadAndBodyLeaveInOneWriteBeforeTheReplyIsRead)
{
    RecordingStream socket;
    CoalescingStream stream(socket);
    ASSERT_TRUE(WriteAll(stream, "POST /facade HTTP/1.1\r\n\r\n"));
    ASSERT_TRUE(WriteAll(stream, "body"));
    // Both writes were reported as taken although the socket has seen nothing yet.
    EXPECT_TRUE(socket.events.empty());
    char reply = 0;
    EXPECT_EQ(stream.read(&reply, 1), 1);
    EXPECT_EQ(reply, 'R');
    EXPECT_EQ(socket.events, (std::vector<std::string>{"write:POST /facade HTTP/1.1\r\n\r\nbody", "read"}));
    EXPECT_FALSE(stream.HeldDataLost());
}

TEST(CoalescingStream, DataBeyondTheLimitGoesOutWholeAndInOrder)
{
    const struct {
        const char* name;
        size_t maxWrite;
        // With a limit of 8, "head" is held and the first 4 of the next 16 bytes fill the buffer,
        // giving "head0123"; the other 12 bytes follow without being cut to the limit. At 3 bytes
        // a write the held 8 go out as 3, 3 and 2 before any later byte.
        std::vector<std::string> writes;
    } cases[] = {
        {"a socket that takes all", SIZE_MAX, {"write:head0123", "write:456789abcdef", "read"}},
        {"a socket that takes 3 bytes a write",
         3,
         {"write:hea", "write:d01", "write:23", "write:456", "write:789", "write:abc", "write:def", "read"}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        RecordingStream socket;
        socket.maxWrite = item.maxWrite;
        CoalescingStream stream(socket, 8);
        ASSERT_TRUE(WriteAll(stream, "head"));
        ASSERT_TRUE(WriteAll(stream, "0123456789abcdef"));
        char reply = 0;
        EXPECT_EQ(stream.read(&reply, 1), 1);
        EXPECT_EQ(socket.events, item.writes);
    }
}

TEST(CoalescingStream, HeldDataThatCannotBeWrittenFailsTheReadAndIsReportedLost)
{
    RecordingStream socket;
    CoalescingStream stream(socket);
    ASSERT_TRUE(WriteAll(stream, "request"));
    // Set only after the data was accepted, so the read is the first call that can report the
    // failure.
    socket.failWrites = true;
    char reply = 0;
    EXPECT_EQ(stream.read(&reply, 1), -1);
    EXPECT_TRUE(stream.HeldDataLost());
    // No "read" event either: the socket is not asked for a reply to a request that did not go
    // out.
    EXPECT_TRUE(socket.events.empty());
}

} // namespace
} // namespace qor
