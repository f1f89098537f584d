/*
 * Runs a modal dialog that offers patients from a caller-supplied data set, an optional entry from
 * an outside register and a choice of casebook, and reports the user's decision as a modal result.
 * The setters have to be called before the first show, because FormShow fills the lists once and
 * from then on the widgets hold the state. Selecting in one list clears the other, and every
 * selection change passes through UpdateButtons, which decides what may be pressed. Selecting a
 * patient also starts a timer whose tick fetches the patient's identity data and fills the sliding
 * preview.
 */
#include "ufrmPatientList.h"

#include "CodeNumberHandler.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "DateUtils.h"
#include "DialogService.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "GetPatientFacade.h"
#include "ImageModules.h"
#include "PanelHead.h"
#include "PatientAddressFields.h"
#include "PatTypes.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "Timer.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace identity = EditPatientFacade::Fields; // GetPatientIdentity
namespace search = GetPatientFacade::Fields;

// Indexes into Patient_List16, read through PatientListIcon. Birth date rows, the register entry
// and the preset casebook share image 0.
constexpr int kHistoricImage = 5;
constexpr int kBirthDateImage = 0;
constexpr int kRegisterImage = 0;
constexpr int kPresetCasebookImage = 0;
// These two index Common_Images16 instead, the list handed to the preview's head.
constexpr int kMaleImage = 32;
constexpr int kOtherSexImage = 33;
constexpr int kHeadColumns = 3;
constexpr int kPatientIdColumnWidth = 100;

const QString kHistoric = QStringLiteral("Historic");
const QString kDefaultListText = QStringLiteral("&List of patients");

QIcon PatientListIcon(int index)
{
    return ImageModule2().Patient_List16().GetIcon(index);
}

// Copies the whole image list in its own order, so that an index such as kMaleImage means the same
// icon in the copy as in the list.
QList<QIcon> CommonImages()
{
    const ImageList& list = ImageModule2().Common_Images16();
    QList<QIcon> icons;
    icons.reserve(list.Count());
    for (int index = 0; index < list.Count(); ++index)
        icons.append(list.GetIcon(index));
    return icons;
}

// The frame data's wait cursor while it lives.
class FrameDataWait {
public:
    explicit FrameDataWait(TZVFrameData& frameData) : m_frameData(frameData) { m_frameData.BeginWait(); }
    ~FrameDataWait() { m_frameData.EndWait(); }
    FrameDataWait(const FrameDataWait&) = delete;
    // Copying is ruled out because a second object would call EndWait again for a single
    // BeginWait.
    FrameDataWait& operator=(const FrameDataWait&) = delete;

private:
    TZVFrameData& m_frameData;
};

// A read-only report list with whole-row selection: "Patient ID" (100) and "Name" (the rest).
QTreeWidget* NewPatientListView(const QString& name, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("Patient ID"), QStringLiteral("Name")});
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setStretchLastSection(true);
    list->setColumnWidth(0, kPatientIdColumnWidth);
    return list;
}

// A field missing from the row and a field that is null both give an empty text, so callers test
// only for emptiness.
QString NonNullText(const DataSet& row, const QString& name)
{
    const Field* field = row.FindField(name);
    return field && !field->IsNull() ? field->AsString() : QString();
}

// 0 stands for a missing or null field, which is why the callers treat 0 as "no such reference"
// and skip the lookup.
int NonNullId(const DataSet& row, const QString& name)
{
    const Field* field = row.FindField(name);
    return field && !field->IsNull() ? field->AsInteger() : 0;
}

// The non-null parts of the address, joined by ", ".
QString AddressText(const DataSet& patient)
{
    namespace address = PatientAddressFields;
    QStringList present;
    for (const QLatin1StringView name : {address::kAddress1, address::kZipCode, address::kCity, address::kCountry}) {
        const QString part = NonNullText(patient, name);
        // Skipping empty parts avoids doubled separators: "Main Street 1", no zip code, "Oslo" and
        // no country give "Main Street 1, Oslo".
        if (!part.isEmpty())
            present.append(part);
    }
    return present.join(QStringLiteral(", "));
}

