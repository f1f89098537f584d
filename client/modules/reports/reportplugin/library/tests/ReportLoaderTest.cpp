/*
 * Drives TZVReportLoader with report libraries built in the tree, from the signature check over
 * the shown form, its texts, record files, tool buttons and keys to unloading. The fixture builds
 * a small window with a tool bar and a panel, copies a library and its signature into the session
 * folder, and lets the loader work on that copy. Message boxes are scripted: a test queues the
 * answer before the call that raises the box and then reads the recorded call. Whether a library
 * is really mapped or gone is read from the process's own memory map.
 */
#include "ZVReportLoader.h"

#include "DataSetField.h"
#include "DllFormHost.h"
#include "PluginTempFiles.h"
#include "Registry.h"
#include "ScriptedDialogs.h"
#include "SignedLibrary.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <sodium.h>

namespace qor {
namespace {

const auto kSignatureRefused = QStringLiteral("The report library's signature could not be verified. It is not loaded.");

// EXPECT is used because ASSERT needs a function without a result. A file that cannot be opened
// marks the test as failed and gives an empty array, and the caller goes on.
QByteArray ReadFile(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

// Keys and seeds are kept as hex text, two digits to a byte, so the 32 bytes of a seed take 64
// digits.
QByteArray FromHexFile(const char* fileName)
{
    return QByteArray::fromHex(ReadFile(QString::fromUtf8(fileName)).trimmed());
}

// The key pair follows from the seed alone, so the same seed and content give the same signature
// on each run. The seed must hold crypto_sign_SEEDBYTES bytes, since sodium gets only a pointer
// and no length. What is signed is SignedContent of the plug-in role and the content, not the bare
// file.
QByteArray SignWithSeed(const QByteArray& content, const QByteArray& seed)
{
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_seed_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                             reinterpret_cast<unsigned char*>(secretKey.data()),
                             reinterpret_cast<const unsigned char*>(seed.constData()));
    QByteArray signature(crypto_sign_BYTES, '\0');
    const QByteArray signedContent = SignedContent(PluginRole::ReportPlugin, content);
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(signedContent.constData()), quint64(signedContent.size()),
                         reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return signature;
}

// The mappings of in-memory copies of plug-ins in the process now.
int PluginMappings()
{
    // One library usually takes several lines of the map, one for each mapped segment. Tests
    // therefore compare with a count taken earlier and never expect a fixed number.
    return int(ReadFile(QStringLiteral("/proc/self/maps")).count("memfd:qor-plugin"));
}

// The tool bar's own buttons, without the extension button Qt adds.
QStringList ToolButtonNames(const QToolBar& toolBar)
{
    QStringList names;
    // The names come in child order, so a comparison with a list also checks the order in which
    // the buttons were added.
    for (const QToolButton* button : toolBar.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (!button->objectName().startsWith(QStringLiteral("qt_")))
            names << button->objectName();
    }
    return names;
}

class ReportLoaderTest : public ::testing::Test {
protected:
    // The window is shown because the focus and key tests need visible widgets. The loader gets
    // its tool bar and owner window here, before a test loads anything.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(&toolBar);
        layout->addWidget(&panel);
        frame.resize(600, 400);
        frame.show();
        loader.SetToolBar(&toolBar);
        loader.SetOwnerWindow(&frame);
    }

    // Unloading comes first, while the panel still exists and before the files are deleted. Some
    // tests have unloaded already, so UnloadPluginDll must also work with nothing loaded.
    void TearDown() override
    {
        loader.UnloadPluginDll();
        for (const QString& fileName : placed)
            DeleteFetchedDll(fileName);
    }

