/*
 * Builds a bench frame that posts messages on the dispatcher bus and lists those that reach it.
 * The send page posts through the frame's own methods, through Events() or straight to the bus.
 * What arrives comes in through the Do and On overrides or the handlers set by
 * ApplyTextSubscriptions, and is written by AddLogRow, except notices that refresh a visible queue
 * page instead. The side panel's check boxes and module list decide the flags and module id the
 * frame listens with. The constructor builds the controls; InitializeFrame then applies the
 * starting options and loads what depends on the session.
 */
#include "MSGTest_OverView.h"

#include "BusFlags.h"
#include "BusMessages.h"
#include "Captions.h"
#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "MSGTest_ActionsPage.h"
#include "MSGTest_CommandPage.h"
#include "MSGTest_Controls.h"
#include "MSGTest_Data.h"
#include "MSGTest_DefinedCommands.h"
#include "MSGTest_ImagesPage.h"
#include "MSGTest_IntServer.h"
#include "MSGTest_PatientGroup.h"
#include "MSGTest_QueuePage.h"
#include "MessageDialogs.h"
#include "ModuleContexts.h"
#include "ModuleParamCommand.h"
#include "RegItem.h"
#include "JournalModule.h"
#include "ModuleMessage.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ZVDivWorkSpaceColor.h"
#include "SessionRights.h"
#include "UserRights.h"
#include "ZVApplicationEvents.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "ufrmSelectCasebook.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// Parameter value for log rows made from text and object messages, which bring no number of their
// own.
constexpr int kNoModuleText = -100;
// Upper end of the module id range walked here. The id itself stands for listening to all modules:
// picking it adds kAcceptEveryModule, and LoadModuleTable leaves it out of its table.
constexpr int kAllModules = 200;
// The shell's sender id on the application window.
constexpr quintptr kShellSender = kAllModules;
// No check box sets one of these four flags; they come in together when ApplyListeningOptions
// finds id 200 picked.
constexpr TBusFlags kAcceptEveryModule = kBusAcceptOtherSigned | kBusAcceptOtherChanged | kBusAcceptOtherAdded |
                                         kBusAcceptOtherDeleted;

// The listening check boxes: name, caption, flag and whether ticked at start.
struct ListeningOption {
    const char* name;
    const char* caption;
    // Kept on the check box as its busFlag property, from which ApplyListeningOptions reads it
    // back.
    TBusFlags flag;
    bool ticked;
};
// BuildOptionsPanel makes one check box per entry, in this order. The names also serve as keys:
// InitializeFrame finds CheckBox3 through Option, which throws if that name is changed here alone.
// The captions hold Swedish letters and are read as UTF-8.
const ListeningOption kListeningOptions[] = {
    {"CheckBox1", "Ej Journalmoduler", kBusIgnoreJournalSenders, false},
    {"CheckBox2", "Ej icke Journalmoduler", kBusIgnoreNonJournalSenders, false},
    {"CheckBox3", "Alla Containrar", kBusDeliverWhilePartyInactive, false},
    {"CheckBox4", "Ingen kö Cache", kBusNoQueueWithoutFocus, false},
    {"CheckBox5", "ClearList", kBusClearQueueAfterDelivery, false},
    {"CheckBox6", "mtCacheSame", kBusQueueIdentical, true},
    {"CheckBox7", "Kör i meddelane ordning", kBusFlushInArrivalOrder, true},
    {"CheckBox8", "Lysnar på egna meddelanden", kBusReceiveOwnPosts, false},
};

// The text forms of the defined module ids 1 to 200, ascending.
QStringList DefinedModuleTexts()
{
    // Numbers without a module come back as miNone and are skipped, so the list has no blank
    // entries. The combo box text is turned back into an id with StrToModuleID, so these texts
    // must survive that round trip.
    QStringList texts;
    for (int value = 1; value <= kAllModules; ++value)
        if (IntToModuleID(value) != TModuleID::miNone)
            texts << ModuleIntToStr(value);
    return texts;
}

// The open frames' command with a line break after every "#".
QString RunListText(const QString& command)
{
    // The replace works in place, hence the copy of the const argument. The text a#b becomes a# on
    // one line and b on the next; the # itself stays.
    return QString(command).replace(u'#', QStringLiteral("#\n"));
}

} // namespace

// Run by the receiving bench's object handler, so the dialog shows at the receiver. The text
// follows Answer alone; Question plays no part in it.
void TEventObject::Callback() const
{
    ShowMessageDlg(Answer ? QStringLiteral("Va bra") : QStringLiteral("Varför"), MsgDlgType::mtInformation, mbOK);
}

// The id set here is a starting value: ApplyListeningOptions replaces it with the module picked in
// the combo box, which also begins at miTest.
TfrmMSGTestOverView::TfrmMSGTestOverView(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    SetModuleId(TModuleID::miTest);
    SetCaption(QStringLiteral("MSG_TEST"));
    // Print and RefreshData are overridden to write a log row, so using these commands on the
    // bench shows that they arrived.
    SetCanPrint(true);
    SetCanRefresh(true);
    BuildControls();
}

// Takes back the count that InitializeFrame added. The cast gives null when the data module is
// missing or of another type, and the count is then left alone.
TfrmMSGTestOverView::~TfrmMSGTestOverView()
{
    if (auto* module = qobject_cast<TZVMSGTestData*>(DataModule()))
        module->AdjustBenchCount(false);
}

