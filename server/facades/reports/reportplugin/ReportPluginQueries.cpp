/*
 * Holds the fixed catalogue of queries a report plug-in can run and turns their text parameters
 * into checked values. RunCatalogQuery finds the function for a catalogue name, parses the
 * name=value lines into a hash and calls the function with it. The function checks the values it
 * needs, throwing on the first bad one, and only then reads: patients through SQL here, summations
 * through EconomySummationReads. PatientRowFields and PatientRowColumns describe the same six
 * columns in the same order and must change together.
 */
#include "ReportPluginQueries.h"

#include "CallContext.h"
#include "EconomySummations.h"
#include "FacadeError.h"
#include "FacadeWire.h"
#include "LookupRows.h"
#include "ReportPluginFacade.h"
#include "SqlQuery.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

#include <functional>

namespace qor {

namespace {

// Both ends are allowed: a ToYear of 2200 makes the query's upper bound 1 January 2201.
constexpr int kFirstYear = 1800;
constexpr int kLastYear = 2200;

using Parameters = QHash<QString, QString>;

// Splits each line at its first equals sign, so a=b=c gives a the value b=c. Names keep their
// case, and a name given twice keeps the later value.
Parameters ParseParameters(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n"));
    Parameters parameters;
    for (const QString& line : text.split(lineBreak, Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines without an equals sign, or starting with one, are skipped; a parameter lost that
        // way is refused as missing if the query needs it.
        if (equals > 0)
            parameters.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return parameters;
}

[[noreturn]] void RefuseParameter(const QString& name)
{
    throw FacadeError(ReportPluginFacade::kParametersRefusedCode,
                      QStringLiteral("The report parameter %1 is missing or invalid").arg(name));
}

int YearParameter(const Parameters& parameters, const QString& name)
{
    bool ok = false;
    // A missing name yields an empty string, which toInt rejects just as it rejects "1900 OR 1=1",
    // so one test covers both.
    const int year = parameters.value(name).toInt(&ok);
    if (!ok || year < kFirstYear || year > kLastYear)
        RefuseParameter(name);
    return year;
}

// "A" for all, else "M" or "F".
QString SexParameter(const Parameters& parameters)
{
    // Upper case first, so f is taken as F; a missing parameter becomes an empty string and is
    // refused.
    const QString sex = parameters.value(QStringLiteral("Sex")).toUpper();
    if (sex != QLatin1StringView("A") && sex != QLatin1StringView("M") && sex != QLatin1StringView("F"))
        RefuseParameter(QStringLiteral("Sex"));
    return sex;
}

// The patients born from the first of January of FromYear to the end of ToYear, of one sex ("M",
// "F") or all ("A").
QCborArray PatientsByBirthYear(CallContext& context, const QString&, const Parameters& parameters)
{
    const int fromYear = YearParameter(parameters, QStringLiteral("FromYear"));
    const int toYear = YearParameter(parameters, QStringLiteral("ToYear"));
    const QString sex = SexParameter(parameters);
    // For "A" the flag all_sexes is 1 and the sex column no longer matters, so patients with
    // another value or none there are included too.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT ") + PatientRowColumns() +
                       QStringLiteral(" FROM patients p WHERE p.birth_date >= :born_from AND p.birth_date < :born_before "
                                      "AND (:all_sexes = 1 OR p.sex = :sex) "
                                      "AND NOT EXISTS (SELECT 1 FROM report_test_patients t WHERE t.patient_id = p.patient_id) "
                                      "ORDER BY p.birth_date, p.name, p.patient_id"));
    // The upper bound is exclusive: 1948 to 1972 runs from 1 January 1948 up to, but not
    // including, 1 January 1973, which keeps births at any hour of 31 December 1972. A FromYear
    // later than ToYear is no error; 1990 to 1980 fits no row and gives an empty result.
    query.Bind(QStringLiteral("born_from"), QDate(fromYear, 1, 1).startOfDay())
        .Bind(QStringLiteral("born_before"), QDate(toYear + 1, 1, 1).startOfDay())
        .Bind(QStringLiteral("all_sexes"), sex == QLatin1StringView("A") ? 1 : 0)
        .Bind(QStringLiteral("sex"), sex);
    return RowsResult(query, PatientRowFields());
}

// Checks only that the id is a positive number; whether such a summation exists is not looked up
// here.
int SummationParameter(const Parameters& parameters)
{
    const QString name = QStringLiteral("TrSummationID");
    bool ok = false;
    const int id = parameters.value(name).toInt(&ok);
    if (!ok || id <= 0)
        RefuseParameter(name);
    return id;
}

// The row set becomes the only element of the returned array, with all its records.
QCborArray Rows(const FacadeDataSet& rows)
{
    return {FacadeValue::FromDataSet(*rows, MarshalOptions::AllRecords)};
}

// A summation's figures as its view reads them, and the export definitions of its module that name
// the calling plug-in, for the plug-ins that write its export files.
QCborArray SummationPaymentTotals(CallContext& context, const QString&, const Parameters& parameters)
{
    return Rows(EconomySummationReads::PaymentTotals(context, SummationParameter(parameters)));
}

QCborArray SummationRefundTotals(CallContext& context, const QString&, const Parameters& parameters)
{
    return Rows(EconomySummationReads::RefundTotals(context, SummationParameter(parameters)));
}

// The only query here that uses the calling plug-in's id; the others take it just to fit the
// common signature.
QCborArray SummationExportDefinitions(CallContext& context, const QString& pluginReportId, const Parameters& parameters)
{
    return Rows(EconomySummationReads::ExportDefinitionsOfPlugin(context, SummationParameter(parameters), pluginReportId));
}

using CatalogQuery = std::function<QCborArray(CallContext&, const QString& pluginReportId, const Parameters&)>;

// The keys are what report_plugin_queries.catalog_query holds, so after renaming one here, rows
// already stored under the old name are refused as unknown queries.
const QHash<QString, CatalogQuery>& Catalog()
{
    // Built once, on the first call. RunCatalogQuery relies on getting the same hash each time, as
    // it compares iterators from two calls.
    static const QHash<QString, CatalogQuery> catalog = {
        {QStringLiteral("PatientsByBirthYear"), PatientsByBirthYear},
        {QStringLiteral("SummationPaymentTotals"), SummationPaymentTotals},
        {QStringLiteral("SummationRefundTotals"), SummationRefundTotals},
        {QStringLiteral("SummationExportDefinitions"), SummationExportDefinitions},
    };
    return catalog;
}

} // namespace

const QList<FieldDef>& PatientRowFields()
{
    namespace fields = ReportPluginFacade::Fields;
    static const QList<FieldDef> list = {IntegerField(fields::kPatientId),   TextField(fields::kName, 200),
                                         TextField(fields::kSex, 10),        TextField(fields::kCodeNumberType, 10),
                                         TextField(fields::kCodeNumber, 40), DateTimeField(fields::kBirthDate)};
    return list;
}

// Has no space at either end, so callers add them with SELECT and FROM.
QString PatientRowColumns()
{
    return QStringLiteral("p.patient_id AS PatientID, p.name AS Name, p.sex AS Sex, p.code_number_type AS CodeNumberType, "
                          "p.code_number AS CodeNumber, p.birth_date AS BirthDate");
}

bool IsCatalogQuery(const QString& catalogName)
{
    return Catalog().contains(catalogName);
}

QCborArray RunCatalogQuery(CallContext& context, const QString& pluginReportId, const QString& catalogName,
                           const QString& parameters)
{
    // A name stored for a plug-in may still be missing from the catalogue; it is refused with the
    // same code as a name the plug-in lacks.
    const auto query = Catalog().constFind(catalogName);
    if (query == Catalog().cend())
        throw FacadeError(ReportPluginFacade::kNoSuchQueryCode, QStringLiteral("The report plug-in has no such query"));
    return (*query)(context, pluginReportId, ParseParameters(parameters));
}

} // namespace qor
