#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace qor::test {

// Closes every modal window the event loop shows while it lives and records its class.
class ModalGuard {
public:
    ModalGuard()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                m_shown.append(QString::fromLatin1(modal->metaObject()->className()));
                modal->close();
            }
        });
        m_timer.start(0);
    }

    const QStringList& Shown() const { return m_shown; }

private:
    QTimer m_timer;
    QStringList m_shown;
};

} // namespace qor::test
