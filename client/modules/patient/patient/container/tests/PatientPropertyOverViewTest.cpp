/*
 * Runs the patient attribute overview inside a casebook of test modules and checks what it shows,
 * stores, sends and prints. The modules append their calls to one log, the container's command
 * texts land in a list, and mail and printer output are caught, so the tests compare recorded
 * effects. Stored order, user and party are set before Open(), because a new frame takes them in
 * while it is built. Later changes reach it by button clicks, a refresh or a style notice. The
 * style and print fixtures alter state that outlives a test and put it back in TearDown.
 */
#include "ChildControls.h"
#include "Database.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MailTo.h"
#include "OpenModuleCommand.h"
#include "OverviewTestModules.h"
#include "PatientCardView.h"
#include "PatientContainerFixture.h"
#include "PrintDialogFactory.h"
#include "PrintJob.h"
#include "RegItem.h"
#include "ReportOutputs.h"
#include "SqlQuery.h"
#include "RichViewStyle.h"
#include "ZVPatientPropertyData.h"
#include "ZVSettings.h"
#include "ZVSlidePanel.h"
#include "frmPatientPropertyOverView.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace qor::test {
namespace {

const QString kPersonal = QStringLiteral("Personal data");
const QString kPrescriptions = QStringLiteral("Prescriptions");
const QString kAddresses = QStringLiteral("Addresses");

// The print dialog answers "print" at once, or fails like a printer that went away.
class TestPrintDialog final : public PrintDialogFactory {
public:
    // Set before printing starts; Execute reads it when the job arrives, after the parts have been
    // collected.
    bool fails = false;

    bool Execute(PrintJob& job, QWidget*) override
    {
        if (fails)
            throw Exception(QStringLiteral("The printer went away"));
        // Naming the printer as device leads the job to the installed PrinterOutput, here the
        // counting one.
        job.deviceType = DeviceType::Printer;
        return true;
    }
};

class CountingPrinter final : public PrinterOutput {
public:
    // Counts calls, not pages: a job of several pages handed over in one call adds one.
    int printed = 0;
    void Print(const PageList&, const PrintJob&) override { ++printed; }
};

// The overview in the casebook of the demo patient Öberg, opened by a system administrator. The
// casebook holds, in this order: the container module, "Personal data", the journal (no patient
// attributes), "Prescriptions", a patient-attribute module without id, and "Addresses".
class PatientPropertyOverViewTest : public PatientContainerTest {
protected:
    // The base goes first, then the login, then the order: StoreSortOrder writes under the user
    // record that the login leaves in the frame data.
    void SetUp() override
    {
        PatientContainerTest::SetUp();
        LoginAs(QStringLiteral("admin"));
        // An empty order undoes what an earlier test may have saved, so every test starts from the
        // container's order.
        StoreSortOrder(QString());
        // The sequence of this list is the container order that the expected results rely on. The
        // journal and the module without id sit between the others to show that they are passed
        // over.
        for (TZVdaModule* module :
             std::initializer_list<TZVdaModule*>{&container, &personal, &journal, &prescriptions, &withoutId, &addresses})
            modules.AddOwn(modules.casebook, *module);
        // The frame is looked up when a command arrives, not when the handler is set, so the check
        // holds for whichever frame Open() made last.
        container.SetOnExecuteCommand([this](QObject* sender, const QString& text) {
            EXPECT_EQ(sender, frame.get());
            commands.append(text);
        });
        // The casebook gets a real patient and journal type, so the overview opens in a party with
        // its patient already assigned.
        TZVParty& party = modules.casebook.party;
        party.SetFrameData(&m_frameData);
        party.SetJournalTypeID(Ids().primaryCareJournalTypeId);
        party.Patient().Assign(m_frameData.GetPatient(Ids().obergPatientId));
    }

    void TearDown() override
    {
        // The frame must go before the base tears down what it works with. As a member it would
        // otherwise live until after TearDown.
        frame.reset();
        PatientContainerTest::TearDown();
    }

    // A new session drops the frame data's container handlers; they come back.
    void LoginAs(const QString& user)
    {
        StartSessionAs(user);
        m_frameData.SetOnGetContainers([this] { return QList<IFramesetContainer*>{&modules.myWork, &modules.casebook}; });
        // Index 1 picks the second entry of the list above, the casebook; 0 would make the other
        // container the active one.
        m_frameData.SetOnGetActiveContainerIndex([] { return 1; });
    }

