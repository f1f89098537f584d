/*
 * Drives the patient search page: the edits set m_searchMode and the search criteria, answers fill
 * a tree list, and the row read from that list becomes the selected patient of the base frame.
 * Activation loads settings, fills the list with open casebooks or else previous patients, and
 * then takes over patient data handed in from outside. StartSearch picks the criteria by mode;
 * Search runs the query, fills the list and, for a recognised code number without hits, goes on to
 * follow-up searches that open a modal list. GetRowPatient is where a list row turns into
 * m_rowName, m_rowMark and m_rowChosen, which the page's answers rest on. The event handlers share
 * m_searchMode, m_codeNumberDefinition and m_birthDateValid, so the order in which they set them
 * decides whether the search button is enabled.
 */
#include "Patientattributes2_GetPatient.h"

#include "CodeNumberHandler.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "DateUtils.h"
#include "DialogService.h"
#include "EditPatientFacade.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FieldLabel.h"
#include "GetPatientFacade.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "PatientAttribSettings.h"
#include "PatientCardCommands.h"
#include "Patientattributes2_Data.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "UPatientPreview.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "ufrmPatientList.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

// The order must match the kColumns table in BuildColumns, because both are used as column indexes
// of the tree list.
enum Column { kMarkColumn, kCodeColumn, kNameColumn, kCasebookColumn, kPatientIdColumn, kJournalTypeColumn };

// Positions in Common_Images16, used by ShowIDBox. The row marks index a different list,
// Patient_List16.
constexpr int kRecognisedImage = 45;
constexpr int kUnrecognisedImage = 44;
// Four digits cap the row limit at 9999, so the toInt call in MaxRows cannot overflow.
constexpr int kMaxHitsLength = 4;

const QString kPatientCaption = QStringLiteral("Patient");
const QString kSearchForCaption = QStringLiteral("Patient - Search for %1");
// Shown for a journal type id that is not among the casebook names read.
const QString kNoCasebookName = QStringLiteral("   --- ");
// The two kinds handed to the follow-up list: this one for hits on a former code number, the next
// for a list built on the birth date taken from the code number.
const QString kHistoric = QStringLiteral("Historic");
const QString kBirthDate = QStringLiteral("BirthDate");

namespace search = GetPatientFacade::Fields;

QString DisplayCodeNumber(const QString& codeNumber)
{
    TCodeNumberHandler handler = GetCodeNumberHandler();
    handler.SetCodeNumber(codeNumber);
    return handler.DisplayCodeNumber();
}

QString ShortDate(const Field& field)
{
    return DateToShortStr(false, field.AsDateTime());
}

bool CanFocus(const QWidget& widget)
{
    // isVisibleTo asks whether the widget would show once its window does, so the answer is also
    // right while the page is filled before the window appears.
    return widget.isEnabled() && widget.isVisibleTo(widget.window());
}

// A key the grid's incremental search takes.
bool IsSearchKey(const QKeyEvent& event)
{
    const QString text = event.text();
    // Arrow keys and the like carry no printable text, and combinations with Ctrl or Alt are taken
    // as shortcuts, so neither moves the current cell.
    return !text.isEmpty() && text.at(0).isPrint() && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool IsBlank(const QLineEdit& edit)
{
    return edit.text().trimmed().isEmpty();
}

// Keeps the order of the image list, because a row's mark is used directly as the index of its
// icon.
QList<QIcon> PatientListImages()
{
    const ImageList& list = ImageModule2().Patient_List16();
    QList<QIcon> icons;
    icons.reserve(list.Count());
    for (int index = 0; index < list.Count(); ++index)
        icons.append(list.GetIcon(index));
    return icons;
}

QLineEdit* NewEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QPushButton* NewButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Inside a dialog an auto-default button would react to Return by itself; here the event
    // filter decides what Return does in the edits.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// What a search received last and what the follow-up list asked for.
struct TfrmPatientattributesGetPatient::SearchOutcome {
    // Rows of the last answer; a follow-up search replaces the first answer.
    int rows = 0;
    // Set for hits on a former code number only; a list opened for the birth date leaves it false,
    // and CloseSearch treats the two differently.
    bool formerListShown = false;
    // Stays mrNone as long as no follow-up list has been opened.
    int listResult = mrNone;
    // The patient list asked to register a new patient from this document.
    OptionalPatientAttributes registerDocument;
};

TfrmPatientattributesGetPatient::TfrmPatientattributesGetPatient(QWidget* owner) : TZVGetPatientFrame(owner)
{
    SetModuleId(TModuleID::miPatAttributes);
    SetCaption(QStringLiteral("&Patient"));
    SetHelpContext(this, kHelpContext);
    // The columns need the tree list and the preview needs the slide, and BuildControls creates
    // both, so it has to run first.
    BuildControls();
    BuildColumns();
    m_preview = new TfrmPreViewRich;
    m_preview->setObjectName(QStringLiteral("Preview"));
    m_slide->SetContent(m_preview);
    const TZVFrameData* frameData = FrameData();
    // The first container is not counted as a casebook, just as FillOpenCasebooks starts at index
    // 1. With two containers one casebook is open.
    SetCasebooksOpen(frameData && frameData->GetContainers().size() > 1);
}

TfrmPatientattributesGetPatient::~TfrmPatientattributesGetPatient() = default;

void TfrmPatientattributesGetPatient::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuildSearchPanel());
    layout->addWidget(BuildResultPanel(), 1);
}

QWidget* TfrmPatientattributesGetPatient::BuildSearchPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlPatSerch"));
    auto* panelLayout = new QVBoxLayout(panel);
    m_zvGroupBox1 = new QGroupBox(kPatientCaption, panel);
    m_zvGroupBox1->setObjectName(QStringLiteral("ZVGroupBox1"));
    panelLayout->addWidget(m_zvGroupBox1);

    m_edtName = NewEdit(QStringLiteral("edtName"), m_zvGroupBox1);
    m_edtBirthDate = NewEdit(QStringLiteral("edtBirthDate"), m_zvGroupBox1);
    m_edtIDcode = NewEdit(QStringLiteral("edtIDcode"), m_zvGroupBox1);
    m_imageViewer = new QLabel(m_zvGroupBox1);
    m_imageViewer->setObjectName(QStringLiteral("ImageViewer"));
    m_imageViewer->setAlignment(Qt::AlignCenter);
    m_imageViewer->setAttribute(Qt::WA_TranslucentBackground);
    m_imageViewer->hide();
    m_btnSearch = NewButton(QStringLiteral("btnSearch"), QStringLiteral("&Search"), m_zvGroupBox1);
    m_btnSearch->setEnabled(false);
    // Tab passes over the button. From the keyboard, Return in an edit clicks it through the event
    // filter.
    m_btnSearch->setFocusPolicy(Qt::ClickFocus);
    m_btnRegNewPat = NewButton(QStringLiteral("btnRegNewPat"), QStringLiteral("&Register new"), m_zvGroupBox1);
    m_btnRegNewPat->setEnabled(false);

    auto* grid = new QGridLayout(m_zvGroupBox1);
    grid->addWidget(NewFieldLabel(QStringLiteral("&Name:"), *m_edtName), 0, 0);
    grid->addWidget(m_edtName, 0, 1);
    grid->addWidget(NewFieldLabel(QStringLiteral("&Date of birth:"), *m_edtBirthDate), 1, 0);
    grid->addWidget(m_edtBirthDate, 1, 1);
    grid->addWidget(NewFieldLabel(QStringLiteral("&Patient ID:"), *m_edtIDcode), 2, 0);
    grid->addWidget(m_edtIDcode, 2, 1);
    grid->addWidget(m_imageViewer, 2, 2);
    grid->addWidget(m_btnSearch, 0, 3);
    grid->addWidget(m_btnRegNewPat, 2, 3);
    grid->setColumnStretch(1, 1);

    // The filter sees the focus entering an edit, and that is what switches the search mode.
    for (QLineEdit* edit : {m_edtName, m_edtBirthDate, m_edtIDcode})
        edit->installEventFilter(this);
    // textChanged also fires for text set by code, which is why IDCodeChanged checks the focus.
    // The birth date edit has no such connection: ReadBirthDate rewrites its text, and its input
    // is handled on key release.
    connect(m_edtIDcode, &QLineEdit::textChanged, this, &TfrmPatientattributesGetPatient::IDCodeChanged);
    connect(m_edtName, &QLineEdit::textChanged, this, &TfrmPatientattributesGetPatient::NameChanged);
    connect(m_btnSearch, &QPushButton::clicked, this, &TfrmPatientattributesGetPatient::StartSearch);
    connect(m_btnRegNewPat, &QPushButton::clicked, this, &TfrmPatientattributesGetPatient::btnRegNewPatClick);
    return panel;
}

