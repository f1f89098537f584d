/*
 * Edits a plain text whose layout hangs on one switch, the monospace box. Its state decides
 * wrapping, scroll bars, size and font in ApplyLayout, the answer of FillsClientArea and the
 * extension to store; LoadFromStreamNamed sets it again from that extension. Typing in the memo or
 * the name goes through MarkModified, which m_loading holds back while a text is read in. For
 * printing, GetDataSet copies the current name and text into a one-row record.
 */
#include "frDocText.h"

#include "AttachmentParts.h"
#include "AttachmentText.h"
#include "DataSet.h"
#include "DocumentFacade.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIODevice>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kAttaName = QStringLiteral("AttaName");
const QString kAttachment = QStringLiteral("Attachment");

QFont MonospaceFont()
{
    // The style hint and fixed pitch steer the font matching to another typewriter face where
    // "Courier New" is not installed.
    QFont font(QStringLiteral("Courier New"), 9);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

} // namespace

TZVDocText::TZVDocText(QWidget* owner)
    : TDocFrame(owner), m_memText(new QPlainTextEdit(this)), m_label2(new QLabel(tr("&Name:"), this)),
      m_edtTextName(new QLineEdit(this)), m_cbxMono(new QCheckBox(tr("Monospace font"), this)),
      m_printRecord(std::make_unique<DataSet>())
{
    SetReportName(QStringLiteral("Document_text"));
    m_memText->setObjectName(QStringLiteral("memText"));
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_edtTextName->setObjectName(QStringLiteral("edtTextName"));
    m_cbxMono->setObjectName(QStringLiteral("cbxMono"));
    m_label2->setBuddy(m_edtTextName);
    m_label2->hide();
    m_edtTextName->hide();
    // The limit also cuts text set by code, so SetTextName cannot bring in a longer name.
    m_edtTextName->setMaxLength(DocumentFacade::kAttachmentNameSize);

    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* top = new QHBoxLayout(panel1);
    top->setContentsMargins(4, 2, 4, 2);
    top->addWidget(m_label2);
    top->addWidget(m_edtTextName);
    top->addWidget(m_cbxMono);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel1);
    layout->addWidget(m_memText, 1);
    m_memText->setFrameShape(QFrame::StyledPanel);

    m_printRecord->AddFieldDef({kAttaName, FieldType::String, kPrintNameSize});
    m_printRecord->AddFieldDef({kAttachment, FieldType::Memo});
    // The record gets its single row here; GetDataSet only edits that row and relies on it being
    // there.
    m_printRecord->Append();
    m_printRecord->Post();

    WatchEditKeys(m_memText);
    connect(m_memText, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText fires textChanged too, so without this check every load would count as a
        // change.
        if (!m_loading)
            MarkModified();
    });
    // textEdited fires for the user's typing but not for setText, which is why SetTextName needs
    // no signal blocker.
    connect(m_edtTextName, &QLineEdit::textEdited, this, [this](const QString& name) {
        NotifyNameChanged(name);
        MarkModified();
    });
    connect(m_cbxMono, &QCheckBox::toggled, this, &TZVDocText::ApplyMonospace);
    // The box starts unticked and has sent no toggled signal yet, so the page layout and its size
    // are applied by hand.
    ApplyLayout(false);
}

TZVDocText::~TZVDocText() = default;

void TZVDocText::SetTextName(const QString& name)
{
    m_edtTextName->setText(name);
}

void TZVDocText::FocusText()
{
    if (m_memText->isEnabled())
        m_memText->setFocus();
}

bool TZVDocText::FillsClientArea()
{
    // This query has a side effect: each call sets the frame's size again, 500 x 470 when the box
    // is unticked.
    ApplyLayout(false);
    return m_cbxMono->isChecked();
}

QString TZVDocText::GetFileExtension() const
{
    return m_cbxMono->isChecked() ? QStringLiteral("mon") : QStringLiteral("txt");
}

void TZVDocText::SaveToStream(QIODevice& stream)
{
    stream.write(EncodeAttachmentText(m_memText->toPlainText()));
}

void TZVDocText::LoadFromStreamNamed(QIODevice& stream, const QString& data)
{
    m_loading = true;
    m_memText->setPlainText(DecodeAttachmentText(stream.readAll()));
    // The guard can end before the box is set, since the box's handler, ApplyMonospace, does not
    // call MarkModified.
    m_loading = false;
    // The comparison is case-sensitive: " mon " ticks the box, "MON" unticks it. If the state
    // changes, toggled runs ApplyMonospace, which brings the font along; if not, nothing fires.
    m_cbxMono->setChecked(data.trimmed() == QLatin1String("mon"));
}

void TZVDocText::ContentChanged()
{
    MarkModified();
}

DataSet* TZVDocText::GetDataSet()
{
    m_printRecord->First();
    m_printRecord->Edit();
    // A name of 26 characters is cut to its first 20, the size the field was defined with.
    m_printRecord->FieldByName(kAttaName).SetAsString(m_edtTextName->text().left(kPrintNameSize));
    m_printRecord->FieldByName(kAttachment).SetAsString(m_memText->toPlainText());
    m_printRecord->Post();
    // The part keeps ownership, and the next call overwrites the same row, so the pointer must not
    // be deleted or used after the part is gone.
    return m_printRecord.get();
}

QWidget* TZVDocText::MainControl() const
{
    return m_memText;
}

void TZVDocText::ApplyMonospace()
{
    ApplyLayout(true);
    NotifyLayoutChanged();
    // The click left the focus on the box; this returns it to the memo.
    FocusText();
}

void TZVDocText::ApplyLayout(bool withFont)
{
    const bool mono = m_cbxMono->isChecked();
    m_memText->setLineWrapMode(mono ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    // Preformatted text needs Tab as a character, so there it is typed into the memo; in the
    // wrapped layout it moves to the next control.
    m_memText->setTabChangesFocus(!mono);
    m_memText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memText->setHorizontalScrollBarPolicy(mono ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (mono) {
        // resize never goes below the minimum size, so the minimum is cleared first.
        setMinimumSize(0, 0);
        resize(0, 0);
    } else {
        resize(kPageWidth, kPageHeight);
    }
    // font() is the frame's own font, so unticking the box returns the memo to it.
    if (withFont)
        m_memText->setFont(mono ? MonospaceFont() : font());
}

void TZVDocText::MarkModified()
{
    // The flag comes before the notification, so a handler that asks IsModified already gets true.
    m_modified = true;
    NotifyModified(1);
}

void RegisterTextAttachmentPart(TAttachmentPartRegistry& registry)
{
    TAttachmentPartKind kind;
    kind.letter = QLatin1Char('T');
    kind.pickerKinds = {pkText};
    kind.fileSuffixes = {QStringLiteral("txt")};
    kind.create = [](const TAttachmentPartContext& context, const TAttachmentSource& source) {
        auto* frame = new TZVDocText(context.owner);
        frame->FocusText();
        // Read-only stops the user's input, not setPlainText, so the text can still be loaded
        // below.
        frame->Memo().setReadOnly(context.viewState == TViewState::vsView);
        if (source.stream)
            frame->LoadFromStreamNamed(*source.stream, source.extension);
        frame->SetTextName(source.name);
        return TAttachmentPart{frame, TAttachmentNodeKind::Text};
    };
    registry.Register(std::move(kind));
}

} // namespace qor
