#pragma once

#include <QApplication>
#include <QDialog>
#include <QMetaObject>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace qor::test {

// Runs act on the modal dialog of that class the event loop shows next. The test fails when the
// next modal window is of another class (it is closed so the test does not hang) or when none is
// shown within a bounded number of passes of the event loop. Act closes the dialog.
template <typename Dialog>
void OnNextModal(std::function<void(Dialog&)> act, int passesLeft = 200)
{
    QMetaObject::invokeMethod(
        qApp,
        [act = std::move(act), passesLeft]() mutable {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<Dialog*>(modal)) {
                act(*dialog);
                return;
            }
            if (modal) {
                ADD_FAILURE() << "a modal " << modal->metaObject()->className() << " is shown instead of "
                              << Dialog::staticMetaObject.className();
                if (auto* other = qobject_cast<QDialog*>(modal))
                    other->reject();
                else
                    modal->close();
                return;
            }
            if (passesLeft > 0)
                OnNextModal<Dialog>(std::move(act), passesLeft - 1);
            else
                ADD_FAILURE() << "no modal " << Dialog::staticMetaObject.className() << " is shown";
        },
        Qt::QueuedConnection);
}

// The class of the modal dialog run shows, empty when none; one shown is rejected, so that the
// test goes on.
inline QString ModalShownBy(const std::function<void()>& run)
{
    QString shown;
    QMetaObject::invokeMethod(
        qApp,
        [&shown] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        },
        Qt::QueuedConnection);
    run();
    QCoreApplication::processEvents();
    return shown;
}

// Whether run shows a modal dialog; one shown is rejected, so that the test goes on.
inline bool ShowsModal(const std::function<void()>& run)
{
    return !ModalShownBy(run).isEmpty();
}

} // namespace qor::test
