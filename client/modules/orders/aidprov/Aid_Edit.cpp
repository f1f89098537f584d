/*
 * Builds and runs the editor for one set of aids or provisions, with a search pane, a frame for
 * each article and a side panel for list, cost, pharmacy and output. The article tree is the
 * register of the set: its items carry the pointers to the frames, and counting, focus, cost and
 * validation go through it. After construction, InitializeFrame prepares the search and calls
 * ParseCommand, which settles the kind and then loads the stored set, takes copies or shows the
 * search. Picked and free articles both pass CreateArticleFrame and then PlaceFrame. ShowPane
 * leaves at most one pane visible, and changes go through MarkModified, which also refreshes the
 * tool bar.
 */
#include "Aid_Edit.h"

#include "AidProv_Data.h"
#include "AidSettings.h"
#include "ComponentNames.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FrameAid.h"
#include "FrameAidSearch.h"
#include "FrameSettingsItems.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "PrescriptionSvCommon.h"
#include "PrinterCatalog.h"
#include "SettingsPaths.h"
#include "SilConnection.h"
#include "ZVAddressFormList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

using namespace AidProvFacade;
using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;

// The tags link a button to its state: BuildToolBar sets them on the buttons and UpdateToolBar
// passes the same values to ApplyToolButtonStates, so both places have to agree.
constexpr int kSaveTag = 7;
constexpr int kSignTag = 4;
constexpr int kMinimumWidth = 710;
constexpr int kMinimumHeight = 480;
constexpr int kWorkAreaMargin = 20;
constexpr int kDrugsPanelWidth = 230;
// The two modes of FillOutputTypeCombo; RefillOutputTypes switches between them as articles come
// and go.
constexpr int kWithEPrescription = 1;
constexpr int kWithoutEPrescription = 2;
const QString kCopyAid = QStringLiteral("NewCopyAid");
const QString kCopyProvision = QStringLiteral("NewCopyProv");
const QString kAlcoholAssortment = QStringLiteral("26");

// A widget of a tool bar is shown and hidden through its action.
void ShowToolButton(QToolBar& toolBar, QToolButton* button, bool shown)
{
    for (QAction* entry : toolBar.actions())
        if (toolBar.widgetForAction(entry) == button)
            entry->setVisible(shown);
}

} // namespace

// The connecting function can be passed in; an empty one is replaced by the shared connection of
// the prescription module. It is called once in this constructor, and its result may be null,
// which hides the SIL version button later.
TfrmAidEdit::TfrmAidEdit(QWidget* owner, std::function<std::shared_ptr<SilDB2>()> connectSil, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus),
      m_connectSil(connectSil ? std::move(connectSil) : [] { return PrescriptionSvCommon().ConnectSilService(false); }),
      m_noteStrip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    SetCaption(tr("New Aid"));
    SetModuleId(TModuleID::miAidProvisions);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    // This order matters: the search pane created below takes two of the tool bar's buttons and
    // has m_container, made by BuildSidePanel, as its parent.
    BuildToolBar();
    BuildSidePanel();
    WorkColumn().addWidget(m_noteStrip);
    // The strip is for stored sets and is shown by ParseCommand when editing.
    m_noteStrip->hide();
    m_noteStrip->SetOnChange([this](QObject*) { MarkModified(); }, this);
    m_silService = m_connectSil();
    m_search = Named(new TZVAidSearch(m_container), QStringLiteral("AidSearch"));
    m_container->layout()->addWidget(m_search);
    m_search->hide();
    m_search->SetButtons(m_btnSearch, m_btnPrescribe);
    m_search->OnArticleChosen = [this](const IZVArticle& article) { ReportingFailures([&] { AddArticle(article); }); };
    m_search->SilService = m_silService;
}

TfrmAidEdit::~TfrmAidEdit()
{
    // The base frame saves its settings after this part is gone and drops an empty settings
    // node; the search stores its choice while the node is still there.
    m_search->ReleaseSettings();
}

