/*
 * Supplies the symbol module: it ties module commands to their frames, fetches symbol rows through
 * the facade and turns a single row into a preview, a journal entry or a printout. The queries
 * read the patient and casebook type from the current party at call time and hand the resulting
 * data set to the caller, who owns it. SymbolImage turns a row's stored bytes into a picture for
 * the previews here and for the lists and panels of the frames. Those frames get at the module
 * through SymbolModuleOf.
 */
#include "Symbol_Data.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "ModuleClassRegistration.h"
#include "ReportRunner.h"
#include "RichFormats.h"
#include "SymbolFacade.h"
#include "Symbol_Edit.h"
#include "Symbol_Mini.h"
#include "Symbol_New.h"
#include "Symbol_OverView.h"
#include "Symbol_View.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>

namespace qor {

namespace {

using namespace SymbolFacade::Fields;

// Serves the blank tests: a value of nothing but spaces comes back empty and its line is left out,
// while a value that passes is written untrimmed by the callers.
QString Trimmed(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString().trimmed();
}

// The picture as the only content of a fragment, for the journal; it travels in the image's
// name as a data URL, since a fragment keeps no document resources.
QTextDocumentFragment PictureFragment(const QImage& picture)
{
    QTextImageFormat format = EmbeddedImageFormat(picture);
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    QTextDocument document;
    // Registered under the same URL that the format carries as its name, so the document finds the
    // picture when the cursor inserts it.
    document.addResource(QTextDocument::ImageResource, QUrl(format.name()), picture);
    QTextCursor(&document).insertImage(format);
    return QTextDocumentFragment(&document);
}

} // namespace

// No format is named, so Qt recognises the picture type from the bytes themselves.
QImage SymbolImage(const DataSet& row)
{
    return QImage::fromData(row.FieldByName(kImage).AsBytes());
}

QImage CrossedOut(const QImage& picture)
{
    // The conversion gives a separate 32-bit image, so the caller's picture stays unmarked and the
    // red pen also works for pictures stored with a palette, which QPainter cannot draw on.
    QImage crossed = picture.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&crossed);
    painter.setPen(QPen(Qt::red, 3));
    painter.drawLine(0, 0, crossed.width(), crossed.height());
    painter.drawLine(0, crossed.height(), crossed.width(), 0);
    return crossed;
}

TZVSymbolData::TZVSymbolData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus, SymbolFacade::SymbolModule())
{
    SetCaption(tr("Symbol"));
    AddRowActions({QStringLiteral("act07NewSymbol"), tr("Symbol"), tr("New symbol"), QStringLiteral("muNewSymbol")},
                  {QStringLiteral("act07ViewSymbol"), tr("Symbols"), tr("Symbols overview"), QStringLiteral("muViewSymbol")},
                  kImageIndex);
    AddFrames();
}

// The mini panel's starting size comes from the panel class itself, so a change to its cell sizes
// and its default belongs there.
void TZVSymbolData::AddFrames()
{
    AddPreviewFrame();
    TModuleFrameTable& frames = Frames();
    frames.AddMiniPanel<TfrmSymbolMini>(QStringLiteral("0"), tr("Symbols"), TfrmSymbolMini::kDefaultSize);
    frames.AddFrame<TfrmSymbolOverView>(TModuleCommand::mcOverView);
    frames.AddFrame<TfrmSymbolNew>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmSymbolEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmSymbolView>(TModuleCommand::mcView);
}

// Needs a party, because its casebook type is read without a test; TfrmSymbolMini::LoadData
// returns early when its frame has none.
std::unique_ptr<DataSet> TZVSymbolData::LatestSymbols(int maxRows) const
{
    return FacadeProxy::Call(Session(), SymbolFacade::GetLatestSymbols, PartyPatientID(), Party()->JournalTypeID(), maxRows);
}

// Passes neither a casebook type nor a row limit, unlike LatestSymbols, so the result can be long
// and mix casebooks.
std::unique_ptr<DataSet> TZVSymbolData::PatientSymbols() const
{
    return FacadeProxy::Call(Session(), SymbolFacade::GetPatientSymbols, PartyPatientID());
}

// Depends on the casebook type alone, not on the patient, and needs a party for it.
std::unique_ptr<DataSet> TZVSymbolData::SymbolCatalogue() const
{
    return FacadeProxy::Call(Session(), SymbolFacade::GetSymbolCatalogue, Party()->JournalTypeID());
}

QString TZVSymbolData::PreviewCaption() const
{
    return tr("Symbol");
}

void TZVSymbolData::WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row)
{
    // The setters answer a row index and the next free row is one past it. If the picture answers
    // 0, next is 1; a blank name leaves it at 1, so the comment moves up without a gap.
    int next = preview.SetPictureRow(0, tr("Symbol:"), SymbolImage(row)) + 1;
    if (!Trimmed(row, kName).isEmpty())
        next = preview.SetTextRow(next, tr("Name:"), row.FieldByName(kName).AsString()) + 1;
    if (!Trimmed(row, kComment).isEmpty())
        preview.SetTextRow(next, tr("Comment:"), row.FieldByName(kComment).AsString());
}

bool TZVSymbolData::PrintSymbols(const QString& reportName, DataSet& rows, bool directPrint)
{
    // Static, so the table of report names and fields is built on the first call and reused
    // afterwards.
    static const TJournalRowPrintouts kPrintouts{
        kSymbolCardReport, kSymbolListReport, QStringLiteral("Symbols"), {kName, kComment, kImage}};
    return PrintJournalRows(ReportRunner(), Party(), kPrintouts, reportName, rows, directPrint);
}

// Goes through PrintSymbols with the card's name, so cards and lists share one table of fields.
bool TZVSymbolData::PrintCard(DataSet& row, bool directPrint)
{
    return PrintSymbols(kSymbolCardReport, row, directPrint);
}

TZVNavigatorItem* TZVSymbolData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return AddCasebookNavigatorItem(navigator, 0);
}

void TZVSymbolData::RenderDataRowPreview(IDataRow& target)
{
    // Held until the function returns, the early return included.
    const TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    // Anything but exactly one row for the ID adds nothing to the target.
    if (row->RecordCount() != 1)
        return;
    row->First();
    const QImage picture = SymbolImage(*row);
    const bool deleted = row->FieldByName(QStringLiteral("Deleted")).AsBoolean();
    target.AddRichItem(tr("Symbol"), kDataRowHeadLevel, PictureFragment(deleted ? CrossedOut(picture) : picture));
    if (!Trimmed(*row, kName).isEmpty())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, row->FieldByName(kName).AsString());
    // Tests for null rather than for blank as with the name, so a comment of spaces still gets its
    // item.
    if (!row->FieldByName(kComment).IsNull())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, row->FieldByName(kComment).AsString());
}

TZVSymbolData& SymbolModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVSymbolData>(frame);
}

bool RegisterSymbolModule()
{
    return RegisterModule<TZVSymbolData>();
}

} // namespace qor
