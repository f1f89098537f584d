#pragma once

#include "QorAdminUtils.h"

namespace qor {

// A log view of the views plug-in: its class id and the picture of its node.
struct TLogView {
    const char* caption;
    int imageIndex;
    const char* classId;
    bool wantsSnapinHandle; // the error view opens windows of its own
};

// A node whose result pane shows one log view, started with the session of its server node.
class TZVLogViewRootItem : public TZVScopeItem {
public:
    TZVLogViewRootItem(TScopeItems& collection, const TLogView& view);

    // The log lives in the view; the node has nothing to build.
    void Populate() override {}

private:
    void StartView(IAdminViewControl& control, bool wantsSnapinHandle);
};

class TZVErrorRootItem : public TZVLogViewRootItem {
public:
    explicit TZVErrorRootItem(TScopeItems& collection);
};

class TZVJALogRootItem : public TZVLogViewRootItem {
public:
    explicit TZVJALogRootItem(TScopeItems& collection);
};

class TZVSessionLogRootItem : public TZVLogViewRootItem {
public:
    explicit TZVSessionLogRootItem(TScopeItems& collection);
};

class TZVAdminEventRootItem : public TZVLogViewRootItem {
public:
    explicit TZVAdminEventRootItem(TScopeItems& collection);
};

} // namespace qor