// Creates the controls that the later steps read without checking for null, so it has to run
// before CreateEvents and InitializeFrame. Widgets made without a parent get one when they are
// added to a tab or layout.
void TfrmMSGTestOverView::BuildControls()
{
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), QStringLiteral("Stäng"));
    QToolButton* clear = AddTextToolButton(*ToolBar(), QStringLiteral("btnClrMsg"), QStringLiteral("Clr msg"));
    connect(clear, &QToolButton::clicked, this, &TfrmMSGTestOverView::ClearLog);

    m_log = Named(new TZVTreeList, QStringLiteral("treMessages"));
    m_log->SetColumns({{QStringLiteral("Row"), 50},
                       {QStringLiteral("ModulID"), 70},
                       {QStringLiteral("Parameter"), 70},
                       {QStringLiteral("Text"), 120},
                       {QStringLiteral("Caption"), 120},
                       {QStringLiteral("Tid"), 120},
                       {QString(), 40}});
    // Both command pages get the same function, so a command string typed by hand and a predefined
    // one are carried out in the same way, with this frame as the caller.
    const auto run = [this](const QString& commandText) { ExecuteCommand(this, commandText); };
    m_commandPage = new TMSGTestCommandPage(DefinedModuleTexts(), run);
    // Must exist before BuildDivPage runs, since that page asks it for the edit-patient group.
    m_definedCommandsPage = new TMSGTestDefinedCommandsPage(run);
    m_memReceive = Named(new QPlainTextEdit, QStringLiteral("memReceive"));
    auto* messages = Named(new QTabWidget, QStringLiteral("pgMessages"));
    messages->addTab(m_log, QStringLiteral("Msg"));
    messages->addTab(BuildSendPage(), QStringLiteral("Send message"));
    messages->addTab(m_commandPage, QStringLiteral("CommandString"));
    messages->addTab(m_definedCommandsPage, QStringLiteral("DefinedCommands"));
    messages->addTab(BuildRunListPage(), QStringLiteral("RunList"));
    messages->addTab(m_memReceive, QStringLiteral("ReceiveMsg"));
    m_messagesPage = messages;
    m_queuePage = new TMSGTestQueuePage(Events().Bus().Messages());
    m_pages = Named(new QTabWidget(BackPanel()), QStringLiteral("pgMain"));
    m_actionsPage = new TMSGTestActionsPage;
    connect(m_actionsPage, &TMSGTestActionsPage::ListingRequested, this, &TfrmMSGTestOverView::ListActions);
    m_pages->addTab(messages, QStringLiteral("Messages"));
    // The page gets a function instead of a list because the party and its modules can change
    // after building. Without a party or container it yields an empty list and ctNone.
    m_imagesPage = new TMSGTestImagesPage([this] {
        const IPartyContainer* container = Party() ? Party()->Container() : nullptr;
        return container ? std::pair(container->Modules(), container->Kind())
                         : std::pair(QList<TZVdaModule*>(), ContainerType::ctNone);
    });
    m_pages->addTab(m_actionsPage, QStringLiteral("Actions"));
    m_pages->addTab(m_imagesPage, QStringLiteral("Images"));
    m_pages->addTab(m_queuePage, QStringLiteral("Message Queue"));
    m_pages->addTab(BuildDivPage(), QStringLiteral("Div"));
    m_pages->addTab(Named(new QTextEdit, QStringLiteral("RichEdit1")), QStringLiteral("Exchange XML"));
    m_pages->addTab(BuildModulesPage(), QStringLiteral("Modules"));
    m_pages->addTab(BuildSettingsPage(), QStringLiteral("Settings"));
    auto* layout = new QVBoxLayout(BackPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    WorkSpace()->setWidgetResizable(true);
    // Connected after the tabs are in. A QTabWidget reports a change when its first tab becomes
    // current, and PageChanged would otherwise already run during building.
    connect(m_pages, &QTabWidget::currentChanged, this, &TfrmMSGTestOverView::PageChanged);
    // Placed for the frame's preview pane and never filled.
    PreViewSlide()->SetContent(Named(new TfrmPreViewRich(PreViewSlide()), QStringLiteral("frmPreViewRich")));
    PlaceOptionsPanel();
}

// The listening options scroll in a frame lower than they are; the panel is as wide as their
// captions.
void TfrmMSGTestOverView::PlaceOptionsPanel()
{
    auto* scrollBox = Named(new QScrollArea(SlidePanel()->Client()), QStringLiteral("ScrollBoxEvents"));
    scrollBox->setFrameShape(QFrame::NoFrame);
    scrollBox->setWidgetResizable(true);
    // With no sideways scrolling, captions wider than the panel would be cut off, which is why the
    // panel width is worked out from them below.
    scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBox->setWidget(BuildOptionsPanel());
    auto* slideLayout = new QVBoxLayout(SlidePanel()->Client());
    slideLayout->addWidget(scrollBox);
    // The vertical scroll bar is counted in even when it is hidden, so that its appearance doesn't
    // cover the captions. With a content hint of 200 and a bar of 16, this gives 216.
    const int optionsWidth = scrollBox->widget()->sizeHint().width() + scrollBox->verticalScrollBar()->sizeHint().width();
    // The margins and the panel's own strip come on top of the content. The larger value wins, so
    // a panel that is already wider keeps its width; with 216 and margins of 9 on both sides, 234
    // plus kStripWidth is asked for.
    SlidePanel()->SetPanelWidth(std::max(SlidePanel()->PanelWidth(), optionsWidth + slideLayout->contentsMargins().left() +
                                                                         slideLayout->contentsMargins().right() +
                                                                         TZVCustomSlidePanel::kStripWidth));
}

