/*
 * Runs the cash register's main view: it opens from a module command, lets the cashier pick
 * articles, collects them as lines of one new payment and stores that payment by paying part. A
 * pick goes from the item grid or an article list through AddArticleToNewReceipt and
 * AddNewReceiptLine into m_newReceipt; RegisterReceipt then takes it to the payment dialog and
 * SaveReceipt. The steps share m_session, m_articleLists and the current rows of the data sets.
 * The constructor builds widgets only, and OpenFromCommand must load settings, units and articles
 * in its order before the lists can be used.
 */
#include "EcCashRegisterView.h"

#include "DateUtils.h"
#include "EcGroupRegistration.h"
#include "EcPendingArticleList.h"
#include "EcSelectedItemsPreview.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "AddressFacade.h"
#include "EcAgreementLabel.h"
#include "EcArticleListChoice.h"
#include "EcComboEntering.h"
#include "EcClaimFacade.h"
#include "EcAdminFacade.h"
#include "EcClientFacade.h"
#include "EcArticlePreview.h"
#include "EcFavouriteSlide.h"
#include "EcHotKeys.h"
#include "EcItemFunctionDialogs.h"
#include "EcRegistrationFacade.h"
#include "EcStoredCodeFacade.h"
#include "EcStructureArticleDefinition.h"
#include "EcOtherPayingParty.h"
#include "EcPatientPanel.h"
#include "EcPaymentPrint.h"
#include "EcSelectArticleItems.h"
#include "EcUnitLists.h"
#include "EcVisitDateStrip.h"
#include "EconomyCashRegisters.h"
#include "EconomyFunctions.h"
#include "EconomyUtilityTypes.h"
#include "Economy_Data.h"
#include "FacadeProxy.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PrinterCatalog.h"
#include "Receipt.h"
#include "RegItem.h"
#include "ZVApplicationEvents.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "WaitCursor.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QLocale>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <numeric>

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

// Also holds the item id in the item grid's rows. It is the same role as kArticleIndexRole, so
// what the number means depends on the grid it was read from.
constexpr int kArticleIdRole = Qt::UserRole;
// A new payment row's line: its ArticleIndex.
constexpr int kArticleIndexRole = Qt::UserRole;
// The third of the headers ID, Article no, Article and Fee. While this column is current, typing
// goes to the view's own search; eventFilter and ShowArticles both rely on it.
constexpr int kArticleNameColumn = 2;
constexpr int kNarrowestChoiceBox = 150;
// The margins of the new payment page and its columns: narrow, so that the columns fit beside the
// navigator of a small screen.
constexpr int kColumnMargin = 4;

QString CashRegisterCaption()
{
    return TfrmeconomyOverView::tr("Cash register");
}

QString NewPaymentCaption()
{
    return TfrmeconomyOverView::tr("New payment");
}

// Keeps a missing parameter apart from one that is 0: "12" gives 12 and "0" gives 0, while "abc"
// or no parameter at all gives nullopt. Callers that don't care use value_or(0).
std::optional<int> NumberParam(const TZVParamList& params, const QString& name)
{
    if (params.IndexOfParam(name) < 0)
        return std::nullopt;
    bool ok = false;
    const int value = params.GetParam(name).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The owner becomes the Qt parent and deletes the grid. The last column is not stretched, so the
// widths set later by content or by the stored layout stand as they are.
QTreeWidget* NewGrid(QWidget* owner, const QString& name, const QStringList& headers)
{
    auto* grid = new QTreeWidget(owner);
    grid->setObjectName(name);
    grid->setRootIsDecorated(false);
    grid->setHeaderLabels(headers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->header()->setStretchLastSection(false);
    return grid;
}

void ShowError(const QString& caption, const QString& text)
{
    Dialogs().ShowMessage({caption, text, MsgDlgType::mtError, mbOK});
}

} // namespace

// The command is kept as text and read only when InitializeFrame calls OpenFromCommand. That is
// also where m_moduleSettings gets loaded, so the widgets built here cannot depend on a module
// setting yet.
TfrmeconomyOverView::TfrmeconomyOverView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner,
                                         TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_openCommand(command.ToString()), m_session(std::make_unique<TThisEcSession>(frameData))
{
    setObjectName(QStringLiteral("frmeconomyOverView"));
    m_itemFunctions = std::make_unique<TEcItemFunctionDialogs>(this);
    SetCaption(CashRegisterCaption());
    SetCanRefresh(false);
    BuildToolBar();
    BuildArticleListActions();
    Events().SetOnReceiveString([this](TModuleID, const QString& text) { ReceiveBusString(text); });
    // Hidden until OpenFromCommand has succeeded, so that a command that is refused closes the
    // view without showing half-filled pages.
    m_back = new QWidget(BackPanel());
    m_back->setObjectName(QStringLiteral("pnlBack"));
    m_back->hide();
    auto* backLayout = new QVBoxLayout(BackPanel());
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addWidget(m_back);
    auto* layout = new QVBoxLayout(m_back);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QTabWidget(m_back);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_itemDialog = new TFormSelectArticleItems(this);
    // The pages must be added in the order of the pg constants, because the view finds them by
    // index: widget(pgAccounting) below names the second page only as long as it is added second.
    m_pages->addTab(BuildNewPaymentPage(), NewPaymentCaption());
    m_pages->addTab(new QWidget(m_pages), tr("Accounting"));
    m_pages->addTab(new QWidget(m_pages), tr("Reports"));
    m_pages->addTab(new QWidget(m_pages), tr("Payment list"));
    m_pages->widget(pgAccounting)->setObjectName(QStringLiteral("TabSheetAccounting"));
    m_pages->widget(pgReports)->setObjectName(QStringLiteral("TabSheetMainReport"));
    m_pages->widget(pgPaymentList)->setObjectName(QStringLiteral("TabSheetSessionList"));
    m_pages->setTabVisible(pgReports, false);
    // Connected after the tabs are in place. Adding the first tab to an empty tab widget already
    // emits currentChanged, which would otherwise run ShowHostedPage in the middle of
    // construction.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        CheckSessionOpen();
        ShowHostedPage(page);
    });
    layout->addWidget(m_pages);
    BuildSlideOptions();
}

TfrmeconomyOverView::~TfrmeconomyOverView() = default;

void TfrmeconomyOverView::BuildToolBar()
{
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("&Close"));
    QToolButton* start = AddTextToolButton(toolBar, QStringLiteral("ToolButtonStartDialogue"), tr("&Start"));
    connect(start, &QToolButton::clicked, this, [this] { StartDialogue(true); });
    QToolButton* history = AddTextToolButton(toolBar, QStringLiteral("ToolButtonSessionHistory"), tr("Session history"));
    connect(history, &QToolButton::clicked, this,
            [this] { OpenSessionHistory(0, m_session->EcCashRegID, m_session->EcModuleID, m_session->EcModuleName); });
    QToolButton* reports = AddTextToolButton(toolBar, QStringLiteral("ToolButtonReports"), tr("Reports"));
    connect(reports, &QToolButton::clicked, this, [this] {
        OpenCashRegisterReports(m_session->EcCashRegID, m_session->EcCashRegName, 0, m_session->EcModuleName,
                                m_session->EcModuleID);
    });
    QToolButton* companies = AddTextToolButton(toolBar, QStringLiteral("ToolButtonCompanyOverview"), tr("Company list"));
    connect(companies, &QToolButton::clicked, this, [this] { OpenCompanyOverview(); });
    QToolButton* viewCompany = AddTextToolButton(toolBar, QStringLiteral("ToolButtonViewCompany"), tr("View Company invoice"));
    connect(viewCompany, &QToolButton::clicked, this, [this] { OpenCompanyInvoice(0, 0); });
    // Disabled until UpdateCompanyButtons finds a company in the session.
    viewCompany->setEnabled(false);
    m_viewCompany = viewCompany;
    // ShowAgreement finds this button by its object name to enable or disable it, so the name must
    // be the same in both places.
    QToolButton* claimBasis = AddTextToolButton(toolBar, QStringLiteral("ToolButtonOpenClaimBasis"), tr("Open Claim basis"));
    connect(claimBasis, &QToolButton::clicked, this, [this] { OpenClaimBasis(); });
    m_openCaseBook = AddTextToolButton(toolBar, QStringLiteral("ToolButtonOpenCaseBook"), tr("Open casebook"));
    connect(m_openCaseBook, &QToolButton::clicked, this, [this] { OpenPatientJournal(); });
    m_openCaseBook->setEnabled(false);
    // The view keeps the button off its tool bar.
    ShowOnToolBar(m_openCaseBook, false);
    QToolButton* hotKeys = AddTextToolButton(toolBar, QStringLiteral("ToolButtonHotKeyGuide"), tr("Hot key guide"));
    connect(hotKeys, &QToolButton::clicked, this, [this] { TFormHotKeys(this).exec(); });
    m_addByItem = AddTextToolButton(toolBar, QStringLiteral("ToolButtonAddByItem"), tr("Select ite&m"));
    // Only a cancelled dialog drops the items chosen so far. After any other result the chain has
    // already been dealt with by ChooseItem and ChainEnded.
    connect(m_addByItem, &QToolButton::clicked, this, [this] {
        if (ShowItemDialog() == mrCancel)
            ResetSearch();
    });
    QToolButton* agreement = AddTextToolButton(toolBar, QStringLiteral("ToolButtonAgreement"), tr("A&greement"));
    connect(agreement, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ChooseAgreement(); }); });
    ShowOnToolBar(agreement, false);
    m_agreementButton = agreement;
    QToolButton* settings = AddTextToolButton(toolBar, QStringLiteral("btnSettings"), tr("Settings..."));
    connect(settings, &QToolButton::clicked, this, [this] { ShowModuleSettings(); });
}

void TfrmeconomyOverView::OpenPatientJournal()
{
    if (m_session->Patient.PatientID <= 0)
        return;
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(-1);
    command.Journal().SetPatientID(m_session->Patient.PatientID);
    command.Journal().SetShowPopUps(false);
    ExecuteCommand(this, command.ToString());
}

// Builds the menu once and keeps nine actions for Ctrl+1 to Ctrl+9. FillArticleListCombo gives
// them their captions and puts as many of them into the menu as there are article lists.
void TfrmeconomyOverView::BuildArticleListActions()
{
    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    m_addToNewReceipt = m_popupMenu->addAction(tr("Add to new receipt"));
    m_addToNewReceipt->setObjectName(QStringLiteral("AddtoNewreceipt1"));
    // Runs what GetModuleMenu noted when the menu was last asked for; with nothing noted it does
    // nothing.
    connect(m_addToNewReceipt, &QAction::triggered, this, [this] {
        if (m_addFromFocusedList)
            m_addFromFocusedList();
    });
    m_articleListMenu = m_popupMenu->addMenu(tr("Article list"));
    m_articleListMenu->setObjectName(QStringLiteral("MenuItemArticleList"));
    for (int number = 1; number <= 9; ++number) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("ActionArtList%1").arg(number));
        // The digit keys have consecutive codes, so Key_0 + 3 is Key_3 and the third action gets
        // Ctrl+3.
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + number)));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, [this, number] { SelectArticleListByNumber(number); });
        // The actions belong to the view as well as to the menu, so the shortcuts work while the
        // menu is closed. Their context limits them to when the view or one of its children has
        // the focus.
        addAction(action);
        m_articleListActions.append(action);
    }
}

// Only the new payment page has a menu. The entry for adding is enabled for the article grid, the
// combined articles and the pending lines; with the focus elsewhere, the favourites included, it
// is shown disabled.
QMenu* TfrmeconomyOverView::GetModuleMenu(QMenu*)
{
    if (m_pages->currentIndex() != pgNewPayment)
        return nullptr;
    // The first entry adds from the list that has the focus.
    const QWidget* focused = focusWidget();
    // Cleared first, so that the choice noted at an earlier opening cannot run for a list that no
    // longer has the focus.
    m_addFromFocusedList = nullptr;
    if (focused == m_articleGrid)
        m_addFromFocusedList = [this] { AddCurrentArticle(false); };
    else if (focused && focused == m_structureGrid)
        m_addFromFocusedList = [this] { AddStructureArticle(false); };
    else if (m_pendingList && focused == &m_pendingList->Grid())
        m_addFromFocusedList = [this] { ReportingFailures([this] { AddPendingArticles(false); }); };
    m_addToNewReceipt->setEnabled(bool(m_addFromFocusedList));
    return m_popupMenu;
}

// The single way from here to the module's other views. The Name parameter says which view is
// wanted and goes in first; the caller's pairs follow in their own order.
void TfrmeconomyOverView::RunEconomyView(const QString& name, const QList<std::pair<QString, QString>>& params)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TZVEconomyData::kModuleID));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().SetViewState(TViewState::vsView);
    TZVParamList& list = command.ParamCommand().ParamList();
    list.AddParam(QStringLiteral("Name"), name);
    for (const auto& [param, value] : params)
        list.AddParam(param, value);
    ExecuteCommand(this, command.ToString());
}

void TfrmeconomyOverView::OpenSessionHistory(int sessionId, int ecCashRegId, int ecModuleId, const QString& ecModuleName)
{
    RunEconomyView(QStringLiteral("SessionHistory"), {{QStringLiteral("SessionID"), QString::number(sessionId)},
                                                      {QStringLiteral("EcCashRegID"), QString::number(ecCashRegId)},
                                                      {QStringLiteral("EcModuleID"), QString::number(ecModuleId)},
                                                      {QStringLiteral("EcModuleName"), ecModuleName}});
}

void TfrmeconomyOverView::OpenCashRegisterReports(int ecCashRegId, const QString& ecCashRegName, int trSessionId,
                                                  const QString& ecModuleName, int ecModuleId)
{
    QList<std::pair<QString, QString>> params{{QStringLiteral("EcModuleID"), QString::number(ecModuleId)},
                                              {QStringLiteral("EcModuleName"), ecModuleName},
                                              {QStringLiteral("EcCashRegID"), QString::number(ecCashRegId)},
                                              {QStringLiteral("EcCashRegName"), ecCashRegName}};
    // A session id of 0, as the tool bar button passes, is left out entirely instead of being sent
    // as 0.
    if (trSessionId > 0)
        params.append({QStringLiteral("TrSessionID"), QString::number(trSessionId)});
    RunEconomyView(QStringLiteral("CustReports"), params);
}