// The newest data of the user: the title and a blank when there is one, then the name.
QString DoctorText(TZVFrameData& frameData, int userId)
{
    const TZVPerson& doctor = frameData.GetUserByUserID(userId);
    return doctor.Title().isEmpty() ? doctor.Name() : doctor.Title() + u' ' + doctor.Name();
}

// The relation to the family doctor, the doctor's unit and the doctor; empty without a family
// doctor user or unit.
QString FamilyDoctorText(TZVFrameData& frameData, const DataSet& patient)
{
    const int userId = NonNullId(patient, identity::kFDUserID);
    const int unitId = NonNullId(patient, identity::kFDUnitID);
    if (userId == 0 && unitId == 0)
        return {};
    QString text;
    const int statusId = NonNullId(patient, identity::kFDStatus);
    // The term is looked up only for a non-zero status, and a null result leaves the text empty.
    // With the term "GP", the unit "North" and the doctor "Dr. Berg" the result is "GP North, Dr.
    // Berg".
    if (const TzvTerm* status = statusId != 0 ? frameData.GetTerm(statusId) : nullptr)
        text = status->termName;
    if (unitId != 0) {
        const QString unitName = frameData.GetUnit(unitId).name;
        if (!unitName.isEmpty())
            text += u' ' + unitName;
    }
    if (userId != 0) {
        const QString doctor = DoctorText(frameData, userId);
        if (!doctor.isEmpty())
            text += QStringLiteral(", ") + doctor;
    }
    return text;
}

// Gives -1 for an empty sex, the index ClearPreview also sets. "M" gives 32 and any other text
// gives 33; the comparison is case-sensitive.
int SexImage(const QString& sex)
{
    if (sex.isEmpty())
        return -1;
    return sex == QLatin1String("M") ? kMaleImage : kOtherSexImage;
}

} // namespace

// m_listText gets its default before BuildControls runs, since the list's label is created with
// it. The timer is created after the controls, so nothing done while building them may reach a
// handler that starts or stops it.
TZVPatientList::TZVPatientList(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVPatientList")), m_listText(kDefaultListText)
{
    setWindowTitle(QStringLiteral("Patient list"));
    setMinimumWidth(390);
    resize(545, 406);
    BuildControls();
    m_timerNodeChange = new Timer(this);
    m_timerNodeChange->setObjectName(QStringLiteral("TimerNodeChange"));
    m_timerNodeChange->SetInterval(kNodeChangeDelayMs);
    connect(m_timerNodeChange, &Timer::timeout, this, &TZVPatientList::TimerNodeChangeTimer);
}

TZVPatientList::~TZVPatientList() = default;

void TZVPatientList::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildTopPanel());
    layout->addWidget(BuildRegisterGroup());
    // The stretch of 1 gives the extra height to the patient group when the form grows.
    layout->addWidget(BuildPatientGroup(), 1);
    layout->addWidget(BuildButtonPanel());
}

QWidget* TZVPatientList::BuildTopPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label1 = new QLabel(panel);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_btnRegNew = new QPushButton(QStringLiteral("&Register new"), panel);
    m_btnRegNew->setObjectName(QStringLiteral("btnRegNew"));
    // Auto default is switched off on all four buttons of the form, because QDialog would
    // otherwise make one of them the default and Enter in a list would press it.
    m_btnRegNew->setAutoDefault(false);
    connect(m_btnRegNew, &QPushButton::clicked, this, [this] { done(kPatientListRegisterNew); });
    layout->addWidget(m_label1, 1);
    layout->addWidget(m_btnRegNew);
    return panel;
}

