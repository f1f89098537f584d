/*
 * Keeps a list of patients beside a card that shows one of them, and tells its owner through
 * callbacks when either changes. List entries carry the patient id as user data, and the id on the
 * card is held apart from them, so a selection can be compared with the card before a record is
 * loaded. Clicks, key presses and removals end in ShowSelected, which loads, clears or merely
 * reports. Row changes made by the code raise a flag that keeps the row handler quiet. Between
 * BeginLoad and EndLoad, AddPatient only lists.
 */
#include "ufrmPatientCards.h"

#include "MessageDialogs.h"
#include "PatientFinder.h"
#include "UZVAddressCard.h"
#include "UserFramesetSettings.h"
#include "ZVFrameData.h"

#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>

namespace qor {

namespace {

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kListWidth = 156;
constexpr int kMargin = 3;
constexpr int kGap = 6;
constexpr int kMinimumHeight = 100;
constexpr QSize kDesignedSize(368, kMinimumHeight);

} // namespace

TfrmPatientCards::TfrmPatientCards(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frmPatientCards"));
    setFocusPolicy(Qt::TabFocus);
    BuildControls();
    resize(kDesignedSize);
    // The frame is still hidden, so no resize event has come yet and the controls must be placed
    // by hand.
    PlaceControls();
    InitPatientAddressCard(*m_card);
    UpdateButtons();
}

// Must run before the frame is resized or asked for its size hint, since both use these pointers.
// The frame is the parent of the widgets and deletes them.
void TfrmPatientCards::BuildControls()
{
    m_card = new TZVPatientAddressCard(this);
    m_card->setObjectName(QStringLiteral("PatientCard1"));
    m_card->SetPadding(10);
    m_card->SetBorderStyle(TZVBorderStyle::bsRoundRect);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstPatients"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_list, &QListWidget::itemClicked, this, [this] { lstPatientsClick(); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { OnCurrentRowChanged(); });
    // Two filters are needed: mouse presses arrive at the viewport, key presses at the list
    // itself.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);

    m_btnAdd = new QPushButton(QStringLiteral("Add"), this);
    m_btnAdd->setObjectName(QStringLiteral("btnAddPatient"));
    connect(m_btnAdd, &QPushButton::clicked, this, [this] { btnAddPatientClick(); });

    m_btnRemove = new QPushButton(QStringLiteral("Remove"), this);
    m_btnRemove->setObjectName(QStringLiteral("btnRemove"));
    connect(m_btnRemove, &QPushButton::clicked, this, [this] { btnRemoveClick(); });
}

void TfrmPatientCards::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    PlaceControls();
}

QSize TfrmPatientCards::minimumSizeHint() const
{
    return {kMargin + m_card->minimumSizeHint().width() + kGap + kListWidth + kMargin, kMinimumHeight};
}

QSize TfrmPatientCards::sizeHint() const
{
    // Grows past the designed width once the card needs more than 200 pixels: a card of 250 gives
    // 3 + 250 + 6 + 156 + 3 = 418.
    return minimumSizeHint().expandedTo(kDesignedSize);
}

