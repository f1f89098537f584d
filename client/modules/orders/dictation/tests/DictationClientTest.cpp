/*
 * Drives a TzvDictationClient over in-process test plug-ins and checks what it asks of them, in
 * what order, and what ends up in the tapes. The fixture hands the client a TestCategory and a
 * TestSession, and keeps the category's call log and list of made plug-ins to read afterwards. A
 * typical test places the panel, opens a tape, acts on the plug-in through its button or its test
 * setters, closes the tape and compares the log. The last tests check the tape list on its own and
 * the sessions that read the stored plug-in name from user settings.
 */
#include "DictationSession.h"
#include "DictationTestSupport.h"
#include "ZVFrameData.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSysInfo>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Gives empty bytes both for an empty file and for one that cannot be opened, so a comparison with
// real sound fails instead of stopping the test.
QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DictationClientTest : public ::testing::Test {
protected:
    // A client over plug-ins of the names given, the stored choice "Recorded sound".
    void MakeClient(QStringList names, QString storedName = QStringLiteral("Recorded sound"))
    {
        auto category = std::make_unique<TestCategory>(std::move(names));
        // The log and the list are shared pointers taken before the category moves into the
        // client, so they stay readable even after client.reset().
        calls = category->calls;
        made = category->made;
        client = std::make_unique<TzvDictationClient>(std::move(category), std::make_unique<TestSession>(storedName));
    }

    // The panel placed in a host window, as the dictation module does.
    void PlacePanel() { client->GetPanel()->setParent(&host); }

    // The plug-in made last, which is the client's own only when the last class offered is the
    // chosen one. Needs at least one plug-in made, so choose, connect or open a tape first.
    RecordedSoundServer& Server() { return *made->last(); }
    // Null until the plug-in's first OpenFile builds its window. PlacePanel must come before that,
    // because only then does the window get the panel as parent, where findChild can see it.
    QPushButton* RecordButton() { return client->GetPanel()->findChild<QPushButton*>(QStringLiteral("btnRecord")); }

    // Declared before client and so destroyed after it: the panel's parent still stands while the
    // client is taken down.
    QWidget host;
    std::shared_ptr<QStringList> calls;
    std::shared_ptr<QList<RecordedSoundServer*>> made;
    std::unique_ptr<TzvDictationClient> client;
};

TEST_F(DictationClientTest, NoStoredChoiceChoosesNothingAndMakesNoPlugin)
{
    MakeClient({QStringLiteral("Recorded sound")}, QString());
    EXPECT_FALSE(client->ChooseServer(QString()));
    EXPECT_FALSE(client->Connect(QString()));
    EXPECT_TRUE(made->isEmpty());
    EXPECT_EQ(client->GetServer(), nullptr);

    // Opening a tape needs a chosen plug-in too; when there is none, the tape does not become the
    // current one either.
    TzvDictationTape* tape = client->Tapes().Add();
    EXPECT_FALSE(client->OpenTape(tape));
    EXPECT_EQ(client->Tapes().Current(), nullptr);
}

TEST_F(DictationClientTest, ChoosingKeepsTheLastPluginOfTheNameAndIntroducesItself)
{
    MakeClient({QStringLiteral("Recorded sound"), QStringLiteral("Other"), QStringLiteral("Recorded sound")});
    QStringList names;
    EXPECT_EQ(client->GetServerNames(names), 3);
    EXPECT_EQ(names, (QStringList{"Recorded sound", "Other", "Recorded sound"}));

    // The name is matched with its case, so "recorded sound" finds nothing. The empty name then
    // falls back to the stored choice, which fits the first and the third class. Both get
    // SetClient, and the third is kept.
    calls->clear();
    EXPECT_FALSE(client->ChooseServer(QStringLiteral("recorded sound")));
    EXPECT_TRUE(client->ChooseServer(QString()));
    EXPECT_EQ(calls->count(QStringLiteral("SetClient")), 2);
    EXPECT_EQ(client->GetServer(), made->last());
    // Names can only be read from a made plug-in, so each pass over the three classes makes three:
    // one pass for GetServerNames and two for ChooseServer give 9.
    EXPECT_EQ(made->size(), 9);
}