    // The library copied into the session folder, with its signature when one is given.
    QString Place(const QByteArray& content, const QByteArray& signature)
    {
        const QString fileName = NewPluginTempFile(QStringLiteral("so"));
        // Noted before anything is written, so TearDown deletes the file even when a later step
        // fails.
        placed << fileName;
        QFile library(fileName);
        EXPECT_TRUE(library.open(QIODevice::WriteOnly | QIODevice::Truncate));
        library.write(content);
        // A null array writes no signature file at all, while an empty one that is not null, such
        // as QByteArray(""), writes a file of zero bytes. The refusal test needs both cases. The
        // suffix is added to the whole name: x.so gets x.so.sig.
        if (!signature.isNull()) {
            QFile sig(fileName + QStringLiteral(".sig"));
            EXPECT_TRUE(sig.open(QIODevice::WriteOnly | QIODevice::Truncate));
            sig.write(signature);
        }
        return fileName;
    }

    // A library built and signed in the tree, as the server hands it out.
    QString PlaceBuilt(const char* builtFile)
    {
        // A build without its .sig file fails the test already in ReadFile, not first at the
        // loader's refusal.
        const QString fileName = QString::fromUtf8(builtFile);
        return Place(ReadFile(fileName), ReadFile(fileName + QStringLiteral(".sig")));
    }

    // Loads and shows form 1 of a built library and lets its posted messages arrive.
    void Show(const char* builtFile)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's next
        // lines still run.
        ASSERT_TRUE(loader.LoadPluginDll(PlaceBuilt(builtFile)));
        loader.ShowForm(1);
        QCoreApplication::processEvents();
        ASSERT_TRUE(loader.HasWindow());
    }

    // Looks in the form shown now, so Show must have succeeded before. The reference is good only
    // until the form is unloaded.
    QSpinBox& YearBox(const char* name)
    {
        auto* box = loader.FormWindow()->findChild<QSpinBox*>(QString::fromLatin1(name));
        EXPECT_NE(box, nullptr) << name;
        return *box;
    }

    // Declared first and so destroyed last, after the loader whose messages it answers.
    test::ScriptedDialogs dialogs;
    // The layout makes toolBar and panel children of frame. As they are declared after it, they
    // are destroyed before it and take themselves out of its child list. In the other order frame
    // would delete members that are not on the heap.
    QWidget frame;
    QToolBar toolBar;
    QWidget panel;
    // Declared after panel, so the loader goes before the widget it puts forms into. The key is
    // the public one that the signatures of the built libraries must match.
    TZVReportLoader loader{&panel, FromHexFile(QOR_REPORTDEMO_TEST_KEY)};
    QStringList placed;
};

