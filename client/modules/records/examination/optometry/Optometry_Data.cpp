/*
 * Turns optometry records into text for previews, journal lines and printouts, and sets up the
 * module's actions and frames. The free functions at the top hold the shared wording: FormatAcuity
 * and ColourVisionText answer an empty string for null, so the renderers test for null before they
 * spend a row on a value. Records come from the facade as data sets, and the renderers read the
 * current record. Printing first converts the records with OptometryPrintRows, because the column
 * list given to the reports names Method, Binocular and ColourVision.
 */
#include "Optometry_Data.h"

#include "AdminTermFacade.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "ModuleClassRegistration.h"
#include "OptometryFacade.h"
#include "Optometry_Edit.h"
#include "Optometry_Mini.h"
#include "Optometry_OverView.h"
#include "Optometry_Settings.h"
#include "Optometry_View.h"
#include "ReportRunner.h"
#include "ZVModuleFrame.h"

#include <QLocale>

namespace qor {

namespace {

using namespace OptometryFacade;
using namespace OptometryFacade::Fields;

const QString kPrintMethod = QStringLiteral("Method");
const QString kPrintBinocular = QStringLiteral("Binocular");
const QString kPrintColourVision = QStringLiteral("ColourVision");
constexpr int kPrintMethodSize = 30;
constexpr int kPrintColourVisionSize = 20;

bool IsNull(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).IsNull();
}

// One examined eye is enough for the pair to be shown; the other eye then appears as empty text.
bool EitherEye(const DataSet& row, const QString& right, const QString& left)
{
    return !IsNull(row, right) || !IsNull(row, left);
}

} // namespace

QString FormatAcuity(const QVariant& value)
{
    if (value.isNull())
        return QString();
    // The default locale is also the one the edit frame parses with, so a text shown here can be
    // read back there.
    const QLocale locale;
    const QString text = locale.toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    // Only a one-character text gets the extra digit: with a decimal point 1 becomes "1.0", while
    // 0.8, 1.25 and 10 stay as they are.
    return text.size() == 1 ? text + locale.decimalPoint() + QLatin1Char('0') : text;
}

QString AcuityText(const DataSet& row, const QString& field)
{
    return FormatAcuity(row.FieldByName(field).Value());
}

QString ColourVisionText(const DataSet& row)
{
    // Null means not examined and has to be caught before AsBoolean, which can only tell defect
    // from normal.
    if (IsNull(row, kColorDefect))
        return QString();
    return row.FieldByName(kColorDefect).AsBoolean() ? QObject::tr("Defect") : QObject::tr("Normal");
}

// Builds one print record per source record. The source values aren't changed, but the cursor of
// rows ends up behind the last record. No source records give an empty data set that still has its
// fields.
std::unique_ptr<DataSet> OptometryPrintRows(DataSet& rows)
{
    using namespace FieldDefBuilders;
    QStringList copied;
    // Three of these four fields come back below in printable form under new names; the method's
    // number is dropped in favour of its text. The same list later drives CopyFieldValues, so
    // definitions and values can't drift apart.
    for (const FieldDef& def : rows.FieldDefs())
        if (def.name != kMethod && def.name != kMethodText && def.name != kBinokulart && def.name != kColorDefect)
            copied << def.name;
    auto print = std::make_unique<DataSet>();
    CopyFieldDefs(*print, rows, copied);
    print->AddFieldDef(Text(kPrintMethod, kPrintMethodSize));
    print->AddFieldDef(Decimal(kPrintBinocular));
    print->AddFieldDef(Text(kPrintColourVision, kPrintColourVisionSize));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        print->Append();
        CopyFieldValues(*print, rows, copied);
        // Cut to the width the field was defined with: of a 34-character method name the first 30
        // characters are kept.
        print->FieldByName(kPrintMethod).SetAsString(rows.FieldByName(kMethodText).AsString().left(kPrintMethodSize));
        // Passed on as a value rather than as text, so an unexamined binocular acuity stays null
        // and the column stays decimal.
        print->FieldByName(kPrintBinocular).SetValue(rows.FieldByName(kBinokulart).Value());
        print->FieldByName(kPrintColourVision).SetAsString(ColourVisionText(rows));
        print->Post();
    }
    return print;
}

TZVOptometryData::TZVOptometryData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus, OptometryModule())
{
    SetCaption(tr("Optometry"));
    AddRowActions({QStringLiteral("act07NewOptometry"), tr("Optometry"), tr("Optometry"), QStringLiteral("muNewOptometry")},
                  {QStringLiteral("act07ViewOptometry"), tr("Optometry"), tr("Optometry"), QStringLiteral("muViewOptometry")},
                  kImageIndex);
    AddFrames();
}

void TZVOptometryData::AddFrames()
{
    AddPreviewFrame();
    TModuleFrameTable& frames = Frames();
    frames.AddMiniPanel<TfrmOptometryMini>(QStringLiteral("0"), tr("Optometry"), TfrmOptometryMini::kDefaultSize);
    frames.AddFrame<TZVOptometrySettingsFrame>(TModuleCommand::mcSettings);
    frames.AddFrame<TfrmOptometryOverView>(TModuleCommand::mcOverView);
    // New and Edit open the same frame class, so a change to TfrmOptometryEdit affects both
    // commands.
    frames.AddFrame<TfrmOptometryEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmOptometryEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmOptometryView>(TModuleCommand::mcView);
}

