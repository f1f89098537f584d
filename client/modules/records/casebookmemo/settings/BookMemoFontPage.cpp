/*
 * Edits the text styles of the casebook memo view and shows the result in a sample text. Fill
 * loads the lists, keeps a copy of the sheet for Undo and connects the controls. A style is picked
 * from the list or by clicking the sample, ChooseEntry loads it into the controls, and a change
 * there goes through ApplyChange straight into the sheet of m_styles, after which the sample is
 * rebuilt and listeners are told. Because loading a control emits the same signals as a user edit,
 * m_lock holds ApplyChange back while the code itself sets controls.
 */
#include "BookMemoFontPage.h"

#include "ControlHelpers.h"
#include "ImageModules.h"
#include "NoteStyles.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "RichWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace ns = NoteStyles;

constexpr int kTitleEntry = 0;
constexpr int kLastKeywordEntry = 5;    // the title, the keyword levels and the values
constexpr int kFirstSmallEntry = 6;     // normal text and the styles that follow it
constexpr int kFirstFixedFontEntry = 7; // its font and size follow normal text
constexpr int kSampleValueIndent = 200;
// Pictures of the style buttons among the shared 16-pixel images.
constexpr int kBoldImage = 27;
constexpr int kItalicImage = 28;
constexpr int kStrikeOutImage = 29;
constexpr int kUnderlineImage = 30;

// Entries are text style numbers: the index of a caption is passed as is to TextStyle and
// SetTextStyle, so the order must follow NoteStyles. Normal text is entry 6 and the crossed-over
// style 11, for example.
constexpr const char* kEntryCaptions[TBookMemoFontPage::kStyleEntries] = {
    QT_TRANSLATE_NOOP("TBookMemoFontPage", "Title"),
    QT_TRANSLATE_NOOP("TBookMemoFontPage", "Keyword first level"),
    QT_TRANSLATE_NOOP("TBookMemoFontPage", "Keyword second level"),
    QT_TRANSLATE_NOOP("TBookMemoFontPage", "Keyword third level"),
    QT_TRANSLATE_NOOP("TBookMemoFontPage", "Keyword fourth level and up"),
    QT_TRANSLATE_NOOP("TBookMemoFontPage", "Values"),
    QT_TRANSLATE_NOOP("TBookMemoFontPage", "Normal text"),
    QT_TRANSLATE_NOOP("TBookMemoFontPage", "Selected text"),
    QT_TRANSLATE_NOOP("TBookMemoFontPage", "Hyperlinks"),
    QT_TRANSLATE_NOOP("TBookMemoFontPage", "Lowered text"),
    QT_TRANSLATE_NOOP("TBookMemoFontPage", "Raised text"),
    QT_TRANSLATE_NOOP("TBookMemoFontPage", "Crossed over"),
};

// The named colours of HTML 4.
constexpr const char* kNamedColors[] = {"black", "silver", "gray",  "white",  "maroon", "red",  "purple", "fuchsia",
                                        "green", "lime",   "olive", "yellow", "navy",   "blue", "teal",   "aqua"};

struct SizeRange {
    int minimum;
    int maximum;
};

SizeRange SizeRangeOf(int entry)
{
    if (entry == kTitleEntry)
        return {8, 16};
    if (entry <= kLastKeywordEntry)
        return {8, 14};
    return {7, 13};
}

// The text colour of this style is overwritten with that of normal text in ApplyChange, so its
// background is what the colour box edits.
bool EditsBackColor(int entry)
{
    return entry == ns::kEmphasizedText;
}

// Subscript and superscript take their colour from normal text, so the colour box is switched off
// for them.
bool HasColor(int entry)
{
    return entry != ns::kSubscriptText && entry != ns::kSuperscriptText;
}

// The combo's item of the colour, added as a custom colour when it is not a named one.
int ColorItem(QComboBox& combo, const QColor& color)
{
    for (int index = 0; index < combo.count(); ++index) {
        if (combo.itemData(index).value<QColor>() == color)
            return index;
    }
    // The last item opens the colour dialog and has to stay last. With the 16 named colours and
    // that item the count is 17, so the new colour goes in at 16, the count becomes 18 and 18 - 2
    // = 16 is returned.
    combo.insertItem(combo.count() - 1, color.name(), color);
    return combo.count() - 2;
}

} // namespace

// Holds the page locked for a scope. It counts, so scopes can nest and the page stays locked until
// the outermost one ends.
struct TBookMemoFontPage::Locked {
    explicit Locked(TBookMemoFontPage& page) : page(page) { ++page.m_lock; }
    ~Locked() { page.m_lock = std::max(page.m_lock - 1, 0); }
    TBookMemoFontPage& page;
};

