#pragma once

#include "EconomyNodes.h"
#include "EditEcReport.h"

namespace qor {

// "Reports" of an application: the report definitions and the report lists; no menu.
class TEcReportRootItem : public TZVScopeItem {
public:
    explicit TEcReportRootItem(TScopeItems& collection);
    void Populate() override;
};

// "Reports" (report definitions) or "Lists" below "Reports": the application's report definitions
// of the page's type as rows, each opened in "Edit report" on that page; "New" opens it on none.
class TEcReportListItem : public TEcScopeItem {
public:
    TEcReportListItem(TScopeItems& collection, TEcReportPage page);
    void Populate() override;
    void NewItem() override;

private:
    // "Edit report" on the page, positioned on the definition; true when closed with "Close".
    bool EditReport(int ecReportId) const;

    TEcReportPage m_page;
};

// "File exports" of an application: "Inactive" first, then the active file exports as rows with
// their plug-in report; a row's dialog as properties, its delete after a question.
class TEcFileExportRootItem : public TEcScopeItem {
public:
    explicit TEcFileExportRootItem(TScopeItems& collection);
    void Populate() override;
    // The file export dialog on a new export; a refresh when it saved.
    void NewItem() override;

protected:
    TEcFileExportRootItem(TScopeItems& collection, const QString& caption);

private:
    virtual bool Lists(bool active) const { return active; }
};

// "Inactive": the inactive file exports; no menu, New does nothing.
class TInactiveEcFileExportRootItem : public TEcFileExportRootItem {
public:
    explicit TInactiveEcFileExportRootItem(TScopeItems& collection);
    void NewItem() override {}

private:
    bool Lists(bool active) const override { return !active; }
};

} // namespace qor