QWidget* TZVPatientList::BuildRegisterGroup()
{
    m_groupBox3 = new QGroupBox(QStringLiteral("&Patient register"), this);
    m_groupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* layout = new QHBoxLayout(m_groupBox3);
    m_listView2 = NewPatientListView(QStringLiteral("ListView2"), m_groupBox3);
    // The low height is enough because LoadRegisterEntry adds at most one row.
    m_listView2->setMaximumHeight(60);
    m_listView2->installEventFilter(this);
    connect(m_listView2, &QTreeWidget::itemSelectionChanged, this, &TZVPatientList::RegisterSelectionChanged);
    m_btnRegister = new QPushButton(QStringLiteral("R&egister"), m_groupBox3);
    m_btnRegister->setObjectName(QStringLiteral("btnRegister"));
    m_btnRegister->setAutoDefault(false);
    connect(m_btnRegister, &QPushButton::clicked, this, [this] { done(kPatientListRegister); });
    layout->addWidget(m_listView2, 1);
    layout->addWidget(m_btnRegister, 0, Qt::AlignTop);
    return m_groupBox3;
}

QWidget* TZVPatientList::BuildPatientGroup()
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* layout = new QVBoxLayout(group);

    m_listView1 = NewPatientListView(QStringLiteral("ListView1"), group);
    m_listView1->installEventFilter(this);
    connect(m_listView1, &QTreeWidget::itemSelectionChanged, this, &TZVPatientList::PatientSelectionChanged);
    connect(m_listView1, &QTreeWidget::itemDoubleClicked, this, &TZVPatientList::PatientDoubleClicked);

    m_lblList = new QLabel(m_listText, group);
    m_lblList->setObjectName(QStringLiteral("lblList"));
    m_lblList->setWordWrap(true);
    // The buddy makes the label's "&" shortcut move the focus to the list. That focus does not
    // come from the mouse, so eventFilter then selects the first patient if none is selected.
    m_lblList->setBuddy(m_listView1);

    auto* listViewPanel = new QWidget(group);
    listViewPanel->setObjectName(QStringLiteral("listViewPanel"));
    auto* listLayout = new QVBoxLayout(listViewPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    m_slide = new TZVPreViewSlide(listViewPanel);
    m_slide->setObjectName(QStringLiteral("ZVPreViewSlide1"));
    m_preview = new TfrmPreViewRich;
    m_preview->setObjectName(QStringLiteral("Preview"));
    m_slide->SetContent(m_preview);
    // The preview starts minimised, and the state signal is connected only afterwards.
    // PreviewStateChanged uses the timer, which does not exist yet at this point.
    m_slide->Button()->SetMiniMized(true);
    connect(m_slide, &TZVPreViewSlide::OnChangeState, this,
            [this](TZVPreViewSlide*, bool miniMized) { PreviewStateChanged(miniMized); });
    listLayout->addWidget(m_listView1, 1);
    listLayout->addWidget(m_slide);

    m_pnlCaseBook = new QWidget(group);
    m_pnlCaseBook->setObjectName(QStringLiteral("pnlCaseBook"));
    auto* caseBookLayout = new QVBoxLayout(m_pnlCaseBook);
    caseBookLayout->setContentsMargins(0, 0, 0, 0);
    auto* caseBookGroup = new QGroupBox(QStringLiteral("Casebook"), m_pnlCaseBook);
    auto* comboLayout = new QVBoxLayout(caseBookGroup);
    m_cmbCaseBook = new QComboBox(caseBookGroup);
    m_cmbCaseBook->setObjectName(QStringLiteral("cmbCaseBook"));
    connect(m_cmbCaseBook, &QComboBox::currentIndexChanged, this, &TZVPatientList::CaseBookChanged);
    comboLayout->addWidget(m_cmbCaseBook);
    caseBookLayout->addWidget(caseBookGroup);

    layout->addWidget(m_lblList);
    layout->addWidget(listViewPanel, 1);
    layout->addWidget(m_pnlCaseBook);
    return group;
}

QWidget* TZVPatientList::BuildButtonPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    m_btnOK = new QPushButton(QStringLiteral("&OK"), panel);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setAutoDefault(false);
    connect(m_btnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    m_btnCancel = new QPushButton(QStringLiteral("&Cancel"), panel);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setAutoDefault(false);
    connect(m_btnCancel, &QPushButton::clicked, this, &TZVPatientList::reject);
    layout->addWidget(m_btnOK);
    layout->addWidget(m_btnCancel);
    return panel;
}

