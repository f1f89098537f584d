#pragma once

#include <QFrame>

#include <functional>

class QListWidget;
class QPushButton;

namespace qor {

class TZVPatient;
class TZVPatientAddressCard;

class TfrmPatientCards;
using TPatientCardsEvent = std::function<void(TfrmPatientCards& sender, int patientId)>;

// A list of patients with a patient card showing the selected one, and Add and Remove buttons.
// Owners keep their own data in step through the events.
class TfrmPatientCards : public QFrame {
    Q_OBJECT

public:
    explicit TfrmPatientCards(QWidget* parent = nullptr);

    // Lists the patient, -1 for none or one already listed. An empty name loads the patient (and,
    // unless loading, shows it); a patient that cannot be loaded is not added. Unless loading,
    // selects and shows the new entry, after a warning when the patient is deceased. The list
    // index, or -1 when nothing was added. Facade errors pass out.
    int AddPatient(int patientId, const QString& name);
    // Lets the user find a patient and adds it.
    void btnAddPatientClick();
    // Removes the selected patient.
    void btnRemoveClick();
    void lstPatientsClick();
    // Removes every patient.
    void Clear();

    bool HasSeveralPatients() const;
    int IndexOfPatient(int patientId) const;
    int PatientCount() const;
    int PatientIDAt(int index) const;
    // -1 when none is selected.
    int SelectedIndex() const;
    // Selects the first patient without showing it; nothing when the list is empty.
    void SelectFirstPatient();
    // Leaves no patient selected; the card keeps its patient and no event fires.
    void ClearSelection();
    // Gives the Add button the focus when it can take it; whether it did.
    bool FocusAddButton();

    bool Editable() const { return m_editable; }
    void SetEditable(bool editable);
    bool CanAdd() const { return m_canAdd; }
    void SetCanAdd(bool canAdd);
    void UpdateButtons();

    // Between these, added patients are neither shown nor selected; EndLoad shows the first.
    void BeginLoad();
    void EndLoad();
    bool Suspended() const { return m_suspended; }

    void ShowSelected();
    void ShowPatient(const TZVPatient& patient, int patientId);
    int ShownPatientID() const { return m_shownPatientID; }
    QString GetShownPatientName() const;
    TZVPatientAddressCard& PatientCard() const { return *m_card; }

    // After the card shows another patient; -1 when it was cleared.
    void SetOnPatientShown(TPatientCardsEvent handler) { m_onPatientShown = std::move(handler); }
    // Before a patient is removed, and once more with -1 after a removal or a clear.
    void SetOnPatientRemoved(TPatientCardsEvent handler) { m_onPatientRemoved = std::move(handler); }
    // For every patient Clear drops, before it is removed.
    void SetOnPatientCleared(TPatientCardsEvent handler) { m_onPatientCleared = std::move(handler); }
    // After the Add button added a patient.
    void SetOnPatientAdded(TPatientCardsEvent handler) { m_onPatientAdded = std::move(handler); }
    // A list click selected the patient the card shows already.
    void SetOnSamePatientSelected(TPatientCardsEvent handler) { m_onSamePatientSelected = std::move(handler); }

    // Room for the card to show the patient's lines whole beside the list.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void PlaceControls();
    void Raise(const TPatientCardsEvent& handler, int patientId);
    void SelectIndex(int index);
    void RemoveAt(int index);
    void OnCurrentRowChanged();

    bool m_editable = true;
    bool m_canAdd = true;
    bool m_suspended = false;
    bool m_selectingInCode = false;
    bool m_selectingByMouse = false;
    int m_shownPatientID = 0;
    TPatientCardsEvent m_onPatientShown;
    TPatientCardsEvent m_onPatientRemoved;
    TPatientCardsEvent m_onPatientCleared;
    TPatientCardsEvent m_onPatientAdded;
    TPatientCardsEvent m_onSamePatientSelected;

    QListWidget* m_list = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnRemove = nullptr;
    TZVPatientAddressCard* m_card = nullptr;
};

} // namespace qor
