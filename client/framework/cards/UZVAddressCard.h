#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QPainter;

namespace qor {

class ImageList;
class TZVPatient;

enum class TZVBorderStyle : quint8 { bsRect, bsShaddowRect, bsRoundRect };

// How one line is drawn: plainly, as the line under the mouse, or in the font the per-line hook
// left on the painter.
enum class TZVDrawMode : quint8 { dmNormal, dmHoverIn, dmClientFont };

// One line as the per-line hook sees it before it is drawn; the hook may change the text, the
// height, whether the card draws the line itself and the mode.
struct TZVDrawItem {
    const int index;
    const QRect rect;
    QString text;
    int height;
    bool defaultDraw;
    TZVDrawMode mode;
};

class TZVCustomAddressCard;

using TDrawAddressItemEvent = std::function<void(TZVCustomAddressCard& card, QPainter& painter, TZVDrawItem& item)>;
using TBeforeDrawTextEvent = std::function<void(TZVCustomAddressCard& card, QPainter& painter)>;
using TZVItemClickProc = std::function<void(TZVCustomAddressCard& card, int index)>;

// An owner-drawn card of named text lines with optional images before them, a border, hover
// highlighting and item clicks. Each line is a name and a value; a line without a value holds
// a single blank. Images are looked up by line name in a second name list kept in the same
// order. Without a parent nothing is drawn.
class TZVCustomAddressCard : public QWidget {
    Q_OBJECT

public:
    // The value of a line without a value.
    static inline const QString kBlank = QStringLiteral(" ");

    explicit TZVCustomAddressCard(QWidget* parent = nullptr);

    // Changes of the lines between these two are applied once, by EndUpdate.
    void BeginUpdate();
    void EndUpdate();

    // Appends the line and its image entry; the line's index.
    int AddLine(const QString& name, const QString& value, int imageIndex);
    // The value of the named line (names compare case-insensitively); a name not yet present is
    // appended without an image entry.
    virtual void SetLine(const QString& name, const QString& text);
    // Every line's value becomes the blank.
    virtual void ClearLines();
    // The blank for a cleared line, "" when there is no such line.
    QString GetLine(const QString& name) const;
    // False, changing nothing, when the image list has no entry of that name.
    bool SetLineImage(const QString& name, int imageIndex);
    // -1 when missing or not a number.
    int GetLineImage(const QString& name) const;
    int GetImageIndexAt(int position) const;

    int LineCount() const { return int(m_lines.size()); }
    QString LineName(int index) const { return m_lines.at(index).name; }
    // "Name=Value" per line; assigning copies (and forgets where the lines were painted).
    QStringList Items() const;
    void SetItems(const QStringList& items);
    // "Name=ImageIndex" per line.
    QStringList ImageIndex() const;
    void SetImageIndex(const QStringList& entries);

    // The line at a point of the card as last painted; -1 when none.
    int HitTest(const QPoint& point) const;
    // The line under the mouse as tracked while hovering; -1 when none.
    int HotLine() const { return m_hotLine; }

    int LineSpace() const { return m_lineSpace; }
    void SetLineSpace(int lineSpace);
    // Kept, not owned; nullptr for none.
    const ImageList* Images() const { return m_images; }
    void SetImages(const ImageList* images);
    bool ShowImages() const { return m_showImages; }
    void SetShowImages(bool showImages);
    bool AutoHeight() const { return m_autoHeight; }
    void SetAutoHeight(bool autoHeight);
    TZVBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TZVBorderStyle borderStyle);
    bool HideEmptyItems() const { return m_hideEmptyItems; }
    void SetHideEmptyItems(bool hide);
    bool Hover() const { return m_hover; }
    // Turning hover off drops the highlighted line.
    void SetHover(bool hover);
    QColor HoverColor() const { return m_hoverColor; }
    void SetHoverColor(const QColor& color);
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);
    // The same inner margin on all four sides.
    int Padding() const { return m_padding; }

    void SetOnCustomDrawItem(TDrawAddressItemEvent handler) { m_onCustomDrawItem = std::move(handler); }
    void SetOnBeforeDrawText(TBeforeDrawTextEvent handler) { m_onBeforeDrawText = std::move(handler); }
    // Called after ItemClick with the same line.
    void SetItemClickProc(TZVItemClickProc proc) { m_itemClickProc = std::move(proc); }

    // The card's rectangle inside the border style's frame.
    QRect CardRect() const;
    // The width that shows every line whole: the widest line as it is drawn (the custom drawing's
    // font and text, its image), the padding and the border style's frame.
    int ContentWidth() const;

    // With auto height, a layout gives the card the height it grows to and never less than its
    // lines need; it is never narrower than ContentWidth.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Clicked();
    void DoubleClicked();
    // The hot line, -1 when none.
    void ItemClick(int index);
    void ItemDblClick(int index);