void TfrmeconomyOverView::OpenCompanyOverview()
{
    RunEconomyView(QStringLiteral("CompanyOverview"), {{QStringLiteral("EcModuleID"), QString::number(m_session->EcModuleID)},
                                                       {QStringLiteral("EcModuleName"), m_session->EcModuleName},
                                                       {QStringLiteral("EcCashRegID"), QString::number(m_session->EcCashRegID)},
                                                       {QStringLiteral("EcCashRegName"), m_session->EcCashRegName}});
}

void TfrmeconomyOverView::OpenClaimBasis()
{
    const int contractId = GetEcUnitContractID();
    if (contractId <= 0)
        return;
    RunEconomyView(QStringLiteral("ClaimBasisView"), {{QStringLiteral("EcModuleID"), QString::number(m_session->EcModuleID)},
                                                      {QStringLiteral("EcContractID"), QString::number(contractId)},
                                                      {QStringLiteral("EcModuleName"), m_session->EcModuleName}});
}

// The search for the word ignores case, and the number is whatever follows the first bar:
// "PatientID|123" gives 123. The rest must be a number as a whole, so "PatientID|12|x" gives
// nullopt.
std::optional<int> BusStringPatientID(const QString& text)
{
    if (!text.toUpper().contains(QLatin1StringView("PATIENTID|")))
        return std::nullopt;
    const QString id = text.mid(text.indexOf(QLatin1Char('|')) + 1, 100);
    bool ok = false;
    const int patientId = id.toInt(&ok);
    return ok ? std::optional<int>(patientId) : std::nullopt;
}

// A text without a usable id and an id of 0 are treated alike and change nothing, so a bus message
// can bring in a patient but not remove one.
void TfrmeconomyOverView::ReceiveBusString(const QString& text)
{
    const std::optional<int> patientId = BusStringPatientID(text);
    if (patientId.value_or(0) > 0)
        ChangePatient(*patientId);
}

// Leads here from the bus and from a repeated open command. The same patient again changes
// nothing, and a No to the question leaves both the patient and the payment as they were. After a
// Yes the new patient is shown first and the old payment is dropped afterwards.
void TfrmeconomyOverView::ChangePatient(int patientId)
{
    if (patientId == m_session->Patient.PatientID)
        return;
    if (m_newReceipt && Dialogs().ShowMessage({NewPaymentCaption(), tr("Do you want to cancel current?"),
                                               MsgDlgType::mtConfirmation, mbYes | mbNo, mbYes}) != mrYes)
        return;
    ShowPatient(patientId);
    // A caller that asks for no patient gets the view without one; the mark is taken off before
    // StartDialogue runs below.
    if (patientId <= 0)
        PatientDialoguePending = false;
    if (m_newReceipt)
        ResetNewReceipt();
    // The start dialogue as after a reset; pending lines shown for the patient keep the focus.
    const bool pendingFocused = m_pendingList && focusWidget() == &m_pendingList->Grid();
    StartDialogue(false);
    if (pendingFocused)
        m_pendingList->Grid().setFocus();
}

QWidget* TfrmeconomyOverView::BuildNewPaymentPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetMain"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kColumnMargin, kColumnMargin, kColumnMargin, kColumnMargin);
    layout->addWidget(BuildTopStrip(page));
    m_columns = new QSplitter(Qt::Horizontal, page);
    m_columns->setObjectName(QStringLiteral("SplitterColumns"));
    m_columns->addWidget(BuildLeftColumn());
    m_columns->addWidget(BuildMiddleColumn());
    m_columns->addWidget(BuildRightColumn());
    // The left column gets no stretch factor, so extra width goes to the middle and the right
    // column.
    m_columns->setStretchFactor(1, 2);
    m_columns->setStretchFactor(2, 1);
    layout->addWidget(m_columns, 1);
    // The page's Resize event reaches eventFilter this way, which then calls FitArticleListToPage.
    // Keys that the page's children leave unhandled come through the same filter.
    page->installEventFilter(this);
    return page;
}

// The visit date and, for private care, the agreement in force, above the three columns.
QWidget* TfrmeconomyOverView::BuildTopStrip(QWidget* page)
{
    auto* strip = new QWidget(page);
    strip->setObjectName(QStringLiteral("PanelTopStrip"));
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    m_visitDateStrip = new TEcVisitDateStrip(strip);
    m_visitDateStrip->OnChooseDate = [this] { ChooseVisitDate(); };
    layout->addWidget(m_visitDateStrip);
    m_agreementLabel = new QLabel(strip);
    m_agreementLabel->setObjectName(QStringLiteral("LabelSelectedContract"));
    m_agreementLabel->hide();
    layout->addWidget(m_agreementLabel, 1);
    return strip;
}

// Builds the choice boxes empty; they are filled once the units are loaded. The boxes depend on
// each other: the unit decides the care providers, the Qor units and the preset article list,
// which is why its change signal runs SelectEcUnit through EcUnitChanged.
QWidget* TfrmeconomyOverView::BuildLeftColumn()
{
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("PanelLeftGround"));
    auto* form = new QFormLayout(column);
    form->setContentsMargins(kColumnMargin, kColumnMargin, kColumnMargin, kColumnMargin);
    m_ecUnitText = new QLabel(column);
    m_ecUnitText->setObjectName(QStringLiteral("LabelEcUnitText"));
    m_ecUnit = new QComboBox(column);
    m_ecUnit->setObjectName(QStringLiteral("cxComboBoxEcUnit"));
    m_category = new QComboBox(column);
    m_category->setObjectName(QStringLiteral("ComboBoxEcCategory"));
    m_liable = new QComboBox(column);
    m_liable->setObjectName(QStringLiteral("cxComboBoxLiable"));
    m_qorUnit = new QComboBox(column);
    m_qorUnit->setObjectName(QStringLiteral("ComboBoxQorUnit"));
    // OpenFromCommand writes the label's text with "&1" in front, so through this buddy Alt+1
    // takes the focus to the unit box.
    m_ecUnitText->setBuddy(m_ecUnit);
    form->addRow(m_ecUnitText, m_ecUnit);
    const QString captions[] = {tr("Article &list:"), tr("Resp. care pro&vider:"), tr("Qor U&nit:")};
    QComboBox* const boxes[] = {m_category, m_liable, m_qorUnit};
    QLabel* labels[3] = {};
    for (int i = 0; i < 3; ++i) {
        labels[i] = new QLabel(captions[i], column);
        labels[i]->setBuddy(boxes[i]);
        form->addRow(labels[i], boxes[i]);
    }
    m_liableLabel = labels[1];
    m_qorUnitLabel = labels[2];
    // The boxes take the column's width; narrow, they still show a unit's name of some length.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (QComboBox* box : {m_ecUnit, m_category, m_liable, m_qorUnit}) {
        box->setMinimumWidth(kNarrowestChoiceBox);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    // Entered, a list of more than one entry opens; a claim being edited keeps its unit.
    OpenListOnEntering(*m_ecUnit, {.mayOpen = [this] { return !m_session->ClaimMode; }});
    OpenListOnEntering(*m_liable, {.fromKeyboardOnly = true, .chooseFirstOnLeave = true});
    OpenListOnEntering(*m_qorUnit, {.fromKeyboardOnly = true, .chooseFirstOnLeave = true});
    OpenListOnEntering(*m_category, {.fromKeyboardOnly = true});
    connect(m_ecUnit, &QComboBox::currentIndexChanged, this, [this] { EcUnitChanged(); });
    connect(m_category, &QComboBox::currentIndexChanged, this, [this] { ApplyCategory(); });
    // A care provider or Qor unit chosen from its list leaves the focus on the article lists.
    for (QComboBox* box : {m_liable, m_qorUnit})
        connect(box, &QComboBox::activated, this, [this] { FocusArticleList(); });
    m_patientPanel = new TEcPatientPanel(*m_session, column);
    m_patientPanel->OnClearPatient = [this] { ShowPatient(0); };
    m_patientPanel->OnGroupRegistration = [this] { ButtonGroupRegistrationClick(); };
    m_patientPanel->OnStatusDoubleClick = [this] { ApplyPatientStatusFilter(true); };
    m_patientPanel->OnEditRebates = [this] { ReportingFailures([this] { EditPatientRebates(); }); };
    m_patientPanel->OnPickPatient = [this] { ReportingFailures([this] { ButtonOpenPatientClick(); }); };
    m_patientPanel->OnPatientNameClicked = [this] { ViewPatientInfo(m_session->Patient.PatientID); };
    m_patientPanel->OnOpenRegistration = [this] { ReportingFailures([this] { OpenPreviousRegistration(); }); };
    m_patientPanel->Hooks = ReceiptHooks();
    m_patientPanel->OnChooseCompany = [this] { ChooseCompany(); };
    m_patientPanel->OnClearCompany = [this] {
        ClearSessionCompany();
        UpdateCompanyButtons();
    };
    m_patientPanel->OnCompanyNameClicked = [this] { OpenCompanyInvoice(0, 0); };
    // Made without a parent; addTab below takes it into the panel, which then owns it.
    m_otherPayer = new TEcOtherPayingParty(*m_session);
    m_otherPayer->OnCompanyChanged = [this] {
        ApplyCompanyAgreement(m_session->Company.AddressID);
        m_patientPanel->ShowCompanyName();
        UpdateCompanyButtons();
    };
    m_otherPayer->OnClearSessionCompany = [this] { ClearSessionCompany(); };
    m_otherPayer->OnPresetCompanyClicked = [this] { OpenCompanyInvoice(0, 0); };
    AddPendingArticlePage();
    // The page's index is taken from addTab instead of being written as a number, so pages added
    // ahead of it cannot shift the comparison. The payers are shown anew each time the page is
    // opened.
    const int patientInfo = m_patientPanel->addTab(m_otherPayer, tr("Patient info"));
    connect(m_patientPanel, &QTabWidget::currentChanged, this, [this, patientInfo](int page) {
        if (page == patientInfo)
            ShowPayers();
    });
    form->addRow(m_patientPanel);
    return column;
}

