#pragma once

#include "DataRowLinks.h"
#include "SPPlanItem.h"

#include <QDate>
#include <QFrame>
#include <QLocale>
#include <algorithm>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class IAppointmentPlannerData;
class TGrowingSplitter;
class TZVDropDownMonthCalendar;
class TZVPatient;
class TZVPlannerSource;
class TZVTimePicker;
class TZVUserCard;
class TfrmAttatchments;
class TfrmPatientCards;
class TzvAppointment;
class TzvAppointmentSMSReminder;
class TzvAppointments;
class TzvPlannerResource;

// What the details panel reaches of its edit frame: the appointments being edited, the private
// source with one plan item per appointment, the patient cache and the working date.
class IAppointmentPanelOwner {
public:
    virtual ~IAppointmentPanelOwner() = default;
    virtual TzvAppointments& Appointments() = 0;
    virtual TZVPlannerSource& PrivateSource() = 0;
    // The plan item of the current appointment; nullptr when none.
    virtual TSPPlanItem* CurrentPlanItem() = 0;
    // Nullptr for an id below 0 or a patient that cannot be loaded.
    virtual const TZVPatient* CachedPatient(int patientId) = 0;
    virtual QDate WorkingDate() const = 0;
};

// The left panel of the appointment edit frame: patients, participants, type, date, start,
// duration, flags, reason, planned procedures, linked attachments, the series grid, the SMS
// reminders and the free-slot search. Every change goes straight into the current appointment
// and its plan item; the edit frame saves.
class TfrmEditApointment : public QFrame {
    Q_OBJECT

public:
    using TParticipantEvent = std::function<void(TzvPlannerResource* participant)>;
    using TPatientEvent = std::function<void(const TZVPatient& patient)>;
    using TCommandEvent = std::function<void(QObject* sender, const QString& commandText)>;

    TfrmEditApointment(IAppointmentPanelOwner& owner, QWidget* parent = nullptr);
    ~TfrmEditApointment() override;

    void SetPlannerData(IAppointmentPlannerData* data);
    void LoadAppointments(bool applyTemplateLength);
    void FinishSetup();
    // Rereads the current plan item into the controls.
    void RefreshFromItem();
    // Writes the controls into the current plan item.
    void ApplyControls();
    void UpdatePatientControls();
    void SelectAppointment(const QString& itemId);
    void AddAttachmentLink(const QString& caption, const TZVDataRowLink* link);

    bool IsNew() const { return m_isNew; }
    void SetIsNew(bool value) { m_isNew = value; }
    bool Loaded() const { return m_loaded; }
    void SetLoaded(bool value) { m_loaded = value; }
    int CurrentUnitID() const { return m_currentUnitId; }

    int ParticipantCount() const;
    TzvPlannerResource* Participant(int index) const;
    int PatientCount() const;
    int PatientID(int index) const;
    QString WhyText() const;
    void SetWhyText(const QString& text);
    QString TodoText() const;
    bool IsPrivateChecked() const;
    bool NotifiedChecked() const;
    bool Repeats() const { return m_repeats; }

    void SetOnDetailsChanged(std::function<void()> handler) { m_onDetailsChanged = std::move(handler); }
    void SetOnParticipantSelected(TParticipantEvent handler) { m_onParticipantSelected = std::move(handler); }
    void SetOnPatientSelected(TPatientEvent handler) { m_onPatientSelected = std::move(handler); }
    void SetOnOpenCommand(TCommandEvent handler);
    // The memos and the event caption gain (true) or lose the focus.
    void SetOnTextFocus(std::function<void(bool entered)> handler) { m_onTextFocus = std::move(handler); }

    // Handlers of the controls, public for the frame and tests.
    void AppointmentChanged();
    void DateTimePicker1Change();
    void UpDwnDurationChangingEx(bool up);
    void cxMeDurationExit();
    void cxMeDurationPropertiesValidate();
    void AppDateChanged();
    void AppDateExit();
    void cboxAllDayClick();
    void cboxIsPrivateClick();
    void cboxNotifiedClick();
    void MemoWhyChange();
    void MemoTodoChange();
    void btnAddResourceClick();
    void btnRemoveResourceClick();
    void lstbResourcesClick();
    void AddParticipant(TzvPlannerResource* participant);

    // Series mode and its grid.
    void SetRepeats(bool on);
    void CheckBox2Click();
    void btnAddSequenceClick();
    void AddSequenceDates(const QList<QDate>& dates);
    void RemoveClick();
    // The appointment's row follows a new id (the server's, after saving).
    void AppointmentRenamed(const QString& oldId, const QString& newId);
    void MarkRowConflict(QTreeWidgetItem* row);

    // SMS reminders.
    int AddPatientWithReminder(const TZVPatient& patient, TzvAppointmentSMSReminder* reminder);
    void RebuildSMSGrid(TzvAppointment& appointment);
    void RecomputeNotifyTimes();
    void cxTreeList1Edited(QTreeWidgetItem* row);

    // The free-slot search.
    void Search(bool later, TDateTime from);
    void btnSearchClick();
    void btnFindAvalibleTimeSlotsClick();
    void btnBackInSearchListClick();
    void ListView1SelectItem(QTreeWidgetItem* row);
    void UpdateSearchButtons();

