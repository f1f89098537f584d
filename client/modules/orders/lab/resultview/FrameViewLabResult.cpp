/*
 * Reads a lab result through the facade and lays it out as rows of a rich-text preview. Load fills
 * six data sets and lists the attachments of the lines; Render then builds the whole document from
 * those held sets, so a new layout needs no new read. A click on an attachment link goes through
 * OnAnchor to ToggleAttachment, which flips one flag and renders again. The view has no scroll
 * bars in play itself: an event filter turns arrow keys and mouse drags into movements of the
 * surrounding scroll area. Print exports the document as it was last rendered.
 */
#include "FrameViewLabResult.h"

#include "ComponentNames.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "ExamCodes.h"
#include "FacadeProxy.h"
#include "JournalRowFields.h"
#include "LabFacade.h"
#include "LabPreviewTexts.h"
#include "RichRtf.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVReportManager.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocumentFragment>

namespace qor {

namespace {

using namespace LabFacade::Fields;
using namespace LabPreviewTexts;

// Marks the links that expand and collapse attachments; OnAnchor ignores a URL of another scheme.
const QString kAttachmentScheme = QStringLiteral("atta");
constexpr int kResultImageIndex = 30;
constexpr int kLabelWidth = 400;
constexpr int kLineCellWidth = 129;
constexpr int kExpandedTextWidth = 480;
constexpr int kCollapsedWidth = 401;
constexpr int kMinimumImageWidth = 60;
// Added to a picture's width so that the link cell above it also allows for the table's margins.
constexpr int kLineCellMargins = 3 + 1 + 1;

// Escaping has to come before the line breaks are put in, or the break tags would be escaped too
// and show up as text.
QString Html(const QString& text)
{
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br/>"));
}

// Light grey stands in when there is no frame data to take the colour from.
QColor GridLineColor()
{
    TZVFrameData* frameData = FrameData();
    return frameData ? frameData->FramesetColor().GetDivWorkSpaceColor().GetGridLineColor() : QColor(Qt::lightGray);
}

// One cell of the label column's width around the text.
QTextDocumentFragment LabelContent(const QString& text)
{
    // The colour and the text are filled in by one arg call, so a percent sign with a digit in the
    // text, such as "%2", is not taken for a placeholder.
    return QTextDocumentFragment::fromHtml(
        QStringLiteral("<table width=\"%1\" cellpadding=\"1\" cellspacing=\"0\" border=\"1\" style=\"border-color:%2\">"
                       "<tr><td>%3</td></tr></table>")
            .arg(kLabelWidth)
            .arg(GridLineColor().name(), Html(text)));
}

// A line table: the cells in a row, the text highlighted for a pathological line.
QTextDocumentFragment LineContent(const QStringList& cells, int cellWidth, bool pathological)
{
    // The cells go in as HTML, so callers escape plain text with Html first. An ordinary line gets
    // no style at all and keeps the document's own text colour.
    const QString style = pathological ? QStringLiteral(" style=\"color:%1\"").arg(MarkingColor().name()) : QString();
    QString row;
    for (const QString& cell : cells)
        row += QStringLiteral("<td width=\"%1\" valign=\"top\"%2>%3</td>").arg(cellWidth).arg(style, cell);
    return QTextDocumentFragment::fromHtml(
        QStringLiteral("<table cellpadding=\"3\" cellspacing=\"1\" border=\"0\"><tr>%1</tr></table>").arg(row));
}

// The tag is the attachment's ID, giving a target such as "atta:2". The text is filled in last, so
// nothing in it can be replaced by a later arg call.
QString Link(const QString& text, int tag)
{
    return QStringLiteral("<a href=\"%1:%2\">%3</a>").arg(kAttachmentScheme).arg(tag).arg(Html(text));
}

// The status's text, the code itself when the list lacks it.
QString StatusOrCode(const QString& status)
{
    const QString text = StatusText(status);
    return text.isEmpty() ? status.trimmed() : text;
}

} // namespace

// The filter sits on both the browser and its viewport because key events go to the focused
// browser, while mouse events arrive at the viewport. Opening of links is turned off since the
// browser would otherwise try to load the attachment link as a new document in place of the
// result.
TViewResult::TViewResult(QWidget* owner) : QFrame(owner), m_preview(new TfrmDataRowPreViewRich(this))
{
    setObjectName(MakeUniqueComponentName(QStringLiteral("Lab")));
    m_preview->move(0, 0);
    m_preview->RichView()->installEventFilter(this);
    m_preview->RichView()->viewport()->installEventFilter(this);
    m_preview->RichView()->setOpenLinks(false);
    connect(m_preview->RichView(), &QTextBrowser::anchorClicked, this, &TViewResult::OnAnchor);
    hide();
}

TViewResult::~TViewResult() = default;

// A reload needs the party set beforehand, as the session is taken from it. Without a reload the
// attachment list is left alone, which keeps what the user has collapsed.
void TViewResult::Load(bool reload)
{
    if (reload) {
        const FacadeSession session = m_party->FrameData()->Facade();
        auto set = m_version == -1 ? FacadeProxy::Call(session, LabFacade::GetResult, m_dataRowId)
                                   : FacadeProxy::Call(session, LabFacade::GetResultVersion, m_dataRowId, m_version);
        // The six sets have the same type, so a changed order here would still compile but put the
        // data under the wrong headings. Nothing held is replaced until the call has returned.
        std::tie(m_result, m_groups, m_lines, m_labAddress, m_medication, m_copyTo) = std::move(set);
        // Has to follow the assignment above, as the list is made from the new lines.
        m_attachments.Build(*m_lines);
    }
    Render();
}

// Hides the view when there is no result row, before any of the values for the accessors are read.
// Otherwise it rebuilds the document from the start, reading the expanded flags in m_attachments.
void TViewResult::Render()
{
    if (!m_result || m_result->IsEmpty()) {
        hide();
        return;
    }
    m_result->First();
    m_shownVersion = m_result->FieldByName(kVersion).AsInteger();
    m_dataDate = m_result->FieldByName(QStringLiteral("DataDate")).AsDateTime();
    m_orderDataRowId = m_result->FieldByName(kOrderDataRowID).AsInteger();
    // Each rendering starts from the same width rather than from the one measured last time.
    m_preview->setFixedWidth(kPreviewWidth);
    m_preview->BeginLoad();
    m_preview->SetModuleImage(kResultImageIndex);
    m_preview->SetCaption(tr("View labresult"));
    m_preview->LoadHeaderFromDataSet(*m_result);
    RenderRows();
    m_preview->EndLoad();
    // The final width follows from the finished content, so it can be measured only after EndLoad.
    // It adds the label indent on both sides and does not go below 350: a sum of 280 gives 350, a
    // sum of 720 stays 720.
    const int width = std::max(kMinimumWidth,
                               int(m_preview->RichView()->document()->idealWidth()) + 2 * TfrmPreViewRich::kLabelIndent);
    m_preview->setFixedWidth(width);
    resize(m_preview->width(), m_preview->height());
    // The open hand tells the user that the view can be dragged, so it appears only if the scroll
    // area is too small in at least one direction. The comparison relies on the resize just done.
    if (QScrollArea* box = ScrollBox())
        m_preview->RichView()->viewport()->setCursor(
            box->viewport()->height() < height() || box->viewport()->width() < width ? Qt::OpenHandCursor : Qt::ArrowCursor);
    show();
}

// Adds the rows in reading order. Priority and referrer get a row in each case; the other single
// texts are left out when empty, so no caption stands without content.
void TViewResult::RenderRows()
{
    if (!m_labAddress->IsEmpty()) {
        m_labAddress->First();
        m_preview->AddTableRow(tr("From:"),
                               LabelContent(AddressText(*m_labAddress, m_labAddress->FieldByName(kName).AsString())));
    }
    const DataSet& result = *m_result;
    m_preview->AddTableRow(tr("Priority:"), LabelContent(PriorityText(result.FieldByName(kPriority).AsString())));
    if (const QString status = result.FieldByName(kStatus).AsString().trimmed(); !status.isEmpty())
        m_preview->AddTableRow(tr("Status:"), LabelContent(StatusOrCode(status)));
    // The groups supply the outer order, and each group picks its own lines out of the complete
    // line set.
    for (m_groups->First(); !m_groups->Eof(); m_groups->Next())
        RenderGroup(*m_groups, *m_lines);
    const std::pair<QString, QString> texts[] = {{tr("Obs. Comment:"), kObserversComment}, {tr("Anamnesis:"), kAnamnesis}};
    for (const auto& [caption, field] : texts)
        if (const QString text = result.FieldByName(field).AsString(); !text.isEmpty())
            m_preview->AddTableRow(caption, LabelContent(text));
    if (const QString medication = MedicationText(*m_medication); !medication.isEmpty())
        m_preview->AddTableRow(tr("Medication:"), LabelContent(medication));
    m_preview->AddTableRow(tr("Referred by:"), LabelContent(UserName(result.FieldByName(kReferredBy))));
    if (const QString receivers = CopyToText(*m_copyTo); !receivers.isEmpty())
        m_preview->AddTableRow(tr("Copy to:"), LabelContent(receivers));
    if (const QString comment = result.FieldByName(kComment).AsString(); !comment.isEmpty())
        m_preview->AddTableRow(tr("Comment:"), LabelContent(comment));
}

// Expects the group set to stand on the group to show and leaves it there, but moves the cursor of
// the lines from first to last. A line whose group ID matches none of the groups is therefore not
// shown.
void TViewResult::RenderGroup(DataSet& group, DataSet& lines)
{
    QString sample;
    // Time and location are optional: with a specimen "Plasma" and a location "Left arm" but no
    // time the text is "Plasma, Left arm".
    if (const Field& sampleTime = group.FieldByName(kSampleTime); !sampleTime.IsNull())
        sample = ShortDateTime(sampleTime.AsDateTime()) + u' ';
    sample += group.FieldByName(kSpecimen).AsString();
    if (const QString location = group.FieldByName(kLocation).AsString(); !location.isEmpty())
        sample += QStringLiteral(", ") + location;
    m_preview->AddTableRow(tr("Sample:"), LabelContent(sample));
    if (const QString comment = group.FieldByName(kGroupComment).AsString(); !comment.isEmpty())
        m_preview->AddTableRow(tr("Group Comment:"), LabelContent(comment));
    const int groupId = group.FieldByName(kGroupID).AsInteger();
    for (lines.First(); !lines.Eof(); lines.Next()) {
        if (lines.FieldByName(kGroupID).AsInteger() != groupId)
            continue;
        const bool pathological = lines.FieldByName(kPathological).AsBoolean();
        const QString analysis = lines.FieldByName(kAnalysis).AsString();
        const QString range = lines.FieldByName(kRange).AsString();
        // A pathological line is marked by a star as well as by colour. Analysis "P-Glukos",
        // result "7.9", unit "mmol/L" and range "4.0-6.0" give the cells "*P-Glukos", "7.9 mmol/L"
        // and "(4.0-6.0)". An empty range still takes up a cell, so the line keeps three columns.
        m_preview->AddTableRow(tr("Analysis:"), LineContent({Html((pathological ? QStringLiteral("*") : QString()) + analysis),
                                                             Html(lines.FieldByName(kResult).AsString() + u' ' +
                                                                  lines.FieldByName(kUnit).AsString()),
                                                             range.isEmpty() ? QString() : Html(u'(' + range + u')')},
                                                            kLineCellWidth, pathological));
        const Field& extId = lines.FieldByName(kResultExtID);
        // Gives nullptr for a line without an external ID, since Build lists no attachment for it.
        // The rows below then take the collapsed form with tag -1, which OnAnchor does not act on.
        const auto attachment = [&](TLabResultAttachments::TAttaType type) {
            return extId.IsNull() ? nullptr : m_attachments.Find(extId.AsInteger(), type);
        };
        // Tests for null just as Build does, so an empty but non-null text still gets its link.
        // The expanded text is only escaped, not passed through Html, because the preformatted
        // block keeps its line breaks.
        if (const Field& text = lines.FieldByName(kResultText); !text.IsNull()) {
            const auto* atta = attachment(TLabResultAttachments::atText);
            if (atta && atta->expanded)
                m_preview->AddTableRow(QString(), LineContent({Link(tr("Less.."), atta->attaId) + QStringLiteral("<br/><pre>") +
                                                               text.AsString().toHtmlEscaped() + QStringLiteral("</pre>")},
                                                              kExpandedTextWidth, pathological));
            else
                m_preview->AddTableRow(QString(), LineContent({Link(tr("More... See attached text."), atta ? atta->attaId : -1)},
                                                              kCollapsedWidth, pathological));
        }
        if (const Field& image = lines.FieldByName(kResultImage); !image.IsNull()) {
            const auto* atta = attachment(TLabResultAttachments::atImage);
            // Bytes that cannot be decoded give a null image of width 0.
            const QImage picture = QImage::fromData(image.AsBytes());
            if (atta && atta->expanded) {
                // The cell of the link is made as wide as the picture with its margins: a picture
                // of 200 gives 205, while one of 40 gives 45 and is raised to 60.
                const int width = std::max(kMinimumImageWidth, picture.width() + kLineCellMargins);
                m_preview->AddTableRow(QString(), LineContent({Link(tr("Less.."), atta->attaId)}, width, pathological));
                m_preview->AddPictureRow(QString(), picture);
            } else {
                m_preview->AddTableRow(QString(), LineContent({Link(tr("More... See attached image."), atta ? atta->attaId : -1)},
                                                              kCollapsedWidth, pathological));
            }
        }
        if (const QString comment = lines.FieldByName(kAnalysisComment).AsString(); !comment.isEmpty())
            m_preview->AddTableRow(QString(), LineContent({Html(comment)}, kCollapsedWidth, pathological));
    }
}

void TViewResult::OnAnchor(const QUrl& url)
{
    if (url.scheme() != kAttachmentScheme)
        return;
    // "atta:2" has the path "2". A path that is not a number converts to 0 and is dropped along
    // with -1, as attachment IDs start at 1.
    const int tag = url.path().toInt();
    if (tag > 0)
        ToggleAttachment(tag);
}

void TViewResult::ToggleAttachment(int attaId)
{
    if (!m_attachments.Toggle(attaId))
        return;
    QScrollArea* box = ScrollBox();
    // Taken before Render, which rebuilds the document and changes the size of the view.
    const QPoint position = box ? QPoint(box->horizontalScrollBar()->value(), box->verticalScrollBar()->value()) : QPoint();
    Render();
    if (box) {
        // Collapsing can make the view shorter than the old position: 300 with a new maximum of
        // 120 ends at 120.
        box->horizontalScrollBar()->setValue(std::min(position.x(), box->horizontalScrollBar()->maximum()));
        box->verticalScrollBar()->setValue(std::min(position.y(), box->verticalScrollBar()->maximum()));
    }
    // Arrow keys reach the filter only while the browser has the focus.
    m_preview->RichView()->setFocus();
}

// Walks up to the nearest scroll area instead of taking the direct parent, because QScrollArea
// puts its widget below its viewport. Gives nullptr when the view stands elsewhere.
QScrollArea* TViewResult::ScrollBox() const
{
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget())
        if (auto* box = qobject_cast<QScrollArea*>(parent))
            return box;
    return nullptr;
}

