/*
 * Builds the column layouts of the summation data sets: types, summations, logged export files,
 * totals, cash events and export definitions. Each function returns a new list and shares nothing
 * with the others but the two text sizes below. The export definitions take their text sizes from
 * EcFileExportFacade instead.
 */
#include "EcSummationFacade.h"

#include "EcFileExportFacade.h"
#include "FieldDefBuilders.h"

namespace qor::EcSummationFacade {

using namespace FieldDefBuilders;

namespace {

constexpr int kNameSize = 100;
// Bounds the description of a logged export file in both layouts that carry it; a summation type's
// Description is a Memo and takes no size.
constexpr int kDescriptionSize = 200;

} // namespace

QList<FieldDef> SummationTypeFields()
{
    return {Integer(QStringLiteral("EcSummationTypeID")), Text(QStringLiteral("Name"), kNameSize),
            Memo(QStringLiteral("Description")), Integer(QStringLiteral("Mode")), Flag(QStringLiteral("Active"))};
}

QList<FieldDef> FileExportLogFields()
{
    return {Integer(QStringLiteral("TrFileExportLogID")),
            Integer(QStringLiteral("TrSummationID")),
            Text(QStringLiteral("Description"), kDescriptionSize),
            Moment(QStringLiteral("Created")),
            Integer(QStringLiteral("CreatedBy")),
            Memo(QStringLiteral("ExportFile"))};
}

QList<FieldDef> SummationFields()
{
    return {Integer(QStringLiteral("TrSummationID")),
            Integer(QStringLiteral("EcModuleID")),
            Integer(QStringLiteral("EcSummationTypeID")),
            Integer(QStringLiteral("EcCashRegID")),
            Moment(QStringLiteral("ToDate")),
            Moment(QStringLiteral("Created")),
            Integer(QStringLiteral("CreatedBy"))};
}

QList<FieldDef> SummationExportFileFields()
{
    // Leaves out ExportFile, which FileExportLogFields carries, so a list of files does not bring
    // their texts along.
    return {Integer(QStringLiteral("TrFileExportLogID")), Text(QStringLiteral("Description"), kDescriptionSize),
            Moment(QStringLiteral("Created")), Integer(QStringLiteral("CreatedBy"))};
}

QList<FieldDef> SummationPaymentTotalFields()
{
    return {Integer(QStringLiteral("EcPaymentType")),
            {QStringLiteral("SubFee"), FieldType::Currency},
            {QStringLiteral("SubTax"), FieldType::Currency}};
}

QList<FieldDef> SummationRefundTotalFields()
{
    // The r prefix sets these names apart from SubFee and SubTax of the payment totals, so a
    // lookup by those names does not fit here.
    return {Integer(QStringLiteral("cCount")),
            {QStringLiteral("rSubFee"), FieldType::Currency},
            {QStringLiteral("rSubTax"), FieldType::Currency}};
}

QList<FieldDef> SummationCashEventFields()
{
    return {Integer(QStringLiteral("TrSessionID")),
            Integer(QStringLiteral("EventType")),
            {QStringLiteral("Amount"), FieldType::Currency}};
}

QList<FieldDef> SummationOpeningSessionFields()
{
    return {Integer(QStringLiteral("TrSessionID"))};
}

QList<FieldDef> ExportDefinitionFields()
{
    // The qualifier on kDescriptionSize matters: without it the name would mean this file's own
    // constant.
    return {Integer(QStringLiteral("EcFileExportID")),
            Text(QStringLiteral("PluginReportID"), EcFileExportFacade::kPluginReportIDSize),
            Text(QStringLiteral("Description"), EcFileExportFacade::kDescriptionSize)};
}

} // namespace qor::EcSummationFacade
