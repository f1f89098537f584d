/*
 * Tests the address module with the fixture's address book, from the frame each command gets to
 * the preview, the card, editing, group maintenance and the download. Frames are opened through
 * Open, which builds a module command and lets the module choose the frame. Dialog answers are
 * queued on m_dialogs, so they have to be set before the click that raises the dialog. Stored
 * changes are checked by reading the register again, not by looking at the widgets.
 */
#include "ActionImage.h"
#include "AddressBookFixture.h"
#include "AddressCard.h"
#include "AddressPreview.h"
#include "AddressRegister.h"
#include "AddressSettings.h"
#include "Address_Data.h"
#include "ChildControls.h"
#include "DataSet.h"
#include "OpenModuleCommand.h"
#include "ModuleActionSummary.h"
#include "ModuleParamCommand.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ZVAddressGroup.h"
#include "ZVAddressListFrame.h"
#include "ZVAddressPropFrame.h"
#include "ZVAddressSettingsFrame.h"
#include "frmAddressEdit.h"
#include "frmAddressOverview.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// Looks the id up by name, so that the tests need no fixed ids. An unknown name gives -1, which
// the preview takes as no address.
int AddressIdOf(const QString& name)
{
    const auto all = CallAddressRegister(AddressFacade::GetAddresses, 0, true);
    return all->Locate(QStringLiteral("Name"), name) ? all->FieldByName(QStringLiteral("AddressID")).AsInteger() : -1;
}

// The test framework makes a new object for each test, so the module, its command hook and the
// owner widget are not shared between tests.
class AddressModuleTest : public test::AddressBookTest {
protected:
    // A plain user, who may change only personal groups; the test of unit groups changes to
    // another session itself.
    void SetUp() override { StartSessionAs(QStringLiteral("anna")); }

    // Makes the frame but does not start it: the tests call InitializeFrame or ActivatePage
    // themselves where they need a filled frame. The result stays null if the module has no frame
    // for the kind.
    QWidget* Open(TModuleCommand kind, TViewState viewState, const QList<std::pair<QString, int>>& params = {},
                  int dataRowId = -1)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miAddress));
        command.SetCommand(kind);
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(dataRowId);
        // Parameters travel as text, so the numbers are converted here and read back as numbers by
        // the frame.
        for (const auto& [name, value] : params)
            command.ParamCommand().ParamList().AddParam(name, QString::number(value));
        QWidget* frame = nullptr;
        m_module.CreateFrameForCommand(&m_owner, frame, command);
        return frame;
    }

    TZVAddressData m_module{nullptr};
    // Declared after the module and so destroyed before it, together with any child widget still
    // in it.
    QWidget m_owner;
};

TEST_F(AddressModuleTest, EachCommandKindGetsItsFrame)
{
    struct Case {
        TModuleCommand kind;
        // Null marks a kind for which the module has no frame.
        const char* className;
    };
    const Case cases[] = {
        {TModuleCommand::mcOverView, "qor::TfrmAddressOverview"},
        {TModuleCommand::mcNew, "qor::TfrmAddressEdit"},
        {TModuleCommand::mcEdit, "qor::TfrmAddressEdit"},
        {TModuleCommand::mcView, "qor::TfrmAddressEdit"},
        {TModuleCommand::mcSettings, "qor::TZVAddressSettingsFrame"},
        {TModuleCommand::mcPreView, "qor::TfrmPreViewRich"},
        {TModuleCommand::mcPopUp, nullptr},
    };
    for (const Case& c : cases) {
        // A stored address is passed because the preview's factory renders that row while the
        // frame is being made.
        QWidget* frame = Open(c.kind, TViewState::vsNone, {}, AddressIdOf(QStringLiteral("Apoteket Kronan")));
        if (!c.className) {
            EXPECT_EQ(frame, nullptr) << int(c.kind);
        } else {
            ASSERT_NE(frame, nullptr) << int(c.kind);
            // The meta object gives the class of the actual object, which the QWidget pointer does
            // not show.
            EXPECT_STREQ(frame->metaObject()->className(), c.className);
        }
        delete frame;
    }
}

TEST_F(AddressModuleTest, TheMainMenuCreatesAnAddressAndShowsTheOverview)
{
    QMenu* menu = m_module.GetMainMenu();
    ASSERT_NE(menu, nullptr);
    QStringList items;
    // Lists each item as menu/action, so the comparison covers the menu an action is in as well as
    // the order.
    for (QAction* entry : menu->actions())
        if (const QMenu* submenu = entry->menu())
            for (const QAction* item : submenu->actions())
                items << submenu->objectName() + u'/' + item->objectName();
    EXPECT_EQ(items, QStringList({"mnuCreate/act0BNewAddress", "mnuVisa/act0BViewAddress"}));
}

