/*
 * Runs the form for entering, editing and signing vaccine doses on the recordset m_rows. In a new
 * note each ticked vaccine has its own record, found by name, while the controls show one vaccine
 * at a time; moving the focus stores the controls in the record being left and refills them. In
 * edit mode the list holds just the loaded row's vaccine. m_filling tells the handlers that code,
 * not the user, is changing the controls. Save stores the focused entries, completes the records
 * and sends them in one call; Sign goes through Save or signs the loaded version.
 */
#include "Vaccination_Edit.h"

#include "ControlHelpers.h"
#include "DataRowFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DefinedMacroCommands.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "VaccinationFacade.h"
#include "VaccinationSettings.h"
#include "VaccinationTexts.h"
#include "Vaccination_Data.h"
#include "ZVAutoCorrection.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

using namespace VaccinationFacade::Fields;
using VaccinationEntries::Contraindication;
using VaccinationEntries::Entries;

constexpr int kHelpContext = 18002;
constexpr int kEntryLength = VaccinationFacade::kEntrySize;
// The values are the tree's column indexes, so their order must match the header labels and the
// texts given to each item; the last one is the column count.
enum RegisterColumn { colVaccine, colDisease, colDescription, kRegisterColumns };
constexpr int kWarningModule = 3;
constexpr int kAttentionModule = 9;

const auto kLineBreak = QStringLiteral("\r\n");
const auto kListSeparator = QStringLiteral(", ");

constexpr int kListMinimumRows = 5;
constexpr int kCommentLines = 4;

QString NoInformation()
{
    return QCoreApplication::translate("TfrmVaccinationEdit", "No information available");
}

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

// The TermName of the term id in the list; empty when it is not there.
QString TermName(DataSet& terms, const Field& termId)
{
    // A null id is turned away before the lookup. A hit moves the list's cursor to the term, and
    // the name is then read from that position.
    if (termId.IsNull() || !terms.Locate(kTermID, termId.AsInteger()))
        return QString();
    return Text(terms, kTermName);
}

QComboBox* TermCombo(QWidget* parent, const QString& name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    // The combo must be editable before its line edit is used, as lineEdit() is null otherwise.
    // The user may type a text that is not in the list, and that text, not a term id, is what
    // CurrentEntries reads.
    combo->setEditable(true);
    combo->lineEdit()->setMaxLength(kEntryLength);
    return combo;
}

QLineEdit* Edit(QWidget* parent, const QString& name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // A maxLength of 0 keeps Qt's default limit, as for the quantity; the dose box passes 2,
    // enough for "19".
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

// The widgets the handlers use are created in the initialiser list, so BuildControls can name,
// arrange and connect them in any order. The work space filter is installed last, when the strip
// and the panel that FitPaper reads exist.
TfrmVaccinationEdit::TfrmVaccinationEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVNoteEditFrame(owner, bus), m_btnAvbryt(AddTextToolButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"))),
      m_btnSave(AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"))),
      m_btnSign(AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"))), m_strip(new TfrmNotatInfo(this)),
      m_treeList(new QTreeWidget(this)), m_infoSlide(new TZVPreViewSlide(this)), m_lblPreViewVaccine(new QLabel(this)),
      m_hyperLink(new QLabel(this)), m_lblDescription(new QLabel(tr("Description:"), this)),
      m_lblDescriptionText(new QLabel(this)), m_edtQuantity(Edit(this, QStringLiteral("edtQuantity"), 0)),
      m_edtDose(Edit(this, QStringLiteral("edtDose"), 2)), m_cmbAdmin(TermCombo(this, QStringLiteral("cmbAdmin"))),
      m_cmbLocation(TermCombo(this, QStringLiteral("cmbLocation"))),
      m_edtManufact(Edit(this, QStringLiteral("edtManufact"), kEntryLength)),
      m_edtBatch(TermCombo(this, QStringLiteral("edtBatch"))), m_memComment(new QPlainTextEdit(this)),
      m_chkDoseTaken(new QCheckBox(tr("Dose not taken"), this)), m_chkCounterYes(new QCheckBox(tr("Yes"), this)),
      m_chkCounterNo(new QCheckBox(tr("No"), this)), m_sbWarning(new QToolButton(this)), m_sbAttention(new QToolButton(this)),
      m_hiddenATC(new QLabel(this))
{
    SetModuleId(TModuleID::miVaccination);
    SetCaption(tr("New vaccination"));
    SetHelpContext(this, kHelpContext);
    SetNoteButtons(m_btnSave, m_btnSign);
    m_btnSave->setEnabled(false);
    BuildControls();
    connect(m_btnAvbryt, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Cancel(); }); });
    connect(m_btnSave, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            // The lot list and the panel state are stored before the save, so they are kept even
            // when Save refuses. The frame closes only when Save returns true; otherwise the
            // entries stay on screen.
            SaveLotListAndPanelState();
            if (Save())
                CloseFrame();
        });
    });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Sign(); }); });
    m_strip->SetOnVersionSelected([this](QObject*) { ReportingFailures([this] { VersionPicked(); }); }, this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
    WorkSpace()->installEventFilter(this);
}

