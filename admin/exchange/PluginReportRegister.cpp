/*
 * A plugin report, its library part and its layouts are carried between a server and the exchange
 * XML. Export gathers three reads into one element; import turns that element into two row sets
 * built locally and hands them over in one call. Library parts that are empty at export get no
 * element, and the import leaves their fields unset, which is how the target server's own values
 * survive. The writing and reading of the element are separate from the register steps, so they
 * need only a form and an element.
 */
#include "PluginReportRegister.h"

#include "AdminFacades.h"
#include "AdminReportPluginFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"

namespace qor {

namespace {

namespace facade = AdminReportPluginFacade;

const QString kLabel = QStringLiteral("Plugin report:");

// Clear makes the field null, so an empty text is not sent as an empty string.
void SetTextOrNull(DataSet& rows, const char* field, const QString& text)
{
    Field& value = rows.FieldByName(QLatin1String(field));
    if (text.isEmpty())
        value.Clear();
    else
        value.SetAsString(text);
}

// These row sets do not come from a server, so their fields have to be defined here before a row
// can be appended.
std::unique_ptr<DataSet> Rows(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : fields)
        rows->AddFieldDef(def);
    return rows;
}

} // namespace

// The element is passed by value but refers to the place in the document where the caller added
// it, so what is set here ends up in the file.
void WritePluginReport(const TFormRegExport& form, TXMLRegPluginReport element, const QString& pluginReportId)
{
    const TRemoteFacade reports = CoAdminReportPlugin::CreateRemote(form.ServerName());
    const FacadeDataSet report = reports.Call(form.SessionTicket(), facade::GetPluginReport, pluginReportId);
    const FacadeDataSet library = reports.Call(form.SessionTicket(), facade::GetPluginReportLibrary, pluginReportId);
    const FacadeDataSet layouts = reports.Call(form.SessionTicket(), facade::GetPluginReportTemplates, pluginReportId);
    // Fields of both row sets are read below, so each must have a row; otherwise the element is
    // left unfilled.
    if (report->IsEmpty() || library->IsEmpty())
        return;
    element.SetPluginReportID(FieldText(*report, "PluginReportID"));
    element.SetName(FieldText(*report, "Name"));
    // An empty value is left out, so that an import keeps what the target server holds.
    if (const QByteArray queries = FieldText(*library, "ExecSQL").toUtf8(); !queries.isEmpty())
        element.SetExecSQL(queries);
    // The signature travels only together with the library it was made for, and the import takes
    // the pair under the same condition.
    if (const QByteArray dll = FieldBytes(*library, "DLL"); !dll.isEmpty()) {
        element.SetDLL(dll);
        element.SetSignature(FieldBytes(*library, "Signature"));
    }
    // Unlike the parts around it, this number is always written, because 0 cannot be told apart
    // from a missing value.
    element.SetRunParam(library->FieldByName(QStringLiteral("RunParam")).AsInteger());
    if (const QString description = FieldText(*report, "Description"); !description.isEmpty())
        element.SetDescription(description);
    if (const QString settings = FieldText(*report, "Settings"); !settings.isEmpty())
        element.SetSettings(settings);
    if (const QByteArray custom = FieldBytes(*library, "CustomSettings"); !custom.isEmpty())
        element.SetCustomSettings(custom);
    // A report without layouts simply runs through here without adding an element.
    for (layouts->First(); !layouts->Eof(); layouts->Next()) {
        TXMLPluginReportTemplate layout = element.PluginReportTemplate().Add();
        layout.SetTemplateName(FieldText(*layouts, "TemplateName"));
        layout.SetTemplate(FieldBytes(*layouts, "Template"));
    }
}

void TPluginReportExport::Write(TFormRegExport& form, TXMLData data) const
{
    form.ShowProgress(kLabel);
    WritePluginReport(form, data.RegPluginReport().Add(), m_pluginReportId);
}

void TFormRegExport::ExportPluginReport(const QString& pluginReportId)
{
    Export(TPluginReportExport(pluginReportId));
}

