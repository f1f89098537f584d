#pragma once

#include <QApplication>
#include <QDialog>
#include <QMetaObject>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace qor::test {

// The waits of OnNextModal of the running test that have not met their dialog yet. A test that
// ends with one left fails (InstallModalWaitCheck), and the wait ends with it, so that it never
// acts on a later test's dialog.
struct ModalWaits {
    static inline int pending = 0;
    static inline int test = 0;

    // What the end of a test does: the waits left end without acting.
    static void EndTest()
    {
        pending = 0;
        ++test;
    }
};

namespace detail {

template <typename Dialog>
void WaitForModal(std::function<void(Dialog&)> act, int passesLeft, int test)
{
    QMetaObject::invokeMethod(
        qApp,
        [act = std::move(act), passesLeft, test]() mutable {
            if (test != ModalWaits::test)
                return;
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<Dialog*>(modal)) {
                --ModalWaits::pending;
                act(*dialog);
                return;
            }
            if (modal) {
                --ModalWaits::pending;
                ADD_FAILURE() << "a modal " << modal->metaObject()->className() << " is shown instead of "
                              << Dialog::staticMetaObject.className();
                if (auto* other = qobject_cast<QDialog*>(modal))
                    other->reject();
                else
                    modal->close();
                return;
            }
            if (passesLeft > 0) {
                WaitForModal<Dialog>(std::move(act), passesLeft - 1, test);
                return;
            }
            --ModalWaits::pending;
            ADD_FAILURE() << "no modal " << Dialog::staticMetaObject.className() << " is shown";
        },
        Qt::QueuedConnection);
}

} // namespace detail

// Runs act on the modal dialog of that class the event loop shows next. The test fails when the
// next modal window is of another class (it is closed so the test does not hang), when none is
// shown within a bounded number of passes of the event loop, or when the test ends first. Act
// closes the dialog.
template <typename Dialog>
void OnNextModal(std::function<void(Dialog&)> act, int passesLeft = 200)
{
    ++ModalWaits::pending;
    detail::WaitForModal<Dialog>(std::move(act), passesLeft, ModalWaits::test);
}

// Makes every test that ends while an OnNextModal of its own still waits fail; the test mains
// install it.
inline void InstallModalWaitCheck()
{
    struct Check : ::testing::EmptyTestEventListener {
        void OnTestEnd(const ::testing::TestInfo&) override
        {
            EXPECT_EQ(ModalWaits::pending, 0) << "the test ended before the modal dialogs it waited for were shown";
            ModalWaits::EndTest();
        }
    };
    ::testing::UnitTest::GetInstance()->listeners().Append(new Check);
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
