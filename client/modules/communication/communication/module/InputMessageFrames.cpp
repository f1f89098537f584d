/*
 * Keeps one table from message type to frame factory, written by RegisterInputMessageFrame and
 * read by CreateInputMessageFrame.
 */
#include "InputMessageFrames.h"

#include <QHash>

namespace qor {

namespace {

QHash<QString, TInputFrameFactory>& Factories()
{
    // Built on first use, so a registration made during static initialisation of another source
    // file finds the table ready.
    static QHash<QString, TInputFrameFactory> factories;
    return factories;
}

} // namespace

void RegisterInputMessageFrame(const QString& messageType, TInputFrameFactory factory)
{
    if (factory)
        Factories().insert(messageType, std::move(factory));
    else
        Factories().remove(messageType);
}

TZVMessageFrame* CreateInputMessageFrame(const QString& messageType, QWidget* owner)
{
    const TInputFrameFactory factory = Factories().value(messageType);
    return factory ? factory(owner) : nullptr;
}

} // namespace qor
