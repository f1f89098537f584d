/*
 * Shows one to-do item for viewing, editing or creating and writes it back. BuildControls makes
 * the widgets, LoadUserSettings brings the delete mode, and InitializeFrame connects the
 * attachment list, takes the party's patient and ends in ApplyParams, which loads or prepares the
 * record sets by view state. The controls hold the user's edits until Save copies them into m_item
 * and m_itemLinks and sends both to the module. The address card, the link list and Save must
 * agree on the patient, which SetPatient and RemovePatient change. Saving a completed item may
 * delete it instead.
 */
#include "ToDo_Edit.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "PartyToolBars.h"
#include "PatientFinder.h"
#include "ToDo_Data.h"
#include "UZVAddressCard.h"
#include "ZVAutoCorrection.h"
#include "ZVAttatchmentTree.h"
#include "ZVDateEdit.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "uframeAttatchment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ToDoFacade::Fields;

// Keys the save button in the toolbar rules that UpdateButtons asks, so the property and the
// lookup must use the same number.
constexpr int kSaveButtonTag = 7;
const QSize kPaperSize(560, 520);
// What the paper leaves free below itself.
constexpr int kPaperBottomGap = 40;

QDateEdit* DateBox(QWidget* owner, const QString& name)
{
    auto* box = Named(new TZVDateEdit(owner), name);
    box->setCalendarPopup(true);
    return box;
}

// Start, due and done dates are stored at midnight, unlike the creation date, which keeps the
// clock time.
QDateTime StartOfDay(const QDate& date)
{
    return QDateTime(date, QTime(0, 0));
}

} // namespace

TfrmToDoEdit::TfrmToDoEdit(QWidget* owner, TZVBusDispatcher& bus) : TZVButtonsToolFrame(owner, bus)
{
    SetModuleId(TModuleID::miToDo);
    SetCaption(tr("New to do"));
    SetHelpContext(this, kHelpContext);
    BuildControls();
}

TfrmToDoEdit::~TfrmToDoEdit() = default;

void TfrmToDoEdit::BuildControls()
{
    m_btnAvbryt = AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    m_btnSave->setProperty("tag", kSaveButtonTag);
    m_btnSave->setEnabled(false);
    connect(m_btnSave, &QToolButton::clicked, this, &TfrmToDoEdit::SaveClicked);

    QWidget* paper = BackPanel();
    paper->setMinimumSize(kPaperSize);
    m_edtSubject = Named(new QLineEdit(paper), QStringLiteral("edtSubject"));
    m_edtSubject->setMaxLength(ToDoFacade::kSubjectSize);
    m_memDescription = Named(new QPlainTextEdit(paper), QStringLiteral("memDescription"));
    AutoCorrection().Attach(m_memDescription);
    m_chkDon = Named(new QCheckBox(tr("&Completed"), paper), QStringLiteral("chkDon"));
    m_edtDoneDate = DateBox(paper, QStringLiteral("edtDoneDate"));
    // Opened by the click handler of the completed box, except in the view state.
    m_edtDoneDate->setEnabled(false);
    m_patientCard = Named(new TZVPatientAddressCard(paper), QStringLiteral("ZVPatientAddressCard1"));
    InitPatientAddressCard(*m_patientCard);
    m_btnAddPatient = Named(new QPushButton(tr("Add..."), paper), QStringLiteral("btnAddPatient"));
    m_btnAddPatient->setEnabled(false);
    m_btnRemove = Named(new QPushButton(tr("Remove"), paper), QStringLiteral("btnRemove"));
    m_links = Named(new TfrmAttatchments(paper), QStringLiteral("frmAttatchments1"));

    auto* layout = new QGridLayout(paper);
    auto* subjectLabel = new QLabel(tr("S&ubject:"), paper);
    subjectLabel->setBuddy(m_edtSubject);
    layout->addWidget(subjectLabel, 0, 0);
    layout->addWidget(m_edtSubject, 0, 1, 1, 2);
    auto* descriptionLabel = new QLabel(tr("&Description:"), paper);
    descriptionLabel->setBuddy(m_memDescription);
    layout->addWidget(descriptionLabel, 1, 0);
    layout->addWidget(m_memDescription, 1, 1, 1, 2);
    layout->addWidget(m_chkDon, 2, 1);
    layout->addWidget(m_edtDoneDate, 2, 2);
    layout->addWidget(new QLabel(tr("Patient:"), paper), 3, 0);
    layout->addWidget(m_patientCard, 3, 1);
    auto* patientButtons = new QVBoxLayout;
    patientButtons->addWidget(m_btnAddPatient);
    patientButtons->addWidget(m_btnRemove);
    patientButtons->addStretch();
    layout->addLayout(patientButtons, 3, 2);
    layout->addWidget(BuildSettingsPanel(paper), 4, 1, 1, 2);
    layout->addWidget(new QLabel(tr("Linked attachments:"), paper), 5, 0);
    layout->addWidget(m_links, 5, 1, 1, 2);

    // textEdited, clicked and activated report only what the user does, but textChanged and
    // dateChanged also fire when code fills the controls, so loading can reach this handler too.
    const auto mark = [this] { MarkModified(); };
    connect(m_edtSubject, &QLineEdit::textEdited, this, mark);
    connect(m_memDescription, &QPlainTextEdit::textChanged, this, mark);
    connect(m_chkDon, &QCheckBox::clicked, this, [this] {
        MarkModified();
        m_edtDoneDate->setEnabled(ViewState() != TViewState::vsView && m_chkDon->isChecked());
    });
    connect(m_edtDoneDate, &QDateEdit::dateChanged, this, mark);
    connect(m_cmbCategory, &QComboBox::activated, this, mark);
    connect(m_edtStartDate, &QDateEdit::dateChanged, this, mark);
    connect(m_edtDueDate, &QDateEdit::dateChanged, this, mark);
    for (QRadioButton* button : {m_rdoPrioHigh, m_rdoPrioNormal, m_rdoPrioLow})
        connect(button, &QRadioButton::clicked, this, mark);
    connect(m_btnAddPatient, &QPushButton::clicked, this, &TfrmToDoEdit::AddPatient);
    connect(m_btnRemove, &QPushButton::clicked, this, &TfrmToDoEdit::RemovePatient);
}