    // Opens the overview by the command text that the container understands, then initializes it.
    // It may be called again within a test to get a fresh frame under changed settings.
    TfrmPatientPropertyOverView& Open()
    {
        TZVOpenModuleCommand command;
        command.Parse(QStringLiteral("miPatAttribContainer;mcOverView;"));
        QWidget* created = nullptr;
        container.CreateFrameForCommand(nullptr, created, command);
        // The cast gives null if the container made another kind of frame. On a second Open() the
        // new frame exists before the reset deletes the old one.
        frame.reset(qobject_cast<TfrmPatientPropertyOverView*>(created));
        EXPECT_NE(frame, nullptr) << "mcOverView opens the overview";
        // Set before InitializeFrame, so a close during initialization would be counted too.
        frame->SetOnClose([this](TZVFrame&) { ++closed; });
        frame->InitializeFrame();
        return *frame;
    }

    // The common order as the settings store keeps it.
    void StoreSortOrder(const QString& text)
    {
        // Writes through its own settings object, as another session would. An open frame is not
        // told and goes on with the order it has.
        TZVSettings settings;
        settings.SetUserRec(m_frameData.GetUserRec());
        TRegItem root(QStringLiteral("settings"));
        bool create = true;
        // The tree holds just this one path below the root, so the save concerns the sort order
        // alone.
        root.FindOrAdd(QString::fromLatin1(kViewSortingPath), create)->SetValue(text);
        settings.SaveChanged(root);
    }

    // Reads the branch afresh from the store, so a test sees what was saved and not what the frame
    // holds. The caller owns the result.
    std::unique_ptr<TRegItem> StoredBranch() const
    {
        return LoadSettings(m_frameData.GetUserRec(), QString::fromLatin1(kPatAttribBranch));
    }

    // Each test module adds one line with its caption, so the lines give the order of the modules.
    // Blank lines are dropped and need no place in the expected lists.
    QStringList CardLines() const { return frame->RichView1().toPlainText().split(u'\n', Qt::SkipEmptyParts); }

    // Reads the rows from top to bottom, so the result compares directly with CardLines().
    QStringList ListedCaptions() const
    {
        QStringList captions;
        for (int row = 0; row < frame->lstSortedModules().count(); ++row)
            captions.append(frame->lstSortedModules().item(row)->text());
        return captions;
    }

    // The id is kept in the item's user data, apart from the caption. An item without a number
    // there would come out as 0.
    QList<int> ListedIds() const
    {
        QList<int> ids;
        for (int row = 0; row < frame->lstSortedModules().count(); ++row)
            ids.append(frame->lstSortedModules().item(row)->data(Qt::UserRole).toInt());
        return ids;
    }

    // Matches part of an entry: ".Print" finds the print calls of all modules, "Journal" finds any
    // call of that one module.
    QStringList Logged(const QString& call) const { return log.filter(call); }

    template <typename T>
    T* Control(const char* name) const
    {
        // The qualified name is needed: inside the class, plain Control would mean this member and
        // not the helper of the namespace.
        return test::Control<T>(*frame, name);
    }

    // Whether the tool bar shows the button (through the button's action).
    bool ToolBarShows(const char* name) const
    {
        QToolBar* toolBar = frame->ToolBar();
        for (QAction* action : toolBar->actions()) {
            // The action carries the visibility set by the frame, whether or not the window is on
            // screen; the button's own isVisible() would be false in a frame that is not shown.
            if (toolBar->widgetForAction(action) == Control<QToolButton>(name))
                return action->isVisible();
        }
        // Without this failure a missing button would pass for a hidden one in tests that expect
        // false.
        ADD_FAILURE() << name << " is not on the tool bar";
        return false;
    }

    // Qt ignores click() on a disabled button, so a wrongly disabled button shows up as a missing
    // effect.
    void Click(const char* name) const { Control<QAbstractButton>(name)->click(); }

