#pragma once

#include "ModuleIndicator.h"
#include "ZVdaModule.h"

namespace qor {

// Which row messages besides a deletion and a party filter change the module's button follows.
struct TIndicatorMessages {
    // A changed row recounts.
    bool rowChanged = true;
    // An added row shows the button at once.
    bool rowAdded = true;
};

// A changed row leaves the button as it is.
inline constexpr TIndicatorMessages kIndicatorSkipsChanges{.rowChanged = false};
// An added row leaves the button as it is.
inline constexpr TIndicatorMessages kIndicatorSkipsAdditions{.rowAdded = false};

// The base of a module class with a button on its party's module strip that follows the
// module's rows (ModuleIndicator.h; the module links qor_framework_images): shown at once when a
// row is added, shown or hidden as HasIndicatedRows says when a row changes or goes or the party
// filter changes; Messages leaves out a change or an addition.
template <typename Module, typename Base = TZVdaModule, TIndicatorMessages Messages = TIndicatorMessages{}>
class TZVIndicatedModuleOf : public TZVdaModuleOf<Module, Base> {
public:
    using TZVdaModuleOf<Module, Base>::TZVdaModuleOf;

    void DoDataRowChanged(TModuleID sender, int dataRowID) override
    {
        if constexpr (Messages.rowChanged)
            m_moduleButton.Update();
        else
            Base::DoDataRowChanged(sender, dataRowID);
    }
    void DoDataRowAdded(TModuleID sender, int dataRowID) override
    {
        if constexpr (Messages.rowAdded)
            m_moduleButton.Show();
        else
            Base::DoDataRowAdded(sender, dataRowID);
    }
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
