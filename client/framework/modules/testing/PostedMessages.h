#pragma once

#include "ZVBusDispatcher.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

namespace qor::test {

// The application bus's messages posted while it lives, as "message:lParam"; what was queued
// before is delivered first, unrecorded.
class PostedMessages : public QObject {
public:
    PostedMessages()
    {
        QCoreApplication::processEvents();
        connect(&ApplicationBus(), &TZVBusDispatcher::WindowMessage, this,
                [this](uint msg, quintptr, qintptr lParam) { m_messages << QStringLiteral("%1:%2").arg(msg).arg(lParam); });
    }
    // Delivers what is queued first.
    const QStringList& Drain()
    {
        QCoreApplication::processEvents();
        return m_messages;
    }

private:
    QStringList m_messages;
};

} // namespace qor::test
