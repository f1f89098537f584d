#pragma once

#include <QApplication>

namespace qor {

// The application object of the programs with an event loop: an exception that leaves an event
// handler or a slot is written into the error log, shown to the user and the loop carries on
// (ReportEscapedException); it never ends the program.
class TGuardedApplication : public QApplication {
    Q_OBJECT

public:
    TGuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace qor
