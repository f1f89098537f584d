/*
 * Runs the frame in which a prescription is written, edited or copied. The constructor builds the
 * tool bar, side panel and pages; InitializeFrame then reads the command and either shows the
 * search page or loads saved rows as lines. New lines come from a drug, a template or the menu and
 * pass through NewLineFrame, which wires their callbacks back here. The entries of m_lineList and
 * the frames in m_lines run in parallel, so one index serves both and a change to one must be made
 * to the other. Cached warnings and attentions are dropped when a bus message reports a change.
 */
#include "Prescription_Edit.h"

#include "AtcCodeButton.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DrugAtcCheck.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FormPrescManageTemplate.h"
#include "FrameManageTemplate.h"
#include "FramePrescriptionFass.h"
#include "FramePrescriptionInteraction.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "PartyToolBars.h"
#include "PrescSVFacade.h"
#include "PrescTemplateManager.h"
#include "PrinterCatalog.h"
#include "PrescriptionSettings.h"
#include "PrescriptionSvCommon.h"
#include "PrescriptionTexts.h"
#include "Prescription_Data.h"
#include "SettingsPaths.h"
#include "SilConnection.h"
#include "SilDB2.h"
#include "TemplateSource.h"
#include "ZVAddressFormList.h"
#include "ZVFrameData.h"
#include "ZVInteractionCheck.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;

constexpr int kHelpContext = 1002;
// The tags by which UpdateToolBar picks the states of the Sign and Save buttons.
constexpr int kSignTag = 4;
constexpr int kSaveTag = 7;
constexpr int kDrugsPanelWidth = 179;
constexpr int kMinimumWidth = 710;
constexpr int kMinimumHeight = 480;
constexpr int kWorkAreaMargin = 20;
constexpr int kApoDosImage = 0;
constexpr int kInteractionImage = 1;
// The two fillings of the output combo: with e-prescription among the choices, and without it for
// a prescription that holds a free-text line.
constexpr int kOutputKindWithEPrescription = 1;
constexpr int kOutputKindWithoutEPrescription = 2;
// The command text that makes OpenCommand take its lines from the module's copy list instead of
// starting empty.
const QString kNewFormCopy = QStringLiteral("NewFormCopy");
// Marks a copied medication as ended; LoadPrescription treats any other tag as a current one.
const QString kEndedTag = QStringLiteral("E");
const QString kCurrentTag = QStringLiteral("A");
// Categories of the patient's attention rows. P and L feed the pregnancy and breastfeeding flags
// of the lines, while A picks the rows used in the ATC check.
const QString kPregnancyCategory = QStringLiteral("P");
const QString kLactationCategory = QStringLiteral("L");
const QString kAttentionCategory = QStringLiteral("A");

// The kinds without a drug of the drug database. NewLineFrame leaves out the drug callbacks for
// them.
bool IsFreeKind(quint8 kind)
{
    return kind == lkFreeText || kind == lkExtempore || kind == lkLicence;
}

} // namespace

// The order of the steps matters: the pages need the buttons, the container and the drug service,
// so BuildPages comes last. Without a connector the service comes from the shared prescription
// helper. When no service is obtained the frame is still built, and InitializeFrame closes it.
TfrmPrescriptionEdit::TfrmPrescriptionEdit(QWidget* owner, TDrugServiceConnector connect, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus),
      m_connect(connect ? std::move(connect) : [] { return PrescriptionSvCommon().ConnectSilService(true); }),
      m_noteStrip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    SetCaption(tr("New Prescription"));
    SetModuleId(TModuleID::miPrescription);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    SetMessageFlags(kBusAcceptOtherChanged | kBusAcceptOtherAdded | kBusAcceptOtherDeleted | kBusIgnoreNonJournalSenders);
    BuildToolBar();
    BuildSidePanel();
    WorkColumn().addWidget(m_noteStrip);
    m_noteStrip->hide();
    m_noteStrip->SetOnChange([this](QObject*) { MarkModified(); }, this);
    m_drugService = m_connect();
    m_classTexts = TSilClassTexts(m_drugService);
    BuildPages();
}

TfrmPrescriptionEdit::~TfrmPrescriptionEdit()
{
    // The base frame drops an empty settings item before the pages go.
    m_search->ReleaseSettings();
}

// Creates the buttons in the order they stand on the bar and ties them to their actions.
// ReportingFailures wraps work that may throw, because Qt does not support an exception leaving a
// slot.
void TfrmPrescriptionEdit::BuildToolBar()
{
    QToolBar& toolBar = *ToolBar();
    const auto add = [&toolBar](const char* name, const QString& text) {
        return AddTextToolButton(toolBar, QString::fromLatin1(name), text);
    };
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = add("btnSave", tr("&Save"));
    m_btnSign = add("btnSign", tr("Si&gn"));
    m_btnSearch = add("btnSearch", tr("See&k"));
    m_btnPrescribe = add("btnPrescribe", tr("Prescribe"));
    m_btnFree = add("btnFree", tr("New other"));
    m_btnFass = add("btnFass", tr("&FASS"));
    m_btnInter = add("btnInter", tr("&Interaction"));
    m_btnDelete = add("btnDelete", tr("Delete"));
    m_btnSilVersion = add("btnSilVersion", tr("SIL Version"));
    m_apoDos = Named(new QLabel(this), QStringLiteral("PanelApoDosImage"));
    m_apoDos->setToolTip(tr("Apodos"));
    toolBar.addWidget(m_apoDos);
    // Hidden at first; InitializeFrame hands the label to the module, which updates it for the
    // patient.
    ShowOnToolBar(m_apoDos, false);
    m_btnPatInfo = add("btnPatInfo", tr("Patient info..."));
    m_btnTemplates = add("btnTemplates", tr("Drug templates..."));
    // Nothing can be saved yet. UpdateToolBar sets the state once the frame has a party.
    m_btnSave->setEnabled(false);

    auto* freeMenu = Named(new QMenu(this), QStringLiteral("pmFreeDrug"));
    for (auto [name, text, kind] : {std::tuple{"miFreeDrug", tr("Free text drug"), lkFreeText},
                                    std::tuple{"miExtempore", tr("Extempore drug"), lkExtempore},
                                    std::tuple{"miLicenceDrug", tr("Licence drug"), lkLicence}}) {
        QAction* item = freeMenu->addAction(text);
        item->setObjectName(QString::fromLatin1(name));
        // The init-capture copies the kind into the handler, so each menu item keeps its own after
        // the loop has moved on.
        connect(item, &QAction::triggered, this, [this, kind = kind] { ReportingFailures([&] { AddOtherLine(kind); }); });
    }
    m_btnFree->setMenu(freeMenu);
    // The button has no action of its own: a click opens the menu at once.
    m_btnFree->setPopupMode(QToolButton::InstantPopup);

    connect(m_btnSave, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SaveAndClose(); }); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Sign(); }); });
    connect(m_btnSearch, &QToolButton::clicked, this, [this] { ShowPage(epSearch); });
    connect(m_btnPrescribe, &QToolButton::clicked, this, [this] { ReportingFailures([this] { PrescribeChosen(); }); });
    connect(m_btnFass, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ShowDrugInfo(); }); });
    connect(m_btnInter, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ShowInteractions(); }); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { DeleteFocusedLine(); });
    connect(m_btnSilVersion, &QToolButton::clicked, this, [this] {
        if (m_drugService)
            ReportingFailures([this] { ShowSilVersionInfo(*m_drugService); });
    });
    connect(m_btnPatInfo, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Module().EditPatientInfo(); }); });
    connect(m_btnTemplates, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ManageTemplates(); }); });
}

