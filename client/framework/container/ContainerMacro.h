#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qor {

// The macro a frameset container runs: its name, id and steps, and the step up next.
class TContainerMacro {
public:
    // The step that pauses a running macro.
    static const QString kHaltStep;

    // Takes the "MacroName", "MacroID" and "MacroStartIndex" lines out of lines and queues the
    // others as steps, the first start-index steps skipped. A running macro is replaced.
    // ECommandError for a start index that is not a number.
    void Start(const QStringList& lines);
    // Empties the queue; the number of steps dropped, -1 when nothing was queued.
    int Stop();
    // True while steps are queued.
    bool IsRunning() const { return m_current < m_steps.size(); }
    // The next queued step, taken off the queue; none when the queue is empty.
    std::optional<QString> TakeStep();

    const QString& Name() const { return m_name; }
    const QString& MacroID() const { return m_macroID; }
    const QStringList& Steps() const { return m_steps; }
    // The index in Steps of the step up next.
    int CurrentStep() const { return int(m_current); }

private:
    QString m_name;
    QString m_macroID;
    QStringList m_steps;
    qsizetype m_current = 0;
};

} // namespace qor