void TfrmAidEdit::BuildToolBar()
{
    QToolBar& toolBar = *ToolBar();
    const auto add = [&toolBar](const char* name, const QString& text) {
        return AddTextToolButton(toolBar, QString::fromLatin1(name), text);
    };
    m_btnAvbryt = add("btnAvbryt", tr("Cancel"));
    m_btnSave = add("btnSave", tr("&Save"));
    m_btnSign = add("btnSign", tr("Si&gn"));
    m_btnSearch = add("btnSearch", tr("See&k"));
    m_btnPrescribe = add("btnPrescribe", tr("Prescribe"));
    m_btnFree = add("btnFree", tr("Prescribe free"));
    m_btnDelete = add("btnDelete", tr("Delete"));
    m_btnSilVersion = add("btnSilVersion", tr("SIL Version"));
    m_btnPatInfo = add("btnPatInfo", tr("Patient info..."));
    SetToolButtonTag(*m_btnSave, kSaveTag);
    SetToolButtonTag(*m_btnSign, kSignTag);
    // Save stays off until UpdateToolBar works out the button states, which needs a party.
    m_btnSave->setEnabled(false);
    connect(m_btnAvbryt, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(m_btnSave, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SaveAndClose(); }); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Sign(); }); });
    connect(m_btnSearch, &QToolButton::clicked, this, [this] { ShowPane(kSearchPane); });
    connect(m_btnPrescribe, &QToolButton::clicked, this, [this] {
        // Without a prescribe button in the search or a focused article number the click does
        // nothing.
        if (m_search->PrescribeButton() && !m_search->FocusedArticleNo().isEmpty())
            ReportingFailures([this] { AddArticle(m_search->BuildArticle()); });
    });
    // The output list is refilled before the article is added, so the new frame takes its output
    // type from the list without e-prescription.
    connect(m_btnFree, &QToolButton::clicked, this, [this] {
        LockSearchButtons(true);
        RefillOutputTypes(false);
        AddFreeArticle();
    });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { DeleteFocusedArticle(); });
    connect(m_btnSilVersion, &QToolButton::clicked, this, [this] {
        if (m_silService)
            ReportingFailures([this] { ShowSilVersionInfo(*m_silService); });
    });
    connect(m_btnPatInfo, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Module().OpenPatientInfo(); }); });
}

