#pragma once

#include "ZVStoredPosForm.h"

class QPushButton;
class QTableWidget;

namespace qor {

// The terms of a usage that bear the name a term is being saved with: "Save" saves it anyway,
// "Activate" brings back the chosen inactive term instead.
class TZVEditTermDuplicates : public TZVStoredPosForm {
    Q_OBJECT

public:
    // The modal result of "Activate".
    static constexpr int kActivate = 4;

    TZVEditTermDuplicates(QWidget* owner, const QString& usageName, const QString& name);

    void AddDuplicate(int termId, const QString& description, bool active);
    int DuplicateCount() const;
    // The term chosen by "Activate".
    int ChosenTermID() const { return m_chosenTermId; }

    QTableWidget* Grid = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonActivate = nullptr;

private:
    void EnableActivate();

    int m_chosenTermId = 0;
};

} // namespace qor
