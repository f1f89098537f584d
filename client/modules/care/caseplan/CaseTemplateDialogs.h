#pragma once

#include "ZVStoredPosForm.h"

#include "CasePlanItemDialog.h"

class QFormLayout;
class QLineEdit;
class QPlainTextEdit;

namespace qor {

// What the template dialogs share: "Name:", "Description:" with the auto-correction, OK,
// Cancel and Help. The values are set before the dialog is shown; OK copies the controls back
// without checks (an empty name is accepted).
class TCaseTemplateItemDialog : public TZVStoredPosForm {
    Q_OBJECT

public:
    QString Name;
    QString Description;

    QLineEdit& NameEdit() const { return *m_edtName; }
    QPlainTextEdit& DescriptionMemo() const { return *m_memo; }

protected:
    TCaseTemplateItemDialog(QWidget* owner, const QString& name, const QString& caption, int helpContext, const QString& memoName,
                            const QString& okName);

    // The rows between name and description.
    QFormLayout& Rows() const { return *m_rows; }
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_edtName;
    QPlainTextEdit* m_memo;
    QFormLayout* m_rows;
};

// "Case template".
class TfrmTemplates : public TCaseTemplateItemDialog {
    Q_OBJECT

public:
    explicit TfrmTemplates(QWidget* owner = nullptr);
};

// "Occasion" of a template.
class TfrmOccasionTemplate : public TCaseTemplateItemDialog {
    Q_OBJECT

public:
    explicit TfrmOccasionTemplate(QWidget* owner = nullptr);
};

// "Activity" of a template with the module command it carries.
class TfrmActivityTemplate : public TCaseTemplateItemDialog {
    Q_OBJECT

public:
    QString CommandText;
    QString ModuleCaption;
    QString CommandKindCaption;
    int JournalTypeID = -1;

    explicit TfrmActivityTemplate(QWidget* owner = nullptr);

    QLineEdit& ModuleEdit() const { return *m_edtModule; }
    void SetModuleCommand(const TPickedModuleCommand& command);
    void ButtonAddClick();
    void ButtonClearClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowModule();

    QLineEdit* m_edtModule;
};

} // namespace qor