void TfrmAidEdit::BuildSidePanel()
{
    BackPanel()->setObjectName(QStringLiteral("pnlBack"));
    BackPanel()->setMinimumSize(kMinimumWidth, kMinimumHeight);
    // With this off the scroll area does not size the back panel; the event filter on the viewport
    // does it through FitBackPanel.
    WorkSpace()->setWidgetResizable(false);
    WorkSpace()->viewport()->installEventFilter(this);
    m_container = Named(new QWidget(BackPanel()), QStringLiteral("pnlContainer"));
    m_drugsPanel = Named(new QWidget(BackPanel()), QStringLiteral("pnlDrugs"));
    m_drugsPanel->setFixedWidth(kDrugsPanelWidth);
    // Has to accept focus, because ShowPane and FocusLast move the focus here to take it out of
    // the field being edited.
    m_drugsPanel->setFocusPolicy(Qt::StrongFocus);
    auto* back = new QHBoxLayout(BackPanel());
    back->addWidget(m_container, 1);
    back->addWidget(m_drugsPanel);
    auto* pageColumn = new QVBoxLayout(m_container);
    pageColumn->setContentsMargins(0, 0, 0, 0);

    auto* group = Named(new QGroupBox(tr("&Articles"), m_drugsPanel), QStringLiteral("GroupBox1"));
    auto* side = new QVBoxLayout(m_drugsPanel);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(group);
    m_articles = Named(new QTreeWidget(group), QStringLiteral("TreeListArt"));
    m_articles->setColumnCount(1);
    m_articles->setHeaderHidden(true);
    m_articles->setRootIsDecorated(false);
    // Lets eventFilter turn the Delete key in the list into the removal of an article.
    m_articles->installEventFilter(this);
    m_editInfo = Named(new QPlainTextEdit(group), QStringLiteral("EditInfo"));
    m_lblCost = new QLabel(tr("Cost:"), group);
    m_cost = Named(new QLineEdit(group), QStringLiteral("cxCurrencyAmount"));
    m_cost->setReadOnly(true);
    m_cost->setAlignment(Qt::AlignRight);
    m_lblPharmacy = Named(new QLabel(group), QStringLiteral("lblPharmacy"));
    // A long name neither widens the panel nor wraps: it ends in an ellipsis, its hint whole.
    m_lblPharmacy->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_lblPharmacy->installEventFilter(this);
    m_cmbOutput = Named(new QComboBox(group), QStringLiteral("cmbOutput"));
    m_cbShowPSettings = Named(new QCheckBox(tr("Show printer settings"), group), QStringLiteral("cbShowPSettings"));
    auto* fields = new QVBoxLayout(group);
    fields->addWidget(m_articles, 1);
    fields->addWidget(new QLabel(tr("Information:"), group));
    fields->addWidget(m_editInfo);
    fields->addWidget(m_lblCost);
    fields->addWidget(m_cost);
    fields->addWidget(new QLabel(tr("Pharmacy:"), group));
    fields->addWidget(m_lblPharmacy);
    fields->addWidget(new QLabel(tr("Output:"), group));
    fields->addWidget(m_cmbOutput);
    fields->addWidget(m_cbShowPSettings);
    // Filled before the handler below is connected, so this first fill does not run it.
    FillOutputTypeCombo(*m_cmbOutput, kWithEPrescription);

    // The article frames hold their own output type, so a change has to be passed on to all of
    // them. RefillOutputTypes blocks this signal and repeats both steps itself; keep the two in
    // line.
    connect(m_cmbOutput, &QComboBox::currentIndexChanged, this, [this] {
        for (int index = 0; index < ArticleCount(); ++index)
            ArticleFrame(index).SetOutputType(OutputType());
        SetCanPrint(m_cmbOutput->currentIndex() == otPrinter);
    });
    // This also runs when code sets the current item. The visibility test skips a frame that is
    // already on screen, and a null item gives no frame.
    connect(m_articles, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (TZVAidBase* frame = FrameOf(current); frame && !frame->isVisible())
            ShowPane(frame->Kind);
    });
    connect(m_editInfo, &QPlainTextEdit::textChanged, this, [this] {
        // Text filled in while the frame is busy, or before there is an article, does not count as
        // a change by the user.
        if (IsIdle() && ArticleCount() > 0)
            MarkModified();
    });
}

TZVAidData& TfrmAidEdit::Module() const
{
    return AidModuleOf(*this);
}

void TfrmAidEdit::SetPrinting(const PrinterCatalog* printers, TPrescFormPrinter printForm)
{
    // Only the pointer is kept, so the catalog has to outlive its use by this frame.
    m_printers = printers;
    m_printForm = std::move(printForm);
}

void TfrmAidEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    ShowToolButton(*ToolBar(), m_btnSilVersion, m_silService != nullptr);
    m_noteStrip->SetParty(Party());
    // The search needs its session and settings before ParseCommand runs, since that loads and
    // preselects the registers for a new set.
    m_search->Session = Module().Session();
    m_search->SetSettingsPrefix(LocalModuleSettingsPath(TModuleID::miAidProvisions));
    m_search->SettingsRoot = m_settingsRoot;
    // An unknown kind closes the frame before any patient data are loaded.
    if (!ParseCommand()) {
        CloseFrame();
        return;
    }
    // Forced reload, so the editor does not start from data the module loaded earlier.
    Module().LoadPatientInfo(true);
    if (!m_editing) {
        // The busy scope keeps the information text set here from marking the new set as modified.
        // A stored set being opened skips this and keeps its own values.
        const TZVFrameBusyScope busy(*this);
        ApplyPatientDefaults();
    }
    SetCanPrint(m_cmbOutput->currentIndex() == otPrinter);
}