// Builds the check boxes, the module list, the two permission choices and the subscription boxes.
// Their starting ticks take no effect here; InitializeFrame and CreateEvents apply them later.
QWidget* TfrmMSGTestOverView::BuildOptionsPanel()
{
    auto* panel = Named(new QGroupBox(QStringLiteral("Events")), QStringLiteral("grpEvents"));
    auto* layout = new QVBoxLayout(panel);
    for (const ListeningOption& option : kListeningOptions) {
        auto* box = Named(new QCheckBox(QString::fromUtf8(option.caption), panel), QString::fromLatin1(option.name));
        box->setChecked(option.ticked);
        box->setProperty("busFlag", option.flag);
        m_options << box;
        layout->addWidget(box);
        // The clicked signal comes from the user and not from setChecked. Code that ticks a box
        // must therefore call ApplyListeningOptions itself, as InitializeFrame does.
        connect(box, &QCheckBox::clicked, this, &TfrmMSGTestOverView::ApplyListeningOptions);
    }
    layout->addWidget(new QLabel(QStringLiteral("Meddelanden från modulID:"), panel));
    m_cmbListen = Named(new QComboBox(panel), QStringLiteral("ComboBox1"));
    m_cmbListen->addItems(DefinedModuleTexts());
    m_cmbListen->setCurrentText(ModuleIDToStr(TModuleID::miTest));
    layout->addWidget(m_cmbListen);
    // The activated signal likewise reports a user's pick, so setting the starting text above
    // doesn't apply any options.
    connect(m_cmbListen, &QComboBox::activated, this, &TfrmMSGTestOverView::ApplyListeningOptions);
    // Read when the event comes in, so it needs no connection: DoPartyClosed and DoFramesetShown
    // log their row while it is unticked. It starts ticked, which keeps those rows out.
    m_chkChangeParty = Named(new QCheckBox(QStringLiteral("Ej byte av party"), panel), QStringLiteral("chkChangeParty"));
    m_chkChangeParty->setChecked(true);
    layout->addWidget(m_chkChangeParty);
    // Makes one True/False pair in a group box of its own, which keeps the two pairs from
    // unticking each other, and returns the True button so that the choice can be read later. A
    // click also posts the matching constant as a module notice.
    const auto choice = [&](const char* name, const char* caption, int allow, int forbid) {
        auto* group = Named(new QGroupBox(QString::fromUtf8(caption), panel), QString::fromLatin1(name));
        auto* yes = Named(new QRadioButton(QStringLiteral("True"), group), QString::fromLatin1(name) + QStringLiteral("True"));
        auto* no = Named(new QRadioButton(QStringLiteral("False"), group), QString::fromLatin1(name) + QStringLiteral("False"));
        yes->setChecked(true);
        auto* groupLayout = new QHBoxLayout(group);
        groupLayout->addWidget(yes);
        groupLayout->addWidget(no);
        layout->addWidget(group);
        // The numbers are captured by value because the click comes long after this function has
        // returned, when references to its arguments would be dangling.
        connect(yes, &QRadioButton::clicked, this, [this, allow] { PostModuleNotify(allow); });
        connect(no, &QRadioButton::clicked, this, [this, forbid] { PostModuleNotify(forbid); });
        return yes;
    };
    m_rdoMayChange = choice("rdoChangeContainer", "Får byta container", TZVMSGTestData::kAllowChange,
                            TZVMSGTestData::kForbidChange);
    m_rdoMayClose = choice("rdoCanCloseContainer", "Får stänga container", TZVMSGTestData::kAllowClose,
                           TZVMSGTestData::kForbidClose);
    m_chkReceiveString = Named(new QCheckBox(QStringLiteral("onReceiveString"), panel), QStringLiteral("chkReceiveString"));
    m_chkReceiveNewWithData = Named(new QCheckBox(QStringLiteral("onNewWithData"), panel),
                                    QStringLiteral("chkReceiveNewWithData"));
    m_chkReceiveObject = Named(new QCheckBox(QStringLiteral("onReceiveObject"), panel), QStringLiteral("chkReceiveObject"));
    m_chkReceiveString->setChecked(true);
    m_chkReceiveNewWithData->setChecked(true);
    // The third box is left unticked above, so received objects are not logged until the user
    // ticks it.
    for (QCheckBox* box : {m_chkReceiveString, m_chkReceiveNewWithData, m_chkReceiveObject}) {
        layout->addWidget(box);
        connect(box, &QCheckBox::clicked, this, &TfrmMSGTestOverView::ApplyTextSubscriptions);
    }
    layout->addStretch();
    return panel;
}

// Lays the buttons out from one table, where a new entry needs a name, a caption and a method
// without arguments. Adding one in the middle moves the rows below it, and the two text fields
// have fixed rows.
QWidget* TfrmMSGTestOverView::BuildSendPage()
{
    auto* page = Named(new QWidget, QStringLiteral("tsSendMessage"));
    // One field serves several buttons: it is the row id for update, delete and sign, and the
    // number sent by the private and Qor messages.
    m_edtDataRow = Named(new QLineEdit(QStringLiteral("-100"), page), QStringLiteral("edtDataRow"));
    m_edtText = Named(new QLineEdit(QStringLiteral("Text"), page), QStringLiteral("Edit1"));
    m_edtQuestion = Named(new QLineEdit(QStringLiteral("En fråga"), page), QStringLiteral("Edit2"));
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("DataRow / private msg:"), page), 0, 0);
    layout->addWidget(m_edtDataRow, 0, 1);
    const struct {
        const char* name;
        const char* caption;
        void (TfrmMSGTestOverView::*send)();
    } buttons[] = {
        {"btnSendUpdate", "Send Update", &TfrmMSGTestOverView::SendUpdate},
        {"btnSendNew", "Send New", &TfrmMSGTestOverView::SendNew},
        {"btnSendDelete", "Send Delete", &TfrmMSGTestOverView::SendDelete},
        {"btnSendSign", "Send Sign", &TfrmMSGTestOverView::SendSign},
        {"btnSendPrivate", "Send Private", &TfrmMSGTestOverView::SendPrivate},
        {"btnSendPrivateToAllParty", "SendPrivateToAllParty", &TfrmMSGTestOverView::SendPrivateToAllParty},
        {"btnSendQorMsg", "Send Qor Msg", &TfrmMSGTestOverView::SendQorMsg},
        {"btnSendString", "Send String", &TfrmMSGTestOverView::SendString},
        {"btnSendNewWithData", "Send New With Data", &TfrmMSGTestOverView::SendNewWithData},
        {"btnSendObject", "Send Object", &TfrmMSGTestOverView::SendObject},
        {"btnSendObject2", "SendObject2", &TfrmMSGTestOverView::SendObject2},
        {"btnSendChangeDate", "Send ChangeDate", &TfrmMSGTestOverView::SendChangeDate},
        {"sendChangeWorkFor", "Send ChangeWorkfor", &TfrmMSGTestOverView::SendChangeWorkFor},
        {"Button10", "UpdateAllDaraRows", &TfrmMSGTestOverView::SendUpdateAllDataRows},
        {"btnSendXml", "btnSendXml", &TfrmMSGTestOverView::SendXml},
        {"btnKillIntServer", "Kill Int_Server", &TfrmMSGTestOverView::KillIntServer},
    };
    // Row 0 holds the DataRow label and field, so the first button goes on row 1.
    int row = 1;
    for (const auto& button : buttons) {
        QPushButton* control = BenchButton(page, button.name, button.caption);
        layout->addWidget(control, row++, 0);
        // The method pointer is copied into the lambda because the table is a local array that is
        // gone by the time of a click.
        OnClicked(control, this, [this, send = button.send] { (this->*send)(); });
    }
    // Row 8 is Send String, the eighth button, and row 10 is Send Object, so the fields stand
    // beside buttons that use them. Both numbers must follow if the table order changes.
    layout->addWidget(m_edtText, 8, 1);
    layout->addWidget(m_edtQuestion, 10, 1);
    // After 16 buttons row is 17, an empty row that takes up the spare height and keeps the
    // buttons together at the top.
    layout->setRowStretch(row, 1);
    return page;
}

