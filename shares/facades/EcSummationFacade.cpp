/*
 * Builds the column layouts for summation types and for the log of exported files; both functions
 * return a new list and share only the size constants.
 */
#include "EcSummationFacade.h"

#include "FieldDefBuilders.h"

namespace qor::EcSummationFacade {

using namespace FieldDefBuilders;

namespace {

constexpr int kNameSize = 100;
constexpr int kDescriptionSize = 200;

} // namespace

QList<FieldDef> SummationTypeFields()
{
    return {Integer(QStringLiteral("EcSummationTypeID")), Text(QStringLiteral("Name"), kNameSize),
            Integer(QStringLiteral("Mode")), Flag(QStringLiteral("Active"))};
}

QList<FieldDef> FileExportLogFields()
{
    // ExportFile is a memo and is given no size here, unlike Description, which is limited to 200.
    return {Integer(QStringLiteral("TrFileExportLogID")), Integer(QStringLiteral("TrSummationID")),
            Text(QStringLiteral("Description"), kDescriptionSize), Moment(QStringLiteral("Created")),
            Integer(QStringLiteral("CreatedBy")), Memo(QStringLiteral("ExportFile"))};
}

} // namespace qor::EcSummationFacade