QWidget* TfrmPatientattributesGetPatient::BuildResultPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlResult"));
    auto* panelLayout = new QVBoxLayout(panel);
    m_groupBox1 = new QGroupBox(QStringLiteral("&List of patients"), panel);
    m_groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    panelLayout->addWidget(m_groupBox1);

    m_spinhits = NewEdit(QStringLiteral("spinhits"), m_groupBox1);
    m_spinhits->setMaxLength(kMaxHitsLength);
    // The pattern also accepts an empty edit; MaxRows fills in the default in that case.
    m_spinhits->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_spinhits));
    m_spinhits->setText(QStringLiteral("0"));
    m_btnRefresh = NewButton(QStringLiteral("btnRefresh"), QStringLiteral("Refresh"), m_groupBox1);
    m_btnRefresh->setEnabled(false);
    m_rdoPrevPatients = new QRadioButton(QStringLiteral("Pr&evious patients"), m_groupBox1);
    m_rdoPrevPatients->setObjectName(QStringLiteral("rdoPrevPatients"));
    m_rdoOpenPatients = new QRadioButton(QStringLiteral("&Open casebooks"), m_groupBox1);
    m_rdoOpenPatients->setObjectName(QStringLiteral("rdoOpenPatients"));
    // With auto-exclusion on, Qt would refuse to uncheck the checked button of the group.
    // CheckRadio keeps the two exclusive instead.
    for (QRadioButton* radio : {m_rdoPrevPatients, m_rdoOpenPatients}) {
        // A search leaves both unchecked.
        radio->setAutoExclusive(false);
        radio->installEventFilter(this);
    }

    auto* listViewPanel = new QWidget(m_groupBox1);
    listViewPanel->setObjectName(QStringLiteral("listViewPanel"));
    auto* listLayout = new QVBoxLayout(listViewPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    m_treeList = new TZVTreeList(listViewPanel);
    m_treeList->setObjectName(QStringLiteral("TreeList"));
    m_slide = new TZVPreViewSlide(listViewPanel);
    m_slide->setObjectName(QStringLiteral("ZVPreViewSlide1"));
    m_slide->setAutoFillBackground(true);
    QPalette slidePalette = m_slide->palette();
    slidePalette.setColor(QPalette::Window, slidePalette.color(QPalette::ToolTipBase));
    m_slide->setPalette(slidePalette);
    // Starts minimised; LoadSettings applies the stored state when the page is activated.
    m_slide->Button()->SetMiniMized(true);
    listLayout->addWidget(m_treeList, 1);
    listLayout->addWidget(m_slide);

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(QStringLiteral("Max number of rows:"), m_groupBox1));
    controls->addWidget(m_spinhits);
    controls->addWidget(m_btnRefresh);
    controls->addStretch();
    controls->addWidget(m_rdoPrevPatients);
    controls->addWidget(m_rdoOpenPatients);
    auto* groupLayout = new QVBoxLayout(m_groupBox1);
    groupLayout->addLayout(controls);
    groupLayout->addWidget(listViewPanel, 1);

    connect(m_btnRefresh, &QPushButton::clicked, this, &TfrmPatientattributesGetPatient::StartSearch);
    connect(m_rdoPrevPatients, &QRadioButton::clicked, this, &TfrmPatientattributesGetPatient::rdoPrevPatientsClick);
    connect(m_rdoOpenPatients, &QRadioButton::clicked, this, &TfrmPatientattributesGetPatient::rdoOpenPatientsClick);
    connect(m_slide, &TZVPreViewSlide::OnChangeState, this,
            [this](TZVPreViewSlide*, bool miniMized) { PreviewStateChanged(miniMized); });
    return panel;
}

void TfrmPatientattributesGetPatient::BuildColumns()
{
    struct ColumnLayout {
        const char* caption;
        int width;
        bool visible;
    };
    // One entry for each value of Column, in the same order. The two hidden columns carry the
    // patient id and the journal type id as text, so that GetRowPatient and ProposeRowCasebook can
    // read them back from the row.
    static constexpr ColumnLayout kColumns[] = {
        {"", 35, true},          {"PatientID", 100, true}, {"Name", 129, true},
        {"Casebook", 100, true}, {"", 100, false},         {"", 100, false},
    };
    m_treeList->SetColCount(int(std::size(kColumns)));
    for (int index = 0; index < int(std::size(kColumns)); ++index) {
        TZVTreeListColumn* column = m_treeList->GetColumn(index);
        column->SetCaption(QString::fromLatin1(kColumns[index].caption));
        column->SetWidth(kColumns[index].width);
        column->SetVisible(kColumns[index].visible);
    }
    m_treeList->GetColumn(kNameColumn)->SetAutoWidth(true);
    m_treeList->SetImages(PatientListImages());

    TZVCustomcxTreeList& grid = m_treeList->GetGrid();
    grid.SetKeyColumn(kPatientIdColumn);
    grid.installEventFilter(this);
    // The connections belong to the selection model the grid has now. Giving the grid another
    // model later would leave them on the old one, and moving through the rows would no longer
    // choose a patient.
    connect(grid.selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TfrmPatientattributesGetPatient::ChooseFocusedRow);
    // Only passes the news on, and only while the frame is idle; the choice itself is made by the
    // currentChanged handler above.
    connect(grid.selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (IsIdle())
            NotifySelectionChanged();
    });
    grid.header()->setSectionsClickable(true);
    connect(grid.header(), &QHeaderView::sectionClicked, this, &TfrmPatientattributesGetPatient::ClearGridFocus);
    m_treeList->SetOnClick([this] { ChooseFocusedRow(); });
    m_treeList->SetOnDblClick([this] { ListDoubleClicked(); });
    m_treeList->SetOnSelectRow([this](int) { UpdatePreview(); });
}