// Settles the mode, the row id and the kind from the command. The text must name the kind when
// editing too: "A" and "NewCopyAid" give aids, "P" and "NewCopyProv" provisions. Any other text
// sets the kind to 8, which here means none, and the false answer makes InitializeFrame close the
// frame.
bool TfrmAidEdit::ParseCommand()
{
    TZVModuleParamCommand command(Params());
    m_editing = command.ViewState() == TViewState::vsEdit;
    m_dataRowId = command.DataRowID();
    const QString text = command.GetParamsText().trimmed();
    const bool copying = text == kCopyAid || text == kCopyProvision;
    if (text == kAidRegType || text == kCopyAid)
        m_kind = kAidKind;
    else if (text == kProvisionRegType || text == kCopyProvision)
        m_kind = kProvisionKind;
    else
        m_kind = 8;
    if (m_kind == 8)
        return false;
    m_search->Kind = m_kind;
    if (m_editing) {
        SetCaption(m_kind == kAidKind ? tr("Edit Aid") : tr("Edit Provisions"));
        for (QToolButton* button : {m_btnSearch, m_btnPrescribe, m_btnDelete, m_btnFree})
            ShowToolButton(*ToolBar(), button, false);
        m_search->StoreRegister = false;
        m_cmbOutput->setEnabled(false);
        m_lblCost->hide();
        m_cost->hide();
        m_noteStrip->show();
        {
            // The scope covers the loading and ends with the inner block, so the tool bar below is
            // worked out after it.
            const TZVFrameBusyScope busy(*this);
            LoadSet();
            if (ArticleCount() > 0)
                FocusLast();
        }
        UpdateToolBar();
        return true;
    }
    SetCaption(m_kind == kAidKind ? tr("New Aid") : tr("New Provisions"));
    // The registers have to be listed before one of them can be preselected.
    m_search->LoadRegisters();
    m_search->PreselectRegister();
    m_noteStrip->hide();
    UpdateToolBar();
    bool copied = false;
    if (copying) {
        m_search->StoreRegister = false;
        // A copy becomes a new set, so a row id that came with the command must not stay attached
        // to it.
        m_dataRowId = -1;
        copied = TakeCopies();
    }
    // When nothing was copied the editor starts like any other new set, in the search.
    if (!copied)
        ShowPane(kSearchPane);
    return true;
}

// Takes over pharmacy, information and delivery location from the patient info the module holds.
// It does not load anything itself, so LoadPatientInfo has to come first; without a row the fields
// stay as they are.
void TfrmAidEdit::ApplyPatientDefaults()
{
    DataSet* info = Module().PatientInfo();
    if (!info || info->IsEmpty())
        return;
    info->First();
    m_pharmacyAddressId = info->FieldByName(kPharmacyID).AsInteger();
    m_editInfo->setPlainText(info->FieldByName(kInformation).AsString());
    const QString location = info->FieldByName(kDeliveryLocation).AsString();
    // An empty text is stored as no value at all, so code reading the member does not have to tell
    // the two apart.
    m_deliveryLocation = location.isEmpty() ? std::nullopt : std::optional<QString>(location);
    // An id of 0 or below means no pharmacy: no address is looked up and the label is emptied.
    const QString name = m_pharmacyAddressId > 0
                             ? TZVAddressFormList(this).GetAddressField(m_pharmacyAddressId, QStringLiteral("Name"))
                             : QString();
    ShowPharmacy(name);
}

void TfrmAidEdit::LoadUserSettings(TRegItem& item)
{
    TZVToolFrame::LoadUserSettings(item);
    // Kept beyond this call but not owned; SaveUserSettings clears it again.
    m_settingsRoot = &item;
    m_search->SettingsRoot = &item;
    const TZVAidSettings settings(&item);
    const int output = settings.GetOutputType();
    // The stored index is fitted to the list: with four entries a stored 7 selects entry 3, and a
    // negative value selects entry 0.
    m_cmbOutput->setCurrentIndex(output > 0 ? qMin(output, m_cmbOutput->count() - 1) : 0);
    m_cbShowPSettings->setChecked(settings.GetShowPrinterSettings());
}