QWidget* TfrmToDoEdit::BuildSettingsPanel(QWidget* owner)
{
    auto* panel = Named(new QWidget(owner), QStringLiteral("pnlSettings"));
    m_cmbCategory = Named(new QComboBox(panel), QStringLiteral("cmbCategory"));
    m_edtStartDate = DateBox(panel, QStringLiteral("edtStartDate"));
    m_edtDueDate = DateBox(panel, QStringLiteral("edtDueDate"));
    auto* priority = new QGroupBox(tr("Priority"), panel);
    m_rdoPrioHigh = Named(new QRadioButton(tr("1. High"), priority), QStringLiteral("rdoPrioHigh"));
    m_rdoPrioNormal = Named(new QRadioButton(tr("2. Normal"), priority), QStringLiteral("rdoPrioNormal"));
    m_rdoPrioLow = Named(new QRadioButton(tr("3. Low"), priority), QStringLiteral("rdoPrioLow"));
    // The three buttons share a parent, so Qt keeps one of them checked at a time; with normal
    // preset, CheckedPriority has a choice to read from the start.
    m_rdoPrioNormal->setChecked(true);
    auto* priorityLayout = new QVBoxLayout(priority);
    for (QRadioButton* button : {m_rdoPrioHigh, m_rdoPrioNormal, m_rdoPrioLow})
        priorityLayout->addWidget(button);
    auto* layout = new QGridLayout(panel);
    layout->addWidget(new QLabel(tr("Category:"), panel), 0, 0);
    layout->addWidget(m_cmbCategory, 0, 1);
    layout->addWidget(new QLabel(tr("Start:"), panel), 1, 0);
    layout->addWidget(m_edtStartDate, 1, 1);
    layout->addWidget(new QLabel(tr("Due:"), panel), 2, 0);
    layout->addWidget(m_edtDueDate, 2, 1);
    layout->addWidget(priority, 0, 2, 3, 1);
    return panel;
}

// Any letter other than "H" or "L", an empty one included, selects normal, and CheckedPriority
// would then save it as "M".
QRadioButton& TfrmToDoEdit::PriorityButton(const QString& priority) const
{
    if (priority == u"H")
        return *m_rdoPrioHigh;
    return priority == u"L" ? *m_rdoPrioLow : *m_rdoPrioNormal;
}