// --- Page protocol ---

bool TfrmPatientattributesGetPatient::HasSelection()
{
    // m_edited turns true when a search field changes and hides the chosen row until GetRowPatient
    // reads a row again or a search ends. Typing one character in the name edit is enough to make
    // this false although a row is still listed.
    return m_treeList->GetRowCount() > 0 && m_treeList->GetSelectedIndex() >= 0 && !m_edited && m_rowChosen;
}

void TfrmPatientattributesGetPatient::ActivatePage()
{
    if (Activated())
        return;
    {
        // The inner block ends the busy scope before the outside data is taken over.
        const TZVFrameBusyScope busy(*this);
        LoadSettings();
        FillOpenCasebooks();
        m_treeList->FitColumns();
    }
    // Comes after LoadSettings so that the focus and search mode of the outside data win over the
    // default focus from the settings.
    TakeOutsidePatientData();
    UpdateFieldStates();
    TZVGetPatientFrame::ActivatePage();
}

void TfrmPatientattributesGetPatient::SavePageState()
{
    const TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->Settings())
        return;
    // The stored value is true for a minimised preview, and LoadSettings reads it the same way.
    // Without frame data or settings the state is dropped silently.
    TZVPatientAttribSettings(frameData->Settings()).SetPreView(m_slide->IsMiniMized());
}

void TfrmPatientattributesGetPatient::SearchPresetText()
{
    if (PresetSearchText().isEmpty())
        return;
    m_edtIDcode->setText(PresetSearchText());
    // Entering the edit sets kSearchByID, and StartSearch picks its criteria by the mode, so the
    // focus has to move before the search. If the edit cannot take the focus, the mode set earlier
    // stays in force.
    FocusEdit(*m_edtIDcode);
    StartSearch();
    // The search by birth date alone lasts for one search; from here on name and birth date count
    // together.
    if (m_searchMode == kSearchByBirthDate)
        m_searchMode = kSearchByNameAndBirthDate;
}

quint8 TfrmPatientattributesGetPatient::GetDoubleRegistration(int patientID)
{
    // The mark of the row GetRowPatient read last, so a row has to be read before the answer means
    // anything. GetPatientName works the same way.
    return m_rowMark;
}

QString TfrmPatientattributesGetPatient::GetPatientName(int patientID)
{
    return m_rowName;
}

// --- Activation ---

void TfrmPatientattributesGetPatient::LoadSettings()
{
    const TZVPatientAttribSettings settings(SessionFrameData().Settings());
    m_spinhits->setText(QString::number(settings.GetDefaultSearchNumber()));
    m_slide->Button()->SetMiniMized(settings.GetPreView());
    // FocusEdit sets the search mode along with the focus. A value other than 0, 1 or 2 leaves
    // both as they are.
    switch (settings.GetDefaultFocus()) {
    case 0:
        FocusEdit(*m_edtIDcode);
        break;
    case 1:
        FocusEdit(*m_edtBirthDate);
        break;
    case 2:
        FocusEdit(*m_edtName);
        break;
    default:
        break;
    }
    UpdateFieldStates();
}

// Appends to m_openCasebooks without clearing it, so it relies on the Activated() guard in
// ActivatePage to run only once.
void TfrmPatientattributesGetPatient::FillOpenCasebooks()
{
    const QList<IFramesetContainer*> containers = SessionFrameData().GetContainers();
    for (qsizetype index = 1; index < containers.size(); ++index) {
        const IFramesetContainer& container = *containers[index];
        // A container of another type has no modified frames to ask for and gets the plain open
        // mark.
        const auto* frameset = dynamic_cast<const TZVFramesetContainer*>(&container);
        const bool modified = frameset && frameset->HasModifiedFrames();
        AddOpenCasebook(container.Party().Patient().ID(), container.Party().JournalTypeID(),
                        modified ? kMarkModifiedCasebook : kMarkOpenCasebook);
    }
    m_openCasebooks.SetInitialized(true);
    // The list can be empty although casebooks are open, because AddOpenCasebook skips a patient
    // whose data comes back empty.
    if (m_openCasebooks.items().isEmpty())
        ShowPreviousPatients();
    else
        ShowOpenCasebooks();
}

void TfrmPatientattributesGetPatient::AddOpenCasebook(int patientID, int journalTypeID, quint8 mark)
{
    TZVFrameData& frameData = SessionFrameData();
    const QString casebookName = CasebookName(journalTypeID);
    DataSet patient;
    CallInto(patient, frameData.Facade(), EditPatientFacade::GetPatientData, patientID);
    if (patient.IsEmpty())
        return;
    patient.First();
    namespace fields = EditPatientFacade::Fields;
    const QString codeNumberType = patient.FieldByName(fields::kCodeNumberType).AsString();
    const QString codeNumber = patient.FieldByName(fields::kCodeNumber).AsString();
    TzvPatRec record;
    // Type B shows the birth date in place of the code number, and type C the display form; other
    // types show the number trimmed but otherwise unchanged.
    if (codeNumberType == QLatin1String("B"))
        record.caption = ShortDate(patient.FieldByName(fields::kBirthDate));
    else if (codeNumberType == QLatin1String("C"))
        record.caption = DisplayCodeNumber(codeNumber);
    else
        record.caption = codeNumber.trimmed();
    record.ID = patient.FieldByName(fields::kPatientID).AsInteger();
    // The positions matter: FillListFrom reads item 0 as the name, item 1 as the text of the
    // casebook column and item 2 as the journal type id that ProposeRowCasebook turns back into a
    // number.
    record.Items = {patient.FieldByName(fields::kName).AsString().trimmed(), casebookName, QString::number(journalTypeID)};
    record.State = TzvPatRecItemState(mark);
    m_openCasebooks.Append(record);
}

// The names are read on the first call and kept, so listing several casebooks costs one request
// for names but one request per patient for the patient data.
QString TfrmPatientattributesGetPatient::CasebookName(int journalTypeID)
{
    if (!m_casebookNamesRead)
        ReadCasebookNames();
    const auto found = std::find_if(m_casebookNames.begin(), m_casebookNames.end(),
                                    [journalTypeID](const QPair<QString, int>& entry) { return entry.second == journalTypeID; });
    return found != m_casebookNames.end() ? found->first : kNoCasebookName;
}

void TfrmPatientattributesGetPatient::ReadCasebookNames()
{
    TZVFrameData& frameData = SessionFrameData();
    DataSet journalTypes;
    CallInto(journalTypes, frameData.Facade(), GetPatientFacade::GetJournalTypes, frameData.UnitID());
    m_casebookNames.clear();
    for (journalTypes.First(); !journalTypes.Eof(); journalTypes.Next()) {
        m_casebookNames.append({journalTypes.FieldByName(search::kJournalTypeName).AsString(),
                                journalTypes.FieldByName(search::kJournalTypeID).AsInteger()});
    }
    // Added by hand next to the names from the facade, so that a casebook with this id gets a name
    // instead of the placeholder.
    m_casebookNames.append(
        {QStringLiteral("< ") + QStringLiteral("Patientadministration") + QStringLiteral(" >"), kPatientAdmJournalTypeId});
    // Pairs compare by name first and then by id, so if an id occurred under two names,
    // CasebookName would find the one sorted first.
    std::sort(m_casebookNames.begin(), m_casebookNames.end());
    // Set last: if the request throws, the flag stays false and the next call reads the names
    // again.
    m_casebookNamesRead = true;
}