// The button group is exclusive, so one of the three choices is down at a time. The RunList button
// isn't kept in a member: MakeRunList recognises it by the other two being up.
QWidget* TfrmMSGTestOverView::BuildRunListPage()
{
    auto* page = Named(new QWidget, QStringLiteral("tsRunList"));
    auto* group = new QButtonGroup(page);
    const auto speedButton = [&](const char* name, const char* caption) {
        auto* button = Named(new QToolButton(page), QString::fromLatin1(name));
        button->setText(QString::fromLatin1(caption));
        button->setCheckable(true);
        group->addButton(button);
        return button;
    };
    m_btnAll = speedButton("btnAll", "All");
    QToolButton* runList = speedButton("btnRunList", "RunList");
    m_btnJobList = speedButton("btnJobList", "JobList");
    m_btnAll->setChecked(true);
    m_memRunList = Named(new QPlainTextEdit(page), QStringLiteral("memRunList"));
    QPushButton* execute = BenchButton(page, "btnMkRunList", "Execute");
    OnClicked(execute, this, [this] { MakeRunList(); });
    auto* buttons = new QHBoxLayout;
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{m_btnAll, runList, m_btnJobList, execute})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(m_memRunList, 1);
    return page;
}

QWidget* TfrmMSGTestOverView::BuildDivPage()
{
    auto* page = Named(new QWidget, QStringLiteral("tsDiv"));
    auto* casebook = Named(new QGroupBox(QStringLiteral("SelectCaseBook"), page), QStringLiteral("grpSelectCaseBook"));
    // The label also stores the chosen id: SelectCaseBook parses its text to preselect the
    // casebook, so it must stay a plain number.
    m_lblCaseBookID = Named(new QLabel(QStringLiteral("-1"), casebook), QStringLiteral("lblCaseBookID"));
    m_lblCaseBookName = Named(new QLabel(QStringLiteral("---"), casebook), QStringLiteral("lblCaseBookName"));
    QPushButton* select = BenchButton(casebook, "btnSelectCaseBook", "SelectCaseBook");
    auto* form = new QFormLayout(casebook);
    form->addRow(QStringLiteral("ID:"), m_lblCaseBookID);
    form->addRow(QStringLiteral("Name:"), m_lblCaseBookName);
    form->addRow(select);
    connect(select, &QPushButton::clicked, this, &TfrmMSGTestOverView::SelectCaseBook);
    auto* focus = Named(new QGroupBox(QStringLiteral("Focus control"), page), QStringLiteral("grpFocusControl"));
    m_lblFocusClass = Named(new QLabel(focus), QStringLiteral("lblFocusClass"));
    m_lblFocusName = Named(new QLabel(focus), QStringLiteral("lblFocusName"));
    auto* focusLayout = new QVBoxLayout(focus);
    focusLayout->addWidget(m_lblFocusClass);
    focusLayout->addWidget(m_lblFocusName);
    // The signal covers the whole application, and ShowFocusedControl sorts out widgets outside
    // this frame. Passing this as context ends the connection when the frame is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ShowFocusedControl(now); });
    m_patientGroup = new TMSGTestPatientGroup(page);
    auto* layout = new QGridLayout(page);
    // The patient group spans three rows on the left, level with the three groups on the right;
    // row 3 is empty and takes the spare height.
    layout->addWidget(m_patientGroup, 0, 0, 3, 1);
    layout->addWidget(m_definedCommandsPage->BuildEditPatientInfoGroup(page), 0, 1);
    layout->addWidget(casebook, 1, 1);
    layout->addWidget(focus, 2, 1);
    layout->setRowStretch(3, 1);
    return page;
}

QWidget* TfrmMSGTestOverView::BuildModulesPage()
{
    auto* page = Named(new QWidget, QStringLiteral("tsModules"));
    m_treeModules = Named(new QTreeWidget(page), QStringLiteral("TreeModules"));
    // LoadModuleTable fills its items in this column order and colours columns 1 and 4 by number,
    // so a moved column has to be changed there too.
    m_treeModules->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("FunkTest"), QStringLiteral("ModuleID"),
                                    QStringLiteral("Caption"), QStringLiteral("Moduletype")});
    m_treeModules->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_treeModules->setRootIsDecorated(false);
    QPushButton* load = BenchButton(page, "btnLoadModules", "Load");
    QPushButton* exportList = BenchButton(page, "btnExportModules", "Export Module List..");
    OnClicked(load, this, [this] { LoadModuleTable(); });
    OnClicked(exportList, this, [this] { ExportModuleList(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load);
    buttons->addWidget(exportList);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(m_treeModules, 1);
    return page;
}

QWidget* TfrmMSGTestOverView::BuildSettingsPage()
{
    auto* page = Named(new QWidget, QStringLiteral("tsSettings"));
    m_edtRegistPath = Named(new QLineEdit(page), QStringLiteral("edtRegistPath"));
    m_edtRegistData = Named(new QLineEdit(page), QStringLiteral("edtRegistData"));
    QPushButton* create = BenchButton(page, "btnCreateRegistPath", "CreateRegistPath");
    connect(create, &QPushButton::clicked, this, &TfrmMSGTestOverView::CreateRegistPath);
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Path"), m_edtRegistPath);
    form->addRow(QStringLiteral("Data"), m_edtRegistData);
    form->addRow(create);
    return page;
}

// Finds a listening check box by object name. The reference stays valid as long as the panel owns
// the box; an unknown name throws instead of giving null, so callers needn't test.
QCheckBox& TfrmMSGTestOverView::Option(const QString& name) const
{
    for (QCheckBox* box : m_options)
        if (box->objectName() == name)
            return *box;
    throw Exception(QStringLiteral("No listening option ") + name);
}

void TfrmMSGTestOverView::CreateEvents()
{
    TZVSlideFrame::CreateEvents();
    // Installs the handlers that match the starting ticks; without this call they would be missing
    // until the user clicked one of the three boxes.
    ApplyTextSubscriptions();
}

// Sets all three handlers afresh from the boxes, so it can be run again after a click. An unticked
// box installs an empty handler, which replaces the one set earlier.
void TfrmMSGTestOverView::ApplyTextSubscriptions()
{
    Events().SetOnReceiveString(m_chkReceiveString->isChecked()
                                    ? TZVApplicationEvents::TTextHandler([this](TModuleID sender, const QString& text) {
                                          AddLogRow(sender, kNoModuleText, QStringLiteral("Text: ") + text);
                                      })
                                    : TZVApplicationEvents::TTextHandler());
    Events().SetOnNewWithData(m_chkReceiveNewWithData->isChecked()
                                  ? TZVApplicationEvents::TTextHandler([this](TModuleID sender, const QString& text) {
                                        AddLogRow(sender, kNoModuleText, QStringLiteral("New+Data: ") + text);
                                    })
                                  : TZVApplicationEvents::TTextHandler());
    Events().SetOnReceiveObject(m_chkReceiveObject->isChecked()
                                    ? TZVApplicationEvents::TObjectHandler([this](TModuleID sender, QObject* object) {
                                          AddLogRow(sender, kNoModuleText, QStringLiteral("Objeckt: "));
                                          // SendObject posts a TEventObject, which passes this
                                          // cast and opens its dialog. The push button from
                                          // SendObject2 fails it, so that object leaves a log row
                                          // and nothing more. The row is written first because the
                                          // dialog may hold up the handler.
                                          if (const auto* question = qobject_cast<const TEventObject*>(object))
                                              question->Callback();
                                      })
                                    : TZVApplicationEvents::TObjectHandler());
}

// Finishes the frame once its party and data module can be asked for. The options are applied
// before the users, the parameters and the row colours are loaded.
void TfrmMSGTestOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    // A bench in a ctUser container starts with CheckBox3 ticked. This must come before
    // ApplyListeningOptions, since setChecked doesn't trigger it.
    if (Party() && Party()->GetContainerType() == ContainerType::ctUser)
        Option(QStringLiteral("CheckBox3")).setChecked(true);
    ApplyListeningOptions();
    // Paired with the call in the destructor, so the data module can keep count of its open
    // benches.
    if (auto* module = qobject_cast<TZVMSGTestData*>(DataModule()))
        module->AdjustBenchCount(true);
    LoadWorkForUsers();
    ShowReceivedParams();
    ApplyBandedRows();
}