// Lays out the scrolling page area and, beside it at a fixed width, the panel with the line list
// and the fields of the form. It must run before BuildPages and NewLineFrame, which put their
// widgets into the layout of m_container.
void TfrmPrescriptionEdit::BuildSidePanel()
{
    BackPanel()->setObjectName(QStringLiteral("pnlBack"));
    BackPanel()->setMinimumSize(kMinimumWidth, kMinimumHeight);
    // The pages and line frames scroll on their own, so the list beside them stays in view.
    auto* pages = Named(new QScrollArea(BackPanel()), QStringLiteral("scrContainer"));
    pages->setWidgetResizable(true);
    pages->setFrameShape(QFrame::NoFrame);
    m_container = Named(new QWidget(pages), QStringLiteral("pnlContainer"));
    pages->setWidget(m_container);
    m_drugsPanel = Named(new QWidget(BackPanel()), QStringLiteral("pnlDrugs"));
    m_drugsPanel->setFixedWidth(kDrugsPanelWidth);
    m_drugsPanel->setFocusPolicy(Qt::StrongFocus);
    auto* back = new QHBoxLayout(BackPanel());
    back->addWidget(pages, 1);
    back->addWidget(m_drugsPanel);
    auto* pageColumn = new QVBoxLayout(m_container);
    pageColumn->setContentsMargins(0, 0, 0, 0);

    auto* group = Named(new QGroupBox(tr("&Prescribed medicine"), m_drugsPanel), QStringLiteral("GroupBox1"));
    auto* side = new QVBoxLayout(m_drugsPanel);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(group);
    m_lineList = Named(new QTreeWidget(group), QStringLiteral("TreeListDrugArt"));
    m_lineList->setColumnCount(1);
    m_lineList->setHeaderHidden(true);
    m_lineList->setRootIsDecorated(false);
    m_lineList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Lets eventFilter catch the Delete key and the arrival of focus in the list.
    m_lineList->installEventFilter(this);
    m_cmbOutput = Named(new QComboBox(group), QStringLiteral("cmbOutput"));
    m_editInfo = Named(new QLineEdit(group), QStringLiteral("EditInfo"));
    m_editInfo->setMaxLength(PrescSVFacade::kInformationSize);
    m_cbShowPSettings = Named(new QCheckBox(tr("Show printer settings"), group), QStringLiteral("cbShowPSettings"));
    m_lblCostCaption = new QLabel(tr("Cost:"), group);
    m_cost = Named(new QLineEdit(group), QStringLiteral("cxCurrencyAmount"));
    m_cost->setReadOnly(true);
    m_cost->setAlignment(Qt::AlignRight);
    m_lblPharmacy = Named(new QLabel(group), QStringLiteral("lblPharmacy"));
    m_lblPharmacy->setWordWrap(true);
    auto* fields = new QVBoxLayout(group);
    fields->addWidget(m_lineList, 1);
    fields->addWidget(new QLabel(tr("Prescription form output:"), group));
    fields->addWidget(m_cmbOutput);
    fields->addWidget(new QLabel(tr("Information:"), group));
    fields->addWidget(m_editInfo);
    fields->addWidget(m_cbShowPSettings);
    fields->addWidget(m_lblCostCaption);
    fields->addWidget(m_cost);
    fields->addWidget(new QLabel(tr("Lokal pharmacy:"), group));
    fields->addWidget(m_lblPharmacy);
    // Filled before the signals are connected below, so OutputTypeChanged does not run while the
    // frame is half built.
    FillOutputTypeCombo(*m_cmbOutput, kOutputKindWithEPrescription);

    connect(m_cmbOutput, &QComboBox::currentIndexChanged, this, [this] { OutputTypeChanged(); });
    connect(m_lineList, &QTreeWidget::currentItemChanged, this, [this] {
        if (!m_loading)
            ShowFocusedLinePage();
    });
    // textEdited fires for edits by the user alone, so setText in LoadFormFields or
    // LoadPatientDefaults does not mark the prescription as modified.
    connect(m_editInfo, &QLineEdit::textEdited, this, [this] { MarkModified(); });
}

// Creates the search, drug information and interaction pages inside the container and hides them;
// ShowPage later shows one at a time. The drug service passed on may still be null here, as
// InitializeFrame checks it later.
void TfrmPrescriptionEdit::BuildPages()
{
    m_search = Named(new TZVPrescriptionSearch(m_container), QStringLiteral("SearchFrame"));
    m_drugInfo = Named(new TZVPrescriptionFass(m_container), QStringLiteral("DrugInfoFrame"));
    m_interaction = Named(new TZVPrescriptionInteraction(m_container), QStringLiteral("InteractionFrame"));
    m_search->SetButtons(m_btnSearch, m_btnPrescribe);
    // A drug chosen inside the page goes the same way as one taken with the Prescribe button,
    // through the line limit and the ATC check.
    m_search->SetOnDrugChosen([this](const QString& drugId, const QString& nplId, const QString& nplPackId) {
        ReportingFailures([&] { PrescribeDrug(drugId, nplId, nplPackId); });
    });
    m_search->SetOnTemplateChosen([this](int itemId) { ReportingFailures([&] { PrescribeTemplate(itemId); }); });
    m_search->SetHost(this);
    m_search->SetProxy(m_drugService);
    m_drugInfo->SetProxy(m_drugService);
    m_interaction->SetProxy(m_drugService);
    for (QWidget* page :
         {static_cast<QWidget*>(m_search), static_cast<QWidget*>(m_drugInfo), static_cast<QWidget*>(m_interaction)}) {
        m_container->layout()->addWidget(page);
        page->hide();
    }
}

TZVPrescriptionData& TfrmPrescriptionEdit::Module() const
{
    return RequireDataModule<TZVPrescriptionData>(*this);
}

// The catalog is held as a plain pointer and must outlive its use here, while the print function
// is moved in and owned.
void TfrmPrescriptionEdit::SetPrinting(const PrinterCatalog* printers, TPrescFormPrinter printForm)
{
    m_printers = printers;
    m_printForm = std::move(printForm);
}

// Takes the user's defaults and keeps the item as a borrowed pointer. It is handed on to the pages
// and to each new line until SaveUserSettings clears it.
void TfrmPrescriptionEdit::LoadUserSettings(TRegItem& item)
{
    TZVToolFrame::LoadUserSettings(item);
    m_settingsRoot = &item;
    const TZVPrescriptionSettings settings(&item);
    // The saved number is held within the entries of the combo: with 4 entries, 7 gives 3 and -1
    // gives 0.
    m_cmbOutput->setCurrentIndex(qBound(0, settings.GetOutputType(), m_cmbOutput->count() - 1));
    m_cbShowPSettings->setChecked(settings.GetShowPrinterSettings());
    m_checkCurrentPrescriptions = settings.GetCheckCurrentPrescriptions();
}

