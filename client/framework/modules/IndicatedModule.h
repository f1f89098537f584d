#pragma once

#include "ModuleIndicator.h"
#include "ZVdaModule.h"

namespace qor {

// The base of a module class with a button on its party's module strip that follows the
// module's rows (ModuleIndicator.h; the module links qor_framework_images): shown at once when a
// row is added, shown or hidden as HasIndicatedRows says when a row changes or goes or the party
// filter changes.
template <typename Module, typename Base = TZVdaModule>
class TZVIndicatedModuleOf : public TZVdaModuleOf<Module, Base> {
public:
    using TZVdaModuleOf<Module, Base>::TZVdaModuleOf;

    void DoDataRowChanged(TModuleID, int) override { m_moduleButton.Update(); }
    void DoDataRowAdded(TModuleID, int) override { m_moduleButton.Show(); }
    void DoDataRowDeleted(TModuleID, int) override { m_moduleButton.Update(); }
    void DoPartyFilterChanged() override { m_moduleButton.Update(); }

protected:
    // Whether the button shows.
    virtual bool HasIndicatedRows() const = 0;
    TModuleIndicator& ModuleButton() { return m_moduleButton; }

private:
    TModuleIndicator m_moduleButton{Module::kModuleID, [this] { return HasIndicatedRows(); }};
};

} // namespace qor