// Takes the colour of alternate rows from the session's colour scheme, and shows banding just when
// that scheme uses table colours. It changes a copy of the tree's palette, so the other colours
// stay as they were.
void TfrmMSGTestOverView::ApplyBandedRows()
{
    const TZVDivWorkSpaceColor& schema = SessionFrameData().FramesetColor().GetDivWorkSpaceColor();
    QPalette palette = m_treeModules->palette();
    palette.setColor(QPalette::AlternateBase, schema.GetTabulatorColor());
    m_treeModules->setPalette(palette);
    m_treeModules->setAlternatingRowColors(schema.GetUseTableColor());
}

// Fetches the users of the session's unit and hands the command page name and id pairs. A unit
// without users gives an empty list, which still replaces the page's earlier one.
void TfrmMSGTestOverView::LoadWorkForUsers()
{
    TZVFrameData& frameData = SessionFrameData();
    const std::unique_ptr<DataSet> users = FacadeProxy::Call(frameData.Facade(), FrameSetFacade::GetUnitUsers,
                                                             frameData.UnitID());
    QList<TMSGTestCommandPage::TUser> list;
    for (users->First(); !users->Eof(); users->Next())
        list.append({users->FieldByName(QStringLiteral("Name")).AsString(),
                     users->FieldByName(QStringLiteral("UserDataID")).AsInteger()});
    m_commandPage->SetUsers(list);
}

// Shows the parameters the frame was opened with, two lines for each: the raw value at its index,
// then the value found by name. The pair makes a difference between the two ways of reading
// visible. A parameter A with raw value 1 starts with the line A---1.
void TfrmMSGTestOverView::ShowReceivedParams()
{
    m_memReceive->clear();
    TZVModuleParamCommand command(Params());
    const TZVParamList& params = command.ParamList();
    for (int index = 0; index < params.Count(); ++index) {
        const QString name = params.GetName(index);
        m_memReceive->appendPlainText(name + QStringLiteral("---") + params.GetRawValue(index));
        m_memReceive->appendPlainText(QStringLiteral("ByName:") + params.GetParam(name));
    }
}

void TfrmMSGTestOverView::ShowFocusedControl(QWidget* now)
{
    // Focus is null when no widget of the application has it. That and focus outside the frame
    // leave the labels alone, so they keep showing the last focused control of the bench.
    if (!now || !isAncestorOf(now))
        return;
    m_lblFocusClass->setText(QStringLiteral("ClassName.....: ") + QString::fromLatin1(now->metaObject()->className()));
    m_lblFocusName->setText(QStringLiteral("ComponentName.: ") + now->objectName());
}

// The side panel is shown for the message and queue pages and hidden for actions and images. Other
// pages leave it as it was: going from Actions to Modules keeps it hidden, going from Messages to
// Modules keeps it open.
void TfrmMSGTestOverView::PageChanged(int index)
{
    const QWidget* page = m_pages->widget(index);
    if (page == m_messagesPage || page == m_queuePage)
        SlidePanel()->setVisible(true);
    else if (page == m_actionsPage || page == m_imagesPage)
        SlidePanel()->setVisible(false);
}

// Picks the listing from the name the actions page sends. The first two need just the window, the
// short-cut lists need the main window's interface, and the rest need a container, so a missing
// one is reported as an exception only where it matters.
void TfrmMSGTestOverView::ListActions(const QString& button)
{
    if (button == u"AssignedActions")
        return m_actionsPage->ListAssignedActions(*window());
    if (button == u"Toolbar")
        return m_actionsPage->ListToolbars(*window());
    // The suffix catches the whole short-cut family. FrameSetShortCut is then singled out by its
    // full name, and other names with this ending list the module short cuts for the party's
    // container type.
    if (button.endsWith(QLatin1String("ShortCut"))) {
        const IMainShortCuts* shortCuts = InstalledMainShortCuts();
        if (!shortCuts)
            throw Exception(QStringLiteral("The main window lends no short-cut lists"));
        if (button == u"FrameSetShortCut")
            return m_actionsPage->ListFramesetShortCuts(shortCuts->FramesetShortCuts());
        return m_actionsPage->ListShortCuts(shortCuts->ModuleShortCuts(),
                                            Party() ? Party()->GetContainerType() : ContainerType::ctNone);
    }
    const IPartyContainer* container = Party() ? Party()->Container() : nullptr;
    if (!container)
        throw Exception(QStringLiteral("The bench has no frameset container"));
    // Names not recognised above or here end in the container's action list.
    if (button == u"DubbleParty")
        m_actionsPage->ListDoubleParty(container->Modules());
    else
        m_actionsPage->ListContainerActions(container->Modules(), container->Kind());
}

