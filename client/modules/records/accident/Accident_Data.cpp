/*
 * Reads accidents through the facade and turns them into preview lines, journal entries and
 * printouts. An accident arrives as a row plus a separate dataset of body parts, which
 * BodyPartNames joins into one text. The table kLines fixes the order and captions for both the
 * preview and the journal, with LineText supplying each value. Printing copies the source rows
 * into a dataset of its own, adds the body parts to each and hands the result to a report.
 */
#include "Accident_Data.h"

#include "Accident_Edit.h"
#include "Accident_Mini.h"
#include "Accident_OverView.h"
#include "Accident_View.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "IDataRow.h"
#include "JournalRowFields.h"
#include "ModuleClassRegistration.h"
#include "ReportRunner.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVReportManager.h"

#include <QLocale>

namespace qor {

namespace {

using namespace AccidentFacade;
using namespace AccidentFacade::Fields;

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

QString DateOfAccidentText(const DataSet& row)
{
    return DateTimeToShortStr(row.FieldByName(kDateOfAccident).AsDateTime());
}

// The captions of an accident's lines, in preview order, and the field each shows; the body
// parts have no field of the row.
struct TAccidentLine {
    // Kept untranslated and only marked for translation; tr() is applied when the line is written,
    // so the language in use at that time decides.
    const char* caption;
    // Points at the field name constant itself, so lines can be told apart by comparing addresses.
    // Null stands for the body parts.
    const QString* field;
};

const TAccidentLine kLines[] = {
    {QT_TRANSLATE_NOOP("TZVAccidentData", "Date of accident:"), &kDateOfAccident},
    {QT_TRANSLATE_NOOP("TZVAccidentData", "Event:"), &kEventText},
    {QT_TRANSLATE_NOOP("TZVAccidentData", "Body part:"), nullptr},
    {QT_TRANSLATE_NOOP("TZVAccidentData", "Scene of accident:"), &kSiteOfAccidentText},
    {QT_TRANSLATE_NOOP("TZVAccidentData", "Circumstance:"), &kCircumstanceText},
    {QT_TRANSLATE_NOOP("TZVAccidentData", "Comment:"), &kComment},
};

// The date goes through the short date format and the body parts come ready-made from the caller;
// the other lines show the field as it is.
QString LineText(const TAccidentLine& line, const DataSet& row, const QString& bodyParts)
{
    if (!line.field)
        return bodyParts;
    return line.field == &kDateOfAccident ? DateOfAccidentText(row) : Text(row, *line.field);
}

const QList<FieldDef>& PrintFields()
{
    using namespace FieldDefBuilders;
    // Text is qualified here because the bare name would find the row reader above. The 100 for
    // the body parts has to match the cut made in PrintAccidents.
    static const QList<FieldDef> fields = {Moment(kDateOfAccident),
                                           FieldDefBuilders::Text(kEventText, 100),
                                           FieldDefBuilders::Text(kSiteOfAccidentText, 100),
                                           FieldDefBuilders::Text(kCircumstanceText, 100),
                                           FieldDefBuilders::Text(kBodyPartText, 100),
                                           FieldDefBuilders::Text(kComment, 500)};
    return fields;
}

} // namespace

TZVAccidentData::TZVAccidentData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus, AccidentModule())
{
    SetCaption(tr("Accident"));
    AddRowActions({QStringLiteral("act07NewAccident"), tr("Accident"), tr("New accident"), QStringLiteral("muNewAccident")},
                  {QStringLiteral("act07ViewAccident"), tr("Accident"), tr("Accidents overview"),
                   QStringLiteral("muViewAccident")},
                  kImageIndex);
    AddFrames();
}

TZVAccidentData::~TZVAccidentData() = default;

// New and edit share one frame class, which tells the two apart by its view state.
void TZVAccidentData::AddFrames()
{
    AddPreviewFrame();
    Frames().AddMiniPanel<TfrmAccidentMini>(QStringLiteral("0"), tr("Accident"), TfrmAccidentMini::kDefaultSize);
    Frames().AddFrame<TfrmAccidentOverView>(TModuleCommand::mcOverView);
    Frames().AddFrame<TfrmAccidentView>(TModuleCommand::mcView);
    Frames().AddFrame<TfrmAccidentEdit>(TModuleCommand::mcNew);
    Frames().AddFrame<TfrmAccidentEdit>(TModuleCommand::mcEdit);
}

// The two cases are different facade calls: -1 never reaches the facade as a version number.
AccidentRecord TZVAccidentData::Accident(int dataRowID, int version) const
{
    return version == -1 ? FacadeProxy::Call(Session(), GetAccident, dataRowID)
                         : FacadeProxy::Call(Session(), GetAccidentVersion, dataRowID, version);
}

