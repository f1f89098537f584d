#pragma once

#include "ModuleIds.h"

#include <QString>

class QWidget;

namespace qor {

// A page of the settings dialog, implemented by the modules' settings frames. The dialog lists a
// page under its caption, standing for sub-page 0, with one entry below it per further sub-page.
class ISettingsPage {
public:
    virtual ~ISettingsPage() = default;

    // The widget the dialog shows and takes ownership of.
    virtual QWidget* PageWidget() = 0;
    // The module the page belongs to; miNone for the general page.
    virtual TModuleID SettingsModuleId() const = 0;
    // At least 1.
    virtual int SubPageCount() const = 0;
    virtual QString GetPageCaption(int index) const = 0;
    // The caption the page is listed under.
    virtual QString PageCaption() const { return GetPageCaption(0); }
    virtual void SelectSubPage(int index) = 0;
    // Called whenever the page is shown; a page loads its values on the first call.
    virtual void ActivatePage() = 0;
    virtual void SavePage() = 0;
    virtual void CancelPage() = 0;
};

} // namespace qor