TBookMemoFontPage::TBookMemoFontPage(TdmRichViewStyle& styles, QWidget* parent)
    : QWidget(parent), m_styles(styles), m_sample(Named(new QTextBrowser(this), QStringLiteral("RichView1"))),
      m_styleList(Named(new QComboBox(this), QStringLiteral("ZVComboBox1"))),
      m_fontList(Named(new QComboBox(this), QStringLiteral("ZVComboBox2"))),
      m_size(Named(new QSpinBox(this), QStringLiteral("cxSpinEdit1"))),
      m_colorLabel(Named(new QLabel(tr("Color:  "), this), QStringLiteral("Label1"))),
      m_color(Named(new QComboBox(this), QStringLiteral("cxColorComboBox1"))),
      m_bold(Named(new QToolButton(this), QStringLiteral("sbBold"))),
      m_italic(Named(new QToolButton(this), QStringLiteral("sbItalic"))),
      m_underline(Named(new QToolButton(this), QStringLiteral("sbUnderline"))),
      m_strikeOut(Named(new QToolButton(this), QStringLiteral("sbStrikeOut")))
{
    BuildControls();
}

RichStyleSheet& TBookMemoFontPage::Sheet() const
{
    return m_styles.RVStyle();
}

void TBookMemoFontPage::BuildControls()
{
    const ImageList& images = ImageModule2().Common_Images16();
    const std::pair<QToolButton*, int> pictures[] = {
        {m_bold, kBoldImage}, {m_italic, kItalicImage}, {m_underline, kUnderlineImage}, {m_strikeOut, kStrikeOutImage}};
    for (const auto& [button, image] : pictures) {
        button->setIcon(images.GetIcon(image));
        button->setCheckable(true);
    }
    // Hidden, yet still in use: ChooseEntry loads their state and ApplyChange writes it back, so a
    // style's underline and strike-out survive other edits.
    m_underline->setVisible(false);
    m_strikeOut->setVisible(false);
    for (QWidget* edit : std::initializer_list<QWidget*>{m_fontList, m_size, m_color, m_bold, m_italic, m_underline, m_strikeOut})
        edit->setEnabled(false);
    // A scroll area gets its mouse presses on the viewport, so the filter goes there and not on
    // the browser.
    m_sample->viewport()->installEventFilter(this);

    auto* controls = new QGridLayout;
    controls->addWidget(new QLabel(tr("Part of text:"), this), 0, 0);
    controls->addWidget(m_styleList, 0, 1, 1, 3);
    controls->addWidget(new QLabel(tr("Font:"), this), 1, 0);
    controls->addWidget(m_fontList, 1, 1);
    controls->addWidget(m_size, 1, 2);
    controls->addWidget(m_colorLabel, 2, 0);
    controls->addWidget(m_color, 2, 1);
    auto* buttons = new QHBoxLayout;
    for (QToolButton* button : {m_bold, m_italic, m_underline, m_strikeOut})
        buttons->addWidget(button);
    buttons->addStretch();
    controls->addLayout(buttons, 2, 2, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_sample, 1);
    layout->addLayout(controls);
}

void TBookMemoFontPage::Fill()
{
    if (m_filled)
        return;
    const Locked lock(*this);
    // The copy is taken before the indents below are changed, so Undo brings those back as well.
    m_filledSheet = Sheet();
    for (const int para : {ns::kValuePara, ns::kInfoPara}) {
        RichParaStyle style = Sheet().ParaStyle(para);
        style.leftIndent = kSampleValueIndent;
        Sheet().SetParaStyle(para, style);
    }
    for (int entry = 0; entry < kStyleEntries; ++entry)
        m_styleList->addItem(tr(kEntryCaptions[entry]), entry);
    m_styleList->setCurrentIndex(-1);
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    m_fontList->addItems(families);
    for (const char* name : kNamedColors)
        m_color->addItem(QString::fromLatin1(name), QColor(QString::fromLatin1(name)));
    m_color->addItem(tr("Custom..."));

    // The activated signal comes only from the user's choice, so setCurrentIndex inside
    // ChooseEntry does not call it again.
    connect(m_styleList, &QComboBox::activated, this, [this](int index) { ChooseEntry(index); });
    connect(m_fontList, &QComboBox::currentTextChanged, this, &TBookMemoFontPage::ApplyChange);
    connect(m_size, &QSpinBox::valueChanged, this, &TBookMemoFontPage::SizeChanged);
    connect(m_color, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_lock > 0)
            return;
        // The last item stands for a custom colour. If the dialog is cancelled, the box falls back
        // to item 0, black.
        if (index == m_color->count() - 1) {
            const QColor custom = QColorDialog::getColor(Qt::black, this);
            // The lock keeps the index change from running this handler's work again and ends with
            // the block, since ApplyChange does nothing while locked.
            const Locked lock(*this);
            m_color->setCurrentIndex(custom.isValid() ? ColorItem(*m_color, custom) : 0);
        }
        ApplyChange();
    });
    for (QToolButton* button : {m_bold, m_italic, m_underline, m_strikeOut})
        connect(button, &QToolButton::toggled, this, &TBookMemoFontPage::ApplyChange);
    m_filled = true;
    AdjustKeywordSpacing(Sheet());
    BuildSample();
}