bool TfrmMSGTestOverView::QueueShown() const
{
    return m_pages->currentWidget() == m_queuePage;
}

// Rebuilds the flags from zero, so an unticked box drops its flag. With the starting ticks of
// CheckBox6 and CheckBox7 the result is kBusQueueIdentical combined with kBusFlushInArrivalOrder.
void TfrmMSGTestOverView::ApplyListeningOptions()
{
    TBusFlags flags = 0;
    for (const QCheckBox* box : m_options)
        if (box->isChecked())
            flags |= box->property("busFlag").value<TBusFlags>();
    const TModuleID listened = StrToModuleID(m_cmbListen->currentText());
    if (ModuleIDToInt(listened) == kAllModules)
        flags |= kAcceptEveryModule;
    SetMessageFlags(flags);
    // The frame and its event object each hold a module id, and both are set so that they agree on
    // the module picked in the list.
    SetModuleId(listened);
    Events().SetModuleId(listened);
    ShowCaption(QStringLiteral("MSG_TEST-") + ModuleIDToStr(listened));
}

// Adds one row to the message log; the message handlers end up here, as do Print and RefreshData.
// The parameter is 64 bits wide because DoPartyActivated passes an address through it.
void TfrmMSGTestOverView::AddLogRow(TModuleID module, qint64 parameter, const QString& text)
{
    // Stays as dashes when there is no party or the party has no module with this id. The loop
    // doesn't stop at a match, so with two modules of the same id the later one's caption is
    // shown.
    QString caption = QStringLiteral("---");
    if (Party())
        for (const TZVdaModule* partyModule : Party()->GetModules())
            if (partyModule->ModuleID() == module)
                caption = partyModule->Caption();
    // The time shown belongs to the last message the event object holds, not to the moment of
    // logging. A row written by Print can thus carry the time of an earlier message, and the cell
    // is empty when there is none.
    const std::optional<TBusMessage> last = Events().GetLastMessage();
    TZVTreeListRow* row = m_log->AddRow(0, false, QString());
    // Counted after the row was added, so numbering starts at 1, and starts there again after
    // ClearLog.
    row->GetCell(colRow)->SetText(QString::number(m_log->GetRowCount()));
    row->GetCell(colModule)->SetText(ModuleIDToStr(module));
    row->GetCell(colParameter)->SetText(QString::number(parameter));
    row->GetCell(colText)->SetText(text);
    row->GetCell(colCaption)->SetText(caption);
    row->GetCell(colTime)->SetText(last && last->Time.isValid() ? QString::number(last->Time.toMSecsSinceEpoch()) : QString());
}

// Returns the log as module, parameter and text, parted by bars. Row number, caption and time are
// left out, so the lines don't depend on when a message came. An update of data row 5 ends in
// |5|Update.
QStringList TfrmMSGTestOverView::LogLines() const
{
    QStringList lines;
    for (int index = 0; index < m_log->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_log->GetRow(index);
        lines << row->GetCell(colModule)->GetText() + u'|' + row->GetCell(colParameter)->GetText() + u'|' +
                     row->GetCell(colText)->GetText();
    }
    return lines;
}

void TfrmMSGTestOverView::ClearLog()
{
    m_log->Clear();
}

void TfrmMSGTestOverView::SendUpdate()
{
    PostDataRowChanged(FieldInteger(*m_edtDataRow));
}
// Takes no row id, unlike its neighbours; on the receiving side DoDataRowAdded copes with both a
// zero and a real id.
void TfrmMSGTestOverView::SendNew()
{
    PostDataRowAdded();
}
void TfrmMSGTestOverView::SendDelete()
{
    PostDataRowDeleted(FieldInteger(*m_edtDataRow));
}
void TfrmMSGTestOverView::SendSign()
{
    PostDataRowSigned(FieldInteger(*m_edtDataRow));
}
void TfrmMSGTestOverView::SendPrivate()
{
    PostModuleNotify(FieldInteger(*m_edtDataRow));
}
void TfrmMSGTestOverView::SendPrivateToAllParty()
{
    Events().PostModuleNotifyAll(FieldInteger(*m_edtDataRow));
}
void TfrmMSGTestOverView::SendQorMsg()
{
    PostNotify(FieldInteger(*m_edtDataRow));
}
// With the field's starting text, a bench that receives this logs Text: Text, where the first word
// is the handler's prefix.
void TfrmMSGTestOverView::SendString()
{
    Events().PostString(m_edtText->text());
}
void TfrmMSGTestOverView::SendNewWithData()
{
    // The prefix travels with the message, while the receiver adds its own, so the logged row
    // reads New+Data: New:Text for the starting text.
    Events().PostNewWithData(QStringLiteral("New:") + m_edtText->text());
}

void TfrmMSGTestOverView::SendObject()
{
    auto object = std::make_unique<TEventObject>();
    object->Question = m_edtQuestion->text();
    // Ownership moves into the call, so the object must not be used here afterwards. Question has
    // to be filled in before this line.
    Events().PostObject(std::move(object), false);
}

// Posts an object that is not a TEventObject, which exercises the branch of the object handler
// that has nothing to call back.
void TfrmMSGTestOverView::SendObject2()
{
    auto button = std::make_unique<QPushButton>(m_edtQuestion->text());
    Events().PostObject(std::move(button), true);
}

// Posts straight to the bus, past the frame's event object. The sender id is narrowed to int,
// which holds the module ids of up to 200 used here, while lParam keeps pointer width for the
// party's address.
void TfrmMSGTestOverView::PostToApplication(uint msg, quintptr wParam, qintptr lParam)
{
    Events().Bus().Post(msg, int(wParam), lParam);
}

void TfrmMSGTestOverView::SendChangeDate()
{
    // The party's address goes along as a plain number, which doesn't keep the party alive. The
    // shell's sender id is used in place of the bench's own module id.
    PostToApplication(WM_DATA_DATE_CHANGED, kShellSender, reinterpret_cast<qintptr>(Party()));
}

void TfrmMSGTestOverView::SendChangeWorkFor()
{
    PostToApplication(WM_WORKFOR_CHANGED, kShellSender, reinterpret_cast<qintptr>(Party()));
}