// QDialog routes Escape and the window's close button here too, so each way of cancelling ends
// with mrCancel and not with QDialog's own rejected code.
void TZVPatientList::reject()
{
    done(mrCancel);
}

void TZVPatientList::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // A dialog gets a show event each time it is shown again. The flag limits loading to the first
    // one, so setters called later do not refill the lists.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// The three loads come before UpdateButtons, which looks at the selection, the casebook index and
// whether the register list has an entry. Focus goes to Cancel last, after the groups have been
// shown or hidden, and this leaves both lists without an automatic selection.
void TZVPatientList::FormShow()
{
    LoadCasebooks();
    LoadPatients();
    LoadRegisterEntry();
    UpdateButtons();
    m_label1->setText(QStringLiteral("Search parameter") + QStringLiteral(": ") + m_searchParameter);
    m_pnlCaseBook->setVisible(m_showCasebook);
    m_groupBox3->setVisible(m_showRegister);
    if (m_btnCancel->isEnabled() && m_btnCancel->isVisibleTo(this))
        m_btnCancel->setFocus(Qt::OtherFocusReason);
}

void TZVPatientList::LoadCasebooks()
{
    TZVFrameData& frameData = SessionFrameData();
    DataSet journalTypes;
    {
        // The inner block ends the wait as soon as the call returns, and the destructor ends it as
        // well when the call throws.
        const FrameDataWait wait(frameData);
        CallInto(journalTypes, frameData.Facade(), GetPatientFacade::GetJournalTypes, frameData.UnitID());
    }
    // Filling the combo box changes its current index, since Qt makes the first item added to an
    // empty one current. The signals are held back so that CaseBookChanged does not run for these
    // interim values.
    const QSignalBlocker blocker(m_cmbCaseBook);
    m_cmbCaseBook->clear();
    m_cmbCaseBook->addItem(QStringLiteral("[Patient administration]"), kPatientAdmJournalTypeId);
    for (journalTypes.First(); !journalTypes.Eof(); journalTypes.Next()) {
        m_cmbCaseBook->addItem(journalTypes.FieldByName(search::kJournalTypeName).AsString(),
                               journalTypes.FieldByName(search::kJournalTypeID).AsInteger());
    }
    // findData gives -1 when the preset is not among the casebooks. Setting that index clears the
    // automatic choice of the first item, so the user has to choose when a casebook is required.
    const int preset = m_cmbCaseBook->findData(m_presetJournalTypeID);
    if (preset >= 0)
        m_cmbCaseBook->setItemIcon(preset, PatientListIcon(kPresetCasebookImage));
    m_cmbCaseBook->setCurrentIndex(preset);
    // Called by hand because the blocker also swallowed the signal of the final index; without it
    // the chosen ID would not match the box.
    CaseBookChanged();
}

void TZVPatientList::LoadPatients()
{
    m_listView1->clear();
    // Any kind other than "Historic", an empty one included, is shown by birth date. Historic rows
    // keep the "Patient ID" heading and show the code number there.
    const bool historic = m_kind == kHistoric;
    if (!historic)
        m_listView1->headerItem()->setText(0, QStringLiteral("Birth date"));
    if (m_patientRows) {
        for (m_patientRows->First(); !m_patientRows->Eof(); m_patientRows->Next()) {
            auto* item = new QTreeWidgetItem(m_listView1);
            if (historic) {
                item->setIcon(0, PatientListIcon(kHistoricImage));
                item->setText(0, m_patientRows->FieldByName(search::kCodeNumber).AsString());
            } else {
                item->setIcon(0, PatientListIcon(kBirthDateImage));
                item->setText(0, DateToShortStr(false, m_patientRows->FieldByName(search::kBirthDate).AsDateTime()));
            }
            item->setText(1, m_patientRows->FieldByName(search::kName).AsString());
            // The ID travels with the row as user data of column 0, where PatientSelectionChanged
            // reads it back. The visible text is a code number or a date and cannot identify the
            // patient.
            item->setData(0, Qt::UserRole, m_patientRows->FieldByName(search::kPatientID).AsInteger());
        }
    }
    // Set again here because SetListText may have been called after the constructor created the
    // label.
    m_lblList->setText(m_listText);
}

