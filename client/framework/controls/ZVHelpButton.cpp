#include "ZVHelpButton.h"

#include "HelpService.h"

namespace qor {

TZVHelpButton::TZVHelpButton(QWidget* parent) : QPushButton(QStringLiteral("Help"), parent)
{
    setAutoDefault(false);
    // Queued, so the handlers a form connects run first.
    connect(this, &QPushButton::clicked, this, &TZVHelpButton::ShowFormHelp, Qt::QueuedConnection);
}

void TZVHelpButton::ShowFormHelp()
{
    Help().ShowHelpTopic(HelpContextOf(this));
}

} // namespace qor