void TfrmToDoEdit::resizeEvent(QResizeEvent* event)
{
    TZVToolFrame::resizeEvent(event);
    // Stretches the paper to the free height but never below 520. With a frame 800 high, a toolbar
    // of 30 and the paper at y 10, 800 - 30 - 20 - 40 leaves 710; a frame 500 high would give 410,
    // so 520 stays.
    const int free = height() - ToolBar()->height() - 2 * BackPanel()->y() - kPaperBottomGap;
    BackPanel()->setMinimumHeight(std::max(kPaperSize.height(), free));
}

void TfrmToDoEdit::LoadUserSettings(TRegItem& item)
{
    TZVToolFrame::LoadUserSettings(item);
    // Read when the settings are loaded and then kept, so SaveClicked uses this copy and not the
    // current settings.
    m_deleteMode = TZVToDoSettings(&item).DeleteMode();
}

void TfrmToDoEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_links->SetOwnerFrame(this);
    m_links->SetOnExecuteCommand([this](QObject* sender, const QString& text) { ExecuteCommand(sender, text); });
    // Attachments of a patient set the item's patient if it has none yet. Emptying the list sends
    // the user back to the subject.
    m_links->SetOnChange([this](TfrmAttatchments& links) {
        if (m_patientId <= 0 && links.Tree().PatientFilter() > 0)
            SetPatient(links.Tree().PatientFilter());
        if (links.Tree().NodeCount() == 0)
            m_edtSubject->setFocus();
        MarkModified();
    });
    // Must come before ApplyParams, because PrepareNew links a casebook with m_patientId. In "My
    // work" the party gives no patient, so one comes from the record, a link or the add button.
    if (Party() && !InMyWork())
        SetPatient(PartyPatientID());
    ApplyParams();
}

void TfrmToDoEdit::SetInputsEnabled(bool enabled)
{
    // The done date and the patient buttons are not listed because the completed box and
    // UpdateButtons control them.
    for (QWidget* input : std::initializer_list<QWidget*>{m_chkDon, m_edtSubject, m_memDescription, m_cmbCategory, m_edtStartDate,
                                                          m_edtDueDate, m_rdoPrioHigh, m_rdoPrioNormal, m_rdoPrioLow})
        input->setEnabled(enabled);
}

void TfrmToDoEdit::ApplyParams()
{
    // The id is the second part between colons: "x:42" gives 42. Parameters without one give 0,
    // which SaveClicked takes as an item not yet stored.
    m_toDoId = Params().section(QLatin1Char(':'), 1, 1).toInt();
    const TViewState state = ViewState();
    SetInputsEnabled(state != TViewState::vsNone && state != TViewState::vsView);
    m_links->SetViewState(state);
    const TZVFrameBusyScope busy(*this);
    switch (state) {
    case TViewState::vsView:
        SetCanCopyLink(true);
        SetCanPrint(true);
        if (!LoadItem())
            return;
        SetCaption(tr("View to do"));
        m_btnAvbryt->setText(tr("Close"));
        break;
    case TViewState::vsEdit:
        SetCanCopyLink(true);
        if (!LoadItem())
            return;
        SetCaption(tr("Edit to do"));
        break;
    case TViewState::vsNew: {
        if (!PrepareNew())
            return;
        const QDate today = Now().date();
        m_edtStartDate->setDate(today);
        // addMonths stays within the shorter month: 31 January gives 28 or 29 February.
        m_edtDueDate->setDate(today.addMonths(1));
        if (Params().contains(TZVToDoData::kPasteLink))
            TakeCopiedLinks();
        break;
    }
    default:
        return;
    }
    UpdateButtons();
    if (state != TViewState::vsView)
        m_edtSubject->setFocus();
}

void TfrmToDoEdit::FillCategories()
{
    // Remembers the choice by id, since positions can shift when the list is refilled. An empty
    // box gives 0, the id of the empty entry. For an id that is gone findData returns -1, which
    // max turns into 0, the position of the empty entry.
    const int current = m_cmbCategory->currentData().toInt();
    m_cmbCategory->clear();
    for (const TToDoCategoryEntry& entry : ToDoModule(*this).CategoryEntries(true))
        m_cmbCategory->addItem(entry.name, entry.id);
    m_cmbCategory->setCurrentIndex(std::max(0, m_cmbCategory->findData(current)));
}