TEST_F(AddressModuleTest, TheActionsCarryTheirCategoriesHintsAndTheModuleImage)
{
    EXPECT_EQ(test::ActionSummaries(m_module.ModuleActions()),
              QStringList({"act0BNewAddress catNew New address", "act0BViewAddress catOverView Addresses overview"}));
    // The constructor keeps image 3 as the original while the overlay gives the action another
    // index, so the two numbers have to differ.
    EXPECT_EQ(m_module.OrgImageIndex(), 3) << "the new-address action's image before the module overlay";
    EXPECT_NE(ActionImageIndex(*m_module.ModuleActions().FindAction(QStringLiteral("act0BNewAddress"))), 3)
        << "the new action shows the overlaid image";
}

TEST_F(AddressModuleTest, ThePreviewLeavesBlankContactLinesOut)
{
    auto address = CallAddressRegister(AddressFacade::GetNewAddress);
    address->Append();
    // The first pair fixes the element type, and the plain braces after it are converted to that
    // type. The values are read as UTF-8 because the city has a letter outside ASCII.
    for (const auto& [field, value] : {std::pair{"Address1", "Torget 3"},
                                       {"Address2", "Box 12"},
                                       {"ZipCode", "21119"},
                                       {"City", "Malmö"},
                                       {"PhoneNumber", " "},
                                       {"Email", "kronan@apotek.example"},
                                       {"HomePage", "apotek.example"}})
        address->FieldByName(QString::fromLatin1(field)).SetValue(QString::fromUtf8(value));
    address->Post();
    // Seven fields give five lines: zip code and city share one, with three spaces between them,
    // and the telephone, a single space, counts as blank. The fax was not set and leaves no line
    // either.
    EXPECT_EQ(AddressPreviewText(*address),
              QStringLiteral("Torget 3\nBox 12\n21119   Malmö\nkronan@apotek.example\napotek.example"));
}

TEST_F(AddressModuleTest, TheCardTakesTheAddressAndTheFocusedPersonOrNone)
{
    const int addressId = AddressIdOf(QStringLiteral("Vårdcentralen Söderby"));
    const auto address = CallAddressRegister(AddressFacade::GetAddress, addressId);
    const auto card = CardCopy(*address, AddressCardFields());
    ASSERT_EQ(card->RecordCount(), 1);
    // The copy has just the fields of the card's list, however many the address itself has.
    EXPECT_EQ(card->FieldDefs().size(), AddressCardFields().size());
    EXPECT_EQ(card->FieldByName(QStringLiteral("City")).AsString(), QStringLiteral("Malmö"));
    // The field's size has to come along with its value.
    EXPECT_EQ(card->FieldByName(QStringLiteral("Name")).Size(), 200);

    auto persons = CallAddressRegister(AddressFacade::GetAddressPersons, addressId);
    // CardCopy takes the row the dataset stands on, so after Last the copy holds one record, the
    // last person.
    persons->Last();
    const auto person = CardCopy(*persons, PersonCardFields());
    ASSERT_EQ(person->RecordCount(), 1);
    EXPECT_EQ(person->FieldByName(QStringLiteral("Name")).AsString(), persons->FieldByName(QStringLiteral("Name")).AsString());
    // Without a row to copy the result is empty and not one blank record; this is what Print
    // passes on when no person is focused.
    EXPECT_TRUE(CardCopy(*CallAddressRegister(AddressFacade::GetNewPerson), PersonCardFields())->IsEmpty());

    EXPECT_FALSE(PrintAddressCard(nullptr, QStringLiteral("Address_Card2"), *address, false, *persons))
        << "only the address card prints";
}

TEST_F(AddressModuleTest, TheOverviewEditsTheFocusedAddressAndShowsItInThePreview)
{
    auto* overview = qobject_cast<TfrmAddressOverview*>(Open(TModuleCommand::mcOverView, TViewState::vsNone));
    ASSERT_NE(overview, nullptr);
    overview->InitializeFrame();
    // The search leaves the matching address focused, and that focus is what enables Edit.
    overview->ListFrame()->ApplySearch(QStringLiteral("Röntgen"));
    auto* edit = Control<QToolButton>(*overview, "btnEdit");
    EXPECT_TRUE(edit->isEnabled());
    QString executed;
    // Catches the command text, which is then parsed back so that the test can check its parts and
    // not its exact form.
    m_module.SetOnExecuteCommand([&executed](QObject*, const QString& text) { executed = text; });
    edit->click();
    TZVOpenModuleCommand command;
    command.Parse(executed);
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(command.ParamCommand().ViewState(), TViewState::vsEdit);
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("AddressID")).toInt(),
              AddressIdOf(QStringLiteral("Röntgen, Centralsjukhuset")));
    // Opening the slide raises its state change, which runs UpdatePreview; a minimised slide would
    // leave the text empty.
    overview->PreViewSlide()->Button()->SetMiniMized(false);
    EXPECT_TRUE(overview->Preview()->RichView()->toPlainText().contains(QStringLiteral("Sjukhusvägen 1")));
    EXPECT_EQ(overview->Preview()->Head()->ImageIndex(), TZVAddressData::kModuleImage);
    EXPECT_TRUE(overview->Preview()->Head()->HasImage()) << "the head shows the module's picture";
    delete overview;
}