// Fills all three edits, then settles on the first usable criterion in the order code number,
// birth date, name. A code number or birth date that cannot be read is cleared, so that it does
// not take part in a later search.
void TfrmPatientattributesGetPatient::TakeOutsidePatientData()
{
    if (!PatientAttributes())
        return;
    const PatientAttributes::TXMLPatient patient = PatientAttributes()->Patient();
    const QString codeNumber = patient.ChildText(QStringLiteral("CodeNumber"));
    const QString birthDate = patient.ChildText(QStringLiteral("BirthDate"));
    const QString name = patient.ChildText(QStringLiteral("Name"));
    m_edtIDcode->setText(codeNumber);
    // A date in XML form is shown as a short date; other text is kept as it came and judged by
    // ReadBirthDate below.
    m_edtBirthDate->setText(
        PatientAttributes::IsXMLDate(birthDate) ? DateToShortStr(false, PatientAttributes::XMLDateToDate(birthDate)) : birthDate);
    m_edtName->setText(name);

    if (!codeNumber.isEmpty()) {
        QString normalized;
        // Setting the text above does not identify the number unless the edit has the focus, so it
        // is done here explicitly.
        m_codeNumberDefinition = IdentifyCodeNumber(codeNumber, normalized);
        if (m_codeNumberDefinition) {
            // Set before FocusEdit, which leaves the mode alone when the edit cannot take the
            // focus.
            m_searchMode = kSearchByID;
            FocusEdit(*m_edtIDcode);
            return;
        }
        m_edtIDcode->clear();
    }
    if (!IsBlank(*m_edtBirthDate)) {
        if (ReadBirthDate(m_edtBirthDate->text()).isValid()) {
            FocusEdit(*m_edtBirthDate);
            // Has to follow FocusEdit, because entering the birth date edit sets the combined name
            // and birth date mode.
            m_searchMode = kSearchByBirthDate;
            UpdateBirthDateSearchState();
            return;
        }
        m_edtBirthDate->clear();
    }
    if (!name.isEmpty()) {
        FocusEdit(*m_edtName);
        m_searchMode = kSearchByNameAndBirthDate;
        UpdateBirthDateSearchState();
    }
}

// --- Lists ---

void TfrmPatientattributesGetPatient::ShowOpenCasebooks()
{
    // The third visible column is shared: it holds casebook names here and dates for the previous
    // patients, so its caption is set with each change of list.
    m_treeList->GetColumn(kCasebookColumn)->SetCaption(QStringLiteral("Casebook"));
    FillListFrom(m_openCasebooks);
    CheckRadio(m_rdoOpenPatients);
}

void TfrmPatientattributesGetPatient::ShowPreviousPatients()
{
    // The facade is asked only while the list is not initialised; later calls show the list
    // already held.
    if (!m_previousPatients.initialized()) {
        TZVFrameData& frameData = SessionFrameData();
        DataSet recent;
        CallInto(recent, frameData.Facade(), GetPatientFacade::GetRecentPatientList, kRecentPatientCount, frameData.UnitID());
        recent.First();
        FillPatList(recent, m_previousPatients, TzvPatRecItemState::risNormal);
    }
    m_treeList->GetColumn(kCasebookColumn)->SetCaption(QStringLiteral("Date"));
    FillListFrom(m_previousPatients);
    CheckRadio(m_rdoPrevPatients);
}

// Passing a null pointer unchecks both, as Search does. setChecked does not emit clicked, so the
// click handlers are not entered again. It also rechecks a button that a click has just toggled
// off.
void TfrmPatientattributesGetPatient::CheckRadio(QRadioButton* checked)
{
    m_rdoPrevPatients->setChecked(checked == m_rdoPrevPatients);
    m_rdoOpenPatients->setChecked(checked == m_rdoOpenPatients);
}

void TfrmPatientattributesGetPatient::FillListFrom(const TzvPatList& list)
{
    {
        // The inner block ends the update before the columns are fitted to the new rows.
        const TZVTreeListUpdate update(*m_treeList);
        m_treeList->Clear();
        for (const TzvPatRec& record : list.items()) {
            // value() gives an empty string for an item that is not there, so a record with fewer
            // than three items still makes a complete row.
            AddListRow(record.ID, int(record.State), record.caption, record.Items.value(0), record.Items.value(1),
                       record.Items.value(2));
        }
    }
    FitListColumns();
}

void TfrmPatientattributesGetPatient::FillListFromSearch(DataSet& rows)
{
    {
        const TZVTreeListUpdate update(*m_treeList);
        m_treeList->Clear();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const int patientID = rows.FieldByName(search::kPatientID).AsInteger();
            quint8 mark = kMarkPlain;
            if (m_openCasebooks.FindPatIDFront(patientID))
                mark = kMarkOpenCasebook;
            // Tested last so that it wins: a patient with an open casebook who is also registered
            // twice gets the double registration mark.
            if (rows.FieldByName(search::kDoubleReg).AsBoolean())
                mark = kMarkDoubleRegistered;
            const QString codeNumber = rows.FieldByName(search::kCodeNumber).AsString();
            // A patient without a code number is listed by birth date.
            const QString caption = codeNumber.isEmpty() ? ShortDate(rows.FieldByName(search::kBirthDate))
                                                         : DisplayCodeNumber(codeNumber);
            AddListRow(patientID, mark, caption, rows.FieldByName(search::kName).AsString(), QString(), QString());
        }
    }
    FitListColumns();
}

void TfrmPatientattributesGetPatient::FitListColumns()
{
    // The id column takes the widest id listed, the name column what is left.
    m_treeList->WidenColumnsToContent({kCodeColumn});
    m_treeList->FitColumns();
}

void TfrmPatientattributesGetPatient::AddListRow(int patientID, int mark, const QString& caption, const QString& name,
                                                 const QString& third, const QString& journalType)
{
    TZVTreeListRow* row = m_treeList->AddRow(0, false, QString());
    // Stored as plain decimal text; FocusRowOfPatient looks for exactly this form, and
    // GetRowPatient converts it back.
    row->GetCell(kPatientIdColumn)->SetText(QString::number(patientID));
    row->GetCell(kMarkColumn)->SetImageIndex(mark);
    row->GetCell(kCodeColumn)->SetText(caption);
    row->GetCell(kNameColumn)->SetText(name);
    row->GetCell(kCasebookColumn)->SetText(third);
    row->GetCell(kJournalTypeColumn)->SetText(journalType);
}

// The caption and name may be empty, as they are after the follow-up list, which supplies only the
// id. The row is then just a carrier for the patient id that the selection needs.
void TfrmPatientattributesGetPatient::ReplaceListWithRow(int patientID, const QString& caption, const QString& name)
{
    {
        const TZVTreeListUpdate update(*m_treeList);
        m_treeList->Clear();
        AddListRow(patientID, kMarkPlain, caption, name, QString(), QString());
    }
    FitListColumns();
    m_treeList->SetSelectedIndex(0);
}