// Puts the article lists above the new payment in one splitter. The keys, drops and double-clicks
// of its grids all end in the same adding methods, so a change to one way of adding usually
// touches eventFilter as well.
QWidget* TfrmeconomyOverView::BuildMiddleColumn()
{
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("PanelMiddleGround"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(kColumnMargin, kColumnMargin, kColumnMargin, kColumnMargin);
    m_articlePages = new QTabWidget(column);
    m_articlePages->setObjectName(QStringLiteral("PageControlArticleType"));
    auto* articles = new QWidget(m_articlePages);
    auto* articlesLayout = new QVBoxLayout(articles);
    const QStringList headers = {tr("ID"), tr("Article no"), tr("Article"), tr("Fee")};
    m_favouriteSplitter = new QSplitter(Qt::Vertical, articles);
    m_favouriteSplitter->setObjectName(QStringLiteral("SplitterFavorite"));
    m_favouriteSplitter->setChildrenCollapsible(false);
    m_favouriteSlide = new TEcFavouriteSlide(*m_favouriteSplitter);
    m_favouriteGrid = NewGrid(m_favouriteSlide, QStringLiteral("cxGridFavorite"), headers);
    m_favouriteGrid->setHeaderHidden(true);
    m_favouriteGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_favouriteSlide->SetContent(*m_favouriteGrid);
    auto* articleList = new QWidget(m_favouriteSplitter);
    auto* articleListLayout = new QVBoxLayout(articleList);
    articleListLayout->setContentsMargins(0, 0, 0, 0);
    m_searchLabel = new QLabel(articleList);
    m_searchLabel->setObjectName(QStringLiteral("LabelSearch"));
    m_articleGrid = NewGrid(articleList, QStringLiteral("cxGridArticle"), headers);
    articleListLayout->addWidget(m_searchLabel);
    articleListLayout->addWidget(m_articleGrid, 1);
    // Read at each refresh, not now: the data sets don't exist while the page is built, and
    // LoadArticleData may replace them later. Until they are loaded, or without a current row, the
    // preview is empty.
    m_articlePreview = new TEcListPreview(articleList, QStringLiteral("Article"), [this] {
        const QTreeWidgetItem* row = m_articleGrid->currentItem();
        if (!row || !m_articleItems || !m_items)
            return QList<TPreviewRow>();
        return ArticlePreviewRows(*m_articleItems, *m_items, row->data(0, kArticleIdRole).toInt());
    });
    m_articlePreview->Button()->setToolTip(tr("Show article items"));
    articleListLayout->addWidget(m_articlePreview);
    connect(m_articleGrid, &QTreeWidget::currentItemChanged, m_articlePreview, &TEcListPreview::Refresh);
    m_favouriteSplitter->addWidget(articleList);
    m_favouriteSplitter->setStretchFactor(1, 1);
    articlesLayout->addWidget(m_favouriteSplitter);
    // Articles must stay page 0 and combined articles page 1: FocusArticleList and
    // ApplyPatientStatusFilter compare the page's index with these numbers.
    m_articlePages->addTab(articles, tr("&Articles (*)"));
    m_articlePages->addTab(BuildStructureArticlePage(m_articlePages), tr("Combine&d articles"));
    m_middleSplitter = new QSplitter(Qt::Vertical, column);
    m_middleSplitter->setObjectName(QStringLiteral("SplitterMiddle"));
    m_middleSplitter->setChildrenCollapsible(false);
    m_middleSplitter->addWidget(m_articlePages);
    layout->addWidget(m_middleSplitter, 1);

    m_paymentSummary = new QWidget(column);
    m_paymentSummary->setObjectName(QStringLiteral("PanelPaymentSummary"));
    auto* summary = new QVBoxLayout(m_paymentSummary);
    m_newReceiptCaption = new QLabel(tr("New pa&yment"), m_paymentSummary);
    m_newReceiptCaption->setObjectName(QStringLiteral("LabelNewReceipt"));
    m_newReceiptGrid = NewGrid(m_paymentSummary, QStringLiteral("cxGridNewReceipt"),
                               {tr("Article"), tr("Fee"), tr("Reimb."), tr("Visit date"), tr("ClaimX"), tr("Paying part")});
    m_newReceiptCaption->setBuddy(m_newReceiptGrid);
    summary->addWidget(m_newReceiptCaption);
    summary->addWidget(m_newReceiptGrid);
    m_paymentSum = new QLabel(m_paymentSummary);
    m_paymentSum->setObjectName(QStringLiteral("LabelPaymentSum"));
    summary->addWidget(m_paymentSum);
    auto* buttons = new QHBoxLayout;
    m_registerButton = new QPushButton(tr("&Register"), m_paymentSummary);
    m_registerButton->setObjectName(QStringLiteral("ButtonRegister"));
    connect(m_registerButton, &QPushButton::clicked, this, [this] { RegisterReceipt(false); });
    auto* deleteLine = new QPushButton(tr("Delete"), m_paymentSummary);
    deleteLine->setObjectName(QStringLiteral("ButtonDeleteArticle"));
    connect(deleteLine, &QPushButton::clicked, this, [this] { DeleteReceiptLine(); });
    auto* clear = new QPushButton(tr("Clear"), m_paymentSummary);
    clear->setObjectName(QStringLiteral("ButtonClearArticles"));
    connect(clear, &QPushButton::clicked, this, [this] { ClearArticles(); });
    buttons->addWidget(m_registerButton);
    buttons->addWidget(deleteLine);
    buttons->addWidget(clear);
    buttons->addStretch();
    m_prelClaim = new QCheckBox(tr("Preliminary claim"), m_paymentSummary);
    m_prelClaim->setObjectName(QStringLiteral("CheckBoxPrelClaim"));
    m_prelClaim->hide();
    buttons->addWidget(m_prelClaim);
    summary->addLayout(buttons);
    // Stays hidden until ShowNewReceipt has a payment to show; DropNewReceipt hides it again.
    m_paymentSummary->hide();
    m_middleSplitter->addWidget(m_paymentSummary);
    m_middleSplitter->setStretchFactor(0, 3);
    m_middleSplitter->setStretchFactor(1, 2);

    // Qt delivers drag and drop events to a grid's viewport but keys to the grid itself, so the
    // favourites need the event filter on both.
    m_favouriteGrid->viewport()->setAcceptDrops(true);
    m_favouriteGrid->viewport()->installEventFilter(this);
    m_newReceiptGrid->installEventFilter(this);
    for (QTreeWidget* grid : {m_articleGrid, m_favouriteGrid}) {
        grid->setDragEnabled(true);
        grid->installEventFilter(this);
        // A double-click does what Enter does in the same grid. The captured grid tells whether
        // the row is a favourite.
        connect(grid, &QTreeWidget::itemDoubleClicked, this,
                [this, grid] { AddCurrentArticleAndCheckOut(grid == m_favouriteGrid); });
    }
    return column;
}

QWidget* TfrmeconomyOverView::BuildRightColumn()
{
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("PanelRightGround"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    m_rightSplitter = new QSplitter(Qt::Vertical, column);
    m_rightSplitter->setObjectName(QStringLiteral("SplitterRight"));
    m_rightSplitter->setChildrenCollapsible(false);
    layout->addWidget(m_rightSplitter);
    m_itemPanel = new QWidget(m_rightSplitter);
    m_itemPanel->setObjectName(QStringLiteral("PanelItemList"));
    m_rightSplitter->addWidget(m_itemPanel);
    m_lowerRight = new QWidget(m_rightSplitter);
    m_lowerRight->setObjectName(QStringLiteral("PanelLowerRight"));
    auto* lowerRight = new QVBoxLayout(m_lowerRight);
    lowerRight->setContentsMargins(0, 0, 0, 0);
    m_rightSplitter->addWidget(m_lowerRight);
    m_lowerRight->hide();
    layout = new QVBoxLayout(m_itemPanel);
    m_itemListHeader = new QLabel(tr("Item list for:"), m_itemPanel);
    layout->addWidget(m_itemListHeader);
    m_itemGrid = NewGrid(m_itemPanel, QStringLiteral("cxGridFilter"), {tr("Menu item"), tr("Fee")});
    layout->addWidget(m_itemGrid);
    m_selectedItems = new QTextBrowser(m_itemPanel);
    m_selectedItems->setObjectName(QStringLiteral("RichViewSelectedItem"));
    m_selectedItems->setFrameShape(QFrame::NoFrame);
    m_selectedItems->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_selectedItems->hide();
    layout->addWidget(m_selectedItems);
    m_itemGrid->installEventFilter(this);
    connect(m_itemGrid, &QTreeWidget::itemDoubleClicked, this, [this] { ChooseItem(); });
    return column;
}

// An error thrown while opening is told by ReportingFailures and leaves opened false, so it closes
// the view just as a refused command does.
void TfrmeconomyOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    RememberDefaultSizes();
    ShowVisitDate();
    bool opened = false;
    ReportingFailures([this, &opened] { opened = OpenFromCommand(); });
    if (!opened) {
        CloseFrame();
        return;
    }
    // From here on a page change may ask to reopen a closed session. OpenFromCommand sets the
    // current page itself, and that must not bring up the question before the session has been
    // opened.
    m_opened = true;
    PatientDialoguePending = true;
    FocusFirstControl();
}

// The unit box gets the focus only where the module asks for it and there is a choice to make,
// that is with two units or more.
void TfrmeconomyOverView::FocusFirstControl()
{
    if (m_moduleSettings->OpenEcUnitCombo() && m_ecUnit->count() >= 2)
        m_ecUnit->setFocus();
    else
        FocusArticleList();
}

// Favourites come before the article grid, but only when there are some and their slide is open; a
// closed or empty slide could not show where the focus went.
void TfrmeconomyOverView::FocusArticleList()
{
    if (m_articlePages->currentIndex() == 1 && m_structureGrid && m_structureGrid->isEnabled())
        m_structureGrid->setFocus();
    else if (m_articleLists->Favourites().IsEmpty() || !m_favouriteSlide->IsOpen())
        m_articleGrid->setFocus();
    else
        m_favouriteGrid->setFocus();
}

// The keypad's star moves the focus round the lists: from the favourites to the articles, from
// there to the items, and from the items back to the favourites, or to the articles when no
// favourites are in view. A star from the main keyboard is not taken here.
bool TfrmeconomyOverView::ToggleListFocusKey(const QObject* watched, const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Asterisk || !(key.modifiers() & Qt::KeypadModifier))
        return false;
    // The setting alone is not enough. The panel counts as in view only while it still sits in the
    // right splitter; otherwise the star skips the items.
    const bool itemListInView = m_moduleSettings->ShowItemList() && m_itemPanel->parent() == m_rightSplitter;
    if (watched == m_favouriteGrid)
        m_articleGrid->setFocus();
    else if ((watched == m_articleGrid || watched == m_structureGrid) && itemListInView)
        m_itemGrid->setFocus();
    else
        FocusArticleList();
    return true;
}

// Reads the command and loads everything the view works with; false makes InitializeFrame close
// the view. The order matters, because each step uses what the ones before it left in the session
// and the members.
bool TfrmeconomyOverView::OpenFromCommand()
{
    TZVOpenModuleCommand command;
    command.Parse(m_openCommand);
    const TZVParamList& params = command.ParamCommand().ParamList();
    if (!m_session->ReadCommandParams(command))
        return false;
    // A command with a cash register registers; one with a claim line edits that claim.
    const bool registration = params.IndexOfParam(QStringLiteral("EcCashRegID")) >= 0;
    // A cash register in the command wins: with both EcCashRegID and TrArticleClaimID the view
    // registers payments. With neither of the two there is nothing to open.
    m_session->ClaimMode = !registration && NumberParam(params, QStringLiteral("TrArticleClaimID")).value_or(0) > 0;
    if (!registration && !m_session->ClaimMode)
        return false;
    // A claim has no register in its command, so it is looked up from the claim line;
    // LoadArticleData then takes the article lists of that register.
    if (m_session->ClaimMode)
        m_claimCashRegID = ClaimCashRegister(NumberParam(params, QStringLiteral("TrArticleClaimID")).value_or(0));
    else if (!HasCashRegisterAccess()) {
        Dialogs().ShowMessage(
            {tr("Open cash register"),
             tr("You do not have access to selected cash register %1 at current unit.").arg(m_session->EcCashRegName.trimmed()),
             MsgDlgType::mtInformation, mbOK});
        return false;
    }
    // Must be set before DefaultLiable, which falls back to this user, and before UpdateCaption,
    // which opens the session in the user's name.
    m_session->UserID = m_session->FrameData().LoginUser().ID();
    const FacadeSession facade = m_session->Facade();
    const int module = m_session->EcModuleID;
    // The settings come ahead of the rest, since SwePrivate, DefaultLiable and the caption of the
    // unit box all read them.
    m_moduleSettings = LoadEcModuleSettings(facade, module);
    m_defaultLiableID = DefaultLiable();
    m_ecUnitText->setText(QStringLiteral("&1 ") + m_moduleSettings->EcUnitCaption());
    m_resetDialogues = {m_moduleSettings->OpenPatientDialogueOnReset(), m_moduleSettings->OpenWhoAndWhereDialogueOnReset()};
    ReadViewSettings();
    ShowPatient(NumberParam(params, QStringLiteral("EcPatientID")).value_or(0));
    // Price levels and, for private care, agreements have to be there before LoadEcUnits, because
    // FillEcUnitCombo looks up each unit's price and agreement in them.
    m_priceLevels = FacadeProxy::Call(facade, GetEcPriceLevels, module);
    LoadFeeCalculations();
    if (SwePrivate())
        LoadAgreements();
    if (LoadEcUnits() == 0) {
        Dialogs().ShowMessage({QString(), tr("Cash register units not found!"), MsgDlgType::mtWarning, mbOK});
        return false;
    }
    m_pages->setCurrentIndex(pgNewPayment);
    // The operands run from left to right and stop at the first failure, so the two special
    // articles are looked for only after the article data has been loaded.
    if (!LoadReferenceData() || !FindFeeCalculationArticle() || !FindEditableFeeArticle())
        return false;
    // The patient was shown before there were units and articles, and ShowSessionPatient leaves
    // the status out while m_articleLists is missing. The company's agreement and the status rows
    // are therefore made up for here.
    if (m_session->Patient.PatientID > 0)
        ApplyCompanyAgreement(m_session->Company.AddressID);
    RebuildPatientStatus();
    if (m_session->ClaimMode) {
        if (!OpenClaimEdit(params))
            return false;
    } else {
        // Only registering opens a cash register session; editing a claim goes without one, so its
        // caption is not set here.
        UpdateCaption();
    }
    m_back->show();
    return true;
}

// The cash register and the module must match in the same entry. A register listed under another
// module gives no access.
bool TfrmeconomyOverView::HasCashRegisterAccess() const
{
    const QList<TModuleAndCashRegItem>& registers = EconomyCashRegisters().CashRegisterList;
    return std::any_of(registers.begin(), registers.end(), [this](const TModuleAndCashRegItem& entry) {
        return entry.EcCashRegID == m_session->EcCashRegID && entry.EcModuleID == m_session->EcModuleID;
    });
}

int TfrmeconomyOverView::LoadEcUnits()
{
    const FacadeSession facade = m_session->Facade();
    if (!m_session->ClaimMode)
        m_ecUnits = FacadeProxy::Call(facade, GetCashRegisterEcUnits, m_session->EcCashRegID);
    // A cash register without units of its own offers all units of the module, and so does a
    // claim. ClaimMode is tested first because in that case the line above has loaded nothing
    // whose IsEmpty could be asked.
    if (m_session->ClaimMode || m_ecUnits->IsEmpty())
        m_ecUnits = FacadeProxy::Call(facade, GetEcUnits, int(m_session->EcModuleID));
    FillEcUnitCombo();
    m_ecUnitOwners = FacadeProxy::Call(facade, GetEcUnitOwners, int(m_session->EcModuleID));
    m_ecUnitUnits = FacadeProxy::Call(facade, GetEcUnitUnits, int(m_session->EcModuleID));
    // A count of 0 stops the opening with a message in OpenFromCommand.
    return m_ecUnits->RecordCount();
}

// Collects each unit's data and its shown text in two lists that share one index. ShowEcUnits
// picks from both by that index, so an entry must always be added to the two together.
void TfrmeconomyOverView::FillEcUnitCombo()
{
    m_allEcUnitObjects.clear();
    m_allEcUnitTexts.clear();
    DataSet& units = *m_ecUnits;
    for (units.First(); !units.Eof(); units.Next()) {
        TEcUnitComboListObejct entry;
        entry.EcUnitID = units.FieldByName(kEcUnitID).AsInteger();
        entry.EcCategoryID = units.FieldByName(kEcCategoryID).AsInteger();
        entry.ExtFilterValue = units.FieldByName(kExtFilterValue).AsString();
        // A unit keeps its agreement only while the agreement is an active one of the module.
        const int contractId = units.FieldByName(kEcContractID).AsInteger();
        if (SwePrivate() && contractId > 0 && m_agreements && m_agreements->Locate(kEcContractID, contractId)) {
            entry.EcContractID = contractId;
            entry.CurrentReimbLevel = m_agreements->FieldByName(kCurrentReimbLevel).AsInteger();
        }
        const int priceLevelId = units.FieldByName(kEcPriceLevelID).AsInteger();
        if (priceLevelId > 0 && m_priceLevels->Locate(kEcPriceLevelID, priceLevelId))
            entry.CompUnitPrice = m_priceLevels->FieldByName(kCompUnitPrice).AsCurrencyRaw();
        // Agreements and price levels are known to "SWEPRIVATE" modules only.
        QString text = units.FieldByName(kEcUnitName).AsString();
        // A unit with an agreement reads for example "Surgery - Basic care"; both names are
        // trimmed so that stored padding does not show.
        if (!units.FieldByName(kEcContractName).IsNull())
            text = text.trimmed() + QStringLiteral(" - ") + units.FieldByName(kEcContractName).AsString().trimmed();
        m_allEcUnitObjects << entry;
        m_allEcUnitTexts << text;
    }
    // Makes the list of every index, {0, 1, 2} for three units. No unit has been asked for yet, so
    // the 0 passed on leaves the first one chosen.
    QList<int> all(m_allEcUnitObjects.size());
    std::iota(all.begin(), all.end(), 0);
    ShowEcUnits(all, 0);
}