void TfrmPrescriptionEdit::LoadLocalSettings(TRegItem& item)
{
    TZVToolFrame::LoadLocalSettings(item);
    m_localSettings = &item;
}

// Drops the borrowed settings pointers once the base has saved. The search page and the lines hold
// the same item, so they must let go here too, or they could be left pointing at an item that is
// gone.
void TfrmPrescriptionEdit::SaveUserSettings(TRegItem& item)
{
    TZVToolFrame::SaveUserSettings(item);
    m_search->ReleaseSettings();
    for (int index = 0; index < LineCount(); ++index)
        LineFrame(index).SettingsRoot = nullptr;
    m_settingsRoot = nullptr;
    m_localSettings = nullptr;
}

// Starts the frame and expects the party to be set. Without a drug service, or when OpenCommand
// refuses, the frame closes itself and the remaining steps are skipped. The template source and
// the ATC chooser are set first, because OpenCommand may already show the search page.
void TfrmPrescriptionEdit::InitializeFrame()
{
    if (!m_drugService) {
        CloseFrame();
        return;
    }
    TZVToolFrame::InitializeFrame();
    m_lblPharmacy->clear();
    m_noteStrip->SetParty(Party());
    m_apoDos->setPixmap(ImageModule2().Prescription_EditImages12().Icons().value(kApoDosImage).pixmap(12, 12));
    Module().UpdateApoDosIndicator(*m_apoDos);
    if (TZVFrameData* frameData = FrameData())
        m_search->SetTemplateSource(FacadeTemplateSource(Module().Session()), frameData->LoginUser().ID());
    m_search->SetAtcChooser(AtcDialogChooser(this, Module().Session()));
    if (!OpenCommand(Params())) {
        CloseFrame();
        return;
    }
    SetCanPrint(m_cmbOutput->currentIndex() == otPrinter);
    if (TZVFrameData* frameData = FrameData())
        m_search->LoadPreviewState(frameData->Settings(), LocalModuleSettingsPath(TModuleID::miPrescription));
    m_search->LoadSettings(m_settingsRoot);
    m_interaction->SetSettings(m_settingsRoot);
    // Runs after OpenCommand so that lines loaded there get their flags too; NewLineFrame gave
    // them the values from before.
    UpdatePregnancyFlags();
    // A saved form has brought its own pharmacy and information text in LoadFormFields, so only a
    // new prescription takes the patient's defaults here.
    if (IsNewPrescription())
        LoadPatientDefaults();
}

// True for a copy too, as only the edit view state sets m_editing.
bool TfrmPrescriptionEdit::IsNewPrescription() const
{
    return !m_editing;
}

// Fills the frame as the command asks: an edit loads the saved row, a copy takes the lines of the
// copy list, and anything else opens the search page. False means the user declined to go on for
// an Apodos patient, and the caller then closes the frame.
bool TfrmPrescriptionEdit::OpenCommand(const QString& params)
{
    TZVModuleParamCommand command(params);
    m_dataRowId = command.DataRowID();
    const bool copy = command.GetParamsText().trimmed() == kNewFormCopy;
    m_editing = command.ViewState() == TViewState::vsEdit;
    if (!m_editing && Module().ApoDos() &&
        ShowMessageDlg(tr("Patient is a regisitred Apodos patient. Despite this, do you want to continue ?"),
                       MsgDlgType::mtWarning, mbYesNo) != mrYes)
        return false;
    // This and the dosage codes come before any line is made: the interaction page needs the
    // current drugs, and NewLineFrame hands each line a plain pointer to the codes.
    LoadCurrentDrugs();
    m_dosageCodes = FacadeProxy::Call(Module().Session(), PrescSVFacade::GetDosageCodes);
    if (m_editing) {
        SetCaption(tr("Edit Prescription"));
        // An edited prescription takes no further drugs from here, so the buttons for adding one
        // are hidden.
        for (QToolButton* button : {m_btnSearch, m_btnPrescribe, m_btnFree})
            ShowOnToolBar(button, false);
        // The disabled button also stops the Delete key, because DeleteFocusedLine checks it.
        m_btnDelete->setEnabled(false);
        m_noteStrip->show();
        {
            const TZVFrameBusyScope busy(*this);
            // Sort order -1 sets no filter, so all lines of the prescription are loaded.
            LoadPrescription(m_dataRowId, -1, QString());
        }
        FocusLine(LineCount() - 1);
        UpdateToolBar();
        return true;
    }
    m_noteStrip->hide();
    UpdateToolBar();
    bool copied = false;
    if (copy) {
        // A copy becomes a new prescription and must not keep the row id from the command.
        m_dataRowId = -1;
        copied = CopyFromList();
    }
    // A copy that stopped midway lands on the search page, with the lines loaded so far kept in
    // the list.
    if (!(copy && copied))
        ShowPage(epSearch);
    return true;
}

void TfrmPrescriptionEdit::LoadCurrentDrugs()
{
    const TZVParty& party = *Party();
    m_interaction->SetCurrentDrugs(
        FacadeProxy::Call(Module().Session(), PrescSVFacade::GetCurrentDrugs, party.Patient().ID(), party.JournalTypeID()));
}

// Fetches the rows behind one data row and turns them into lines. The state tells the lines where
// they come from: an edited medication or form line, or a copy of one. A sort order above 0 takes
// just that line of a form, as entries of the copy list may ask. False comes from LoadLines when a
// drug is not found.
bool TfrmPrescriptionEdit::LoadPrescription(int dataRowId, int sortOrder, const QString& copyTag)
{
    const FacadeSession session = Module().Session();
    const bool medication = FacadeProxy::Call(session, PrescSVFacade::IsMedication, dataRowId);
    quint8 state = lsCopyOfFormLine;
    if (m_editing) {
        state = medication ? lsEditedMedication : lsEditedFormLine;
        ApplyFormLayout(state);
    } else if (medication) {
        // Tag E gives a copy of an ended medication; tag A or an empty tag gives a copy of a
        // current one.
        state = copyTag == kEndedTag ? lsCopyOfEndedMedication : lsCopyOfCurrentMedication;
    }
    if (medication) {
        m_drugsData = FacadeProxy::Call(session, PrescSVFacade::GetMedication, dataRowId);
        // GetMedication supplies the drug rows alone, so the article set of a new prescription is
        // used and the line loaders have a set to read.
        m_articlesData = std::get<2>(FacadeProxy::Call(session, PrescSVFacade::NewPrescription));
        // A null m_prescriptionData is how LoadLines knows that no form lies behind the rows.
        m_prescriptionData.reset();
    } else {
        auto [prescription, drugs, articles] = FacadeProxy::Call(session, PrescSVFacade::GetPrescription, dataRowId);
        m_prescriptionData = std::move(prescription);
        m_drugsData = std::move(drugs);
        m_articlesData = std::move(articles);
        if (sortOrder > 0) {
            // Drug and article rows both carry the sort order, so one filter leaves the line
            // together with its own articles.
            const RecordFilter onlyThisLine = [sortOrder](const Record& record) {
                return record[kSortOrder].AsInteger() == sortOrder;
            };
            m_drugsData->SetFilter(onlyThisLine);
            m_drugsData->SetFiltered(true);
            m_articlesData->SetFilter(onlyThisLine);
            m_articlesData->SetFiltered(true);
        }
    }
    if (!m_drugsData->IsEmpty() && m_editing) {
        // A medication carries the note fields in its own row, a form in the prescription row.
        DataSet& stripRow = medication ? *m_drugsData : *m_prescriptionData;
        stripRow.First();
        // The strip is loaded before LoadFormFields, which needs its row id and version to ask for
        // the sent state.
        m_noteStrip->LoadFromRow(stripRow);
        m_shownVersion = m_noteStrip->GetVersion();
        if (!medication)
            LoadFormFields();
    }
    const bool loaded = LoadLines(state);
    // The filters come off only after the lines have read their rows; taken off earlier, they
    // would let in the other lines of the form.
    m_drugsData->SetFiltered(false);
    m_articlesData->SetFiltered(false);
    return loaded;
}