// The card follows every side; list and buttons keep to the right, the buttons to the bottom.
void TfrmPatientCards::PlaceControls()
{
    // At the designed 368 by 100 the list starts at 209 and the buttons at 71, which leaves a card
    // 200 wide and a list 64 high.
    const int listLeft = width() - kMargin - kListWidth;
    const int buttonTop = height() - 4 - kButtonHeight;
    m_card->setGeometry(kMargin, 2, listLeft - kGap - kMargin, height() - 2);
    m_list->setGeometry(listLeft, 1, kListWidth, buttonTop - kGap - 1);
    m_btnAdd->setGeometry(listLeft, buttonTop, kButtonWidth, kButtonHeight);
    m_btnRemove->setGeometry(width() - kMargin - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
}

int TfrmPatientCards::AddPatient(int patientId, const QString& name)
{
    if (patientId == -1 || IndexOfPatient(patientId) >= 0)
        return -1;
    QString shownName = name;
    if (shownName.isEmpty()) {
        const TZVPatient patient = SessionFrameData().GetPatient(patientId);
        shownName = patient.Name();
        if (shownName.isEmpty())
            return -1;
        // The record is at hand, so it is shown right away and ShowSelected below need not load it
        // again. Handlers of the shown event run before the patient is in the list.
        if (!m_suspended)
            ShowPatient(patient, patientId);
    }
    auto* item = new QListWidgetItem(shownName);
    item->setData(Qt::UserRole, patientId);
    {
        const QScopedValueRollback inCode(m_selectingInCode, true);
        m_list->addItem(item);
    }
    const int index = m_list->count() - 1;
    if (m_suspended)
        return index;
    SelectIndex(index);
    ShowSelected();
    // The deceased flag is read from the card, so it counts only if the card still holds this
    // patient after the handlers have run.
    if (m_shownPatientID == patientId && m_card->Deceased())
        ShowMessageDlg(QStringLiteral("The patient %1 has deceased.").arg(shownName), MsgDlgType::mtWarning, mbOK);
    return index;
}

void TfrmPatientCards::btnAddPatientClick()
{
    const int patientId = ChooseOnePatientID(true);
    // Zero means that no patient was chosen.
    if (!patientId)
        return;
    const int index = AddPatient(patientId, QString());
    if (index == -1) {
        ShowMessageDlg(QStringLiteral("The patient is already in the list."), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // Outside loading AddPatient has done this already. The repeat finds the patient on the card,
    // so it raises the same-patient event again, ahead of the added event.
    SelectIndex(index);
    ShowSelected();
    Raise(m_onPatientAdded, patientId);
    UpdateButtons();
}

void TfrmPatientCards::btnRemoveClick()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    // Raised while the entry still exists, so a handler can look the patient up in the list.
    Raise(m_onPatientRemoved, PatientIDAt(index));
    RemoveAt(index);
    Raise(m_onPatientRemoved, -1);
    m_list->setFocus();
    UpdateButtons();
    // Nothing is selected now, so this shows the first remaining patient or clears the card.
    ShowSelected();
    UpdateButtons();
}

void TfrmPatientCards::lstPatientsClick()
{
    ShowSelected();
    UpdateButtons();
}

void TfrmPatientCards::Clear()
{
    // Runs backwards so that a removal does not shift the entries still to come.
    for (int index = m_list->count() - 1; index >= 0; --index) {
        Raise(m_onPatientCleared, PatientIDAt(index));
        RemoveAt(index);
    }
    Raise(m_onPatientRemoved, -1);
    UpdateButtons();
    ShowSelected();
    UpdateButtons();
}

bool TfrmPatientCards::HasSeveralPatients() const
{
    return m_list->count() > 1;
}

int TfrmPatientCards::IndexOfPatient(int patientId) const
{
    for (int index = 0; index < m_list->count(); ++index)
        if (PatientIDAt(index) == patientId)
            return index;
    return -1;
}

int TfrmPatientCards::PatientCount() const
{
    return m_list->count();
}

// The index must be that of an existing entry, as item() gives null for others.
int TfrmPatientCards::PatientIDAt(int index) const
{
    return m_list->item(index)->data(Qt::UserRole).toInt();
}

int TfrmPatientCards::SelectedIndex() const
{
    const int row = m_list->currentRow();
    // A row can be current without being selected, so both are required.
    return row >= 0 && m_list->item(row)->isSelected() ? row : -1;
}

void TfrmPatientCards::SetEditable(bool editable)
{
    if (m_editable == editable)
        return;
    m_editable = editable;
    UpdateButtons();
}

void TfrmPatientCards::SetCanAdd(bool canAdd)
{
    m_canAdd = canAdd;
    UpdateButtons();
}

void TfrmPatientCards::UpdateButtons()
{
    m_btnRemove->setEnabled(m_editable && SelectedIndex() >= 0);
    m_btnAdd->setEnabled(m_editable && m_canAdd);
}

void TfrmPatientCards::BeginLoad()
{
    m_suspended = true;
}

void TfrmPatientCards::EndLoad()
{
    // Drops any selection made during loading, so that ShowSelected falls back to the first entry.
    // The flag has to go down before that call, which does nothing while suspended.
    SelectIndex(-1);
    m_suspended = false;
    ShowSelected();
}

void TfrmPatientCards::ShowSelected()
{
    if (m_suspended)
        return;
    // With entries in the list none stays unselected here, so a cleared selection lasts only until
    // the next call.
    if (SelectedIndex() < 0 && m_list->count() > 0)
        SelectIndex(0);
    // Remove follows the selection made here too, also when no handler updates the buttons.
    UpdateButtons();
    const int index = SelectedIndex();
    if (index < 0) {
        m_card->ClearLines();
        m_shownPatientID = -1;
        Raise(m_onPatientShown, -1);
        return;
    }
    const int patientId = PatientIDAt(index);
    if (patientId != m_shownPatientID)
        ShowPatient(SessionFrameData().GetPatient(patientId), patientId);
    else
        Raise(m_onSamePatientSelected, patientId);
}

void TfrmPatientCards::ShowPatient(const TZVPatient& patient, int patientId)
{
    // Set before the event, so a handler that asks for the shown patient gets the new one.
    m_shownPatientID = patientId;
    FillPatientAddressCard(*m_card, patient);
    // The size hint depends on the lines now on the card, and a surrounding layout has to ask for
    // it again.
    updateGeometry();
    Raise(m_onPatientShown, patientId);
}

QString TfrmPatientCards::GetShownPatientName() const
{
    return m_card->GetPatientName();
}

void TfrmPatientCards::Raise(const TPatientCardsEvent& handler, int patientId)
{
    if (handler)
        handler(*this, patientId);
}

void TfrmPatientCards::SelectFirstPatient()
{
    if (PatientCount() == 0)
        return;
    SelectIndex(0);
    UpdateButtons();
}

void TfrmPatientCards::ClearSelection()
{
    SelectIndex(-1);
    UpdateButtons();
}

bool TfrmPatientCards::FocusAddButton()
{
    if (!m_btnAdd->isEnabled() || !m_btnAdd->isVisibleTo(this))
        return false;
    m_btnAdd->setFocus();
    return true;
}

// Moves the selection without touching the card or raising events; callers that want the patient
// shown call ShowSelected afterwards. A negative index selects nothing.
void TfrmPatientCards::SelectIndex(int index)
{
    const QScopedValueRollback inCode(m_selectingInCode, true);
    if (index < 0) {
        m_list->setCurrentRow(-1);
        m_list->clearSelection();
    } else {
        m_list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
}

// The list moves the current row on to a neighbour; here a removal leaves nothing selected.
void TfrmPatientCards::RemoveAt(int index)
{
    const QScopedValueRollback inCode(m_selectingInCode, true);
    // takeItem hands the entry over to the caller, who must delete it.
    delete m_list->takeItem(index);
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
}

// Selection by keyboard; a mouse click comes as itemClicked once the button is released.
void TfrmPatientCards::OnCurrentRowChanged()
{
    if (m_selectingInCode || m_selectingByMouse)
        return;
    lstPatientsClick();
}

bool TfrmPatientCards::eventFilter(QObject* watched, QEvent* event)
{
    // The mark outlasts the click and ends only with a key press in the list. The event itself
    // goes on as usual.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress)
        m_selectingByMouse = true;
    else if (watched == m_list && event->type() == QEvent::KeyPress)
        m_selectingByMouse = false;
    return QFrame::eventFilter(watched, event);
}

} // namespace qor