void TZVPatientList::LoadRegisterEntry()
{
    m_listView2->clear();
    // Without a document the list stays empty, and UpdateButtons takes that as the sign to offer
    // "Register new".
    if (!m_registerDocument)
        return;
    const PatientAttributes::TXMLPatient patient = m_registerDocument->Patient();
    auto* item = new QTreeWidgetItem(m_listView2);
    item->setIcon(0, PatientListIcon(kRegisterImage));
    item->setText(0, patient.ChildText(QStringLiteral("CodeNumber")));
    item->setText(1, patient.ChildText(QStringLiteral("Name")));
}

void TZVPatientList::UpdateButtons()
{
    const bool patientSelected = !m_listView1->selectedItems().isEmpty();
    const bool casebookSelected = m_cmbCaseBook->currentIndex() >= 0;
    // With the casebook choice shown, a selected patient alone is not enough: at casebook index -1
    // OK stays disabled. With the choice hidden the casebook does not matter.
    m_btnOK->setEnabled(m_showCasebook ? casebookSelected && patientSelected : patientSelected);
    m_cmbCaseBook->setEnabled(patientSelected);
    // The register's entry replaces "Register new"; without one the register part is idle.
    const bool registerEntry = m_listView2->topLevelItemCount() > 0;
    m_btnRegister->setVisible(registerEntry);
    m_btnRegister->setEnabled(registerEntry && !m_listView2->selectedItems().isEmpty());
    m_btnRegNew->setVisible(!registerEntry);
    m_listView2->setEnabled(registerEntry);
}

// Keeps the chosen ID in step with the box, with -1 for no choice. The patient administration has
// its own negative ID, so callers must compare with -1 and not test for below zero.
void TZVPatientList::CaseBookChanged()
{
    m_chosenJournalTypeID = m_cmbCaseBook->currentIndex() >= 0 ? m_cmbCaseBook->currentData().toInt() : -1;
    UpdateButtons();
}

// Runs for user selections and also when RegisterSelectionChanged or a reload clears the list. An
// emptied selection resets the ID to -1, so a register entry and a patient ID are not reported
// together.
void TZVPatientList::PatientSelectionChanged()
{
    UpdateButtons();
    const QList<QTreeWidgetItem*> selected = m_listView1->selectedItems();
    if (selected.isEmpty()) {
        m_selectedPatientID = -1;
        ClearPreview();
        return;
    }
    m_selectedPatientID = selected.first()->data(0, Qt::UserRole).toInt();
    // The preview needs a facade call, so it is left to the timer. The tick reads the selection
    // afresh: if it has been cleared meanwhile, ShowPreview only empties the preview.
    m_timerNodeChange->Start(kNodeChangeDelayMs);
    // This triggers RegisterSelectionChanged, which finds its list empty of selections and leaves
    // this one alone, so the two handlers do not chase each other.
    m_listView2->clearSelection();
}

void TZVPatientList::RegisterSelectionChanged()
{
    UpdateButtons();
    if (!m_listView2->selectedItems().isEmpty())
        m_listView1->clearSelection();
}