void TfrmPatientattributesGetPatient::FocusRowOfPatient(int patientID)
{
    const int row = m_treeList->FindRow(kPatientIdColumn, QString::number(patientID));
    // A patient who is not listed leaves the selection as it was, for instance one beyond the row
    // limit.
    if (row >= 0)
        m_treeList->SetSelectedIndex(row);
}

void TfrmPatientattributesGetPatient::rdoPrevPatientsClick()
{
    if (!IsIdle()) {
        // Qt has already toggled the button when clicked arrives, so toggling it again restores
        // the state from before the click.
        m_rdoPrevPatients->setChecked(!m_rdoPrevPatients->isChecked());
        return;
    }
    ShowPreviousPatients();
    // Rows of previous patients carry no casebook to propose. The open casebooks need no such
    // step, because ProposeRowCasebook takes the journal type from the row.
    ProposeNoCasebook();
    UpdatePreview();
    UpdateFieldStates();
}

void TfrmPatientattributesGetPatient::rdoOpenPatientsClick()
{
    if (!IsIdle()) {
        m_rdoOpenPatients->setChecked(!m_rdoOpenPatients->isChecked());
        return;
    }
    ShowOpenCasebooks();
    UpdatePreview();
    UpdateFieldStates();
}

void TfrmPatientattributesGetPatient::ProposeNoCasebook()
{
    SetProposesJournalType(true);
    // -1 stands for no journal type; FocusSearchResult tests for the same value.
    SetJournalType(-1);
    NotifySelectionChanged();
}

// --- Rows and choosing ---

int TfrmPatientattributesGetPatient::GetRowPatient()
{
    // More than a getter: reading a row with an id refreshes the cached name and mark, ends the
    // edited state and may propose the row's casebook. Without such a row the result is -1 and the
    // grid loses its current row.
    int patientID = -1;
    const int index = m_treeList->GetSelectedIndex();
    if (m_treeList->GetRowCount() > 0 && index >= 0) {
        const TZVTreeListRow& row = *m_treeList->GetRow(index);
        const QString idText = row.GetCell(kPatientIdColumn)->GetText();
        if (!idText.isEmpty()) {
            patientID = idText.toInt();
            m_rowName = row.GetCell(kNameColumn)->GetText();
            // A cell without an image may report a negative index; cast directly, -1 would become
            // mark 255, so it is raised to 0 first.
            m_rowMark = quint8(std::max(row.GetCell(kMarkColumn)->GetImageIndex(), 0));
            m_edited = false;
            ProposeRowCasebook(row);
        }
    }
    m_rowChosen = patientID >= 0;
    // Can come back here through currentChanged, but an index that is already invalid emits no
    // further change, so the round trip ends.
    if (patientID < 0)
        ClearGridFocus();
    return patientID;
}

void TfrmPatientattributesGetPatient::ProposeRowCasebook(const TZVTreeListRow& row)
{
    // Only rows of the open casebooks carry a journal type id. Search results leave that cell
    // empty, and Search has unchecked both radio buttons before it fills them in.
    if (!m_rdoOpenPatients->isChecked())
        return;
    bool isNumber = false;
    const int journalTypeID = row.GetCell(kJournalTypeColumn)->GetText().toInt(&isNumber);
    if (isNumber && journalTypeID != JournalTypeID()) {
        SetProposesJournalType(true);
        SetJournalType(journalTypeID);
    }
}

void TfrmPatientattributesGetPatient::SetSelectedPatient(int patientID)
{
    // Holds a single patient at position 0. After the first call the array is not empty even
    // without a choice, but contains -1, so emptiness is no test for a selection.
    TDynIntegerArray& selected = GetSelectedPatients();
    // Choosing the same patient again sends no notification, which keeps the several paths that
    // report one click from repeating it.
    if (!selected.isEmpty() && selected[0] == patientID)
        return;
    if (selected.isEmpty())
        selected.append(patientID);
    else
        selected[0] = patientID;
    NotifySelectionChanged();
}

void TfrmPatientattributesGetPatient::ChooseFocusedRow()
{
    SetSelectedPatient(GetRowPatient());
}

void TfrmPatientattributesGetPatient::ClearChoice()
{
    // Cleared before SetSelectedPatient notifies, so that a listener calling HasSelection already
    // gets false.
    m_rowChosen = false;
    SetSelectedPatient(-1);
    ClearGridFocus();
}

void TfrmPatientattributesGetPatient::ClearGridFocus()
{
    // Through the view, so that the grid taking the focus does not focus its first row.
    TZVCustomcxTreeList& grid = m_treeList->GetGrid();
    grid.setCurrentIndex(QModelIndex());
    grid.selectionModel()->clearSelection();
}

void TfrmPatientattributesGetPatient::MoveCurrentToCodeColumn()
{
    TZVCustomcxTreeList& grid = m_treeList->GetGrid();
    const QModelIndex current = grid.currentIndex();
    // Qt's keyboard search looks in the column of the current index, so typing has to start from
    // the id column. With row 3 current the search starts in row 3; with nothing current it starts
    // in row 0, and an empty list gives an invalid index and no move.
    const QModelIndex start = current.isValid() ? current.siblingAtColumn(kCodeColumn) : grid.model()->index(0, kCodeColumn);
    // NoUpdate moves the current cell without touching the selection.
    if (start.isValid() && start != current)
        grid.selectionModel()->setCurrentIndex(start, QItemSelectionModel::NoUpdate);
}

void TfrmPatientattributesGetPatient::ListDoubleClicked()
{
    const int patientID = GetRowPatient();
    SetSelectedPatient(patientID);
    // A double click that yields no patient clears the choice but accepts nothing.
    if (patientID >= 0)
        AcceptSelection(true);
}

void TfrmPatientattributesGetPatient::UpdatePreview()
{
    if (m_treeList->GetSelectedIndex() < 0) {
        m_preview->Clear();
        return;
    }
    const int patientID = GetRowPatient();
    SetSelectedPatient(patientID);
    // The patient is chosen even while the preview is minimised; only loading the preview is
    // spared.
    if (patientID < 0 || m_slide->IsMiniMized())
        return;
    m_preview->Clear();
    ShowPatientPreview(*m_preview, patientID);
}

void TfrmPatientattributesGetPatient::PreviewStateChanged(bool miniMized)
{
    m_treeList->GetGrid().SetSelectRowTimer(!miniMized);
    // Rows visited while it was minimised were not loaded, so opening the preview loads the
    // selected one now.
    if (!miniMized)
        UpdatePreview();
}

// --- Search fields ---

