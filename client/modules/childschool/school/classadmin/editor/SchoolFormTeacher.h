#pragma once

#include "ClassAdminScope.h"
#include "ZVStoredPosForm.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;

namespace qor {

// "Add contact/mentor": a person of the school's address becomes a contact of the scope's class,
// and the pupils of the class checked in the list get that person as mentor for the school
// year. Switching the person stores the marks shown first.
class TSchoolFormTeacherNew : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 121010;

    TSchoolFormTeacherNew(QWidget* owner, const TClassAdminScope& scope);

    // Fills the persons; with a person above 0 chooses him and shows his mentor marks.
    void Setup(int personId);
    // Stores the current person as contact and his marks as mentor periods of the school year.
    bool SaveContact();

    QComboBox* Persons() const { return m_persons; }
    QTreeWidget* Pupils() const { return m_pupils; }

private:
    void FillPupils();
    void LoadMentorMarks();
    void PersonChanged();
    void OkClicked();
    int ChosenPerson() const;

    TClassAdminScope m_scope;
    int m_currentPerson = 0;
    QComboBox* m_persons;
    QTreeWidget* m_pupils;
    QLineEdit* m_description;
    QPlainTextEdit* m_comment;
};

} // namespace qor