// Sends the frame's current module id as sender. That is the module picked in the list, so the
// sender changes with the combo box.
void TfrmMSGTestOverView::SendUpdateAllDataRows()
{
    PostToApplication(WM_PARTY_FILTER_CHANGED, quintptr(ModuleIDToInt(ModuleId())), 0);
}

// Sends the party's new message document as XML text along the same path as SendNewWithData, so it
// reaches the handler behind the onNewWithData box. There is nothing to build the document from
// without a party, hence the exception.
void TfrmMSGTestOverView::SendXml()
{
    if (!Party())
        throw Exception(QStringLiteral("The bench has no party"));
    Events().PostNewWithData(Party()->NewMessageDocument().Node().OuterXml());
}

void TfrmMSGTestOverView::KillIntServer()
{
    // The result is dropped, so the bench shows no difference between a server that was asked and
    // none being registered.
    ShutDownIntegrationServer(QDBusConnection::sessionBus());
}

void TfrmMSGTestOverView::MakeRunList()
{
    const QList<IFramesetContainer*> containers = SessionFrameData().GetContainers();
    const int active = SessionFrameData().GetActiveContainerIndex();
    // One null pointer covers three cases: no active index, an index outside the list, and a
    // container of another class. The range test has to come before the list is indexed.
    const auto* container = active >= 0 && active < containers.size()
                                ? dynamic_cast<const TZVFramesetContainer*>(containers[active])
                                : nullptr;
    if (!container)
        throw Exception(QStringLiteral("No frameset container is active"));
    // The two flags encode three choices, job list first: JobList gives true and false, All gives
    // false and true, and RunList gives false for both.
    m_memRunList->setPlainText(RunListText(container->GetOpenFramesCommand(m_btnJobList->isChecked(), m_btnAll->isChecked())));
}

// Opens the picker at the id held in the label, which is -1 at first, and writes the picker's id
// and name back after it closes. The next call then starts from that choice.
void TfrmMSGTestOverView::SelectCaseBook()
{
    TfrmSelectCasebook picker(SessionFrameData(), this);
    picker.SetCasebookID(m_lblCaseBookID->text().toInt());
    picker.exec();
    m_lblCaseBookID->setText(QString::number(picker.CasebookID()));
    m_lblCaseBookName->setText(picker.CasebookName());
}

// Fills the table with one row per defined module and checks the id conversions against each other
// on the way. Clearing first keeps a second load from doubling the rows.
void TfrmMSGTestOverView::LoadModuleTable()
{
    m_treeModules->clear();
    TZVFrameData& frameData = SessionFrameData();
    for (int value = 0; value <= kAllModules; ++value) {
        const TModuleID id = IntToModuleID(value);
        // Gaps in the numbering are skipped, and so is 200, which stands for all modules and not
        // for one of them.
        if (id == TModuleID::miNone || value == kAllModules)
            continue;
        QStringList failures;
        // The three checks cover number to id and back, id to text, and text back to id. They are
        // independent, so a row can list several errors separated by blanks; OK means that none
        // failed.
        if (ModuleIDToInt(id) != value)
            failures << QStringLiteral("Err:IntToModuleID");
        if (ModuleIDToStr(id).isEmpty() || ModuleIDToStr(id) == u"miNone")
            failures << QStringLiteral("Err:ModuleIDToStr");
        if (StrToModuleID(ModuleIDToStr(id)) != id)
            failures << QStringLiteral("Err:StrToModuleID");
        const bool found = frameData.FindModule(id) != nullptr;
        // The tree given as parent takes ownership of the item, so it needs no delete here and
        // goes away with the next clear.
        auto* item = new QTreeWidgetItem(m_treeModules,
                                         {QString::number(value), failures.isEmpty() ? QStringLiteral("OK") : failures.join(u' '),
                                          ModuleIDToStr(id), frameData.GetModuleName(value),
                                          found ? ModuleTypeText(frameData.GetModuleValue(value))
                                                : QStringLiteral("TDataModule -- MISSING!!")});
        if (!failures.isEmpty())
            item->setForeground(1, Qt::red);
        if (!found)
            item->setForeground(4, Qt::red);
        if (IsJournalModule(id))
            MarkJournalModule(*item, id);
    }
}

// Compares the caption already in the row with the journal's own caption. Red marks a missing
// journal caption or one that differs, and a caption that exists is appended after a slash.
void TfrmMSGTestOverView::MarkJournalModule(QTreeWidgetItem& item, TModuleID id) const
{
    const int value = ModuleIDToInt(id);
    if (!HasJournalCaption(value)) {
        item.setForeground(colModuleCaption, Qt::red);
    } else {
        const QString journalName = JournalModuleCaption(value);
        // The comparison must come before the text is changed. With Lab in the row and Labb in the
        // journal the cell turns red and then reads Lab/Labb; after the append the two could no
        // longer match.
        if (journalName != item.text(colModuleCaption))
            item.setForeground(colModuleCaption, Qt::red);
        item.setText(colModuleCaption, item.text(colModuleCaption) + u'/' + journalName);
    }
    TZVUserRights* rights = SessionUserRights();
    // Without user rights or a party there is no basis for the test, and the number stays bare.
    // Otherwise a module the party's journal type doesn't allow gets a mark, so 12 becomes
    // 12:disabled, and the export carries that text too.
    if (rights && Party() && !rights->IsModuleAllowed(Party()->JournalTypeID(), id))
        item.setText(colModuleNumber, item.text(colModuleNumber) + QStringLiteral(":disabled"));
}

// Writes the rows as they stand in the table. The table is loaded just when it is empty, so an
// earlier load is exported without being renewed.
void TfrmMSGTestOverView::ExportModuleList()
{
    if (m_treeModules->topLevelItemCount() == 0)
        LoadModuleTable();
    const QString chosen = ChooseSaveFile(QStringLiteral("Module_lst.txt"), QStringLiteral("Text files (*.txt);;All files (*)"));
    // An empty name means that no file was chosen; leaving here keeps an existing file from being
    // opened and truncated.
    if (chosen.isEmpty())
        return;
    QFile file(chosen);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw Exception(QStringLiteral("Cannot write %1: %2").arg(chosen, file.errorString()));
    // Declared after the file, so the stream is destroyed first and flushes its buffer while the
    // file is still open.
    QTextStream out(&file);
    for (int row = 0; row < m_treeModules->topLevelItemCount(); ++row) {
        const QTreeWidgetItem& item = *m_treeModules->topLevelItem(row);
        // Four columns are written, parted by semicolons with one module per line; the result of
        // the conversion checks stays out of the file.
        out << QStringList{item.text(colModuleNumber), item.text(colModuleText), item.text(colModuleCaption),
                           item.text(colModuleType)}
                   .join(u';')
            << '\n';
    }
}

