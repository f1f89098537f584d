#pragma once

#include <QString>

namespace qor {

// How the program container hosts the program ("hp" of its command).
enum class TContainerStartMode {
    ProcessWindow, // the program's first window
    TitledWindow,  // the window with the given title, whichever process shows it
    SecondWindow,  // as ProcessWindow; one more window of the process is taken after the first goes
};

struct TContainerParamRec {
    int timeOutSeconds = 15;
    TContainerStartMode startMode = TContainerStartMode::ProcessWindow;
    QString windowTitle;
    bool useHook = true; // the frame follows the activation of the program's window
    bool hideToolBar = false;
};

// "-B" hides the tool bar, "-H2<title>-" waits for the window with that title, "-H3" takes a
// second window, "-W<seconds>-" the time to wait (15 when absent or not a number), "-NCH" no
// activation notices. Flags are case-sensitive.
TContainerParamRec ParseHostFlags(const QString& hostFlags);

} // namespace qor
