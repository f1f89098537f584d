/*
 * Tests the parts of the frame data that work without a server: no test here starts a session.
 * Fixtures that need a frame data own one as a member; googletest builds a new fixture for each
 * test and destroys it before the next, which keeps to the rule of one frame data per process. The
 * override cursor and the clipboard outlive a fixture, so their fixtures clean them up in
 * TearDown. Containers, modules, catalog and link lists are fakes whose addresses or recorded
 * calls show where an answer came from.
 */
#include "IModuleCatalog.h"
#include "QtPrinters.h"
#include "XmlError.h"
#include "XmlNode.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

// The framework's data module is opaque to the frame data: the tests hand it modules of their own,
// known to the frame data by their address only.
struct TestModule {
    TModuleID moduleId;
};

// The result is only an address to compare or pass on. Calling a member through it would be
// undefined, since no TZVdaModule stands behind it.
TZVdaModule* Module(TestModule& module)
{
    return reinterpret_cast<TZVdaModule*>(&module);
}

// The way back from Module(), valid only for references that came from there; FakeCatalog uses it
// to read the id.
const TestModule& TestModuleOf(const TZVdaModule& module)
{
    return reinterpret_cast<const TestModule&>(module);
}

// --- The process's frame data ---

TEST(FrameDataInstanceTest, IsReachableWhileItLivesAndThereIsOnlyOne)
{
    // Also fails when an earlier test in the process has left a frame data behind.
    EXPECT_EQ(FrameData(), nullptr);
    {
        TZVFrameData frameData;
        EXPECT_EQ(FrameData(), &frameData);
        // The failed construction must not unregister the first object, which the next line
        // checks.
        EXPECT_THROW(TZVFrameData second, Exception);
        EXPECT_EQ(FrameData(), &frameData);
    }
    EXPECT_EQ(FrameData(), nullptr);
}

TEST(FrameDataInstanceTest, ReplacedSettingsAreFreed)
{
    TZVFrameData frameData;
    auto first = std::make_unique<TRegItem>(QStringLiteral("settings"));
    // The raw pointer stays good when the tree is handed over, because moving the unique_ptr does
    // not move the items.
    TRegItem* child = first->Add(std::make_unique<TRegItem>(QStringLiteral("dbUser")));
    frameData.SetSettings(std::move(first));
    EXPECT_EQ(frameData.Settings()->Find(QStringLiteral("dbUser")), child);
    frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("other")));
    // The first tree is gone by now and child with it, so only the new tree is looked at.
    EXPECT_EQ(frameData.Settings()->Name(), QStringLiteral("other"));
}

// Goes from the default colours to those of a tree and back, so both branches of SetSettings are
// run.
TEST(FrameDataInstanceTest, TheColourSchemaFollowsTheFramesetSettings)
{
    TZVFrameData frameData;
    EXPECT_EQ(frameData.FramesetColor().GetColorSchema(), TColorSchema::csQor);

    auto root = std::make_unique<TRegItem>(QStringLiteral("settings"));
    bool created = true;
    // The values go into the tree before SetSettings, which reads them while it builds the new
    // colour object. Both differ from the defaults, csQor and True, so a value that was not taken
    // over would show.
    root->FindOrAdd(QStringLiteral("dbUser\\Frameset\\ColorSchema"), created)->SetValue(int(TColorSchema::csWindow));
    created = true;
    root->FindOrAdd(QStringLiteral("dbUser\\Frameset\\UseTablColor"), created)->SetValue(0);
    frameData.SetSettings(std::move(root));
    EXPECT_EQ(frameData.FramesetColor().GetColorSchema(), TColorSchema::csWindow);
    EXPECT_FALSE(frameData.FramesetColor().GetUseTableColor());

    // Without a tree there are no frameset settings to read, and the newly built colour object
    // keeps its defaults.
    frameData.SetSettings(nullptr);
    EXPECT_EQ(frameData.FramesetColor().GetColorSchema(), TColorSchema::csQor);
    EXPECT_TRUE(frameData.FramesetColor().GetUseTableColor());
}

// --- Module access ---

