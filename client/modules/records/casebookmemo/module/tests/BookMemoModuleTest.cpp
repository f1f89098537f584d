/*
 * Checks the casebook note module from the outside: the actions, menu items and navigator item it
 * offers, the frame it makes for a command, what it renders for the journal and the preview, and
 * how saved settings take effect. Menu items send commands as text, which a handler collects and
 * the test parses back. Rendering writes into an IDataRow, so CollectedRow stands in for a journal
 * row and keeps the items in the order they came. Each test runs once for each backend.
 */
#include "BookMemoCasebookFixture.h"
#include "BookMemoSettings.h"
#include "BookMemoSettingsFrame.h"
#include "DataRowPreViewRich.h"
#include "IDataRow.h"
#include "PanelHead.h"
#include "QtPrinters.h"
#include "RichViewStyle.h"
#include "ZVActionManager.h"
#include "ZVTreeNavigator.h"
#include "frmBookMemoEditRV.h"
#include "frmBookMemoMini.h"
#include "frmBookMemoOverView.h"
#include "frmBookMemoView.h"

#include <QAction>
#include <QMenu>
#include <QTextBrowser>
#include <QTextDocumentFragment>

namespace qor {
namespace {

// The items a note renders for the journal.
class CollectedRow final : public IDataRow {
public:
    explicit CollectedRow(int dataRowId) : m_dataRowId(dataRowId) {}
    int GetDataRowID() const override { return m_dataRowId; }
    // Formatting is dropped, so rich and plain items can be compared by their text in one list.
    void AddRichItem(const QString& caption, int level, const QTextDocumentFragment& view) override
    {
        items.append({caption, level, view.toPlainText()});
    }
    void AddTextItem(const QString& caption, int level, const QString& text) override { items.append({caption, level, text}); }

