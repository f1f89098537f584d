// The demo report plug-in: one form (number 1), the patients born in a span of years. Built
// once per interface version (QOR_PLUGIN_VERSION 1, 2 or 3; QOR_PLUGIN_MINOR switches on the
// tool buttons); version 1 is built without the export Version.

#include "DemoReportForm.h"
#include "ReportPluginAbi.h"
#include "TextBuffer.h"

#include "DataSet.h"
#include "DataSetField.h"

#include <QFile>
#include <QPointer>

#include <algorithm>
#include <string>

#if QOR_PLUGIN_VERSION == 1
// Each version exports its functions under its own names, such as GetGUID, GetGUID_2 and
// GetGUID_3. Versions 1 and 2 pass text as char, version 3 as char16_t.
#define QOR_SUFFIXED(name) name
using PluginChar = char;
#elif QOR_PLUGIN_VERSION == 2
#define QOR_SUFFIXED(name) name##_2
using PluginChar = char;
#else
#define QOR_SUFFIXED(name) name##_3
using PluginChar = char16_t;
#endif

// C linkage keeps the names unmangled, so that the host can look them up by their plain text, and
// default visibility keeps them exported even if the library is built with hidden symbols.
#define QOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr std::int32_t kDemoForm = 1;
const auto kGuid = QStringLiteral("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}");
const auto kQueryName = QStringLiteral("PatientsByBirthYear");

// The one form of this library, shared by all exports. The QPointer turns null when the form is
// destroyed, also when its parent window takes it along, so the exports test it before use.
QPointer<DemoReportForm>& Form()
{
    static QPointer<DemoReportForm> form;
    return form;
}

QorBool Answer(const QString& text, PluginChar* buffer, std::int32_t* size)
{
    return qor::AnswerPluginText(text, buffer, size);
}

QString Lines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// The form's current choices as Name=Value lines, for example FromYear=1930, ToYear=2020 and Sex=A
// on a new form, or an empty text when there is no form. The parameter list, the selection list
// and the criteria record all use it, so they cannot disagree.
QString Criteria()
{
    const DemoReportForm* form = Form();
    if (!form)
        return {};
    return Lines({QStringLiteral("FromYear=%1").arg(form->FromYear()), QStringLiteral("ToYear=%1").arg(form->ToYear()),
                  QStringLiteral("Sex=%1").arg(form->Sex())});
}

#if QOR_PLUGIN_VERSION != 1
// Writes all rows as CBOR over whatever the file held. It fails when the file cannot be opened or
// nothing was written.
bool WriteRecord(qor::DataSet& rows, const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(rows.ToCbor(qor::MarshalOptions::AllRecords)) > 0;
}

// The main record: the report's title and span in one row.
bool WriteTitleRecord(const QString& fileName)
{
    const DemoReportForm* form = Form();
    if (!form)
        return false;
    // Three typed columns and a single row; the row belongs to the data set only after Post.
    qor::DataSet rows;
    rows.AddFieldDef({QStringLiteral("Title"), qor::FieldType::String, 100});
    rows.AddFieldDef({QStringLiteral("FromYear"), qor::FieldType::Integer});
    rows.AddFieldDef({QStringLiteral("ToYear"), qor::FieldType::Integer});
    rows.Append();
    rows.FieldByName(QStringLiteral("Title")).SetAsString(form->windowTitle());
    rows.FieldByName(QStringLiteral("FromYear")).SetAsInteger(form->FromYear());
    rows.FieldByName(QStringLiteral("ToYear")).SetAsInteger(form->ToYear());
    rows.Post();
    return WriteRecord(rows, fileName);
}

// The extra record "Criteria": one row per condition.
bool WriteCriteriaRecord(const QString& fileName)
{
    qor::DataSet rows;
    rows.AddFieldDef({QStringLiteral("Name"), qor::FieldType::String, 50});
    rows.AddFieldDef({QStringLiteral("Value"), qor::FieldType::String, 50});
    // Skipping empty parts means that without a form no row is added, and the record is written
    // with its columns only.
    for (const QString& line : Criteria().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        rows.Append();
        // Cut at the first equals sign: FromYear=1930 gives the name FromYear and the value 1930.
        // The value runs to the end of the line, so a further equals sign would stay in it.
        rows.FieldByName(QStringLiteral("Name")).SetAsString(line.section(QLatin1Char('='), 0, 0));
        rows.FieldByName(QStringLiteral("Value")).SetAsString(line.section(QLatin1Char('='), 1));
        rows.Post();
    }
    return WriteRecord(rows, fileName);
}
#endif

} // namespace

#if QOR_PLUGIN_VERSION != 1
QOR_EXPORT void Version(std::int32_t* major, std::int32_t* minor)
{
    *major = QOR_PLUGIN_VERSION;
    *minor = QOR_PLUGIN_MINOR;
}
#endif

QOR_EXPORT QWidget* QOR_SUFFIXED(GetWinHandle)(QWidget* parent, QWidget*, std::int32_t formIndex)
{
    // An unknown form number leaves an existing form untouched.
    if (formIndex != kDemoForm)
        return nullptr;
    // There is at most one form, so a second call replaces the first; deleting null does nothing.
    // The new form has no button callback yet, so the host must connect it again. In version 1 the
    // form does not become a child of parent.
    delete Form();
    Form() = new DemoReportForm(parent, QOR_PLUGIN_VERSION != 1);
    return Form();
}