TEST(ModuleAccessTest, ServerLevelsMapToAccessBits)
{
    // Levels 1 to 3 build on each other: 4, then 12 = 4 + 8, then 60 = 4 + 8 + 16 + 32. Level 0
    // gives the separate bit 2, and a level outside 0 to 3 gives 1, tried on both sides of the
    // range.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 4}, {2, 12}, {3, 60}, {4, 1}, {-1, 1}, {255, 1}};
    for (const auto& [level, bits] : cases)
        EXPECT_EQ(ModuleAccessOfLevel(level), bits) << "level " << level;
}

// --- The wait cursor ---

class WaitCursorTest : public ::testing::Test {
protected:
    // The override cursor belongs to the application, so one left over would change the next test.
    // ResetWait comes first, so that the frame data gives back its own cursor and forgets it; the
    // loop then removes those a test has set itself.
    void TearDown() override
    {
        m_frameData.ResetWait();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    // The null check comes first because Qt returns no cursor while none is set.
    static bool ShowsWaitCursor()
    {
        return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }

    TZVFrameData m_frameData;
};

// The count goes 1, 2, 1, 0 while only the first BeginWait sets a cursor. The null at the end
// shows that the second one did not stack another.
TEST_F(WaitCursorTest, NestedWaitsRestoreTheCursorWhenTheLastEnds)
{
    m_frameData.BeginWait();
    m_frameData.BeginWait();
    EXPECT_TRUE(ShowsWaitCursor());
    m_frameData.EndWait();
    EXPECT_EQ(m_frameData.BusyCount(), 1);
    EXPECT_TRUE(ShowsWaitCursor());
    m_frameData.EndWait();
    EXPECT_EQ(m_frameData.BusyCount(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// An unmatched EndWait must not be owed: if the count went to -1, the next BeginWait would bring
// it to 0 instead of 1.
TEST_F(WaitCursorTest, EndWaitNeverGoesBelowZero)
{
    m_frameData.EndWait();
    EXPECT_EQ(m_frameData.BusyCount(), 0);
    m_frameData.BeginWait();
    EXPECT_EQ(m_frameData.BusyCount(), 1);
    EXPECT_TRUE(ShowsWaitCursor());
}

// Three waits have set a single cursor, so one restore must leave no override cursor.
TEST_F(WaitCursorTest, ResetWaitEndsEveryWait)
{
    for (int wait = 0; wait < 3; ++wait)
        m_frameData.BeginWait();
    m_frameData.ResetWait();
    EXPECT_EQ(m_frameData.BusyCount(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// BeginWait still counts but sets nothing, so the EndWait that reaches 0 has nothing to restore.
// An unconditional restore would take away the cross cursor.
TEST_F(WaitCursorTest, ACursorSetAlreadyIsNeitherReplacedNorRestored)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    m_frameData.BeginWait();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    m_frameData.EndWait();
    // ASSERT rather than EXPECT, since the next line dereferences the pointer.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
}

// --- The exchange clipboard ---

class ExchangeClipboardTest : public ::testing::Test {
protected:
    // The clipboard is shared by the whole process, so it is cleared on both sides of a test: no
    // data comes in from before, and none stays behind.
    void SetUp() override { QGuiApplication::clipboard()->clear(); }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // Reads the raw bytes past the document parser; they are empty when the clipboard does not
    // have the format.
    static QByteArray ClipboardBytes()
    {
        return QGuiApplication::clipboard()->mimeData()->data(TZVFrameData::GetExchangeClipboardFormat());
    }
};

// The name is spelled out here because the other tests take it from the same function for writing
// and reading, and would not notice a change.
TEST_F(ExchangeClipboardTest, TheFormatIsTheExchangeMimeType)
{
    EXPECT_EQ(TZVFrameData::GetExchangeClipboardFormat(), QStringLiteral("application/x-qor-cf-zv-xml-exchange"));
}

// The name has letters outside ASCII, so a wrong encoding on either side would change it. The
// bytes are compared as well, because a mistake made alike in writing and reading would cancel out
// in the round trip.
TEST_F(ExchangeClipboardTest, ADocumentMakesTheRoundTripAsUtf8)
{
    ModuleDataExchange::TXMLQorModuleDataExchange document = ModuleDataExchange::NewQorModuleDataExchange();
    document.OwnerDocument().DeclareUtf8Encoding();
    document.Party().Patient().SetName(QStringLiteral("Öberg, Märta"));
    TZVFrameData::CopyExchangeDataToClipboard(document);

    ASSERT_TRUE(TZVFrameData::ClipboardHasExchangeData());
    EXPECT_EQ(ClipboardBytes(), document.OwnerDocument().ToBytes());
    EXPECT_FALSE(ClipboardBytes().endsWith('\0'));
    std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> pasted = TZVFrameData::GetExchangeDataFromClipboard();
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(pasted->Party().Patient().Name(), QStringLiteral("Öberg, Märta"));
}

// Puts the data on the clipboard directly, since the text with its trailing zeros has to come from
// outside the copy function.
TEST_F(ExchangeClipboardTest, ZeroBytesAfterTheTextAreLeftOut)
{
    auto* data = new QMimeData;
    // The length is given because QByteArray would otherwise stop at the first zero: 73 characters
    // of text and 3 zeros make 76.
    data->setData(TZVFrameData::GetExchangeClipboardFormat(),
                  QByteArray("<QorModuleDataExchange><Type>ClipBoardCopy</Type></QorModuleDataExchange>\0\0\0", 76));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> pasted = TZVFrameData::GetExchangeDataFromClipboard();
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(pasted->Type(), QStringLiteral("ClipBoardCopy"));
}

// Setting clipboard data replaces all of it, so the copy function has to carry the existing text
// over.
TEST_F(ExchangeClipboardTest, TheClipboardsOtherFormatsAreKept)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("plain text"));
    TZVFrameData::CopyExchangeDataToClipboard(QByteArray("<QorModuleDataExchange/>"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("plain text"));
    EXPECT_EQ(ClipboardBytes(), QByteArray("<QorModuleDataExchange/>"));
}

// Checks both halves: no exchange format appears, and the text that was there is not cleared.
TEST_F(ExchangeClipboardTest, NoBytesPlaceNothing)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    TZVFrameData::CopyExchangeDataToClipboard(QByteArray());
    EXPECT_FALSE(TZVFrameData::ClipboardHasExchangeData());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

// The text looks like an exchange document, but only the format decides, not the content.
TEST_F(ExchangeClipboardTest, WithoutExchangeDataThereIsNoDocument)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("<QorModuleDataExchange/>"));
    EXPECT_FALSE(TZVFrameData::ClipboardHasExchangeData());
    EXPECT_EQ(TZVFrameData::GetExchangeDataFromClipboard(), std::nullopt);
}

TEST_F(ExchangeClipboardTest, UnsafeOrBrokenDataIsRefused)
{
    // In order: a well-formed document with the wrong root element, a document type that declares
    // an external entity, and a root element that is not closed.
    const QByteArray cases[] = {
        "<OtherDocument/>",
        "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><QorModuleDataExchange>&e;</QorModuleDataExchange>",
        "<QorModuleDataExchange>",
    };
    for (const QByteArray& bytes : cases) {
        // Copying takes the bytes as they are; the refusal comes when they are read.
        TZVFrameData::CopyExchangeDataToClipboard(bytes);
        EXPECT_THROW(TZVFrameData::GetExchangeDataFromClipboard(), XmlError) << bytes.constData();
    }
}

// --- Containers, modules and link lists ---

class FakeContainer final : public IFramesetContainer {
public:
    // The party carries all that the container lookups can ask for: journal type, patient id and
    // patient name. Modules are optional, so a container can also stand for one without any.
    FakeContainer(int journalTypeId, int patientId, const QString& patientName, QList<TZVdaModule*> modules = {})
        : m_modules(std::move(modules))
    {
        m_party.SetJournalTypeID(journalTypeId);
        m_party.Patient().SetID(patientId);
        m_party.Patient().SetName(patientName);
    }

    ContainerType Kind() const override { return ContainerType::ctCasebook; }
    QList<TZVdaModule*> Modules() const override { return m_modules; }
    bool ConfirmWorkingDate(TZVParty&) override { return true; }
    const TZVParty& Party() const override { return m_party; }
    // Only records the text, so a test can tell which container a command reached.
    void ExecuteCommand(const QString& commandText) override { commands.append(commandText); }

    QStringList commands;

private:
    TZVParty m_party;
    QList<TZVdaModule*> m_modules;
};

// Knows the single module number 4; other numbers give "" and 0, the same answers the frame data
// gives without a catalog.
class FakeCatalog final : public IModuleCatalog {
public:
    TModuleID ModuleIdOf(const TZVdaModule& module) const override { return TestModuleOf(module).moduleId; }
    QString ModuleName(int moduleNumber) const override { return moduleNumber == 4 ? QStringLiteral("Lab") : QString(); }
    int ModuleContexts(int moduleNumber) const override { return moduleNumber == 4 ? 50 : 0; }
};

// Has no content, because the tests tell the lists apart by address.
class FakeLinkList final : public IDataRowLinkList {
public:
    int Count() const override { return 0; }
    void Clear() override {}
};

class ContainerTest : public ::testing::Test {
protected:
    // Sets the handlers as the main window would. The index is captured by value, since the
    // handler is called after this method has returned; it is not checked, so a test can pass one
    // outside the list.
    void UseContainers(int activeIndex)
    {
        m_frameData.SetOnGetContainers([this] {
            return QList<IFramesetContainer*>{&m_myWork, &m_lindqvist, &m_oberg, &m_lindqvistAgain};
        });
        m_frameData.SetOnGetActiveContainerIndex([activeIndex] { return activeIndex; });
    }

    TestModule m_lab{TModuleID::miLab};
    TestModule m_diagnose{TModuleID::miDiagnose};
    TestModule m_warning{TModuleID::miWarning};
    // The position in the list makes this one my work: it reports the same kind as the others. Its
    // patient id is set, so leaving it out of the open patients cannot be due to a missing
    // patient.
    FakeContainer m_myWork{0, 11, QStringLiteral("Kjærgaard, Søren"), {Module(m_lab), Module(m_diagnose)}};
    FakeContainer m_lindqvist{1, 21, QStringLiteral("Lindqvist, Björn"), {Module(m_warning), Module(m_lab)}};
    FakeContainer m_oberg{2, 22, QStringLiteral("Öberg, Märta Åsa")};
    // A second container for patient 21 under another journal type, to show that a patient is
    // listed once.
    FakeContainer m_lindqvistAgain{3, 21, QStringLiteral("Lindqvist, Björn")};
    FakeCatalog m_catalog;
    // Declared last and so destroyed first, while the containers and the catalog it points to
    // still exist.
    TZVFrameData m_frameData;
};

// Before login there are no handlers: indexes are -1, lists are empty and the journal type is 0.
// The command and the notification only have to return without effect.
TEST_F(ContainerTest, WithoutHandlersEveryAnswerIsEmpty)
{
    EXPECT_TRUE(m_frameData.GetContainers().isEmpty());
    EXPECT_EQ(m_frameData.GetActiveContainerIndex(), -1);
    EXPECT_EQ(m_frameData.GetUserContainerIndex(), -1);
    EXPECT_TRUE(m_frameData.GetMainContainerModules().isEmpty());
    EXPECT_TRUE(m_frameData.GetActiveContainerModules().isEmpty());
    EXPECT_TRUE(m_frameData.GetOpenPatients().isEmpty());
    EXPECT_EQ(m_frameData.GetActiveJournalTypeID(), 0);
    m_frameData.ExecuteCommand(QStringLiteral("Journal:1:21#"));
    m_frameData.ShowNotification(QStringLiteral("text"), QStringLiteral("command"));
    EXPECT_TRUE(m_lindqvist.commands.isEmpty());
}

// The containers hold the patients 11, 21, 22 and 21. The first is skipped as my work and the
// second 21 is a repeat, which leaves 21 and 22 in the order of the list.
TEST_F(ContainerTest, OpenPatientsSkipMyWorkAndListEachPatientOnce)
{
    UseContainers(1);
    const QList<OpenPatient> patients = m_frameData.GetOpenPatients();
    ASSERT_EQ(patients.size(), 2);
    EXPECT_EQ(patients.at(0).patientId, 21);
    EXPECT_EQ(patients.at(0).name, QStringLiteral("Lindqvist, Björn"));
    EXPECT_EQ(patients.at(1).patientId, 22);
    EXPECT_EQ(patients.at(1).name, QStringLiteral("Öberg, Märta Åsa"));
}

// Index 2 is m_oberg, which has no modules. The main container's modules still come from container
// 0, so the two module lists must differ.
TEST_F(ContainerTest, TheActiveContainerGivesModulesJournalTypeAndRunsCommands)
{
    UseContainers(2);
    EXPECT_EQ(m_frameData.GetActiveContainerIndex(), 2);
    EXPECT_EQ(m_frameData.GetActiveJournalTypeID(), 2);
    EXPECT_EQ(m_frameData.GetMainContainerModules(), (QList<TZVdaModule*>{Module(m_lab), Module(m_diagnose)}));
    EXPECT_TRUE(m_frameData.GetActiveContainerModules().isEmpty());
    m_frameData.ExecuteCommand(QStringLiteral("Journal:2:22#NoMacro#"));
    EXPECT_EQ(m_oberg.commands, QStringList{QStringLiteral("Journal:2:22#NoMacro#")});
    EXPECT_TRUE(m_myWork.commands.isEmpty());
}

// The list has the indexes 0 to 3, so 7 finds no container; the journal type falls back to 0 and
// no container gets the command.
TEST_F(ContainerTest, AnActiveIndexOutsideTheListRunsNothing)
{
    UseContainers(7);
    m_frameData.ExecuteCommand(QStringLiteral("Journal:1:21#"));
    EXPECT_EQ(m_frameData.GetActiveJournalTypeID(), 0);
    for (const FakeContainer* container : {&m_myWork, &m_lindqvist, &m_oberg, &m_lindqvistAgain})
        EXPECT_TRUE(container->commands.isEmpty());
}

// Collecting both texts in one list also checks that they arrive in the right order.
TEST_F(ContainerTest, NotificationsGoToTheHandler)
{
    QStringList received;
    m_frameData.SetOnNotification([&received](const QString& text, const QString& command) { received << text << command; });
    m_frameData.ShowNotification(QStringLiteral("New lab result"), QStringLiteral("Journal:1:21#"));
    EXPECT_EQ(received, (QStringList{"New lab result", "Journal:1:21#"}));
}

// The active container 1 holds the miWarning module, yet it is not found, because the search
// covers container 0 alone. Without a catalog nothing can be found, since only the catalog can
// tell a module's id.
TEST_F(ContainerTest, FindModuleSearchesMyWorkOnly)
{
    UseContainers(1);
    EXPECT_EQ(m_frameData.FindModule(TModuleID::miLab), nullptr) << "no catalog yet";
    m_frameData.SetModuleCatalog(&m_catalog);
    EXPECT_EQ(m_frameData.FindModule(TModuleID::miDiagnose), Module(m_diagnose));
    EXPECT_EQ(m_frameData.FindModule(TModuleID::miWarning), nullptr) << "only in a casebook container";
}

// Asks for number 4 before and after the catalog is set, so the answers are seen to come from it.
// Number 77 shows that an unknown module reads the same as a missing catalog.
TEST_F(ContainerTest, ModuleNamesAndValuesComeFromTheCatalog)
{
    EXPECT_EQ(m_frameData.GetModuleName(4), QString());
    EXPECT_EQ(m_frameData.GetModuleValue(4), 0);
    m_frameData.SetModuleCatalog(&m_catalog);
    EXPECT_EQ(m_frameData.GetModuleName(4), QStringLiteral("Lab"));
    EXPECT_EQ(m_frameData.GetModuleValue(4), 50);
    EXPECT_EQ(m_frameData.GetModuleName(77), QString());
    EXPECT_EQ(m_frameData.GetModuleValue(77), 0);
}

TEST_F(ContainerTest, LinkListsByKind)
{
    EXPECT_EQ(m_frameData.GetLinkList(1), nullptr);
    auto clientLinks = std::make_unique<FakeLinkList>();
    auto systemLinks = std::make_unique<FakeLinkList>();
    // The addresses are taken before the lists are moved into the frame data, as the local
    // pointers are empty afterwards.
    IDataRowLinkList* client = clientLinks.get();
    IDataRowLinkList* system = systemLinks.get();
    m_frameData.SetLinkLists(std::move(clientLinks), std::move(systemLinks));
    EXPECT_EQ(m_frameData.GetLinkList(1), client);
    EXPECT_EQ(m_frameData.GetLinkList(2), system);
    // Asked with both lists in place, so nullptr here comes from the kind and not from a missing
    // list.
    for (int kind : {0, 3, -1})
        EXPECT_EQ(m_frameData.GetLinkList(kind), nullptr) << kind;
}

} // namespace
} // namespace qor::test
