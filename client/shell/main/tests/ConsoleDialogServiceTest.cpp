/*
 * Checks that the console dialog service writes requests as text and answers them without a user.
 * The fixture hands the service a temporary file, and the tests compare its answers and the text
 * read back through Written(). The last test covers the environment variable behind
 * NonInteractiveRequested().
 */
#include "ConsoleDialogService.h"
#include "QtPrinters.h"
#include "ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace qor {
namespace {

// A console service writing into a temporary file the test reads back.
class ConsoleDialogServiceTest : public ::testing::Test {
protected:
    QString Written()
    {
        // C streams need a flush or a reposition between writing and reading; the rewind also
        // makes the read start at the first message.
        std::fflush(m_file.get());
        std::rewind(m_file.get());
        QByteArray bytes;
        char buffer[256];
        // Reads at most 255 bytes at a time and decodes only the joined bytes, so a UTF-8
        // character split between two reads stays whole.
        while (std::fgets(buffer, sizeof buffer, m_file.get()))
            bytes += buffer;
        return QString::fromUtf8(bytes);
    }

    // Must stay declared before m_service, which takes its pointer: the file is then opened first
    // and closed last.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file{std::tmpfile(), &std::fclose};
    ConsoleDialogService m_service{m_file.get()};
};

TEST_F(ConsoleDialogServiceTest, AMessageIsWrittenAndAnsweredWithItsDefaultButton)
{
    struct MessageCase {
        MsgDlgButtons buttons;
        unsigned defaultButton;
        ModalResult result;
    };
    // An offered default wins, as No does for mbYesNo. With 0 as the default the first offered
    // button answers, and with no buttons the answer is mrOk.
    const MessageCase cases[] = {
        {mbOK, mbOK, mrOk},
        {mbYesNo, mbNo, mrNo},
        {mbYesNoCancel, 0, mrYes},
        {mbOK | mbNo, mbNo, mrNo},
        {mbOKCancel, mbYes, mrOk}, // a default that is not offered: the first offered
        {0, 0, mrOk},
    };
    for (const MessageCase& messageCase : cases) {
        MessageRequest request;
        request.text = QStringLiteral("Application already running.");
        request.buttons = messageCase.buttons;
        request.defaultButton = messageCase.defaultButton;
        EXPECT_EQ(m_service.ShowMessage(request), messageCase.result) << messageCase.buttons;
    }
    EXPECT_EQ(Written().count("Application already running.\n"), int(std::size(cases)));
}

TEST_F(ConsoleDialogServiceTest, AMessageOfSeveralLinesIsWrittenAsOne)
{
    MessageRequest request;
    request.text = QStringLiteral("Qor is editing! If you close, data will be lost!\nDo you want to close?");
    m_service.ShowMessage(request);
    EXPECT_EQ(Written(), "Qor is editing! If you close, data will be lost! Do you want to close?\n");
}

TEST_F(ConsoleDialogServiceTest, InputAndFileRequestsAreCancelled)
{
    // nullopt keeps a cancelled prompt apart from an entered text. Only the prompt is written, not
    // its caption.
    EXPECT_EQ(m_service.AskText({QStringLiteral("Caption"), QStringLiteral("Name:"), QStringLiteral("x"), false}), std::nullopt);
    FileRequest files;
    files.caption = QStringLiteral("Open file");
    EXPECT_TRUE(m_service.ChooseFiles(files).isEmpty());
    EXPECT_EQ(Written(), "Name:\nOpen file\n");
}

TEST(NonInteractiveRequestedTest, FollowsTheEnvironment)
{
    struct EnvCase {
        std::optional<QByteArray> value;
        bool requested;
    };
    // Being set is not enough: "0" counts as no request, while "1" and "yes" both count as one.
    const EnvCase cases[] = {{std::nullopt, false},
                             {QByteArray(""), false},
                             {QByteArray("0"), false},
                             {QByteArray("1"), true},
                             {QByteArray("yes"), true}};
    for (const EnvCase& envCase : cases) {
        test::ScopedEnv env("QOR_NONINTERACTIVE", envCase.value);
        EXPECT_EQ(NonInteractiveRequested(), envCase.requested) << envCase.value.value_or("(unset)").constData();
    }
}

} // namespace
} // namespace qor