TfrmVaccinationEdit::~TfrmVaccinationEdit() = default;

bool TfrmVaccinationEdit::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is only observed: the event still goes to the base class, whose answer is
    // returned.
    if (watched == WorkSpace() && event->type() == QEvent::Resize)
        FitPaper();
    return TZVNoteEditFrame::eventFilter(watched, event);
}

void TfrmVaccinationEdit::FitPaper()
{
    constexpr QSize kMinimum(620, 465);
    constexpr int kMaximumHeight = 490;
    constexpr int kMargin = 20;
    const QSize space = WorkSpace()->size();
    const int strip = m_strip->isVisible() ? m_strip->height() : 0;
    // The strip is taken off after the limits are applied, so paper and strip together stay within
    // 490. A work space of 800 x 600 with a visible strip of 40 gives a width of 780 and a height
    // of min(max(465, 580), 490) - 40 = 450. One of 500 x 400 without the strip gives the minimum,
    // 620 x 465.
    const int height = std::min(std::max(kMinimum.height(), space.height() - kMargin), kMaximumHeight) - strip;
    BackPanel()->setFixedSize(std::max(kMinimum.width(), space.width() - kMargin), height);
}

void TfrmVaccinationEdit::BuildControls()
{
    m_strip->setObjectName(QStringLiteral("frmNotatInfo1"));
    m_strip->hide();
    WorkColumn().addWidget(m_strip);
    m_treeList->setObjectName(QStringLiteral("TreeList"));
    m_treeList->setColumnCount(kRegisterColumns);
    m_treeList->setHeaderLabels({tr("Vaccines"), tr("Against disease"), tr("Description")});
    m_treeList->setColumnWidth(colVaccine, 150);
    m_treeList->setColumnWidth(colDisease, 250);
    m_treeList->setRootIsDecorated(false);
    m_treeList->setSortingEnabled(false);
    // The signal passes both items, which lets FocusChanged store the entries of the one being
    // left while the controls still show them.
    connect(m_treeList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* now, QTreeWidgetItem* before) { ReportingFailures([&] { FocusChanged(now, before); }); });
    // itemChanged fires for any change to an item, also when code sets its check state, so
    // RowChecked has to return early while m_filling is set.
    connect(m_treeList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { RowChecked(item); });

    m_infoSlide->setObjectName(QStringLiteral("VaccinePreViewSlide"));
    auto* info = new QWidget(m_infoSlide);
    auto* infoLayout = new QFormLayout(info);
    m_lblPreViewVaccine->setObjectName(QStringLiteral("lblPreViewVaccine"));
    m_hyperLink->setObjectName(QStringLiteral("HyperLink"));
    m_hyperLink->setTextFormat(Qt::RichText);
    // The link activated is just "#"; OpenInformation takes the real address from m_infoUrl, which
    // ShowInformation set.
    connect(m_hyperLink, &QLabel::linkActivated, this, [this] { ReportingFailures([this] { OpenInformation(); }); });
    m_lblDescriptionText->setObjectName(QStringLiteral("lblDescriptionText"));
    infoLayout->addRow(tr("Vaccine:"), m_lblPreViewVaccine);
    infoLayout->addRow(tr("Information:"), m_hyperLink);
    infoLayout->addRow(m_lblDescription, m_lblDescriptionText);
    m_infoSlide->SetContent(info);

    // The list takes the height the information and the entries leave, a few rows at least.
    m_treeList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_treeList->setMinimumHeight(kListMinimumRows * m_treeList->fontMetrics().height());
    auto* pages = new QTabWidget(BackPanel());
    pages->setObjectName(QStringLiteral("PageControl2"));
    auto* sheet = new QWidget(pages);
    sheet->setObjectName(QStringLiteral("TabSheet3"));
    auto* page = new QVBoxLayout(sheet);
    page->addWidget(m_treeList, 1);
    page->addWidget(m_infoSlide);
    page->addWidget(BuildEntries());
    pages->addTab(sheet, tr("Vaccination"));
    auto* back = new QVBoxLayout(BackPanel());
    back->addWidget(pages);
}