// Walks the dataset from its first record and leaves it at the end, so a caller relying on the
// current record must position it again. No records give an empty text.
QString TZVAccidentData::BodyPartNames(DataSet& bodyParts)
{
    QStringList names;
    for (bodyParts.First(); !bodyParts.Eof(); bodyParts.Next())
        names << Text(bodyParts, BodyPartFields::kBodyPartText);
    return names.join(QLatin1Char(','));
}

// One character is cut, so the separator has to be a single character. A text without it at the
// end, or an empty one, is returned as it is.
QString TZVAccidentData::ListedBodyParts(const DataSet& listRow)
{
    const QString parts = Text(listRow, kBodyPartText);
    return parts.endsWith(kBodyPartSeparator) ? parts.chopped(1) : parts;
}

QString TZVAccidentData::PreviewCaption() const
{
    return tr("Accident");
}

void TZVAccidentData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    // Asks for the version the row itself has, so an older version is shown with its own body
    // parts.
    auto [version, bodyParts] = Accident(row.FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                                         row.FieldByName(QStringLiteral("Version")).AsInteger());
    const QString parts = BodyPartNames(*bodyParts);
    int next = 0;
    // SetTextRow is given the row to write and its answer plus one is where the next line goes, so
    // the lines must be written in order.
    for (const TAccidentLine& line : kLines)
        next = preview.SetTextRow(next, tr(line.caption), LineText(line, row, parts)) + 1;
}

void TZVAccidentData::RenderDataRowPreview(IDataRow& target)
{
    TZVdaModule::RenderDataRowPreview(target);
    auto [row, bodyParts] = Accident(target.GetDataRowID());
    // Without exactly one row there is nothing to describe, and the target keeps only what the
    // base class rendered.
    if (row->RecordCount() != 1)
        return;
    row->First();
    target.AddTextItem(tr("Accident"), kDataRowHeadLevel, Text(*row, kEventText));
    const QString parts = BodyPartNames(*bodyParts);
    // The event has already served as the heading, so it is left out of the lines below it.
    for (const TAccidentLine& line : kLines)
        if (line.field != &kEventText)
            target.AddTextItem(QStringLiteral(" "), kDataRowSubKeywordLevel,
                               tr(line.caption) + QStringLiteral("  ") + LineText(line, *row, parts));
}

// Walks the whole source and moves its current record. The body parts are fetched by a facade call
// for each accident, so a long list means as many calls.
bool TZVAccidentData::PrintAccidents(const QString& reportName, bool directPrint, DataSet& source)
{
    DataSet print;
    // The field definitions, shared and own, must be complete before the first record is appended.
    AddJournalRowFields(print);
    for (const FieldDef& field : PrintFields())
        print.AddFieldDef(field);
    for (source.First(); !source.Eof(); source.Next()) {
        print.Append();
        // Copies values and not texts, so dates stay dates for the report.
        for (const QString& field : {kDateOfAccident, kEventText, kSiteOfAccidentText, kCircumstanceText, kComment})
            print.FieldByName(field).SetValue(source.FieldByName(field).Value());
        auto [row, bodyParts] = Accident(source.FieldByName(QStringLiteral("DataRowID")).AsInteger());
        // Cut to the width that PrintFields gives the field; a joined text of 130 characters keeps
        // its first 100.
        print.FieldByName(kBodyPartText).SetAsString(BodyPartNames(*bodyParts).left(100));
        FillJournalRowFields(print, source);
        print.Post();
    }
    print.First();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = reportName;
    report.AddMainDataSet(print, QStringLiteral("Accident"));
    // For a report other than the card, directPrint has no effect and the outcome of the run is
    // not passed on.
    if (reportName != kAccidentCardReport) {
        RunReport(ReportRunner(), report, false);
        return true;
    }
    report.SetKeepLastReport(true);
    return RunReport(ReportRunner(), report, directPrint);
}

// Goes through the same path as a list, so each record in the given dataset is printed.
bool TZVAccidentData::PrintCard(DataSet& row, bool directPrint)
{
    return PrintAccidents(kAccidentCardReport, directPrint, row);
}

// The container type is not looked at; the same casebook item is added in each context.
TZVNavigatorItem* TZVAccidentData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return AddCasebookNavigatorItem(navigator, -1);
}

TZVAccidentData& AccidentModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVAccidentData>(frame);
}

bool RegisterAccidentModule()
{
    return RegisterModule<TZVAccidentData>();
}

} // namespace qor