TEST_F(AddressModuleTest, APreviewTheServerRefusesLeavesNoWaitCursorBehind)
{
    const int addressId = AddressIdOf(QStringLiteral("Röntgen, Centralsjukhuset"));
    TfrmPreViewRich preview;
    // The first call takes the normal path, so the cursor is checked both after success and after
    // an exception.
    RenderAddressPreview(preview, addressId, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor goes with the preview";
    // Without a session the register call throws, and the cursor has to be given back while the
    // exception passes through.
    m_frameData.EndSession();
    EXPECT_ANY_THROW(RenderAddressPreview(preview, addressId, -1));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "a failed call keeps no wait cursor";
}

TEST_F(AddressModuleTest, TheEditFrameLoadsTheCommandsAddressAndSavesIt)
{
    const int addressId = AddressIdOf(QStringLiteral("Förskolan Solrosen"));
    auto* editor = qobject_cast<TfrmAddressEdit*>(
        Open(TModuleCommand::mcEdit, TViewState::vsEdit, {{QStringLiteral("AddressID"), addressId}}));
    ASSERT_NE(editor, nullptr);
    editor->InitializeFrame();
    EXPECT_EQ(editor->Caption(), QStringLiteral("Edit address"));
    auto* phone = Control<QLineEdit>(*editor, "edtPhoneNumber");
    phone->setText(QStringLiteral("040-33 44 56"));
    // Setting the text from code does not raise textEdited, so the signal is sent by hand to stand
    // for typing.
    emit phone->textEdited(phone->text());
    EXPECT_TRUE(Control<QToolButton>(*editor, "btnSave")->isEnabled());
    // Called directly because a click on the button would also close the frame, which the test
    // still uses and deletes itself.
    ASSERT_TRUE(editor->Save());
    // Reads the address from the register again, so the value must have been stored and not just
    // shown.
    EXPECT_EQ(CallAddressRegister(AddressFacade::GetAddress, addressId)->FieldByName(QStringLiteral("PhoneNumber")).AsString(),
              QStringLiteral("040-33 44 56"));
    delete editor;
}

TEST_F(AddressModuleTest, TheSettingsPageMakesRenamesAndDeletesPersonalGroups)
{
    auto* page = qobject_cast<TZVAddressSettingsFrame*>(Open(TModuleCommand::mcSettings, TViewState::vsNone));
    ASSERT_NE(page, nullptr);
    // Builds the tree and focuses its first node, the top node of the personal groups, where there
    // is no group to edit or delete.
    page->ActivatePage();
    QTreeWidget* tree = page->GroupTree()->Tree();
    EXPECT_EQ(tree->topLevelItemCount(), 1) << "a plain user changes only personal groups";
    EXPECT_FALSE(Control<QPushButton>(*page, "btnEdit")->isEnabled()) << "on a top node";

    m_dialogs.AnswerText(QStringLiteral("Labs I call"));
    // The focus is on the personal node, so NewGroup writes the user's id and the group turns up
    // among the user's own.
    Control<QPushButton>(*page, "btnNew")->click();
    auto mine = CallAddressRegister(AddressFacade::GetUserGroups, m_frameData.LoginUser().ID());
    ASSERT_TRUE(mine->Locate(QStringLiteral("GroupName"), QStringLiteral("Labs I call")));
    const int groupId = mine->FieldByName(QStringLiteral("AddrGrpID")).AsInteger();

    // NewGroup puts the focus back on its earlier position, so the new group has to be focused
    // before Edit can work on it.
    ASSERT_TRUE(page->GroupTree()->FocusGroup(groupId));
    m_dialogs.AnswerText(QStringLiteral("Laboratories"));
    Control<QPushButton>(*page, "btnEdit")->click();
    EXPECT_EQ(CallAddressRegister(AddressFacade::GetGroup, groupId)->FieldByName(QStringLiteral("GroupName")).AsString(),
              QStringLiteral("Laboratories"));

    // An address in the group makes the register refuse the deletion.
    CallAddressRegister(AddressFacade::AddToGroup, groupId, AddressIdOf(QStringLiteral("Apoteket Kronan")));
    ASSERT_TRUE(page->GroupTree()->FocusGroup(groupId));
    // Two answers are queued: yes to the question whether to delete, then OK to the error message
    // that follows.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    Control<QPushButton>(*page, "btnDelete")->click();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Cannot delete group. Remove all addresses in address group first."));
    // The group must still be there after the refusal.
    EXPECT_EQ(CallAddressRegister(AddressFacade::GetGroup, groupId)->RecordCount(), 1);

    CallAddressRegister(AddressFacade::RemoveFromGroup, groupId, AddressIdOf(QStringLiteral("Apoteket Kronan")));
    ASSERT_TRUE(page->GroupTree()->FocusGroup(groupId));
    // One answer is enough now: the group has no members left, so no error message follows the
    // question.
    m_dialogs.AnswerMessage(mrYes);
    Control<QPushButton>(*page, "btnDelete")->click();
    EXPECT_TRUE(CallAddressRegister(AddressFacade::GetGroup, groupId)->IsEmpty());

    // A click and not setChecked, because the binding listens to clicked; SavePage then writes the
    // value.
    Control<QCheckBox>(*page, "cbSavePosOnExit")->click();
    page->SavePage();
    EXPECT_TRUE(TZVAddressSettings(m_frameData.Settings()).GetSavePosOnExit());
    delete page;
}

TEST_F(AddressModuleTest, AGroupMadeUnderTheUnitNodeBelongsToTheUnit)
{
    // SetUp has already started the plain user's session, so it is ended before the next one
    // starts. The framework calls TearDown once more at the end of the test.
    TearDown();
    StartSessionAs(QStringLiteral("admin"));
    auto* page = qobject_cast<TZVAddressSettingsFrame*>(Open(TModuleCommand::mcSettings, TViewState::vsNone));
    ASSERT_NE(page, nullptr);
    page->ActivatePage();
    QTreeWidget* tree = page->GroupTree()->Tree();
    EXPECT_EQ(tree->topLevelItemCount(), 3) << "a system administrator changes every kind";
    // The second top node is the unit's. Making it current has to reach GroupChanged, since
    // NewGroup goes by the kind kept there.
    tree->setCurrentItem(tree->topLevelItem(1));
    m_dialogs.AnswerText(QString());
    Control<QPushButton>(*page, "btnNew")->click();
    auto groups = CallAddressRegister(AddressFacade::GetUnitGroups, m_frameData.UnitID());
    ASSERT_TRUE(groups->Locate(QStringLiteral("GroupName"), QString())) << "an empty name makes a group all the same";
    // The unit's id is set and the user's is left null, as a group belongs to one or the other.
    EXPECT_EQ(groups->FieldByName(QStringLiteral("UnitID")).AsInteger(), m_frameData.UnitID());
    EXPECT_TRUE(groups->FieldByName(QStringLiteral("UserID")).IsNull());
    // Deletes the group again through the delta, so the test leaves no unit group behind.
    auto group = CallAddressRegister(AddressFacade::GetGroup, groups->FieldByName(QStringLiteral("AddrGrpID")).AsInteger());
    group->Delete();
    CallAddressRegister(AddressFacade::SaveGroup, FacadeDelta(*group));
    delete page;
}

} // namespace
} // namespace qor

namespace qor {
namespace {

// The session has no ticket for the unit, so DownloadAddress ends at its first check, before it
// reads the configured services.
TEST_F(AddressModuleTest, DownloadingAddressesStopsWithoutTheUnitsTicketAndOpensNothing)
{
    auto* overview = qobject_cast<TfrmAddressOverview*>(Open(TModuleCommand::mcOverView, TViewState::vsNone));
    ASSERT_NE(overview, nullptr);
    overview->InitializeFrame();
    // A list and not a single text, so that any command run would show up, even one among several.
    QStringList executed;
    m_module.SetOnExecuteCommand([&executed](QObject*, const QString& text) { executed << text; });
    // Closes the error message the download is expected to raise.
    m_dialogs.AnswerMessage(mrOk);
    overview->findChild<QAction*>(QStringLiteral("Downloadaddress1"))->trigger();
    // Exactly one dialog shows that the method returned after the ticket message and did not go on
    // to the one about the missing URL.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("No authentication ticket is available, action will be aborted"));
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_TRUE(executed.isEmpty());
}

} // namespace
} // namespace qor
