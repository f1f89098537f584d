/*
 * Keeps a PDF attachment as raw bytes in m_content and derives everything shown or printed from
 * them. Bytes come in through LoadFromStream, which checks nothing, or through OpenFile, which
 * accepts only a readable PDF; both then call ShowContent to rebuild m_document. SaveToStream
 * writes m_content back as it stands, while printing renders from m_document. The modified flag is
 * set by the file button, the name edit and ContentChanged, not by loading.
 */
#include "frDocFile.h"

#include "AttachmentParts.h"
#include "DialogService.h"
#include "MessageDialogs.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qor {

namespace {

void ShowError(const QString& text)
{
    ShowMessageDlg(text, MsgDlgType::mtError, mbOK);
}

} // namespace

TZVDocFile::TZVDocFile(QWidget* owner)
    : TDocFrame(owner), m_panel1(new QWidget(this)), m_label2(new QLabel(tr("&Name:"), m_panel1)),
      m_btnOpen(new QPushButton(tr("&File..."), m_panel1)), m_edtAttaName(new QLineEdit(m_panel1)),
      m_edtFake(new QLineEdit(m_panel1)), m_document(new QPdfDocument(this)), m_view(new QPdfView(this))
{
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_btnOpen->setObjectName(QStringLiteral("btnOpen"));
    m_edtAttaName->setObjectName(QStringLiteral("edtAttaName"));
    m_edtFake->setObjectName(QStringLiteral("edtFake"));
    m_view->setObjectName(QStringLiteral("Panel2"));
    m_label2->setBuddy(m_edtAttaName);
    m_label2->hide();
    m_edtAttaName->hide();
    m_edtFake->setReadOnly(true);
    m_edtFake->setFrame(false);
    m_edtFake->setBackgroundRole(QPalette::Button);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_view->setDocument(m_document);

    auto* top = new QHBoxLayout(m_panel1);
    top->setContentsMargins(4, 2, 4, 2);
    top->addWidget(m_label2);
    top->addWidget(m_edtAttaName);
    top->addWidget(m_btnOpen);
    top->addWidget(m_edtFake, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_panel1);
    layout->addWidget(m_view, 1);

    connect(m_btnOpen, &QPushButton::clicked, this, &TZVDocFile::btnOpenClick);
    // textChanged also fires when code sets the text, so SetAttachmentName has to silence the
    // edit.
    connect(m_edtAttaName, &QLineEdit::textChanged, this, [this](const QString& text) {
        NotifyNameChanged(text);
        m_modified = true;
        NotifyModified(1);
    });
}

TZVDocFile::~TZVDocFile() = default;

void TZVDocFile::SetAttachmentName(const QString& name)
{
    // The blocker holds until the method returns. Without it the textChanged handler would report
    // a rename and mark the part modified while a stored name is merely filled in.
    const QSignalBlocker quiet(m_edtAttaName);
    m_edtAttaName->setText(name);
}

void TZVDocFile::HideFilePanel()
{
    m_panel1->hide();
}

bool TZVDocFile::FillsClientArea()
{
    return true;
}

QString TZVDocFile::GetFileExtension() const
{
    return QStringLiteral("pdf");
}

bool TZVDocFile::IsPdf(const QByteArray& content)
{
    // Only the first five bytes count: "%PDF-1.7..." passes, while a leading blank or empty
    // content fails. A match does not prove that the rest can be loaded.
    return content.startsWith("%PDF-");
}

void TZVDocFile::LoadFromStream(QIODevice& stream)
{
    // The bytes are kept even if they are no PDF, so saving gives back what was loaded. A caller
    // that wants to refuse them checks Content() afterwards, as the registered create function
    // does.
    m_content = stream.readAll();
    ShowContent();
}

void TZVDocFile::SaveToStream(QIODevice& stream)
{
    stream.write(m_content);
}

void TZVDocFile::ShowContent()
{
    // Closing comes before the check, so content that is no PDF leaves an empty view instead of
    // the previous pages.
    m_document->close();
    if (!IsPdf(m_content))
        return;
    // The document goes on reading from the device after load, so the buffer must outlive this
    // method; as a child of m_document it does. It shares the bytes by value, so a later
    // assignment to m_content does not alter them.
    auto* buffer = new QBuffer(m_document);
    buffer->setData(m_content);
    buffer->open(QIODevice::ReadOnly);
    m_document->load(buffer);
}

