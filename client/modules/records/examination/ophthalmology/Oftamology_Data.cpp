/*
 * Provides the data module for eye examination rows: it sets up the actions and frames and turns a
 * row into a preview, a journal table or a printout. The three outputs share the field list,
 * OftamologyFieldText for values and DiagnosisText, which looks up a diagnosis by its id.
 * FillPreview stores the wanted kind in a member just for the length of the base class call, and
 * WritePreviewRows reads it there. Every eye value is kept in two fields, whose names Right and
 * Left derive from one base name.
 */
#include "Oftamology_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "DiagnoseFacade.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "ModuleClassRegistration.h"
#include "OftamologyFacade.h"
#include "Oftamology_Edit.h"
#include "Oftamology_Mini.h"
#include "Oftamology_OverView.h"
#include "Oftamology_View.h"
#include "ReportRunner.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"

#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

namespace qor {

namespace {

using namespace OftamologyFacade;
using namespace OftamologyFacade::Fields;

// A field that exists only in the print data; PrintRows fills it from DataDate.
const QString kPrintDate = QStringLiteral("Date");
constexpr int kMostDiagnoses = 100;
constexpr int kPrintDiagnoseSize = 500;

// The preview's labels (with their blank) and fields, right eye then left.
const std::pair<const char*, const QString*> kPreviewRows[] = {
    {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "Visual acuity without glasses: "), &kVisualWithoutGlassesText},
    {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "Visual acuity with glasses: "), &kVisualWithGlassesText},
    {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "SPH: "), &kSPH},
    {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "CYL: "), &kCYL},
    {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "AXE: "), &kAXE},
    {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "Additional SPH: "), &kAdditionSPHText},
    {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "K1: "), &kKeratometryK1},
    {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "K2: "), &kKeratometryK2},
    {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "Pachymetry: "), &kPachymetry},
    {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "IOP: "), &kIOP},
};

// The eye fields of the printout, each eye's in this order.
QStringList PrintedEyeFields()
{
    QStringList fields;
    for (const auto side : {&Left, &Right})
        for (const QString& field : {kVisualWithGlassesText, kVisualWithoutGlassesText, kSPH, kCYL, kAXE, kAdditionSPHText,
                                     kKeratometryK1, kKeratometryK2, kPachymetry, kIOP})
            fields << side(field);
    return fields;
}

// The caption and value of the preview's row in the title style.
void ShowRowAsTitle(TfrmPreViewRich& preview, int row)
{
    const QTextCharFormat title = RichCharFormat(RichViewStyle().RVStyle(), RichViewStyles::kTableTitleText);
    for (const int column : {TfrmPreViewRich::CaptionColumn, TfrmPreViewRich::ValueColumn}) {
        const QTextTableCell cell = preview.LayoutTable()->cellAt(row, column);
        QTextCursor text = cell.firstCursorPosition();
        // Selects from the first to the last position of the cell, because a format set without a
        // selection would not change the text already there.
        text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        text.setCharFormat(title);
    }
}

} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The labels are untranslated and have to go through tr in this module's context.
const QList<TOftamologyValue>& OftamologyValues()
{
    static const QList<TOftamologyValue> values = {
        {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "Visual Without Glasses"), kVisualWithoutGlassesText},
        {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "Visual With Glasses"), kVisualWithGlassesText},
        {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "SPH"), kSPH},
        {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "CYL"), kCYL},
        {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "AXE"), kAXE},
        {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "Additional SPH"), kAdditionSPHText},
        {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "K1"), kKeratometryK1},
        {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "K2"), kKeratometryK2},
        {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "Pachymetry"), kPachymetry},
        {QT_TRANSLATE_NOOP("qor::TZVOftamologyData", "IOP"), kIOP},
    };
    return values;
}

// Null gives an empty text, while a stored 0 is shown as 0. Doubles use the user's locale and the
// fewest digits that still give the same number, so 1.25 reads 1,25 where the comma is the decimal
// sign.
QString OftamologyFieldText(const DataSet& row, const QString& field)
{
    const QVariant value = row.FieldByName(field).Value();
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::Double)
        return QLocale().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

TZVOftamologyData::TZVOftamologyData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus, OftamologyModule())
{
    SetCaption(tr("Ophthalmology"));
    AddRowActions({QStringLiteral("act07NewOftamology"), tr("Ophthalmology"), tr("New ophthalmology"),
                   QStringLiteral("muNewOftamology")},
                  {QStringLiteral("act07ViewOftamology"), tr("Ophthalmology"), tr("Ophthalmology overview"),
                   QStringLiteral("muViewOftamology")},
                  kImageIndex);
    AddFrames();
}

// New and edit open the same frame class, so that class has to handle both commands.
void TZVOftamologyData::AddFrames()
{
    AddPreviewFrame();
    TModuleFrameTable& frames = Frames();
    frames.AddMiniPanel<TfrmOftamologyMini>(QStringLiteral("0"), tr("Ophthalmology"), TfrmOftamologyMini::kDefaultSize);
    frames.AddFrame<TfrmOftamologyOverView>(TModuleCommand::mcOverView);
    frames.AddFrame<TfrmOftamologyEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmOftamologyEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmOftamologyView>(TModuleCommand::mcView);
}