protected:
    void SetPadding(int padding);
    // Whether the mouse pointer shows a hand; the base while it highlights a line.
    virtual bool WantsHandCursor() const { return m_handOverLine; }
    void ApplyCursor();
    // The colour of Font.
    QColor FontColor() const;
    // The painter's font takes Font's size plus increase.
    void SetCanvasFontSize(QPainter& painter, int increase) const;
    // Weight, italic, underline and strike-out of source.
    static void CopyFontStyle(QFont& target, const QFont& source);

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Line {
        QString name;
        QString value;
        int bottom = 0;
    };
    struct ImageEntry {
        QString name;
        QString value;
    };

    void ItemsChanged();
    // What the card needs and shows may have changed: its size hints and its picture.
    void LookChanged();
    void ApplyAutoHeight();
    // The height of every line and the padding.
    int LinesHeight() const;
    // A line's height: the line space, or the font's line height where that is taller, so that
    // no line is cut.
    int LineStep() const;
    qsizetype IndexOfLine(const QString& name) const;
    qsizetype IndexOfImage(const QString& name) const;
    QColor ParentColor() const;
    void DrawFrame(QPainter& painter) const;
    // The y of the next line.
    int DrawLine(QPainter& painter, int index, TZVDrawMode mode, int y, int imageHeight);

    QList<Line> m_lines;
    QList<ImageEntry> m_imageEntries;
    int m_updateCount = 0;
    int m_lineSpace = 13;
    const ImageList* m_images = nullptr;
    int m_padding = 15;
    bool m_autoHeight = true;
    TZVBorderStyle m_borderStyle = TZVBorderStyle::bsRect;
    bool m_hideEmptyItems = false;
    bool m_hover = false;
    QColor m_hoverColor;
    QColor m_color;
    bool m_showImages = true;
    int m_hotLine = -1;
    int m_hoverLine = -1;
    bool m_handOverLine = false;
    bool m_releaseEndsDoubleClick = false;
    TDrawAddressItemEvent m_onCustomDrawItem;
    TBeforeDrawTextEvent m_onBeforeDrawText;
    TZVItemClickProc m_itemClickProc;
};

// The card for forms that fill their own lines.
class TZVAddressCard final : public TZVCustomAddressCard {
    Q_OBJECT

public:
    using TZVCustomAddressCard::TZVCustomAddressCard;
};

// The patient card: code number, name, address, zip code and city, phone and mobile, with the
// deceased watermark, the interpreter and unit-private icons and the marked call name.
class TZVPatientAddressCard final : public TZVCustomAddressCard {
    Q_OBJECT

public:
    // Light red.
    static inline const QColor kDefaultDeceasedColor{0xF7, 0xA1, 0xA1};

    explicit TZVPatientAddressCard(QWidget* parent = nullptr);

    using TZVCustomAddressCard::SetPadding;

    // Also turns the line images on.
    void SetLine(const QString& name, const QString& text) override;
    // Also drops the patient: no flags, PatientID -1, no images, no hover.
    void ClearLines() override;

