#pragma once

#include "InstalledService.h"

namespace qor {

class TZVShortCutList;

// What the main window lends to those who list its short cuts: its frameset short cuts (the main
// actions) and its module short cuts. The shell installs it with the main window.
class IMainShortCuts {
public:
    virtual ~IMainShortCuts() = default;
    virtual const TZVShortCutList& FramesetShortCuts() const = 0;
    virtual const TZVShortCutList& ModuleShortCuts() const = 0;
};

inline IMainShortCuts* InstalledMainShortCuts()
{
    return InstalledService<IMainShortCuts>::Get();
}

// Returns the lists it replaces; the caller keeps ownership.
inline IMainShortCuts* InstallMainShortCuts(IMainShortCuts* shortCuts)
{
    return InstalledService<IMainShortCuts>::Install(shortCuts);
}

} // namespace qor