bool TfrmPatientattributesGetPatient::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == &m_treeList->GetGrid()) {
        if (type == QEvent::FocusIn && IsIdle())
            ChooseFocusedRow();
        else if (type == QEvent::FocusOut)
            NotifySelectionChanged();
        else if (type == QEvent::KeyPress && IsSearchKey(*static_cast<QKeyEvent*>(event)))
            MoveCurrentToCodeColumn();
        // The event still goes on to the grid, which then runs its own keyboard search from the
        // cell just made current.
        return TZVGetPatientFrame::eventFilter(watched, event);
    }
    if (watched == m_rdoPrevPatients || watched == m_rdoOpenPatients) {
        // A radio button reached by its mnemonic, such as Alt+O, gets the key release while Alt is
        // still held. The first row is then selected, so the list can be used without the mouse.
        if (type == QEvent::KeyRelease && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier) &&
            m_treeList->GetRowCount() > 0)
            m_treeList->SelectFirstRow();
        return TZVGetPatientFrame::eventFilter(watched, event);
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return TZVGetPatientFrame::eventFilter(watched, event);
    if (type == QEvent::FocusIn) {
        EditEntered(*edit);
    } else if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is swallowed only when it starts a search; with the button disabled it goes on to
        // the base class.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_btnSearch->isEnabled()) {
            m_btnSearch->click();
            return true;
        }
    } else if (type == QEvent::KeyRelease && edit == m_edtBirthDate) {
        // Handled on release, when the edit already contains the typed character.
        BirthDateKeyReleased(static_cast<QKeyEvent*>(event)->key());
    }
    return TZVGetPatientFrame::eventFilter(watched, event);
}

void TfrmPatientattributesGetPatient::FocusEdit(QLineEdit& edit)
{
    if (!CanFocus(edit))
        return;
    // Normally the FocusIn event reaches the event filter, which calls EditEntered. An edit that
    // already has the focus gets no new event, so the current choice is not cleared again.
    edit.setFocus(Qt::OtherFocusReason);
    // An inactive window gives the focus only once it is activated: enter the edit now.
    if (!edit.hasFocus())
        EditEntered(edit);
}

// Going into a search field gives up the chosen row, because the criteria about to be typed
// replace it. Name and birth date share one mode, so moving between them keeps both as criteria.
void TfrmPatientattributesGetPatient::EditEntered(const QLineEdit& edit)
{
    if (&edit == m_edtIDcode) {
        m_searchMode = kSearchByID;
        ClearChoice();
    } else {
        m_searchMode = kSearchByNameAndBirthDate;
        ClearChoice();
        UpdateBirthDateSearchState();
    }
    UpdateFieldStates();
}

void TfrmPatientattributesGetPatient::IDCodeChanged(const QString& text)
{
    // Set before the notification, since HasSelection depends on it.
    m_edited = true;
    NotifySelectionChanged();
    if (text.isEmpty()) {
        m_codeNumberDefinition.reset();
        // Hidden before ShowIDBox, which shows the image only while the edit contains text.
        m_imageViewer->hide();
        ShowIDBox(QString());
    } else if (m_edtIDcode->hasFocus()) {
        QString normalized;
        m_codeNumberDefinition = IdentifyCodeNumber(text, normalized);
    }
    UpdateFieldStates();
}

void TfrmPatientattributesGetPatient::NameChanged()
{
    m_edited = true;
    NotifySelectionChanged();
    UpdateFieldStates();
}

void TfrmPatientattributesGetPatient::BirthDateKeyReleased(int key)
{
    m_edited = true;
    NotifySelectionChanged();
    static constexpr int kEditingKeys[] = {Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Backspace};
    // ReadBirthDate rewrites the text and puts the cursor at the end, which would work against
    // someone moving left or deleting, so those keys skip it. Other keys trigger it from the sixth
    // character on.
    if (std::find(std::begin(kEditingKeys), std::end(kEditingKeys), key) == std::end(kEditingKeys) &&
        m_edtBirthDate->text().length() > 5)
        ReadBirthDate(m_edtBirthDate->text());
    UpdateFieldStates();
}

std::optional<TCodeNumberDefinition> TfrmPatientattributesGetPatient::IdentifyCodeNumber(const QString& text, QString& normalized)
{
    // The first definition that matches wins, so their order matters when a text fits more than
    // one. Each miss shows the number as unrecognised until a later match corrects it; with no
    // definitions loaded the box is left untouched.
    for (const TCodeNumberDefinition& definition : CodeNumbers().LoadedDefinitions()) {
        if (TPatCodeNumber::MatchDefinition(text, definition, normalized)) {
            ShowIDBox(definition.Name());
            return definition;
        }
        ShowIDBox(QString());
    }
    // Search passes this text on as the criterion, so a number that fits no definition must not
    // leave a partial result behind.
    normalized.clear();
    return std::nullopt;
}

void TfrmPatientattributesGetPatient::ShowIDBox(const QString& definitionName)
{
    if (!m_edtIDcode->text().isEmpty())
        m_imageViewer->show();
    // Button, picture and title belong to the search by id; in the other modes they must not be
    // changed from here.
    if (m_searchMode != kSearchByID)
        return;
    const bool recognised = !definitionName.isEmpty();
    m_btnSearch->setEnabled(recognised);
    m_imageViewer->setPixmap(ImageModule2().Common_Images16().GetPixmap(recognised ? kRecognisedImage : kUnrecognisedImage));
    m_zvGroupBox1->setTitle(recognised ? kSearchForCaption.arg(definitionName) : kPatientCaption);
}

// Besides returning the date it stores m_birthDateValid, which the search button depends on.
// Readable text is replaced by its short date form; unreadable text stays as typed and gives an
// invalid QDate.
QDate TfrmPatientattributesGetPatient::ReadBirthDate(const QString& text)
{
    QDate date;
    m_birthDateValid = TryStrToDateWhileTyping(text, date);
    if (m_birthDateValid) {
        m_edtBirthDate->setText(DateToShortStr(false, date.startOfDay()));
        m_edtBirthDate->end(false);
    }
    UpdateBirthDateSearchState();
    return m_birthDateValid ? date : QDate();
}

void TfrmPatientattributesGetPatient::UpdateBirthDateSearchState()
{
    if (m_searchMode != kSearchByNameAndBirthDate)
        return;
    // A birth date that has been entered must be readable, even if a name is there too; the name
    // decides only while the birth date is blank.
    m_btnSearch->setEnabled(IsBlank(*m_edtBirthDate) ? !IsBlank(*m_edtName) : m_birthDateValid);
}

void TfrmPatientattributesGetPatient::UpdateFieldStates()
{
    if (m_searchMode == kSearchByID) {
        // Without a recognised definition the title and button keep what ShowIDBox gave them.
        if (m_codeNumberDefinition) {
            const QString name = m_codeNumberDefinition->Name();
            m_zvGroupBox1->setTitle(kSearchForCaption.arg(name));
            m_btnSearch->setEnabled(!name.isEmpty());
        }
        SetFieldGreyed(*m_edtBirthDate, true);
        SetFieldGreyed(*m_edtName, true);
        SetFieldGreyed(*m_edtIDcode, false);
    } else if (m_searchMode == kSearchByNameAndBirthDate) {
        m_zvGroupBox1->setTitle(kPatientCaption);
        SetFieldGreyed(*m_edtBirthDate, false);
        SetFieldGreyed(*m_edtName, false);
        SetFieldGreyed(*m_edtIDcode, true);
    }
    // Comes after the mode handling because the edit with the focus has the last word on the
    // button. The parsed date is not needed, only whether the text can be read.
    if (!m_edtBirthDate->text().isEmpty() && m_edtBirthDate->hasFocus()) {
        QDate date;
        m_btnSearch->setEnabled(TryStrToDateFlexible(m_edtBirthDate->text(), date));
    } else if (!m_edtName->text().isEmpty() && m_edtName->hasFocus()) {
        m_btnSearch->setEnabled(true);
    }
    // The row limit and Refresh apply to searches only. They are not enabled again here; Search
    // does that after unchecking both buttons.
    if (m_rdoPrevPatients->isChecked() || m_rdoOpenPatients->isChecked()) {
        m_spinhits->setEnabled(false);
        m_btnRefresh->setEnabled(false);
    }
}

