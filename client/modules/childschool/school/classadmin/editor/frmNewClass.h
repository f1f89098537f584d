#pragma once

#include "ClassAdminScope.h"
#include "ZVStoredPosForm.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qor {

// "New class": a new class of the scope's school and school year, or a class renamed. OK stores
// it; a refused save shows why and keeps the dialog open.
class TfrmSchoolClass : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 121006;

    TfrmSchoolClass(QWidget* owner, const TClassAdminScope& scope);

    // The class to edit (0: a new one); shows its name and description.
    void SetupClass(int classId);
    // The trimmed name is given and no other class of the school year and school has it; else
    // says so and puts the focus on the name.
    bool ValidateClass();
    // Stores the class; false, after saying so, when the server refuses it.
    bool SaveClass();
    // The id and name of the class stored last; 0 before.
    int SavedClassId() const { return m_savedClassId; }
    QString SavedName() const { return m_savedName; }

private:
    void OkClicked();

    TClassAdminScope m_scope;
    int m_classId = 0;
    int m_savedClassId = 0;
    QString m_savedName;
    QLineEdit* m_name;
    QPlainTextEdit* m_description;
    QPushButton* m_ok;
};

} // namespace qor