// Gives code and name, for instance code H52.1 and name Myopia as "H52.1 Myopia", or the name
// alone when the code is blank. Null, zero and negative ids return an empty text without a facade
// call, and so does an id that does not find exactly one record. Each valid id costs one call,
// which counts when many rows are printed.
QString TZVOftamologyData::DiagnosisText(const QVariant& diagnose) const
{
    if (diagnose.isNull() || diagnose.toInt() <= 0)
        return QString();
    const auto [rows, further] = FacadeProxy::Call(Session(), DiagnoseFacade::GetDiagnose, diagnose.toInt());
    if (rows->RecordCount() != 1)
        return QString();
    rows->First();
    const QString code = rows->FieldByName(DiagnoseFacade::Fields::kCode).AsString().trimmed();
    const QString name = rows->FieldByName(DiagnoseFacade::Fields::kName).AsString();
    return (code.isEmpty() ? QString() : code + QLatin1Char(' ')) + name;
}

std::unique_ptr<DataSet> TZVOftamologyData::GetVisualAcuityTerms() const
{
    return FacadeProxy::Call(Session(), OftamologyFacade::GetVisualAcuityTerms);
}

std::unique_ptr<DataSet> TZVOftamologyData::GetAdditionSphTerms() const
{
    return FacadeProxy::Call(Session(), OftamologyFacade::GetAdditionSphTerms);
}

std::pair<std::unique_ptr<DataSet>, std::unique_ptr<DataSet>> TZVOftamologyData::PatientDiagnoses(bool chronic) const
{
    auto [rows, further] = FacadeProxy::Call(Session(), DiagnoseFacade::GetLatestDiagnoses, PartyPatientID(),
                                             Party()->JournalTypeID(), kMostDiagnoses, chronic);
    // Names from a structured binding are not moved implicitly, and a unique_ptr cannot be copied,
    // so both need std::move. The caller owns the two data sets.
    return {std::move(rows), std::move(further)};
}

std::unique_ptr<DataSet> TZVOftamologyData::FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version,
                                                        TPreviewKind kind)
{
    m_previewKind = kind;
    // The destructor puts the kind back to Summary on every way out, an exception included.
    // Without it a later preview started through the base class would still show all values.
    struct Reset {
        TPreviewKind& kind;
        ~Reset() { kind = TPreviewKind::Summary; }
    } reset{m_previewKind};
    return TZVDataRowModule::FillPreview(preview, dataRowID, version);
}

QString TZVOftamologyData::PreviewCaption() const
{
    return tr("Ophthalmology");
}

// Writes the rows from the top and carries the next free row along. With all values, and
// SetTextRow returning the row it wrote, the title is row 0, the ten values are rows 1 to 10, row
// 11 is blank, and diagnosis and comment are rows 12 and 13. A summary has only the last two, as
// rows 0 and 1.
void TZVOftamologyData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    const bool allValues = m_previewKind == TPreviewKind::AllValues;
    int next = 0;
    if (allValues) {
        next = preview.SetTextRow(next, tr("Right"), tr("Left"));
        ShowRowAsTitle(preview, next++);
        for (const auto& [label, field] : kPreviewRows) {
            const QString text = tr(label);
            // The two columns stand for the eyes here, not for caption and value, so the label is
            // repeated in front of each value.
            next = preview.SetTextRow(next, text + OftamologyFieldText(row, Right(*field)),
                                      text + OftamologyFieldText(row, Left(*field))) +
                   1;
        }
        next = preview.SetTextRow(next, QString(), QString()) + 1;
    }
    const int diagnose = preview.SetTextRow(next, tr("Diagnose") + QLatin1Char(':'),
                                            DiagnosisText(row.FieldByName(kDiagnose).Value()));
    const int comment = preview.SetTextRow(diagnose + 1, tr("Comment") + QLatin1Char(':'), row.FieldByName(kComment).AsString());
    // With one column for each eye, diagnosis and comment would be squeezed into halves, so their
    // cells are joined across the table. This comes last because both rows must exist and be
    // filled first.
    if (allValues)
        for (const int merged : {diagnose, comment})
            preview.LayoutTable()->mergeCells(merged, 0, 1, TfrmPreViewRich::ColumnCount);
}