bool TZVPatientList::eventFilter(QObject* watched, QEvent* event)
{
    // Everything but a mouse click counts, such as Tab, a shortcut or the window becoming active.
    // A click is left out because it selects the row under the pointer itself. The event type is
    // tested before the cast, which is valid only for focus events.
    if ((watched == m_listView1 || watched == m_listView2) && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
        ListEnteredByKeyboard(*static_cast<QTreeWidget*>(watched));
    return TZVStoredPosForm::eventFilter(watched, event);
}

void TZVPatientList::ListEnteredByKeyboard(QTreeWidget& list)
{
    if (list.topLevelItemCount() == 0 || !list.selectedItems().isEmpty())
        return;
    list.clearSelection();
    // Making the item current also selects it and so runs the selection handler. Tabbing into the
    // register list therefore drops the patient chosen in the other list.
    list.setCurrentItem(list.topLevelItem(0));
}

void TZVPatientList::PatientDoubleClicked()
{
    // Goes through the OK button so that a double click obeys the same conditions; with a required
    // casebook still missing it does nothing.
    if (m_selectedPatientID > 0 && m_btnOK->isEnabled())
        m_btnOK->click();
}

// Minimising stops a pending tick and empties the preview; opening it loads the current patient at
// once.
void TZVPatientList::PreviewStateChanged(bool miniMized)
{
    if (miniMized) {
        m_timerNodeChange->Stop();
        ClearPreview();
        return;
    }
    m_timerNodeChange->Start(kNodeChangeDelayMs);
    ShowPreview();
}

void TZVPatientList::TimerNodeChangeTimer()
{
    // Stopped first so that one selection leads to one load and the timer does not keep ticking.
    m_timerNodeChange->Stop();
    ShowPreview();
}

void TZVPatientList::ClearPreview()
{
    m_preview->Clear();
    m_preview->Head()->SetImageIndex(-1);
}

void TZVPatientList::ShowPreview()
{
    // Checked before the minimised state, so that a lost selection empties the preview even while
    // it is closed.
    if (m_listView1->selectedItems().isEmpty()) {
        ClearPreview();
        return;
    }
    if (m_slide->IsMiniMized())
        return;
    TZVFrameData& frameData = SessionFrameData();
    m_rowCounter = 0;
    const std::unique_ptr<DataSet> patient = FacadeProxy::Call(frameData.Facade(), EditPatientFacade::GetPatientIdentity,
                                                               m_selectedPatientID);
    // The patient may yield no row; the preview is then emptied so that it does not go on showing
    // the previous patient.
    if (patient->IsEmpty()) {
        ClearPreview();
        return;
    }
    patient->First();
    // HeaderCodeText reads these three members, so they must be filled before the head's columns
    // are set below.
    m_headerCodeNumberType = NonNullText(*patient, identity::kCodeNumberType);
    m_headerCodeNumber = NonNullText(*patient, identity::kCodeNumber).trimmed();
    const Field* birthDate = patient->FindField(identity::kBirthDate);
    m_headerBirthDate = birthDate ? DateToShortStr(false, birthDate->AsDateTime()) : QString();

    m_preview->BeginLoad();
    TZVPanelHead& head = *m_preview->Head();
    head.SetCols(kHeadColumns);
    head.SetImages(CommonImages());
    head.SetImageIndex(SexImage(NonNullText(*patient, identity::kSex)));
    head.GetColumn(0)->SetText(NonNullText(*patient, identity::kName));
    head.GetColumn(1)->SetText(HeaderCodeText());
    head.update();
    const QList<QPair<QString, QString>> rows{
        {QStringLiteral("Family doctor") + u':', FamilyDoctorText(frameData, *patient)},
        {QStringLiteral("Adress") + u':', AddressText(*patient)},
        {QStringLiteral("Telephone number") + u':', NonNullText(*patient, identity::kHomePhone)},
    };
    for (const auto& [caption, value] : rows) {
        // The counter advances only for rows that have a value, which leaves no gaps. Without a
        // family doctor, address and telephone number take rows 0 and 1, and the photo is given
        // row 2.
        if (!value.isEmpty())
            m_preview->SetTextRow(m_rowCounter++, caption, value);
    }
    if (m_page && m_page->ShowPictures())
        m_page->ShowPatientPhoto(m_rowCounter, m_selectedPatientID, *m_preview);
    m_preview->EndLoad();
}

// Only the type "C" shows the formatted code number; every other type, an empty one included,
// shows the birth date.
QString TZVPatientList::HeaderCodeText() const
{
    if (m_headerCodeNumberType != QLatin1String("C"))
        return m_headerBirthDate;
    return FormatCodeNumber(m_headerCodeNumber, m_headerCodeNumberType, QDateTime());
}

} // namespace qor
