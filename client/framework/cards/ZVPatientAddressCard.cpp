/*
 * Fills, draws and tracks the mouse on a card that shows one patient as six named lines. The
 * constructor creates the lines in a fixed order and installs two painting hooks, one for the text
 * of each line and one for the watermark behind it. FillPatientAddressCard copies a patient into
 * the card through the setters, which store text or flags and leave the drawing to the next paint.
 * Icon positions are worked out twice, once for painting and once for the mouse hints, and the two
 * have to agree. InitPatientAddressCard supplies the images and the click action.
 */
#include "UZVAddressCard.h"

#include "DefinedMacroCommands.h"
#include "ImageList.h"
#include "ImageModules.h"
#include "ZVFrameData.h"
#include "ZVPatient.h"

#include <QMouseEvent>
#include <QPainter>

namespace qor {

namespace {

// These names are the keys of the lines, and the setters in the class spell the same strings out.
// SetLine appends a line for a name it does not find, so a differing spelling adds a line instead
// of failing.
const QString kCodeNumberLine = QStringLiteral("Codenumber");
const QString kNameLine = QStringLiteral("Name");
const QString kZipCityLine = QStringLiteral("ZipCity");
const QString kPhoneLine = QStringLiteral("Phone");
const QString kMobileLine = QStringLiteral("Mobile");

const QString kPhoneText = QStringLiteral("Phone:");
const QString kMobileText = QStringLiteral("Mobile:");
const QString kDeceasedText = QStringLiteral("Deceased");
const QString kInterpreterHint = QStringLiteral("In need of interpreter.");
const QString kPrivateHint = QStringLiteral("Patient private.");

// Tied to the order of the AddLine calls in the constructor; hover, the marked name and the click
// all test this index.
constexpr int kNameLineIndex = 1;
constexpr int kDeceasedPointSize = 30;
constexpr int kIconGap = 3;
// The icon hit area starts this far above the padding.
constexpr int kIconRaise = 10;

// Positions in the image list that InitPatientAddressCard gives the card, so they hold for that
// list alone.
constexpr int kPhoneImage = 37;
constexpr int kMobileImage = 36;
constexpr int kTranslateImage = 53;
constexpr int kUnitPrivateImage = 38;
constexpr int kMaleImage = 32;
constexpr int kFemaleImage = 33;

// A missing or non-digit character counts as 0, which DrawMarkedName takes as not marked.
int DigitAt(const QString& text, qsizetype index)
{
    return index < text.size() && text.at(index).isDigit() ? text.at(index).digitValue() : 0;
}

// The number of characters up to and including the word end of that number (1 the first); 0 for
// none, all of text when it has fewer.
qsizetype LengthThroughWordEnd(const QString& text, int wordEnd)
{
    if (wordEnd < 1)
        return 0;
    int found = 0;
    // Starts at 1 because each step looks at the character before. A leading blank therefore ends
    // no word, and a run of blanks ends just one.
    for (qsizetype index = 1; index < text.size(); ++index) {
        if (text.at(index) == QLatin1Char(' ') && text.at(index - 1) != QLatin1Char(' ') && ++found == wordEnd)
            return index + 1;
    }
    return text.size();
}

// The order of the separators decides, not their place in the name: "A,B;C" is cut after the ";"
// and gives 4. Without a separator the result is 0 and the whole name counts as given names.
qsizetype EndOfSurname(const QString& name)
{
    for (const QChar separator : {QLatin1Char(';'), QLatin1Char(':'), QLatin1Char(',')}) {
        const qsizetype index = name.indexOf(separator);
        if (index >= 0)
            return index + 1;
    }
    return 0;
}

bool IsNoText(const QString& text)
{
    return text.isEmpty() || text == TZVCustomAddressCard::kBlank;
}

// The cast is unchecked, so this may be set as click handler on a TZVPatientAddressCard only.
void OpenPatientOfCard(TZVCustomAddressCard& card, int index)
{
    if (index != kNameLineIndex || !FrameData())
        return;
    TZVViewPatientInfoMacroCommand command;
    command.SetPatientID(static_cast<TZVPatientAddressCard&>(card).PatientID());
    const QString text = command.GetCommandText();
    if (!text.isEmpty())
        FrameData()->ExecuteCommand(text);
}

} // namespace

// The three pieces joined give the name again. "Smith, Anna Maria Lee" with first 2 and count 1
// leaves " Anna Maria Lee" after the comma; the mark runs from 6 to 12 there, giving "Smith, Anna
// ", "Maria " and "Lee". When first lies beyond the last given name, both ends fall on the end of
// the text and the middle piece is empty.
std::array<QString, 3> SplitMarkedName(const QString& name, int first, int count)
{
    const qsizetype headLength = EndOfSurname(name);
    const QString rest = name.mid(headLength);
    const qsizetype markStart = LengthThroughWordEnd(rest, first - 1);
    const qsizetype markEnd = LengthThroughWordEnd(rest, first + count - 1);
    return {name.left(headLength) + rest.left(markStart), rest.mid(markStart, markEnd - markStart), rest.mid(markEnd)};
}

TZVPatientAddressCard::TZVPatientAddressCard(QWidget* parent) : TZVCustomAddressCard(parent)
{
    for (const QString& name : {kCodeNumberLine, kNameLine, QStringLiteral("Address1"), kZipCityLine, kPhoneLine, kMobileLine})
        AddLine(name, QString(), -1);
    SetBorderStyle(TZVBorderStyle::bsRoundRect);
    SetHover(false);
    SetShowImages(false);
    SetOnCustomDrawItem([this](TZVCustomAddressCard&, QPainter& painter, TZVDrawItem& item) { DrawItem(painter, item); });
    SetOnBeforeDrawText([this](TZVCustomAddressCard&, QPainter& painter) { DrawDeceased(painter); });
}

void TZVPatientAddressCard::SetLine(const QString& name, const QString& text)
{
    TZVCustomAddressCard::SetLine(name, text);
    SetShowImages(true);
}

void TZVPatientAddressCard::ClearLines()
{
    m_deceased = false;
    m_translation = false;
    m_unitPrivate = false;
    // SetZipCode and SetCity join the two kept halves, so a city left here would reappear with the
    // next zip code.
    m_zipCode.clear();
    m_city.clear();
    TZVCustomAddressCard::ClearLines();
    m_patientID = -1;
    SetShowImages(false);
    SetHover(false);
}

bool TZVPatientAddressCard::SetName(const QString& text)
{
    SetLine(kNameLine, text);
    SetHover(!text.isEmpty());
    return Hover();
}

void TZVPatientAddressCard::SetZipCode(const QString& text)
{
    m_zipCode = text;
    // With both halves empty the joined text is a single blank, equal to kBlank, so IsNoText still
    // sees an empty line.
    SetLine(kZipCityLine, m_zipCode + QLatin1Char(' ') + m_city);
}

void TZVPatientAddressCard::SetCity(const QString& text)
{
    m_city = text;
    SetLine(kZipCityLine, m_zipCode + QLatin1Char(' ') + m_city);
}

void TZVPatientAddressCard::SetDeceased(bool deceased)
{
    m_deceased = deceased;
    // Only schedules a repaint; Qt merges several such requests into one paint event.
    update();
}

void TZVPatientAddressCard::SetDeceasedColor(const QColor& color)
{
    m_deceasedColor = color;
    update();
}

void TZVPatientAddressCard::SetTranslation(bool translation)
{
    m_translation = translation;
    update();
}

void TZVPatientAddressCard::SetTranslateImage(int imageIndex)
{
    m_translateImage = imageIndex;
    update();
}

void TZVPatientAddressCard::SetUnitPrivate(bool unitPrivate)
{
    m_unitPrivate = unitPrivate;
    update();
}

void TZVPatientAddressCard::SetUnitPrivateImage(int imageIndex)
{
    m_unitPrivateImage = imageIndex;
    update();
}

void TZVPatientAddressCard::SetNMark(const QString& nmark)
{
    m_nmark = nmark;
    update();
}

bool TZVPatientAddressCard::WantsHandCursor() const
{
    return m_handOverIcon || TZVCustomAddressCard::WantsHandCursor();
}

void TZVPatientAddressCard::mouseMoveEvent(QMouseEvent* event)
{
    TZVCustomAddressCard::mouseMoveEvent(event);
    ShowIconHint(event->position().toPoint());
}

void TZVPatientAddressCard::DrawDeceased(QPainter& painter) const
{
    if (!m_deceased)
        return;
    // The hook shares the painter with the drawing that follows, so font and pen are put back at
    // the end.
    const QFont keptFont = painter.font();
    const QPen keptPen = painter.pen();
    QFont watermark = keptFont;
    watermark.setPointSize(kDeceasedPointSize);
    painter.setFont(watermark);
    painter.setPen(m_deceasedColor);
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect card = CardRect();
    const int x = qRound(card.width() / 2.0 - metrics.horizontalAdvance(kDeceasedText) / 2.0);
    const int y = qRound(card.height() / 2.0 - metrics.height() / 2.0);
    // Drawing at a point places the baseline, hence the ascent. In a card 120 high with a font
    // height of 40 and an ascent of 32, the top is at 40 and the baseline at 72.
    painter.drawText(QPoint(x, y + metrics.ascent()), kDeceasedText);
    painter.setFont(keptFont);
    painter.setPen(keptPen);
}

void TZVPatientAddressCard::DrawItem(QPainter& painter, TZVDrawItem& item) const
{
    if (item.index == 0) {
        SetCanvasFontSize(painter, 2);
        // Makes room for the font that is 2 larger on this line.
        item.height += 2;
        DrawFirstLineIcons(painter, item.rect);
    } else {
        SetCanvasFontSize(painter, 0);
        // A line with an icon needs no prefix; a hidden empty line gets none either.
        if (!HideEmptyItems() || !IsNoText(item.text)) {
            // LineName returns by value; the const reference keeps that temporary alive to the end
            // of the block.
            const QString& name = LineName(item.index);
            const bool plain = GetImageIndexAt(item.index) == -1;
            if (plain && name.compare(kPhoneLine, Qt::CaseInsensitive) == 0)
                item.text = kPhoneText + QLatin1Char(' ') + item.text;
            else if (plain && name.compare(kMobileLine, Qt::CaseInsensitive) == 0)
                item.text = kMobileText + QLatin1Char(' ') + item.text;
        }
    }
    // Only the name takes the hover look, matching the click handler, which reacts to that line
    // alone.
    if (item.mode == TZVDrawMode::dmHoverIn && item.index != kNameLineIndex)
        item.mode = TZVDrawMode::dmNormal;
    // Once DrawMarkedName has painted the name, the card must not draw it again. A hovered name
    // skips this and is drawn by the card without the underline.
    if (item.index == kNameLineIndex && item.mode == TZVDrawMode::dmNormal)
        item.defaultDraw = !DrawMarkedName(painter, item);
}

void TZVPatientAddressCard::DrawFirstLineIcons(QPainter& painter, const QRect& rect) const
{
    if (!Images())
        return;
    const int size = Images()->Size();
    const int right = rect.x() + rect.width();
    if (m_translation && m_translateImage != -1)
        painter.drawPixmap(right - size, rect.y(), Images()->GetPixmap(m_translateImage));
    if (m_unitPrivate && m_unitPrivateImage != -1) {
        // The private icon moves left to leave the interpreter icon its place: with right 300 and
        // size 16 it starts at 265 instead of 284. UnitPrivateIconRect uses the same rule, so
        // change both together.
        const int left = m_translation ? right - 2 * size - kIconGap : right - size;
        painter.drawPixmap(left, rect.y(), Images()->GetPixmap(m_unitPrivateImage));
    }
}

bool TZVPatientAddressCard::DrawMarkedName(QPainter& painter, const TZVDrawItem& item) const
{
    const int first = DigitAt(m_nmark, 0);
    const int count = DigitAt(m_nmark, 1);
    if (first == 0 || count == 0)
        return false;
    QFont plain = painter.font();
    CopyFontStyle(plain, font());
    QFont marked = plain;
    marked.setUnderline(true);
    painter.setPen(FontColor());
    const std::array<QString, 3> pieces = SplitMarkedName(item.text, first, count);
    const int right = item.rect.x() + item.rect.width();
    int left = item.rect.x();
    for (size_t index = 0; index < pieces.size(); ++index) {
        painter.setFont(index == 1 ? marked : plain);
        const QString& piece = pieces.at(index);
        if (!IsNoText(piece))
            painter.drawText(QRect(left, item.rect.y(), right - left, item.height),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, piece);
        // Measured after setFont, so the advance fits the font the piece was drawn in. Blank
        // pieces are not drawn but still move the next one along.
        left += painter.fontMetrics().horizontalAdvance(piece);
    }
    painter.setFont(plain);
    return true;
}

// An empty rectangle contains no point, so an icon that is not shown gives no hint. With width
// 300, padding 15 and size 16 the area starts at x 269 and y 5.
QRect TZVPatientAddressCard::TranslateIconRect() const
{
    if (!m_translation || m_translateImage == -1 || !Images())
        return QRect();
    const int size = Images()->Size();
    return QRect(width() - Padding() - size, Padding() - kIconRaise, size, size);
}

QRect TZVPatientAddressCard::UnitPrivateIconRect() const
{
    if (!m_unitPrivate || m_unitPrivateImage == -1 || !Images())
        return QRect();
    const int size = Images()->Size();
    const int right = width() - Padding();
    const int left = m_translation ? right - 2 * size - kIconGap : right - size;
    return QRect(left, Padding() - kIconRaise, size, size);
}

void TZVPatientAddressCard::ShowIconHint(const QPoint& point)
{
    QString hint;
    if (TranslateIconRect().contains(point))
        hint = kInterpreterHint;
    else if (UnitPrivateIconRect().contains(point))
        hint = kPrivateHint;
    // Set before ApplyCursor because WantsHandCursor reads it. Off the icons the hint is empty,
    // which also removes the tooltip.
    m_handOverIcon = !hint.isEmpty();
    setToolTip(hint);
    ApplyCursor();
}

void InitPatientAddressCard(TZVPatientAddressCard& card)
{
    // The card keeps only the pointer, so the image list has to outlive it.
    card.SetImages(&ImageModule2().Common_Images16());
    // With these images set, DrawItem leaves out the "Phone:" and "Mobile:" prefixes.
    card.SetLineImage(kPhoneLine, kPhoneImage);
    card.SetLineImage(kMobileLine, kMobileImage);
    card.SetTranslateImage(kTranslateImage);
    card.SetUnitPrivateImage(kUnitPrivateImage);
    card.SetItemClickProc(OpenPatientOfCard);
}

void FillPatientAddressCard(TZVPatientAddressCard& card, const TZVPatient& patient)
{
    // The setters change lines one by one, and SetZipCode briefly joins the new zip code with the
    // previous city. The pair applies the line changes once, so every path has to reach EndUpdate.
    card.BeginUpdate();
    const QString& sex = patient.Sex();
    // Any value other than "M" or "F" gives -1, which also replaces the image of the patient shown
    // before.
    const int sexImage = sex == QLatin1String("M") ? kMaleImage : sex == QLatin1String("F") ? kFemaleImage : -1;
    if (card.LineCount() > 0)
        card.SetLineImage(card.LineName(0), sexImage);
    card.SetDeceased(patient.Deceased());
    card.SetCodeNumber(patient.GetDisplayCodeNumber());
    card.SetName(patient.Name());
    card.SetNMark(patient.NMark());
    card.SetAddress(patient.address1 + QLatin1Char(' ') + patient.address2);
    card.SetZipCode(patient.zipCode);
    card.SetCity(patient.city);
    card.SetPhone(patient.homePhone);
    card.SetMobile(patient.mobilePhone);
    card.SetPatientID(patient.ID());
    card.SetTranslation(patient.interpreterNeeded);
    card.SetUnitPrivate(patient.isPrivate);
    card.EndUpdate();
}

} // namespace qor
