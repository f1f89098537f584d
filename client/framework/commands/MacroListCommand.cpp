/*
 * Holds a macro as a list of step texts behind a journal part or the "MkMacro" word, and converts
 * it to and from one "#"-separated text. Parse replaces the journal part, the steps and the halt
 * flag together.
 */
#include "MacroListCommand.h"

#include "CommandText.h"

namespace qor {
namespace {

const QChar kStepSeparator = u'#';
const QLatin1String kMakeMacro("MkMacro");
const QLatin1String kHalt("Halt");

bool IsWord(const QString& field, QLatin1String word)
{
    return field.compare(word, Qt::CaseInsensitive) == 0;
}

} // namespace

int TZVMacroListCommand::AddStep(const QString& step)
{
    // The text is kept as given; a "#" outside quotes in it would make Parse read it back as
    // several steps.
    m_steps.append(step);
    return StepCount() - 1;
}

QString TZVMacroListCommand::GetStep(int index) const
{
    CheckIndex(index);
    return m_steps[index];
}

void TZVMacroListCommand::DeleteStep(int index)
{
    CheckIndex(index);
    m_steps.removeAt(index);
}

void TZVMacroListCommand::Parse(const QString& text)
{
    const QStringList fields = SplitCommandFields(text, kStepSeparator);
    qsizetype index = 0;
    if (!fields.isEmpty() && IsWord(fields[0], kMakeMacro)) {
        m_journal.Clear();
        ++index;
    } else {
        // Without a journal field the index stays 0, so a text with no heading at all is read as
        // steps from its first field.
        index = m_journal.ParseFields(fields, index);
    }
    m_steps.clear();
    m_halt = false;
    for (const QString& field : fields.mid(index)) {
        if (IsWord(field, kHalt))
            m_halt = true;
        else if (!field.isEmpty())
            m_steps.append(field);
    }
    // A single halting step is written as "MkMacro#A#", with no "Halt" word, so the empty field
    // after the last "#" is the only sign of halting.
    if (!m_steps.isEmpty() && fields.last().isEmpty())
        m_halt = true;
}

QString TZVMacroListCommand::ToString() const
{
    QString text = m_journal.Assigned() ? m_journal.ToString() : kMakeMacro + kStepSeparator;
    if (!m_halt || m_steps.isEmpty())
        return text + m_steps.join(kStepSeparator);
    const QString haltSeparator = kStepSeparator + kHalt + kStepSeparator;
    // Steps A and B give "MkMacro#A#Halt#B#" when no journal part is assigned.
    return text + m_steps.join(haltSeparator) + kStepSeparator;
}

void TZVMacroListCommand::CheckIndex(int index) const
{
    if (index < 0 || index >= StepCount())
        throw ECommandError(QStringLiteral("Macro step %1 out of range").arg(index));
}

} // namespace qor
