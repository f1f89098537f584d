/*
 * Runs auto-correction against a demo server, both through real key events and by direct calls.
 * The corrections are saved once for the suite; then each test gets its own session and its own
 * TZVAutoCorrection, which starts with nothing loaded. Counting the server's GetAutoCorrections
 * calls shows when the list is read and when the loaded one is used again.
 */
#include "DataSet.h"
#include "FrameDataServerFixture.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "ZVAutoCorrection.h"
#include "ZVFrameData.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qor {
namespace {

// The suite's demo server on which anna has saved two autocorrections, and a session of anna in
// the frame data of each test.
class AutoCorrectionTest : public test::FrameDataServerTest {
protected:
    static void SetUpTestSuite()
    {
        // The base starts first, because saving needs the server and a login on it.
        FrameDataServerTest::SetUpTestSuite();
        SaveCorrections(AnnasLogin(), {{"bt", "blodtryck"}, {"mvh", "Med vänliga hälsningar"}});
    }

    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("anna"));
    }

    // The tests expect 0, 1 or 2 here, so the calls made while saving the corrections must not be
    // part of a test's count.
    static int Reads() { return Calls().CallsOf(QStringLiteral("GetAutoCorrections")); }
    static LoginResult AnnasLogin() { return Login(QStringLiteral("anna")); }

    TZVAutoCorrection m_corrections;

private:
    static void SaveCorrections(const LoginResult& login, std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        const FacadeSession session{ServerName(), login.Ticket};
        // The rows are appended to the data set the server returned, so it already has the fields
        // that are filled in below.
        std::unique_ptr<DataSet> corrections = FacadeProxy::Call(session, FrameSetFacade::GetAutoCorrections);
        for (const auto& [keys, substitute] : rows) {
            corrections->Append();
            corrections->FieldByName(QStringLiteral("UserID")).SetAsInteger(login.UserID);
            corrections->FieldByName(QStringLiteral("KeySequence")).SetAsString(QString::fromUtf8(keys));
            corrections->FieldByName(QStringLiteral("Substitute")).SetAsString(QString::fromUtf8(substitute));
            corrections->Post();
        }
        // The save is expected to return the number of rows written, 2 for the two corrections of
        // this suite.
        ASSERT_EQ(FacadeProxy::Call(session, FrameSetFacade::SaveAutoCorrections, *corrections), int(rows.size()));
    }
};

// The control must be one of the three edit kinds; the last cast is used without a check.
QString TextOf(QWidget* control)
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(control))
        return lineEdit->text();
    if (auto* plainEdit = qobject_cast<QPlainTextEdit*>(control))
        return plainEdit->toPlainText();
    return qobject_cast<QTextEdit*>(control)->toPlainText();
}

using ControlFactory = std::function<std::unique_ptr<QWidget>()>;

const struct {
    const char* name;
    ControlFactory make;
    // Tells whether Return and Enter add a line break after the replacement.
    bool multiLine;
} kControls[] = {
    {"line edit", [] { return std::make_unique<QLineEdit>(); }, false},
    {"plain text edit", [] { return std::make_unique<QPlainTextEdit>(); }, true},
    {"text edit", [] { return std::make_unique<QTextEdit>(); }, true},
};

TEST_F(AutoCorrectionTest, TheWordBeforeTheCaretIsReplacedOnSpaceAndEnter)
{
    for (const auto& control : kControls) {
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            // A new edit for each key, so the text starts empty and the caret ends up behind "bt".
            std::unique_ptr<QWidget> edit = control.make();
            m_corrections.Attach(edit.get());
            QTest::keyClicks(edit.get(), QStringLiteral("High bt"));
            QTest::keyClick(edit.get(), key);
            // The key still reaches the control after the replacement: Space adds a blank and
            // Return or Enter a line break, while a line edit adds nothing for Return or Enter.
            const QString typedKey = key == Qt::Key_Space ? QStringLiteral(" ")
                                     : control.multiLine  ? QStringLiteral("\n")
                                                          : QString();
            EXPECT_EQ(TextOf(edit.get()), QStringLiteral("High blodtryck") + typedKey) << control.name << " key " << key;
        }
    }
}

