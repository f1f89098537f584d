/*
 * Marks the rows of the given watch entries as handled on the server, posts each as deleted and
 * then signs those never signed.
 */
#include "PrescWatchHandling.h"

#include "AidProvFacade.h"
#include "BusMessages.h"
#include "BusPoster.h"
#include "FacadeProxy.h"
#include "ModuleIds.h"
#include "PrescSVFacade.h"
#include "PrescSVWatchFacade.h"

#include <QSet>

namespace qor {

namespace watch = PrescSVWatchFacade;

void MarkCalledIn(const FacadeSession& session, const QList<TWatchEntry>& entries, IBusPoster& bus)
{
    const int sender = ModuleIDToInt(TModuleID::miPrescWatch);
    QSet<int> done;
    for (const TWatchEntry& entry : entries) {
        // Rows 7, 7 and 9 are handled as 7 and 9. A facade error ends the loop, and the entries
        // before it stay handled.
        if (done.contains(entry.dataRowId))
            continue;
        if (entry.moduleId == PrescSVFacade::kPrescriptionModuleID)
            FacadeProxy::Call(session, watch::SetPrescriptionHandled, entry.dataRowId);
        else if (entry.moduleId == AidProvFacade::kAidProvisionModuleID)
            FacadeProxy::Call(session, watch::SetAidHandled, entry.dataRowId);
        else
            continue;
        done.insert(entry.dataRowId);
        bus.Post(WM_DATAROW_DELETED, sender, entry.dataRowId);
        // Only a version above 0 can be signed; the signed message follows the call, so a failed
        // signing is not announced.
        if (entry.neverSigned && entry.version > 0) {
            FacadeProxy::Call(session, watch::SignDataRow, entry.dataRowId, entry.version);
            bus.Post(WM_DATAROW_SIGNED, sender, entry.dataRowId);
        }
    }
}

} // namespace qor