void TfrmAidEdit::LoadLocalSettings(TRegItem& item)
{
    TZVToolFrame::LoadLocalSettings(item);
    // The form printers are the prescription module's, shared with the prescription editor.
    TZVFrameData* frameData = FrameData();
    // Null without frame data or settings, so code using this pointer has to test it.
    m_localSettings = frameData && frameData->Settings()
                          ? FindModuleItem(*frameData->Settings(), LocalModuleSettingsPath(TModuleID::miPrescription), true)
                          : nullptr;
}

void TfrmAidEdit::SaveUserSettings(TRegItem& item)
{
    // The search must let go of its node before the base class saves, because the base may drop an
    // empty node. The kept pointers are cleared last, so nothing reaches a node through them
    // afterwards.
    m_search->ReleaseSettings();
    TZVToolFrame::SaveUserSettings(item);
    m_settingsRoot = nullptr;
    m_localSettings = nullptr;
}

void TfrmAidEdit::DoModuleNotify(int value)
{
    TZVToolFrame::DoModuleNotify(value);
    if (value != TZVAidData::kPatientInfoChanged)
        return;
    ReportingFailures([this] {
        Module().LoadPatientInfo(true);
        ApplyPatientDefaults();
    });
}

void TfrmAidEdit::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    // The button states depend on the party, so they are worked out again when it changes.
    UpdateToolBar();
}

// Does nothing without a party. The note strip takes part only when editing: a new set passes no
// strip input and leaves the strip's mode alone.
void TfrmAidEdit::UpdateToolBar()
{
    if (!Party())
        return;
    const std::optional<NoteStripInput> strip = m_editing ? std::optional(m_noteStrip->ToolBarInput()) : std::nullopt;
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(Party(), strip, IsModified(), ViewState(), TModuleID::miAidProvisions));
    ApplyToolButtonStates({{m_btnSave, kSaveTag}, {m_btnSign, kSignTag}}, state.buttons);
    if (m_editing)
        m_noteStrip->ApplyMode(state.stripMode);
}

bool TfrmAidEdit::MarkModified()
{
    const bool changed = TZVToolFrame::MarkModified();
    // Refreshed whatever the base class answered, since the states are computed from IsModified;
    // ClearModified does the same for the way back.
    UpdateToolBar();
    return changed;
}

void TfrmAidEdit::ClearModified()
{
    TZVToolFrame::ClearModified();
    UpdateToolBar();
}

// True when the command brings copies that fit this open editor. "NewCopyAid" for a new set fits
// an aid editor but not a provision editor, where the ordinary comparison of the base class
// decides.
bool TfrmAidEdit::TakesCopies(const QString& paramCommand) const
{
    TZVModuleParamCommand command(paramCommand);
    const QString text = command.GetParamsText().trimmed();
    return command.ViewState() == TViewState::vsNew &&
           ((text == kCopyAid && m_kind == kAidKind) || (text == kCopyProvision && m_kind == kProvisionKind));
}

bool TfrmAidEdit::IsSameCommand(const QString& paramCommand) const
{
    // A fitting copy command counts as this editor's own even if the editor was opened with
    // another text, such as "A".
    return TakesCopies(paramCommand) || TZVToolFrame::IsSameCommand(paramCommand);
}

bool TfrmAidEdit::TakeSameCommand(const QString& paramCommand)
{
    if (!TakesCopies(paramCommand))
        return IsSameCommand(paramCommand);
    // The result of TakeCopies is not used: the command counts as taken even when nothing was
    // copied.
    ReportingFailures([this] { TakeCopies(); });
    return true;
}

void TfrmAidEdit::FitBackPanel()
{
    // The note strip sits below the work space, whose viewport is already short of its height.
    const QSize area = WorkSpace()->viewport()->size();
    const QSize minimum = BackPanel()->minimumSize().expandedTo(BackPanel()->minimumSizeHint());
    // With the minimum of 710 x 480, a viewport of 1000 x 450 gives a panel of 980 x 480: the
    // width follows the window less the margin, while the height stays at its minimum and the work
    // space scrolls.
    BackPanel()->resize(std::max(minimum.width(), area.width() - kWorkAreaMargin),
                        std::max(minimum.height(), area.height() - kWorkAreaMargin));
}