void TfrmMSGTestOverView::CreateRegistPath()
{
    bool create = true;
    // The value is set just when an item comes back; with a null item the data is not stored and
    // no message is shown.
    if (TRegItem* item = SessionFrameData().Settings()->FindOrAdd(m_edtRegistPath->text(), create))
        item->SetValue(m_edtRegistData->text());
}

// Prints nothing: the log row is the whole effect. As there is no sender or number, the row gets
// miNone and -1, as other rows without them do.
void TfrmMSGTestOverView::Print()
{
    AddLogRow(TModuleID::miNone, -1, QStringLiteral("DoPrint"));
}
void TfrmMSGTestOverView::RefreshData()
{
    AddLogRow(TModuleID::miNone, -1, QStringLiteral("DoRefresh"));
}

void TfrmMSGTestOverView::LoadUserSettings(TRegItem& item)
{
    // The id may be that of the module picked in the list, so it is put back to miTest before the
    // base class loads. SaveUserSettings does the same, which lets both run under one id whatever
    // the bench is listening to.
    SetModuleId(TModuleID::miTest);
    TZVSlideFrame::LoadUserSettings(item);
}

void TfrmMSGTestOverView::SaveUserSettings(TRegItem& item)
{
    SetModuleId(TModuleID::miTest);
    TZVSlideFrame::SaveUserSettings(item);
}

// No command text counts as the same as this frame's, not even the one it was opened with.
bool TfrmMSGTestOverView::IsSameCommand(const QString&) const
{
    return false;
}

void TfrmMSGTestOverView::DoDataRowChanged(TModuleID sender, int id)
{
    AddLogRow(sender, id, QStringLiteral("Update"));
}
void TfrmMSGTestOverView::DoDataRowSigned(TModuleID sender, int id)
{
    AddLogRow(sender, id, QStringLiteral("Sign"));
}
void TfrmMSGTestOverView::DoDataRowDeleted(TModuleID sender, int id)
{
    AddLogRow(sender, id, QStringLiteral("Delete"));
}

// Logs one row for the event and a second one when it brings an id. An id of 7 gives New with -1
// and then New With id with 7; an id of 0 gives just the first.
void TfrmMSGTestOverView::DoDataRowAdded(TModuleID sender, int id)
{
    AddLogRow(sender, -1, QStringLiteral("New"));
    if (id != 0)
        AddLogRow(sender, id, QStringLiteral("New With id"));
}

// While the queue page is in front, a notice reloads it and leaves no log row. To see the number
// that was sent, another page has to be open.
void TfrmMSGTestOverView::DoModuleNotify(int value)
{
    if (QueueShown())
        m_queuePage->Load();
    else
        AddLogRow(TModuleID::miNone, value, QStringLiteral("PrivateUpDate"));
}

void TfrmMSGTestOverView::DoModuleNotifyAll(int value)
{
    // Unlike DoModuleNotify, this first lets the base class handle the notice, and then either
    // reloads the queue or logs.
    TZVSlideFrame::DoModuleNotifyAll(value);
    if (QueueShown())
        m_queuePage->Load();
    else
        AddLogRow(TModuleID::miNone, value, QStringLiteral("PrivateUpDate From All Party"));
}

void TfrmMSGTestOverView::DoStyleChanged(TModuleID moduleID)
{
    AddLogRow(moduleID, -1, QStringLiteral("UpdateRichView"));
}
void TfrmMSGTestOverView::DoWorkForChanged(const TZVParty*)
{
    AddLogRow(TModuleID::miNone, -1, QStringLiteral("ChangeWorkFor"));
}

// The party may already be gone when the message is handled, so its address is first looked up
// among the open containers. Until it is found there the pointer is compared and not followed.
void TfrmMSGTestOverView::DoPartyActivated(const TZVParty* party)
{
    const QList<IFramesetContainer*> containers = SessionFrameData().GetContainers();
    const bool open = party && std::any_of(containers.begin(), containers.end(),
                                           [party](const IFramesetContainer* container) { return &container->Party() == party; });
    AddLogRow(TModuleID::miNone, reinterpret_cast<qintptr>(party),
              open ? QStringLiteral("OpenJournal:%1:%2").arg(party->JournalTypeID()).arg(party->Patient().ID())
                   : QStringLiteral("OpenJournal:Removed"));
}

void TfrmMSGTestOverView::DoPartyClosed()
{
    if (!m_chkChangeParty->isChecked())
        AddLogRow(TModuleID::miNone, -1, QStringLiteral("Växlar Visuellt party"));
}

void TfrmMSGTestOverView::DoFramesetShown()
{
    if (!m_chkChangeParty->isChecked())
        AddLogRow(TModuleID::miNone, -1, QStringLiteral("Växlar current party"));
}

// The receiving end of SendUpdateAllDataRows. The override gets no sender, so the row shows miNone
// even though one was posted.
void TfrmMSGTestOverView::DoPartyFilterChanged()
{
    AddLogRow(TModuleID::miNone, -100, QStringLiteral("Update All dataRow"));
}
void TfrmMSGTestOverView::DoLinkClipboardChanged()
{
    AddLogRow(TModuleID::miNone, -1, QStringLiteral("NewLinks"));
}
void TfrmMSGTestOverView::DoDataDateChanged(const TZVParty*)
{
    AddLogRow(TModuleID::miNone, -1, QStringLiteral("Byter datum"));
}
// Keeps the sender's module id, unlike DoModuleNotify, so the row can show that module's caption
// when it belongs to the party.
void TfrmMSGTestOverView::OnNotifyCode(TModuleID sender, int code)
{
    AddLogRow(sender, code, QStringLiteral("Qor Message"));
}
// The number passed in is ignored, and the row shows -1 whatever it was.
void TfrmMSGTestOverView::OnIntSrvPartyChanged(int)
{
    AddLogRow(TModuleID::miNone, -1, QStringLiteral("Close Journal"));
}

} // namespace qor