QWidget* TfrmVaccinationEdit::BuildEntries()
{
    auto* entries = new QWidget(this);
    auto* columns = new QHBoxLayout(entries);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    auto* notes = new QFormLayout;
    columns->addLayout(form, 1);
    columns->addLayout(notes, 1);
    // Accepts an empty box, "-", and the numbers 0 to 19. Typing "2" is accepted, but a following
    // "0" is not, since two digits must start with 1.
    m_edtDose->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^(|-|0|[1-9]|1[0-9])$")), m_edtDose));
    auto* upDown = new QWidget(entries);
    upDown->setObjectName(QStringLiteral("UpDown1"));
    auto* dose = new QHBoxLayout(upDown);
    dose->setContentsMargins(0, 0, 0, 0);
    dose->addWidget(m_edtDose);
    for (const auto& [name, arrow, up] : {std::tuple{"btnDoseUp", Qt::UpArrow, true}, {"btnDoseDown", Qt::DownArrow, false}}) {
        auto* button = new QToolButton(upDown);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(arrow);
        // The direction is captured by value, because the loop's variables are gone when the
        // button is clicked.
        connect(button, &QToolButton::clicked, this, [this, up] { StepDose(up); });
        dose->addWidget(button);
    }
    m_memComment->setObjectName(QStringLiteral("memComment"));
    m_memComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Room for four lines plus frame and document margin on both sides. With a line spacing of 16,
    // a frame of 1 and a margin of 4 that is 4 * 16 + 2 * 5 = 74, unless the widget's own minimum
    // hint is larger.
    const int commentMargins = 2 * (m_memComment->frameWidth() + int(m_memComment->document()->documentMargin()));
    m_memComment->setFixedHeight(std::max(kCommentLines * m_memComment->fontMetrics().lineSpacing() + commentMargins,
                                          m_memComment->minimumSizeHint().height()));
    AutoCorrection().Attach(m_memComment);
    m_chkDoseTaken->setObjectName(QStringLiteral("chkDoseTaken"));
    m_chkCounterYes->setObjectName(QStringLiteral("chkCounterYes"));
    m_chkCounterNo->setObjectName(QStringLiteral("chkCounterNo"));
    auto* counter = new QGroupBox(tr("Contraindication"), entries);
    counter->setObjectName(QStringLiteral("grpCounter"));
    auto* counterLayout = new QHBoxLayout(counter);
    counterLayout->addWidget(m_chkCounterYes);
    counterLayout->addWidget(m_chkCounterNo);
    m_sbWarning->setObjectName(QStringLiteral("sbWarning"));
    m_sbWarning->setToolTip(tr("Warning"));
    m_sbAttention->setObjectName(QStringLiteral("sbAttention"));
    m_sbAttention->setToolTip(tr("Attention signal"));
    m_hiddenATC->setObjectName(QStringLiteral("hiddenATC"));
    m_hiddenATC->hide();
    auto* signalButtons = new QHBoxLayout;
    signalButtons->addWidget(m_sbWarning);
    signalButtons->addWidget(m_sbAttention);
    signalButtons->addStretch();
    // Both buttons start hidden; ShowSignalButtons brings them up when a signal matches the
    // vaccine's ATC code.
    for (QToolButton* button : {m_sbWarning, m_sbAttention})
        button->hide();
    form->addRow(tr("Quantity:"), m_edtQuantity);
    form->addRow(tr("Dose no:"), upDown);
    form->addRow(tr("Administration:"), m_cmbAdmin);
    form->addRow(tr("Location:"), m_cmbLocation);
    form->addRow(tr("Manufacturer:"), m_edtManufact);
    form->addRow(tr("Lot number:"), m_edtBatch);
    notes->addRow(tr("Comment:"), m_memComment);
    notes->addRow(m_chkDoseTaken);
    notes->addRow(counter);
    notes->addRow(signalButtons);

    // textEdited fires for typing but not for setText, so filling these three boxes from code
    // raises nothing. The combo and comment signals below do fire for changes made by code, and
    // for those ChangeData relies on m_filling.
    for (QLineEdit* edit : {m_edtQuantity, m_edtDose, m_edtManufact})
        connect(edit, &QLineEdit::textEdited, this, &TfrmVaccinationEdit::ChangeData);
    for (QComboBox* combo : {m_cmbAdmin, m_cmbLocation, m_edtBatch})
        connect(combo, &QComboBox::editTextChanged, this, &TfrmVaccinationEdit::ChangeData);
    connect(m_memComment, &QPlainTextEdit::textChanged, this, &TfrmVaccinationEdit::ChangeData);
    // clicked is used instead of toggled because setChecked does not emit it. ShowEntries can
    // therefore set the boxes without running the click handlers, and clearing the opposite
    // contraindication box does not call back.
    connect(m_chkDoseTaken, &QCheckBox::clicked, this, &TfrmVaccinationEdit::NotTakenClicked);
    for (QCheckBox* box : {m_chkCounterYes, m_chkCounterNo})
        connect(box, &QCheckBox::clicked, this, [this, box] { ContraindicationClicked(box); });
    connect(m_sbWarning, &QToolButton::clicked, this, [this] { OpenSignalOverview(TModuleID(kWarningModule)); });
    connect(m_sbAttention, &QToolButton::clicked, this, [this] { OpenSignalOverview(TModuleID(kAttentionModule)); });
    return entries;
}

