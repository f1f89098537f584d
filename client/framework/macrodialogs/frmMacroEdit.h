#pragma once

#include "MacroContext.h"
#include "OKBottomDlg.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qor {

class TZVTreeList;

// "Macro Edit": the name, the steps (one row each; added from the module command picker, deleted,
// moved) and the start-macro choice of a macro in the user's list. OK stores it, a new macro under
// a new GUID; OK is enabled while the name is given and there are steps.
class TfrmMacroEdit : public TOKBottomDlg {
    Q_OBJECT

public:
    explicit TfrmMacroEdit(const TMacroSession& session, QWidget* parent = nullptr);

    // A macro not stored yet; the command text's "#" fields are its steps.
    void NewMacro(const QString& name, const QString& commandText, ContainerType kind, int journalTypeID, bool startMacro);
    // The stored macro of the user's list; false, and nothing loaded, when the list has none.
    bool EditMacro(const QString& macroID, ContainerType kind, int journalTypeID);

    QString GetMacroName() const;
    const QStringList& GetSteps() const { return m_steps; }
    // The steps joined by "#".
    QString GetCommandText() const;
    bool GetUseAsStartMacro() const;
    // Empty for a new macro until OK.
    const QString& GetMacroID() const { return m_macroID; }

    // Inserts the step after the selected one, or at the end, and selects it.
    void AddStep(const QString& step);
    // The selected step; nothing without one.
    void DeleteSelectedStep();
    // Moves the selected step by one place up (-1) or down (1) within the list.
    void MoveSelectedStep(int offset);

    void accept() override;

private:
    void Load(const QString& macroID, const QString& name, const QStringList& steps, const TMacroContext& context);
    void ChooseModuleCommand();
    void ShowSteps(int selected);
    void UpdateButtons();

    const TMacroSession m_session;
    TMacroContext m_context;
    QString m_macroID;
    QStringList m_steps;
    QLabel* m_contextLabel;
    QLineEdit* m_name;
    TZVTreeList* m_stepList;
    QPushButton* m_add;
    QPushButton* m_delete;
    QPushButton* m_up;
    QPushButton* m_down;
    QCheckBox* m_startMacro;
};

} // namespace qor