// Fills the side panel from the saved form row. The address id has two meanings, told apart by the
// delivery type: the pharmacy for a telephone prescription and the receiver for an e-prescription.
// For other types it is not read.
void TfrmPrescriptionEdit::LoadFormFields()
{
    DataSet& row = *m_prescriptionData;
    m_sentState = GetSentVersionState(Module().Session(), m_noteStrip->DataRowID(), m_shownVersion);
    if (m_sentState == 2)
        ShowMessageDlg(tr("This prescriptionset has been sent."), MsgDlgType::mtInformation, mbOK);
    const int outputType = OutputTypeFromLetter(row.FieldByName(kDeliveryType).AsString());
    // A type missing from the combo gives -1 from findData and falls back to the first entry. This
    // is set before the lines are made, as NewLineFrame gives them the selected type.
    m_cmbOutput->setCurrentIndex(qMax(0, m_cmbOutput->findData(outputType)));
    m_editInfo->setText(row.FieldByName(kPrescribersComment).AsString());
    if (outputType == otTelephone) {
        m_pharmacyAddressId = row.FieldByName(kAddressID).AsInteger();
        ShowPharmacy(m_pharmacyAddressId);
    } else if (outputType == otEPrescription) {
        m_receiverAddressId = row.FieldByName(kAddressID).AsInteger();
        if (!row.FieldByName(kDeliveryLocation).IsNull())
            m_deliveryLocation = row.FieldByName(kDeliveryLocation).AsString();
    }
}

// Makes one line for each drug row left by the filter. A row with an NPL id becomes a drug line,
// and one without becomes a line whose kind follows from its articles. The first drug not found
// ends the loop with false, and lines added before it stay.
bool TfrmPrescriptionEdit::LoadLines(quint8 state)
{
    const bool medication = !m_prescriptionData;
    for (m_drugsData->First(); !m_drugsData->Eof(); m_drugsData->Next()) {
        const QString name = m_drugsData->FieldByName(kName).AsString();
        const QString nplId = m_drugsData->FieldByName(kNplID).AsString();
        if (!nplId.isEmpty()) {
            const QList<sil::DistributedDrug> found = m_drugService->getDistributedDrugsByNplIdList({nplId}, !m_editing, -1);
            if (found.isEmpty()) {
                ShowMessageDlg(tr("Drug %1 not found.").arg(name), MsgDlgType::mtError, mbOK);
                return false;
            }
            // When the NPL id finds several drugs, the first one is used.
            AddDrugLine(found.first().drugId, found.first().nplId, nullptr, state, QString());
            continue;
        }
        quint8 kind = lkFreeText;
        if (!medication) {
            // Articles belong to the row with the same sort order: a single article 660000 makes
            // the line extempore, while two articles leave it free text. The inner loop moves just
            // the article cursor, so the drug row stays current.
            const int sortOrder = m_drugsData->FieldByName(kSortOrder).AsInteger();
            QStringList numbers;
            for (m_articlesData->First(); !m_articlesData->Eof(); m_articlesData->Next())
                if (m_articlesData->FieldByName(kSortOrder).AsInteger() == sortOrder)
                    numbers << m_articlesData->FieldByName(kArticleNo).AsString();
            kind = FreeLineKindOfArticles(numbers);
        }
        // A copied free-text line cannot go out as an e-prescription, so the user is told and the
        // combo loses that choice. While editing, the saved output type is left as it is.
        if (!m_editing && kind == lkFreeText && SelectedOutputType() == otEPrescription) {
            ShowMessageDlg(tr("Selected form output can not be used for prescription: %1").arg(name), MsgDlgType::mtWarning,
                           mbOK);
            FillOutputTypeCombo(*m_cmbOutput, kOutputKindWithoutEPrescription);
            m_cmbOutput->setCurrentIndex(0);
        }
        AddFreeLine(state, nullptr, kind);
    }
    return true;
}

// Appends the entries of the module's copy list as lines and stops at the first that fails. The
// list is emptied in that case too, so the same entries are not taken twice. It serves a frame
// being opened as well as one already open, through TakeSameCommand.
bool TfrmPrescriptionEdit::CopyFromList()
{
    bool loaded = true;
    {
        const TZVFrameBusyScope busy(*this);
        TCopyPrescList& list = Module().CopyList();
        for (int index = 0; index < list.Count() && loaded; ++index) {
            const TPrescCopyRec& record = list.Items(index);
            loaded = LoadPrescription(record.DataRowID, record.SortOrder, record.Kind);
        }
        list.Clear();
    }
    // Lines loaded before a failure stay, so the last of them gets the focus and the prescription
    // counts as modified.
    if (LineCount() > 0) {
        FocusLine(LineCount() - 1);
        MarkModified();
    }
    return loaded;
}

// Adapts the side panel to the edited row: for a medication just the line list stays, while a form
// keeps its fields with the output type locked and the cost hidden. Other states leave the panel
// alone.
void TfrmPrescriptionEdit::ApplyFormLayout(quint8 state)
{
    if (state == lsEditedMedication) {
        // Direct children only, because the inner widgets of the line list must stay visible.
        for (QWidget* control : m_drugsPanel->findChild<QGroupBox*>()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control != m_lineList)
                control->hide();
    } else if (state == lsEditedFormLine) {
        m_cmbOutput->setEnabled(false);
        m_lblCostCaption->hide();
        m_cost->hide();
    }
}

