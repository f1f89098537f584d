#pragma once

#include "DataRowLinks.h"
#include "ZVPatient.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace qor {

class TzvPlannerResource;

// The SMS reminder of one patient of an appointment.
struct TzvAppointmentSMSReminder {
    QString PhoneNumber;
    QString ReminderID;      // GUID text: the SMSReminderID of the patient row
    double DaysBefore = 1.0; // days before the appointment it is sent
    bool Active = false;     // it is to be sent
};

// An appointment being booked or edited: its patients (owned copies), the users and resources
// booked (the units cache's, not owned), its data-row links, each patient's SMS reminder, the
// link id of the booking, the reason and the to-do text.
class TzvAppointment {
public:
    TzvAppointment() = default;
    TzvAppointment(const TzvAppointment&) = delete;
    TzvAppointment& operator=(const TzvAppointment&) = delete;

    // Appends a copy; a patient that is one of the appointment's copies is not added again.
    void AddPatient(const TZVPatient& patient);
    int PatientCount() const { return int(m_patients.size()); }
    // Nullptr out of range.
    TZVPatient* GetPatient(int index) const;
    // -1 when absent.
    int IndexOfPatientID(int patientId) const;
    // Removes the copy with the patient's reminder; nothing for an object that is no copy.
    void RemovePatient(const TZVPatient* patient);
    void RemovePatientByID(int patientId);

    // Appends the resource when it is not listed yet, and selects it.
    void AddResource(TzvPlannerResource* resource);
    int ResourceCount() const { return int(m_resources.size()); }
    // Nullptr out of range.
    TzvPlannerResource* GetResource(int index) const;
    int IndexOfResource(const TzvPlannerResource* resource) const;
    // Keeps the selection on the resource that was selected (none when it was this one).
    void RemoveResource(const TzvPlannerResource* resource);
    void ClearResources();
    // The resource names in list order.
    QStringList ResourceNames() const;
    int SelectedIndex() const { return m_selectedIndex; }
    // Nullptr without a valid selection.
    TzvPlannerResource* SelectedResource() const;
    // Index when it is valid, else -1.
    void SetSelectedIndex(int index);

    void AddDataRowLink(const TZVDataRowLink& link) { m_links.push_back(link); }
    int DataRowLinkCount() const { return int(m_links.size()); }
    // Nullptr out of range.
    const TZVDataRowLink* GetDataRowLink(int index) const;
    void ClearDataRowLinks() { m_links.clear(); }

    // A new inactive reminder (one day before) stored under the patient id (-1: a patient not
    // known yet).
    TzvAppointmentSMSReminder* AddSMSReminder(int patientId);
    // The patient's reminder, made (with a new reminder id and the patient's mobile number) when
    // the patient has none.
    TzvAppointmentSMSReminder* GetSMSReminderForPatient(const TZVPatient& patient);
    // The patient's reminder unchanged when there is one; else the one made before the patient was
    // known, or a new one, either with Active set as given.
    TzvAppointmentSMSReminder* GetSMSReminder(int patientId, bool active);
    // Nullptr when none is stored under the patient id.
    TzvAppointmentSMSReminder* FindSMSReminder(int patientId) const;

    const QString& LinkID() const { return m_linkId; }
    void SetLinkID(const QString& text) { m_linkId = text; }

    QString ItemID; // empty for a new appointment
    QString Why;
    QString Todo;
    // Taken out of a series in the edit frame: deleted on the server when the booking is saved.
    bool Removed = false;

private:
    struct Reminder {
        QString key;
        std::unique_ptr<TzvAppointmentSMSReminder> reminder;
    };

    std::vector<std::unique_ptr<TZVPatient>> m_patients;
    std::vector<TzvPlannerResource*> m_resources;
    std::vector<TZVDataRowLink> m_links;
    std::vector<Reminder> m_reminders;
    QString m_linkId;
    int m_selectedIndex = -1;
};

// The appointments of one booking (a linked booking over several resources, or the occurrences
// of a series), with the series id and the current entry.
class TzvAppointments {
public:
    // Appends a new appointment and makes it current.
    TzvAppointment* Add();
    int Count() const { return int(m_items.size()); }
    // Nullptr out of range.
    TzvAppointment* GetAppointment(int index) const;
    // Nullptr when none has the item id.
    TzvAppointment* FindByItemID(const QString& itemId) const;
    // The only appointment, else the one at CurrentIndex, else nullptr.
    TzvAppointment* Current() const;
    int CurrentIndex() const { return m_currentIndex; }
    void SetCurrentIndex(int index) { m_currentIndex = index; }
    const QString& SerialID() const { return m_serialId; }
    void SetSerialID(const QString& text) { m_serialId = text; }

private:
    int m_currentIndex = -1;
    QString m_serialId;
    std::vector<std::unique_ptr<TzvAppointment>> m_items;
};

} // namespace qor