void TBookMemoFontPage::BuildSample()
{
    QTextDocument& document = *m_sample->document();
    document.clear();
    RichStyleSheet& sheet = Sheet();
    const int namePara = sheet.FindParaStyle(QStringLiteral("KeyWordName_Journal"));
    // Finds the indented name style or derives it from the journal's name style: level 2 is
    // indented by 2 * 20 + 10 = 50, level 3 by 70. Once added it is found by name on later
    // rebuilds. Without a journal style to copy, the plain name style stands in.
    const auto keywordPara = [&sheet, namePara](int level) {
        const QString name = QStringLiteral("KeyWordName_Indent%1").arg(level);
        const int found = sheet.FindParaStyle(name);
        if (found >= 0 || namePara < 0)
            return found >= 0 ? found : ns::kNamePara;
        RichParaStyle style = sheet.ParaStyle(namePara);
        style.name = name;
        style.leftIndent = level * 20 + 10;
        return sheet.AddParaStyle(style);
    };
    const int titlePara = std::max(sheet.FindParaStyle(QStringLiteral("MemoTitle")), 0);
    RichWriter writer(document, sheet);
    // A keyword name with the value or text that follows it on its line, in the column.
    const auto nameLine = [&writer, &sheet](const QString& name, int textStyle, int namePara, int columnPara, const QString& text,
                                            int columnTextStyle) {
        // A negative result means that no combined style is available, and the text then goes into
        // a paragraph below the name.
        const int beside = GetNameLineParaStyle(sheet, namePara, columnPara);
        if (beside >= 0) {
            writer.AddParagraph(name, textStyle, beside);
            writer.Append(QStringLiteral("\t") + text, columnTextStyle);
        } else {
            writer.AddParagraph(name, textStyle, namePara);
            writer.AddParagraph(text, columnTextStyle, columnPara);
        }
    };
    writer.AddParagraph(tr("Sonnets"), ns::kTitleText, titlePara);
    nameLine(tr("Author"), ns::kLevel1Text, namePara >= 0 ? namePara : ns::kNamePara, ns::kValuePara, tr("W. Shakespeare"),
             ns::kValueText);
    nameLine(tr("Sonnet"), ns::kLevel1Text + 1, keywordPara(2), ns::kValuePara, tr("XVIII  "), ns::kValueText);
    writer.AddParagraph(tr("Shall I compare thee to a summer's day?"), ns::kBodyText, ns::kInfoPara);
    // U+2028 breaks the line within the paragraph, so both verses share one block and its spacing.
    writer.Append(QStringLiteral("\u2028") + tr("Thou art more lovely and more temperate."), ns::kBodyText);
    nameLine(tr("First part"), ns::kLevel1Text + 2, keywordPara(3), ns::kInfoPara, tr("Rough winds do shake "), ns::kBodyText);
    // An appended run keeps its own text style number, which is what a click on the sample reads
    // back.
    writer.Append(tr("the darling buds"), ns::kEmphasizedText);
    writer.Append(tr(" of May."), ns::kBodyText);
    nameLine(tr("Second part"), ns::kLevel1Text + 2, keywordPara(3), ns::kInfoPara, tr("And summer's lease hath all too "),
             ns::kBodyText);
    writer.Append(tr("long"), ns::kStrikeOutText);
    writer.Append(tr(" short a date."), ns::kBodyText);
    nameLine(tr("Special text"), ns::kLevel1Text + 2, keywordPara(3), ns::kInfoPara, tr("Super- and Subscript: "), ns::kBodyText);
    writer.Append(QStringLiteral("2"), ns::kSubscriptText);
    writer.Append(QStringLiteral(" "), ns::kBodyText);
    writer.Append(QStringLiteral("2"), ns::kSuperscriptText);
}

