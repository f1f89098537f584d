/*
 * Queues a macro's steps behind a read index: taking or dropping steps only moves the index, so
 * the step list stays readable afterwards.
 */
#include "ContainerMacro.h"

#include "MacroText.h"

namespace qor {

const QString TContainerMacro::kHaltStep = QStringLiteral("Halt");

void TContainerMacro::Start(const QStringList& lines)
{
    const TMacroText macro = ReadMacroText(lines.join(u'#'));
    m_name = macro.name;
    m_macroID = macro.macroID;
    m_steps = macro.steps;
    // A start index past the end, such as 5 with 3 steps, leaves nothing to run.
    m_current = qMin(qsizetype(macro.startIndex), m_steps.size());
}

int TContainerMacro::Stop()
{
    if (!IsRunning())
        return -1;
    const int dropped = int(m_steps.size() - m_current);
    m_current = m_steps.size();
    return dropped;
}

std::optional<QString> TContainerMacro::TakeStep()
{
    if (!IsRunning())
        return std::nullopt;
    return m_steps[m_current++];
}

} // namespace qor
