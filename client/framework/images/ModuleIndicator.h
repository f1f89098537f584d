#pragma once

#include "ModuleIds.h"

#include <functional>

class QAction;

namespace qor {

class TZVImageViewList;

// A module's button on its party's module button strip, shown while the module has something
// to show (asked of hasContent) and at once when a row is added.
class TModuleIndicator {
public:
    TModuleIndicator(TModuleID moduleId, std::function<bool()> hasContent);

    // Adds the button running the action to the strip, shown as hasContent says.
    void Attach(TZVImageViewList& list, QAction& action);
    // Shows or hides the button as hasContent says; nothing before Attach.
    void Update();
    // Shows the button without asking.
    void Show();

private:
    TModuleID m_moduleId;
    std::function<bool()> m_hasContent;
    TZVImageViewList* m_list = nullptr;
};

} // namespace qor