// Changes colours only. The edit stays enabled, so the user can click into a greyed field and
// switch the search mode that way. Only Base and Text are replaced, so greying twice gives the
// same result, and a default palette undoes it.
void TfrmPatientattributesGetPatient::SetFieldGreyed(QLineEdit& edit, bool greyed)
{
    if (!greyed) {
        edit.setPalette(QPalette());
        return;
    }
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Light));
    palette.setColor(QPalette::Text, palette.color(QPalette::Disabled, QPalette::WindowText));
    edit.setPalette(palette);
}

// --- Searching ---

void TfrmPatientattributesGetPatient::StartSearch()
{
    switch (m_searchMode) {
    case kSearchByID:
        Search(m_edtIDcode->text(), QString(), QString());
        break;
    case kSearchByBirthDate:
        Search(QString(), QString(), m_edtBirthDate->text());
        break;
    default:
        Search(QString(), m_edtName->text(), m_edtBirthDate->text());
        break;
    }
    // Follows Search, whose closing steps may enable the button. It stays off until a field is
    // entered or changed again.
    m_btnSearch->setEnabled(false);
    // Search may have rewritten the edits; clearing the flag lets HasSelection count the row
    // chosen from the new answer.
    m_edited = false;
}

void TfrmPatientattributesGetPatient::Search(const QString& codeText, const QString& name, const QString& birthDateText)
{
    // Without criteria nothing is asked, and the list shown stays.
    if (codeText.trimmed().isEmpty() && name.trimmed().isEmpty() && birthDateText.trimmed().isEmpty())
        return;
    QString codeNumber;
    if (!codeText.isEmpty())
        m_codeNumberDefinition = IdentifyCodeNumber(codeText, codeNumber);
    // Remains invalid when no birth date was given or it could not be read.
    QDate birthDate;
    if (!birthDateText.isEmpty())
        birthDate = ReadBirthDate(birthDateText);
    const int maxRows = MaxRows();

    TZVFrameData& frameData = SessionFrameData();
    DataSet rows;
    SearchPatients(rows, frameData.Facade(), codeNumber, name, birthDate, maxRows);
    ShowResultCaption(rows);
    // Must precede the row selection, which reads the radio state in ProposeRowCasebook, and
    // CloseSearch, where UpdateFieldStates would otherwise disable the row limit again.
    CheckRadio(nullptr);
    m_spinhits->setEnabled(true);
    m_btnRefresh->setEnabled(true);
    FillListFromSearch(rows);
    FocusSearchResult(rows.RecordCount());

    SearchOutcome outcome;
    outcome.rows = rows.RecordCount();
    // Follow-ups need a code number that matched a definition; a search by name or birth date ends
    // with its empty answer.
    if (outcome.rows == 0 && !codeNumber.isEmpty())
        RunFollowUps(codeNumber, outcome);
    CloseSearch(birthDate.isValid() || !codeNumber.isEmpty(), outcome);
    // Registering searches again, so it waits until this search is closed.
    if (outcome.registerDocument)
        RegisterAndFind(*outcome.registerDocument);
}

int TfrmPatientattributesGetPatient::MaxRows()
{
    // The default is written into the edit so the user sees the limit in use. An entered 0 is
    // passed on unchanged.
    if (IsBlank(*m_spinhits))
        m_spinhits->setText(QString::number(kDefaultMaxRows));
    return m_spinhits->text().toInt();
}

void TfrmPatientattributesGetPatient::ShowResultCaption(DataSet& rows)
{
    const int count = rows.RecordCount();
    int total = count;
    // The total is taken from the first row, and only when there are several. With 50 rows and a
    // total of 320 the title reads "50 patients rendered of total 320"; for none or one the count
    // is also the total.
    if (count > 1) {
        rows.First();
        total = rows.FieldByName(search::kTotalNumberOfPatients).AsInteger();
    }
    m_groupBox1->setTitle(QStringLiteral("  ") +
                          QStringLiteral("List of patients - %1 patients rendered of total %2").arg(count).arg(total) +
                          QStringLiteral("  "));
}

void TfrmPatientattributesGetPatient::FocusSearchResult(int rowCount)
{
    // A single hit is selected at once only if a journal type is already set. Without one no row
    // becomes current, and the user chooses it.
    if (rowCount > 1 || (rowCount == 1 && JournalTypeID() != -1))
        m_treeList->SetSelectedIndex(0);
    else
        ClearGridFocus();
}

void TfrmPatientattributesGetPatient::CloseSearch(bool hadCriteria, const SearchOutcome& outcome)
{
    const bool formerChosen = outcome.formerListShown && outcome.listResult != mrCancel;
    if (outcome.rows > 0) {
        m_found = !formerChosen;
        if (m_found && CanFocus(m_treeList->GetGrid()))
            m_treeList->GetGrid().setFocus(Qt::OtherFocusReason);
    } else if (hadCriteria) {
        m_found = false;
    }
    // Reads m_found, so it has to come after the branches that set it.
    UpdateRegisterButton(hadCriteria);
    if (!outcome.formerListShown)
        UpdateFieldStates();
}

// Tries former code numbers first. If none is found, each definition matching the number may yield
// a birth date, and the first date that leads to an open list ends the loop. outcome.rows is
// overwritten at each stage.
void TfrmPatientattributesGetPatient::RunFollowUps(const QString& codeNumber, SearchOutcome& outcome)
{
    TZVFrameData& frameData = SessionFrameData();
    DataSet former;
    CallInto(former, frameData.Facade(), GetPatientFacade::FindByFormerCodeNumber, codeNumber);
    outcome.rows = former.RecordCount();
    if (outcome.rows > 0) {
        outcome.formerListShown = true;
        ShowPatientList(former, RegisterDocumentFor(codeNumber), codeNumber, kHistoric,
                        QStringLiteral("&List of patients - (%1) patients has previously been identified by this Patient ID")
                            .arg(outcome.rows),
                        outcome);
        return;
    }
    for (const TCodeNumberDefinition& definition : CodeNumbers().LoadedDefinitions()) {
        QString normalized;
        QDate birthDate;
        // One number can match several definitions; those that give no valid birth date are passed
        // over.
        if (!TPatCodeNumber::MatchDefinition(codeNumber, definition, normalized) ||
            !TPatCodeNumber::BirthDate(definition, normalized, birthDate) || !birthDate.isValid())
            continue;
        if (FollowUpByBirthDate(codeNumber, birthDate, outcome))
            return;
    }
}

