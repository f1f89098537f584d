#pragma once

#include "ModuleCommands.h"
#include "ViewStates.h"

#include <QList>
#include <QString>
#include <utility>

namespace qor {

class TZVParamList;

using TSMSCommandParams = QList<std::pair<QString, QString>>;

// A command string of the SMS module; close puts "Close#" in front, so that the container closes
// the sending frame and opens the command in its place.
QString SMSCommandText(TModuleCommand command, TViewState viewState, const TSMSCommandParams& params = {}, bool close = false);
// The value of the first parameter line: what follows its "|", or the whole line without one;
// empty without lines.
QString FirstParamValue(const TZVParamList& params);
// Opens the patient's casebook (journal type -1), pop-ups shown.
QString OpenCasebookCommandText(int patientId);

} // namespace qor
