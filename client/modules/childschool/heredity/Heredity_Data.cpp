/*
 * Turns heredity records into text for previews, navigator and reports, and wires the matching
 * frames into the client module. HeredityRelatives reads the relative flags of the current record,
 * and both preview writers build their lines on it, adding the term, risk and comment texts
 * themselves. Printing takes another path: HeredityPrintRows builds a separate data set with
 * report-ready columns, which PrintHeredity hands to the journal printing. The helpers taking a
 * const row never move its cursor, so the caller must position it on a record first.
 */
#include "Heredity_Data.h"

#include "AdminTermFacade.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "FrameDataWaitScope.h"
#include "HeredityFacade.h"
#include "Heredity_Edit.h"
#include "Heredity_Mini.h"
#include "Heredity_OverView.h"
#include "Heredity_View.h"
#include "IDataRow.h"
#include "ModuleClassRegistration.h"
#include "ReportRunner.h"
#include "ZVModuleFrame.h"

namespace qor {

namespace {

using namespace HeredityFacade::Fields;

const QString kPrintTerm = QStringLiteral("Heredity");
const QString kPrintRelative = QStringLiteral("OtherRelative");
const QString kPrintRisk = QStringLiteral("Risk");

bool IsSet(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsBoolean();
}

QString TextOf(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

} // namespace

// Relatives come out in a fixed order, mother first and the free-text relative last, whatever the
// data looks like; no flag set gives an empty list. With withBlanks, each entry except Mother gets
// a leading space, which adds to the separator used by the caller: mother and father joined with
// ", " become "Mother,  Father" with two spaces.
QStringList HeredityRelatives(const DataSet& row, bool withBlanks)
{
    const QString blank = withBlanks ? QStringLiteral(" ") : QString();
    QStringList relatives;
    if (IsSet(row, kMother))
        relatives << QObject::tr("Mother");
    if (IsSet(row, kFather))
        relatives << blank + QObject::tr("Father");
    if (IsSet(row, kSibling))
        relatives << blank + QObject::tr("Sibling");
    if (IsSet(row, kOtherRelative))
        relatives << blank + TextOf(row, kOtherRelativeText);
    return relatives;
}

// Risk takes precedence: when that flag is set, relatives flagged on the same record are not
// listed. With neither present the result is an empty string.
QString HeredityRelativesOrRisk(const DataSet& row)
{
    return IsSet(row, kOtherRisk) ? QObject::tr("Risk") : HeredityRelatives(row).join(QStringLiteral(", "));
}

// Walks rows from first to last and leaves its cursor at the end, so a caller that needs the
// current record must reposition it. The caller owns the result; empty input still yields a data
// set with its columns defined.
std::unique_ptr<DataSet> HeredityPrintRows(DataSet& rows)
{
    using namespace FieldDefBuilders;
    QStringList copied;
    // These two fields are left out of the copy because their text counterparts are printed
    // instead, under kPrintTerm and kPrintRelative.
    for (const FieldDef& def : rows.FieldDefs())
        if (def.name != kHeredity && def.name != kOtherRelative)
            copied << def.name;
    auto print = std::make_unique<DataSet>();
    CopyFieldDefs(*print, rows, copied);
    print->AddFieldDef(Text(kPrintTerm, HeredityFacade::kHeredityTextSize));
    print->AddFieldDef(Memo(kPrintRelative));
    print->AddFieldDef(Flag(kPrintRisk));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        print->Append();
        CopyFieldValues(*print, rows, copied);
        print->FieldByName(kPrintTerm).SetAsString(TextOf(rows, kHeredityText));
        print->FieldByName(kPrintRelative).SetAsString(TextOf(rows, kOtherRelativeText));
        print->FieldByName(kPrintRisk).SetAsBoolean(IsSet(rows, kOtherRisk));
        print->Post();
    }
    return print;
}

TZVHeredityData::TZVHeredityData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus, HeredityFacade::HeredityModule())
{
    SetCaption(tr("Heredity"));
    AddRowActions({QStringLiteral("act07NewHeredity"), tr("Heredity"), tr("Heredity"), QStringLiteral("muNewHeredity")},
                  {QStringLiteral("act07ViewHeredity"), tr("Heredity"), tr("Heredity"), QStringLiteral("muViewHeredity")},
                  kImageIndex);
    AddFrames();
}

