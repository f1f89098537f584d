#include "CommunicationCommands.h"

#include "Error.h"
#include "ModuleIds.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"

#include <QStringList>

namespace qor {

QString ProcessingCommandText(TViewState viewState, const QString& ids)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miCommunication));
    command.SetCommand(TModuleCommand::mcEdit);
    command.ParamCommand().SetViewState(viewState);
    command.ParamCommand().ParamList().AddParam(kRowIdParam, ids);
    return command.ToString();
}

QString JoinedIds(const QList<int>& ids)
{
    QStringList fields;
    for (const int id : ids)
        fields << QString::number(id);
    return fields.join(u';');
}

QList<int> SplitIds(const QString& ids)
{
    QList<int> result;
    for (const QString& field : ids.split(u';')) {
        bool ok = false;
        const int id = field.trimmed().toInt(&ok);
        if (!ok)
            throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(field));
        result << id;
    }
    return result;
}

} // namespace qor
