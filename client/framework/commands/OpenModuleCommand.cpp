#include "OpenModuleCommand.h"

#include "ModuleIds.h"

#include <utility>

namespace qor {
namespace {

const QChar kFieldSeparator = u';';

// The text after the first separator; empty without one.
QString AfterSeparator(const QString& text)
{
    const qsizetype separator = text.indexOf(kFieldSeparator);
    return separator < 0 ? QString() : text.mid(separator + 1);
}

} // namespace

TZVOpenModuleCommand::TZVOpenModuleCommand() : TZVOpenModuleCommand(std::make_unique<TZVModuleParamCommand>()) {}

TZVOpenModuleCommand::TZVOpenModuleCommand(std::unique_ptr<TZVModuleParamCommand> params) : m_params(std::move(params)) {}

TZVOpenModuleCommand::~TZVOpenModuleCommand() = default;

bool TZVOpenModuleCommand::HasModule() const
{
    return IntToModuleID(m_moduleID) != TModuleID::miNone;
}

void TZVOpenModuleCommand::Clear()
{
    m_moduleID = -1;
    m_command = TModuleCommand::mcNone;
    m_params->Clear();
}

void TZVOpenModuleCommand::Parse(const QString& text)
{
    const TModuleID module = StrToModuleID(text.section(kFieldSeparator, 0, 0));
    m_moduleID = module == TModuleID::miNone ? -1 : ModuleIDToInt(module);
    QString rest = AfterSeparator(text);
    m_command = StrToModuleCommand(rest.section(kFieldSeparator, 0, 0));
    if (m_command != TModuleCommand::mcNone)
        rest = AfterSeparator(rest);
    m_params->Parse(rest);
}

QString TZVOpenModuleCommand::ToString() const
{
    if (!HasModule())
        return QString();
    QString text = ModuleIntToStr(m_moduleID) + kFieldSeparator;
    if (m_command != TModuleCommand::mcNone)
        text += ModuleCommandToStr(m_command) + kFieldSeparator;
    return text + m_params->ToString();
}

QString ModuleCommandText(TModuleID module, TModuleCommand kind, TViewState viewState, int dataRowId,
                          const QList<std::pair<QString, QString>>& params)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(module));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    command.ParamCommand().SetDataRowID(dataRowId);
    for (const auto& [name, value] : params)
        command.ParamCommand().ParamList().AddParam(name, value);
    return command.ToString();
}

} // namespace qor