void TBookMemoFontPage::ChooseEntry(int entry)
{
    if (entry < 0 || entry >= kStyleEntries)
        return;
    const Locked lock(*this);
    m_entry = entry;
    m_styleList->setCurrentIndex(entry);
    if (!m_controlsEnabled) {
        for (QWidget* edit :
             std::initializer_list<QWidget*>{m_fontList, m_size, m_color, m_bold, m_italic, m_underline, m_strikeOut})
            edit->setEnabled(true);
        m_controlsEnabled = true;
    }
    const RichTextStyle& style = Sheet().TextStyle(entry);
    const int font = m_fontList->findText(style.fontFamily);
    // A family that is not in the list is shown as the default family.
    m_fontList->setCurrentIndex(font >= 0 ? font : m_fontList->findText(QLatin1String(TdmRichViewStyle::kDefaultFontFamily)));
    m_fontList->setEnabled(entry < kFirstFixedFontEntry);
    m_size->setEnabled(entry < kFirstFixedFontEntry);
    m_color->setEnabled(HasColor(entry));
    const SizeRange range = SizeRangeOf(entry);
    // The range is set before the value, because a spin box clamps to the range it has: coming
    // from normal text (7 to 13), a title size of 16 would otherwise turn into 13.
    m_size->setRange(range.minimum, range.maximum);
    m_colorLabel->setText(EditsBackColor(entry) ? tr("Backcolor:  ") : tr("Color:  "));
    m_color->setCurrentIndex(ColorItem(*m_color, EditsBackColor(entry) ? style.backColor : style.color));
    m_size->setValue(style.pointSize);
    m_bold->setChecked(style.bold);
    m_italic->setChecked(style.italic);
    m_underline->setChecked(style.underline);
    m_strikeOut->setChecked(style.strikeOut);
}

void TBookMemoFontPage::SizeChanged()
{
    if (!m_filled || m_lock > 0)
        return;
    {
        const Locked lock(*this);
        m_size->setValue(std::clamp(m_size->value(), m_size->minimum(), m_size->maximum()));
    }
    // The inner block has released the lock by now; ApplyChange would otherwise return at once.
    ApplyChange();
}

void TBookMemoFontPage::ApplyChange()
{
    if (!m_filled || m_lock > 0 || m_entry < 0)
        return;
    // Held through the callbacks below too, so a listener that touches the controls does not start
    // another change.
    const Locked lock(*this);
    RichStyleSheet& sheet = Sheet();
    // Starts from a copy of the current style, so properties that are not edited here keep their
    // values.
    RichTextStyle style = sheet.TextStyle(m_entry);
    style.fontFamily = m_fontList->currentText();
    style.pointSize = m_size->value();
    const QColor color = m_color->currentData().value<QColor>();
    if (EditsBackColor(m_entry))
        style.backColor = color;
    else if (HasColor(m_entry))
        style.color = color;
    style.bold = m_bold->isChecked();
    style.italic = m_italic->isChecked();
    style.underline = m_underline->isChecked();
    style.strikeOut = m_strikeOut->isChecked();
    sheet.SetTextStyle(m_entry, style);
    // Some styles follow normal text. If its size goes from 10 to 12, emphasized, link and
    // crossed-over text become 12 too; a new colour is passed on to emphasized text, subscript and
    // superscript, which have no text colour control of their own.
    if (m_entry == ns::kBodyText) {
        for (const int follower : {ns::kEmphasizedText, ns::kSubscriptText, ns::kSuperscriptText}) {
            RichTextStyle other = sheet.TextStyle(follower);
            other.color = style.color;
            sheet.SetTextStyle(follower, other);
        }
        for (const int follower : {ns::kEmphasizedText, ns::kLinkText, ns::kStrikeOutText}) {
            RichTextStyle other = sheet.TextStyle(follower);
            other.pointSize = style.pointSize;
            sheet.SetTextStyle(follower, other);
        }
    }
    AdjustKeywordSpacing(sheet);
    BuildSample();
    m_styles.NotifyChanged();
    if (m_onChanged)
        m_onChanged();
}

void TBookMemoFontPage::ChooseAtSamplePosition(int position)
{
    QTextCursor cursor(m_sample->document());
    // charFormat describes the character before the cursor, so one is added to reach the character
    // that was hit: a click on character 0 puts the cursor at 1. The clamp keeps the cursor at or
    // before the last valid position.
    cursor.setPosition(std::clamp(position + 1, 0, m_sample->document()->characterCount() - 1));
    ChooseEntry(TextStyleOf(cursor.charFormat()));
}

bool TBookMemoFontPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_sample->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The mouse position is relative to the visible part; adding the scroll offsets gives
        // document coordinates. With an exact hit wanted, a click beside the text yields -1 and is
        // ignored.
        const int position = m_sample->document()->documentLayout()->hitTest(static_cast<QMouseEvent*>(event)->position() +
                                                                                 QPointF(m_sample->horizontalScrollBar()->value(),
                                                                                         m_sample->verticalScrollBar()->value()),
                                                                             Qt::ExactHit);
        if (position >= 0)
            ChooseAtSamplePosition(position);
    }
    return QWidget::eventFilter(watched, event);
}

void TBookMemoFontPage::Undo()
{
    if (!m_filledSheet)
        return;
    // The copy is kept, so Undo can be called again and returns to the state found by Fill, not to
    // the last edit.
    Sheet() = *m_filledSheet;
    m_styles.NotifyChanged();
}

} // namespace qor