// Shows the units at the given indexes and chooses the wanted one, or the first when it is not
// among them. With indexes {2, 5} and the wanted unit at 5, the box gets two rows and row 1 is
// chosen. An empty list leaves no unit chosen.
void TfrmeconomyOverView::ShowEcUnits(const QList<int>& indexes, int ecUnitId)
{
    // m_ecUnitObjects must match the box row by row, because the GetEcUnit methods index it with
    // the box's current row. While both are being rebuilt a change signal would read the wrong
    // entry. The price is that callers must run SelectEcUnit themselves.
    const QSignalBlocker blocker(m_ecUnit);
    m_ecUnit->clear();
    m_ecUnitObjects.clear();
    int chosen = indexes.isEmpty() ? -1 : 0;
    for (const int index : indexes) {
        if (m_allEcUnitObjects.at(index).EcUnitID == ecUnitId)
            chosen = int(m_ecUnitObjects.size());
        m_ecUnitObjects << m_allEcUnitObjects.at(index);
        m_ecUnit->addItem(m_allEcUnitTexts.at(index));
    }
    m_ecUnit->setCurrentIndex(chosen);
}

// The result is false in every case, so that a loading method can tell the user and fail in one
// return statement.
bool TfrmeconomyOverView::ConfigurationEmpty(const QString& caption, const QString& table) const
{
    ShowError(caption, tr("Configuration not completed. Table %1 is empty.").arg(table));
    return false;
}

bool TfrmeconomyOverView::LoadReferenceData()
{
    const FacadeSession facade = m_session->Facade();
    if (!LoadItemTypeMatrix(facade, m_session->EcModuleID, m_itemTypeRows, m_itemTypes))
        return false;
    if (!LoadArticleData())
        return false;
    // Loaded once: the lines being made keep it while the article data is reloaded.
    m_itemCodes = FacadeProxy::Call(facade, EcStoredCodeFacade::GetEcItemCodes, int(m_session->EcModuleID));
    m_paymentTypes = FacadeProxy::Call(facade, GetEcPaymentTypes, int(m_session->EcModuleID), -1);
    if (m_paymentTypes->IsEmpty())
        return ConfigurationEmpty(CashRegisterCaption(), QStringLiteral("ADOEcPaymentType"));
    // Private care registers under agreements only; their loading told when there were none.
    if (SwePrivate() && (!m_agreements || m_agreements->IsEmpty()))
        return false;
    // Called by hand, because the unit box was filled with its signals blocked and the article
    // lists have only now been made. This applies the first unit's filter, lists and agreement.
    EcUnitChanged();
    return true;
}

// Fills the article data and rebuilds everything derived from it. It is written to be run again
// for a reload, so whatever it replaces must be rebuilt in the same call; a part left over would
// describe the old articles.
bool TfrmeconomyOverView::LoadArticleData()
{
    const FacadeSession facade = m_session->Facade();
    const int module = m_session->EcModuleID;
    m_articleItems = FacadeProxy::Call(facade, GetEcArticleItemPrices, module);
    if (m_articleItems->IsEmpty())
        return ConfigurationEmpty(CashRegisterCaption(), QStringLiteral("ADOEcArticleItem"));
    m_allArticles = FacadeProxy::Call(facade, GetEcArticles, module);
    // A claim is changed with every article of the module, from the article lists of its payment's
    // cash register.
    const int listsRegister = m_session->ClaimMode ? m_claimCashRegID : m_session->EcCashRegID;
    m_allArticlesNotExcluded = m_session->ClaimMode ? FacadeProxy::Call(facade, GetEcArticles, module)
                                                    : FacadeProxy::Call(facade, GetCashRegisterArticles, listsRegister);
    m_categories = FacadeProxy::Call(facade, GetCashRegisterCategories, listsRegister);
    m_categoryArticles = FacadeProxy::Call(facade, GetCashRegisterCategoryArticles, listsRegister);
    m_items = FacadeProxy::Call(facade, GetEcItems, module);
    m_moduleEcItemTypeID = ModuleItemTypeID(facade, module);
    const FacadeDataSet parts = FacadeProxy::Call(facade, EcRegistrationFacade::GetEcStructureArticleParts, module);
    // Needs the articles, their items and the module's item type, so these are loaded first.
    m_structArtDef = FillStructureArticleDefinition(*parts, *m_allArticles, *m_articleItems, m_moduleEcItemTypeID);
    LoadStructureArticles();
    // In each row of m_itemTypes, index 0 is the level and index 1 the item type's id. This takes
    // the id of the deepest level, or 0 for a module without levels.
    const int lastLevelType = m_itemTypes.isEmpty() ? 0 : m_itemTypes.last()[1];
    // The old lists object goes with its chosen items, search and favourites. That is why the
    // search settings and the stored favourites are given to the new one right below.
    m_articleLists = std::make_unique<TEcArticleLists>(TEcArticleSources{*m_allArticles, *m_allArticlesNotExcluded,
                                                                         *m_articleItems, *m_categoryArticles, *m_items},
                                                       lastLevelType, m_moduleEcItemTypeID);
    m_articleLists->CodeSearch = {m_moduleSettings->ShowSearcCodeInArticleList(),
                                  m_moduleSettings->ShowArticleCodeInArticleList()};
    m_articleLists->LoadFavourites(m_storedFavourites);
    return true;
}

void TfrmeconomyOverView::FillArticleListCombo()
{
    const QList<TArticleListEntry> entries = ArticleListEntries(*m_categories, GetEcUnitCategoryID(), tr("All"));
    {
        // Filling the box would otherwise run ApplyCategory for entries that are only passing
        // through. The index is left at -1, so the next selection counts as a change and sends its
        // signal.
        const QSignalBlocker blocker(m_category);
        m_category->clear();
        for (const TArticleListEntry& entry : entries)
            m_category->addItem(entry.Text, entry.EcCategoryID);
        m_category->setCurrentIndex(-1);
    }
    // QMenu::clear deletes only actions that the menu owns. These belong to the view, so they
    // survive and can be added again.
    m_articleListMenu->clear();
    // Stops at the shorter of the two lists: with four article lists the menu gets Ctrl+1 to
    // Ctrl+4, and with twelve it gets nine entries.
    for (int index = 0; index < m_articleListActions.size() && index < entries.size(); ++index) {
        m_articleListActions.at(index)->setText(entries.at(index).MenuCaption);
        m_articleListMenu->addAction(m_articleListActions.at(index));
    }
}

// Choosing the entry in the box is all that is needed, since its change signal runs ApplyCategory.
// A negative result means that the number has no entry, and the list stays as it is.
void TfrmeconomyOverView::SelectArticleListByNumber(int number)
{
    QList<QString> texts;
    for (int index = 0; index < m_category->count(); ++index)
        texts.append(m_category->itemText(index));
    const int entry = ArticleListEntryByNumber(texts, m_category->currentIndex(), number);
    if (entry >= 0)
        m_category->setCurrentIndex(entry);
}

void TfrmeconomyOverView::SelectUnitArticleList()
{
    FillArticleListCombo();
    const int entry = m_category->findData(GetEcUnitCategoryID());
    // A unit whose category is not in the box falls back to the first entry. The change signal has
    // usually applied the list by the time ApplyCategory is called below, and then that call finds
    // the category unchanged and returns.
    m_category->setCurrentIndex(entry >= 0 ? entry : 0);
    ApplyCategory();
}

void TfrmeconomyOverView::EcUnitChanged()
{
    SelectEcUnit(0, 0);
}

// Takes over the unit shown in the box: article filter, care providers, Qor units, agreement and
// article list. An id of 0 asks for the preset that the settings decide; any other liableId is
// passed on as it is.
void TfrmeconomyOverView::SelectEcUnit(int liableId, int qorUnitId)
{
    // Must be read before FillUnitLists empties the box. PresetQorUnit uses it to bring the same
    // Qor unit back when the new unit has it too.
    m_selectedQorUnitID = GetQorUnitID();
    if (m_articleLists) {
        const int unit = m_ecUnit->currentIndex();
        // With no unit chosen the filter is an empty one instead of the last unit's.
        m_articleLists->UnitFilter = unit >= 0 ? TUnitArticleFilter::OfUnit(m_ecUnitObjects.at(unit)) : TUnitArticleFilter();
        RefilterArticles();
    }
    FillUnitLists();
    PresetLiable(liableId);
    PresetQorUnit(qorUnitId);
    ShowAgreement();
    if (m_articleLists)
        SelectUnitArticleList();
}

// Each box starts with an empty entry of id 0, which GetLiableUserID and GetQorUnitID give back as
// none chosen. The presets must follow, because clearing the box loses the choice.
void TfrmeconomyOverView::FillUnitLists()
{
    const int ecUnitId = GetEcUnitID();
    const auto fill = [ecUnitId](QComboBox& box, DataSet& rows, const QString& idField) {
        box.clear();
        box.addItem(QString(), 0);
        for (const TUnitListEntry& entry : EntriesOfEcUnit(rows, ecUnitId, idField))
            box.addItem(entry.Name, entry.ID);
    };
    fill(*m_liable, *m_ecUnitOwners, kUserID);
    fill(*m_qorUnit, *m_ecUnitUnits, kUnitID);
}

bool TfrmeconomyOverView::SwePrivate() const
{
    return m_moduleSettings->ApplicationType() == QLatin1StringView(kSwePrivateApplication);
}

bool TfrmeconomyOverView::LoadAgreements()
{
    m_agreements = FacadeProxy::Call(m_session->Facade(), GetActiveEcContracts, int(m_session->EcModuleID));
    if (m_agreements->IsEmpty())
        return ConfigurationEmpty(CashRegisterCaption(), QStringLiteral("ADOEcContract"));
    return true;
}

// Shows the agreement of the chosen unit and sets the claim basis button to match. Outside private
// care the label is hidden and nothing is fetched.
void TfrmeconomyOverView::ShowAgreement()
{
    m_agreementLabel->setVisible(SwePrivate());
    if (!SwePrivate())
        return;
    const FacadeSession facade = m_session->Facade();
    const int contractId = GetEcUnitContractID();
    FacadeDataSet agreement;
    // The agreement is fetched only when it is among the module's active ones. An unknown
    // contract, no contract and an empty answer all end as a null agreement, so the code below has
    // one case to handle.
    if (contractId > 0 && m_agreements && m_agreements->Locate(kEcContractID, contractId))
        agreement = FacadeProxy::Call(facade, EcClaimFacade::GetEcContract, contractId);
    if (agreement && agreement->IsEmpty())
        agreement.reset();
    QString company;
    const int addressId = agreement ? agreement->FieldByName(kAddressID).AsInteger() : 0;
    if (addressId > 0) {
        const FacadeDataSet address = FacadeProxy::Call(facade, AddressFacade::GetAddress, addressId);
        address->First();
        if (!address->IsEmpty())
            company = address->FieldByName(QString(AddressFacade::Fields::kName)).AsString().trimmed();
    }
    const TAgreementLabel label = qor::AgreementLabel(agreement.get(), company);
    // A claim basis is made for the unit's agreement only.
    if (auto* claimBasis = findChild<QToolButton*>(QStringLiteral("ToolButtonOpenClaimBasis")))
        claimBasis->setEnabled(agreement != nullptr);
    m_agreementLabel->setText(label.Text);
    // Indexed by the label's tone, which therefore has to be 0, 1 or 2: plain, bold navy or bold
    // red.
    const QString tones[] = {QString(), QStringLiteral("color: navy; font-weight: bold"),
                             QStringLiteral("color: red; font-weight: bold")};
    m_agreementLabel->setStyleSheet(tones[label.Tone]);
}

int TfrmeconomyOverView::DefaultLiable() const
{
    // The frameset's care provider where the module takes it; a party without one falls back to the user.
    const int partyPerson = Party() ? Party()->CareLiable().ID() : 0;
    return m_moduleSettings->SetUserAsLiableIfInList() && partyPerson > 0 ? partyPerson : m_session->UserID;
}

// Only an id of 0 is replaced, and only where the setting asks for it. With a default of 7, a call
// with 0 presets 7 and a call with 12 presets 12; without the setting, 0 is passed on as it is.
void TfrmeconomyOverView::PresetLiable(int liableId)
{
    const int preset = liableId == 0 && m_moduleSettings->SetUserAsLiableIfInList() ? m_defaultLiableID : liableId;
    m_liable->setCurrentIndex(PresetEntryIndex(EntriesOfEcUnit(*m_ecUnitOwners, GetEcUnitID(), kUserID), preset,
                                               m_moduleSettings->CareLiableIsMandatory()));
}

// Without an id the setting decides: either the unit the user works at, or the Qor unit that was
// chosen before the cash register unit changed.
void TfrmeconomyOverView::PresetQorUnit(int qorUnitId)
{
    int preset = qorUnitId;
    if (preset <= 0)
        preset = m_moduleSettings->ResetAndPopQorUnit() ? m_session->FrameData().UnitID() : m_selectedQorUnitID;
    m_qorUnit->setCurrentIndex(PresetEntryIndex(EntriesOfEcUnit(*m_ecUnitUnits, GetEcUnitID(), kUnitID), preset,
                                                m_moduleSettings->QorUnitIsMandatory()));
}

// Opens the register session before it writes the caption, so the caption shows the state after
// the opening. Calling it merely to redraw the title would open a session; ShowSessionCaption does
// the drawing alone.
void TfrmeconomyOverView::UpdateCaption()
{
    m_session->OpenSession(m_session->UserID);
    ShowSessionCaption();
}

void TfrmeconomyOverView::ShowSessionClosed()
{
    m_session->IsOpen = false;
    ShowSessionCaption();
}

// Runs at each page change but asks only on the new payment page, where lines are registered.
// m_opened keeps it quiet while the view is still opening.
void TfrmeconomyOverView::CheckSessionOpen()
{
    if (m_opened && m_pages->currentIndex() == pgNewPayment && !m_session->IsOpen)
        AskReopenSession();
}

// False means that the cashier declined and the view is being closed, so a caller must not go on
// working with it.
bool TfrmeconomyOverView::AskReopenSession()
{
    if (Dialogs().ShowMessage({tr("Open cash register"), tr("Selected cash register is closed. Do you want to open new session?"),
                               MsgDlgType::mtConfirmation, mbYes | mbNo, mbYes}) == mrYes) {
        UpdateCaption();
        return true;
    }
    CloseFrame();
    return false;
}