int TZVDocFile::PageCount() const
{
    // Any status other than Ready, such as nothing loaded or a failed load, counts as zero pages.
    // Both print methods rely on that.
    return m_document->status() == QPdfDocument::Status::Ready ? m_document->pageCount() : 0;
}

void TZVDocFile::btnOpenClick()
{
    FileRequest request;
    request.kind = FileRequest::Kind::Open;
    request.filter = tr("PDF-files") + QStringLiteral(" (*.pdf *.PDF)");
    const QStringList chosen = Dialogs().ChooseFiles(request);
    if (chosen.isEmpty())
        return;
    // OpenFile leaves the modified flag alone, so it is set here and only on success; a refused
    // file does not make the part modified.
    if (OpenFile(chosen.first())) {
        m_modified = true;
        NotifyModified(1);
    }
}

bool TZVDocFile::OpenFile(const QString& path)
{
    // The name is judged by its last three letters, trimmed and lower-cased: "scan.PDF" gives
    // "pdf" and passes, "scan.pdf.txt" gives "txt" and is refused.
    if (!path.trimmed().right(3).toLower().endsWith(QLatin1String("pdf"))) {
        ShowError(tr("Only PDF-files allowed."));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(tr("File %1 locked for reading").arg(path));
        return false;
    }
    // Read into a local first, so that a refusal below leaves m_content and the shown pages
    // untouched.
    const QByteArray content = file.readAll();
    if (!IsPdf(content)) {
        ShowError(tr("Only PDF-files allowed."));
        return false;
    }
    m_content = content;
    m_edtFake->setText(QFileInfo(path).fileName().toLower());
    ShowContent();
    return true;
}

void TZVDocFile::Print()
{
    if (PageCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintPages(printer);
}

void TZVDocFile::PrintPages(QPrinter& printer)
{
    const int pages = PageCount();
    if (pages == 0)
        return;
    // Starting a painter on the printer begins the print job, so the page check has to come before
    // it.
    QPainter painter(&printer);
    for (int page = 0; page < pages; ++page) {
        // The painter has already opened the first sheet; a new one is needed only from the second
        // page on, which also avoids a blank sheet at the end.
        if (page > 0)
            printer.newPage();
        const QRect area = painter.viewport();
        QSizeF size = m_document->pagePointSize(page);
        // The page grows or shrinks until one side fits. A page of 595 x 842 points in an area of
        // 4000 x 5000 becomes 3533 x 5000, and is then drawn 233 from the left, centred across and
        // aligned to the top.
        size.scale(area.size(), Qt::KeepAspectRatio);
        const QImage image = m_document->render(page, size.toSize());
        painter.drawImage(QPoint(area.x() + (area.width() - image.width()) / 2, area.y()), image);
    }
}

bool TZVDocFile::HasOwnPrint() const
{
    return true;
}

void TZVDocFile::ContentChanged()
{
    m_modified = true;
}

QWidget* TZVDocFile::MainControl() const
{
    return m_btnOpen;
}

void RegisterFileAttachmentPart(TAttachmentPartRegistry& registry)
{
    TAttachmentPartKind kind;
    kind.letter = QLatin1Char('O');
    kind.pickerKinds = {pkPdfFromFile};
    kind.fileSuffixes = {QStringLiteral("pdf")};
    kind.create = [](const TAttachmentPartContext& context, const TAttachmentSource& source) -> TAttachmentPart {
        auto* frame = new TZVDocFile(context.owner);
        if (source.stream) {
            frame->LoadFromStream(*source.stream);
            // Only a changed source is refused. Stored bytes that are no PDF still get a part,
            // which shows no pages and saves them unchanged.
            if (source.changed && !TZVDocFile::IsPdf(frame->Content())) {
                // The owner is already the frame's parent and would keep it, so it is deleted
                // here. The caller gets a part without a frame and must check for that.
                delete frame;
                ShowError(TZVDocFile::tr("Only PDF-files allowed."));
                return {};
            }
            // A changed source in vsEdit keeps the panel, so another file can still be chosen.
            // Without a stream the panel stays in every state.
            if (context.viewState == TViewState::vsView || (context.viewState == TViewState::vsEdit && !source.changed))
                frame->HideFilePanel();
        }
        frame->SetAttachmentName(source.name);
        return {frame, TAttachmentNodeKind::Pdf};
    };
    registry.Register(std::move(kind));
}

} // namespace qor