// Creates a frame, hands it to m_lines and sets what it needs before its drug or rows are loaded.
// It stays hidden until ShowPage shows it. The callbacks capture this frame, which is sound as
// long as m_lines owns the lines. The caller must add the matching list entry with AddLineNode.
TZVPrescriptionBase& TfrmPrescriptionEdit::NewLineFrame(quint8 kind, quint8 state, IZVPrescTemplate prescTemplate)
{
    TZVPrescriptionBase& line = m_lines.Add(CreateLineFrame(kind, m_container));
    m_container->layout()->addWidget(&line);
    line.hide();
    line.LineState = state;
    // An edited form line keeps the date of its form, cut to the start of the day; any other state
    // takes the data date of the party.
    line.PrescriptionDate = state == lsEditedFormLine && m_prescriptionData
                                ? m_prescriptionData->FieldByName(kDataDate).AsDateTime().date().startOfDay()
                                : Party()->GetDataDate();
    line.PatientPregnant = m_patientPregnant;
    line.PatientBreastfeeding = m_patientBreastfeeding;
    line.SetOutputType(SelectedOutputType());
    line.Template = std::move(prescTemplate);
    line.DrugService = m_drugService;
    line.InteractionFrame = m_interaction;
    line.DosageCodes = m_dosageCodes.get();
    line.SettingsRoot = m_settingsRoot;
    line.OnModified = [this] { MarkModified(); };
    line.OnCostChanged = [this] { RecalculateCost(); };
    line.OnNameChanged = [this] { RefreshLineCaption(); };
    // These callbacks deal with interactions, ATC codes and drug information, which need a drug of
    // the database.
    if (!IsFreeKind(kind)) {
        line.OnShowInteraction = [this](const QString& drugId) { ShowLineInteractions(drugId); };
        line.OnCheckWarnings = [this](const QString& codes) { return CheckWarningConflict(codes); };
        line.OnCheckAttentions = [this](const QString& codes) { return CheckAttentionConflict(codes); };
        line.OnShowWarnings = [this](TZVPrescriptionBase*) { ShowModuleOverview(TModuleID::miWarning); };
        line.OnShowAttentions = [this](TZVPrescriptionBase*) { ShowModuleOverview(TModuleID::miAttention); };
        line.OnShowDrugInfo = [this](const QString& text) {
            m_drugInfo->SetAnchor(text);
            ShowDrugInfo();
        };
    }
    if (line.TemplateFrame) {
        line.TemplateFrame->OnManageTemplate = [this](int templateId) { ReportingFailures([&] { UpdateTemplate(templateId); }); };
        if (TZVFrameData* frameData = FrameData())
            line.TemplateFrame->AdminLevel = frameData->AdminLevel();
    }
    return line;
}

// Adds a line for a drug of the database. The drug is fetched first and a missing one throws, so
// no frame is left in m_lines without a list entry. A new line starts from the drug alone, while a
// copied or edited one also reads the loaded rows.
void TfrmPrescriptionEdit::AddDrugLine(const QString& drugId, const QString& nplId, IZVPrescTemplate prescTemplate, quint8 state,
                                       const QString& nplPackId)
{
    const std::optional<sil::Drug> drug = m_drugService->getDrugByDrugId(drugId, false, -1);
    if (!drug)
        throw Exception(tr("Drug %1 not found.").arg(drugId));
    TZVPrescriptionBase& line = NewLineFrame(LineKindOfDrug(*drug), state, std::move(prescTemplate));
    line.SetDrugID(drugId);
    line.NplID = nplId;
    line.NplPackID = nplPackId;
    if (state == lsNew) {
        line.InitNewLine(&*drug);
    } else {
        line.LoadDrugLine(*drug, *m_drugsData, *m_articlesData);
        // Switched on only after loading; for a new line LineAdded does it as its last step.
        line.ChangeNotify = true;
    }
    line.ActivateLine();
    // The new drug may interact with lines already there, so all of them are updated and not just
    // the new one.
    for (int index = 0; index < LineCount(); ++index)
        LineFrame(index).UpdateInteractionState(LineFrame(index).DrugID());
    AddLineNode(line, line.DisplayName);
    // Needs the entry added just above, because it walks lines and entries by the same index.
    UpdateLineImages();
    RecalculateCost();
}

void TfrmPrescriptionEdit::AddFreeLine(quint8 state, IZVPrescTemplate prescTemplate, quint8 kind)
{
    // Read before the template is moved into the call below, after which the pointer can no longer
    // be asked.
    const bool fromTemplate = prescTemplate != nullptr;
    TZVPrescriptionBase& line = NewLineFrame(kind, state, std::move(prescTemplate));
    if (state == lsNew) {
        line.InitNewLine(nullptr);
    } else {
        line.LoadFreeLine(*m_drugsData, *m_articlesData);
        line.ChangeNotify = true;
    }
    line.ActivateLine();
    // A blank new line has no name yet and shows [New]; one from a template or a saved row shows
    // its own name.
    AddLineNode(line, state == lsNew && !fromTemplate ? tr("[New]") : line.DisplayName);
    RecalculateCost();
}

// The entry goes to the end, just as m_lines.Add does, which keeps both lists in the same order.
void TfrmPrescriptionEdit::AddLineNode(TZVPrescriptionBase&, const QString& text)
{
    auto* node = new QTreeWidgetItem(m_lineList, {text});
    node->setToolTip(0, text);
}

// Finishes a line the user has added. New lines are appended, so the last index is the new one;
// there must be at least one line.
void TfrmPrescriptionEdit::LineAdded()
{
    MarkModified();
    FocusLine(LineCount() - 1);
    LineFrame(LineCount() - 1).ChangeNotify = true;
}

// Answers -1 when no entry is current, which the callers take as no focused line.
int TfrmPrescriptionEdit::FocusedLine() const
{
    return m_lineList->indexOfTopLevelItem(m_lineList->currentItem());
}

// An index outside the lines is ignored, so LineCount() - 1 may be passed for an empty list too.
void TfrmPrescriptionEdit::FocusLine(int index)
{
    if (index < 0 || index >= LineCount())
        return;
    m_lineList->setCurrentItem(m_lineList->topLevelItem(index));
    // setCurrentItem sends no signal when the entry is current already, so the page is also asked
    // for here.
    ShowFocusedLinePage();
}