void TfrmAidEdit::ShowPharmacy(const QString& name)
{
    // The hint is where the full name is kept. ElidePharmacy reads it from there at every resize,
    // so it has to be set before the call.
    m_lblPharmacy->setToolTip(name);
    ElidePharmacy();
}

void TfrmAidEdit::ElidePharmacy()
{
    const QString name = m_lblPharmacy->toolTip();
    // Before the label has its place its width says nothing: the name stays whole until then.
    m_lblPharmacy->setText(
        m_lblPharmacy->isVisible()
            ? m_lblPharmacy->fontMetrics().elidedText(name, Qt::ElideRight, m_lblPharmacy->contentsRect().width())
            : name);
}

// Resize events are acted on and still passed to the base class; the Delete key in the article
// list ends here.
bool TfrmAidEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == WorkSpace()->viewport() && event->type() == QEvent::Resize)
        FitBackPanel();
    if (watched == m_lblPharmacy && event->type() == QEvent::Resize)
        ElidePharmacy();
    if (watched == m_articles && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteFocusedArticle();
        return true;
    }
    return TZVToolFrame::eventFilter(watched, event);
}

int TfrmAidEdit::OutputType() const
{
    // No selected entry counts as otNone; otherwise the value comes from the entry's data, not
    // from its position.
    return m_cmbOutput->currentIndex() < 0 ? otNone : m_cmbOutput->currentData().toInt();
}

int TfrmAidEdit::ArticleCount() const
{
    return m_articles->topLevelItemCount();
}

// The index must lie between 0 and ArticleCount() - 1, since outside that range there is no item
// and the null frame would be dereferenced.
TZVAidBase& TfrmAidEdit::ArticleFrame(int index) const
{
    return *FrameOf(m_articles->topLevelItem(index));
}

TZVAidBase* TfrmAidEdit::FrameOf(const QTreeWidgetItem* item) const
{
    // Null for a missing item, which callers use as the test for "no article focused".
    return item ? item->data(0, Qt::UserRole).value<TZVAidBase*>() : nullptr;
}

// DeleteFocusedArticle asks this before it brings back the outputs with e-prescription, because a
// free article in the set rules them out.
bool TfrmAidEdit::HasFreeTextArticle() const
{
    for (int index = 0; index < ArticleCount(); ++index) {
        const int kind = ArticleFrame(index).Kind;
        if (kind == afkFreeAid || kind == afkFreeProvision)
            return true;
    }
    return false;
}

void TfrmAidEdit::RefillOutputTypes(bool withEPrescription)
{
    // Emptying and refilling the combo would run its change handler on passing values. With
    // signals blocked, the handler's work is done once below for the final index.
    const QSignalBlocker block(m_cmbOutput);
    const int index = m_cmbOutput->currentIndex();
    FillOutputTypeCombo(*m_cmbOutput, withEPrescription ? kWithEPrescription : kWithoutEPrescription);
    // The former position is kept where the new list still has it: position 4 in a list of three
    // entries becomes 2, and -1 becomes 0.
    m_cmbOutput->setCurrentIndex(qBound(0, index, m_cmbOutput->count() - 1));
    for (int article = 0; article < ArticleCount(); ++article)
        ArticleFrame(article).SetOutputType(OutputType());
    SetCanPrint(m_cmbOutput->currentIndex() == otPrinter);
}

// Both buttons go off in either case. Unlocking hands the search button back to the search pane,
// while locking leaves the pane without one.
void TfrmAidEdit::LockSearchButtons(bool lock)
{
    m_btnSearch->setEnabled(false);
    m_btnPrescribe->setEnabled(false);
    m_search->SetButtons(lock ? nullptr : m_btnSearch, m_btnPrescribe);
}

