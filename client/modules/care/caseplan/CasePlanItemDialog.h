#pragma once

#include "ZVStoredPosForm.h"

#include <QDate>

#include <functional>
#include <optional>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace qor {

class TOptionalDateEdit;

// A module command picked among the casebook modules' commands for the casebook type: its text,
// kind word and module caption; nullopt when none was picked.
struct TPickedModuleCommand {
    QString command;
    QString kind;
    QString moduleCaption;
};
std::optional<TPickedModuleCommand> PickModuleCommand(QWidget* owner, int journalTypeId);
// A stored module command with the kind word and module caption the picker gives it; all empty
// for none.
TPickedModuleCommand DescribeModuleCommand(const QString& command);

// The object names and captions of the pick and clear buttons of a "Module:" row.
struct TModuleRowButtons {
    QString pickName;
    QString pickCaption;
    QString clearName;
    QString clearCaption;
};
// Adds "Module:" to rows: the edit (the command's text) and the pick and clear buttons, children
// of the edit's parent, running pick and clear when clicked.
void AddModuleCommandRow(QFormLayout& rows, QLineEdit& edit, const TModuleRowButtons& buttons, const std::function<void()>& pick,
                         const std::function<void()>& clear);

// What the occasion and activity dialogs share: "Name:", "Date:" (may be empty), "&Status"
// ("Active", "Pending", "Ended"), "Comment:" with the auto-correction, the deviation mark, and
// OK, Cancel and Help. The fields are set before the dialog is shown and read after OK; OK
// without a name shows the derived dialog's message and keeps the dialog open.
class TCasePlanItemDialog : public TZVStoredPosForm {
    Q_OBJECT

public:
    QString Name;
    QDate Date;      // null for none
    int Status = -1; // -1 keeps "Active"
    QString Comment;
    bool Deviation = false;

    QLineEdit& NameEdit() const { return *m_edtName; }
    TOptionalDateEdit& DateEdit() const { return *m_calDate; }
    QRadioButton& StatusButton(int status) const;
    QPlainTextEdit& CommentMemo() const { return *m_memComment; }
    QCheckBox& DeviationCheck() const { return *m_chkDeviation; }

protected:
    TCasePlanItemDialog(QWidget* owner, const QString& name, const QString& caption, const QString& deviationCaption,
                        const QString& noNameMessage);

    // The rows of the derived dialog, below the comment.
    QFormLayout& Rows() const { return *m_rows; }

    void showEvent(QShowEvent* event) override;

private:
    void LoadControls();
    void OkClicked();

    QLineEdit* m_edtName;
    TOptionalDateEdit* m_calDate;
    QList<QRadioButton*> m_statusButtons;
    QPlainTextEdit* m_memComment;
    QCheckBox* m_chkDeviation;
    QFormLayout* m_rows;
    QString m_noNameMessage;
};

// The occasion of a case plan (caption "Occasion").
class TZVNewOccasion : public TCasePlanItemDialog {
    Q_OBJECT

public:
    explicit TZVNewOccasion(QWidget* owner = nullptr);
};

// The activity of an occasion (caption "Activity") with the module command that carries it out,
// picked among the casebook modules' commands for JournalTypeID.
class TZVActivity : public TCasePlanItemDialog {
    Q_OBJECT

public:
    QString Module;
    QString ModuleKind;
    QString ModuleCaption;
    int JournalTypeID = -1;

    explicit TZVActivity(QWidget* owner = nullptr);

    QLineEdit& ModuleEdit() const { return *m_edtModule; }
    void SetModuleCommand(const TPickedModuleCommand& command);
    void btnModuleClick();
    void btnClearModuleClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowModule();

    QLineEdit* m_edtModule;
};

} // namespace qor
