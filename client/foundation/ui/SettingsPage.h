#pragma once

#include "ModuleIds.h"

#include <QString>

class QWidget;

namespace qor {

// A page of the settings dialog, implemented by the modules' settings frames. A page may show
// several sub-pages, each listed in the dialog under its own caption.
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
    virtual void SelectSubPage(int index) = 0;
    // Called whenever the page is shown; a page loads its values on the first call.
    virtual void ActivatePage() = 0;
    virtual void SavePage() = 0;
    virtual void CancelPage() = 0;
};

} // namespace qor