TEST_F(AutoCorrectionTest, OnlyAWholeWordEndingAtTheCaretIsReplaced)
{
    // The caret is a position between characters. In "x bt y" position 4 lies just behind "bt":
    // the word back to the blank is replaced, then the typed Space lands before the existing one,
    // which gives two blanks. In "tryck\nmvh" position 9 is the end, and the line break bounds the
    // word. The other rows expect nothing but the typed blank.
    const struct {
        const char* name;
        const char* text;
        int caret;
        const char* expected;
    } cases[] = {
        {"caret inside the word", "bt", 1, "b t"},
        {"word continues after the caret", "btx", 2, "bt x"},
        {"key is only the end of the word", "abt", 3, "abt "},
        {"other case", "BT", 2, "BT "},
        {"caret after a blank", "bt ", 3, "bt  "},
        {"caret at the start", "bt", 0, " bt"},
        {"word before a blank", "x bt y", 4, "x blodtryck  y"},
        {"word at the start of a line", "tryck\nmvh", 9, "tryck\nMed vänliga hälsningar "},
    };
    for (const auto& c : cases) {
        QPlainTextEdit edit(QString::fromUtf8(c.text));
        m_corrections.Attach(&edit);
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(c.caret);
        edit.setTextCursor(cursor);
        QTest::keyClick(&edit, Qt::Key_Space);
        EXPECT_EQ(edit.toPlainText(), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST_F(AutoCorrectionTest, TheListIsReadOnceAndTheKeyPassesOn)
{
    QLineEdit edit;
    edit.setText(QStringLiteral("bt"));
    int key = Qt::Key_Space;
    // Called directly, without a key event, so no blank follows the substitute. The key goes in by
    // reference and must come back unchanged for the control to handle.
    m_corrections.ControlKeyDown(&edit, key, Qt::NoModifier);
    EXPECT_EQ(key, int(Qt::Key_Space));
    EXPECT_EQ(edit.text(), QStringLiteral("blodtryck"));

    QString substitute;
    EXPECT_TRUE(m_corrections.FindSubstitute(QStringLiteral("mvh"), substitute));
    EXPECT_EQ(substitute, QStringLiteral("Med vänliga hälsningar"));
    EXPECT_FALSE(m_corrections.FindSubstitute(QStringLiteral("xyz"), substitute));
    EXPECT_EQ(substitute, QStringLiteral("Med vänliga hälsningar")) << "left alone when not found";
    // One replacement and two lookups, one of them without a hit, share a single read.
    EXPECT_EQ(Reads(), 1);
}

TEST_F(AutoCorrectionTest, ANewSessionReadsTheListAgain)
{
    QString substitute;
    ASSERT_TRUE(m_corrections.FindSubstitute(QStringLiteral("bt"), substitute));
    // Taken before the session ends, so that the second session can be started on the same server.
    const QString serverName = m_frameData.ServerName();
    m_frameData.EndSession();
    EXPECT_FALSE(m_corrections.FindSubstitute(QStringLiteral("bt"), substitute)) << "without a session";
    // A new login brings another ticket, which makes the loaded list out of date although user and
    // server are the same.
    m_frameData.StartSession(serverName, AnnasLogin());
    EXPECT_TRUE(m_corrections.FindSubstitute(QStringLiteral("bt"), substitute));
    // One read for each session; the lookup between them had no session and reads nothing.
    EXPECT_EQ(Reads(), 2);
}

TEST_F(AutoCorrectionTest, OtherKeysReadOnlyEditsAndOtherControlsAreLeftAlone)
{
    QLineEdit lineEdit(QStringLiteral("bt"));
    int key = Qt::Key_A;
    m_corrections.ControlKeyDown(&lineEdit, key, Qt::NoModifier);
    EXPECT_EQ(lineEdit.text(), QStringLiteral("bt"));
    // The key is tested before the list is needed, so ordinary typing costs no server call.
    EXPECT_EQ(Reads(), 0) << "no list needed for other keys";

    QPlainTextEdit readOnly(QStringLiteral("bt"));
    // A new plain text edit has its caret at the start, where nothing would be replaced anyway. At
    // the end it is the read-only state that keeps "bt".
    readOnly.moveCursor(QTextCursor::End);
    readOnly.setReadOnly(true);
    key = Qt::Key_Space;
    m_corrections.ControlKeyDown(&readOnly, key, Qt::NoModifier);
    EXPECT_EQ(readOnly.toPlainText(), QStringLiteral("bt"));

    QWidget other;
    m_corrections.ControlKeyDown(&other, key, Qt::NoModifier);
    EXPECT_EQ(key, int(Qt::Key_Space));
}

} // namespace
} // namespace qor
