#pragma once

#include "HelpService.h"
#include "SnapinData.h"

namespace qor {

class TScopeItem;
class TZVComputerRootItem;

// The console's snap-in: its data named "SnapinMain" with the console's images, the root of
// computers, and the expand and help handlers. While it lives, the help of every node and dialog
// of the console is the console's own.
class TZVSnapinMain {
public:
    TZVSnapinMain();
    ~TZVSnapinMain();
    TZVSnapinMain(const TZVSnapinMain&) = delete;
    TZVSnapinMain& operator=(const TZVSnapinMain&) = delete;

    TSnapinData& SnapinMain() { return m_snapin; }
    TZVComputerRootItem& Root() const { return *m_root; }

private:
    TSnapinData m_snapin;
    TZVComputerRootItem* m_root = nullptr;
    HelpService* m_previousHelp = nullptr;
};

// A node's first expansion: Populate, then Expanded; a failure is shown and leaves the node
// unexpanded.
void SnapinMainScopeExpand(TScopeItem& item);

// The console's help: the HTML pages of "QorAdminHelp" beside the program.
DesktopHelpService& AdminHelp();
// The node's topic when it has one, else the contents.
void ShowAdminHelp(TScopeItem* item);

} // namespace qor