void TViewResult::ScrollBy(int dx, int dy)
{
    QScrollArea* box = ScrollBox();
    if (!box)
        return;
    // Keeps each bar within its range: a value of 5 moved by -15 stops at 0.
    for (auto [bar, delta] : {std::pair{box->horizontalScrollBar(), dx}, std::pair{box->verticalScrollBar(), dy}})
        bar->setValue(std::clamp(bar->value() + delta, 0, bar->maximum()));
}

// Handled arrow keys are consumed, so the browser does not act on them as well. Mouse events are
// passed on after they have been used here, which keeps links clickable.
bool TViewResult::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
            ScrollBy(0, kScrollStep);
            return true;
        case Qt::Key_Up:
            ScrollBy(0, -kScrollStep);
            return true;
        case Qt::Key_Right:
            ScrollBy(kScrollStep, 0);
            return true;
        case Qt::Key_Left:
            ScrollBy(-kScrollStep, 0);
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_dragging = mouse->button() == Qt::LeftButton;
        // Global positions are used because the view itself moves under the pointer while it is
        // dragged, which would shift local ones.
        m_dragStart = mouse->globalPosition().toPoint();
    } else if (event->type() == QEvent::MouseMove && m_dragging) {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // The content follows the pointer: moving it up from 200 to 190 scrolls down by 10. The
        // start is then set to the current point, so the next event adds only its own distance.
        ScrollBy(m_dragStart.x() - at.x(), m_dragStart.y() - at.y());
        m_dragStart = at;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_dragging = false;
    }
    return QFrame::eventFilter(watched, event);
}

