#pragma once

#include "FacadeOp.h"
#include "Migrations.h"

namespace qor {

class CallContext;
class Dispatcher;

// The version of the economy migration that adds period summations; kept here alone so that it
// can be renumbered.
inline constexpr int kEconomySummationVersion = 15;

// Period summations of closed cash register sessions (shares/facades/economy/EcSummationFacade.h).
Migration EconomySummationMigration();
void RegisterEconomySummationOperations(Dispatcher& dispatcher);

// What the report plug-ins' catalogued queries read of a summation, each after checking that the
// caller uses its module (1940 for no such summation).
namespace EconomySummationReads {
// As GetSummationPaymentTotals and GetSummationRefundTotals answer.
FacadeDataSet PaymentTotals(CallContext& context, int trSummationId);
FacadeDataSet RefundTotals(CallContext& context, int trSummationId);
// The active export definitions of the summation's module that name the plug-in report:
// EcFileExportID, PluginReportID, Description.
FacadeDataSet ExportDefinitionsOfPlugin(CallContext& context, int trSummationId, const QString& pluginReportId);
} // namespace EconomySummationReads

} // namespace qor