    // Declared before the modules, which write to it, so it is built earlier and destroyed later
    // than they are.
    QStringList log;
    TZVPatientPropertyData container{nullptr, bus};
    TOverviewTestModule personal{TModuleID::miPatAttributes, kPersonal, kContextPatientAttributes, log, bus};
    TOverviewTestModule journal{TModuleID::miJournal, QStringLiteral("Journal"), kContextCasebook, log, bus};
    TOverviewTestModule prescriptions{TModuleID::miPrescriptionDk, kPrescriptions, kContextPatientAttributes, log, bus};
    TOverviewTestModule withoutId{TModuleID::miNone, QStringLiteral("Without id"), kContextPatientAttributes, log, bus};
    // Carries two context flags: having the casebook flag as well must not keep a module off the
    // card.
    TOverviewTestModule addresses{TModuleID::miAddress, kAddresses, kContextPatientAttributes | kContextCasebook, log, bus};
    QStringList commands;
    // Raised by the close handler that Open() sets, and not reset by a second Open().
    int closed = 0;
    // Declared last among the members, so it is destroyed first should TearDown not have run.
    std::unique_ptr<TfrmPatientPropertyOverView> frame;
};

TEST_F(PatientPropertyOverViewTest, TheFrameIsThePrintableRefreshablePatientAttributesPage)
{
    Open();
    EXPECT_EQ(frame->Caption(), QStringLiteral("Patient attributes"));
    EXPECT_EQ(HelpContextOf(frame.get()), 126001);
    EXPECT_TRUE(frame->CanPrint());
    EXPECT_TRUE(frame->CanRefresh());
    // The list has just been filled from the stored order, so nothing waits for a reload yet.
    EXPECT_FALSE(frame->OrderChanged());
    EXPECT_EQ(frame->RichView1().objectName(), QStringLiteral("RichView1"));
    EXPECT_EQ(frame->RichView1().parentWidget()->objectName(), QStringLiteral("pnlBack"));
    EXPECT_TRUE(frame->SlidePanel()->isAncestorOf(&frame->lstSortedModules()));
    EXPECT_EQ(Control<QToolButton>("btnCancel")->text(), QStringLiteral("Close"));
    EXPECT_EQ(Control<QToolButton>("btnEdit")->text(), QStringLiteral("&Edit"));
    EXPECT_EQ(Control<QPushButton>("btnReload")->text(), QStringLiteral("Reload"));
    EXPECT_EQ(Control<QPushButton>("btnSaveSortList")->text(), QStringLiteral("Save"));
    const QList<QLabel*> labels = frame->SlidePanel()->findChildren<QLabel*>();
    // The label is sought by its text, so other labels in the panel do not matter.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const QLabel* label) { return label->text() == QStringLiteral("Sort order of attributes"); }));
}

// One stored text and the order it must give. The same expectation serves the card and the list,
// which have to agree.
struct OrderCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* stored;
    QStringList expected;
};

class PatientPropertyOverViewOrderTest : public PatientPropertyOverViewTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(PatientPropertyOverViewOrderTest, TheCardFollowsTheStoredOrderThenTheContainersOrder)
{
    // Replaces the empty order from SetUp, and has to come before Open(), which reads it.
    StoreSortOrder(QString::fromLatin1(GetParam().stored));
    Open();
    EXPECT_EQ(CardLines(), GetParam().expected);
    EXPECT_EQ(ListedCaptions(), GetParam().expected);
    // Three of the six modules qualify, and a repeated name in the stored text must not make one
    // write twice.
    EXPECT_EQ(Logged(QStringLiteral(".Preview")).size(), 3) << "each patient-attribute module writes once";
    EXPECT_TRUE(Logged(QStringLiteral("Journal")).isEmpty());
    EXPECT_TRUE(Logged(QStringLiteral("Without id")).isEmpty());
}

