/*
 * Holds the appointments being edited, with their patients, resources, row links and SMS
 * reminders. Patients are copied and owned by the appointment, while resources are plain pointers
 * that it drops without deleting. Reminders are tied to patients by the patient id as text, so
 * removing a patient also removes its reminders. Lookups by index give null when out of range, and
 * the methods build on this by passing -1 along for "not found".
 */
#include "ZVAppointments.h"

#include "PlannerIds.h"
#include "ZVUnitsCache.h"

#include <algorithm>

namespace qor {

void TzvAppointment::AddPatient(const TZVPatient& patient)
{
    // Compares addresses, not ids: passing one of the appointment's own copies does nothing, but a
    // different object with the same id is added as a further copy.
    const bool isCopy = std::any_of(m_patients.begin(), m_patients.end(),
                                    [&](const auto& copy) { return copy.get() == &patient; });
    if (isCopy)
        return;
    auto copy = std::make_unique<TZVPatient>();
    copy->Assign(patient);
    m_patients.push_back(std::move(copy));
}

TZVPatient* TzvAppointment::GetPatient(int index) const
{
    return index >= 0 && index < PatientCount() ? m_patients[size_t(index)].get() : nullptr;
}

int TzvAppointment::IndexOfPatientID(int patientId) const
{
    for (int i = 0; i < PatientCount(); ++i)
        if (m_patients[size_t(i)]->ID() == patientId)
            return i;
    return -1;
}

void TzvAppointment::RemovePatient(const TZVPatient* patient)
{
    const auto copy = std::find_if(m_patients.begin(), m_patients.end(), [&](const auto& p) { return p.get() == patient; });
    if (copy == m_patients.end())
        return;
    // The key is taken while the copy still exists. After the erase the caller's pointer is no
    // longer valid.
    const QString key = QString::number((*copy)->ID());
    std::erase_if(m_reminders, [&](const Reminder& r) { return r.key == key; });
    m_patients.erase(copy);
}

void TzvAppointment::RemovePatientByID(int patientId)
{
    // An unknown id passes through as index -1 and then a null patient, which matches no copy, so
    // nothing happens.
    RemovePatient(GetPatient(IndexOfPatientID(patientId)));
}

void TzvAppointment::AddResource(TzvPlannerResource* resource)
{
    // Adding a resource already held leaves the selection alone; a new one becomes the selected
    // one.
    if (IndexOfResource(resource) >= 0)
        return;
    m_resources.push_back(resource);
    m_selectedIndex = ResourceCount() - 1;
}

TzvPlannerResource* TzvAppointment::GetResource(int index) const
{
    return index >= 0 && index < ResourceCount() ? m_resources[size_t(index)] : nullptr;
}

int TzvAppointment::IndexOfResource(const TzvPlannerResource* resource) const
{
    const auto found = std::find(m_resources.begin(), m_resources.end(), resource);
    return found == m_resources.end() ? -1 : int(found - m_resources.begin());
}

void TzvAppointment::RemoveResource(const TzvPlannerResource* resource)
{
    const int index = IndexOfResource(resource);
    if (index < 0)
        return;
    // The selection follows the resource, not the position. With three resources and index 2
    // selected, removing the first gives index 1; removing the selected one itself gives -1.
    TzvPlannerResource* selected = SelectedResource();
    m_resources.erase(m_resources.begin() + index);
    if (selected)
        m_selectedIndex = IndexOfResource(selected);
}

void TzvAppointment::ClearResources()
{
    m_resources.clear();
    m_selectedIndex = -1;
}

QStringList TzvAppointment::ResourceNames() const
{
    QStringList names;
    for (const TzvPlannerResource* resource : m_resources)
        names << resource->GetName();
    return names;
}

TzvPlannerResource* TzvAppointment::SelectedResource() const
{
    return GetResource(m_selectedIndex);
}

void TzvAppointment::SetSelectedIndex(int index)
{
    m_selectedIndex = index >= 0 && index < ResourceCount() ? index : -1;
}

const TZVDataRowLink* TzvAppointment::GetDataRowLink(int index) const
{
    // Points into the list itself, so do not keep it across changes to the links.
    return index >= 0 && index < DataRowLinkCount() ? &m_links[size_t(index)] : nullptr;
}

TzvAppointmentSMSReminder* TzvAppointment::AddSMSReminder(int patientId)
{
    // Does not look for an existing reminder. With two under one id, FindSMSReminder returns the
    // earlier one.
    m_reminders.push_back({QString::number(patientId), std::make_unique<TzvAppointmentSMSReminder>()});
    return m_reminders.back().reminder.get();
}

TzvAppointmentSMSReminder* TzvAppointment::FindSMSReminder(int patientId) const
{
    const QString key = QString::number(patientId);
    const auto found = std::find_if(m_reminders.begin(), m_reminders.end(), [&](const Reminder& r) { return r.key == key; });
    return found == m_reminders.end() ? nullptr : found->reminder.get();
}

// Just a new reminder takes an id and the patient's mobile number; one found keeps the number it
// has.
TzvAppointmentSMSReminder* TzvAppointment::GetSMSReminderForPatient(const TZVPatient& patient)
{
    if (TzvAppointmentSMSReminder* reminder = FindSMSReminder(patient.ID()))
        return reminder;
    TzvAppointmentSMSReminder* reminder = AddSMSReminder(patient.ID());
    reminder->ReminderID = NewGUIDText();
    reminder->PhoneNumber = patient.mobilePhone;
    return reminder;
}

TzvAppointmentSMSReminder* TzvAppointment::GetSMSReminder(int patientId, bool active)
{
    if (TzvAppointmentSMSReminder* reminder = FindSMSReminder(patientId))
        return reminder;
    // Without a reminder of its own, the patient gets the one stored under -1, which keeps that
    // key, and failing that a new one. The active argument applies to these two cases, not to a
    // reminder found by the patient's id.
    TzvAppointmentSMSReminder* reminder = FindSMSReminder(-1);
    if (!reminder)
        reminder = AddSMSReminder(patientId);
    reminder->Active = active;
    return reminder;
}

TzvAppointment* TzvAppointments::Add()
{
    m_items.push_back(std::make_unique<TzvAppointment>());
    m_currentIndex = Count() - 1;
    return m_items.back().get();
}

TzvAppointment* TzvAppointments::GetAppointment(int index) const
{
    return index >= 0 && index < Count() ? m_items[size_t(index)].get() : nullptr;
}

TzvAppointment* TzvAppointments::FindByItemID(const QString& itemId) const
{
    // Ids are compared as text, so both must be written in the same form.
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const auto& a) { return a->ItemID == itemId; });
    return found == m_items.end() ? nullptr : found->get();
}

TzvAppointment* TzvAppointments::Current() const
{
    // A single appointment is current whatever the index says; otherwise an index out of range
    // gives null.
    return Count() == 1 ? m_items.front().get() : GetAppointment(m_currentIndex);
}

} // namespace qor
