#pragma once

#include "ExternalCasebookPrintout.h"

class QWidget;

namespace qor {

// The printout's casebook dialog: the casebook picker with the caption "Print casebook", shown
// modally over owner; the chosen journal type id, -1 when cancelled.
TChooseCaseBook SchoolCaseBookChoice(QWidget* owner);

} // namespace qor