#if QOR_PLUGIN_VERSION != 1
QOR_EXPORT void UnLoadForm_2(std::int32_t)
{
    // The form number is not needed with a single form. Destroying it clears the QPointer, and a
    // later call finds no form.
    delete Form();
}
#else
QOR_EXPORT QorBool GetQueryName(std::int32_t, char* buffer, std::int32_t* size)
{
    return Answer(kQueryName, buffer, size);
}
#endif

QOR_EXPORT QorBool QOR_SUFFIXED(GetGUID)(std::int32_t, PluginChar* buffer, std::int32_t* size)
{
    return Answer(kGuid, buffer, size);
}

QOR_EXPORT QorBool QOR_SUFFIXED(GetRunParamInfo)(PluginChar* buffer, std::int32_t* size)
{
    // The number after the equals sign is the one GetWinHandle accepts.
    return Answer(QStringLiteral("Patients by birth year=%1").arg(kDemoForm), buffer, size);
}

QOR_EXPORT QorBool QOR_SUFFIXED(GetFormInfo)(std::int32_t, PluginChar* buffer, std::int32_t* size)
{
    return Answer(Lines({QStringLiteral("GUID=") + kGuid, QStringLiteral("Name=Patients by birth year"),
                         QStringLiteral("Version=%1.%2").arg(QOR_PLUGIN_VERSION).arg(QOR_PLUGIN_MINOR),
                         QStringLiteral("Description=Lists the patients born in a span of years, of one sex or of "
                                        "both, with their code numbers and birth dates. The list comes from the "
                                        "server's catalogued query; test patients are left out of it.")}),
                  buffer, size);
}

QOR_EXPORT QorBool QOR_SUFFIXED(GetParamList)(std::int32_t, const PluginChar* name, PluginChar* buffer, std::int32_t* size)
{
    // The parameters are the same under the catalogued query's name and under the record name
    // Patients, which GetXRecordList announces. Any other name is answered with 0 and the buffer
    // is left alone.
    const QString query = qor::FromPluginText(name);
    if (query != kQueryName && query != QStringLiteral("Patients"))
        return 0;
    return Answer(Criteria(), buffer, size);
}

QOR_EXPORT QorBool QOR_SUFFIXED(GetSelectionList)(std::int32_t, PluginChar* buffer, std::int32_t* size)
{
    return Answer(Criteria(), buffer, size);
}

QOR_EXPORT QorBool QOR_SUFFIXED(GetTemplateName)(std::int32_t, PluginChar* buffer, std::int32_t* size)
{
    return Answer(QStringLiteral("QorReportPluginDemo"), buffer, size);
}

QOR_EXPORT QorBool QOR_SUFFIXED(GetXRecordList)(std::int32_t, PluginChar* buffer, std::int32_t* size)
{
    // The extra records by name, separated by a semicolon. GetXRecord writes Criteria itself and
    // answers 0 for Patients.
    return Answer(QStringLiteral("Patients;Criteria"), buffer, size);
}

#if QOR_PLUGIN_VERSION != 1
QOR_EXPORT QorBool QOR_SUFFIXED(GetRecord)(std::int32_t, PluginChar* buffer, std::int32_t*)
{
    // Here the buffer is input: it holds the name of the file to write, and the size is not used.
    return WriteTitleRecord(qor::FromPluginText(buffer)) ? 1 : 0;
}

// "Patients" comes from the server's query with the parameters of GetParamList.
QOR_EXPORT QorBool QOR_SUFFIXED(GetXRecord)(std::int32_t, const char16_t* name, const char16_t* fileName)
{
    // The name is tested first, so no file is touched for another record.
    return qor::FromPluginText(name) == QStringLiteral("Criteria") && WriteCriteriaRecord(qor::FromPluginText(fileName));
}

QOR_EXPORT QorBool QOR_SUFFIXED(GetButtons)(std::int32_t, PluginChar* buffer, std::int32_t* size)
{
    // Each line is a button's name and its caption. ExecuteButton and the state text sent by the
    // form use the same names, so a renamed button must be changed in all three.
    return Answer(Lines({QStringLiteral("Reset=Reset"), QStringLiteral("Swap=Swap years")}), buffer, size);
}

QOR_EXPORT QorBool QOR_SUFFIXED(ConnectCallBackButtonState)(std::int32_t, void* context, QorButtonStateCallback callback)
{
    // The form keeps the context and hands it back with each call of the callback, so both must
    // stay valid as long as the form can call them.
    if (Form())
        Form()->ConnectButtonStates(context, callback);
    return 1;
}

QOR_EXPORT QorBool QOR_SUFFIXED(ExecuteButton)(std::int32_t, const PluginChar* name)
{
    if (!Form())
        return 0;
    // Compared by the button's name, not its caption; a name that is not known changes nothing.
    const QString button = qor::FromPluginText(name);
    if (button == QStringLiteral("Reset"))
        Form()->Reset();
    else if (button == QStringLiteral("Swap"))
        Form()->SwapYears();
    return 1;
}
#endif