void TZVHeredityData::AddFrames()
{
    AddPreviewFrame();
    TModuleFrameTable& frames = Frames();
    frames.AddMiniPanel<TfrmHeredityMini>(QStringLiteral("0"), tr("Heredity"), TfrmHeredityMini::kDefaultSize);
    frames.AddFrame<TfrmHeredityOverView>(TModuleCommand::mcOverView);
    frames.AddFrame<TfrmHeredityEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmHeredityEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmHeredityView>(TModuleCommand::mcView);
}

std::unique_ptr<DataSet> TZVHeredityData::HeredityTerms() const
{
    return FacadeProxy::Call(Session(), AdminTermFacade::GetTermListWithActive, HeredityFacade::kHeredityTermList);
}

QString TZVHeredityData::PreviewCaption() const
{
    return tr("Heredity");
}

void TZVHeredityData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    const QStringList relatives = HeredityRelatives(row);
    const QString term = TextOf(row, kHeredityText);
    // The next free row: SetTextRow's result plus one, so the comment lands directly below
    // whatever was written before it, or on row 0 if nothing was.
    int next = 0;
    if (!IsSet(row, kOtherRisk))
        next = preview.SetTextRow(0, tr("Heredity") + QLatin1Char(':'),
                                  relatives.isEmpty() ? term
                                                      : term + QStringLiteral(", ") + relatives.join(QStringLiteral(", "))) +
               1;
    else if (relatives.isEmpty())
        next = preview.SetTextRow(0, tr("Risk") + QLatin1Char(':'), term) + 1;
    if (!TextOf(row, kComment).isEmpty())
        preview.SetTextRow(next, tr("Comment") + QLatin1Char(':'), TextOf(row, kComment));
}

bool TZVHeredityData::PrintHeredity(const QString& reportName, DataSet& rows, bool directPrint)
{
    // The copy must outlive the print call, which receives it by reference.
    const std::unique_ptr<DataSet> print = HeredityPrintRows(rows);
    return PrintJournalRows(ReportRunner(), Party(),
                            {kHeredityCardReport,
                             kHeredityListReport,
                             QStringLiteral("Heredity"),
                             {kPrintTerm, kComment, kMother, kFather, kSibling, kPrintRelative, kPrintRisk}},
                            reportName, *print, directPrint);
}

// Only the report name is fixed here; every record in the passed data set goes to the report, so
// it should hold just the one wanted.
bool TZVHeredityData::PrintCard(DataSet& row, bool directPrint)
{
    return PrintHeredity(kHeredityCardReport, row, directPrint);
}

TZVNavigatorItem* TZVHeredityData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return AddCasebookNavigatorItem(navigator, -1);
}

void TZVHeredityData::RenderDataRowPreview(IDataRow& target)
{
    const TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    // Anything but exactly one record, for instance a row that no longer exists, leaves the target
    // untouched.
    if (row->RecordCount() != 1)
        return;
    row->First();
    const QString caption = tr("Heredity");
    const QString term = TextOf(*row, kHeredityText);
    const QStringList relatives = HeredityRelatives(*row, true);
    if (!relatives.isEmpty())
        target.AddTextItem(caption, kDataRowHeadLevel, term + QStringLiteral(", ") + relatives.join(QStringLiteral(", ")));
    // Not an alternative to the relatives above: a record with both gets two items, such as "term,
    // Mother" and "term, Risk". The bare term follows only when neither applies.
    if (IsSet(*row, kOtherRisk))
        target.AddTextItem(caption, kDataRowHeadLevel, term + QStringLiteral(", ") + tr("Risk"));
    if (relatives.isEmpty() && !IsSet(*row, kOtherRisk))
        target.AddTextItem(caption, kDataRowHeadLevel, term);
    if (!TextOf(*row, kComment).isEmpty())
        target.AddTextItem(QString(), kDataRowHeadLevel, TextOf(*row, kComment));
}

TZVHeredityData& HeredityModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVHeredityData>(frame);
}

bool RegisterHeredityModule()
{
    return RegisterModule<TZVHeredityData>();
}

} // namespace qor
