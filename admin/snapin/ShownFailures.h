#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace qor {

// The text of a failure as the console shows it.
QString FailureText(const std::exception& failure);
// Shows the failure's text in a plain message box.
void ShowFailure(const std::exception& failure);

// Runs a node's command or verb; a failure is shown in a plain message box.
void RunShowingFailure(const std::function<void()>& command);

// Runs a node command; a failure is shown and answers false.
template <typename Command>
bool Shown(const Command& command)
{
    try {
        return command();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
}

} // namespace qor
