#pragma once

#include "ModuleIds.h"

#include <QWidget>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QScrollArea;

namespace qor {

class TZVOpenModuleCommand;

// The page "CommandString": builds a command of a journal part, a work-for part and a module
// part from its fields, collects module parts into a macro, reads a macro back, and runs the
// command text.
class TMSGTestCommandPage : public QWidget {
    Q_OBJECT

public:
    using TRunCommand = std::function<void(const QString& commandText)>;
    // A work-for user: caption and the user data id.
    using TUser = std::pair<QString, int>;

    TMSGTestCommandPage(const QStringList& moduleTexts, TRunCommand run, QWidget* owner = nullptr);

    // "Ingen" first, then the users.
    void SetUsers(const QList<TUser>& users);

    QLineEdit& CommandField() const { return *m_edtCommandStr; }
    QListWidget& Params() const { return *m_lstParams; }
    QListWidget& Macro() const { return *m_lstMacro; }

    void MakeCommandString();
    void Execute();
    void ZeroDate();
    void ChooseWorkFor(int index);
    void AddParam();
    void DeleteParam();
    void AddToMacro();
    void DeleteFromMacro();
    void CreateMacroString();
    void ExtractMacro();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildJournalGroup();
    QWidget* BuildWorkForGroup();
    QWidget* BuildModuleGroup(const QStringList& moduleTexts);
    QWidget* BuildParamGroup();
    QWidget* BuildMacroGroup();
    // Remakes the string after every change of the control's value.
    void RemakeOn(QCheckBox* box);
    void FillModulePart(TZVOpenModuleCommand& module) const;

    TRunCommand m_run;
    QScrollArea* m_scroll;
    QCheckBox* m_chkJournal;
    QLineEdit* m_edtJournalTypeID;
    QLineEdit* m_edtPatID;
    QCheckBox* m_chkNoPopUp;
    QCheckBox* m_chkNoMacro;
    QGroupBox* m_grpWorkFor;
    QCheckBox* m_chkWorkFor;
    QLineEdit* m_edtWorkForID;
    QDateTimeEdit* m_dateTime;
    QCheckBox* m_chkSilent;
    QComboBox* m_cmbWorkFor;
    QCheckBox* m_chkOpenModule;
    QComboBox* m_cmbModule;
    QButtonGroup* m_rdoModuleCommand;
    QLineEdit* m_edtDataRowID;
    QButtonGroup* m_rdoViewState;
    QLineEdit* m_edtParamName;
    QLineEdit* m_edtParamValue;
    QListWidget* m_lstParams;
    QLineEdit* m_edtCommandStr;
    QCheckBox* m_chkDecode;
    QListWidget* m_lstMacro;
    QCheckBox* m_chkSequence;
};

} // namespace qor
