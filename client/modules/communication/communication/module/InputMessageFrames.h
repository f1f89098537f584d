#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace qor {

class TZVMessageFrame;

// The input frames of the message kinds, by type name: a module that writes a kind of received
// message into the casebook registers its frame here at start.
using TInputFrameFactory = std::function<TZVMessageFrame*(QWidget* owner)>;

// Replaces an earlier factory of the type; an empty factory removes it.
void RegisterInputMessageFrame(const QString& messageType, TInputFrameFactory factory);
// The new input frame of the kind; nullptr for a kind without one.
TZVMessageFrame* CreateInputMessageFrame(const QString& messageType, QWidget* owner);

} // namespace qor