TZVVaccinationData& TfrmVaccinationEdit::Module() const
{
    return VaccinationModuleOf(*this);
}

void TfrmVaccinationEdit::ChangeData()
{
    // A change counts only when no code is filling the controls, the frame is idle and the list
    // has a vaccine. The last test also covers the time before the list is loaded, when
    // InitializeFrame puts items into the combos.
    if (!m_filling && IsIdle() && m_treeList->topLevelItemCount() > 0)
        MarkModified();
}

std::optional<NoteStripInput> TfrmVaccinationEdit::NoteStrip() const
{
    // The strip belongs to a stored row, so a new note has no strip input to give.
    if (ViewState() != TViewState::vsEdit)
        return std::nullopt;
    return m_strip->ToolBarInput();
}

void TfrmVaccinationEdit::UpdateToolBar()
{
    UpdateNoteButtons();
}

void TfrmVaccinationEdit::InitializeFrame()
{
    TZVNoteEditFrame::InitializeFrame();
    m_strip->SetParty(Party());
    // A module that the party does not have leaves its button without an icon.
    for (const auto& [button, moduleId] : {std::pair{m_sbWarning, kWarningModule}, std::pair{m_sbAttention, kAttentionModule}})
        for (TZVdaModule* module : Party()->GetModules())
            if (ModuleIDToInt(module->ModuleID()) == moduleId)
                button->setIcon(module->GetModuleImage(QString()).Icon());
    const FacadeSession session = Module().Session();
    m_register = FacadeProxy::Call(session, VaccinationFacade::GetVaccineRegister);
    m_routes = FacadeProxy::Call(session, VaccinationFacade::GetAdministrationTerms);
    m_sites = FacadeProxy::Call(session, VaccinationFacade::GetLocationTerms);
    TZVModuleParamCommand params(Params());
    // A negative id means that no row is stored yet; Sign tests for this.
    m_dataRowId = params.DataRowID();
    // This has to come before the list is filled. The first item added to an empty combo becomes
    // current and changes its edit text, which calls ChangeData; the note stays unmodified because
    // the tree has no items yet. ShowEntries sets the proper texts later.
    for (const auto& [combo, terms] : {std::pair{m_cmbAdmin, m_routes.get()}, std::pair{m_cmbLocation, m_sites.get()}})
        for (terms->First(); !terms->Eof(); terms->Next())
            combo->addItem(Text(*terms, kTermName), terms->FieldByName(kTermID).AsInteger());
    const TZVVaccinationSettings settings(VaccinationSettingsRoot(*SessionFrameData().Settings()));
    m_edtBatch->addItems(settings.GetLotNumbers());
    m_infoSlide->Button()->SetMiniMized(settings.GetPreviewCollapsed());
    if (ViewState() == TViewState::vsEdit) {
        // LoadRow must come first, since LoadEditedRow shows whatever m_rows holds. If the row is
        // gone, LoadRow throws and the rest of the setup is skipped.
        LoadRow(-1);
        SetCaption(tr("Edit vaccination"));
        m_strip->show();
        m_strip->SetEditMode(true);
        LoadEditedRow();
    } else {
        // A new note starts on a fresh recordset, to which RowChecked appends one record for each
        // vaccine ticked.
        m_rows = FacadeProxy::Call(session, DataRowOperations(VaccinationFacade::kCoClass).NewRecordset);
        LoadRegisterList();
    }
    UpdateToolBar();
}

