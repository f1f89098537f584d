#pragma once

#include "MacroContext.h"
#include "OKBottomDlg.h"

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qor {

// "Create module macro": names the command text of the open frames as a macro of the user's list
// for the context (the label shows the casebook or unit) and stores it on OK, optionally as the
// context's start macro. "Adva&nced >>" ends the dialog with mrRetry and stores nothing, for the
// caller to go on in the macro editor with the name and start-macro choice. OK is enabled while a
// name is given.
class TfrmMacroSimpleCreate : public TOKBottomDlg {
    Q_OBJECT

public:
    explicit TfrmMacroSimpleCreate(const TMacroSession& session, QWidget* parent = nullptr);

    // startMacroPreset checks "Use as start macro" and locks it.
    void SetMacro(const QString& commandText, ContainerType kind, int journalTypeID, bool startMacroPreset);

    QString GetMacroName() const;
    bool GetUseAsStartMacro() const;
    // The GUID the macro was stored under; empty until OK.
    const QString& GetMacroID() const { return m_macroID; }
    const QString& GetCommandText() const { return m_commandText; }
    const TMacroContext& GetContext() const { return m_context; }

    void accept() override;

private:
    void UpdateButtons();

    const TMacroSession m_session;
    TMacroContext m_context;
    QString m_commandText;
    QString m_macroID;
    QLabel* m_contextLabel;
    QLineEdit* m_name;
    QCheckBox* m_startMacro;
    QPushButton* m_advanced;
};

} // namespace qor
