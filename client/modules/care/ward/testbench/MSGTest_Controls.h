#pragma once

#include "ControlHelpers.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace qor {

// A push button with its component name and caption (UTF-8).
inline QPushButton* BenchButton(QWidget* owner, const char* name, const char* caption)
{
    return Named(new QPushButton(QString::fromUtf8(caption), owner), QString::fromLatin1(name));
}

// The field's whole number; throws the conversion error when it holds none.
int FieldInteger(const QLineEdit& field);

// A module's contexts as the bench's tables show them ("User, Casebook, ...").
QString ModuleTypeText(int contexts);

// The file the user chooses to save into, starting at fileName; empty when cancelled.
QString ChooseSaveFile(const QString& fileName, const QString& filter);

// Runs action; a failure is shown in an error box instead of leaving the slot.
void RunShowingError(const std::function<void()>& action);

// Clicking the button runs action, a failure shown in an error box.
template <typename Action>
void OnClicked(QPushButton* button, QObject* context, Action action)
{
    QObject::connect(button, &QPushButton::clicked, context, [action] { RunShowingError(action); });
}

} // namespace qor
