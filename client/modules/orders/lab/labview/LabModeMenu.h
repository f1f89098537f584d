#pragma once

#include <QString>

#include <functional>

class QToolButton;

namespace qor {

// Gives the button a drop-down of "Simple mode" and "Full mode" that runs run(true) or run(false);
// a qor::Exception it throws is shown to the user.
void AddLabModeMenu(QToolButton& button, const QString& menuName, const QString& simpleName, const QString& fullName,
                    std::function<void(bool simple)> run);

} // namespace qor
