/*
 * Shows the FASS text of a drug, with a short header above the document. Showing the frame starts
 * ShowFassText, which fetches the drug's texts, lets the user choose if there are several, and
 * passes the chosen one to ShowHead and ShowDocument. The ids of the text on display are
 * remembered, so showing the frame again does not reload the same text unless an anchor is
 * requested.
 */
#include "FramePrescriptionFass.h"

#include "FormFassItem.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "ZVTempFile.h"

#include <QBuffer>
#include <QTextBrowser>
#include <QTextTable>
#include <QVBoxLayout>

namespace qor {

namespace {

// A browser for texts from outside: links and references load nothing.
class TZVFassBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Writes each UTF-16 unit low byte first and without a byte order mark: '€' (U+20AC) gives AC 20.
// Characters beyond 16 bits go out as their two surrogate units.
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

} // namespace

TZVPrescriptionFass::TZVPrescriptionFass(QWidget* parent)
    : QFrame(parent), m_styles(EnsureSilRichStyles(RichViewStyle().RVStyle())), m_chooser(ChooseFassText),
      m_head(new QTextBrowser(this)), m_browser(new TZVFassBrowser(this))
{
    m_head->setObjectName(QStringLiteral("RichView1"));
    m_head->setFrameShape(QFrame::NoFrame);
    m_head->setFocusPolicy(Qt::NoFocus);
    m_head->setFixedHeight(97);
    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    // The browser must not follow links by itself; clicks go only to the handler below.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Follows links within the document only: "#dosage" scrolls, while "page.html#dosage" has
        // a path and is ignored.
        if (url.isRelative() && url.path().isEmpty())
            m_browser->scrollToAnchor(url.fragment());
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_head);
    layout->addWidget(m_browser, 1);
}

TZVPrescriptionFass::~TZVPrescriptionFass() = default;

// Kept with a leading '#', which ShowDocument strips again. The anchor is used for one display of
// a text and then cleared.
void TZVPrescriptionFass::SetAnchor(const QString& name)
{
    m_anchor = name.isEmpty() ? QString() : QLatin1Char('#') + name;
}

QString TZVPrescriptionFass::ShownFileName() const { return m_file ? m_file->FileName() : QString(); }

void TZVPrescriptionFass::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    ShowFassText();
}

// Does nothing without a drug id, but throws when there is a drug and no database connection.
void TZVPrescriptionFass::ShowFassText()
{
    if (m_drugId.isEmpty())
        return;
    if (!m_proxy)
        throw Exception(QStringLiteral("The drug information has no connection to the drug database."));
    const QList<sil::FassText> texts = m_proxy->getFassTextsByDrugId(m_drugId);
    int index = 0;
    // The chooser is asked only when there are at least two texts; one text is shown directly.
    if (texts.size() >= 2)
        index = m_chooser(texts, this);
    m_browser->setFocus();
    if (texts.isEmpty()) {
        ShowNoText();
        return;
    }
    // A cancelled choice gives -1 and leaves the earlier text in place.
    if (index < 0 || index >= texts.size())
        return;
    const sil::FassText& text = texts[index];
    // The same text stays as it is, keeping the reader's scroll position. A requested anchor still
    // goes through, because the view has to move.
    if (m_drugId == m_shownDrugId && text.fassTextId == m_shownTextId && m_anchor.isEmpty())
        return;
    m_shownDrugId = m_drugId;
    m_shownTextId = text.fassTextId;
    ShowHead(text);
    ShowDocument(text.text, m_anchor);
    m_anchor.clear();
}

void TZVPrescriptionFass::ShowHead(const sil::FassText& text)
{
    m_head->clear();
    RichWriter writer(*m_head->document(), RichViewStyle().RVStyle());
    QString tradeName = text.tradeName;
    // replace() changes the string in place, hence the copies of the trade name here and the drug
    // form below.
    writer.AddParagraph(tradeName.replace(QStringLiteral("<br>"), QStringLiteral(", ")), m_styles.titel10Bold,
                        m_styles.fassHeaderPara);
    QTextTable* table = writer.AddTable(3, 2, m_styles.fassHeaderPara);
    table->setObjectName(QStringLiteral("FassTable"));
    QString form = text.drugForm;
    const QString cells[3][2] = {
        {text.manufacturerCompanyName, QString()},
        {form.replace(QStringLiteral("<BR>"), QStringLiteral(", ")),
         text.isPrescriptionRequired ? tr("Prescription required") : QString()},
        {text.characteristic, text.atcCode},
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            writer.Cell(*table, row, column).AddParagraph(cells[row][column], m_styles.keyWordText, m_styles.fassHeaderPara);
}

void TZVPrescriptionFass::ShowNoText()
{
    m_head->clear();
    RichWriter(*m_head->document(), RichViewStyle().RVStyle())
        .AddParagraph(tr("No items found in FASS."), m_styles.titel10Bold, m_styles.fassHeaderPara);
    m_shownDrugId = m_drugId;
    // -1 marks that no text is on display, so a text found later for the same drug is not taken
    // for one already shown.
    m_shownTextId = -1;
    ShowDocument(QString(), QString());
}

void TZVPrescriptionFass::ShowDocument(const QString& html, const QString& anchor)
{
    // The old file object goes first and the new one is stored only after writing, so if writing
    // throws, ShownFileName returns an empty name and not an outdated one.
    m_file.reset();
    auto file = std::make_unique<TZVTempFile>(QStringLiteral("html"));
    QByteArray bytes = Utf16LittleEndian(html);
    // The buffer reads from bytes without copying, so bytes must live as long as it does.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    file->WriteFromStream(buffer);
    m_file = std::move(file);
    m_browser->setHtml(html);
    // Anchors can be found only once the document is loaded, so this has to follow setHtml.
    if (!anchor.isEmpty())
        m_browser->scrollToAnchor(anchor.mid(1));
}

} // namespace qor