// Gives for example "Cash register - Dental / Desk 1 Open".
void TfrmeconomyOverView::ShowSessionCaption()
{
    ShowCaption(QStringList{CashRegisterCaption(), QStringLiteral(" - "), m_session->EcModuleName.trimmed(),
                            QStringLiteral(" / "), m_session->EcCashRegName.trimmed(), QStringLiteral(" "),
                            m_session->IsOpen ? tr("Open") : tr("Closed")}
                    .join(QString()));
}

// This and the getters below read the entry at the box's current row and give 0 when no unit is
// chosen. They hold only as long as m_ecUnitObjects matches the rows of the box.
int TfrmeconomyOverView::GetEcUnitID() const
{
    const int index = m_ecUnit->currentIndex();
    return index >= 0 ? m_ecUnitObjects.at(index).EcUnitID : 0;
}

int TfrmeconomyOverView::GetEcUnitCategoryID() const
{
    const int index = m_ecUnit->currentIndex();
    return index >= 0 ? m_ecUnitObjects.at(index).EcCategoryID : 0;
}

int TfrmeconomyOverView::GetEcUnitContractID() const
{
    const int index = m_ecUnit->currentIndex();
    return index >= 0 ? m_ecUnitObjects.at(index).EcContractID : 0;
}

int TfrmeconomyOverView::GetEcUnitReimbLevel() const
{
    const int index = m_ecUnit->currentIndex();
    return index >= 0 ? m_ecUnitObjects.at(index).CurrentReimbLevel : 0;
}

qint64 TfrmeconomyOverView::GetEcUnitCompUnitPrice() const
{
    const int index = m_ecUnit->currentIndex();
    return index >= 0 ? m_ecUnitObjects.at(index).CompUnitPrice : 0;
}

QString TfrmeconomyOverView::GetEcUnitText() const
{
    return m_ecUnit->currentText();
}

int TfrmeconomyOverView::GetLiableUserID() const
{
    const int userId = m_liable->currentData().toInt();
    return userId > 0 ? userId : 0;
}

int TfrmeconomyOverView::GetQorUnitID() const
{
    return m_qorUnit->currentData().toInt();
}

// Does nothing when the category is the one already applied, so a repeated signal keeps the
// cashier's search and chosen items.
void TfrmeconomyOverView::ApplyCategory()
{
    if (!m_articleLists)
        return;
    // This selection sends the change signal and so runs the whole method once from inside. Back
    // here the category equals m_lastCategoryID and the outer call ends. In an empty box the index
    // stays -1 and the category reads as 0.
    if (m_category->currentIndex() < 0)
        m_category->setCurrentIndex(0);
    const int categoryId = m_category->currentData().toInt();
    if (categoryId == m_lastCategoryID)
        return;
    m_articleLists->BuildCurrentArticles(categoryId);
    ShowStructureArticles(categoryId);
    m_lastCategoryID = categoryId;
    // ResetSearch returns early when nothing has been typed or chosen. The placeholder text makes
    // it go through, so the grids are filled from the new category; the text itself is cleared
    // there at once.
    m_articleLists->Search.NameSearchText = QStringLiteral("x");
    ResetSearch();
}

// Takes the article page back to its start: no search, no chosen items, no article that the lists
// are narrowed to. Collecting several articles goes back to the module's default, except for a
// claim, which keeps the current state.
void TfrmeconomyOverView::ResetSearch()
{
    if (!m_articleLists)
        return;
    // Nothing chosen, typed, narrowed or added since the last reset: the lists stand, but for a
    // search typed in the combined articles.
    if (m_articleLists->ChosenItems.isEmpty() && m_articleLists->Search.IsEmpty() && m_articleLists->OnlyArticleID == 0 &&
        !ExtraArticleAdded) {
        ClearStructureSearch();
        return;
    }
    ExtraArticleAdded = false;
    m_articleLists->Search.Clear();
    m_articleLists->OnlyArticleID = 0;
    m_articleLists->ChosenItems.clear();
    m_itemFunctions->SubItems.clear();
    if (!m_session->ClaimMode)
        m_multipleArticles = m_moduleSettings->SelectMultipleArticlesDefault();
    RefilterArticles();
    SelectItemType();
}

// Fills the item grid for the next level. The number of chosen items is the index of the level:
// with two chosen, m_itemTypes[2] is offered. Returns how many items are offered; 0 also means
// that all levels have been chosen, and ChooseItem ends the chain on it.
int TfrmeconomyOverView::SelectItemType()
{
    m_itemGrid->clear();
    ShowSelectedItems();
    const int level = int(m_articleLists->ChosenItems.size());
    if (level >= m_itemTypes.size())
        return 0;
    const int itemTypeId = m_itemTypes.at(level)[1];
    const int offered = m_articleLists->RefilterItemList(itemTypeId, ItemListFiltered());
    const QString typeName = m_itemTypeRows->Locate(EcAdminFacade::Fields::kEcItemTypeID, itemTypeId)
                                 ? m_itemTypeRows->FieldByName(EcAdminFacade::Fields::kName).AsString()
                                 : QString();
    m_itemGrid->setHeaderLabels({typeName, tr("Fee")});
    m_itemDialog->setWindowTitle(tr("Select") + QLatin1Char(' ') + typeName);
    DataSet& items = m_articleLists->ItemList();
    for (items.First(); !items.Eof(); items.Next()) {
        auto* row = new QTreeWidgetItem(m_itemGrid, {items.FieldByName(kEcItemName).AsString(),
                                                     EcAmountText(items.FieldByName(kFee).AsCurrencyRaw())});
        row->setData(0, kArticleIdRole, items.FieldByName(kEcItemID).AsInteger());
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The first row becomes current at once, so Enter can choose it. ChooseItem also relies on
    // this when a single item is offered and it goes on without asking.
    if (m_itemGrid->topLevelItemCount() > 0)
        m_itemGrid->setCurrentItem(m_itemGrid->topLevelItem(0));
    // A width stored by the user is kept; only an unstored one follows the content.
    if (!m_layout.ColumnStored.value(TCashRegisterLayout::colItemName))
        m_itemGrid->resizeColumnToContents(0);
    return offered;
}

void TfrmeconomyOverView::ShowSelectedItems()
{
    const TArrSelectedItem& chosen = m_articleLists->ChosenItems;
    QTextDocument& document = *m_selectedItems->document();
    WriteSelectedItems(document, chosen, m_itemFunctions->SubItems, m_moduleSettings->ShowItemList(), m_itemGrid->width());
    m_selectedItems->setVisible(!chosen.isEmpty());
    if (chosen.isEmpty())
        return;
    // The width has to be set before the height is read, since the wrapping of the lines decides
    // the height. The box then becomes just high enough for the text and its frame.
    document.setTextWidth(m_selectedItems->viewport()->width());
    m_selectedItems->setFixedHeight(int(document.size().height()) + 2 * m_selectedItems->frameWidth());
    m_selectedItems->moveCursor(QTextCursor::End);
    m_selectedItems->ensureCursorVisible();
}

// Both demands are checked before returning, so a cashier who misses the two of them is told about
// both at once. A unit with an agreement can demand a care provider even where the module in
// general does not.
bool TfrmeconomyOverView::CheckCareProviderAndQorUnit()
{
    bool allowed = true;
    if (GetLiableUserID() == 0 && (m_moduleSettings->CareLiableIsMandatory() ||
                                   (m_moduleSettings->EcContractLiableIsMandatory() && GetEcUnitContractID() > 0))) {
        ShowError(NewPaymentCaption(), tr("Responsible care provider not selected"));
        allowed = false;
    }
    if (m_moduleSettings->QorUnitIsMandatory() && GetQorUnitID() == 0) {
        ShowError(NewPaymentCaption(), tr("Qor unit not selected"));
        allowed = false;
    }
    return allowed;
}

// Chooses the current item and moves on a level. Several items offered next means waiting for the
// cashier; exactly one is chosen by the loop itself; none ends the chain. With levels offering 3,
// 1 and 0 items, one choice in the first level runs through to ChainEnded.
void TfrmeconomyOverView::ChooseItem()
{
    for (;;) {
        const QTreeWidgetItem* row = m_itemGrid->currentItem();
        const int ecItemId = row ? row->data(0, kArticleIdRole).toInt() : 0;
        if (ecItemId <= 0 || !CheckCareProviderAndQorUnit())
            return;
        if (!m_articleLists->ChooseItem(ecItemId, GetEcUnitCompUnitPrice())) {
            Dialogs().ShowMessage({QString(), tr("Item not found in item list"), MsgDlgType::mtWarning, mbOK});
            ResetSearch();
            return;
        }
        // A false result gives up the whole chain, not just the last item.
        if (!ApplyItemFunction()) {
            ResetSearch();
            return;
        }
        RefilterArticles();
        // No article fits the items chosen so far, so the last choice is taken back. The
        // exceptions can go on without a match: a favourite already names its article, and
        // configure mode or the module's setting lets an article be made of the items.
        if (m_articleLists->CurrentArticles().MarkedCount() == 0 && !ChainFromFavourite() &&
            !m_moduleSettings->AddingArtDuringRegistration() && !m_configureMode) {
            StepBack();
            return;
        }
        const int offered = SelectItemType();
        if (offered > 1)
            return;
        if (offered == 0) {
            ChainEnded();
            return;
        }
    }
}

bool TfrmeconomyOverView::ChainFromFavourite() const
{
    const TArrSelectedItem& chosen = m_articleLists->ChosenItems;
    return !chosen.isEmpty() && chosen.first().FromFavourite;
}

// Turns a finished chain into a line. A chain begun from a favourite adds that article; otherwise
// the marked articles decide: none may lead to a new article, one is added, and several are left
// for the cashier to choose from.
void TfrmeconomyOverView::ChainEnded()
{
    if (ChainFromFavourite()) {
        m_itemDialog->CloseWithOk();
        // OnlyArticleID was set by AddArticleToNewReceipt when the favourite turned out to need
        // more items, so it still names the article after the choices.
        DataSet& favourites = m_articleLists->Favourites();
        if (favourites.Locate(kEcArticleID, m_articleLists->OnlyArticleID) && AddArticleToNewReceipt(favourites) == 1)
            CheckOutOrCollect();
        return;
    }
    TZVADODataset& articles = m_articleLists->CurrentArticles();
    if (articles.MarkedCount() == 0) {
        // An article is made of the chosen items where the module or configure mode lets the
        // cashier do so; configure mode then goes back a level for the next article.
        if (m_configureMode || m_moduleSettings->AddingArtDuringRegistration())
            AddArticleFromItems();
        if (m_configureMode)
            StepBack();
        return;
    }
    // Configure mode defines articles only.
    if (m_configureMode)
        return;
    m_itemDialog->CloseWithOk();
    if (articles.MarkedCount() != 1) {
        m_articleGrid->setFocus();
        return;
    }
    // AddArticleToNewReceipt reads the current row of the data set, so the cursor has to be placed
    // on the one marked article first.
    articles.Locate(kEcArticleID, articles.MarkedID(0));
    if (AddArticleToNewReceipt(articles) == 1)
        CheckOutOrCollect();
}

void TfrmeconomyOverView::CheckOutOrCollect()
{
    // A claim being edited is saved by the add itself; configuring registers nothing; a
    // cancelled payment steps the chain back.
    if (m_multipleArticles || m_session->ClaimMode || ConfigureMode())
        ResetSearch();
    else
        RegisterReceipt(false);
}

bool TfrmeconomyOverView::ApplyItemFunction()
{
    TArrSelectedItem& chosen = m_articleLists->ChosenItems;
    // The new item stands last in the chain, so the sums so far are those of the item before it.
    // With three items, index 1 is read; the first item starts from 0.
    const qint64 accFee = chosen.size() > 1 ? chosen.at(chosen.size() - 2).AccumulatedFee : 0;
    const qint64 accComp = chosen.size() > 1 ? chosen.at(chosen.size() - 2).AccumulatedComp : 0;
    // Given anew at each call because it holds plain pointers, and LoadArticleData can replace
    // m_items between two calls.
    m_itemFunctions->SetContext({m_session.get(), m_items.get(), m_itemTypeRows.get()});
    return m_itemFunctions->ApplyItemFunction(chosen.last(), accFee, accComp);
}

// Takes back the last chosen item. With one item or none there is no level to return to, so it
// works like Escape and starts over.
void TfrmeconomyOverView::StepBack()
{
    TArrSelectedItem& chosen = m_articleLists->ChosenItems;
    if (chosen.size() <= 1) {
        bool handled = false;
        HandleEscape(handled);
        return;
    }
    // The sub items are found through the item's id, so they must go while the item is still in
    // the list.
    m_itemFunctions->RemoveSubItems(chosen.last().ItemID);
    chosen.removeLast();
    RefilterArticles();
    SelectItemType();
}

// The data sets are filtered first and both grids are then drawn from them. Each redraw makes the
// first row current, so a row that the cashier had moved to is lost here.
void TfrmeconomyOverView::RefilterArticles()
{
    m_articleLists->RefilterArticles();
    ShowSearchText();
    ShowArticles(*m_articleGrid, m_articleLists->CurrentArticles());
    ShowArticles(*m_favouriteGrid, m_articleLists->Favourites());
}

void TfrmeconomyOverView::ShowSearchText()
{
    const TArticleSearch& search = m_articleLists->Search;
    const QString text = search.CodeSearchText.isEmpty() ? search.NameSearchText : search.CodeSearchText;
    m_searchLabel->setText(text.isEmpty() ? QString() : tr("Search: ") + text);
}

void TfrmeconomyOverView::ShowArticles(QTreeWidget& grid, DataSet& articles) const
{
    grid.clear();
    for (articles.First(); !articles.Eof(); articles.Next()) {
        auto* row = new QTreeWidgetItem(
            &grid, {articles.FieldByName(kShortName).AsString(), articles.FieldByName(kEcArticleCode).AsString(),
                    articles.FieldByName(kName).AsString(), EcAmountText(articles.FieldByName(kFee).AsCurrencyRaw())});
        row->setData(0, kArticleIdRole, articles.FieldByName(kEcArticleID).AsInteger());
        row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    // With incremental search on, the name column is made current, and eventFilter then sends
    // typing to the view's search. In another column the grid's own search takes the keys.
    if (grid.topLevelItemCount() > 0)
        grid.setCurrentItem(grid.topLevelItem(0), m_enableIncSearch ? kArticleNameColumn : 0);
    // The stored widths are looked up by position, so the layout's columns from colShortName on
    // must follow the order of the grid's headers. The favourites use the same entries.
    for (int column = 0; column < grid.columnCount(); ++column)
        if (!m_layout.ColumnStored.value(TCashRegisterLayout::colShortName + column))
            grid.resizeColumnToContents(column);
}

void TfrmeconomyOverView::TypeSearchKey(QChar key, bool backspace)
{
    m_articleLists->Search.TypeKey(key, backspace);
    RefilterArticles();
}

// Receives the events of the grids, the favourites' viewport and the new payment page. The order
// of the tests matters, since keys with a special meaning must be taken before the article search
// treats them as text.
bool TfrmeconomyOverView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_pages->widget(pgNewPayment))
        FitArticleListToPage();
    if (watched == m_favouriteGrid->viewport() &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)) {
        auto* drag = static_cast<QDropEvent*>(event);
        // Only rows dragged from the article grid or from the favourites themselves are accepted.
        // Returning true in each case keeps the grid's own drop handling from moving rows that the
        // data set knows nothing about.
        const auto* source = qobject_cast<const QTreeWidget*>(drag->source());
        const QTreeWidgetItem* target = m_favouriteGrid->itemAt(drag->position().toPoint());
        const bool accepted = source == m_articleGrid || source == m_favouriteGrid;
        drag->setAccepted(accepted);
        if (accepted && target && event->type() == QEvent::Drop)
            DropOnFavourite(*source, *target);
        return true;
    }
    // No return here: the grid still needs the event to take the focus.
    if (watched == m_structureGrid && event->type() == QEvent::FocusIn)
        ClearStructureSearch();
    if (watched == m_newReceiptGrid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteReceiptLine();
        return true;
    }
    // Until LoadArticleData has made the lists, keys go to the base class, because everything
    // below uses m_articleLists.
    if (event->type() != QEvent::KeyPress || !m_articleLists)
        return TZVSlideFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (ToggleListFocusKey(watched, *key))
        return true;
    if (watched == m_articleGrid && PreviewKey(*key, *m_articlePreview))
        return true;
    if (watched == m_structureGrid)
        return StructureArticleKey(*key) || TZVSlideFrame::eventFilter(watched, event);
    // In the item grid Enter chooses, and Backspace or a comma takes the last choice back. Other
    // keys are left to the grid.
    if (watched == m_itemGrid) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            ChooseItem();
        else if (key->key() == Qt::Key_Backspace || key->text() == QLatin1String(","))
            StepBack();
        else
            return TZVSlideFrame::eventFilter(watched, event);
        return true;
    }
    // Keys of the page or the new payment grid can come this far too. They are not favourites, so
    // they act on the article grid.
    const bool favourites = watched == m_favouriteGrid;
    if (watched == m_articleGrid && m_enableIncSearch && m_articleGrid->currentColumn() != kArticleNameColumn &&
        key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter &&
        (!key->text().isEmpty() || key->key() == Qt::Key_Backspace))
        // The grid's own search moves to the first row whose cell starts with what was typed.
        return TZVSlideFrame::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        AddCurrentArticleAndCheckOut(favourites);
        return true;
    case Qt::Key_Insert:
        // Insert switches to collecting: the line is added and nothing is registered. The switch
        // stays on for the next articles until ResetSearch puts back the module's default.
        m_multipleArticles = true;
        AddCurrentArticle(favourites);
        return true;
    case Qt::Key_Delete:
        // Only a favourite is deleted. In the other grids the result is false, and the key goes on
        // to the grid.
        if (favourites)
            DeleteFavourite();
        return favourites;
    case Qt::Key_Backspace:
        if (favourites)
            break;
        TypeSearchKey(QChar(), true);
        return true;
    default:
        break;
    }
    const QString text = key->text();
    const bool modified = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    // The rule is the one StructureArticleKey uses, with the favourites left out because they have
    // no search of their own.
    if (favourites || modified || text.size() != 1 || !text.at(0).isPrint() || QStringLiteral("*+-/").contains(text.at(0)))
        return TZVSlideFrame::eventFilter(watched, event);
    TypeSearchKey(text.at(0), false);
    return true;
}