TEST_F(DictationClientTest, ConnectInitialisesOnceAndFitsThePanelToThePluginWindow)
{
    MakeClient({QStringLiteral("Recorded sound")});
    PlacePanel();
    ASSERT_TRUE(client->Connect(QString()));
    // The second Connect adds nothing to the log below. The first one ends by opening an empty
    // file name, which makes the plug-in build its window before there is a tape.
    ASSERT_TRUE(client->Connect(QString()));
    EXPECT_EQ(*calls, (QStringList{"GetServerName", "SetClient", "Initialize", "OpenFile(,record)"}));
    EXPECT_TRUE(client->Initialized());
    EXPECT_EQ(client->WindowRect(), QRect(0, 0, 240, 40));
    // The window is 40 high and the panel keeps 5 more, so 45 is both the least and the greatest
    // height.
    EXPECT_EQ(client->GetPanel()->minimumHeight(), 45);
    EXPECT_EQ(client->GetPanel()->maximumHeight(), 45);
    EXPECT_EQ(client->GetPanel()->size(), QSize(240, 45));
    EXPECT_EQ(Server().Host()->GetParentWindow(), client->GetPanel());
}

TEST_F(DictationClientTest, WithoutAPlacedPanelThePluginHasNoParentAndThePanelShrinks)
{
    MakeClient({QStringLiteral("Recorded sound")});
    ASSERT_TRUE(client->Connect(QString()));
    // The panel has no parent here, so the plug-in is told of no parent window and its window
    // stays outside the panel. The client then measures an empty rectangle, and the panel height
    // is 0 + 5 = 5.
    EXPECT_EQ(Server().Host()->GetParentWindow(), nullptr);
    EXPECT_EQ(client->WindowRect(), QRect());
    EXPECT_EQ(client->GetPanel()->maximumHeight(), 5);
    EXPECT_EQ(client->WindowRect().width(), 0);
}

TEST_F(DictationClientTest, HostTellsWhoAndWhereAndPassesOnlyRealChanges)
{
    MakeClient({QStringLiteral("Recorded sound")});
    ASSERT_TRUE(client->ChooseServer(QString()));
    IDictationHost* dictationHost = Server().Host();
    EXPECT_EQ(dictationHost->GetUserName(), QStringLiteral("Dr Berg"));
    EXPECT_EQ(dictationHost->GetStationName(), QStringLiteral("Surgery_") + QSysInfo::machineHostName());

    QList<QObject*> senders;
    client->SetOnChange([&senders](QObject* sender) { senders.append(sender); });
    // Only Changed(true) reaches the callback, which gets the client itself as sender and not the
    // plug-in; two calls leave one entry.
    dictationHost->Changed(false);
    dictationHost->Changed(true);
    EXPECT_EQ(senders, QList<QObject*>{client.get()});
}

TEST_F(DictationClientTest, RecordsIntoATapeAndTakesItBackWithPositionAndLength)
{
    MakeClient({QStringLiteral("Recorded sound")});
    PlacePanel();
    TzvDictationTape* tape = client->Tapes().Add();
    tape->SetKey(QStringLiteral("NewDictate"));
    tape->SetPosition(7);
    int changes = 0;
    client->SetOnChange([&changes](QObject*) { ++changes; });

    ASSERT_TRUE(client->OpenTape(tape));
    EXPECT_EQ(client->Tapes().Current(), tape);
    // The first four calls are those of connecting, which OpenTape does by itself. The tape's
    // stored position, 7, is handed over only after the file is open.
    EXPECT_EQ(calls->mid(4), (QStringList{"GetCanRecord", "OpenFile(tape,record)", "SetPosition(7)"}));
    ASSERT_NE(RecordButton(), nullptr);
    RecordButton()->click();
    EXPECT_EQ(changes, 1);
    // Moves the position without a log entry, as a user would by playing, so 1500 can only reach
    // the tape through GetPosition.
    Server().MoveTo(1500);

    calls->clear();
    client->CloseTape();
    // Position and length must be read before CloseFile, since the plug-in forgets its file name
    // there and measures the length from that file.
    EXPECT_EQ(*calls, (QStringList{"GetPosition", "GetLength", "CloseFile"}));
    EXPECT_EQ(client->Tapes().Current(), nullptr);
    EXPECT_EQ(tape->Position(), 1500);
    EXPECT_EQ(tape->Duration(), 2);
    EXPECT_EQ(FileBytes(tape->GetFileName()), RecordedSound());
}