TEST_F(ReportLoaderTest, ASignedVersion3LibraryShowsItsFormInTheHostAndGivesItsTexts)
{
    // Connected before loading, so signals sent while the form is being shown are counted too.
    QSignalSpy ready(&loader, &TZVReportLoader::ReadyChanged);
    Show(QOR_REPORTDEMO_V3);
    EXPECT_EQ(loader.MajorVersion(), 3);
    EXPECT_EQ(loader.MinorVersion(), 1);
    EXPECT_EQ(loader.Title(), QStringLiteral("Patients by birth year"));
    // A version 3 form has a host widget between itself and the panel, unlike a version 1 form,
    // which becomes a direct child of the panel.
    auto* host = qobject_cast<TDllFormHost*>(loader.FormWindow()->parentWidget());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->parentWidget(), &panel);
    const QSize asked = loader.FormWindow()->sizeHint();
    EXPECT_GE(loader.FormWindow()->width(), asked.width()) << "the form gets the room its layout asks for";
    EXPECT_GE(loader.FormWindow()->height(), asked.height());
    EXPECT_GE(host->width(), asked.width());
    ASSERT_FALSE(ready.isEmpty());
    // Only the last signal counts here; how many came before it is left open.
    EXPECT_TRUE(ready.last().at(0).toBool());
    EXPECT_EQ(loader.GetParamList(QStringLiteral("Patients")), QStringLiteral("FromYear=1930\r\nToYear=2020\r\nSex=A"));
    EXPECT_TRUE(loader.GetParamList(QStringLiteral("Unknown")).isEmpty());
    EXPECT_TRUE(loader.QueryName().isEmpty());
    EXPECT_EQ(loader.GetTemplateName(), QStringLiteral("QorReportPluginDemo"));
    EXPECT_EQ(loader.GetXRecordList(), QStringLiteral("Patients;Criteria"));
    EXPECT_EQ(loader.GetGUID(), QUuid(QStringLiteral("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}")));
    EXPECT_EQ(loader.GetRunParamInfo(), QStringLiteral("Patients by birth year=1"));
    // Longer than the first buffer: read on the second call.
    const QString formInfo = loader.GetFormInfo(0);
    EXPECT_GT(formInfo.size(), 200);
    EXPECT_TRUE(formInfo.startsWith(QStringLiteral("GUID={5B0F1C52")));
    // Covers all the calls above, so asking for the parameters of an unknown query must give an
    // empty text without a message box.
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(ReportLoaderTest, AVersion3LibraryWritesItsRecordsIntoFilesTheClientNames)
{
    Show(QOR_REPORTDEMO_V3);
    // Moved away from the starting value 1930, so that 1940 in the record and the selection shows
    // that they are made from the form's present input.
    YearBox("FromYear").setValue(1940);
    const std::optional<QString> recordFile = loader.GetRecordName();
    ASSERT_TRUE(recordFile.has_value());
    EXPECT_TRUE(IsInPluginSessionFolder(*recordFile));
    const std::unique_ptr<DataSet> main = TakeRecordFile(*recordFile);
    ASSERT_NE(main, nullptr);
    main->First();
    EXPECT_EQ(main->FieldByName(QStringLiteral("FromYear")).AsInteger(), 1940);

    const std::unique_ptr<DataSet> criteria = loader.GetXRecord(QStringLiteral("Criteria"));
    ASSERT_NE(criteria, nullptr);
    EXPECT_EQ(criteria->RecordCount(), 3);
    // Patients stands in GetXRecordList too, yet asking for it as an extra record gives null; only
    // Criteria comes back as a data set.
    EXPECT_EQ(loader.GetXRecord(QStringLiteral("Patients")), nullptr);

    const std::unique_ptr<DataSet> selection = loader.GetSelection();
    ASSERT_NE(selection, nullptr);
    // The selection is a single row with a column for each parameter, read here as text.
    EXPECT_EQ(selection->RecordCount(), 1);
    EXPECT_EQ(selection->FieldByName(QStringLiteral("FromYear")).AsString(), QStringLiteral("1940"));
    EXPECT_EQ(selection->FieldByName(QStringLiteral("Sex")).AsString(), QStringLiteral("A"));
}

TEST_F(ReportLoaderTest, ToolButtonsAreAddedOnceAndFollowTheLibrarysStates)
{
    Show(QOR_REPORTDEMO_V3);
    // Showing the form a second time must not add the buttons again, or the list below would read
    // Reset, Swap, Reset, Swap.
    loader.ShowForm(1);
    EXPECT_EQ(ToolButtonNames(toolBar), (QStringList{QStringLiteral("Reset"), QStringLiteral("Swap")}));
    auto* swap = toolBar.findChild<QToolButton*>(QStringLiteral("Swap"));
    ASSERT_NE(swap, nullptr);
    EXPECT_EQ(swap->text(), QStringLiteral("Swap years"));
    EXPECT_TRUE(swap->isEnabled());

    // Started after the form is shown, so it holds only what the clicks cause.
    QSignalSpy ready(&loader, &TZVReportLoader::ReadyChanged);
    swap->click();
    QCoreApplication::processEvents();
    // The swap puts 2020, the former ToYear, into FromYear. The first year then lies after the
    // last, and the library answers with not ready and a disabled Swap button.
    EXPECT_EQ(YearBox("FromYear").value(), 2020);
    EXPECT_FALSE(swap->isEnabled());
    ASSERT_FALSE(ready.isEmpty());
    EXPECT_FALSE(ready.last().at(0).toBool());

    // No events are processed after this click, so the button state must already be up to date
    // when click returns.
    toolBar.findChild<QToolButton*>(QStringLiteral("Reset"))->click();
    EXPECT_EQ(YearBox("FromYear").value(), 1930);
    EXPECT_TRUE(swap->isEnabled());
}

