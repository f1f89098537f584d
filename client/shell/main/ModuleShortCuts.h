#pragma once

#include "PartyServices.h"
#include "ZVShortCutList.h"

#include <QList>

namespace qor {

class TZVdaModule;

// The module actions that short cuts may be given to and switching them with the shown container:
// only the shown container's actions of its kind (user-bound in "My work", patient-bound in a
// casebook or the patient administration) have their short cuts and run; actions bound to neither
// are left alone.
class TModuleShortCuts {
public:
    // From "My work"'s modules: the user-bound actions of those taking part in "My work", then the
    // patient-bound actions of those taking part in casebooks. Rights errors pass on.
    void Build(const QList<TZVdaModule*>& myWorkModules);
    void Apply(const QList<TZVdaModule*>& modules, ContainerType kind);
    // The container is no longer shown: its bound actions lose their short cuts and are disabled.
    static void Disable(const QList<TZVdaModule*>& modules, ContainerType kind);

    TZVShortCutList& List() { return m_list; }

private:
    TZVShortCutList m_list;
};

} // namespace qor