void TfrmVaccinationEdit::LoadRegisterList()
{
    // Setting the check state of the items would otherwise look like the user's own clicks to
    // RowChecked.
    m_filling = true;
    for (m_register->First(); !m_register->Eof(); m_register->Next()) {
        auto* item = new QTreeWidgetItem(
            {Text(*m_register, kName), VaccinationTexts::Diseases(*m_register, kListSeparator), Text(*m_register, kDescription)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(colVaccine, Qt::Unchecked);
        m_treeList->addTopLevelItem(item);
    }
    // The flag is cleared before the first item is focused, because FocusChanged must run here to
    // show that vaccine's defaults. The busy scope covers the focus change instead. An empty
    // register focuses nothing.
    m_filling = false;
    if (QTreeWidgetItem* first = m_treeList->topLevelItem(0)) {
        const TZVFrameBusyScope busy(*this);
        m_treeList->setCurrentItem(first);
    }
    // ShowRegisterDefaults carries over whatever the dose box holds, so the box is emptied once to
    // start the note without a dose.
    m_edtDose->clear();
}

void TfrmVaccinationEdit::LoadRow(int version)
{
    const TZVDRFacade& facade = Module().Facade();
    // A negative version asks for the newest one.
    m_rows = version < 0 ? facade.GetDataRow(m_dataRowId) : facade.GetDataRowVersion(m_dataRowId, version);
    if (m_rows->IsEmpty())
        throw Exception(tr("The vaccination does not exist"));
    m_rows->First();
    const TZVFrameBusyScope busy(*this);
    m_strip->LoadFromRow(*m_rows);
    // Kept for Sign, which signs exactly this version when nothing was changed.
    m_version = m_rows->FieldByName(QStringLiteral("Version")).AsInteger();
}

void TfrmVaccinationEdit::LoadEditedRow()
{
    const TZVFrameBusyScope busy(*this);
    m_filling = true;
    // Clearing first lets VersionPicked call this repeatedly and still leave a single item.
    m_treeList->clear();
    auto* item = new QTreeWidgetItem({Text(*m_rows, kName), VaccinationTexts::Diseases(*m_rows, kListSeparator)});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(colVaccine, Qt::Checked);
    m_treeList->addTopLevelItem(item);
    m_treeList->setCurrentItem(item);
    // The vaccine of a stored row cannot be exchanged: the list is disabled with its one item
    // ticked. RowChecked and FocusChanged also return early in edit mode.
    m_treeList->setEnabled(false);
    ShowEntries(VaccinationEntries::EntriesOf(*m_rows));
    ShowInformation(Text(*m_rows, kName));
    m_filling = false;
}

void TfrmVaccinationEdit::VersionPicked()
{
    // The latest version is loaded as -1, the same way as when the frame opens, and older ones by
    // number.
    LoadRow(m_strip->IsLatestVersion() ? -1 : m_strip->GetVersion());
    LoadEditedRow();
    UpdateToolBar();
}

QTreeWidgetItem* TfrmVaccinationEdit::FocusedItem() const
{
    return m_treeList->currentItem();
}

bool TfrmVaccinationEdit::LocateRecord(const QString& name) const
{
    // Records are keyed by vaccine name. A hit also moves the cursor of m_rows, and callers depend
    // on that: the Edit, Delete or EntriesOf that follows works on the record found here. Before
    // any rows are loaded the answer is false.
    return m_rows && m_rows->Locate(kName, name);
}

void TfrmVaccinationEdit::FocusChanged(QTreeWidgetItem* now, QTreeWidgetItem* before)
{
    if (m_filling || ViewState() == TViewState::vsEdit)
        return;
    // The controls still show the entries of the item being left, so they are stored before
    // anything below overwrites them. An unticked item has no record, and what was typed for it is
    // dropped.
    if (before && before->checkState(colVaccine) == Qt::Checked && LocateRecord(before->text(colVaccine))) {
        m_rows->Edit();
        StoreEntries(before);
    }
    if (!now)
        return;
    if (now->checkState(colVaccine) == Qt::Checked && LocateRecord(now->text(colVaccine))) {
        // The previous value is put back instead of a plain false, so a caller that is itself
        // filling the controls keeps its flag.
        const bool filling = std::exchange(m_filling, true);
        ShowEntries(VaccinationEntries::EntriesOf(*m_rows));
        m_filling = filling;
        ShowInformation(now->text(colVaccine));
    } else {
        // Reached for an unticked item, and for one just ticked whose record RowChecked has yet to
        // append.
        ShowRegisterDefaults(now->text(colVaccine));
    }
}

void TfrmVaccinationEdit::RowChecked(QTreeWidgetItem* item)
{
    if (m_filling || ViewState() == TViewState::vsEdit)
        return;
    ChangeData();
    const QString name = item->text(colVaccine);
    if (item->checkState(colVaccine) == Qt::Checked) {
        // A box can be ticked on a row that is not focused. Moving the focus first makes
        // FocusChanged store the previous vaccine's entries before the defaults replace them in
        // the controls.
        if (FocusedItem() != item)
            m_treeList->setCurrentItem(item);
        // Called here as well because an item that already had the focus causes no focus change.
        // AppendRecordFor then copies the controls into the new record, so the defaults have to be
        // in place by now.
        ShowRegisterDefaults(name);
        AppendRecordFor(item);
    } else {
        // The focus moves before the lookup, since storing the previous vaccine's entries moves
        // the cursor of m_rows. Looked up earlier, the record deleted could be the wrong one.
        if (FocusedItem() != item)
            m_treeList->setCurrentItem(item);
        if (LocateRecord(name))
            m_rows->Delete();
    }
}

void TfrmVaccinationEdit::ShowRegisterDefaults(const QString& name)
{
    // Comes before the flag is set, because ChangeData ignores calls made while m_filling is true.
    ChangeData();
    const bool filling = std::exchange(m_filling, true);
    Entries entries;
    // The register holds ids for route and site, which are turned into the term texts the combos
    // show. A vaccine not in the register gives empty entries.
    if (m_register->Locate(kName, name)) {
        entries.quantity = Text(*m_register, kQuantity);
        entries.administration = TermName(*m_routes, m_register->FieldByName(kAdministrationID));
        entries.location = TermName(*m_sites, m_register->FieldByName(kLocationID));
        entries.manufacturer = Text(*m_register, kManufacturer);
        entries.atc = Text(*m_register, kATC);
    }
    // The dose is taken from the box, not the register, so a number typed before the vaccine is
    // ticked survives the refill.
    entries.dose = m_edtDose->text();
    // Contraindication and "not taken" come from the vaccine's record when it has one. Lot number
    // and comment are left empty here.
    if (LocateRecord(name)) {
        const Entries stored = VaccinationEntries::EntriesOf(*m_rows);
        entries.contraindication = stored.contraindication;
        entries.notTaken = stored.notTaken;
    }
    ShowEntries(entries);
    ShowInformation(name);
    m_filling = filling;
}

void TfrmVaccinationEdit::ShowInformation(const QString& name)
{
    m_lblPreViewVaccine->setText(name);
    const bool found = m_register->Locate(kName, name);
    const VaccinationEntries::InfoLink link = VaccinationEntries::ParseInfoLink(found ? Text(*m_register, kInfoURL) : QString());
    m_infoUrl = link.url;
    m_infoCaption = link.caption;
    // The label shows rich text, so the caption is escaped: "A<B" becomes "A&lt;B" and is not read
    // as a tag. The address itself goes into the tooltip and m_infoUrl, not into the link.
    m_hyperLink->setText(link.url.isEmpty() ? NoInformation()
                                            : QStringLiteral("<a href=\"#\">%1</a>").arg(link.caption.toHtmlEscaped()));
    m_hyperLink->setToolTip(link.url);
    const QString description = found ? Text(*m_register, kDescription) : QString();
    m_lblDescriptionText->setToolTip(description);
    m_lblDescriptionText->setText(description);
    // Caption and text are hidden together, so a vaccine without a description leaves no lone
    // "Description:".
    m_lblDescription->setVisible(!description.isEmpty());
    m_lblDescriptionText->setVisible(!description.isEmpty());
}

void TfrmVaccinationEdit::ShowEntries(const Entries& entries)
{
    m_edtQuantity->setText(entries.quantity);
    m_edtDose->setText(entries.dose);
    // Setting the combos and the comment raises their change signals, so callers set m_filling
    // before they call this.
    m_cmbAdmin->setCurrentText(entries.administration);
    m_cmbLocation->setCurrentText(entries.location);
    m_edtManufact->setText(entries.manufacturer);
    m_edtBatch->setCurrentText(entries.batch);
    m_memComment->setPlainText(entries.comment);
    m_hiddenATC->setText(entries.atc);
    m_chkCounterYes->setChecked(entries.contraindication == Contraindication::Yes);
    m_chkCounterNo->setChecked(entries.contraindication == Contraindication::No);
    m_chkDoseTaken->setChecked(entries.notTaken);
    // A dose not taken has no quantity, route, site, manufacturer or lot to enter. Dose number and
    // comment stay open.
    for (QWidget* control : std::initializer_list<QWidget*>{m_edtQuantity, m_cmbAdmin, m_cmbLocation, m_edtManufact, m_edtBatch})
        control->setEnabled(!entries.notTaken);
    ShowSignalButtons(entries.atc);
}

void TfrmVaccinationEdit::ShowSignalButtons(const QString& atc)
{
    // Without an ATC code there is nothing to match, and the signals are not fetched.
    if (atc.trimmed().isEmpty()) {
        m_sbWarning->hide();
        m_sbAttention->hide();
        return;
    }
    // Both signal lists are fetched together at the first vaccine with an ATC code and then kept
    // for the life of the frame, so moving through the list does not call the facade again.
    if (!m_warnings) {
        const FacadeSession session = Module().Session();
        const int patientId = PartyPatientID();
        const int journalTypeId = Party()->JournalTypeID();
        m_warnings = FacadeProxy::Call(session, VaccinationFacade::GetVaccinationWarnings, patientId, journalTypeId);
        m_attentions = FacadeProxy::Call(session, VaccinationFacade::GetVaccinationAttentions, patientId, journalTypeId,
                                         QStringLiteral("A"));
    }
    m_sbWarning->setVisible(VaccinationEntries::AnySignalMatches(*m_warnings, atc));
    m_sbAttention->setVisible(VaccinationEntries::AnySignalMatches(*m_attentions, atc, QStringLiteral("A")));
}

Entries TfrmVaccinationEdit::CurrentEntries() const
{
    // "Yes" is tested first; with neither box ticked the answer is NotStated, which is different
    // from "No".
    const Contraindication contraindication = m_chkCounterYes->isChecked()  ? Contraindication::Yes
                                              : m_chkCounterNo->isChecked() ? Contraindication::No
                                                                            : Contraindication::NotStated;
    return {.quantity = m_edtQuantity->text(),
            .dose = m_edtDose->text(),
            .administration = m_cmbAdmin->currentText(),
            .location = m_cmbLocation->currentText(),
            .manufacturer = m_edtManufact->text(),
            .batch = m_edtBatch->currentText(),
            .comment = m_memComment->toPlainText(),
            .atc = m_hiddenATC->text(),
            .contraindication = contraindication,
            .notTaken = m_chkDoseTaken->isChecked()};
}

void TfrmVaccinationEdit::StoreEntries(QTreeWidgetItem* item)
{
    // The record must already be in edit or append state and be the one the cursor is on: this
    // writes to the current record and ends with Post.
    VaccinationEntries::StoreEntries(*m_rows, CurrentEntries());
    if (item) {
        m_rows->FieldByName(kName).SetAsString(item->text(colVaccine));
        // The list shows the diseases on one line and the row keeps one a line, so "Measles,
        // Mumps" is stored as "Measles\r\nMumps". The replacement works on the copy that text()
        // returns, and the list keeps its own text.
        m_rows->FieldByName(kDisease).SetAsString(item->text(colDisease).replace(kListSeparator, kLineBreak));
    }
    m_rows->Post();
}

void TfrmVaccinationEdit::AppendRecordFor(QTreeWidgetItem* item)
{
    // The new record gets whatever the controls hold at this moment, so they must already show
    // this vaccine's entries.
    m_rows->Append();
    StoreEntries(item);
}

void TfrmVaccinationEdit::CompleteRecords()
{
    TZVParty& party = *Party();
    const bool isNew = ViewState() != TViewState::vsEdit;
    // Walks all records, so the cursor ends past the last one; the focused entries have to be
    // stored before this runs.
    for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
        m_rows->Edit();
        const auto set = [this](const char* field, const QVariant& value) {
            m_rows->FieldByName(QString::fromLatin1(field)).SetValue(value);
        };
        // New records take patient, journal type, unit, owner, date and privacy from the party and
        // session. A stored row keeps its values unless the strip was changed, and then only
        // owner, date and the use time flag are written.
        if (isNew) {
            set("DataDate", party.GetDataDate());
            set("PatientID", party.Patient().ID());
            set("JournalTypeID", party.JournalTypeID());
            set("UnitID", SessionFrameData().UnitID());
            set("OwnedBy", party.CareLiable().DataID());
            set("UseTime", party.UseTime());
            set("Private", party.NewRowsPrivate());
        } else if (m_strip->IsChanged()) {
            set("OwnedBy", m_strip->GetCareLiableID());
            set("DataDate", m_strip->GetDataDate());
            set("UseTime", party.UseTime());
        }
        m_rows->Post();
    }
}

bool TfrmVaccinationEdit::Save()
{
    // An empty list leaves nothing to attach the entries to, so the save stops before the base
    // class is asked.
    if (m_treeList->topLevelItemCount() == 0) {
        ShowMessageDlg(tr("No vaccines registered"), MsgDlgType::mtError, mbOK);
        return false;
    }
    if (!TZVNoteEditFrame::Save())
        return false;
    QTreeWidgetItem* focused = FocusedItem();
    // Entries are otherwise stored only when the focus leaves an item, so those of the focused
    // vaccine are still just in the controls. In edit mode the single record is the first one; in
    // a new note it is looked up by name, and an unticked focused vaccine is passed over.
    if (ViewState() == TViewState::vsEdit) {
        m_rows->First();
        m_rows->Edit();
        StoreEntries(focused);
    } else if (focused && focused->checkState(colVaccine) == Qt::Checked && LocateRecord(focused->text(colVaccine))) {
        m_rows->Edit();
        StoreEntries(focused);
    }
    // With no vaccine ticked, the focused one is saved as if it were. For example, typing a dose
    // for the highlighted vaccine and pressing Save stores one record for it. If others are
    // ticked, only those are saved.
    if (m_rows->IsEmpty())
        AppendRecordFor(focused);
    CompleteRecords();
    const std::unique_ptr<DataSet> saved = Module().SaveRows(*m_rows);
    // Signing uses the ids and versions that the save returned, since a new row has no id before
    // it and a changed row gets its version from it. A note with three ticked vaccines is signed
    // row by row.
    if (m_signOnSave)
        for (saved->First(); !saved->Eof(); saved->Next())
            Module().Facade().SignDataRow(saved->FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                                          saved->FieldByName(QStringLiteral("Version")).AsInteger());
    PostRowSaved(m_dataRowId);
    ClearModified();
    return true;
}

void TfrmVaccinationEdit::NotTakenClicked()
{
    ChangeData();
    const bool notTaken = m_chkDoseTaken->isChecked();
    // Quantity, route and site are emptied, while manufacturer and lot number keep their text and
    // are only disabled. Unticking the box enables the controls again but does not bring the
    // emptied values back.
    if (notTaken) {
        m_edtQuantity->clear();
        m_cmbAdmin->setCurrentText(QString());
        m_cmbLocation->setCurrentText(QString());
    }
    for (QWidget* control : std::initializer_list<QWidget*>{m_edtQuantity, m_cmbAdmin, m_cmbLocation, m_edtManufact, m_edtBatch})
        control->setEnabled(!notTaken);
}

void TfrmVaccinationEdit::ContraindicationClicked(QCheckBox* clicked)
{
    ChangeData();
    // The two boxes exclude each other, but a ticked one can be unticked again, which leaves the
    // contraindication not stated. That is why they are check boxes handled here and not radio
    // buttons.
    if (clicked->isChecked())
        (clicked == m_chkCounterYes ? m_chkCounterNo : m_chkCounterYes)->setChecked(false);
}

void TfrmVaccinationEdit::StepDose(bool up)
{
    m_edtDose->setText(VaccinationEntries::StepDose(m_edtDose->text(), up));
    m_edtDose->setFocus();
    // The dose box reports only typing, so a step made with the arrows has to mark the change
    // itself.
    ChangeData();
}

void TfrmVaccinationEdit::OpenInformation()
{
    if (m_infoUrl.isEmpty())
        return;
    // The address comes from register data, so its kind is checked before it is put into a
    // command. Any other address is shown to the user in a message and not opened.
    if (!VaccinationEntries::WebAddress(m_infoUrl)) {
        ShowMessageDlg(tr("Only web addresses (http, https) are opened: %1").arg(m_infoUrl), MsgDlgType::mtWarning, mbOK);
        return;
    }
    TZVURLMacroCommand command;
    command.SetURL(m_infoUrl);
    command.SetCaption(m_infoCaption);
    ExecuteCommand(this, command.GetCommandText());
}

void TfrmVaccinationEdit::OpenSignalOverview(TModuleID moduleId)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(moduleId));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TfrmVaccinationEdit::SaveLotListAndPanelState()
{
    TZVVaccinationSettings settings(VaccinationSettingsRoot(*SessionFrameData().Settings()));
    const QString lot = m_edtBatch->currentText();
    // The lot in use goes to the front and its earlier entry is left out. With "A1", "B2", "C3" in
    // the list and "B2" in the box, "B2", "A1", "C3" is stored. The comparison is exact, so "b2"
    // would count as another lot. A blank box leaves the stored list as it was.
    if (!lot.trimmed().isEmpty()) {
        QStringList recent{lot};
        for (int index = 0; index < m_edtBatch->count(); ++index)
            if (m_edtBatch->itemText(index) != lot)
                recent << m_edtBatch->itemText(index);
        settings.SetLotNumbers(recent);
    }
    settings.SetPreviewCollapsed(m_infoSlide->IsMiniMized());
}

void TfrmVaccinationEdit::Sign()
{
    SaveLotListAndPanelState();
    m_signOnSave = true;
    // A changed or not yet stored note has to be saved first, and Save then signs the rows it
    // made. An unchanged stored row gets no new version; the one on screen is signed directly.
    if (IsModified() || m_dataRowId < 0) {
        if (!Save()) {
            // Reset after a refused save, as the frame stays open and a later plain Save must not
            // sign.
            m_signOnSave = false;
            return;
        }
    } else {
        Module().Facade().SignDataRow(m_dataRowId, m_version);
        PostDataRowSigned(m_dataRowId);
    }
    CloseFrame();
}

void TfrmVaccinationEdit::Cancel()
{
    // Cancelling drops the entries, but the lot number typed and the state of the information
    // panel are still remembered for the next note.
    SaveLotListAndPanelState();
    CloseFrame();
}

} // namespace qor