std::unique_ptr<DataSet> TZVOptometryData::GetMethodTerms() const
{
    return FacadeProxy::Call(Session(), AdminTermFacade::GetTermList, kMethodTermList);
}

QString TZVOptometryData::PreviewCaption() const
{
    return tr("Optometry");
}

// Writes rows from 0 upward; a part that wasn't examined takes no row. A record with just a
// binocular acuity shows it in row 0.
void TZVOptometryData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    int next = 0;
    const auto add = [&preview, &next](const QString& caption, const QString& value) {
        // The next row follows from the row SetTextRow answers, not from a count kept here: after
        // an answer of 4 the next text goes to 5.
        next = preview.SetTextRow(next, caption, value) + 1;
    };
    if (!IsNull(row, kMethodText))
        add(tr("Method:"), row.FieldByName(kMethodText).AsString());
    if (EitherEye(row, kWithoutGlassRight, kWithoutGlassLeft)) {
        add(tr("Without Glasses"), QString());
        add(tr("Right Eye:"), AcuityText(row, kWithoutGlassRight));
        add(tr("Left Eye:"), AcuityText(row, kWithoutGlassLeft));
    }
    if (EitherEye(row, kWithGlassRight, kWithGlassLeft)) {
        add(tr("With Glasses"), QString());
        add(tr("Right Eye:"), AcuityText(row, kWithGlassRight));
        add(tr("Left Eye:"), AcuityText(row, kWithGlassLeft));
    }
    if (!IsNull(row, kBinokulart))
        add(tr("Binocular:"), AcuityText(row, kBinokulart));
    if (!IsNull(row, kColorDefect))
        add(tr("Colour Vision: "), ColourVisionText(row));
    if (!IsNull(row, kComment))
        add(tr("Comment:"), row.FieldByName(kComment).AsString());
}

void TZVOptometryData::RenderDataRowPreview(IDataRow& target)
{
    const TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    // Anything but exactly one record for the ID leaves the target without lines.
    if (row->RecordCount() != 1)
        return;
    row->First();
    bool first = true;
    // Whichever part comes first carries the caption and the head level; later lines get an empty
    // caption and their own level. So a comment that stands alone is at head level, and after
    // other lines it is one deeper.
    const auto line = [&target, &first, this](const QString& text, int laterLevel = kDataRowHeadLevel) {
        target.AddTextItem(first ? tr("Optometry") : QString(), first ? kDataRowHeadLevel : laterLevel, text);
        first = false;
    };
    // With a decimal point, 0.8 and 1 give "Without Glasses  Right: 0.8 Left :1.0"; an eye not
    // examined leaves its place empty.
    const auto eyes = [&](const QString& caption, const QString& right, const QString& left) {
        line(caption + QStringLiteral("  Right: ") + AcuityText(*row, right) + QStringLiteral(" Left :") +
             AcuityText(*row, left));
    };
    const QString blank = QStringLiteral(" ");
    // Tests for empty text, not for null as WritePreviewRows does, so a method text that is
    // present but empty makes no line here.
    if (!row->FieldByName(kMethodText).AsString().isEmpty())
        line(tr("Method:") + blank + row->FieldByName(kMethodText).AsString());
    if (EitherEye(*row, kWithoutGlassRight, kWithoutGlassLeft))
        eyes(tr("Without Glasses"), kWithoutGlassRight, kWithoutGlassLeft);
    if (EitherEye(*row, kWithGlassRight, kWithGlassLeft))
        eyes(tr("With Glasses"), kWithGlassRight, kWithGlassLeft);
    if (!IsNull(*row, kBinokulart))
        line(tr("Binocular:") + blank + AcuityText(*row, kBinokulart));
    if (!IsNull(*row, kColorDefect))
        line(tr("ColorVision:     ") + blank + ColourVisionText(*row));
    if (!IsNull(*row, kComment))
        line(tr("Comment:") + blank + row->FieldByName(kComment).AsString(), kDataRowHeadLevel + 1);
}

bool TZVOptometryData::PrintRows(const QString& reportName, bool directPrint, DataSet& rows)
{
    // The converted copy is kept here until PrintJournalRows has returned its result.
    const std::unique_ptr<DataSet> print = OptometryPrintRows(rows);
    return PrintJournalRows(ReportRunner(), Party(),
                            {kOptometryCardReport,
                             kOptometryListReport,
                             QStringLiteral("Optometry"),
                             {kPrintMethod, kWithoutGlassRight, kWithoutGlassLeft, kWithGlassRight, kWithGlassLeft,
                              kPrintBinocular, kComment, kPrintColourVision}},
                            reportName, *print, directPrint);
}

bool TZVOptometryData::PrintCard(DataSet& row, bool directPrint)
{
    // A card takes the same path as the list; the report name tells PrintJournalRows which one is
    // wanted.
    return PrintRows(kOptometryCardReport, directPrint, row);
}

TZVNavigatorItem* TZVOptometryData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return AddCasebookNavigatorItem(navigator, -1);
}

TZVOptometryData& OptometryModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVOptometryData>(frame);
}

bool RegisterOptometryModule()
{
    return RegisterModule<TZVOptometryData>();
}

} // namespace qor
