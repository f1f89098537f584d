#pragma once

#include <QByteArray>
#include <QColor>
#include <QLine>
#include <QList>
#include <QSizeF>
#include <QString>
#include <memory>
#include <variant>
#include <vector>

// The layout model: a Layout holds the page setup and the main Report; a Report is a list of
// bands, a band a list of components. Units are 1/96 inch.

namespace qor {

struct FontSpec {
    QString family = QStringLiteral("DejaVu Sans");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontSpec&) const = default;
    // "Family,size[,bold][,italic][,underline][,strikeout]"; Parse throws ReportError(InvalidLayout)
    // on anything else.
    QString ToText() const;
    static FontSpec Parse(const QString& text);
};

enum class TextAlign { Left, Center, Right };

// The horizontal Qt alignment of a text alignment.
Qt::Alignment AlignmentOf(TextAlign align);

struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Bottom() const { return top + height; }
};

// What every component has.
struct ComponentBase {
    QString name;
    QString userName;
    int tag = 0;
    Geometry geometry;
    bool visible = true;
    QString visibleWhen; // a condition; empty: always
    FontSpec font;
    QColor color = Qt::black;
    bool transparent = true;
    bool wordWrap = false;
    TextAlign align = TextAlign::Left;
    bool autoSize = false;
    // Moves down by the growth of stretching components that end above it.
    bool shiftWithParent = false;
};

struct Label : ComponentBase {
    QString text;
};

struct Memo : ComponentBase {
    QString text;
    bool stretch = false;
};

// Data-aware components name a pipeline (by name or user name) and a field (by alias or name).
struct DataSource {
    QString pipeline;
    QString field;
};

struct DbText : ComponentBase {
    DataSource source;
    QString format; // "date:short", "number:0.00", ...
};

struct DbMemo : ComponentBase {
    DataSource source;
    bool stretch = false;
};

// Rich text is HTML; the component's font, colour and alignment are the defaults of its text.
// It always wraps at the component's width.
struct RichText : ComponentBase {
    QString html;
    bool stretch = false;
};

// A field holding HTML.
struct DbRichText : ComponentBase {
    DataSource source;
    bool stretch = false;
};

struct Variable : ComponentBase {
    QString expression;
    QString format;
};

// Where a line runs in its box: along one of its edges, or a diagonal, which is not drawn.
enum class LinePosition { Top, Bottom, Left, Right, DiagLeft, DiagRight };
enum class LineStyle { Single, Double };

struct Line : ComponentBase {
    LinePosition position = LinePosition::Top;
    LineStyle style = LineStyle::Single;
    double weight = 0.75; // points
};

// The one-pixel strokes that draw a line in a box of that size at pixelsPerInch, in the box's
// pixels, ends included: n = the weight in pixels rounded, at least 1, adjacent strokes from
// the edge inwards; a double line adds n more from 2n off the edge. Diagonals give none.
QList<QLine> LineStrokes(const Line& line, QSize box, double pixelsPerInch);

enum class ReportShapeKind { Rectangle, Ellipse };

struct Shape : ComponentBase {
    ReportShapeKind kind = ReportShapeKind::Rectangle;
    double penWidth = 1;
    QColor fill = Qt::white; // painted unless transparent
};

struct Image : ComponentBase {
    QByteArray data;   // PNG, JPEG or BMP bytes
    DataSource source; // a pipeline: the field's bytes instead of data
};

// The fill-in fields of a document form. They print as their text; a form on screen turns each
// into an input control of its kind.
enum class InputKind { Edit, Date, Memo, FixMemo, Diagnosis };

struct Input : ComponentBase {
    InputKind kind = InputKind::Edit;
    QString text; // memo kinds: lines separated by line feeds
    QString mask; // Edit: a regular expression the whole entry must match; empty for none
    QString hint;
    bool showCode = false; // Diagnosis: lines show their code before the name
};

enum class CheckStyle { CheckInBox, XInBox, CheckMark, XMark };

// A check box printed as a symbol the height of the component at its left. With a pipeline it
// shows a field: checked when the value equals booleanTrue; else, with booleanTrue empty, when
// it differs from a non-empty booleanFalse; else when it is not empty.
struct CheckBox : ComponentBase {
    bool checked = true;
    CheckStyle style = CheckStyle::CheckInBox;
    QString hint;
    DataSource source; // an empty pipeline: a plain check box
    QString booleanTrue = QStringLiteral("True");
    QString booleanFalse = QStringLiteral("False");

    bool IsDataBound() const { return !source.pipeline.isEmpty(); }
    // Whether a data-bound box shows checked for the field's value as text.
    bool CheckedForValue(const QString& value) const;
};

struct Report;

enum class SubReportMode {
    Child,   // inline below its place, stretching with its rows
    Section, // on pages of its own
};

struct SubReport : ComponentBase {
    SubReport();
    SubReport(const SubReport& other);
    SubReport& operator=(const SubReport& other);
    SubReport(SubReport&&) noexcept;
    SubReport& operator=(SubReport&&) noexcept;
    ~SubReport();

    QString pipeline;
    SubReportMode mode = SubReportMode::Child;
    std::unique_ptr<Report> report; // never null
};

using Component =
    std::variant<Label, Memo, DbText, DbMemo, RichText, DbRichText, Variable, Line, Shape, Image, SubReport, Input, CheckBox>;

const ComponentBase& Common(const Component& component);
ComponentBase& Common(Component& component);

enum class BandKind { Title, PageHeader, GroupHeader, GroupFooter, Detail, Summary, PageFooter };

struct Band {
    BandKind kind = BandKind::Detail;
    int height = 0;
    QString groupField;   // group bands: the value that starts a new group
    bool newPage = false; // group header: each group starts on a new page
    std::vector<Component> components;
};

struct Report {
    QString mainPipeline; // empty: the detail band prints once
    std::vector<Band> bands;

    const Band* FindBand(BandKind kind) const;
};

enum class Orientation { Portrait, Landscape };

struct PageSetup {
    QString paper = QStringLiteral("A4");
    Orientation orientation = Orientation::Portrait;
    int marginLeft = 38;
    int marginTop = 38;
    int marginRight = 38;
    int marginBottom = 38;
};

struct Layout {
    PageSetup page;
    Report report;
};

// The paper in 1/96 inch, turned for landscape; A4 for a paper name it does not know.
QSizeF PageSizePx96(const PageSetup& page);

} // namespace qor
