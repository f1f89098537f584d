#pragma once

#include "FacadeSession.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qor {

// The demo import program's window: a school year, a school and one of its classes, the import
// file, and "Import", which reads the file strictly and adds its pupils to the class. A faulty
// file is refused with its line and nothing is imported.
class TPupilImportDialog : public QDialog {
    Q_OBJECT

public:
    explicit TPupilImportDialog(FacadeSession session, QWidget* parent = nullptr);

    // Runs the import of the chosen file into the chosen class; messages go through the dialog
    // service. True when pupils were imported.
    bool Import();

private:
    void FillSchoolYearsAndSchools();
    void FillClasses();
    void ChooseFile();
    void UpdateButtons();
    int ChosenClassId() const;

    FacadeSession m_session;
    QComboBox* m_cboSchoolYear;
    QComboBox* m_cboSchool;
    QComboBox* m_cboClass;
    QLineEdit* m_edtFile;
    QPushButton* m_btnImport;
};

} // namespace qor
