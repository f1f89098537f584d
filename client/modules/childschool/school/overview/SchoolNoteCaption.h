#pragma once

#include "ZVStoredPosForm.h"

class QComboBox;
class QLineEdit;

namespace qor {

class DataSet;

// "Activity": the type and caption of a new school activity. Choosing a type copies its text into
// the caption; "Ok" needs both.
class TfrmSchoolNoteCaption : public TZVStoredPosForm {
    Q_OBJECT

public:
    // types: TermID, TermName of the activity types.
    explicit TfrmSchoolNoteCaption(DataSet& types, QWidget* owner = nullptr);

    int TypeId() const; // 0 when none is chosen
    QString Caption() const;

private:
    void Confirm();

    QComboBox* m_cboType;
    QLineEdit* m_txtCaption;
};

} // namespace qor