TEST_F(ReportLoaderTest, KeysReachTheLibraryWhileItsHostIsActiveInTheActiveWindow)
{
    // Set before the form is shown, so that its first field can take the focus, which the ASSERT
    // below relies on.
    QApplication::setActiveWindow(&frame);
    Show(QOR_REPORTDEMO_V3);
    QSpinBox& fromYear = YearBox("FromYear");
    ASSERT_EQ(QApplication::focusWidget(), &fromYear);
    const auto pressF5 = [&fromYear] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        // sendEvent delivers at once, through the application's event filters, so the value can be
        // checked on the next line.
        QApplication::sendEvent(&fromYear, &press);
    };
    fromYear.setValue(1940);
    pressF5();
    // F5 resets the form: the 1940 set before goes back to 1930. The key event itself is the only
    // thing that could have changed it.
    EXPECT_EQ(fromYear.value(), 1930);
    // Alt with a character goes as the dialog character.
    fromYear.setValue(1940);
    QKeyEvent altR(QEvent::KeyPress, Qt::Key_R, Qt::AltModifier, QStringLiteral("r"));
    QApplication::sendEvent(&fromYear, &altR);
    EXPECT_EQ(fromYear.value(), 1930);

    QWidget other;
    other.show();
    // The spin box still gets the key event, but its window is no longer the active one. The
    // library must not see the key, so 1940 stays.
    QApplication::setActiveWindow(&other);
    fromYear.setValue(1940);
    pressF5();
    EXPECT_EQ(fromYear.value(), 1940);
}

TEST_F(ReportLoaderTest, LibrariesWithMinorVersion0OrVersion1GetNoToolButtons)
{
    for (const char* built : {QOR_REPORTDEMO_V3_NOBUTTONS, QOR_REPORTDEMO_V1}) {
        Show(built);
        EXPECT_TRUE(ToolButtonNames(toolBar).isEmpty()) << built;
        // Unloaded within the loop, so the second build starts without a form or buttons of the
        // first.
        loader.UnloadPluginDll();
    }
}

TEST_F(ReportLoaderTest, AVersion1LibraryIsMovedIntoThePanelReadyAtOnceAndTabbedByItsIndexes)
{
    QSignalSpy ready(&loader, &TZVReportLoader::ReadyChanged);
    Show(QOR_REPORTDEMO_V1);
    EXPECT_EQ(loader.MajorVersion(), 1);
    EXPECT_EQ(loader.MinorVersion(), 0);
    // Exactly one signal, and it says ready, although the user has entered nothing yet.
    ASSERT_EQ(ready.size(), 1);
    EXPECT_TRUE(ready.first().at(0).toBool());
    EXPECT_EQ(loader.FormWindow()->parentWidget(), &panel);
    // The form stops being a window of its own once it is a child of the panel.
    EXPECT_FALSE(loader.FormWindow()->isWindow());
    EXPECT_EQ(loader.QueryName(), QStringLiteral("PatientsByBirthYear"));
    EXPECT_EQ(loader.GetParamList(loader.QueryName()), QStringLiteral("FromYear=1930\r\nToYear=2020\r\nSex=A"));
    // No value means that this library gives no record file, which differs from an empty file
    // name.
    EXPECT_EQ(loader.GetRecordName(), std::nullopt);

    // The sentinels beside the form lead to its last and first tab stop.
    QApplication::setActiveWindow(&frame);
    panel.findChild<QWidget*>(QStringLiteral("b"))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Sex"));
    panel.findChild<QWidget*>(QStringLiteral("a"))->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("FromYear"));
}