// The keypad's plus opens the preview and its minus closes it; pressing the same key again changes
// nothing. Configure mode takes neither.
bool TfrmeconomyOverView::PreviewKey(const QKeyEvent& key, TEcListPreview& preview)
{
    if (m_configureMode || !(key.modifiers() & Qt::KeypadModifier) || (key.key() != Qt::Key_Plus && key.key() != Qt::Key_Minus))
        return false;
    preview.SetOpen(key.key() == Qt::Key_Plus);
    return true;
}

void TfrmeconomyOverView::TogglePreview()
{
    m_articlePreview->SetOpen(!m_articlePreview->IsOpen());
}

// Leaves handled untouched on the other pages, so the caller can tell that nothing was done there.
// The reset comes before StartDialogue, which thus begins with cleared lists.
void TfrmeconomyOverView::HandleEscape(bool& handled)
{
    if (m_pages->currentIndex() != pgNewPayment)
        return;
    ResetSearch();
    handled = true;
    StartDialogue(false);
}

// Each test can only turn the result to false, so several messages may follow one another. The
// missing patient is asked about for the first line only, since later lines find m_newReceipt set.
bool TfrmeconomyOverView::CheckBeforeAdd()
{
    bool allowed = CheckCareProviderAndQorUnit();
    if (m_session->Patient.PatientID == 0 && !m_newReceipt && !m_session->GroupRegistration &&
        Dialogs().ShowMessage({NewPaymentCaption(), tr("No patient selected. Do you want to continue?"),
                               MsgDlgType::mtConfirmation, mbYes | mbNo, mbYes}) != mrYes)
        allowed = false;
    // The first line fixes the payment's agreement in AddNewReceiptLine. After that a unit with
    // another agreement can add nothing until the payment is stored or cleared.
    if (m_moduleSettings->EcFeeCalculate() == 1 && m_newReceipt && m_newReceipt->DefaultEcContractID != GetEcUnitContractID()) {
        ShowError(NewPaymentCaption(), tr("You can not add articles to different agreement within the same payment."));
        allowed = false;
    }
    return allowed;
}

// The result is 1 when a line was added, 0 when the article needs further items and -1 when there
// is no row or the adding was refused. Only 0 opens the item dialog, and cancelling that gives up
// the chain.
int TfrmeconomyOverView::AddCurrentArticle(bool fromFavourites)
{
    QTreeWidget& grid = fromFavourites ? *m_favouriteGrid : *m_articleGrid;
    DataSet& articles = fromFavourites ? m_articleLists->Favourites() : m_articleLists->CurrentArticles();
    const QTreeWidgetItem* row = grid.currentItem();
    if (!row || !articles.Locate(kEcArticleID, row->data(0, kArticleIdRole)))
        return -1;
    // Set just for this one call: AddArticleToNewReceipt copies it into the first item of a chain,
    // which later tells ChainEnded where to find the article.
    m_fromFavourite = fromFavourites;
    const int result = AddArticleToNewReceipt(articles);
    m_fromFavourite = false;
    if (result == 1 && !m_multipleArticles)
        ResetSearch();
    if (result == 0 && ShowItemDialog() == mrCancel)
        ResetSearch();
    return result;
}

void TfrmeconomyOverView::AddCurrentArticleAndCheckOut(bool fromFavourites)
{
    // Read before the add, since AddCurrentArticle may call ResetSearch and that can switch
    // collecting on again by the module's default. The state at the moment of the key press
    // decides whether to register.
    const bool collecting = m_multipleArticles;
    // A claim being edited is saved by the add itself.
    if (AddCurrentArticle(fromFavourites) == 1 && !collecting && !m_session->ClaimMode)
        RegisterReceipt(false);
}

// Adds the article at the data set's current row, with the same results as AddCurrentArticle. The
// line gets the article's own items plus those chosen on the way to it.
int TfrmeconomyOverView::AddArticleToNewReceipt(DataSet& article)
{
    const bool claimEditAllowed = CheckClaimEditBeforeAdd(article);
    if (!CheckBeforeAdd() || !claimEditAllowed)
        return -1;
    const int ecArticleId = article.FieldByName(kEcArticleID).AsInteger();
    TArrSelectedItem items = m_articleLists->ItemsOf(ecArticleId);
    // The count is taken before anything is appended, so chosen items are compared with the
    // article's own ones only. An article with A and B and the choices B and C gives A, B, C.
    const int articleItems = int(items.size());
    // A chosen item's function decides its fee and compensation and carries its data.
    for (TSelectedItem& item : items)
        for (const TSelectedItem& chosen : m_articleLists->ChosenItems)
            if (chosen.ItemID == item.ItemID && IsItemFunction(chosen.PrimaryFunction))
                item = chosen;
    for (const TSelectedItem& chosen : m_articleLists->ChosenItems)
        if (std::none_of(items.begin(), items.begin() + articleItems,
                         [&chosen](const TSelectedItem& item) { return item.ItemID == chosen.ItemID; }))
            items << chosen;
    const int levels = int(m_itemTypes.size());
    const int itemCount = article.FieldByName(QStringLiteral("ItemCount")).AsInteger();
    const auto levelOf = [this](int itemTypeId) {
        for (const auto& level : m_itemTypes)
            if (level[1] == itemTypeId)
                return level[0];
        return 0;
    };
    // With three levels, an article with two items whose last one is at level 2 still needs a
    // choice. One whose last item is already at level 3 is added as it stands, even with fewer
    // items than levels.
    if (itemCount < levels && (items.isEmpty() || levelOf(items.last().ItemTypeID) < levels)) {
        // The article needs further items: the lists narrow to it until they are chosen. Only the
        // first item of the chain tells that it began with a favourite.
        if (!items.isEmpty())
            items.first().FromFavourite = m_fromFavourite;
        m_articleLists->ChosenItems = items;
        // Narrows the lists to this article while its items are chosen; ChainEnded reads it for a
        // favourite, and ResetSearch sets it back to 0.
        m_articleLists->OnlyArticleID = ecArticleId;
        RefilterArticles();
        SelectItemType();
        m_itemGrid->setFocus();
        return 0;
    }
    if (!ClaimFeeUnchanged(items))
        return -1;
    const int added = AddNewReceiptLine(article, items, GetEcUnitContractID());
    // A claim has no payment step, so the changed line is saved right away, unless several
    // articles are being collected.
    if (m_session->ClaimMode && !m_multipleArticles)
        RegisterReceipt(false);
    return added;
}

// Makes the payment with its first line and appends to it from then on. It does no checks, so
// callers run CheckBeforeAdd first. The article row may also be a part of a combined article,
// which is why the agreement is passed in instead of being read from the unit.
int TfrmeconomyOverView::AddNewReceiptLine(DataSet& article, const TArrSelectedItem& items, int ecContractId)
{
    const int ecArticleId = article.FieldByName(kEcArticleID).AsInteger();
    // Fetched before the payment is made, so an exception here leaves no empty payment behind.
    // Without the setting the line keeps no diagnosis at all.
    const std::optional<TShortListDiagnosis> diagnosis = m_moduleSettings->AddDiagnosisToArticle() > 0
                                                             ? std::optional(LineDiagnosis())
                                                             : std::nullopt;
    if (!m_newReceipt) {
        m_newReceipt = std::make_unique<TArticleArray>(m_itemTypes, *m_itemTypeRows);
        m_newReceipt->PatientID = m_session->Patient.PatientID;
        if (m_moduleSettings->EcFeeCalculate() == 1 && SwePrivate())
            m_newReceipt->DefaultEcContractID = GetEcUnitContractID();
    }
    TTrArticle& line = m_newReceipt->AddLine();
    line.EcModuleID = m_session->EcModuleID;
    line.TaxPercentage = article.FieldByName(kTaxPercentage).AsFloat();
    line.ArticleName = article.FieldByName(kName).AsString();
    line.EcArticleID = ecArticleId;
    line.EcArticleCode = article.FieldByName(kEcArticleCode).AsString();
    line.Account = article.FieldByName(kAccount).AsString();
    line.SetItems(items, m_itemFunctions->SubItems);
    line.ItemCodeSource = m_itemCodes.get();
    line.EcUnitID = GetEcUnitID();
    line.EcUnitName = GetEcUnitText();
    line.OwnedBy = GetLiableUserID();
    line.CreatedBy = m_session->FrameData().LoginUser().DataID();
    line.Created = Now();
    // The visit date comes from the session's work date and may differ from Created, which is the
    // moment of adding.
    line.ArticleDate = m_session->GetWorkDate();
    line.UnitID = GetQorUnitID();
    line.PayingPart = article.FieldByName(kPayingPart).AsInteger();
    line.PatientID = m_session->Patient.PatientID;
    line.Settings = m_moduleSettings;
    if (diagnosis) {
        line.DiagnoseCode = diagnosis->Code;
        line.DiagnoseName = diagnosis->Text;
    }
    SetLineAgreement(line, article, ecContractId);
    // The display row takes copies of the fee and the compensation, so the items and the agreement
    // must have been set on the line by now.
    m_newReceipt->AddDisplayRow(0, ecArticleId, line.EcArticleCode, line.ArticleName, line.Fee, line.Compensation, 0,
                                line.ArticleIndex, line.PayingPart, line.ArticleDate);
    ShowNewReceipt();
    // Hands on the 1 by which the callers recognise an added line.
    return 1;
}