// Adds a chosen drug as a new line. The limit is checked before the ATC questions, so the user is
// not asked about a drug that has no room.
void TfrmPrescriptionEdit::PrescribeDrug(const QString& drugId, const QString& nplId, const QString& nplPackId)
{
    if (m_lines.IsFull()) {
        ShowMessageDlg(tr("Maximum number of prescription in one prescriptionset is 99."), MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (!CheckAtcCodes(drugId))
        return;
    {
        TZVFrameData* frameData = FrameData();
        if (frameData)
            frameData->BeginWait();
        // The guard ends the wait even when AddDrugLine throws for an unknown drug. The block
        // closes before LineAdded, so the wait is over by then.
        const auto endWait = qScopeGuard([frameData] {
            if (frameData)
                frameData->EndWait();
        });
        AddDrugLine(drugId, nplId, nullptr, lsNew, nplPackId);
    }
    LineAdded();
}

// Prescribes what is chosen on the tab in view. With several templates selected, each goes through
// PrescribeTemplate on its own, so one that the user declines does not stop the rest.
void TfrmPrescriptionEdit::PrescribeChosen()
{
    if (!m_search->IsTemplateTabShown()) {
        if (!m_search->FocusedDrugID().isEmpty())
            PrescribeDrug(m_search->FocusedDrugID(), m_search->FocusedNplID(), m_search->FocusedNplPackID());
        return;
    }
    if (m_search->SelectedTemplateCount() > 1) {
        for (int index = 0; index < m_search->SelectedTemplateCount(); ++index)
            PrescribeTemplate(m_search->SelectedTemplateItemID(index));
    } else if (m_search->FocusedTemplateItemID() > 0) {
        PrescribeTemplate(m_search->FocusedTemplateItemID());
    }
}

// Turns a stored template into a new line: with a drug id it must pass the drug lookup and the ATC
// check, without one its articles decide the kind.
void TfrmPrescriptionEdit::PrescribeTemplate(int itemId)
{
    if (m_lines.IsFull()) {
        ShowMessageDlg(tr("Maximum number of prescription in one prescriptionset is 99."), MsgDlgType::mtWarning, mbOK);
        return;
    }
    const FacadeDataSet rows = FacadeTemplateSource(Module().Session())->GetTemplateItem(itemId);
    // Anything but exactly one row, such as an id that finds nothing, ends without a message.
    if (rows->RecordCount() != 1)
        return;
    rows->First();
    IZVPrescTemplate prescTemplate = TemplateFromItemRow(*rows);
    const QString drugId = prescTemplate->DrugID;
    if (!drugId.isEmpty()) {
        if (!m_drugService->getDrugByDrugId(drugId, true, -1)) {
            ShowMessageDlg(tr("Can not find drug: %1 in SIL database.").arg(prescTemplate->DrugName), MsgDlgType::mtError, mbOK);
            return;
        }
        if (!CheckAtcCodes(drugId))
            return;
        // Copied out first, because the template itself is moved into the next call.
        const QString nplId = prescTemplate->NplID;
        AddDrugLine(drugId, nplId, std::move(prescTemplate), lsNew, QString());
    } else {
        const quint8 kind = FreeLineKindOfTemplate(*prescTemplate);
        // As in LoadLines, a free-text line takes e-prescription out of the combo, and the first
        // remaining entry is selected before the line is made.
        if (kind == lkFreeText && SelectedOutputType() == otEPrescription) {
            ShowMessageDlg(tr("Selected form output can not be used for prescription: %1").arg(prescTemplate->Name),
                           MsgDlgType::mtWarning, mbOK);
            FillOutputTypeCombo(*m_cmbOutput, kOutputKindWithoutEPrescription);
            m_cmbOutput->setCurrentIndex(0);
        }
        AddFreeLine(lsNew, std::move(prescTemplate), kind);
    }
    LineAdded();
}

// Adds a blank line of a kind without a database drug. Free text is refused while a line of
// another kind goes out as an e-prescription. Otherwise that choice leaves the combo before the
// line is made, so the line starts with a type still on offer.
void TfrmPrescriptionEdit::AddOtherLine(quint8 kind)
{
    if (kind == lkFreeText) {
        if (!m_lines.IsFreeTextAllowed()) {
            ShowMessageDlg(tr("Wrong type of prescription form output."), MsgDlgType::mtWarning, mbOK);
            return;
        }
        RefillOutputTypes(kOutputKindWithoutEPrescription);
    }
    AddFreeLine(lsNew, nullptr, kind);
    LineAdded();
}

// Swaps the choices of the combo and keeps the position where it still exists: position 3 in a
// list cut to 3 entries becomes 2, and no selection becomes 0. Signals are blocked meanwhile, so
// the lines get one update at the end instead of one for each step.
void TfrmPrescriptionEdit::RefillOutputTypes(int kind)
{
    const int index = m_cmbOutput->currentIndex();
    const QSignalBlocker block(m_cmbOutput);
    FillOutputTypeCombo(*m_cmbOutput, kind);
    m_cmbOutput->setCurrentIndex(qBound(0, index, m_cmbOutput->count() - 1));
    OutputTypeChanged();
}

// Removes the focused line in a fixed order: its drug leaves the interaction list while the frame
// still exists to name it, then the frame is freed, then the list entry goes. The button state is
// checked here because the Delete key comes this way too.
void TfrmPrescriptionEdit::DeleteFocusedLine()
{
    const int index = FocusedLine();
    if (index < 0 || !m_btnDelete->isEnabled())
        return;
    m_interaction->CurrentDrugList().Remove(LineFrame(index).DrugID());
    const int next = m_lines.Remove(index);
    {
        // Taking out the current entry makes the tree choose another. The block keeps that from
        // switching the page before FocusLine picks the intended line.
        const QSignalBlocker block(m_lineList);
        delete m_lineList->takeTopLevelItem(index);
    }
    if (next < 0) {
        ShowPage(epSearch);
        // With no lines left there is nothing to save, so the prescription counts as unmodified.
        ClearModified();
    } else {
        FocusLine(next);
        // The removed drug may have been one side of an interaction shown on another line.
        for (int line = 0; line < LineCount(); ++line)
            LineFrame(line).UpdateInteractionState(LineFrame(line).DrugID());
        UpdateLineImages();
    }
    // Once no free-text line is left, e-prescription can be offered again.
    if (!m_lines.HasLineOfKind(lkFreeText))
        RefillOutputTypes(kOutputKindWithEPrescription);
    RecalculateCost();
}

// Sets up the check for one drug and runs it; true lets the drug be added. The warnings and
// current drugs are passed as callbacks, so they are fetched only if the check gets that far.
bool TfrmPrescriptionEdit::CheckAtcCodes(const QString& drugId)
{
    TDrugAtcCheck check;
    check.DrugService = m_drugService;
    check.WarningConflict = [this](const QString& codes) { return CheckWarningConflict(codes); };
    check.CheckCurrentPrescriptions = m_checkCurrentPrescriptions;
    // The written return type matters: without it the lambda would return a copy of the list
    // instead of the one the interaction page holds.
    check.CurrentDrugs = [this]() -> TZVInteractionList& { return m_interaction->CurrentDrugList(); };
    return check.Confirm(drugId);
}

// Fetched at the first question and kept until DoBusMessage drops them, so the reference must not
// be stored beyond the call that needs it.
DataSet& TfrmPrescriptionEdit::Warnings()
{
    if (!m_warnings)
        m_warnings = FacadeProxy::Call(Module().Session(), PrescSVFacade::GetPatientWarnings, PartyPatientID(),
                                       Party()->JournalTypeID());
    return *m_warnings;
}

// Cached in the same way as the warnings. The pregnancy flags and the ATC check of attentions read
// the same rows.
DataSet& TfrmPrescriptionEdit::Attentions()
{
    if (!m_attentions)
        m_attentions = FacadeProxy::Call(Module().Session(), PrescSVFacade::GetPatientAttentions, PartyPatientID(),
                                         Party()->JournalTypeID());
    return *m_attentions;
}

bool TfrmPrescriptionEdit::CheckWarningConflict(const QString& atcCodeList)
{
    return ConflictsWithAtcCodes(Warnings(), atcCodeList);
}

bool TfrmPrescriptionEdit::CheckAttentionConflict(const QString& atcCodeList)
{
    return ConflictsWithAtcCodes(Attentions(), atcCodeList, kAttentionCategory);
}

// Works out both flags and passes them to the lines. When the sex and age test fails, both stay
// false and the attentions are not fetched.
void TfrmPrescriptionEdit::UpdatePregnancyFlags()
{
    m_patientPregnant = false;
    m_patientBreastfeeding = false;
    const TZVPatient& patient = Party()->Patient();
    if (IsWomanOfChildbearingAge(patient.Sex(), patient.BirthDate().date())) {
        m_patientPregnant = HasSignalInForce(Attentions(), kPregnancyCategory);
        m_patientBreastfeeding = HasSignalInForce(Attentions(), kLactationCategory);
    }
    for (int index = 0; index < LineCount(); ++index) {
        TZVPrescriptionBase& line = LineFrame(index);
        // Each field is set before its update call, which takes no argument and so has to find the
        // new value in the line.
        line.PatientBreastfeeding = m_patientBreastfeeding;
        line.UpdateBreastfeedingInfo();
        line.PatientPregnant = m_patientPregnant;
        line.UpdatePregnancyInfo();
    }
}

// Takes over the patient's saved pharmacy, information text, label language and delivery location.
// Without a settings row the present values stay, and a null location leaves the earlier one.
void TfrmPrescriptionEdit::LoadPatientDefaults()
{
    TZVPrescriptionData& module = Module();
    module.LoadPatientSettings(false);
    DataSet* settings = module.GetPatientSettings();
    if (!settings || settings->IsEmpty())
        return;
    settings->First();
    m_pharmacyAddressId = settings->FieldByName(kPharmacyID).AsInteger();
    m_editInfo->setText(settings->FieldByName(kInformation).AsString());
    m_labelLanguage = settings->FieldByName(kLanguage).AsString();
    if (!settings->FieldByName(kDeliveryLocation).IsNull())
        m_deliveryLocation = settings->FieldByName(kDeliveryLocation).AsString();
    ShowPharmacy(m_pharmacyAddressId);
}

// An id of 0 or less stands for no pharmacy: the address is not looked up, and label and tooltip
// are cleared.
void TfrmPrescriptionEdit::ShowPharmacy(int addressId)
{
    QString name;
    if (addressId > 0)
        name = TZVAddressFormList(this).GetAddressField(addressId, QStringLiteral("Name"));
    m_lblPharmacy->setText(name);
    m_lblPharmacy->setToolTip(name);
}

// Reads the type stored with the entry; with nothing selected, at index -1, it answers otNone.
int TfrmPrescriptionEdit::SelectedOutputType() const
{
    return m_cmbOutput->currentIndex() < 0 ? otNone : m_cmbOutput->currentData().toInt();
}

void TfrmPrescriptionEdit::OutputTypeChanged()
{
    // The lines keep the type themselves, and IsFreeTextAllowed asks them and not the combo, so
    // each must be told.
    for (int index = 0; index < LineCount(); ++index)
        LineFrame(index).SetOutputType(SelectedOutputType());
    SetCanPrint(m_cmbOutput->currentIndex() == otPrinter);
}

void TfrmPrescriptionEdit::RecalculateCost()
{
    // Costs are summed in ten-thousandths: a total of 1255000 is shown as 125.50 kr, written in
    // the manner of the default locale.
    m_cost->setText(QLocale().toCurrencyString(double(m_lines.TotalCost()) / 10000.0, QStringLiteral("kr")));
}

// The callback does not say which line changed, so the focused one is refreshed; with none focused
// nothing happens.
void TfrmPrescriptionEdit::RefreshLineCaption()
{
    const int index = FocusedLine();
    if (index >= 0)
        m_lineList->topLevelItem(index)->setText(0, LineFrame(index).DisplayName);
}

void TfrmPrescriptionEdit::UpdateLineImages()
{
    const QIcon interaction = ImageModule2().Prescription_EditImages12().Icons().value(kInteractionImage);
    // The empty icon takes the mark off a line whose interaction is gone.
    for (int index = 0; index < LineCount(); ++index)
        m_lineList->topLevelItem(index)->setIcon(0, LineFrame(index).HasInteraction ? interaction : QIcon());
}

// Hides all lines and pages, then shows one. Page numbers and line kinds share the parameter; for
// a line kind the frame of the focused line is shown, so the focus must be set first.
void TfrmPrescriptionEdit::ShowPage(int page)
{
    // Pending events run here, and their handlers may change lines or focus. The lines are
    // therefore counted and looked up only after this point.
    if (page == epSearch || page == epDrugInfo || page == epInteraction)
        QCoreApplication::processEvents();
    for (int index = 0; index < LineCount(); ++index)
        LineFrame(index).hide();
    m_search->hide();
    m_drugInfo->hide();
    m_interaction->hide();
    if (page == epSearch)
        m_search->show();
    else if (page == epDrugInfo)
        m_drugInfo->show();
    else if (page == epInteraction)
        m_interaction->show();
    else if (page == lkDrug || page == lkSpecialFormDrug || IsFreeKind(quint8(page))) {
        if (FocusedLine() >= 0)
            LineFrame(FocusedLine()).show();
    }
}

// A line already in view is left alone, which spares a second switch when FocusLine and the signal
// of the list both end up here.
void TfrmPrescriptionEdit::ShowFocusedLinePage()
{
    const int index = FocusedLine();
    if (index >= 0 && !LineFrame(index).isVisible())
        ShowPage(LineFrame(index).LineKind);
}

QString TfrmPrescriptionEdit::FocusedLineDrugID() const
{
    return FocusedLine() >= 0 ? LineFrame(FocusedLine()).DrugID() : QString();
}

// Looks up the drug of whatever is in view: the search page first, then the interaction page, else
// the focused line. isHidden is asked and not isVisible, because it tells which page ShowPage
// chose even while the whole frame is out of sight.
void TfrmPrescriptionEdit::ShowDrugInfo()
{
    QString drugId;
    if (!m_search->isHidden())
        drugId = m_search->FocusedDrugID();
    else if (!m_interaction->isHidden())
        drugId = m_interaction->DrugID();
    else
        drugId = FocusedLineDrugID();
    // Set even when empty, so the page does not keep the previous drug; the view then stays where
    // it is.
    m_drugInfo->SetDrugID(drugId);
    if (!drugId.isEmpty())
        ShowPage(epDrugInfo);
}

// Shows the interactions of the drug in view with the scope AgainstAll, while ShowLineInteractions
// uses AgainstCurrent. Without a drug the present page stays.
void TfrmPrescriptionEdit::ShowInteractions()
{
    // The drug is cleared before the scope changes, so the earlier drug is not paired with the new
    // scope.
    m_interaction->SetDrugID(QString());
    m_interaction->SetScope(TZVInteractionCheck::AgainstAll);
    QString drugId;
    if (!m_search->isHidden())
        drugId = m_search->FocusedDrugID();
    else if (!m_drugInfo->isHidden())
        drugId = m_drugInfo->DrugID();
    else
        drugId = FocusedLineDrugID();
    if (drugId.isEmpty())
        return;
    m_interaction->SetDrugID(drugId);
    ShowPage(epInteraction);
}

void TfrmPrescriptionEdit::ShowLineInteractions(const QString& drugId)
{
    m_interaction->SetScope(TZVInteractionCheck::AgainstCurrent);
    m_interaction->SetDrugID(drugId);
    ShowPage(epInteraction);
}

// Builds an overview command and passes it on as text, so this frame needs no direct tie to the
// frames of the warning and attention modules.
void TfrmPrescriptionEdit::ShowModuleOverview(TModuleID moduleId)
{
    TZVMacroCommand command;
    command.Module().SetModuleID(ModuleIDToInt(moduleId));
    command.Module().SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

// Stores the focused line as a template. An id below 1 names no template to update, so the dialog
// opens with the content of the line. Otherwise the user confirms, and the template is saved
// without the dialog being shown.
void TfrmPrescriptionEdit::UpdateTemplate(int templateId)
{
    const int index = FocusedLine();
    if (index < 0)
        return;
    TZVFormManageTemplate dialog(this, TemplateUserOf(*FrameData()));
    IZVPrescTemplate prescTemplate = LineFrame(index).FillTemplate();
    // Copied before the template is moved into the dialog, as the question below still needs the
    // name.
    const QString name = prescTemplate->Name;
    dialog.SetTemplate(std::move(prescTemplate));
    if (templateId < 1) {
        dialog.exec();
    } else if (ShowMessageDlg(tr("Would you like to update template:") + QLatin1Char('\n') + name, MsgDlgType::mtConfirmation,
                              mbYesNo) == mrYes) {
        dialog.SaveTemplate(templateId);
        m_search->RefreshTemplateItem(templateId);
    }
    if (dialog.Changed())
        m_search->ReloadTemplates();
}

void TfrmPrescriptionEdit::ManageTemplates()
{
    TZVFormManageTemplate dialog(this, TemplateUserOf(*FrameData()));
    dialog.exec();
    if (dialog.Changed())
        m_search->ReloadTemplates();
}

// Works out the button states from the party, the modified flag and the view state, and must run
// again when one of them changes. Without a party the buttons stay as they are.
void TfrmPrescriptionEdit::UpdateToolBar()
{
    if (!Party())
        return;
    // The strip counts only while editing; a new prescription hides it and passes no input for it.
    const std::optional<NoteStripInput> strip = m_editing ? std::optional(m_noteStrip->ToolBarInput()) : std::nullopt;
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(Party(), strip, IsModified(), ViewState(), TModuleID::miPrescription));
    ApplyToolButtonStates({{m_btnSave, kSaveTag}, {m_btnSign, kSignTag}}, state.buttons);
    if (m_editing)
        m_noteStrip->ApplyMode(state.stripMode);
}

bool TfrmPrescriptionEdit::MarkModified()
{
    // The base goes first, because UpdateToolBar reads the flag it sets through IsModified.
    const bool changed = TZVToolFrame::MarkModified();
    UpdateToolBar();
    return changed;
}

void TfrmPrescriptionEdit::ClearModified()
{
    TZVToolFrame::ClearModified();
    UpdateToolBar();
}

void TfrmPrescriptionEdit::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

// Other notices end after the base has seen them. When the patient settings were saved, they are
// loaded before the indicator is updated and the defaults are taken over.
void TfrmPrescriptionEdit::DoModuleNotify(int value)
{
    TZVToolFrame::DoModuleNotify(value);
    if (value != TZVPrescriptionData::kPatientSettingsSaved)
        return;
    Module().LoadPatientSettings(true);
    Module().UpdateApoDosIndicator(*m_apoDos);
    LoadPatientDefaults();
}

// Follows changed, added and deleted rows of the warning and attention modules, so that open lines
// do not go on showing outdated conflicts. Other messages are left to the base.
void TfrmPrescriptionEdit::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVToolFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    constexpr uint kDataRowChanged = 1038;
    constexpr uint kDataRowAdded = 1042;
    constexpr uint kDataRowDeleted = 1043;
    if (msgNumber != kDataRowChanged && msgNumber != kDataRowAdded && msgNumber != kDataRowDeleted)
        return;
    if (senderModuleID == TModuleID::miWarning) {
        // The cache goes first: a line that asks again through OnCheckWarnings then gets newly
        // fetched rows.
        m_warnings.reset();
        for (int index = 0; index < LineCount(); ++index)
            LineFrame(index).WarningsChanged();
    } else if (senderModuleID == TModuleID::miAttention) {
        m_attentions.reset();
        // Comes after the reset, so the flags are worked out from new rows before the lines hear
        // of the change.
        UpdatePregnancyFlags();
        for (int index = 0; index < LineCount(); ++index)
            LineFrame(index).AttentionsChanged();
    }
}

namespace {

bool IsNewCommand(const QString& paramCommand)
{
    TZVModuleParamCommand command(paramCommand);
    return command.ViewState() == TViewState::vsNew;
}

} // namespace

// A command for a new prescription counts as the same one, so this open frame can take it; for
// other commands the base decides.
bool TfrmPrescriptionEdit::IsSameCommand(const QString& paramCommand) const
{
    return IsNewCommand(paramCommand) || TZVToolFrame::IsSameCommand(paramCommand);
}

// For a new command the lines of the copy list join those already here. The answer is true
// whatever CopyFromList returns, since the command has been taken either way.
bool TfrmPrescriptionEdit::TakeSameCommand(const QString& paramCommand)
{
    if (!IsNewCommand(paramCommand))
        return IsSameCommand(paramCommand);
    ReportingFailures([this] { CopyFromList(); });
    return true;
}

// The Delete key is swallowed even when no line can be deleted, so the tree does not handle it.
// Focus entering the list brings back the page of the focused line, for instance from the search
// page, and that event still goes on to the base.
bool TfrmPrescriptionEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lineList && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteFocusedLine();
        return true;
    }
    if (watched == m_lineList && event->type() == QEvent::FocusIn)
        ShowFocusedLinePage();
    return TZVToolFrame::eventFilter(watched, event);
}

// Fits the work area to the window less a margin and the height of a visible strip, but not below
// the minimum size. A viewport of 1000 by 700 with a strip of 60 gives 980 by 620; one of 600 by
// 400 gives 710 by 480, and the work space is then larger than the view.
void TfrmPrescriptionEdit::resizeEvent(QResizeEvent* event)
{
    TZVToolFrame::resizeEvent(event);
    const QSize area = WorkSpace()->viewport()->size();
    const int stripHeight = m_noteStrip->isVisible() ? m_noteStrip->height() : 0;
    BackPanel()->resize(qMax(kMinimumWidth, area.width() - kWorkAreaMargin),
                        qMax(kMinimumHeight, area.height() - kWorkAreaMargin - stripHeight));
}

} // namespace qor