TEST_F(ReportLoaderTest, UnloadingRemovesTheLibrarysWidgetsAndTheLibrary)
{
    const int before = PluginMappings();
    Show(QOR_REPORTDEMO_V3);
    EXPECT_GT(PluginMappings(), before);
    // A QPointer turns null when its widget is destroyed, so the test can ask about the form after
    // unloading without touching freed memory.
    const QPointer<QWidget> form = loader.FormWindow();
    loader.UnloadPluginDll();
    EXPECT_TRUE(form.isNull());
    // The count is back where it began, so the mapping is gone along with the form. The form has
    // to go first, since its destructor may be code of the library.
    EXPECT_EQ(PluginMappings(), before);
    EXPECT_EQ(loader.MajorVersion(), 0);
    EXPECT_TRUE(loader.FileName().isEmpty());
    EXPECT_FALSE(loader.HasWindow());
}

TEST_F(ReportLoaderTest, ALibraryWithoutUnloadFormLosesItsFormWhenUnloaded)
{
    Show(QOR_REPORTDEMO_V1);
    const QPointer<QWidget> form = loader.FormWindow();
    loader.CloseForm();
    EXPECT_FALSE(loader.HasWindow());
    // Closing only makes the loader let go of the form. The widget itself lives on until the
    // library is unloaded.
    EXPECT_FALSE(form.isNull());
    loader.UnloadPluginDll();
    EXPECT_TRUE(form.isNull());
}