// Returns whether a list was shown. False means no patient has this birth date and the register is
// not available, so the next definition gets its turn.
bool TfrmPatientattributesGetPatient::FollowUpByBirthDate(const QString& codeNumber, const QDate& birthDate,
                                                          SearchOutcome& outcome)
{
    TZVFrameData& frameData = SessionFrameData();
    DataSet sameDay;
    CallInto(sameDay, frameData.Facade(), GetPatientFacade::FindByBirthDate, birthDate);
    outcome.rows = sameDay.RecordCount();
    if (outcome.rows > 0) {
        ShowPatientList(sameDay, RegisterDocumentFor(codeNumber), codeNumber, kBirthDate,
                        QStringLiteral("&List of patients - No patient was found. (%1) patients has the same birth "
                                       "date as the patient you searched for")
                            .arg(outcome.rows),
                        outcome);
        return true;
    }
    if (!FacadeProxy::Call(frameData.Facade(), GetPatientFacade::IsRegisterAvailable))
        return false;
    // Opens with no rows and without a text of its own, only to offer the registration. The
    // availability has just been checked, so RegisterDocumentFor is not needed here.
    ShowPatientList(sameDay, GetRegisterPatientDocument(codeNumber), codeNumber, kBirthDate, QString(), outcome);
    return true;
}

OptionalPatientAttributes TfrmPatientattributesGetPatient::RegisterDocumentFor(const QString& codeNumber)
{
    TZVFrameData& frameData = SessionFrameData();
    // Without the register there is no document, and the list opens without one.
    if (!FacadeProxy::Call(frameData.Facade(), GetPatientFacade::IsRegisterAvailable))
        return std::nullopt;
    return GetRegisterPatientDocument(codeNumber);
}

void TfrmPatientattributesGetPatient::ShowPatientList(DataSet& rows, const OptionalPatientAttributes& document,
                                                      const QString& codeNumber, const QString& kind, const QString& listText,
                                                      SearchOutcome& outcome)
{
    TZVFrameData& frameData = SessionFrameData();
    TZVPatientList list(this);
    list.SetSearchParameter(codeNumber);
    list.SetPresetJournalTypeID(PresetJournalTypeID());
    // The list gets a pointer to the caller's data set, which is alive until exec returns.
    list.SetPatientRows(&rows);
    list.SetRegisterDocument(document);
    if (!listText.isEmpty())
        list.SetListText(listText);
    list.SetShowCasebook(true);
    list.SetKind(kind);
    list.SetShowRegister(FacadeProxy::Call(frameData.Facade(), GetPatientFacade::IsRegisterAvailable));
    list.SetPage(this);
    outcome.listResult = list.exec();
    TakePatientListResult(list, outcome);
}

void TfrmPatientattributesGetPatient::TakePatientListResult(const TZVPatientList& list, SearchOutcome& outcome)
{
    switch (outcome.listResult) {
    case mrOk:
        // The chosen patient has to be a row of this page before AcceptSelection, and the journal
        // type is proposed in between so that both are in place when the selection is accepted.
        ReplaceListWithRow(list.SelectedPatientID(), QString(), QString());
        ProposeJournalType(list.ChosenJournalTypeID());
        AcceptSelection(true);
        break;
    case kPatientListRegisterNew:
        // Only kept in the outcome. Search registers the patient after CloseSearch, because
        // registering starts a new search.
        outcome.registerDocument = NewPatientDocument(list.SearchParameter());
        break;
    case kPatientListRegister:
        outcome.registerDocument = list.RegisterDocument();
        break;
    default:
        break;
    }
}

PatientAttributes::TXMLPatientAttributes TfrmPatientattributesGetPatient::NewPatientDocument(const QString& codeNumber) const
{
    // A document from outside is used as it is; the code number searched for goes only into a new
    // one.
    if (PatientAttributes())
        return *PatientAttributes();
    PatientAttributes::TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    document.Patient().SetCodeNumber(codeNumber);
    return document;
}

void TfrmPatientattributesGetPatient::ProposeJournalType(int journalTypeID)
{
    if (journalTypeID == JournalTypeID())
        return;
    SetProposesJournalType(true);
    SetJournalType(journalTypeID);
    NotifySelectionChanged();
}

void TfrmPatientattributesGetPatient::UpdateRegisterButton(bool hadCriteria)
{
    // In the id mode registering is offered only after a search that had criteria and found
    // nothing. In the combined mode it is offered whatever the result.
    m_btnRegNewPat->setEnabled((hadCriteria && !m_found && m_searchMode == kSearchByID) ||
                               m_searchMode == kSearchByNameAndBirthDate);
    if (m_found)
        return;
    // After a search without a hit the focus goes to registering, or back to the id edit when the
    // button is disabled; entering that edit switches to the id mode.
    if (CanFocus(*m_btnRegNewPat))
        m_btnRegNewPat->setFocus(Qt::OtherFocusReason);
    else
        FocusEdit(*m_edtIDcode);
}

std::optional<int> TfrmPatientattributesGetPatient::RegisterNewPatient(const PatientAttributes::TXMLPatientAttributes& document)
{
    TRegNewPatient registration;
    registration.SetPatientAttributes(document);
    if (!registration.Execute())
        return std::nullopt;
    return registration.PatientID;
}

void TfrmPatientattributesGetPatient::RegisterAndFind(const PatientAttributes::TXMLPatientAttributes& document)
{
    const std::optional<int> patientID = RegisterNewPatient(document);
    if (!patientID)
        return;
    // Repeats the search with the fields as they stand, so that the new patient appears among the
    // results, then moves to the new row.
    StartSearch();
    FocusRowOfPatient(*patientID);
}

void TfrmPatientattributesGetPatient::btnRegNewPatClick()
{
    PatientAttributes::TXMLPatientAttributes document = PatientAttributes() ? *PatientAttributes()
                                                                            : PatientAttributes::NewPatientAttributes();
    // The setters below act on this object, but RegisterNewPatient receives the document, so they
    // have to write through to it.
    PatientAttributes::TXMLPatient patient = document.Patient();
    // Only fields of the current mode go into the registration; greyed ones may still contain
    // older text. A birth date that cannot be read is left out.
    if (m_searchMode == kSearchByID) {
        if (!m_edtIDcode->text().isEmpty())
            patient.SetCodeNumber(m_edtIDcode->text());
    } else if (m_searchMode == kSearchByNameAndBirthDate) {
        if (!m_edtName->text().isEmpty())
            patient.SetName(m_edtName->text());
        QDate birthDate;
        if (!m_edtBirthDate->text().isEmpty() && TryStrToDateFlexible(m_edtBirthDate->text(), birthDate))
            patient.SetBirthDate(birthDate);
    }
    const std::optional<int> patientID = RegisterNewPatient(document);
    if (!patientID)
        return;
    // Cleared before the row is added: clearing marks the page as edited, and reading the new row
    // afterwards lifts that mark. The other way round HasSelection would stay false.
    m_edtIDcode->clear();
    m_edtBirthDate->clear();
    m_edtName->clear();
    const TZVPerson person = SessionFrameData().GetPatientPerson(*patientID);
    ReplaceListWithRow(*patientID, person.GetDisplayCodeNumber(), person.Name());
    m_btnRegNewPat->setEnabled(false);
    m_treeList->SelectFirstRow();
}

TPatCodeNumber& TfrmPatientattributesGetPatient::CodeNumbers()
{
    auto* module = qobject_cast<TZVPatientattributes2Data*>(DataModule());
    // A missing module and one of another type both end here, because qobject_cast gives null for
    // each.
    if (!module)
        throw Exception(QStringLiteral("The patient search page is not bound to the patient attributes module"));
    return module->CodeNumbers();
}

} // namespace qor