TEST_F(DictationClientTest, OpeningATapeHandsItOverOnlyWhenListedAndNotChanged)
{
    MakeClient({QStringLiteral("Recorded sound")});
    PlacePanel();
    TzvDictationTapes otherList;
    // A tape of another list is refused only after the client has connected, so the client is
    // initialised although nothing was opened.
    EXPECT_FALSE(client->OpenTape(otherList.Add()));
    EXPECT_TRUE(client->Initialized());
    EXPECT_EQ(client->Tapes().Current(), nullptr);

    TzvDictationTape* changed = client->Tapes().Add();
    changed->SetState(TapeState::Changed);
    calls->clear();
    // A changed tape becomes the current one and makes the list busy, yet the result is false and
    // the plug-in never gets its file.
    EXPECT_FALSE(client->OpenTape(changed));
    EXPECT_EQ(client->Tapes().Current(), changed);
    EXPECT_FALSE(calls->join(u' ').contains(QStringLiteral("OpenFile")));
    EXPECT_TRUE(client->Tapes().IsBusy());
}

TEST_F(DictationClientTest, ReadOnlyTapesAndPluginsThatCannotRecordOnlyPlay)
{
    MakeClient({QStringLiteral("Recorded sound")});
    PlacePanel();
    TzvDictationTape* stored = client->Tapes().Add();
    QBuffer sound;
    sound.setData(RecordedSound());
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    ASSERT_TRUE(stored->LoadFromStream(sound));
    stored->SetReadOnly(true);
    // Read-only is also set on the file itself: the owner's write permission is gone.
    EXPECT_FALSE(QFile::permissions(stored->GetFileName()) & QFileDevice::WriteOwner);

    ASSERT_TRUE(client->OpenTape(stored));
    EXPECT_TRUE(calls->contains(QStringLiteral("OpenFile(tape,play)")));
    EXPECT_FALSE(RecordButton()->isEnabled());
    client->CloseTape();
    EXPECT_EQ(stored->Duration(), 2);

    // A writable tape is opened for playing as well when the plug-in says it cannot record; either
    // condition is enough.
    TzvDictationTape* fresh = client->Tapes().Add();
    Server().SetCanRecord(false);
    calls->clear();
    ASSERT_TRUE(client->OpenTape(fresh));
    EXPECT_TRUE(calls->contains(QStringLiteral("OpenFile(tape,play)")));
}

TEST_F(DictationClientTest, RemovingTheHeldTapeStillReleasesThePluginFile)
{
    MakeClient({QStringLiteral("Recorded sound")});
    PlacePanel();
    TzvDictationTape* tape = client->Tapes().Add();
    ASSERT_TRUE(client->OpenTape(tape));
    EXPECT_TRUE(client->Tapes().Remove(tape));
    // A second Remove of the same tape finds nothing and answers false.
    EXPECT_FALSE(client->Tapes().Remove(tape));
    EXPECT_EQ(client->Tapes().Current(), nullptr);

    calls->clear();
    client->CloseTape();
    // The plug-in still holds the file of the removed tape, so CloseTape must release it; the
    // length is not asked for this time. Once released, a further CloseTape calls nothing.
    EXPECT_EQ(*calls, (QStringList{"GetPosition", "CloseFile"}));
    calls->clear();
    client->CloseTape();
    EXPECT_TRUE(calls->isEmpty());
}

TEST_F(DictationClientTest, AFailingPluginReachesTheCallerButNotTheClientsEnd)
{
    MakeClient({QStringLiteral("Recorded sound")});
    PlacePanel();
    TzvDictationTape* tape = client->Tapes().Add();
    ASSERT_TRUE(client->OpenTape(tape));
    Server().FailClosing();
    // The failed close leaves the file held, so destroying the client tries CloseFile again, which
    // makes the count 2. That second exception must not leave the destructor, or the program would
    // end.
    EXPECT_THROW(client->CloseTape(), std::runtime_error);
    client.reset();
    EXPECT_EQ(calls->count(QStringLiteral("CloseFile")), 2);
}

