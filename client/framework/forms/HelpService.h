#pragma once

#include <QString>

class QWidget;

namespace qor {

// Opens the help of a help context. The program's default shows the context's HTML page from
// the user's data folder; tests install their own.
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void ShowHelpTopic(int context) = 0;
};

// The installed service, else the default.
HelpService& Help();
// Installs a service for the process and returns the one it replaces; nullptr restores the
// default. The caller keeps ownership.
HelpService* InstallHelpService(HelpService* service);

// The page of a context: "Help/" + context + ".html" in the user's data folder, "Help/index.html"
// for context 0.
QString HelpPagePath(int context);

// A form's or frame's help context, kept on the widget.
void SetHelpContext(QWidget* widget, int context);
// The context of the nearest of widget and its parents that has one; 0 when none has.
int HelpContextOf(const QWidget* widget);

} // namespace qor