// Draws the grid anew from the payment's lines; call it after each change to them. It needs an
// existing payment.
void TfrmeconomyOverView::ShowNewReceipt()
{
    m_newReceiptGrid->clear();
    DataSet& lines = m_newReceipt->Lines();
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const QDate visitDate = lines.FieldByName(QStringLiteral("ArticleDate")).AsDateTime().date();
        auto* row = new QTreeWidgetItem(
            m_newReceiptGrid,
            {lines.FieldByName(QStringLiteral("ArticleName")).AsString(), EcAmountText(lines.FieldByName(kFee).AsCurrencyRaw()),
             EcAmountText(lines.FieldByName(kCompensation).AsCurrencyRaw()), DateToShortStr(visitDate),
             EcAmountText(lines.FieldByName(QStringLiteral("Claim")).AsCurrencyRaw()),
             lines.FieldByName(kPayingPart).AsString()});
        // The row carries the line's ArticleIndex and not its own position. DeleteReceiptLine
        // reads it, so the right line goes even after others have been removed.
        row->setData(0, kArticleIndexRole, lines.FieldByName(QStringLiteral("ArticleIndex")).AsInteger());
        // Columns 1, 2 and 4 hold the fee, the reimbursement and the claim amount.
        for (const int amount : {1, 2, 4})
            row->setTextAlignment(amount, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int column = 1; column < m_newReceiptGrid->columnCount(); ++column)
        m_newReceiptGrid->resizeColumnToContents(column);
    FitNewReceiptColumns();
    m_paymentSum->setText(tr("Total: %1").arg(EcAmountText(m_newReceipt->FeeSum(0) + m_newReceipt->FeeSum(1))));
    // While a claim is edited the summary with its register button stays hidden, since the add
    // itself saves the line.
    m_paymentSummary->setVisible(!m_session->ClaimMode);
    m_newReceiptCaption->setText(m_configureMode ? tr("Added articles") : tr("New pa&yment"));
    UpdateGroupButton();
}

void TfrmeconomyOverView::DropOnFavourite(const QTreeWidget& source, const QTreeWidgetItem& target)
{
    const QTreeWidgetItem* dragged = source.currentItem();
    DataSet& favourites = m_articleLists->Favourites();
    // Moves the favourites' cursor to the row and gives its sort order, or -1 for an article that
    // is not a favourite.
    const auto sortOrderOf = [&favourites](const QTreeWidgetItem& row) {
        return favourites.Locate(kEcArticleID, row.data(0, kArticleIdRole)) ? favourites.FieldByName(kSortOrder).AsInteger() : -1;
    };
    if (!dragged)
        return;
    // The -1 marks an article coming from the article grid; a sort order means that a favourite is
    // being moved within its list.
    const int draggedSortOrder = &source == m_favouriteGrid ? sortOrderOf(*dragged) : -1;
    m_articleLists->DropOnFavourite(sortOrderOf(target), dragged->data(0, kArticleIdRole).toInt(), draggedSortOrder);
    ShowArticles(*m_favouriteGrid, favourites);
}

void TfrmeconomyOverView::DeleteFavourite()
{
    const QTreeWidgetItem* row = m_favouriteGrid->currentItem();
    if (!row ||
        Dialogs().ShowMessage({tr("Delete from favorite articles"), tr("Do you want to delete selected article from favorites?"),
                               MsgDlgType::mtConfirmation, mbOK | mbCancel}) != mrOk)
        return;
    m_articleLists->DeleteFavourite(row->data(0, kArticleIdRole).toInt());
    ShowArticles(*m_favouriteGrid, m_articleLists->Favourites());
    m_articleGrid->setFocus();
}

// Answers whether this open view takes the command, and when it does, carries it out at once. It
// is const only by its signature: the work goes through self and can change the patient, the care
// provider and the page.
bool TfrmeconomyOverView::IsSameCommand(const QString& paramCommand) const
{
    TZVModuleParamCommand command(paramCommand);
    const TZVParamList& params = command.ParamList();
    std::optional<int> patientId;
    auto* self = const_cast<TfrmeconomyOverView*>(this);
    if (!params.GetParam(QStringLiteral("ModuleOrigin")).isEmpty()) {
        if (m_session->ClaimMode)
            return false;
        // The care provider the other module chose becomes the one preset.
        const int originUser = NumberParam(params, QStringLiteral("UserID")).value_or(0);
        // Happens before the origin is looked at, so the new care provider stays preset even when
        // the command is then turned down.
        if (originUser > 0 && m_moduleSettings->SetUserAsLiableIfInList()) {
            self->m_defaultLiableID = originUser;
            self->PresetLiable(0);
        }
        // The planner hands its patient to the open view.
        const int patient = NumberParam(params, QStringLiteral("PatientID")).value_or(0);
        // Of the commands from other modules, only the planner's with a patient is taken. The rest
        // give false, as does each one that reaches a view editing a claim.
        if (NumberParam(params, QStringLiteral("ModuleOrigin")) != ModuleIDToInt(TModuleID::miPlanner) || patient <= 0)
            return false;
        patientId = patient;
    } else if (params.GetParam(QStringLiteral("Name")) != QLatin1StringView("CashRegister") ||
               NumberParam(params, QStringLiteral("EcModuleID")).value_or(0) != m_session->EcModuleID) {
        return false;
    } else if (m_session->ClaimMode ? !IsClaimEditCommand(params)
                                    : NumberParam(params, QStringLiteral("EcCashRegID")).value_or(0) != m_session->EcCashRegID) {
        return false;
    }
    // A closed register session is offered anew first; on No the view closes.
    if (!m_session->ClaimMode && !m_session->IsOpen && !self->AskReopenSession())
        return true;
    self->m_pages->setCurrentIndex(pgNewPayment);
    // A payment in progress is discarded only after the cashier agreed.
    self->ChangePatient(patientId.value_or(NumberParam(params, QStringLiteral("EcPatientID")).value_or(0)));
    if (m_session->ClaimMode)
        ReportingFailures([self, &params] { self->ShowClaim(params); });
    return true;
}

// The same patient again is ignored, so nothing is reloaded. An id of 0 or less clears the
// session's patient.
void TfrmeconomyOverView::ShowPatient(int patientId)
{
    if (patientId == m_session->Patient.PatientID)
        return;
    // The automatic filter and the pending lines belong to the patient who is leaving, so they go
    // before the session gets the new one.
    ClearAutomaticStatusFilter();
    RemovePendingLines();
    if (patientId > 0)
        LoadSessionPatient(patientId);
    else
        ClearSessionPatient();
    // Looks at the session and not at the argument, so a load that ended without a patient leaves
    // the dialogue pending.
    if (m_session->Patient.PatientID > 0)
        PatientDialoguePending = false;
}

void TfrmeconomyOverView::ShowSessionPatient()
{
    // The panel was built before there were settings, so it gets the party and the settings each
    // time before it draws the patient.
    m_patientPanel->Party = Party();
    m_patientPanel->Settings = m_moduleSettings;
    m_patientPanel->ShowPatient();
    ShowPatientsPendingArticles();
    ShowPayers();
    // While the view is opening, the article lists are still missing, and the status filter needs
    // them. OpenFromCommand calls RebuildPatientStatus once they are there.
    if (m_articleLists)
        RebuildPatientStatus();
}

void TfrmeconomyOverView::ShowPayers()
{
    UpdateCompanyButtons();
    m_otherPayer->ShowPresetCompany();
    m_otherPayer->ShowPresetRelative();
    m_otherPayer->EnablePresetButtons();
}

// Needs m_articleLists, as the filter applied at the end writes into its search. Without a patient
// the rows are simply emptied.
void TfrmeconomyOverView::RebuildPatientStatus()
{
    m_statusRows.clear();
    if (m_session->Patient.PatientID > 0)
        m_statusRows = qor::PatientStatusRows({m_session->Patient.AgeStatus, m_moduleSettings->ChildStatusFilterString(),
                                               m_moduleSettings->ElderlyStatusFilterString(), &m_session->PatientRebates(),
                                               m_items.get(), CurrentClock().Now().date(), &m_session->PatientCodes()});
    m_patientPanel->ShowStatusRows(m_statusRows);
    ApplyPatientStatusFilter(false);
}

// Turns the patient's status into a preset name search. The age status comes first where the
// setting asks for it; otherwise a rebate row may do it. A call from the grid, which is a
// double-click, skips the age status and clears the old text first.
void TfrmeconomyOverView::ApplyPatientStatusFilter(bool fromGrid)
{
    // A reference to the live search text, so changes made through PresetName show up in the
    // comparison with before at the end. Only a real change refilters the lists.
    QString& filter = m_articleLists->Search.NameSearchText;
    const QString before = filter;
    if (fromGrid)
        filter.clear();
    bool fromAgeStatus = false;
    if (!fromGrid && m_moduleSettings->FilterOnAgeStatus()) {
        const QString ageFilter = AgeStatusFilter(m_session->Patient.AgeStatus, m_moduleSettings->ChildStatusFilterString(),
                                                  m_moduleSettings->ElderlyStatusFilterString());
        if (!ageFilter.isEmpty()) {
            m_articleLists->Search.PresetName(ageFilter);
            m_automaticStatusFilter = fromAgeStatus = true;
        }
    }
    if (!fromAgeStatus && !m_session->PatientRebates().IsEmpty() && m_articlePages->currentIndex() == 0 &&
        !m_statusRows.isEmpty()) {
        const QTreeWidget& grid = m_patientPanel->StatusGrid();
        // The row's index is used for m_statusRows, so the grid must show the rows in the same
        // order. A focused row wins over the first row that asks to filter the article list.
        const int focused = grid.currentItem() ? grid.indexOfTopLevelItem(grid.currentItem()) : -1;
        const auto filtering = std::find_if(m_statusRows.begin(), m_statusRows.end(),
                                            [](const TPatientStatusRow& row) { return row.FilterArtList; });
        if (focused >= 0 || filtering != m_statusRows.end()) {
            m_articleLists->Search.PresetName((focused >= 0 ? m_statusRows.at(focused) : *filtering).Name.trimmed());
            // Marks this filter as not automatic, so ClearAutomaticStatusFilter leaves it alone
            // when the patient changes.
            m_automaticStatusFilter = false;
        }
    }
    if (filter != before)
        RefilterArticles();
}

// Removes only a filter that came from the age status by itself and still has text; a search made
// in another way is kept.
void TfrmeconomyOverView::ClearAutomaticStatusFilter()
{
    if (!m_automaticStatusFilter || !m_articleLists || m_articleLists->Search.NameSearchText.isEmpty())
        return;
    ResetSearch();
    m_automaticStatusFilter = false;
}

// Registers the patient's part first and then the other party's. A kept outcome leaves the lines
// for another try, while a registered or discarded one ends in ResetNewReceipt.
void TfrmeconomyOverView::RegisterReceipt(bool resetItemsAfterCancel)
{
    // Configuring the lists gathers lines to look at, never to pay.
    if (ConfigureMode() || !m_newReceipt || m_newReceipt->Count() == 0)
        return;
    const bool patientPart = m_newReceipt->HasPayingPart(0);
    const TRegistration outcome = RegisterPayingPart(patientPart ? 0 : 1);
    if (outcome == rgKept) {
        // The fee is calculated anew at the next try, so the line from this one has to go or it
        // would count twice.
        RemoveFeeCalculationLine();
        if (patientPart || resetItemsAfterCancel) {
            if (m_moduleSettings->ShowItemList())
                StepBack();
            else
                ResetSearch();
        }
        return;
    }
    if (outcome == rgRegistered) {
        PatientDialoguePending = true;
        WhoAndWhereAsked = false;
        if (patientPart && m_newReceipt->HasPayingPart(1))
            RegisterPayingPart(1);
        if (m_moduleSettings->ClosePatientAfterPayment() && m_session->Patient.PatientID > 0)
            ShowPatient(0);
    }
    ResetNewReceipt();
}

// Stores one paying part by the first way that fits: a claim version, the automatic save for
// another party, or the payment dialog. It reports whether the lines were registered, are kept for
// another try or are to be discarded.
TfrmeconomyOverView::TRegistration TfrmeconomyOverView::RegisterPayingPart(int payingPart)
{
    if (m_session->ClaimMode)
        return SaveClaimVersion();
    if (SaveOthersPartOfStructureArticle(payingPart))
        return rgRegistered;
    if (m_moduleSettings->EcFeeCalculate() == 1 && payingPart == 0) {
        // A fee formula that fails is told and keeps the lines.
        bool completed = false;
        ReportingFailures([this, &completed] { completed = RunFeeStep(0); });
        if (!completed)
            return rgKept;
    }
    TFormPaymentType dialog;
    dialog.OnSelectCompany = [this] { return SelectPresetCompany(); };
    dialog.OnSelectRelative = [this] { return SelectPresetRelative(); };
    dialog.OnGetArticleTotals = [this](int ecArticleId) { return GetArticleTotals(ecArticleId); };
    dialog.Prepare(*m_newReceipt, payingPart, *m_session, *m_paymentTypes, *m_moduleSettings, m_editableFeeArticleName,
                   m_moduleSettings->EnableCompanyInvoiceFromCashreg(), m_noPrintOutAsDefault);
    const int result = ConfirmPresetPaymentType(dialog);
    // Abort and any other refusal differ: abort throws the lines away, while a plain cancel keeps
    // them.
    if (result == mrAbort)
        return rgDiscarded;
    if (result != mrOk)
        return rgKept;
    if (dialog.Action == TFormPaymentType::actSaveOnly) {
        // Saved lines wait for their payment, which calculates the fee.
        RemoveFeeCalculationLine();
        SaveLinesWithoutPayment(payingPart, ChosenCompany(dialog));
        return rgRegistered;
    }
    // The lines the payment adds belong to this receipt: they go again when it is not stored, so
    // that the next payment dialog adds them once. Without them the total would not be the one
    // chosen, so nothing is stored.
    QList<int> extraLines;
    bool stored = false;
    // Declared after the variables it refers to, so it runs while they still exist. It covers each
    // way out from here on, an exception included, because stored turns true only after
    // SaveReceipt has succeeded.
    const auto dropExtraLines = qScopeGuard([this, &stored, &extraLines] {
        if (!stored)
            RemoveReceiptLines(extraLines);
    });
    if (!AddPaymentExtraArticles(dialog, payingPart, extraLines))
        return rgKept;
    stored = SaveReceipt(dialog, payingPart);
    return stored ? rgRegistered : rgKept;
}

// When the lines themselves point to a payment type, one question replaces the dialog. Yes takes
// that type, No opens the full dialog, and anything else gives abort, on which RegisterPayingPart
// discards the payment.
int TfrmeconomyOverView::ConfirmPresetPaymentType(TFormPaymentType& dialog)
{
    DataSet& listed = dialog.Payment();
    // Locate does more than test: it leaves the dialog's data set on the detected type, and
    // ChosenPayment later reads that current row although the dialog was never shown.
    if (!m_newReceipt->DetectPaymentType(*m_paymentTypes) || !listed.Locate(kEcPaymentTypeID, m_newReceipt->PaymentTypeID))
        return dialog.exec();
    const QString name = listed.FieldByName(kName).AsString().trimmed();
    switch (Dialogs().ShowMessage({tr("Confirm payment"), tr("Do you want to confirm payment with payment type %1 ?").arg(name),
                                   MsgDlgType::mtConfirmation, mbYesNoCancel, mbYes})) {
    case mrYes:
        // Printed only when every line's items name the payment type with printing.
        dialog.Action = m_newReceipt->LineWithoutFunc98 ? TFormPaymentType::actRegisterWithoutPrinting
                                                        : TFormPaymentType::actRegister;
        return mrOk;
    case mrNo:
        return dialog.exec();
    default:
        return mrAbort;
    }
}

