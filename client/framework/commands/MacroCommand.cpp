/*
 * Takes a complete command apart and puts it together again. Parse splits the text at "#" outside
 * quotes and consumes the fields from the front: an optional "Close", then the journal part, then
 * all the rest as the module part. ToString writes the parts in that same order, which Parse
 * depends on.
 */
#include "MacroCommand.h"

#include "CommandText.h"

namespace qor {
namespace {

const QChar kStepSeparator = u'#';
const QLatin1String kClose("Close");
const QLatin1String kMacroNameField("MacroName=");

} // namespace

void TZVMacroCommand::Parse(const QString& text)
{
    const QStringList fields = SplitCommandFields(text, kStepSeparator);
    qsizetype index = 0;
    m_close = !fields.isEmpty() && fields[0].compare(kClose, Qt::CaseInsensitive) == 0;
    if (m_close)
        ++index;
    index = m_journal.ParseFields(fields, index);
    // The fields still have their quotes, so joining them restores the rest of the text exactly as
    // it was given.
    const QString moduleText = fields.mid(index).join(kStepSeparator);
    if (moduleText.isEmpty())
        m_module.Clear();
    else
        m_module.Parse(moduleText);
    // Assigned on each read, so that a macro text from an earlier command does not linger. This
    // prefix is matched with case, unlike "Close".
    m_macroText = moduleText.startsWith(kMacroNameField) ? moduleText : QString();
}

QString TZVMacroCommand::StepsText() const
{
    return m_module.HasModule() ? m_module.ToString() : m_macroText;
}

QString TZVMacroCommand::ToString() const
{
    const QString closeField = m_close ? kClose + kStepSeparator : QString();
    return closeField + m_journal.ToString() + m_module.ToString();
}

QString CloseAndEditCommand(TModuleID module, int dataRowId, const QString& paramsText)
{
    TZVMacroCommand command;
    command.SetClose(true);
    command.Module().SetModuleID(ModuleIDToInt(module));
    command.Module().SetCommand(TModuleCommand::mcEdit);
    TZVModuleParamCommand& params = command.Module().ParamCommand();
    params.SetViewState(TViewState::vsEdit);
    params.SetDataRowID(dataRowId);
    params.SetParamsText(paramsText);
    return command.ToString();
}

} // namespace qor
