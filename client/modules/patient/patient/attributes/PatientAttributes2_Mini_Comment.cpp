/*
 * Shows a patient's comment in a borderless text view without scroll bars and cuts it to the
 * height available. LoadData, RefreshData and the comment notification all end in ShowComment,
 * which empties the view, reads the comment from the server, and writes it as one paragraph. If
 * the laid-out text is too tall, it drops words from the end, writing and measuring again each
 * time, and then adds a closing line. The measurement uses the view's current size, so PlaceView
 * must have sized the view before a comment is shown.
 */
#include "PatientAttributes2_Mini_Comment.h"

#include "DataSet.h"
#include "DataSetContent.h"
#include "EditPatientFacade.h"
#include "HelpService.h"
#include "PatTypes.h"
#include "Patientattributes2_Data.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "UserFramesetSettings.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QEvent>
#include <QTextBrowser>
#include <QTextDocument>

#include <optional>

namespace qor {

namespace {

constexpr QSize kPanelSize(401, 96);
// The document may reach this far above the view's bottom.
constexpr int kBottomReserve = 20;
constexpr QLatin1StringView kMoreText{"more..."};

// The patient's comment; nullopt when it is null or there is no such patient.
std::optional<QString> ReadComment(int patientID)
{
    TZVFrameData& frameData = SessionFrameData();
    DataSet patient;
    CallInto(patient, frameData.Facade(), EditPatientFacade::GetPatientData, patientID);
    // No row and a null field both give nullopt, while an empty but non-null comment comes back as
    // an empty string.
    if (patient.IsEmpty())
        return std::nullopt;
    patient.First();
    const Field& comment = patient.FieldByName(EditPatientFacade::Fields::kComment);
    if (comment.IsNull())
        return std::nullopt;
    return comment.AsString();
}

// The text before its last blank, trimmed; empty when it has no blank.
QString WithoutLastWord(const QString& text)
{
    // "ab cd ef" becomes "ab cd", and "ab" becomes empty, which ends the loop in ShowComment.
    // Trimming drops a run of blanks together with its word.
    const qsizetype lastBlank = text.lastIndexOf(u' ');
    return lastBlank < 0 ? QString() : text.left(lastBlank).trimmed();
}

} // namespace

TfrmPatientAttributes2MiniComment::TfrmPatientAttributes2MiniComment(QWidget* owner, TZVBusDispatcher& bus)
    : TPatientAttributesMiniFrame(owner, bus), m_view(new QTextBrowser(this))
{
    SetCaption(QStringLiteral("Patient comments"));
    m_view->setObjectName(QStringLiteral("RichView1"));
    SetHelpContext(m_view, kViewHelpContext);
    m_view->setReadOnly(true);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With tracking on, moves arrive even when no button is held down.
    m_view->viewport()->setMouseTracking(true);
    // A scroll area gets its mouse events on the viewport, so the filter has to sit there and not
    // on the view itself.
    m_view->viewport()->installEventFilter(this);
    resize(kPanelSize);
    // Qt holds back the resize event of a hidden widget until it is shown, so the view is placed
    // here to have its size for a LoadData before that.
    PlaceView();
}

void TfrmPatientAttributes2MiniComment::LoadData()
{
    TZVMiniFrame::LoadData();
    ShowComment();
}

void TfrmPatientAttributes2MiniComment::RefreshData()
{
    TZVMiniFrame::RefreshData();
    ShowComment();
}

void TfrmPatientAttributes2MiniComment::DoModuleNotify(int value)
{
    if (value == PatientAttributesNotify::kComment)
        ShowComment();
}

void TfrmPatientAttributes2MiniComment::RichView1MouseMove()
{
    // textCursor() returns a copy, so the change only takes effect once the cursor is set back.
    QTextCursor cursor = m_view->textCursor();
    cursor.clearSelection();
    m_view->setTextCursor(cursor);
}

bool TfrmPatientAttributes2MiniComment::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::MouseMove) {
        RichView1MouseMove();
        // The move stops here, so the browser never sees it and cannot extend a selection by
        // dragging.
        return true;
    }
    return TZVMiniFrame::eventFilter(watched, event);
}

void TfrmPatientAttributes2MiniComment::resizeEvent(QResizeEvent* event)
{
    TZVMiniFrame::resizeEvent(event);
    PlaceView();
}

void TfrmPatientAttributes2MiniComment::ShowComment()
{
    // Emptied first, so without a patient or a comment the view stays blank.
    m_view->clear();
    const int patientID = PatientID();
    if (patientID < 1)
        return;
    const std::optional<QString> comment = ReadComment(patientID);
    if (!comment)
        return;
    QString text = CommentOnOneLine(*comment).trimmed();
    WriteParagraph(text);
    if (!IsTallerThanView())
        return;
    // Each pass makes the text shorter, so the loop ends at the latest when no words are left;
    // then the closing line stands alone.
    do {
        text = WithoutLastWord(text);
        // WriteParagraph adds to the document, so the longer attempt has to go first.
        m_view->clear();
        if (!text.isEmpty())
            WriteParagraph(text);
    } while (!text.isEmpty() && IsTallerThanView());
    WriteParagraph(kMoreText);
}

void TfrmPatientAttributes2MiniComment::WriteParagraph(const QString& text)
{
    RichWriter(*m_view->document(), RichViewStyle().RVStyle())
        .AddParagraph(text, RichViewStyles::kNormalText, RichViewStyles::kJournalTextPara);
}

bool TfrmPatientAttributes2MiniComment::IsTallerThanView() const
{
    // Without frame or scroll bars the viewport is the whole view, also before it was laid out.
    QTextDocument& document = *m_view->document();
    // The height depends on where lines wrap, so the width is set before the size is read.
    document.setTextWidth(m_view->width());
    // In a view 96 pixels high the text may take 76; the other 20 are left for the "more..." line.
    return document.size().height() > m_view->height() - kBottomReserve;
}

void TfrmPatientAttributes2MiniComment::PlaceView()
{
    m_view->setGeometry(rect());
}

} // namespace qor