// Translates the dialog's state into what a receipt is made from. Kinds 0 to 4 with an id of at
// least 1 are accepted; kind 5, for example, is told to the cashier and gives nullopt.
std::optional<TTrMain::NewReceipt> TfrmeconomyOverView::ChosenPayment(const TFormPaymentType& dialog)
{
    DataSet& paymentType = dialog.Payment();
    const int paymentTypeId = paymentType.FieldByName(kEcPaymentTypeID).AsInteger();
    const int kind = paymentType.FieldByName(kType).AsInteger();
    const QString name = paymentType.FieldByName(kName).AsString();
    if (kind < 0 || kind > 4 || paymentTypeId < 1) {
        // Nothing is stored, so the lines stay for another payment type.
        Dialogs().ShowMessage({NewPaymentCaption(), tr("Errouneous paymenttype: ") + name, MsgDlgType::mtWarning, mbOK});
        return std::nullopt;
    }
    const int company = ChosenCompany(dialog);
    const bool relative = dialog.RelativeButton().isChecked() && m_session->Relative.RelativeID > 0;
    // Without printing, the receipt gets -1 as its print option and an empty printer name, and
    // PaymentPrinter is not asked.
    const bool print = dialog.Action != TFormPaymentType::actRegisterWithoutPrinting;
    return TTrMain::NewReceipt{.createdBy = m_session->FrameData().LoginUser().DataID(),
                               .addressId = company,
                               .relativeId = relative ? m_session->Relative.RelativeID : 0,
                               .ecPaymentTypeId = paymentTypeId,
                               .ecPaymentType = kind,
                               .printOption = print ? paymentType.FieldByName(kReportDefID).AsInteger() : -1,
                               .printerName = print ? PaymentPrinter(kind, dialog.ShowPrinterSettings()) : QString(),
                               .paymentItemText = name};
}

QString TfrmeconomyOverView::PaymentPrinter(int kind, bool showSettings)
{
    TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->Settings())
        return {};
    // The printer catalogue is made at the first need and kept for later payments. A catalogue
    // already set in m_printers is used as it is.
    if (!m_printers) {
        m_systemPrinters = std::make_unique<SystemPrinterCatalog>();
        m_printers = m_systemPrinters.get();
    }
    TFormEditPrinterSettings printers(*frameData->Settings(), *m_printers, this);
    QString printerName;
    printers.SelectPrinter(kind, printerName, showSettings);
    return printerName;
}

// Gives 0 unless the company button is checked and the session has a company. A preset company
// that was not chosen as payer therefore stays out of the payment.
int TfrmeconomyOverView::ChosenCompany(const TFormPaymentType& dialog) const
{
    return dialog.CompanyButton().isChecked() && m_session->Company.AddressID > 0 ? m_session->Company.AddressID : 0;
}

void TfrmeconomyOverView::SaveLinesWithoutPayment(int payingPart, int addressId)
{
    m_newReceipt->SaveLines(m_session->Facade(), m_session->EcModuleID, payingPart, addressId,
                            m_moduleSettings->PrintSaveOnlyArticle(), Party());
}

// True only when the receipt is stored. A payment type that is not accepted and a negative result
// from Save both give false, and the caller then keeps the lines.
bool TfrmeconomyOverView::SaveReceipt(const TFormPaymentType& dialog, int payingPart)
{
    const std::optional<TTrMain::NewReceipt> paid = ChosenPayment(dialog);
    if (!paid)
        return false;
    TTrMain receipt(*m_session, *paid, m_newReceipt.get(), Party());
    if (receipt.Save(payingPart) < 0)
        return false;
    FillActivePatientPage();
    // The receipt is stored: a failure to show the new levels is told and changes nothing else.
    if (receipt.AgreementLevels && !receipt.AgreementLevels->IsEmpty())
        ReportingFailures([this, &receipt] { RefreshAgreementLevels(*receipt.AgreementLevels); });
    return true;
}

// Registers the current lines for each patient of a group. The view's own patient is removed
// first, because the group brings its patients along. The early ways out take the group mark off
// again by hand.
void TfrmeconomyOverView::ButtonGroupRegistrationClick()
{
    ShowPatient(0);
    m_session->GroupRegistration = true;
    if (!m_newReceipt || m_newReceipt->Count() == 0) {
        m_session->GroupRegistration = false;
        return;
    }
    if (m_newReceipt->HasPayingPart(0) && m_newReceipt->HasPayingPart(1)) {
        Dialogs().ShowMessage({NewPaymentCaption(),
                               tr("Combined articles with another paying party can not be part of group registration."),
                               MsgDlgType::mtInformation, mbOK});
        m_session->GroupRegistration = false;
        return;
    }
    const int payingPart = m_newReceipt->HasPayingPart(1) ? 1 : 0;
    const std::unique_ptr<DataSet> group = NewGroupList();
    TFormGroupRegistration dialog(*group, m_session->Facade(), this);
    // A refusal of the server or a fee formula that fails is told; the group ends as below.
    if (dialog.exec() == QDialog::Accepted)
        ReportingFailures([&] { RegisterGroup(*group, payingPart); });
    // The last patient of the group is not left in the view; this also ends the group mark.
    m_session->ClearPatient();
    m_patientPanel->ShowPatient();
    ShowPayers();
    if (m_articleLists)
        RebuildPatientStatus();
    PatientDialoguePending = true;
    WhoAndWhereAsked = false;
}

// Lets the payment type be chosen once and stores the lines for one patient after the other with
// it. Leaving early without a reset keeps the lines; an abort or a failed fee step drops them.
void TfrmeconomyOverView::RegisterGroup(DataSet& group, int payingPart)
{
    // A fee calculation step that does not complete (never for another paying party) discards the lines.
    if (m_moduleSettings->EcFeeCalculate() == 1 && !RunFeeStep(payingPart)) {
        ResetNewReceipt();
        return;
    }
    // Lines the group leaves are paid again later, when the fee is calculated anew.
    auto dropFeeLine = qScopeGuard([this] { RemoveFeeCalculationLine(); });
    // The group's receipts hold its lines alone: no article of the payment type counts in its totals.
    TFormPaymentType payment;
    payment.OnSelectCompany = [this] { return SelectPresetCompany(); };
    payment.Prepare(*m_newReceipt, payingPart, *m_session, *m_paymentTypes, *m_moduleSettings, QString(),
                    m_moduleSettings->EnableCompanyInvoiceFromCashreg(), false);
    payment.RelativeButton().hide();
    const int result = payment.exec();
    if (result == mrAbort) {
        ResetNewReceipt();
        return;
    }
    if (result != mrOk)
        return;
    const bool saveOnly = payment.Action == TFormPaymentType::actSaveOnly;
    // Loading a patient brings in its own default payer; the company chosen stays the group's.
    const int company = ChosenCompany(payment);
    // The nullopt has two meanings here: nothing to pay for a save only, or a refused payment
    // type. The next test separates them, so only the refusal ends the method.
    const std::optional<TTrMain::NewReceipt> paid = saveOnly ? std::nullopt : ChosenPayment(payment);
    if (!saveOnly && !paid)
        return;
    WaitCursor wait;
    wait.Begin();
    // Freed together once the whole group is stored, or when one fails.
    std::vector<std::unique_ptr<TTrMain>> receipts;
    for (group.First(); !group.Eof(); group.Next()) {
        const int patientId = group.FieldByName(kPatientID).AsInteger();
        // The same lines serve the whole group. Before each save they are renewed for the patient
        // and visit date, and the session gets that patient, since the receipt is made from both.
        m_newReceipt->RenewForPatient(patientId, group.FieldByName(QStringLiteral("VisitDate")).AsDateTime().date(),
                                      CurrentClock().Now());
        m_session->LoadPatient(patientId, m_moduleSettings->ChildStatusUnderAge(), m_moduleSettings->ElderlyStatusOverAge(),
                               m_moduleSettings->PatientCodesRequired(), m_moduleSettings->AgeLimitByYearOfBirth());
        if (saveOnly) {
            SaveLinesWithoutPayment(payingPart, company);
            continue;
        }
        receipts.push_back(std::make_unique<TTrMain>(*m_session, *paid, m_newReceipt.get(), Party()));
        // A receipt refused keeps the lines, so the patients after it are not registered.
        if (receipts.back()->Save(payingPart) < 0)
            return;
    }
    // Each receipt was given a pointer to the payment, so the receipts are freed before
    // ResetNewReceipt deletes it.
    receipts.clear();
    ResetNewReceipt();
}

// Removes the payment together with its diagnosis and its display. The article search and the
// chosen items are left alone; ResetNewReceipt is the call that clears those too.
void TfrmeconomyOverView::DropNewReceipt()
{
    m_newReceipt.reset();
    m_paymentDiagnosis.reset();
    m_newReceiptGrid->clear();
    m_paymentSummary->hide();
    UpdateGroupButton();
}

void TfrmeconomyOverView::UpdateGroupButton()
{
    m_patientPanel->GroupButton().setEnabled(m_newReceipt && m_newReceipt->Count() > 0);
}

// Follows the drop with what Escape does: cleared lists and the start dialogue. On another page
// than the new payment page only the drop takes effect.
void TfrmeconomyOverView::ResetNewReceipt()
{
    DropNewReceipt();
    bool handled = false;
    HandleEscape(handled);
}

void TfrmeconomyOverView::ClearArticles()
{
    if (!m_newReceipt)
        return;
    DropNewReceipt();
    FocusFirstControl();
}

// The line is found by its ArticleIndex. The payment is tested again afterwards because removing
// its last line can end it; then the focus goes back to the start.
void TfrmeconomyOverView::DeleteReceiptLine()
{
    const QTreeWidgetItem* row = m_newReceiptGrid->currentItem();
    if (!m_newReceipt || !row)
        return;
    RemoveReceiptLines({row->data(0, kArticleIndexRole).toInt()});
    if (!m_newReceipt)
        FocusFirstControl();
}

// Feeds the payment dialog with the name, code and sums of one article. An article that is not
// found keeps a tax percentage of 0. The tax is worked out from the gross fee, so the fee must be
// summed before it.
TArticleTotals TfrmeconomyOverView::GetArticleTotals(int ecArticleId) const
{
    TArticleTotals totals;
    if (m_articleItems->Locate(kEcArticleID, ecArticleId))
        SumArticleFees(*m_articleItems, totals.Fee, totals.Compensation);
    double taxPercentage = 0;
    if (m_allArticles->Locate(kEcArticleID, ecArticleId)) {
        totals.Name = m_allArticles->FieldByName(kName).AsString();
        totals.Code = m_allArticles->FieldByName(kEcArticleCode).AsString();
        taxPercentage = m_allArticles->FieldByName(kTaxPercentage).AsFloat();
    }
    totals.Tax = TaxOfGross(taxPercentage, totals.Fee);
    return totals;
}

QString TfrmeconomyOverView::SelectPresetCompany()
{
    ChooseCompany();
    return m_session->Company.Name;
}

QString TfrmeconomyOverView::SelectPresetRelative()
{
    return m_otherPayer->SelectPresetRelative();
}

// What counts is the session after the dialog: with a company in it the name is shown, without one
// the company is cleared. Buttons and agreement follow in both cases.
void TfrmeconomyOverView::ChooseCompany()
{
    m_otherPayer->ChooseFromAddressList(false);
    if (m_session->Company.AddressID > 0)
        m_patientPanel->ShowCompanyName();
    else
        ClearSessionCompany();
    UpdateCompanyButtons();
    ApplyCompanyAgreement(m_session->Company.AddressID);
}

// Also applies address 0, so an agreement that came with the company does not stay behind.
void TfrmeconomyOverView::ClearSessionCompany()
{
    m_session->ClearCompany();
    m_patientPanel->ShowCompanyName();
    ApplyCompanyAgreement(0);
}

void TfrmeconomyOverView::UpdateCompanyButtons()
{
    m_openCaseBook->setEnabled(m_session->Patient.PatientID > 0);
    m_viewCompany->setEnabled(m_session->Company.AddressID > 0);
}

// An addressId of 0 stands for the session's company. A trMainId of 0 sends no payment along, as
// from the tool bar button.
void TfrmeconomyOverView::OpenCompanyInvoice(int trMainId, int addressId)
{
    QList<std::pair<QString, QString>> params = {{QStringLiteral("EcModuleID"), QString::number(m_session->EcModuleID)},
                                                 {QStringLiteral("EcModuleName"), m_session->EcModuleName},
                                                 {QStringLiteral("EcCashRegID"), QString::number(m_session->EcCashRegID)},
                                                 {QStringLiteral("EcCashRegName"), m_session->EcCashRegName},
                                                 {QStringLiteral("AddressName"), m_session->Company.Name},
                                                 {QStringLiteral("SessionID"), QString::number(m_session->TrSessionID)},
                                                 {QStringLiteral("AddressID"),
                                                  QString::number(addressId > 0 ? addressId : m_session->Company.AddressID)}};
    if (trMainId > 0)
        params.append({QStringLiteral("TrMainID"), QString::number(trMainId)});
    RunEconomyView(QStringLiteral("CompanyInvoice"), params);
}

// Puts the maker for this view into the module's table; until that has run, the module has no
// maker from here. A module without a party, or a party without frame data, gets the session's
// frame data instead.
bool RegisterEcCashRegisterView()
{
    TZVEconomyData::TFrameMakers::Set(
        TEconomyFrame::CashRegister, [](TZVEconomyData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            IFrameDataServices* frameData = module.Party() ? module.Party()->FrameData() : nullptr;
            return new TfrmeconomyOverView(frameData ? *frameData : SessionFrameData(), command, owner);
        });
    return true;
}

} // namespace qor