TEST_F(ReportLoaderTest, LibrariesThatDoNotVerifyAreRefusedAndNeverLoaded)
{
    const QByteArray library = ReadFile(QStringLiteral(QOR_REPORTDEMO_V3));
    const QByteArray signature = ReadFile(QStringLiteral(QOR_REPORTDEMO_V3) + QStringLiteral(".sig"));
    QByteArray tampered = library;
    // Flips the lowest bit of the middle byte. The size stays the same, so only a check of the
    // content can tell the copies apart.
    tampered[tampered.size() / 2] = char(tampered[tampered.size() / 2] ^ 0x01);
    struct Case {
        const char* name;
        QByteArray content;
        QByteArray signature;
    };
    // The second case carries a well-formed signature of exactly this content, made with a key the
    // loader was not given. The last two differ in having no signature file and having an empty
    // one.
    const Case cases[] = {
        {"tampered", tampered, signature},
        {"signed by another key", library, SignWithSeed(library, FromHexFile(QOR_REPORTDEMO_OTHER_KEY))},
        {"unsigned", library, QByteArray()},
        {"empty signature", library, QByteArray("")},
    };
    const int before = PluginMappings();
    for (const Case& test : cases) {
        dialogs.AnswerMessage(mrOk);
        EXPECT_FALSE(loader.LoadPluginDll(Place(test.content, test.signature))) << test.name;
        ASSERT_FALSE(dialogs.Calls().empty()) << test.name;
        EXPECT_EQ(dialogs.Calls().back().text, kSignatureRefused) << test.name;
        EXPECT_EQ(dialogs.Calls().back().type, MsgDlgType::mtError) << test.name;
        EXPECT_EQ(loader.MajorVersion(), 0) << test.name;
        // An unchanged count shows that the refused file was not left mapped in memory.
        EXPECT_EQ(PluginMappings(), before) << test.name;
        // Showing a form after a refusal must do nothing, with no further message box, as one
        // answer is queued for each case.
        loader.ShowForm(1);
        EXPECT_FALSE(loader.HasWindow()) << test.name;
    }
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST_F(ReportLoaderTest, AMissingFileOrOneThatIsNoLibraryCannotBeLoaded)
{
    const QByteArray garbage("not a library");
    // The garbage is signed with the test seed, so it passes the signature check and fails only
    // when it is opened as a library. That is why the message is the one about loading and not
    // kSignatureRefused.
    const QString cases[] = {
        PluginSessionFolder() + QStringLiteral("/missing.so"),
        Place(garbage, SignWithSeed(garbage, FromHexFile(QOR_REPORTDEMO_TEST_SEED))),
    };
    for (const QString& fileName : cases) {
        dialogs.AnswerMessage(mrOk);
        EXPECT_FALSE(loader.LoadPluginDll(fileName)) << fileName.toStdString();
        ASSERT_FALSE(dialogs.Calls().empty());
        EXPECT_EQ(dialogs.Calls().back().text, QStringLiteral("Can´t load the DLL.")) << fileName.toStdString();
        EXPECT_EQ(loader.MajorVersion(), 0);
    }
}

TEST_F(ReportLoaderTest, AFailingLibraryIsReportedAndLeavesNoFiles)
{
    // Queued before loading, because this library raises its message during LoadPluginDll, which
    // still returns true.
    dialogs.AnswerMessage(mrOk);
    loader.SetDebugLog(true);
    ASSERT_TRUE(loader.LoadPluginDll(PlaceBuilt(QOR_FAULTY_REPORT_PLUGIN)));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().back().text, QStringLiteral("Check string format. Ansi or Unicode comiled DLL"));

    loader.ShowForm(1);
    EXPECT_FALSE(loader.HasWindow());
    // A failed GUID call throws, while the calls in the table below report through a message box
    // and return an empty result.
    EXPECT_THROW(loader.GetGUID(), Exception);

    // Listed after loading, so the placed library and its signature are part of the list. A
    // difference at the end can then only be a file that a failed call left behind or took away.
    const QStringList filesBefore = QDir(PluginSessionFolder()).entryList(QDir::Files);
    struct Case {
        const char* name;
        std::function<bool()> failed;
        QString message;
        MsgDlgType type;
    };
    const Case cases[] = {
        {"parameters", [&] { return loader.GetParamList(QStringLiteral("Patients")).isEmpty(); },
         QStringLiteral("Can´t load report parameters."), MsgDlgType::mtError},
        {"record name", [&] { return !loader.GetRecordName().has_value(); }, QStringLiteral("Can´t load report recordname."),
         MsgDlgType::mtError},
        {"empty extra record", [&] { return loader.GetXRecord(QStringLiteral("Criteria")) == nullptr; },
         QStringLiteral("No report Record was generated!"), MsgDlgType::mtInformation},
    };
    for (const Case& test : cases) {
        // One answer for each case; AllAnswersUsed at the end would fail if a call stayed silent.
        dialogs.AnswerMessage(mrOk);
        EXPECT_TRUE(test.failed()) << test.name;
        EXPECT_EQ(dialogs.Calls().back().text, test.message) << test.name;
        EXPECT_EQ(dialogs.Calls().back().type, test.type) << test.name;
    }
    EXPECT_EQ(QDir(PluginSessionFolder()).entryList(QDir::Files), filesBefore);
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST(ConfiguredReportPluginKey, IsThePinnedKeyOfTheMachineOrNone)
{
    // The registry file lies in a temporary folder, so the machine's real settings are neither
    // read nor changed.
    const QTemporaryDir folder;
    Registry machine(folder.filePath(QStringLiteral("registry.xml")));
    // With nothing written the key is empty. Once written, the same bytes come back unchanged.
    EXPECT_TRUE(ConfiguredReportPluginKey(machine).isEmpty());
    const QByteArray key = FromHexFile(QOR_REPORTDEMO_TEST_KEY);
    machine.WriteBinary(QString::fromLatin1(kReportPluginKey), QString::fromLatin1(kReportPluginPublicKey), key);
    EXPECT_EQ(ConfiguredReportPluginKey(machine), key);
}

} // namespace
} // namespace qor