    void SetCodeNumber(const QString& text) { SetLine(QStringLiteral("Codenumber"), text); }
    // Hover follows whether there is a name, which is the result.
    bool SetName(const QString& text);
    void SetAddress(const QString& text) { SetLine(QStringLiteral("Address1"), text); }
    void SetPhone(const QString& text) { SetLine(QStringLiteral("Phone"), text); }
    void SetMobile(const QString& text) { SetLine(QStringLiteral("Mobile"), text); }
    // Each keeps its half of the "ZipCity" line.
    void SetZipCode(const QString& text);
    void SetCity(const QString& text);
    QString GetCodeNumber() const { return GetLine(QStringLiteral("Codenumber")); }
    QString GetPatientName() const { return GetLine(QStringLiteral("Name")); }
    QString GetMobile() const { return GetLine(QStringLiteral("Mobile")); }

    bool Deceased() const { return m_deceased; }
    void SetDeceased(bool deceased);
    QColor DeceasedColor() const { return m_deceasedColor; }
    void SetDeceasedColor(const QColor& color);
    bool Translation() const { return m_translation; }
    void SetTranslation(bool translation);
    int TranslateImage() const { return m_translateImage; }
    void SetTranslateImage(int imageIndex);
    bool UnitPrivate() const { return m_unitPrivate; }
    void SetUnitPrivate(bool unitPrivate);
    int UnitPrivateImage() const { return m_unitPrivateImage; }
    void SetUnitPrivateImage(int imageIndex);
    int PatientID() const { return m_patientID; }
    void SetPatientID(int patientID) { m_patientID = patientID; }
    // Two digits: the first marked given name and how many are marked.
    QString NMark() const { return m_nmark; }
    void SetNMark(const QString& nmark);

protected:
    bool WantsHandCursor() const override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void DrawDeceased(QPainter& painter) const;
    void DrawItem(QPainter& painter, TZVDrawItem& item) const;
    void DrawFirstLineIcons(QPainter& painter, const QRect& rect) const;
    // False when the name is not marked.
    bool DrawMarkedName(QPainter& painter, const TZVDrawItem& item) const;
    QRect TranslateIconRect() const;
    QRect UnitPrivateIconRect() const;
    void ShowIconHint(const QPoint& point);

    bool m_deceased = false;
    QColor m_deceasedColor = kDefaultDeceasedColor;
    bool m_translation = false;
    int m_translateImage = -1;
    bool m_unitPrivate = false;
    int m_unitPrivateImage = -1;
    int m_patientID = -1;
    QString m_nmark;
    QString m_zipCode;
    QString m_city;
    bool m_handOverIcon = false;
};

// The card of a user or resource: name, title, unit, address and phone. It reports clicks but
// shows no hover look.
class TZVUserCard final : public TZVCustomAddressCard {
    Q_OBJECT

public:
    explicit TZVUserCard(QWidget* parent = nullptr);

    using TZVCustomAddressCard::SetPadding;

    void SetName(const QString& text) { SetLine(QStringLiteral("_Name"), text); }
    void SetTitle(const QString& text) { SetLine(QStringLiteral("Title"), text); }
    void SetUnit(const QString& text) { SetLine(QStringLiteral("_Unit"), text); }
    void SetPhone(const QString& text) { SetLine(QStringLiteral("Phone"), text); }
};

// The name cut into the plain text before the call name, the call name with its following blank
// (underlined on the card) and the plain rest. The given names start after the first ";", or
// else ":", or else ","; first counts the given names from 1 and count how many are marked.
std::array<QString, 3> SplitMarkedName(const QString& name, int first, int count);

// Gives the card the common 16-pixel images, the phone and mobile icons, the interpreter and
// unit-private icons, and opens the patient's attribute overview on a click on the name.
void InitPatientAddressCard(TZVPatientAddressCard& card);
// Shows the patient on the card.
void FillPatientAddressCard(TZVPatientAddressCard& card, const TZVPatient& patient);

} // namespace qor
