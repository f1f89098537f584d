/*
 * Checks the lookup of help topic numbers by name in QorHelp.hpt, and that a form's help context
 * reaches the installed help service. The list lies in a temporary user folder chosen through
 * QOR_HOME. When debug.ini exists there, an unknown name is added to the list without a number and
 * reported in a message; without it, the lookup just gives 0.
 */
#include "AppFolders.h"
#include "HelpService.h"
#include "HelpTopics.h"
#include "ScopedEnv.h"
#include "ScriptedDialogs.h"
#include "ZVStoredPosForm.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace qor {
namespace {

// A user data folder of its own; every dialog must be scripted.
class HelpTopicTest : public ::testing::Test {
protected:
    void WriteList(const QByteArray& content) { WriteFile(QStringLiteral("QorHelp.hpt"), content); }
    // The file is empty: its presence is what counts.
    void SetDeveloperMarker() { WriteFile(QStringLiteral("debug.ini"), QByteArray()); }
    QByteArray ListContent() const
    {
        QFile file(GetUserAppDataDir() + QStringLiteral("QorHelp.hpt"));
        // The marker text keeps a list that does not exist apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Must be declared before m_env, which takes its path; the variable is then also restored
    // before the folder is removed.
    QTemporaryDir m_home;
    test::ScopedEnv m_env{"QOR_HOME", m_home.path().toUtf8()};
    test::ScriptedDialogs m_dialogs;

private:
    static void WriteFile(const QString& name, const QByteArray& content)
    {
        QFile file(GetUserAppDataDir() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

TEST_F(HelpTopicTest, NumberOfTheNamedTopic)
{
    // Mixes both kinds of line end, blanks around the equals sign, a missing number, a word
    // instead of a number and a last line without a line end. Names are matched without regard to
    // case.
    WriteList("TfrmLogin=101\r\nfrmYellowNotePopUp = 106008\r\nNoNumber=\r\nWord=abc\nLast=7");
    const struct {
        const char* name;
        int topic;
    } cases[] = {
        {"TfrmLogin", 101},
        {"tfrmlogin", 101},
        {"frmYellowNotePopUp", 106008},
        {"Last", 7},
        {"NoNumber", 0},
        {"Word", 0},
        {"Unknown", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LookupHelpTopic(QString::fromLatin1(c.name)), c.topic) << c.name;
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(HelpTopicTest, NoListGivesZeroAndWritesNothing)
{
    EXPECT_EQ(LookupHelpTopic(QStringLiteral("TfrmLogin")), 0);
    EXPECT_EQ(ListContent(), QByteArray("<missing>"));
}

TEST_F(HelpTopicTest, DeveloperMarkerAddsAnUnknownNameOnce)
{
    WriteList("TfrmLogin=101");
    SetDeveloperMarker();
    m_dialogs.AnswerMessage(mrOk);

    EXPECT_EQ(LookupHelpTopic(QStringLiteral("TfrmNew")), 0);
    // The first call added "TfrmNew=", so this one finds the name: still 0, but no second line and
    // no second message. One scripted answer is therefore enough.
    EXPECT_EQ(LookupHelpTopic(QStringLiteral("TfrmNew")), 0);
    EXPECT_EQ(LookupHelpTopic(QStringLiteral("TfrmLogin")), 101);

    // The old line had no line end, yet the new name gets a line of its own.
    EXPECT_EQ(ListContent(), QByteArray("TfrmLogin=101\nTfrmNew=\n"));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().type, MsgDlgType::mtInformation);
    EXPECT_TRUE(m_dialogs.Calls().front().text.contains(QStringLiteral("TfrmNew")));
}

TEST_F(HelpTopicTest, DeveloperMarkerStartsAMissingList)
{
    SetDeveloperMarker();
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(LookupHelpTopic(QStringLiteral("TfrmNew")), 0);
    EXPECT_EQ(ListContent(), QByteArray("TfrmNew=\n"));
}

TEST_F(HelpTopicTest, NamesNoLineCanHoldAreNeverAdded)
{
    WriteList("A=1\n");
    SetDeveloperMarker();
    // An equals sign or a line break inside a name would be read back as something else, and an
    // empty or blank name leaves nothing to look up.
    for (const char* name : {"", " ", "a=b", "two\nlines", "cr\rname"})
        EXPECT_EQ(LookupHelpTopic(QString::fromLatin1(name)), 0) << name;
    EXPECT_EQ(ListContent(), QByteArray("A=1\n"));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// Installs a help service noting the contexts opened.
class HelpContextTest : public ::testing::Test, public HelpService {
protected:
    void SetUp() override { m_previous = InstallHelpService(this); }
    void TearDown() override { InstallHelpService(m_previous); }
    void ShowHelpTopic(int context) override { m_opened.push_back(context); }

    std::vector<int> m_opened;

private:
    HelpService* m_previous = nullptr;
};

TEST_F(HelpContextTest, ShowHelpOpensTheFormsHelpContext)
{
    // Never shown, so the form neither restores nor stores a placement.
    TZVStoredPosForm form(nullptr, QStringLiteral("frmYellowNotePopUp"));
    form.SetHelpContext(106008);
    form.ShowHelp();
    EXPECT_EQ(form.HelpContext(), 106008);
    EXPECT_EQ(m_opened, (std::vector<int>{106008}));
}

} // namespace
} // namespace qor