// Prints what is on display, so a collapsed attachment is printed as its link text. Without a
// result row nothing is printed.
void TViewResult::Print(bool directPrint)
{
    if (!m_result || m_result->IsEmpty())
        return;
    if (TZVFrameData* frameData = FrameData())
        frameData->BeginWait();
    DataSet printout;
    AddJournalRowFields(printout);
    printout.AddFieldDef({QStringLiteral("Result"), FieldType::Blob});
    printout.Append();
    const QTextDocument& document = *m_preview->RichView()->document();
    // Qt counts the closing paragraph separator as a character, hence the 1 taken off: a document
    // holding "abc" counts 4, and 3 is passed.
    printout.FieldByName(QStringLiteral("Result")).SetValue(WriteRtf(document, 0, document.characterCount() - 1));
    m_result->First();
    FillJournalRowFields(printout, *m_result);
    printout.Post();
    TZVReportManager report;
    report.Party = m_party;
    report.SetDirectPrint(directPrint);
    report.ReportName = QStringLiteral("Lab_ResultCard1");
    report.SetKeepLastReport(true);
    report.AddMainDataSet(printout, QStringLiteral("Lab_Result"));
    // The wait covers only the preparation of the data and has ended when SelectAndPrint runs.
    if (TZVFrameData* frameData = FrameData())
        frameData->EndWait();
    report.SelectAndPrint();
}

} // namespace qor
