#pragma once

#include <optional>

class QAction;
class QWidget;

namespace qor {

// An action that builds a control of its own: it runs with the host in its "Host" property and
// answers the control's width in "HostWidth". No answer means it built nothing.
std::optional<int> BuildActionControl(QAction& action, QWidget& host);

// The action's side: the host it runs with (nullptr on a plain run) and its answer.
QWidget* ActionHost(const QAction& action);
void AnswerActionControl(QAction& action, int width);

} // namespace qor
