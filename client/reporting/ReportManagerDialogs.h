#pragma once

#include "InstalledService.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace qor {

class TZVParty;

// One printout the list dialog offers.
struct PrintoutEntry {
    int reportDefId = 0;
    QString name;
};

enum class PrintoutListResult { Printed, Design, Cancelled };

enum class AdministrationMode { Forms, Printouts };

// What the administration dialog works on. The party's frame data gives server and ticket.
struct AdministrationRequest {
    // Runs the layout of an id (0: a new one) under a caption. With a stream the designer opens
    // on it and leaves the layout in the stream; without one it is printed (a form is filled in).
    // False when nothing was run.
    using RunCallback = std::function<bool(int id, const QString& caption, bool hideDesign, QByteArray* stream)>;

    AdministrationMode mode = AdministrationMode::Printouts;
    const TZVParty* party = nullptr;
    QString reportItemName; // empty for forms
    RunCallback run;
};

// The dialogs of the report manager; the client installs its own at start-up.
class ReportManagerDialogs {
public:
    using PrintCallback = std::function<bool(int reportDefId, const QString& name)>;

    virtual ~ReportManagerDialogs() = default;
    // The list dialog ("Print"): Print runs the selected entry through print before it closes.
    virtual PrintoutListResult ShowPrintoutList(const QList<PrintoutEntry>& entries, bool designVisible,
                                                const PrintCallback& print) = 0;
    // The administration dialog ("Edit printouts" / "Forms design"), modal.
    virtual void ShowAdministration(const AdministrationRequest& request) = 0;
};

// The installed dialogs; nullptr when none are.
inline ReportManagerDialogs* InstalledReportManagerDialogs()
{
    return InstalledService<ReportManagerDialogs>::Get();
}
// Installs dialogs for the process and returns the ones they replace. The caller keeps ownership.
inline ReportManagerDialogs* InstallReportManagerDialogs(ReportManagerDialogs* dialogs)
{
    return InstalledService<ReportManagerDialogs>::Install(dialogs);
}

} // namespace qor