// Makes the frame for a kind, hidden, and appends a tree item pointing to it; kinds not named in
// the switch get the alcohol frame. The container owns the frame and the tree owns the item, so
// removing an article has to delete both.
TZVAidBase* TfrmAidEdit::CreateArticleFrame(int frameKind)
{
    TZVAidBase* frame = nullptr;
    switch (frameKind) {
    case afkAid:
    case afkFreeAid:
        frame = new TZVAid(m_container);
        break;
    case afkProvision:
    case afkFreeProvision:
        frame = new TZVProvision(m_container);
        break;
    default:
        frame = new TZVAidAlcohol(m_container);
        break;
    }
    frame->Kind = frameKind;
    frame->hide();
    frame->setObjectName(MakeUniqueComponentName(QStringLiteral("P")));
    m_container->layout()->addWidget(frame);
    auto* item = new QTreeWidgetItem(m_articles);
    item->setData(0, Qt::UserRole, QVariant::fromValue(frame));
    return frame;
}

// Has to follow CreateArticleFrame directly, as it takes the last tree item to be the one of this
// frame.
TZVAidBase& TfrmAidEdit::PlaceFrame(TZVAidBase* frame, int loadMode, const IZVArticle& article, bool load)
{
    frame->LoadMode = loadMode;
    frame->DataDate = Party()->GetDataDate();
    frame->OnModified = [this] { MarkModified(); };
    frame->OnCostChanged = [this] { UpdateCost(); };
    frame->SetOutputType(OutputType());
    QTreeWidgetItem* item = m_articles->topLevelItem(ArticleCount() - 1);
    // The callback holds the bare item pointer. This works because DeleteFocusedArticle deletes
    // the frame, and the callback with it, before the item.
    frame->OnNameChanged = [item, frame] { item->setText(0, frame->Name); };
    if (load)
        frame->LoadArticle(article);
    // Loaded frames are active for editing before their controls are set up. A picked one becomes
    // active at the end of AddArticle or AddFreeArticle, once it is focused.
    if (loadMode != almPicked)
        frame->EditActive = true;
    frame->InitControls();
    const bool freeText = frame->Kind == afkFreeAid || frame->Kind == afkFreeProvision;
    // A free article just added has no name to show yet; the callback above replaces the
    // placeholder when the name changes.
    item->setText(0, freeText && loadMode == almPicked ? QStringLiteral("[New]") : frame->Name);
    UpdateCost();
    return *frame;
}

// Needs a real article, because its fields are read here and it is loaded into the frame;
// AddArticle turns away null first.
TZVAidBase& TfrmAidEdit::AddRegisterFrame(const IZVArticle& article, int loadMode)
{
    int frameKind = m_kind == kAidKind ? afkAid : afkProvision;
    // The code matters for aids alone: an article with "26" gets the alcohol frame in an aid set
    // but the normal provision frame in a provision set.
    if (m_kind == kAidKind && article->AssortmentCode == kAlcoholAssortment)
        frameKind = afkAlcohol;
    TZVAidBase* frame = CreateArticleFrame(frameKind);
    frame->SilService = m_silService;
    return PlaceFrame(frame, loadMode, article, true);
}

TZVAidBase& TfrmAidEdit::AddFreeFrame(const IZVArticle& article, int loadMode)
{
    TZVAidBase* frame = CreateArticleFrame(m_kind == kAidKind ? afkFreeAid : afkFreeProvision);
    // A null article is allowed here. A newly picked free article has nothing to load and starts
    // blank.
    return PlaceFrame(frame, loadMode, article, loadMode != almPicked && article);
}

void TfrmAidEdit::FocusLast()
{
    m_articles->setCurrentItem(m_articles->topLevelItem(ArticleCount() - 1));
    m_drugsPanel->setFocus();
    // Lets the change of focus and selection take effect before the pane is chosen. Other handlers
    // can run meanwhile, so the current item is read after this call.
    QCoreApplication::processEvents();
    if (TZVAidBase* frame = FrameOf(m_articles->currentItem()))
        ShowPane(frame->Kind);
}

