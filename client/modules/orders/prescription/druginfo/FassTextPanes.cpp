/*
 * Shows a drug text in two panes, a head with the trade name and a small table, and below it a
 * browser with the HTML. ShowText and ShowNoText both rewrite the head from scratch and end in
 * ShowDocument, which fills the browser and also writes the HTML to a temporary file. That file is
 * replaced on every call, and its name is available through ShownFileName.
 */
#include "FassTextPanes.h"

#include "RichViewStyle.h"
#include "RichWriter.h"
#include "ZVTempFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFrame>
#include <QTextBrowser>
#include <QTextTable>
#include <QVBoxLayout>

namespace qor {

namespace {

// A browser for texts from outside: links and references load nothing.
class TZVFassBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // The empty result applies to every resource type, so images and style sheets named in the
    // HTML are not fetched either.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Writes each UTF-16 unit as two bytes, low byte first and without a byte order mark: "A" (0x0041)
// becomes 41 00. Characters outside the basic plane take two units and so four bytes.
QByteArray Utf16LittleEndian(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar unit : text) {
        bytes.append(char(unit.unicode() & 0xFF));
        bytes.append(char(unit.unicode() >> 8));
    }
    return bytes;
}

// The first column of the head's table: manufacturer, form and characteristic.
constexpr qreal kFirstColumnWidth = 400;

QString Tr(const char* text)
{
    return QCoreApplication::translate("TFassTextPanes", text);
}

} // namespace

TFassTextPanes::TFassTextPanes(QWidget& parent)
    : m_styles(EnsureSilRichStyles(RichViewStyle().RVStyle())), m_head(new QTextBrowser(&parent)),
      m_browser(new TZVFassBrowser(&parent))
{
    m_head->setObjectName(QStringLiteral("RichView1"));
    m_head->setFrameShape(QFrame::NoFrame);
    m_head->setFocusPolicy(Qt::NoFocus);
    m_head->setFixedHeight(97);
    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    // The browser does not navigate by itself, which leaves each click to the handler below.
    m_browser->setOpenLinks(false);
    QObject::connect(m_browser, &QTextBrowser::anchorClicked, m_browser, [this](const QUrl& url) {
        // Only links within the text are followed: "#dosage" has an empty path and scrolls to
        // "dosage", while "page.html#dosage" or a full address does nothing.
        if (url.isRelative() && url.path().isEmpty())
            m_browser->scrollToAnchor(url.fragment());
    });
    auto* layout = new QVBoxLayout(&parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_head);
    layout->addWidget(m_browser, 1);
}

TFassTextPanes::~TFassTextPanes() = default;

QString TFassTextPanes::ShownFileName() const
{
    return m_file ? m_file->FileName() : QString();
}

void TFassTextPanes::ShowText(const TFassTextContent& text, const QString& anchor)
{
    m_head->clear();
    RichWriter writer(*m_head->document(), RichViewStyle().RVStyle());
    // A copy is needed because replace changes the string in place. "A<br>B" is shown as "A, B".
    QString tradeName = text.tradeName;
    writer.AddParagraph(tradeName.replace(QStringLiteral("<br>"), QStringLiteral(", ")), m_styles.titel10Bold,
                        m_styles.fassHeaderPara);
    QTextTable* table = writer.AddTable(3, 2, m_styles.fassHeaderPara);
    table->setObjectName(QStringLiteral("FassTable"));
    QTextTableFormat format = table->format();
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, kFirstColumnWidth), QTextLength()});
    format.setBackground(m_head->palette().color(QPalette::Base));
    table->setFormat(format);
    QString form = text.formText;
    const QString cells[3][2] = {
        {text.companyName, QString()},
        {form.replace(QStringLiteral("<BR>"), QStringLiteral(", ")),
         text.prescriptionRequired ? Tr("Prescription required") : QString()},
        {text.characteristic, text.atcCode},
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            writer.Cell(*table, row, column).AddParagraph(cells[row][column], m_styles.keyWordText, m_styles.fassHeaderPara);
    ShowDocument(text.html, anchor);
}

void TFassTextPanes::ShowNoText()
{
    m_head->clear();
    RichWriter(*m_head->document(), RichViewStyle().RVStyle())
        .AddParagraph(Tr("No items found in FASS."), m_styles.titel10Bold, m_styles.fassHeaderPara);
    ShowDocument(QString(), QString());
}

void TFassTextPanes::ShowDocument(const QString& html, const QString& anchor)
{
    // The old file is dropped first and the new one kept only once it is written, so if writing
    // throws, ShownFileName gives an empty string.
    m_file.reset();
    auto file = std::make_unique<TZVTempFile>(QStringLiteral("html"));
    QByteArray bytes = Utf16LittleEndian(html);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    file->WriteFromStream(buffer);
    m_file = std::move(file);
    m_browser->setHtml(html);
    // The anchor comes with a leading character that is cut off, so "#dosage" scrolls to "dosage".
    // This has to follow setHtml, since the anchor is looked up in the text just set.
    if (!anchor.isEmpty())
        m_browser->scrollToAnchor(anchor.mid(1));
}

} // namespace qor