bool TfrmToDoEdit::LoadItem()
{
    FillCategories();
    auto [item, links] = ToDoModule(*this).GetToDo(m_toDoId);
    // The frame is closed here, so on false the caller must stop without using the item.
    if (!item || item->IsEmpty()) {
        CloseFrame();
        return false;
    }
    m_item = std::move(item);
    m_itemLinks = std::move(links);
    m_item->First();
    const auto field = [this](const QString& name) -> const Field& { return m_item->FieldByName(name); };
    m_edtSubject->setText(field(kSubject).AsString());
    m_memDescription->setPlainText(field(kDescription).AsString());
    m_edtStartDate->setDate(field(kStartDate).AsDateTime().date());
    m_edtDueDate->setDate(field(kDueDate).AsDateTime().date());
    if (!field(kDoneDate).IsNull()) {
        m_edtDoneDate->setDate(field(kDoneDate).AsDateTime().date());
        m_chkDon->setChecked(true);
    }
    // Has to precede the link loop, which passes m_patientId to LinkOfRow.
    if (!field(kPatientID).IsNull())
        SetPatient(field(kPatientID).AsInteger());
    PriorityButton(field(kPriority).AsString()).setChecked(true);
    m_cmbCategory->setCurrentIndex(field(kCategoryID).IsNull() ? 0 : m_cmbCategory->findData(field(kCategoryID).AsInteger()));
    {
        const TAttatchmentsUpdate update(*m_links);
        for (m_itemLinks->First(); !m_itemLinks->Eof(); m_itemLinks->Next())
            m_links->Tree().AddLink(LinkOfRow(*m_itemLinks, m_patientId));
    }
    return true;
}

bool TfrmToDoEdit::PrepareNew()
{
    auto [item, links] = ToDoModule(*this).NewToDo();
    if (!item) {
        CloseFrame();
        return false;
    }
    m_item = std::move(item);
    m_itemLinks = std::move(links);
    FillCategories();
    if (Party() && Party()->GetContainerType() == ContainerType::ctCasebook)
        m_links->AddCasebookLink(Party()->JournalTypeID(), m_patientId);
    return true;
}

void TfrmToDoEdit::SetPatient(int patientId)
{
    // Set before the calls on the link list, whose change handler calls SetPatient itself while
    // m_patientId is not positive.
    m_patientId = patientId;
    m_links->SetPatientID(patientId);
    m_links->Tree().SetPatientFilter(patientId);
    FillPatientAddressCard(*m_patientCard, SessionFrameData().GetPatient(patientId));
}

void TfrmToDoEdit::AddPatient()
{
    const int patientId = ChooseOnePatientID(true);
    // Zero means nobody was chosen; the item then stays as it was and unmodified.
    if (!patientId)
        return;
    SetPatient(patientId);
    (m_edtSubject->text().isEmpty() ? static_cast<QWidget*>(m_edtSubject) : m_memDescription)->setFocus();
    MarkModified();
    UpdateButtons();
}

void TfrmToDoEdit::RemovePatient()
{
    // -1 counts as no patient: Save stores null and UpdateButtons enables the add button again.
    // The attachments are cleared together with the patient.
    m_patientId = -1;
    m_links->Clear();
    m_patientCard->ClearLines();
    MarkModified();
    UpdateButtons();
}

void TfrmToDoEdit::TakeCopiedLinks()
{
    m_links->PasteLinksWithText(*m_edtSubject, ToDoFacade::kSubjectSize, *m_memDescription);
    MarkModified();
}

void TfrmToDoEdit::PasteLinks()
{
    TakeCopiedLinks();
}

bool TfrmToDoEdit::IsSameCommand(const QString& paramCommand) const
{
    return IsSameNewOrPasteCommand(paramCommand, TZVToDoData::kPasteLink);
}

bool TfrmToDoEdit::TakeSameCommand(const QString& paramCommand)
{
    return TakePasteCommand(paramCommand, TZVToDoData::kPasteLink, [this] { TakeCopiedLinks(); });
}

void TfrmToDoEdit::UpdateButtons()
{
    m_links->UpdateButtons();
    const FrameToolBarState states = EditFrameToolBarButtons(Party(), IsModified(), ViewState(), ModuleId());
    // The rules may have no answer for this tag; the button then keeps its state.
    if (const std::optional<bool> enabled = states.Enabled(kSaveButtonTag))
        m_btnSave->setEnabled(*enabled);
    // Elsewhere the party supplies the patient, so the buttons are hidden. When shown, exactly one
    // is enabled, as an item has at most one patient.
    const bool patientChoice = InMyWork() && ViewState() != TViewState::vsView;
    m_btnAddPatient->setVisible(patientChoice);
    m_btnRemove->setVisible(patientChoice);
    m_btnAddPatient->setEnabled(m_patientId <= 0);
    m_btnRemove->setEnabled(m_patientId > 0);
}