TEST(DictationTape, LoadingRewritesTheFileAlsoWhenReadOnly)
{
    TzvDictationTapes tapes;
    TzvDictationTape* tape = tapes.Add();
    EXPECT_EQ(tape->State(), TapeState::Empty);
    EXPECT_TRUE(tape->GetFileName().endsWith(QStringLiteral(".wav")));
    EXPECT_EQ(QFileInfo(tape->GetFileName()).completeBaseName().size(), 8);

    QBuffer sound;
    sound.setData(QByteArrayLiteral("RIFF...."));
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    // A position set earlier belongs to the old sound, so loading puts it back to 0.
    tape->SetPosition(9);
    ASSERT_TRUE(tape->LoadFromStream(sound));
    EXPECT_EQ(tape->State(), TapeState::Loaded);
    EXPECT_EQ(tape->Position(), 0);
    tape->SetReadOnly(true);

    QBuffer empty;
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    // An empty stream still replaces the old content: the file is emptied, the state returns to
    // Empty and the result is false. The read-only permission is in force again afterwards.
    EXPECT_FALSE(tape->LoadFromStream(empty));
    EXPECT_EQ(tape->State(), TapeState::Empty);
    EXPECT_EQ(FileBytes(tape->GetFileName()), QByteArray());
    EXPECT_FALSE(QFile::permissions(tape->GetFileName()) & QFileDevice::WriteOwner);

    // Copied before Remove, so the check that the file is gone does not touch the tape again.
    const QString fileName = tape->GetFileName();
    EXPECT_EQ(tapes.GetItem(0), tape);
    EXPECT_EQ(tapes.GetItem(1), nullptr);
    EXPECT_EQ(tapes.GetItem(-1), nullptr);
    ASSERT_TRUE(tapes.Remove(tape));
    EXPECT_FALSE(QFile::exists(fileName));
}

TEST(FrameDataDictationSession, ChoosesThePluginStoredInTheUsersSettings)
{
    TZVFrameData frameData;
    auto category = std::make_unique<TestCategory>(QStringList{QStringLiteral("Other"), QStringLiteral("Recorded sound")});
    const auto made = category->made;
    TzvDictationClient client(std::move(category), std::make_unique<FrameDataDictationSession>(frameData));
    // Without settings there is no stored name, and no plug-in is made just to find that out.
    EXPECT_FALSE(client.ChooseServer(QString()));
    EXPECT_TRUE(made->isEmpty());

    frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
    bool create = true;
    TRegItem* stored = frameData.Settings()->FindOrAdd(QString::fromLatin1(kDictationServerNameSetting), create);
    stored->SetValue(QStringLiteral("Recorded sound"));
    // The same client now finds the name, so the session reads the settings at the time of
    // choosing and not when it is built. One pass over two classes makes 2 plug-ins.
    ASSERT_TRUE(client.ChooseServer(QString()));
    EXPECT_EQ(client.GetServer(), made->last());
    EXPECT_EQ(made->size(), 2);
}

TEST(CurrentDictationSession, ReadsTheSettingsOfTheUserLoggedInNow)
{
    auto category = std::make_unique<TestCategory>(QStringList{QStringLiteral("Other"), QStringLiteral("Recorded sound")});
    const auto made = category->made;
    // Built before any frame data exists; the session has to look up the current one at each
    // choice.
    TzvDictationClient client(std::move(category), std::make_unique<CurrentDictationSession>());
    {
        // The inner block ends this frame data before the second is made, as when one user logs
        // out and another logs in.
        TZVFrameData first;
        EXPECT_FALSE(client.ChooseServer(QString()));
    }
    TZVFrameData second;
    second.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
    bool create = true;
    second.Settings()
        ->FindOrAdd(QString::fromLatin1(kDictationServerNameSetting), create)
        ->SetValue(QStringLiteral("Recorded sound"));
    ASSERT_TRUE(client.ChooseServer(QString()));
    EXPECT_EQ(client.GetServer(), made->last());
}

} // namespace
} // namespace qor
