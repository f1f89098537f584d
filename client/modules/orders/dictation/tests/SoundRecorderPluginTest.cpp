/*
 * Loads the built sound recorder as a signed plug-in and follows one stored recording through
 * opening and closing, looking at the window's buttons and the tape.
 */
#include "DictationTestSupport.h"

#include <QBuffer>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The sound recorder plays a stored read-only recording in its window under the client's
// panel and gives its length back; recording stays off for it.
TEST(SoundRecorderPlugin, PlaysAStoredRecordingUnderTheClientsPanel)
{
    PluginFolder folder(QStringLiteral(QOR_SOUND_RECORDER_PLUGIN));
    QWidget host;
    const std::unique_ptr<TzvDictationClient> client = ClientOfSignedPlugin(folder, QStringLiteral("Sound recorder"));
    client->GetPanel()->setParent(&host);

    TzvDictationTape* tape = client->Tapes().Add();
    QBuffer sound;
    sound.setData(RecordedSound());
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    ASSERT_TRUE(tape->LoadFromStream(sound));
    // Set after loading; it makes the client open the file for playing only.
    tape->SetReadOnly(true);
    ASSERT_TRUE(client->OpenTape(tape));

    // The window comes from a loaded library, so it and its buttons are found by object name.
    QWidget* window = client->GetPanel()->findChild<QWidget*>(QStringLiteral("SoundRecorderWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(client->WindowRect().size(), window->size());
    // The panel keeps 5 more than the window's own height.
    EXPECT_EQ(client->GetPanel()->maximumHeight(), window->height() + 5);
    const auto button = [window](const char* name) { return window->findChild<QPushButton*>(QLatin1String(name)); };
    ASSERT_NE(button("btnRecord"), nullptr);
    EXPECT_FALSE(button("btnRecord")->isEnabled());
    EXPECT_TRUE(button("btnPlay")->isEnabled());
    // Stop is off because nothing is playing yet.
    EXPECT_FALSE(button("btnStop")->isEnabled());

    client->CloseTape();
    EXPECT_EQ(tape->Duration(), 2);
    // Nothing was played, so the position handed back is still 0.
    EXPECT_EQ(tape->Position(), 0);
    // The window stays after closing, but holds no file, so Play goes off as well.
    EXPECT_FALSE(button("btnPlay")->isEnabled());
}

} // namespace
} // namespace qor
