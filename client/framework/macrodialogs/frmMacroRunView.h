#pragma once

#include "MacroText.h"

#include <QFrame>

#include <functional>

class QPushButton;

namespace qor {

class TZVTreeList;

// How the user left the macro view.
enum class TMacroRunDone { StepChosen, UnloadMacro };

// The steps of a running macro, the current one in bold and selected, the ones before it dimmed.
// A step is chosen by a double click or Enter; "Unload macro" asks to drop the macro. Either
// reports through the done handler.
class TfrmMacroRunView : public QFrame {
    Q_OBJECT

public:
    using DoneHandler = std::function<void(TMacroRunDone done)>;

    explicit TfrmMacroRunView(QWidget* parent = nullptr);

    // The container's macro; a current step outside the steps selects none.
    void SetMacro(const QStringList& steps, int currentStep, const QString& name, const QString& macroID);
    void Clear();
    bool HasMacro() const { return !m_macro.steps.isEmpty(); }

    // The macro to start again from the selected step (the current one while none is selected):
    // the "MacroName", "MacroID" and "MacroStartIndex" fields and the steps, joined by "#"; empty
    // without a macro.
    QString GetRestartCommand() const;

    void SetOnDone(DoneHandler handler) { m_onDone = std::move(handler); }

private:
    void ChooseStep();
    void ReportDone(TMacroRunDone done) const;

    TMacroText m_macro;
    int m_currentStep = -1;
    TZVTreeList* m_steps;
    QPushButton* m_unload;
    DoneHandler m_onDone;
};

} // namespace qor
