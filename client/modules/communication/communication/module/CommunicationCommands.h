#pragma once

#include "ViewStates.h"

#include <QList>
#include <QString>

namespace qor {

// The parameter of the processing frame's command that carries the message ids.
inline const QString kRowIdParam = QStringLiteral("ROWID");

// The command that opens the processing frame for the ids ("5;9"): vsView shows one message,
// vsNew processes them.
QString ProcessingCommandText(TViewState viewState, const QString& ids);
QString JoinedIds(const QList<int>& ids);
// Every field of the ";"-separated text as an integer; qor::Exception for a field that is not.
QList<int> SplitIds(const QString& ids);

} // namespace qor
