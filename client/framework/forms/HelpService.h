#pragma once

#include "HelpContext.h"

#include <QString>

class QWidget;

namespace qor {

// Opens the help of a help context. The program's default shows the context's HTML page, else the
// default page; when the help has neither, a session started from the debug start list is shown
// the context number. Tests install their own.
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void ShowHelpTopic(int context) = 0;
};

// The help pages of a folder, by default "QorHelp" in the program folder.
class DesktopHelpService final : public HelpService {
public:
    explicit DesktopHelpService(QString folder = {});
    void ShowHelpTopic(int context) override;
    // The context's page: context + ".html", "index.html" (the default page) for context 0.
    QString PagePath(int context) const;

private:
    QString m_folder;
};

// The installed service, else the default.
HelpService& Help();
// Installs a service for the process and returns the one it replaces; nullptr restores the
// default. The caller keeps ownership.
HelpService* InstallHelpService(HelpService* service);

} // namespace qor