    struct Item {
        QString caption;
        int level;
        QString text;
    };
    QList<Item> items;

private:
    int m_dataRowId;
};

// Adds nothing to the fixture; the type gives these tests a suite name of their own to be
// instantiated under.
class BookMemoModuleTest : public test::BookMemoCasebookTest {};

TEST_P(BookMemoModuleTest, TheModuleOffersItsActionsOnlyInACasebookAndItsMenuItemsRunThem)
{
    EXPECT_EQ(m_module->ModuleID(), TModuleID::miBookMemo);
    EXPECT_EQ(m_module->ModuleContexts(), 38u);
    EXPECT_EQ(m_module->Caption(), "Casebook note");
    // A container other than a casebook gets a null manager, not an empty one, so callers have to
    // test for it.
    EXPECT_NE(m_module->GetActionManager(ContainerType::ctCasebook), nullptr);
    EXPECT_EQ(m_module->GetActionManager(ContainerType::ctUser), nullptr);
    EXPECT_EQ(m_module->GetActionManager(ContainerType::ctPatientAdm), nullptr);
    EXPECT_EQ(m_module->OverviewAction().text(), "Casebook notes");
    EXPECT_EQ(m_module->OverviewAction().toolTip(), "Casebook notes overview");
    EXPECT_EQ(m_module->NewAction().toolTip(), "New casebook note");
    EXPECT_EQ(m_module->NewAction().property("Category").toString(), "catNew");
    EXPECT_EQ(m_module->GetMiniDefaultSize("0"), QSize(380, 90));

    QStringList commands;
    m_module->SetOnExecuteCommand([&commands](QObject*, const QString& text) { commands.append(text); });
    // The items are found by object name, so renaming one in the menu needs the same change here.
    m_module->MenuCreate().findChild<QAction*>("miNewCasebookNote")->trigger();
    m_module->MenuVisa().findChild<QAction*>("miCasebookNoteOverview")->trigger();
    ASSERT_EQ(commands.size(), 2);
    // Parsing the text back checks that the command survives the round trip, which comparing
    // strings wouldn't show. The order in the list is the order of the two triggers.
    TZVOpenModuleCommand first;
    first.Parse(commands[0]);
    EXPECT_EQ(first.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(first.ParamCommand().ViewState(), TViewState::vsNew);
    TZVOpenModuleCommand second;
    second.Parse(commands[1]);
    EXPECT_EQ(second.GetCommand(), TModuleCommand::mcOverView);
}

TEST_P(BookMemoModuleTest, OneNavigatorItemUnderCasebookCarriesBothActionsAndTheImageIsTheNewActionsPlainOne)
{
    TZVCustomTreeNavigator navigator;
    // The group has to exist before the module adds its item, because the item is placed under it.
    navigator.AddGroup(ngCasebook);
    TZVNavigatorItem* item = m_module->AddNavigatorItems(&navigator, ContainerType::ctCasebook);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetGroupID(), int(ngCasebook));
    EXPECT_EQ(item->GetModuleID(), ModuleIDToInt(TModuleID::miBookMemo));
    // Addresses are compared: the navigator must carry the module's own action objects, so that a
    // change to an action shows there as well.
    EXPECT_EQ(item->GetOverviewAction(), &m_module->OverviewAction());
    EXPECT_EQ(item->GetNewAction(), &m_module->NewAction());
    EXPECT_EQ(item->GetTag(), 0);
    EXPECT_EQ(item->text(0), "Casebook notes") << "the overview action's caption";

    const TModuleImage image = m_module->GetModuleImage(QStringLiteral("New"));
    ASSERT_NE(image.list, nullptr);
    EXPECT_EQ(image.index, TZVBookMemoData::kActionImageIndex) << "the image before the module overlay";
    EXPECT_FALSE(image.Icon().isNull());
}

TEST_P(BookMemoModuleTest, EachCommandKindMakesItsFrameAndOthersNone)
{
    const int row = AddNote("Visit", "Feels well.");
    // One command and the class it must lead to; a null class name means that the module makes no
    // frame for that kind.
    struct Case {
        TModuleCommand kind;
        TViewState viewState;
        const char* className;
    };
    const Case cases[] = {
        {TModuleCommand::mcMini, TViewState::vsNone, "qor::TfrmBookMemoMini"},
        {TModuleCommand::mcSettings, TViewState::vsNone, "qor::TZVBookMemoSettingsFrame"},
        {TModuleCommand::mcOverView, TViewState::vsNone, "qor::TfrmBookMemoOverView"},
        {TModuleCommand::mcNew, TViewState::vsNew, "qor::TfrmBookMemoEditRV"},
        {TModuleCommand::mcEdit, TViewState::vsEdit, "qor::TfrmBookMemoEditRV"},
        {TModuleCommand::mcView, TViewState::vsView, "qor::TfrmBookMemoView"},
        {TModuleCommand::mcPreView, TViewState::vsNone, "qor::TfrmDataRowPreViewRich"},
        {TModuleCommand::mcPopUp, TViewState::vsNone, nullptr},
        {TModuleCommand::mcGetPatient, TViewState::vsNone, nullptr},
    };
    for (const Case& c : cases) {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miBookMemo));
        command.SetCommand(c.kind);
        command.ParamCommand().SetViewState(c.viewState);
        command.ParamCommand().SetDataRowID(row);
        // Starts as null for each case, so a kind the module doesn't handle is recognised by the
        // pointer staying null.
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(&m_owner, frame, command);
        SCOPED_TRACE(int(c.kind));
        if (!c.className) {
            EXPECT_EQ(frame, nullptr);
            continue;
        }
        ASSERT_NE(frame, nullptr);
        // The meta-object gives the class actually created, with its namespace, although the
        // pointer is a plain QWidget. The text is compared, not the pointer.
        EXPECT_STREQ(frame->metaObject()->className(), c.className);
        // Deleting the frame also takes it off its parent, so frames don't pile up in the owner
        // from case to case.
        delete frame;
    }
}

