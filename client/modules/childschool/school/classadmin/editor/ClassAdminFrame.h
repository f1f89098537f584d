#pragma once

#include "ClassAdminScope.h"

#include <QFrame>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace qor {

class TfrmPreViewRich;
class TZVClassAdminData;
class TZVPreViewSlide;

// The pickers and lists of the class administration editor: school year, school and class, the
// class's pupils on the editor's view date and its contact persons, with the buttons that keep
// them. The editor holds two: the working one and a reduced picker (Reduce) as the source of
// moved pupils.
class TfrmClassAdmin : public QFrame {
    Q_OBJECT

public:
    enum Page { PupilsPage = 0, ContactsPage = 1 };

    // viewDate: the editor's view date when asked; changed: called after every change stored.
    TfrmClassAdmin(QWidget* owner, std::function<QDate()> viewDate, std::function<void()> changed);

    // Only the pickers and lists remain.
    void Reduce();
    void Initialize(int schoolYearId, int schoolId, TZVClassAdminData& module, int classId);
    void LoadSchoolYears();
    void LoadSchools();
    void SchoolYearChanged();
    void LoadClasses();
    void ClearClasses();
    void LoadPupils(int classId);
    void ReloadPupils();
    void LoadContacts();
    void UpdateButtons();

    // The chosen school year's days, the school, the class and the view date.
    TClassAdminScope Scope() const;
    int SelectedClassId() const;
    // Of the focused pupil or contact row; -1 without one.
    int GetFocusedSAID() const;
    int GetFocusedPatientID() const;
    int GetFocusedContactID() const;
    // The SAIDs of the selected pupil rows, or of every row, in list order.
    QList<int> PupilSAIDs(bool all) const;

    // The buttons' commands.
    void NewSchoolYear();
    void DeleteSchoolYear();
    void NewSchool();
    void DeleteSchool();
    void NewClass();
    void EditClass();
    void DeleteClass();
    void AddPupil();
    void RemovePupils();
    void AddContact();
    void EditContact();
    void RemoveContacts();
    void EditMentors();
    // The attendance dialog of the pupil for the chosen class; in move mode it stores the move
    // itself when it can. False when the user cancelled.
    bool EditAttendance(int patientId, bool moveMode);
    // Adds the pupil to the class: directly without an attendance in the school year, else by
    // moving him there. False when the user cancelled the move.
    bool AddPupilToClassChecked(int patientId, int classId);
    void AddPupilToClass(int patientId, int classId);

    QComboBox* SchoolYears() const { return m_schoolYears; }
    QComboBox* Schools() const { return m_schools; }
    QComboBox* Classes() const { return m_classes; }
    QTabWidget* Pages() const { return m_pages; }

private:
    QPushButton* AddButton(const QString& caption, const char* name, void (TfrmClassAdmin::*command)());
    void RefreshPreview();
    void SelectClass(int classId);
    bool Confirm(const QString& question);
    void Inform(const QString& message);

    TZVClassAdminData* m_module = nullptr;
    std::function<QDate()> m_viewDate;
    std::function<void()> m_changed;
    int m_presetYear = 0;
    int m_presetSchool = 0;
    int m_presetClass = 0;
    QDate m_yearStart;
    QDate m_yearEnd;
    QLabel* m_schoolYearLabel;
    QComboBox* m_schoolYears;
    QComboBox* m_schools;
    QComboBox* m_classes;
    QTabWidget* m_pages;
    QTreeWidget* m_pupils;
    QTreeWidget* m_contacts;
    TZVPreViewSlide* m_previewSlide;
    TfrmPreViewRich* m_preview;
};

} // namespace qor