void TfrmAidEdit::AddArticle(const IZVArticle& article)
{
    if (!article)
        return;
    m_registerId = article->AidProvRegID;
    AddRegisterFrame(article, almPicked);
    // A negative register id means the drug database: -1 offers the outputs with e-prescription, 5
    // those without.
    RefillOutputTypes(m_registerId < 0);
    // The article has just been added, so the count is at least 1 and both calls switch off. From
    // here on the register cannot be changed and no free article can be started beside the picked
    // ones.
    m_search->SetRegisterEnabled(ArticleCount() == 0);
    m_btnFree->setEnabled(ArticleCount() == 0);
    MarkModified();
    FocusLast();
    ArticleFrame(ArticleCount() - 1).EditActive = true;
}

// Relies on the button's handler to lock the search and refill the outputs first. The free button
// stays enabled, so a set can hold several free articles.
void TfrmAidEdit::AddFreeArticle()
{
    AddFreeFrame(nullptr, almPicked);
    MarkModified();
    FocusLast();
    ArticleFrame(ArticleCount() - 1).EditActive = true;
}

// Shows the search or the frame of the current tree item. The kind only tells these two cases
// apart and does not select the frame, so callers have to set the current item before calling.
void TfrmAidEdit::ShowPane(int kind)
{
    if (kind == kSearchPane) {
        // Takes the focus out of the article's field, and lets that field finish handling it,
        // before its frame is hidden.
        m_drugsPanel->setFocus();
        QCoreApplication::processEvents();
    }
    for (int index = 0; index < ArticleCount(); ++index)
        ArticleFrame(index).hide();
    m_search->hide();
    if (kind == kSearchPane)
        m_search->show();
    else if (TZVAidBase* frame = FrameOf(m_articles->currentItem());
             frame &&
             (kind == afkAid || kind == afkProvision || kind == afkFreeAid || kind == afkFreeProvision || kind == afkAlcohol))
        frame->show();
}

void TfrmAidEdit::DeleteFocusedArticle()
{
    QTreeWidgetItem* item = m_articles->currentItem();
    TZVAidBase* frame = FrameOf(item);
    if (!frame)
        return;
    // Read while the item is still in the tree; deleting the item removes it, so ArticleCount() is
    // already one lower afterwards.
    const int index = m_articles->indexOfTopLevelItem(item);
    delete frame;
    delete item;
    if (ArticleCount() > 0) {
        // The neighbour above takes the focus: after deleting index 2 it is 1, and after deleting
        // index 0 it is the new first article.
        m_articles->setCurrentItem(m_articles->topLevelItem(qMax(0, index - 1)));
        ShowPane(FrameOf(m_articles->currentItem())->Kind);
    }
    const bool freeTextLeft = HasFreeTextArticle();
    if (!freeTextLeft)
        RefillOutputTypes(true);
    // With the last article gone the editor returns to its empty start: no register, the search in
    // front and nothing to save.
    if (ArticleCount() == 0) {
        m_registerId = 0;
        LockSearchButtons(false);
        ShowPane(kSearchPane);
        ClearModified();
    }
    // While free articles remain the button is left as it is, so more can be added. Otherwise it
    // is enabled just for an empty set.
    if (!freeTextLeft)
        m_btnFree->setEnabled(ArticleCount() == 0);
    m_search->SetRegisterEnabled(ArticleCount() == 0);
    UpdateCost();
}

// Costs are whole ten-thousandths, added as integers so that no rounding builds up; a sum of
// 1234500 is shown as 123.45.
void TfrmAidEdit::UpdateCost()
{
    qint64 cost = 0;
    for (int index = 0; index < ArticleCount(); ++index)
        cost += ArticleFrame(index).GetCost();
    m_cost->setText(QString::number(double(cost) / 10000.0, 'f', 2));
}

// Stops at the first article that fails and brings it to the front, with the current item set
// first because ShowPane shows that item's frame. A set without articles passes, so a caller that
// needs at least one has to check for it.
bool TfrmAidEdit::ValidateArticles()
{
    for (int index = 0; index < ArticleCount(); ++index) {
        TZVAidBase& frame = ArticleFrame(index);
        if (!frame.Validate()) {
            m_articles->setCurrentItem(m_articles->topLevelItem(index));
            ShowPane(frame.Kind);
            return false;
        }
    }
    return true;
}

} // namespace qor
