#pragma once

#include "CertificateRules.h"
#include "ZVStoredPosForm.h"

class QListWidget;
class QTreeWidget;

namespace qor {

class DataSet;

// "Relative": the patient's relatives with name, kind and code; a double click chooses.
class TFormGetRelative : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormGetRelative(QWidget* owner = nullptr);

    // One line per relative (Name, RelativeTypeID, CodeNumber); the kind is the term's text for
    // a type above 0.
    void FillRelatives(DataSet& relatives);
    QTreeWidget* List() const { return m_lvRelative; }
    // The focused line's name and code; empty without a focused line.
    QString FocusedName() const;
    QString FocusedCode() const;

private:
    QTreeWidget* m_lvRelative;
};

// "Employers": the patient's current employers to check, the main ones checked at first.
class TFormSickLeaveGetEmployer : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormSickLeaveGetEmployer(QWidget* owner = nullptr);

    void FillEmployers(const QList<TCertificateEmployer>& employers);
    QListWidget* List() const { return m_cxCheckEmployers; }
    // The checked employers in list order.
    QList<TCertificateEmployer> CheckedEmployers() const;

private:
    QListWidget* m_cxCheckEmployers;
};

} // namespace qor
