/*
 * Builds the two-entry mode menu and routes both entries to one callback, which learns the choice
 * from its bool argument. Everything hangs on the button: it is the menu's parent and the context
 * of the connections, so both end with it.
 */
#include "LabModeMenu.h"

#include "MessageDialogs.h"

#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

namespace qor {

void AddLabModeMenu(QToolButton& button, const QString& menuName, const QString& simpleName, const QString& fullName,
                    std::function<void(bool simple)> run)
{
    // setMenu does not take ownership, so the parent given here is what deletes the menu.
    auto* menu = new QMenu(&button);
    menu->setObjectName(menuName);
    const std::pair<QString, bool> modes[] = {{simpleName, true}, {fullName, false}};
    for (const auto& [name, simple] : modes) {
        QAction* mode = menu->addAction(simple ? QCoreApplication::translate("LabModeMenu", "Simple mode")
                                               : QCoreApplication::translate("LabModeMenu", "Full mode"));
        mode->setObjectName(name);
        // Each action keeps its own copy of run, since the parameter is gone when the user picks
        // an entry.
        QObject::connect(mode, &QAction::triggered, &button,
                         [run, simple] { ReportingFailures([run, simple] { run(simple); }); });
    }
    button.setMenu(menu);
    // A click opens the menu at once, so a mode is always picked explicitly.
    button.setPopupMode(QToolButton::InstantPopup);
}

} // namespace qor