void TfrmToDoEdit::DoModuleNotify(int value)
{
    if (value == TZVToDoData::kCategoriesChanged)
        FillCategories();
}

QString TfrmToDoEdit::CheckedPriority() const
{
    if (m_rdoPrioHigh->isChecked())
        return QStringLiteral("H");
    return m_rdoPrioNormal->isChecked() ? QStringLiteral("M") : QStringLiteral("L");
}

bool TfrmToDoEdit::Save()
{
    TZVToolFrame::Save();
    if (!m_item || ViewState() == TViewState::vsView)
        return false;
    // A set without a row gets one, otherwise the row is edited. If the facade call fails, the
    // posted row stays in the set, so a second try edits it and does not append another.
    m_item->First();
    if (m_item->IsEmpty())
        m_item->Append();
    else
        m_item->Edit();
    const auto field = [this](const QString& name) -> Field& { return m_item->FieldByName(name); };
    // Written only for a new item, so that later edits keep the first owner and creation time.
    if (ViewState() == TViewState::vsNew) {
        field(kOwner).SetValue(TZVToDoData::LoginUserID());
        field(kCreatedDate).SetValue(Now());
    }
    field(kSubject).SetAsString(m_edtSubject->text());
    field(kDescription).SetAsString(m_memDescription->toPlainText());
    field(kStartDate).SetValue(StartOfDay(m_edtStartDate->date()));
    field(kDueDate).SetValue(StartOfDay(m_edtDueDate->date()));
    // Clearing the completed box stores null, and GroupOf then no longer counts the item as
    // completed.
    field(kDoneDate).SetValue(m_chkDon->isChecked() ? QVariant(StartOfDay(m_edtDoneDate->date())) : QVariant());
    field(kPriority).SetAsString(CheckedPriority());
    // Index 0 is the empty entry and -1 means no selection; both store null, never the id 0.
    field(kCategoryID).SetValue(m_cmbCategory->currentIndex() < 1 ? QVariant() : m_cmbCategory->currentData());
    field(kPatientID).SetValue(m_patientId > 0 ? QVariant(m_patientId) : QVariant());
    m_item->Post();
    m_links->WriteLinkRows(*m_itemLinks);
    // An exception from the facade leaves here before a notice is posted or the modified mark is
    // cleared, so the edits remain in the frame.
    const int toDoId = ToDoModule(*this).SaveToDo(*m_item, *m_itemLinks);
    if (ViewState() == TViewState::vsEdit)
        PostDataRowChanged(toDoId);
    else
        PostDataRowAdded();
    ClearModified();
    return true;
}

bool TfrmToDoEdit::DeleteCompleted()
{
    // Removes the stored item without saving the edits first; they are dropped with it, so the
    // modified mark is cleared before closing.
    ToDoModule(*this).DeleteToDo(m_toDoId);
    PostDataRowDeleted(m_toDoId);
    ClearModified();
    return CloseFrame();
}

void TfrmToDoEdit::SaveClicked()
{
    // Only a stored item can be deleted, so a new one without a positive id goes to Save even when
    // completed.
    const bool deletes = m_deleteMode != TToDoAutoDelete::Never && m_chkDon->isChecked() && m_toDoId > 0;
    // Always skips the question through the short circuit. In the Ask mode OK deletes, and any
    // other answer falls through to a normal save: item 42 marked completed is then stored with
    // its done date.
    if (deletes &&
        (m_deleteMode == TToDoAutoDelete::Always || MessageDlgDefault(tr("Do you want to delete this completed ToDo?"),
                                                                      MsgDlgType::mtConfirmation, mbOKCancel, mbOK, 0) == mrOk)) {
        DeleteCompleted();
        return;
    }
    if (Save())
        CloseFrame();
}

void TfrmToDoEdit::Print()
{
    // Prints the record set, so edits still in the controls do not appear until Save has written
    // them.
    if (m_item)
        ToDoModule(*this).PrintToDos(TZVToDoData::kCardReport, *m_item, false);
}

void TfrmToDoEdit::GetDataRowLinks(TZVDataRowLinkList& links, int)
{
    // Taken from the controls, so the links carry the text on screen even before it is saved.
    links.Subject = m_edtSubject->text();
    links.Text = m_memDescription->toPlainText();
    if (m_patientId > 0)
        m_links->AddPatientLinks(links, m_patientId);
}

} // namespace qor