// Stored names come first, the remaining modules follow in container order. With
// "miLab,miPrescriptionDk," the first name has no module here, so prescriptions lead and personal
// data and addresses follow. In "nonsense,miAddress,miAddress,," the unknown name, the repeat and
// the empty part add nothing, which leaves addresses, then personal data and prescriptions.
INSTANTIATE_TEST_SUITE_P(
    StoredOrders, PatientPropertyOverViewOrderTest,
    ::testing::Values(
        OrderCase{"NoneStored", "", {kPersonal, kPrescriptions, kAddresses}},
        OrderCase{"EveryModuleNamed", "miAddress,miPatAttributes,miPrescriptionDk,", {kAddresses, kPersonal, kPrescriptions}},
        OrderCase{"AMissingModuleIsSkippedTheRestFollow", "miLab,miPrescriptionDk,", {kPrescriptions, kPersonal, kAddresses}},
        OrderCase{"AModuleWithoutPatientAttributesIsSkipped", "miJournal,miAddress,", {kAddresses, kPersonal, kPrescriptions}},
        OrderCase{"UnknownAndRepeatedNames", "nonsense,miAddress,miAddress,,", {kAddresses, kPersonal, kPrescriptions}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientPropertyOverViewTest, TheListHoldsEachModulesCaptionWithItsId)
{
    Open();
    // With no stored order the ids stand in container order: personal data, prescriptions,
    // addresses.
    EXPECT_EQ(ListedIds(), (QList<int>{104, 27, 111}));
}

struct SelectionCase {
    const char* name;
    // Row in the list of three, counted from 0; -1 clears the selection.
    int row;
    bool upEnabled;
    bool downEnabled;
};

class PatientPropertyOverViewSelectionTest : public PatientPropertyOverViewTest,
                                             public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(PatientPropertyOverViewSelectionTest, TheMoveButtonsFollowTheSelection)
{
    Open();
    // A new frame may already have a row selected, so the case sets its own, including none.
    frame->lstSortedModules().setCurrentRow(GetParam().row);
    EXPECT_EQ(Control<QToolButton>("btnMoveUp")->isEnabled(), GetParam().upEnabled);
    EXPECT_EQ(Control<QToolButton>("btnMoveDown")->isEnabled(), GetParam().downEnabled);
    EXPECT_FALSE(Control<QPushButton>("btnReload")->isEnabled()) << "nothing moved";
}

// The first row cannot move up, the last cannot move down, the middle one can do both, and with no
// selection both buttons are off.
INSTANTIATE_TEST_SUITE_P(Rows, PatientPropertyOverViewSelectionTest,
                         ::testing::Values(SelectionCase{"None", -1, false, false}, SelectionCase{"First", 0, false, true},
                                           SelectionCase{"Middle", 1, true, true}, SelectionCase{"Last", 2, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientPropertyOverViewTest, ReorderingShowsOnReloadAndARefreshShowsTheStoredOrderAgain)
{
    StoreSortOrder(QStringLiteral("miAddress,"));
    Open();
    // The list now reads addresses, personal data, prescriptions. Row 2 is prescriptions, and
    // moving it up swaps it with row 1.
    frame->lstSortedModules().setCurrentRow(2);
    Click("btnMoveUp");
    EXPECT_EQ(ListedCaptions(), (QStringList{kAddresses, kPrescriptions, kPersonal}));
    EXPECT_EQ(frame->lstSortedModules().currentRow(), 1) << "the moved item stays selected";
    EXPECT_TRUE(frame->OrderChanged());
    EXPECT_TRUE(Control<QPushButton>("btnReload")->isEnabled());
    EXPECT_EQ(CardLines(), (QStringList{kAddresses, kPersonal, kPrescriptions})) << "not built yet";

    // Reload builds the card from the list as it stands and clears the changed mark, but does not
    // save the order.
    Click("btnReload");
    EXPECT_EQ(CardLines(), (QStringList{kAddresses, kPrescriptions, kPersonal}));
    EXPECT_FALSE(frame->OrderChanged());
    EXPECT_FALSE(Control<QPushButton>("btnReload")->isEnabled());

    // The tab host announces each save of the card.
    frame->DoDataRowChanged(TModuleID::miPatAttribContainer, Ids().obergPatientId);
    // The refresh reads "miAddress," from the store again, so the unsaved move is lost in both
    // card and list.
    EXPECT_EQ(CardLines(), (QStringList{kAddresses, kPersonal, kPrescriptions}));
    EXPECT_EQ(ListedCaptions(), (QStringList{kAddresses, kPersonal, kPrescriptions}));
}

TEST_F(PatientPropertyOverViewTest, MovingDownKeepsTheItemSelected)
{
    Open();
    frame->lstSortedModules().setCurrentRow(0);
    Click("btnMoveDown");
    EXPECT_EQ(ListedCaptions(), (QStringList{kPrescriptions, kPersonal, kAddresses}));
    EXPECT_EQ(frame->lstSortedModules().currentRow(), 1);
    // Up was disabled at row 0; it has to be enabled once the item has moved to row 1.
    EXPECT_TRUE(Control<QToolButton>("btnMoveUp")->isEnabled());
}

TEST_F(PatientPropertyOverViewTest, SaveStoresTheListsNamesEachFollowedByTheDelimiter)
{
    TZVSettings settings;
    settings.SetUserRec(m_frameData.GetUserRec());
    TRegItem root(QStringLiteral("settings"));
    bool create = true;
    // A neighbour of the sort order in the same branch, stored first so that the save by the
    // button has something it could overwrite.
    root.FindOrAdd(QStringLiteral("dbCommonPatAttrib\\Other"), create)->SetValue(QStringLiteral("kept"));
    settings.SaveChanged(root);
    Open();
    frame->lstSortedModules().setCurrentRow(0);
    Click("btnMoveDown");

    // The list now holds prescriptions, personal data, addresses, and these go to the store as
    // module names, not captions.
    Click("btnSaveSortList");
    const std::unique_ptr<TRegItem> branch = StoredBranch();
    // Stops the test here, as the lines below use the pointer.
    ASSERT_NE(branch, nullptr);
    const TRegItem* sorting = branch->Find(QStringLiteral("ViewSorting"));
    ASSERT_NE(sorting, nullptr);
    EXPECT_EQ(sorting->DataType(), TRegDataType::dtString);
    // The last name has its comma too, so reading the text back meets an empty part at the end.
    EXPECT_EQ(sorting->GetValueText(), QStringLiteral("miPrescriptionDk,miPatAttributes,miAddress,"));
    EXPECT_EQ(branch->Find(QStringLiteral("Other"))->GetValueText(), QStringLiteral("kept")) << "the rest of the branch";
    EXPECT_TRUE(frame->OrderChanged()) << "saving does not rebuild";

    // A new frame starts from the store, which proves that the saved text can be read back.
    Open();
    EXPECT_EQ(CardLines(), (QStringList{kPrescriptions, kPersonal, kAddresses}));
}

// The user name also serves as the name of the test case.
struct UserCase {
    const char* user;
    bool seesSortList;
};

class PatientPropertyOverViewUserTest : public PatientPropertyOverViewTest, public ::testing::WithParamInterface<UserCase> {};

TEST_P(PatientPropertyOverViewUserTest, OnlyASystemAdministratorSeesTheSortList)
{
    // Starts another session after the administrator's from SetUp; LoginAs puts the container
    // handlers back, which Open() needs.
    LoginAs(QString::fromLatin1(GetParam().user));
    Open();
    // isHidden() tells whether the panel itself was hidden. isVisible() would also depend on the
    // frame being on screen.
    EXPECT_EQ(!frame->SlidePanel()->isHidden(), GetParam().seesSortList);
    // A refresh fills the list again and must not bring the panel back for other users.
    frame->RefreshData();
    EXPECT_EQ(!frame->SlidePanel()->isHidden(), GetParam().seesSortList);
    EXPECT_EQ(CardLines(), (QStringList{kPersonal, kPrescriptions, kAddresses})) << "everybody sees the card";
}

INSTANTIATE_TEST_SUITE_P(Users, PatientPropertyOverViewUserTest,
                         ::testing::Values(UserCase{"admin", true}, UserCase{"mads", false}, UserCase{"anna", false}),
                         [](const auto& info) { return std::string(info.param.user); });

TEST_F(PatientPropertyOverViewTest, CasebookEntriesShowOnlyInACasebook)
{
    Open();
    EXPECT_TRUE(ToolBarShows("btnCaseBookEntries"));
    EXPECT_TRUE(ToolBarShows("btnEdit"));

    // The container now works for the party of the other container, and only a newly opened frame
    // is checked against it.
    container.SetParty(&modules.myWork.party);
    Open();
    EXPECT_FALSE(ToolBarShows("btnCaseBookEntries"));
    EXPECT_TRUE(ToolBarShows("btnEdit"));
}

// The command is compared by its parts, so the case does not depend on how the text is written.
struct ButtonCase {
    const char* button;
    TModuleID module;
    TModuleCommand kind;
    TViewState viewState;
};

class PatientPropertyOverViewButtonTest : public PatientPropertyOverViewTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PatientPropertyOverViewButtonTest, TheButtonRunsItsModuleCommand)
{
    Open();
    Click(GetParam().button);
    // Ends the test unless exactly one command came, because its text is read by index below.
    ASSERT_EQ(commands.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(commands[0]);
    // The parsed command holds the module id as a number, so the expected one is converted.
    EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(GetParam().module));
    EXPECT_EQ(command.GetCommand(), GetParam().kind);
    EXPECT_EQ(command.ParamCommand().ViewState(), GetParam().viewState);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PatientPropertyOverViewButtonTest,
    ::testing::Values(ButtonCase{"btnEdit", TModuleID::miPatAttribContainer, TModuleCommand::mcEdit, TViewState::vsEdit},
                      ButtonCase{"btnCaseBookEntries", TModuleID::miJournal, TModuleCommand::mcCustom1, TViewState::vsNone}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(PatientPropertyOverViewTest, CloseClosesTheFrame)
{
    Open();
    Click("btnCancel");
    EXPECT_EQ(closed, 1);
    // Closing goes through the frame's close handler and sends nothing to the container.
    EXPECT_TRUE(commands.isEmpty());
}

// The tag tells what kind of link was followed, the text is what it shows, and mail is the address
// expected to be opened.
struct LinkCase {
    const char* name;
    int tag;
    const char* text;
    const char* mail; // nullptr: no mail program
};

class PatientPropertyOverViewLinkTest : public PatientPropertyOverViewTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(PatientPropertyOverViewLinkTest, AMailLinkOpensTheMailProgramForItsText)
{
    // Has to exist before the link is followed, so that the address is collected and no mail
    // program starts.
    TMailCatcher mail;
    Open();
    // Emitting the signal stands in for a click on the link, so the card needs no real link with
    // this tag.
    emit frame->RichView1().Jump(GetParam().tag, QString::fromUtf8(GetParam().text));
    const QList<QUrl> expected = GetParam().mail ? QList<QUrl>{MailToUrl(QString::fromUtf8(GetParam().mail), {}, {})}
                                                 : QList<QUrl>{};
    EXPECT_EQ(mail.opened, expected);
    EXPECT_TRUE(commands.isEmpty());
}

// Only the tag -1234 with a text opens mail. The same tag with an empty text, another negative tag
// and 0 do nothing at all. The address contains a letter outside ASCII, hence the UTF-8 conversion
// above.
INSTANTIATE_TEST_SUITE_P(Links, PatientPropertyOverViewLinkTest,
                         ::testing::Values(LinkCase{"MailAddress", -1234, "märta.oberg@example.org", "märta.oberg@example.org"},
                                           LinkCase{"EmptyMailAddress", -1234, "", nullptr},
                                           LinkCase{"OtherNegativeTag", -5, "someone@example.org", nullptr},
                                           LinkCase{"ZeroTag", 0, "someone@example.org", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientPropertyOverViewTest, APatientLinkOpensThatPatientsCasebookWithPopUps)
{
    TMailCatcher mail;
    Open();
    // A positive tag is taken as the patient's id: 4711 comes back as PatientID() below, while the
    // text plays no part in the checks.
    emit frame->RichView1().Jump(4711, QStringLiteral("Öberg, Sven"));
    ASSERT_EQ(commands.size(), 1);
    TZVMacroCommand command;
    command.Parse(commands[0]);
    ASSERT_TRUE(command.Journal().Assigned());
    EXPECT_EQ(command.Journal().JournalTypeID(), -1);
    EXPECT_EQ(command.Journal().PatientID(), 4711);
    EXPECT_TRUE(command.Journal().ShowPopUps());
    // The macro carries a journal part alone, so following the link opens no module besides the
    // casebook.
    EXPECT_FALSE(command.Module().HasModule());
    EXPECT_TRUE(mail.opened.isEmpty());
}

class PatientPropertyOverViewStyleTest : public PatientPropertyOverViewTest {
protected:
    void SetUp() override
    {
        PatientPropertyOverViewTest::SetUp();
        // The style table is shared by the process, so the two entries that the tests recolour are
        // kept for TearDown.
        savedLink = Shared().TextStyle(RichViewStyles::kLinkText);
        savedHighlight = Shared().TextStyle(RichViewStyles::kHighlightText);
    }
    void TearDown() override
    {
        Shared().SetTextStyle(RichViewStyles::kLinkText, savedLink);
        Shared().SetTextStyle(RichViewStyles::kHighlightText, savedHighlight);
        PatientPropertyOverViewTest::TearDown();
    }

    static RichStyleSheet& Shared() { return RichViewStyle().RVStyle(); }

    static void SetSharedColours(const QColor& link, const QColor& hover, const QColor& highlight)
    {
        // Changes a copy of the whole style and writes it back, so font and other attributes stay
        // as they were.
        RichTextStyle linkStyle = Shared().TextStyle(RichViewStyles::kLinkText);
        linkStyle.color = link;
        linkStyle.hoverColor = hover;
        Shared().SetTextStyle(RichViewStyles::kLinkText, linkStyle);
        RichTextStyle highlightStyle = Shared().TextStyle(RichViewStyles::kHighlightText);
        highlightStyle.color = highlight;
        Shared().SetTextStyle(RichViewStyles::kHighlightText, highlightStyle);
    }

    void ExpectCardColours(const QColor& link, const QColor& hover, const QColor& highlight) const
    {
        const RichStyleSheet& card = frame->RichView1().StyleTable();
        // Both kinds of link on the card take the one shared link style, so each must show the
        // same two colours.
        for (int number : {PatientCardStyles::kJump2Text, PatientCardStyles::kJump3Text}) {
            EXPECT_EQ(card.TextStyle(number).color, link) << number;
            EXPECT_EQ(card.TextStyle(number).hoverColor, hover) << number;
        }
        EXPECT_EQ(card.TextStyle(PatientCardStyles::kHighlightText).color, highlight);
    }

    RichTextStyle savedLink;
    RichTextStyle savedHighlight;
};

TEST_F(PatientPropertyOverViewStyleTest, TheLinkAndHighlightColoursFollowTheSharedStyleOnCreationAndOnChange)
{
    // Set before the frame exists, so the first check covers creation alone.
    SetSharedColours(Qt::darkGreen, Qt::red, Qt::magenta);
    Open();
    ExpectCardColours(Qt::darkGreen, Qt::red, Qt::magenta);

    SetSharedColours(Qt::darkBlue, Qt::darkCyan, Qt::yellow);
    // The open card has its own style table, so a change to the shared one must be announced
    // before the colours are compared.
    frame->DoStyleChanged(TModuleID::miNone);
    ExpectCardColours(Qt::darkBlue, Qt::darkCyan, Qt::yellow);
}

// The card prints a layout of the test's own, which binds the part the first test module hands
// over; the demo layout needs the patient attributes module's datasets.
class PatientCardPrintTest : public PatientPropertyOverViewTest {
protected:
    void SetUp() override
    {
        PatientPropertyOverViewTest::SetUp();
        // Read before the next statement overwrites it; TearDown writes it back, since the
        // database outlasts the test.
        m_demoLayout = CardTemplate();
        // One band with one text. The pipeline and field names must match the data that the test
        // part supplies, or the line has nothing to bind.
        StoreCardTemplate(QByteArrayLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><qor-layout version=\"1\" unit=\"px96\"><page paper=\"A4\" orientation=\"portrait\" margins=\"38 38 38 38\"/><report>"
            "<band kind=\"detail\" height=\"20\"><dbText name=\"Line\" left=\"0\" top=\"0\" width=\"300\" "
            "height=\"20\" pipeline=\"XData0\" field=\"Line\"/></band></report></qor-layout>"));
        // Both are installed by address and belong to the fixture, so TearDown has to take them
        // out before the members are destroyed.
        InstallPrintDialog(&printDialog);
        InstallPrinterOutput(&printer);
    }
    void TearDown() override
    {
        InstallPrinterOutput(nullptr);
        InstallPrintDialog(nullptr);
        StoreCardTemplate(m_demoLayout);
        PatientPropertyOverViewTest::TearDown();
    }

    // Takes everything after the first colon of the server name, so a path with a colon of its own
    // stays whole: "name:C:/data" gives "sqlite:C:/data".
    static Database ServerDatabase() { return Database(QStringLiteral("sqlite:") + ServerName().section(QLatin1Char(':'), 1)); }
    static QByteArray CardTemplate()
    {
        Database database = ServerDatabase();
        // Reads the active row, the same one that StoreCardTemplate updates, so saving and
        // restoring concern one layout.
        return SqlQuery(database, QStringLiteral("SELECT Template FROM report_definitions WHERE ReportName = "
                                                 "'Patient_Card' AND Active = :active"))
            .Bind(QStringLiteral("active"), true)
            .ExecScalar()
            .toByteArray();
    }
    static void StoreCardTemplate(const QByteArray& layout)
    {
        Database database = ServerDatabase();
        SqlQuery(database, QStringLiteral("UPDATE report_definitions SET Template = :layout WHERE ReportName = "
                                          "'Patient_Card' AND Active = :active"))
            .Bind(QStringLiteral("layout"), layout)
            .Bind(QStringLiteral("active"), true)
            .Exec();
    }

    QByteArray m_demoLayout;

    void ExpectPrintPartsFreed() const
    {
        // The pointer must be null once a part is deleted. A module that was never asked for a
        // part passes as well.
        for (const TOverviewTestModule* module : {&personal, &prescriptions, &addresses})
            EXPECT_TRUE(module->printPart.isNull()) << module->Caption().toStdString();
    }

    TestPrintDialog printDialog;
    CountingPrinter printer;
};

TEST_F(PatientCardPrintTest, EveryPatientAttributeModuleAddsItsPartInContainerOrder)
{
    // Would put addresses first on the card. Printing has to ignore it and keep the container's
    // order, as the expected log shows.
    StoreSortOrder(QStringLiteral("miAddress,"));
    // Printing goes straight through the container here, with no frame open.
    EXPECT_TRUE(container.PrintPatientCard(false));
    EXPECT_EQ(Logged(QStringLiteral(".Print")),
              (QStringList{kPersonal + ".Print", kPrescriptions + ".Print", kAddresses + ".Print"}));
    for (const TOverviewTestModule* module : {&personal, &prescriptions, &addresses}) {
        EXPECT_TRUE(module->printPanelWasOwner) << module->Caption().toStdString();
        EXPECT_EQ(module->printReportName, QStringLiteral("Patient_Card"));
    }
    // The three parts make up one job, so the printer is called once.
    EXPECT_EQ(printer.printed, 1);
    ExpectPrintPartsFreed();
}

TEST_F(PatientCardPrintTest, TheFramesPrintPrintsThePatientCard)
{
    Open();
    // Leads to the same result as the direct call: three parts, one job.
    frame->Print();
    EXPECT_EQ(Logged(QStringLiteral(".Print")).size(), 3);
    EXPECT_EQ(printer.printed, 1);
}

struct PrintFailureCase {
    const char* name;
    bool partFails;
    bool printerFails;
    // Counts the modules asked before the error, including the one that throws.
    int partsAsked;
};

class PatientCardPrintFailureTest : public PatientCardPrintTest, public ::testing::WithParamInterface<PrintFailureCase> {};

TEST_P(PatientCardPrintFailureTest, TheErrorReachesTheCallerAndThePartsAreFreed)
{
    // Prescriptions come second in the container, so one part already exists when this throws and
    // has to be freed.
    if (GetParam().partFails)
        prescriptions.onPrint = [] { throw Exception(QStringLiteral("No prescriptions to print")); };
    printDialog.fails = GetParam().printerFails;

    EXPECT_THROW(container.PrintPatientCard(false), Exception);
    // The module logs its call before it throws, so the failing one counts too.
    EXPECT_EQ(Logged(QStringLiteral(".Print")).size(), GetParam().partsAsked);
    EXPECT_EQ(printer.printed, 0);
    ExpectPrintPartsFreed();
}

// A failing part stops the round at the second module, so addresses are never asked: 2. The
// printer fails only after all parts are collected: 3.
INSTANTIATE_TEST_SUITE_P(Failures, PatientCardPrintFailureTest,
                         ::testing::Values(PrintFailureCase{"APrintPartFails", true, false, 2},
                                           PrintFailureCase{"ThePrinterFails", false, true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qor::test
