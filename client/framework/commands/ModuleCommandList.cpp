/*
 * Collects captioned open commands for one module and turns a command text into a caption record.
 * Add builds a command from the list's module id and returns the index under which GetItem finds
 * it again.
 */
#include "ModuleCommandList.h"

#include "CommandText.h"

namespace qor {
namespace {

QString KindWord(TModuleCommand command)
{
    // Kinds other than these two, such as mcEdit, get an empty word.
    switch (command) {
    case TModuleCommand::mcOverView:
        return QStringLiteral("OverView");
    case TModuleCommand::mcNew:
        return QStringLiteral("New");
    default:
        return QString();
    }
}

} // namespace

int TZVOpenModuleCommandList::Add(const QString& caption, TModuleCommand command, TViewState viewState)
{
    auto moduleCommand = std::make_unique<TZVOpenModuleCommand>();
    moduleCommand->SetModuleID(m_moduleID);
    moduleCommand->SetCommand(command);
    // A new-record command without a view state gets vsNew; a state the caller did give is kept.
    if (viewState == TViewState::vsNone && command == TModuleCommand::mcNew)
        viewState = TViewState::vsNew;
    moduleCommand->ParamCommand().SetViewState(viewState);
    m_items.push_back(TZVOpenModuleCommandItem{caption, std::move(moduleCommand)});
    return Count() - 1;
}

TZVOpenModuleCommandItem& TZVOpenModuleCommandList::GetItem(int index)
{
    // Has to come before the cast: a negative index turned into size_t would become a huge one.
    CheckIndex(index);
    return m_items[size_t(index)];
}

const TZVOpenModuleCommandItem& TZVOpenModuleCommandList::GetItem(int index) const
{
    CheckIndex(index);
    return m_items[size_t(index)];
}

void TZVOpenModuleCommandList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw ECommandError(QStringLiteral("Module command %1 out of range").arg(index));
}

TCmdCaptionRec GetCommandCaption(const QString& commandText, const ModuleCommandCaption& moduleCaption)
{
    TZVOpenModuleCommand command;
    command.Parse(commandText);
    // Returns before moduleCaption is called, so the callback can rely on a command that has a
    // module.
    if (!command.HasModule())
        return TCmdCaptionRec{};
    return TCmdCaptionRec{moduleCaption(command, commandText), KindWord(command.GetCommand())};
}

} // namespace qor