    TfrmAttatchments& AttachmentFrame() const;
    // The type combo's entries: index 0 is "<No type>".
    QComboBox* TypeCombo() const { return m_type; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Panel-internal updates: user edits are ignored while one runs.
    class Update {
    public:
        explicit Update(TfrmEditApointment& panel) : m_panel(panel) { ++m_panel.m_updateCount; }
        ~Update() { m_panel.m_updateCount = std::max(0, m_panel.m_updateCount - 1); }

    private:
        TfrmEditApointment& m_panel;
    };
    bool Idle() const { return m_updateCount == 0; }

    void BuildControls();
    void BuildTopPanel();
    void BuildTimePanel();
    void BuildSeriesPanel();
    // The series grid's type column edits with the entries of the type combo.
    void BindSeriesTypes();
    void BuildPages();
    void BindPatientEvents();
    void DetailsChanged();
    void DecideSMSTab(int unitId);
    void ShowParticipantCard(TzvPlannerResource* participant);
    void SelectType(const TSPPlanItem& item);
    // A type the list lacks (one no longer offered for new bookings) joins it, so the item keeps it.
    void OfferTypeOf(const TSPPlanItem& item);
    void ApplyTemplateSlot(bool applyTemplateLength);
    void SetStartPicker(TDateTime start);
    TDateTime PickerStart() const;
    // The duration text as a day fraction; -1 for invalid text.
    TDateTime DurationOfText(const QString& text) const;
    TzvPlannerResource* SelectedParticipant() const;
    void SelectParticipantRow(int row);
    void RepaintParticipants();
    QList<TzvAppointment*> CheckedAppointments() const;
    void PatientAdded(int patientId);
    void PatientRemoving(int patientId);
    void PatientSelected(int patientId);
    void RemoveSMSRows(int patientId);
    void AttachmentsPasted();
    void AttachmentDeleted();
    void RebuildLinksFromTree(TzvAppointment& appointment, int skippedIndex);
    void CheckReminder(TzvAppointment& appointment, const TZVPatient& patient);
    void LayoutInfoPage();
    // The name column takes half the width the send and reminder-date columns leave, the number
    // column the rest less 2 pixels.
    void LayoutSMSColumns();

    // Series grid.
    QTreeWidgetItem* AddSeriesRow(TzvAppointment& appointment);
    void AddSeriesRowForAppointment(TzvAppointment& appointment);
    void FillSeriesRowFromItem(QTreeWidgetItem* row, const TSPPlanItem& item);
    // The row's date, start, duration and conflict mark from the item.
    void ShowItemTimesInRow(QTreeWidgetItem* row, const TSPPlanItem& item);
    QTreeWidgetItem* SeriesRowOf(const QString& itemId) const;
    bool RowCheckedByDefault(const TzvAppointment& appointment, const QDate& date) const;
    void SortSeriesRows();
    // A row taking the focus is checked and shows its appointment.
    void SeriesFocusChanged();
    void RefreshSeriesFromItem(const TSPPlanItem& item);
    void ApplySeriesRow(TSPPlanItem& item);
    // The type of the type combo's entry; "<No type>" (entry 0) or an unknown code clears it.
    void ApplyTypeEntry(TSPPlanItem& item, int entry) const;
    // The splitter below the middle panel moves in series mode only.
    void ShowSplitter(bool on);
    void UpdateSeriesColumns();
    void TakeRowTimes(QTreeWidgetItem* row, TSPPlanItem& item) const;
    void AddSMSRow(const TZVPatient& patient, const TzvAppointmentSMSReminder& reminder, const QDateTime& notify, bool send,
                   const QString& number);

    // Search.

    IAppointmentPanelOwner& m_owner;
    IAppointmentPlannerData* m_plannerData = nullptr;
    bool m_isNew = false;
    bool m_loaded = false;
    QLocale m_timeFormat;
    int m_currentUnitId = -1;
    int m_selectedParticipantId = -1;
    int m_updateCount = 0;
    int m_searchBusy = 0;
    bool m_repeats = false;

    std::function<void()> m_onDetailsChanged;
    TParticipantEvent m_onParticipantSelected;
    TPatientEvent m_onPatientSelected;
    std::function<void(bool)> m_onTextFocus;

    TfrmPatientCards* m_patients = nullptr;
    QListWidget* m_participants = nullptr;
    QPushButton* m_addResource = nullptr;
    QPushButton* m_removeResource = nullptr;
    TZVUserCard* m_userCard = nullptr;
    QCheckBox* m_notified = nullptr;
    QCheckBox* m_private = nullptr;
    QCheckBox* m_allDay = nullptr;
    QCheckBox* m_repeatsBox = nullptr;
    QFrame* m_middle = nullptr;
    TGrowingSplitter* m_splitter = nullptr;
    QFrame* m_seriesPanel = nullptr;
    QTreeWidget* m_series = nullptr;
    QPushButton* m_removeRow = nullptr;
    QPushButton* m_addSequence = nullptr;
    QFrame* m_timePanel = nullptr;
    QLabel* m_typeLabel = nullptr;
    QComboBox* m_type = nullptr;
    QLabel* m_eventLabel = nullptr;
    QLineEdit* m_eventCaption = nullptr;
    TZVDropDownMonthCalendar* m_date = nullptr;
    QLabel* m_startLabel = nullptr;
    TZVTimePicker* m_start = nullptr;
    QLabel* m_durationLabel = nullptr;
    QLineEdit* m_duration = nullptr;
    QFrame* m_durationButtons = nullptr;
    QTabWidget* m_pages = nullptr;
    QWidget* m_infoPage = nullptr;
    QLabel* m_todoLabel = nullptr;
    QPlainTextEdit* m_why = nullptr;
    QPlainTextEdit* m_todo = nullptr;
    QWidget* m_attachmentPage = nullptr;
    TfrmAttatchments* m_attachments = nullptr;
    QWidget* m_smsPage = nullptr;
    QTreeWidget* m_sms = nullptr;
    QWidget* m_searchPage = nullptr;
    QPushButton* m_search = nullptr;
    QTreeWidget* m_results = nullptr;
    QPushButton* m_earlier = nullptr;
    QPushButton* m_later = nullptr;
};

} // namespace qor