// The stored report is found by its id, not by its name. A report that was renamed on the server
// still counts as an overwrite, shown under the name in the file.
QString PluginReportCaption(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLRegPluginReport element = item.As<TXMLRegPluginReport>();
    const FacadeDataSet stored =
        CoAdminReportPlugin::CreateRemote(form.Server()).Call(form.Session(), facade::GetPluginReport, element.PluginReportID());
    return OverwriteCaption(kLabel, element.Name(), !stored->IsEmpty());
}

void ImportPluginReport(const TFormRegImport& form, TXMLRegPluginReport element)
{
    // One row takes the fields that the export read from two row sets, the report's and the
    // library's.
    const auto report = Rows({{QStringLiteral("PluginReportID"), FieldType::String, 38},
                              {QStringLiteral("Name"), FieldType::String, 100},
                              {QStringLiteral("Description"), FieldType::Memo},
                              {QStringLiteral("Settings"), FieldType::Memo},
                              {QStringLiteral("RunParam"), FieldType::Integer},
                              {QStringLiteral("DLL"), FieldType::Blob},
                              {QStringLiteral("Signature"), FieldType::Blob},
                              {QStringLiteral("ExecSQL"), FieldType::Memo},
                              {QStringLiteral("CustomSettings"), FieldType::Blob}});
    report->Append();
    report->FieldByName(QStringLiteral("PluginReportID")).SetAsString(element.PluginReportID());
    report->FieldByName(QStringLiteral("Name")).SetAsString(element.Name());
    // Description and Settings are set in every case, to null when the file has none, whereas the
    // library parts further down are touched only when their element exists.
    SetTextOrNull(*report, "Description", NormalizeText(element.Description()));
    SetTextOrNull(*report, "Settings", NormalizeText(element.Settings()));
    report->FieldByName(QStringLiteral("RunParam")).SetAsInteger(element.RunParam());
    // A file without a library, queries or custom settings leaves those of the stored report.
    if (element.HasChild(QStringLiteral("DLL"))) {
        // The test is for the element, not for its length. Without it both fields stay null in the
        // appended row, which stands for "keep what is stored".
        report->FieldByName(QStringLiteral("DLL")).SetAsBytes(element.DLL());
        report->FieldByName(QStringLiteral("Signature")).SetAsBytes(element.Signature());
    }
    // The queries are held in the file as UTF-8 bytes and become text again here, the reverse of
    // the toUtf8 in the export.
    if (element.HasChild(QStringLiteral("ExecSQL")))
        report->FieldByName(QStringLiteral("ExecSQL")).SetAsString(QString::fromUtf8(element.ExecSQL()));
    if (element.HasChild(QStringLiteral("CustomSettings")))
        report->FieldByName(QStringLiteral("CustomSettings")).SetAsBytes(element.CustomSettings());
    report->Post();
    const auto layouts = Rows(
        {{QStringLiteral("TemplateName"), FieldType::String, 100}, {QStringLiteral("Template"), FieldType::Blob}});
    // Layouts are numbered by nothing but their order in the file; each becomes a posted row of
    // its own with its name and content.
    for (int index = 0; index < element.PluginReportTemplate().Count(); ++index) {
        TXMLPluginReportTemplate layout = element.PluginReportTemplate().Items(index);
        layouts->Append();
        layouts->FieldByName(QStringLiteral("TemplateName")).SetAsString(layout.TemplateName());
        layouts->FieldByName(QStringLiteral("Template")).SetAsBytes(layout.Template());
        layouts->Post();
    }
    // The report and its layouts go in the same call, so no separate save of the layouts has to
    // follow.
    CoAdminReportPlugin::CreateRemote(form.Server()).Call(form.Session(), facade::ImportPluginReport, *report, *layouts);
}

void ImportRegPluginReport(TFormRegImport& form, const TRegisterItem& item)
{
    // Progress is shown here and not in ImportPluginReport, which takes the form as const and only
    // needs its server and session.
    form.ShowProgress(kLabel);
    ImportPluginReport(form, item.As<TXMLRegPluginReport>());
}

} // namespace qor