TEST_P(BookMemoModuleTest, TheJournalGetsTheTitleThenEachKeywordAndNothingOfAMissingRow)
{
    const int row = AddNote("Check-up", "Blood pressure normal.");
    CollectedRow target(row);
    m_module->RenderDataRowPreview(target);
    // Two items for a note with one keyword: the title at head level under the module's caption,
    // then the keyword's text under its name. AddNote files its text under the keyword "Status".
    ASSERT_EQ(target.items.size(), 2);
    EXPECT_EQ(target.items[0].caption, "Casebook note");
    EXPECT_EQ(target.items[0].level, kDataRowHeadLevel);
    EXPECT_EQ(target.items[0].text, "Check-up");
    EXPECT_EQ(target.items[1].caption, "Status");
    EXPECT_EQ(target.items[1].text, "Blood pressure normal.");

    // An id well above the one just stored finds no note. The row then stays empty: not even the
    // caption is added.
    CollectedRow missing(row + 1000);
    m_module->RenderDataRowPreview(missing);
    EXPECT_TRUE(missing.items.isEmpty());
}

TEST_P(BookMemoModuleTest, SavedNoteSettingsChangeTheSharedFontsAtTheModulesNotification)
{
    const int body = RichViewStyle().RVStyle().FindTextStyle("KeyWord_Text");
    // The index is used to read and write the style sheet below, so the test ends here if the
    // style isn't found by name.
    ASSERT_GE(body, 0);
    const RichTextStyle before = RichViewStyle().RVStyle().TextStyle(body);
    // A copy: the larger font goes into the stored settings while the shared style sheet keeps the
    // old size.
    RichStyleSheet stored = RichViewStyle().RVStyle();
    RichTextStyle bigger = before;
    bigger.pointSize = before.pointSize + 5;
    stored.SetTextStyle(body, bigger);
    TZVBookMemoSettings(m_frameData.Settings()).SaveFontStyles(stored);
    TZVBookMemoSettings(m_frameData.Settings()).SetKeyWordValueIndent(300);

    // Saving alone changes nothing on screen. The module reads the settings when it is notified,
    // and just then the size goes up by 5 and the indent becomes 300.
    EXPECT_EQ(RichViewStyle().RVStyle().TextStyle(body).pointSize, before.pointSize);
    m_module->DoModuleNotify(kBookMemoSettingsSaved);
    EXPECT_EQ(RichViewStyle().RVStyle().TextStyle(body).pointSize, before.pointSize + 5);
    EXPECT_EQ(m_module->Indents().keywordValueIndent, 300);
    // The style sheet is shared beyond this test, so the old font is put back. The checks since
    // the change are EXPECTs, which don't leave the function, so this line is reached even when
    // one fails.
    RichViewStyle().RVStyle().SetTextStyle(body, before);
}

TEST_P(BookMemoModuleTest, ThePreviewShowsTheNoteAndHandsBackItsRow)
{
    const int row = AddNote("Follow-up", "Wound healing.");
    TfrmDataRowPreViewRich preview;
    // One call does both jobs: it fills the preview and returns the loaded note, which the caller
    // then owns.
    const std::unique_ptr<TCaseBookNote> note = m_module->LoadNotePreview(preview, row);
    EXPECT_EQ(note->DataRowID(), row);
    EXPECT_EQ(note->Title(), "Follow-up");
    const QString text = preview.RichView()->toPlainText();
    EXPECT_TRUE(text.contains("Follow-up")) << text.toStdString();
    EXPECT_TRUE(text.contains("Wound healing.")) << text.toStdString();
    // The header names the module with its image; the title stands in the text.
    EXPECT_EQ(preview.Head()->GetColumn(TfrmDataRowPreViewRich::CaptionColumn)->Text(), "Casebook note");
    EXPECT_EQ(preview.Head()->ImageIndex(), m_module->OrgImageIndex());
    EXPECT_TRUE(preview.Head()->HasImage());
}

INSTANTIATE_TEST_SUITE_P(Backends, BookMemoModuleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