QTextDocumentFragment TZVOftamologyData::BuildJournalTable(const DataSet& row) const
{
    const RichStyleSheet& sheet = RichViewStyle().RVStyle();
    // A deleted row has its values struck out; the labels and titles keep their normal style.
    const int valueStyle = row.FieldByName(QStringLiteral("Deleted")).AsBoolean() ? RichViewStyles::kStrikeOutText
                                                                                  : RichViewStyles::kNormalText;
    QList<std::pair<const char*, const QString*>> shown(std::begin(kPreviewRows), std::end(kPreviewRows));
    shown.removeIf([](const auto& row) { return *row.second == kAdditionSPHText; });
    // Without the additional SPH nine values remain, so the diagnosis is in row 10 and the comment
    // in row 11, below the title in row 0. The table therefore needs diagnoseRow + 2 = 12 rows.
    const int diagnoseRow = int(shown.size()) + 1;
    QTextDocument document;
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(0);
    format.setCellSpacing(0);
    QTextTable* table = QTextCursor(&document).insertTable(diagnoseRow + 2, 4, format);
    for (int r = 0; r < table->rows(); ++r)
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(r, column);
            // The cell hands out a copy of its format, so the changes take effect only through
            // setFormat below.
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            cellFormat.setBorder(1);
            cellFormat.setBorderBrush(QColor(Qt::lightGray));
            cellFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            cell.setFormat(cellFormat);
        }
    const auto write = [&](int r, int column, const QString& text, int style) {
        QTextCursor cursor = table->cellAt(r, column).firstCursorPosition();
        cursor.setBlockFormat(RichBlockFormat(sheet, RichViewStyles::kJournalTextPara));
        cursor.insertText(text, RichCharFormat(sheet, style));
    };
    write(0, 1, tr("Right"), RichViewStyles::kTableTitleText);
    write(0, 2, tr("Left"), RichViewStyles::kTableTitleText);
    for (int i = 0; i < int(shown.size()); ++i) {
        const auto& [label, field] = shown[i];
        write(i + 1, 0, tr(label), RichViewStyles::kNormalText);
        write(i + 1, 1, OftamologyFieldText(row, Right(*field)), valueStyle);
        write(i + 1, 2, OftamologyFieldText(row, Left(*field)), valueStyle);
    }
    write(diagnoseRow, 0, tr("Diagnose"), RichViewStyles::kNormalText);
    write(diagnoseRow, 1, DiagnosisText(row.FieldByName(kDiagnose).Value()), valueStyle);
    write(diagnoseRow + 1, 0, tr("Comment"), RichViewStyles::kNormalText);
    write(diagnoseRow + 1, 1, row.FieldByName(kComment).AsString(), valueStyle);
    // The fragment holds its own copy of the content, so it stays valid after the local document
    // is gone.
    return QTextDocumentFragment(&document);
}

void TZVOftamologyData::RenderDataRowPreview(IDataRow& target)
{
    const TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    // If the id does not give exactly one row, the target is left as it was, without even a
    // heading.
    if (row->RecordCount() != 1)
        return;
    row->First();
    target.AddRichItem(tr("Ophthalmology"), kDataRowHeadLevel, BuildJournalTable(*row));
}

// Builds a second data set for the report, since the report needs a date and a readable diagnosis
// where rows has DataDate and an id. The loop moves the cursor of rows, which stands at the end
// afterwards.
bool TZVOftamologyData::PrintRows(const QString& reportName, bool directPrint, DataSet& rows)
{
    using namespace FieldDefBuilders;
    const QStringList eyeFields = PrintedEyeFields();
    QStringList own;
    for (const FieldDef& def : ModuleFields(OftamologyModule()))
        own << def.name;
    // The journal-row source fields, the eye fields and the comment as they are.
    QStringList copied = eyeFields;
    // Takes over the fields that do not belong to this module. The module's own are left out here
    // and only the eye fields and the comment are named explicitly, so a new module field is not
    // printed until it is added to these lists.
    for (const FieldDef& def : rows.FieldDefs())
        if (!own.contains(def.name))
            copied << def.name;
    copied << kComment;
    DataSet print;
    CopyFieldDefs(print, rows, copied);
    print.AddFieldDef(Moment(kPrintDate));
    // This text field takes the place of the numeric id under the same name, which is why
    // kDiagnose must not get into the copied list as well.
    print.AddFieldDef(Text(kDiagnose, kPrintDiagnoseSize));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        print.Append();
        CopyFieldValues(print, rows, copied);
        print.FieldByName(kPrintDate).SetValue(rows.FieldByName(QStringLiteral("DataDate")).Value());
        print.FieldByName(kDiagnose).SetAsString(DiagnosisText(rows.FieldByName(kDiagnose).Value()));
        print.Post();
    }
    return PrintJournalRows(ReportRunner(), Party(),
                            {kOftamologyCardReport, kOftamologyListReport, QStringLiteral("Oftamology"),
                             QStringList{kPrintDate} + eyeFields + QStringList{kDiagnose, kComment}},
                            reportName, print, directPrint);
}

// Prints with the card report every record the data set holds, so the caller passes one with just
// the wanted row.
bool TZVOftamologyData::PrintCard(DataSet& row, bool directPrint)
{
    return PrintRows(kOftamologyCardReport, directPrint, row);
}

// The container type has no name because it makes no difference: each container gets the same
// item.
TZVNavigatorItem* TZVOftamologyData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return AddCasebookNavigatorItem(navigator, -1);
}

TZVOftamologyData& OftamologyModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVOftamologyData>(frame);
}

bool RegisterOftamologyModule()
{
    return RegisterModule<TZVOftamologyData>();
}

} // namespace qor
