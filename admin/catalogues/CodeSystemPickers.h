#pragma once

#include "ZVStoredPosForm.h"

class QComboBox;
class QDialogButtonBox;
class QRadioButton;

namespace qor {

class DataSet;

// The terms of a data set (TermID, TermName) as the items of a list, in the data set's order.
void FillCodeSystems(QComboBox& list, DataSet& terms);
// Selects the first item of the id; false when there is none (the selection stays).
bool SelectCodeSystemItem(QComboBox& list, int termId);

// "Code system" of two kinds: a user code system or a unit code system, each from its list.
class TFormEditCodeSys : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TFormEditCodeSys(QWidget* owner = nullptr);

    void SetUserCodeSystems(DataSet& terms);
    void SetUnitCodeSystems(DataSet& terms);
    // The kind whose list holds the id is checked, the unit kind when both do.
    void SelectCodeSystem(int termId);
    // The chosen term of the checked kind; -1 and empty without one.
    int GetCodeSystemID() const;
    QString GetCodeSystemName() const;

    QRadioButton* rbUser = nullptr;
    QRadioButton* rbUnit = nullptr;
    QComboBox* cbUser = nullptr;
    QComboBox* cbUnit = nullptr;

protected:
    // Where each kind's list stands: beside its radio button or below it.
    enum class TKindLayout { ListBeside, ListBelow };
    TFormEditCodeSys(QWidget* owner, const QString& formName, TKindLayout kindLayout);

    QDialogButtonBox* m_buttons = nullptr;

private:
    // The list of the checked kind, nullptr when none is checked or it has no selection.
    const QComboBox* ChosenList() const;
};

// The two kinds for a code number of the Swedish prescriptions, each list below its radio
// button, with "Help".
class TFormEditPrescSVCodeSys : public TFormEditCodeSys {
    Q_OBJECT
public:
    explicit TFormEditPrescSVCodeSys(QWidget* owner = nullptr);
};

// "Code system" of one list.
class TfrmCodeSystem : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TfrmCodeSystem(QWidget* owner = nullptr);

    void SetCodeSystems(DataSet& terms);
    void SelectCodeSystem(int termId);
    int GetCodeSystemID() const;
    QString GetCodeSystemName() const;

    QComboBox* cbCodeSystem = nullptr;
};

} // namespace qor
