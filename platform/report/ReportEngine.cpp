/*
 * Turns a layout and its data into finished pages. A Generator makes one pass: it places the
 * title, the detail band for each printable row with group headers and footers around it, and then
 * the summary. A band is first rendered in its own coordinates from the current records, then
 * handed to a target, which is the pages for the main report and section subreports or a stack for
 * a child subreport. What a field yields depends on the row walked last, so walking comes before
 * rendering. Layouts that print the page count are generated twice.
 */
#include "ReportEngine.h"

#include "RichRtf.h"

#include "BandOutput.h"
#include "CheckSymbol.h"
#include "Clock.h"
#include "Paginator.h"
#include "PipelineCursors.h"
#include "ReportError.h"
#include "ReportEvaluator.h"
#include "ReportLayout.h"
#include "ReportOverloaded.h"
#include "ReportPipeline.h"
#include "ReportRichText.h"
#include "ReportValueFormat.h"
#include "TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// Absorbs rounding in summed line tops and heights, so a line that exactly fills its box still
// counts as fitting.
constexpr double kFitTolerance = 1e-6;

// Offset of a line from the left side of its box. It turns negative when a centred or
// right-aligned line is wider than the box: 120 units centred in 100 start at -10 and overhang
// both sides by 10.
double AlignedX(const ComponentBase& c, double lineWidth)
{
    switch (c.align) {
    case TextAlign::Center:
        return (c.geometry.width - lineWidth) / 2;
    case TextAlign::Right:
        return c.geometry.width - lineWidth;
    case TextAlign::Left:
        break;
    }
    return 0;
}

// Whether a layout prints the page count anywhere, which needs a second pass.
bool UsesPageCount(const Report& report)
{
    for (const Band& band : report.bands) {
        for (const Component& component : band.components) {
            // A plain text search that ignores case, as Lookup does; a longer name that merely
            // contains the word costs an extra pass.
            if (const auto* variable = std::get_if<Variable>(&component);
                variable && variable->expression.contains(QStringLiteral("PageCount"), Qt::CaseInsensitive))
                return true;
            // A child's variables print the same total, so nested reports are searched at whatever
            // depth.
            if (const auto* sub = std::get_if<SubReport>(&component); sub && UsesPageCount(*sub->report))
                return true;
        }
    }
    return false;
}

// The bands of one report a report loop walks, and its groups (outer first).
struct ReportBands {
    const Band* title = nullptr;
    const Band* detail = nullptr;
    const Band* summary = nullptr;
    // A group may have a header, a footer or both; the loops skip the one that is null.
    struct Group {
        QString field;
        const Band* header = nullptr;
        const Band* footer = nullptr;
    };
    // Ordered by where a field first appears among the bands, and that order is the nesting:
    // header A, header B, footer B, footer A put A outside B.
    std::vector<Group> groups;

    explicit ReportBands(const Report& report)
    {
        title = report.FindBand(BandKind::Title);
        detail = report.FindBand(BandKind::Detail);
        summary = report.FindBand(BandKind::Summary);
        for (const Band& band : report.bands) {
            if (band.kind != BandKind::GroupHeader && band.kind != BandKind::GroupFooter)
                continue;
            // Header and footer meet through the same field text. If a field has two headers, the
            // later one replaces the earlier.
            Group& group = GroupOf(band.groupField);
            (band.kind == BandKind::GroupHeader ? group.header : group.footer) = &band;
        }
    }

private:
    // Compares the text exactly, so two spellings that differ in case make two groups.
    Group& GroupOf(const QString& field)
    {
        for (Group& group : groups) {
            if (group.field == field)
                return group;
        }
        groups.push_back({field, nullptr, nullptr});
        return groups.back();
    }
};

// Where a report loop puts its bands: on pages, or stacked inside a child subreport.
class BandTarget {
public:
    virtual ~BandTarget() = default;
    virtual void Place(const BandOutput& band) = 0;
    virtual void BreakPage() = 0;
};

// Collects a child report's bands one below the other, so the whole child can be appended to its
// parent band as a single output.
class StackTarget final : public BandTarget {
public:
    // A band that did not stretch stays in one piece.
    void Place(const BandOutput& band) override
    {
        // A stretched band keeps its pieces, so a page break may later fall between them. The
        // pieces of an unstretched one are merged into one that spans the band's height.
        if (band.stretched) {
            stack.Append(band, QPointF(0, stack.height));
            return;
        }
        BandOutput whole;
        whole.height = band.height;
        // Carried over, so that a section found inside a child is not lost while its band is
        // merged.
        whole.sections = band.sections;
        Piece piece{0, band.height, {}};
        for (const Piece& part : band.pieces)
            piece.items.insert(piece.items.end(), part.items.begin(), part.items.end());
        whole.pieces.push_back(std::move(piece));
        stack.Append(whole, QPointF(0, stack.height));
    }
    // A child is stacked before pages come into play, so a group header's newPage has no effect in
    // it.
    void BreakPage() override {}

    BandOutput stack;
};

// Holds the state of one pass: cursors, pages and paginator. The paginator refers to m_pages and
// its callback to this object, so a generator has to stay where it was built, and a second pass
// needs a new one.
class Generator {
public:
    // The clock is read once here, so dates and times agree on the pages of a pass however long it
    // takes.
    Generator(const Layout& layout, const DataContext& context, const ReportEvaluator& evaluator, const GenerateOptions& options,
              int pageCount)
        : m_layout(layout), m_context(context), m_evaluator(evaluator), m_locale(options.locale),
          m_now((options.clock ? *options.clock : CurrentClock()).Now()), m_pageCount(pageCount), m_cursors(context),
          m_paginator(m_pages, PageSizePx96(layout.page),
                      QMarginsF(layout.page.marginLeft, layout.page.marginTop, layout.page.marginRight, layout.page.marginBottom),
                      [this](const Band& band) { return RenderBand(band); })
    {
    }

    // Moves the pages out, so it works once per object. Finish has to come before that, as it
    // draws the last footer.
    PageList Run()
    {
        PagedTarget target(*this);
        RunPaged(m_layout.report, m_layout.report.mainPipeline, target);
        m_paginator.Finish();
        return std::move(m_pages);
    }

private:
    // Puts bands on pages and then runs the sections a band carries, which start behind the band
    // that holds them.
    class PagedTarget final : public BandTarget {
    public:
        explicit PagedTarget(Generator& generator) : m_generator(generator) {}
        void Place(const BandOutput& band) override
        {
            m_generator.m_paginator.Place(band);
            for (const SubReport* section : band.sections)
                m_generator.RunSection(*section, *this);
        }
        void BreakPage() override { m_generator.m_paginator.BreakPage(); }

    private:
        Generator& m_generator;
    };

    // The page bands are set before anything is placed, because opening a page renders its header
    // at once.
    void RunPaged(const Report& report, const QString& pipeline, PagedTarget& target)
    {
        m_paginator.SetPageBands(report.FindBand(BandKind::PageHeader), report.FindBand(BandKind::PageFooter));
        RunReport(report, pipeline, target);
    }

    // The first break closes the current page while its own footer is still set. The second does
    // the same for the section's last page, and only then do the main report's page bands return.
    void RunSection(const SubReport& section, PagedTarget& target)
    {
        m_paginator.BreakPage();
        RunPaged(*section.report, WalkedPipeline(section), target);
        m_paginator.BreakPage();
        m_paginator.SetPageBands(m_layout.report.FindBand(BandKind::PageHeader), m_layout.report.FindBand(BandKind::PageFooter));
    }

    // The pipeline set on the subreport wins over the child's own. If both are empty, the child
    // has no rows to walk and its detail band prints once.
    static QString WalkedPipeline(const SubReport& sub)
    {
        return sub.pipeline.isEmpty() ? sub.report->mainPipeline : sub.pipeline;
    }

    // ---- the report loop

    void RunReport(const Report& report, const QString& pipelineName, BandTarget& target)
    {
        const ReportBands bands(report);
        // Rendered before the walk starts, so its fields show the record that is current at this
        // point.
        if (bands.title)
            target.Place(RenderBand(*bands.title));
        if (pipelineName.isEmpty()) {
            if (bands.detail)
                target.Place(RenderBand(*bands.detail));
        } else {
            WalkRows(bands, m_context.Resolve(pipelineName), target);
        }
        // After a walk that printed rows, the pipeline still stands on the last of them, and
        // summary fields show that row.
        if (bands.summary)
            target.Place(RenderBand(*bands.summary));
    }

    // Filters before the walk, so a skipped row cannot open a group or stand in as the previous
    // row. It moves the pipeline's current record while testing, which is why WalkRows walks to
    // each row again.
    std::vector<Bookmark> PrintableRows(const Pipeline& pipeline)
    {
        std::vector<Bookmark> rows;
        for (const Bookmark& row : m_cursors.Rows(pipeline)) {
            m_cursors.Walk(pipeline, row);
            if (m_cursors.HasRequiredDetails(pipeline))
                rows.push_back(row);
        }
        return rows;
    }

    // Compares each row's group keys with those of the row before. The outermost group that
    // changed closes and reopens together with the groups inside it. With groups country and city,
    // going from (A, X) to (A, Y) gives firstChanged 1 and renews the city; (A, X) to (B, X) gives
    // 0 and renews both, although the city is equal.
    void WalkRows(const ReportBands& bands, const Pipeline& pipeline, BandTarget& target)
    {
        const std::vector<Bookmark> rows = PrintableRows(pipeline);
        const std::size_t groupCount = bands.groups.size();
        QVariantList previousKeys;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            m_cursors.Walk(pipeline, rows[i]);
            const QVariantList keys = GroupKeys(bands);
            // Stays 0 for the first row, which opens all groups.
            std::size_t firstChanged = 0;
            if (i > 0) {
                while (firstChanged < groupCount && keys[qsizetype(firstChanged)] == previousKeys[qsizetype(firstChanged)])
                    ++firstChanged;
                if (firstChanged < groupCount) {
                    // Footers belong to the group that just ended, so they are rendered on its
                    // last row. The walk then returns to the new row before headers and detail are
                    // rendered.
                    m_cursors.Walk(pipeline, rows[i - 1]);
                    PlaceGroupFooters(bands, firstChanged, target);
                    m_cursors.Walk(pipeline, rows[i]);
                }
            }
            if (i == 0 || firstChanged < groupCount)
                PlaceGroupHeaders(bands, firstChanged, target);
            if (bands.detail)
                target.Place(RenderBand(*bands.detail));
            previousKeys = keys;
        }
        // The cursor still stands on the last row here. Without rows no header was placed, so no
        // footer is either.
        if (!rows.empty())
            PlaceGroupFooters(bands, 0, target);
    }

    // Evaluated on the row walked last, outer group first. A group's field is treated as a
    // formula, so it need not be a bare field name.
    QVariantList GroupKeys(const ReportBands& bands)
    {
        QVariantList keys;
        for (const auto& group : bands.groups)
            keys.append(Evaluate(group.field));
        return keys;
    }

    void PlaceGroupHeaders(const ReportBands& bands, std::size_t from, BandTarget& target)
    {
        for (std::size_t g = from; g < bands.groups.size(); ++g) {
            const Band* header = bands.groups[g].header;
            if (!header)
                continue;
            // The paginator ignores a break when no body was placed yet, so a first group does not
            // leave a blank page.
            if (header->newPage)
                target.BreakPage();
            target.Place(RenderBand(*header));
        }
    }

    void PlaceGroupFooters(const ReportBands& bands, std::size_t downTo, BandTarget& target)
    {
        // Goes from the innermost group outwards. Testing before the decrement keeps the unsigned
        // index from wrapping: 3 groups with downTo 1 visit 2 and then 1.
        for (std::size_t g = bands.groups.size(); g-- > downTo;) {
            if (const Band* footer = bands.groups[g].footer)
                target.Place(RenderBand(*footer));
        }
    }

    // ---- expressions

    std::optional<QVariant> Lookup(const QString& identifier)
    {
        // The part before the first dot names the pipeline and the rest the field. A dot in first
        // place does not count as a separator.
        const qsizetype dot = identifier.indexOf(u'.');
        if (dot > 0)
            return FieldValue({identifier.left(dot), identifier.mid(dot + 1)});
        if (identifier.compare(u"Page", Qt::CaseInsensitive) == 0)
            return m_paginator.PageNumber();
        // Zero in the first pass, whose page total is handed to the second.
        if (identifier.compare(u"PageCount", Qt::CaseInsensitive) == 0)
            return m_pageCount;
        if (identifier.compare(u"Date", Qt::CaseInsensitive) == 0)
            return m_now.date();
        if (identifier.compare(u"Time", Qt::CaseInsensitive) == 0)
            return m_now.time();
        // Tells the evaluator that the name is unknown here, which differs from a known field
        // whose value is null.
        return std::nullopt;
    }

    QVariant Evaluate(const QString& formula)
    {
        return m_evaluator.Evaluate(formula, [this](const QString& identifier) { return Lookup(identifier); });
    }

    // An unknown field stops the report with an error, so a mistyped name does not pass for an
    // empty value.
    QVariant FieldValue(const DataSource& source)
    {
        const Pipeline& pipeline = m_context.Resolve(source.pipeline);
        const QString fieldName = pipeline.ResolveField(source.field);
        if (fieldName.isEmpty())
            throw ReportError(ReportFault::UnknownField,
                              QStringLiteral("Unknown field \"%1\" in pipeline \"%2\".").arg(source.field, source.pipeline));
        return m_cursors.Value(pipeline, fieldName);
    }

    // The visible flag is tested first, so the condition of a hidden component is not evaluated.
    bool Shows(const ComponentBase& c) { return c.visible && (c.visibleWhen.isEmpty() || Evaluate(c.visibleWhen).toBool()); }

    // ---- rendering; every output is in band coordinates

    BandOutput RenderBand(const Band& band)
    {
        // Growth is how far the output reaches below the designed box; shift is how far grown
        // components above push this one down.
        struct Placed {
            const ComponentBase* common;
            BandOutput output;
            double growth;
            double shift = 0;
        };
        std::vector<Placed> placed;
        for (const Component& component : band.components) {
            const ComponentBase& c = Common(component);
            if (!Shows(c))
                continue;
            BandOutput output = RenderComponent(component);
            const double growth = qMax(0.0, output.height - c.geometry.Bottom());
            placed.push_back({&c, std::move(output), growth});
        }
        // The shift loop looks only at earlier entries, so components higher up must come first.
        // Equal tops keep their layout order.
        std::stable_sort(placed.begin(), placed.end(),
                         [](const Placed& a, const Placed& b) { return a.common->geometry.top < b.common->geometry.top; });

        BandOutput result;
        result.height = band.height;
        double originalBottom = 0;
        double newBottom = 0;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            Placed& p = placed[i];
            if (p.common->shiftWithParent) {
                for (std::size_t s = 0; s < i; ++s) {
                    // Only a component designed to end at or above this one's top pushes it; one
                    // beside it does not. If A grows by 15 and B below it is shifted by 15 and
                    // grows by 5, then C below both moves by max(15, 15 + 5) = 20.
                    if (placed[s].growth > 0 && placed[s].common->geometry.Bottom() <= p.common->geometry.top)
                        p.shift = qMax(p.shift, placed[s].shift + placed[s].growth);
                }
            }
            result.Append(p.output, QPointF(0, p.shift));
            result.stretched = result.stretched || p.growth > 0;
            originalBottom = qMax(originalBottom, double(p.common->geometry.Bottom()));
            newBottom = qMax(newBottom, p.output.height + p.shift);
        }
        // Keeps the designed space under the lowest component: in a band of 100 whose lowest
        // bottom moves from 80 to 110, the height becomes 110 + 20 = 130. The band does not shrink
        // when its content is small or hidden.
        result.height = qMax(double(band.height), newBottom + qMax(0.0, band.height - originalBottom));
        return result;
    }

    BandOutput RenderComponent(const Component& component)
    {
        // There is no catch-all handler, so a component type added to the variant fails to compile
        // until it is handled here.
        return std::visit(
            Overloaded{
                [&](const Label& c) { return RenderText(c, c.text, c.wordWrap, false); },
                [&](const Memo& c) { return RenderText(c, c.text, true, c.stretch); },
                [&](const DbText& c) {
                    return RenderText(c, FormatReportValue(FieldValue(c.source), c.format, m_locale), c.wordWrap, false);
                },
                [&](const DbMemo& c) {
                    return RenderText(c, FormatReportValue(FieldValue(c.source), {}, m_locale), true, c.stretch);
                },
                [&](const RichText& c) { return RenderRichText(c, c.html, c.stretch); },
                [&](const DbRichText& c) { return RenderRichText(c, HtmlOf(FieldValue(c.source)), c.stretch); },
                [&](const Variable& c) {
                    return RenderText(c, FormatReportValue(Evaluate(c.expression), c.format, m_locale), c.wordWrap, false);
                },
                [&](const Line& c) { return RenderLine(c); },
                [&](const Shape& c) { return RenderShape(c); },
                [&](const Image& c) { return RenderImage(c); },
                [&](const SubReport& c) { return RenderSubReport(c); },
                [&](const Input& c) { return RenderInput(c); },
                [&](const CheckBox& c) { return RenderCheckBox(c); },
            },
            component);
    }

    // One piece over the designed box, for output that is not split. An empty item list is fine
    // and still takes up the component's room.
    static BandOutput Atomic(const ComponentBase& c, std::vector<PageItem> items)
    {
        BandOutput output;
        output.height = c.geometry.Bottom();
        output.pieces.push_back({double(c.geometry.top), double(c.geometry.height), std::move(items)});
        return output;
    }

    // A one-line text wider than its box is cut at the box's sides; a line taller than the box
    // keeps its whole height.
    static QRectF SideClip(const Geometry& g, double lineTop, double lineHeight)
    {
        const double top = qMin(double(g.top), lineTop);
        const double bottom = qMax(double(g.Bottom()), lineTop + lineHeight);
        return QRectF(g.left, top, g.width, bottom - top);
    }

    // Without word wrap a text is one line per line break, cut at the box's sides unless the
    // component sizes itself to its text.
    static BandOutput RenderText(const ComponentBase& c, const QString& text, bool wrap, bool stretch)
    {
        const Geometry& g = c.geometry;
        const FontMetricsPx96 metrics = MeasureFont(c.font);
        const std::vector<MeasuredLine> lines = BreakLines(text, c.font, g.width, wrap);
        // Whole lines that fit: a box of 40 with lines of 16 holds 2. At least one counts as
        // fitting, even in a box lower than a line.
        const std::size_t fitting = std::max<std::size_t>(1, std::size_t(std::floor(g.height / metrics.lineHeight)));
        const std::size_t shown = stretch ? lines.size() : std::min(lines.size(), fitting);

        auto runOf = [&](std::size_t i) -> PageItem {
            const double lineTop = g.top + i * metrics.lineHeight;
            const QPointF baseline(g.left + AlignedX(c, lines[i].width), lineTop + metrics.ascent);
            TextRun run{baseline, c.font, c.color, lines[i].text};
            // Wrapped and self-sizing text gets no clip, nor does a line that fits the width.
            if (!wrap && !c.autoSize && lines[i].width > g.width)
                run.clip = SideClip(g, lineTop, metrics.lineHeight);
            return run;
        };
        if (!stretch) {
            std::vector<PageItem> items;
            for (std::size_t i = 0; i < shown; ++i)
                items.push_back(runOf(i));
            return Atomic(c, std::move(items));
        }
        BandOutput output;
        // One piece per line, so a page break can fall between lines.
        for (std::size_t i = 0; i < shown; ++i)
            output.pieces.push_back({g.top + i * metrics.lineHeight, metrics.lineHeight, {runOf(i)}});
        // At least the designed bottom; what exceeds it is the growth RenderBand sees. A box from
        // 10 to 30 with three lines of 16 ends at max(30, 58) = 58 and grows by 28.
        output.height = qMax(double(g.Bottom()), g.top + shown * metrics.lineHeight);
        return output;
    }

    // A field holds HTML as text, or as UTF-8 bytes, or RTF bytes.
    static QString HtmlOf(const QVariant& value)
    {
        if (value.typeId() != QMetaType::QByteArray)
            return value.toString();
        const QByteArray bytes = value.toByteArray();
        return IsRtf(bytes) ? RtfToHtml(bytes) : QString::fromUtf8(bytes);
    }

    // Without stretch the lines that fit the component's height print, and at least the first.
    BandOutput RenderRichText(const ComponentBase& c, const QString& html, bool stretch)
    {
        const Geometry& g = c.geometry;
        const QPointF origin(g.left, g.top);
        // The lines come back relative to the component's box, so their items are moved by its
        // corner below.
        const LaidOutRichText text = LayoutRichText(html, c, m_pages);
        if (!stretch) {
            std::vector<PageItem> items;
            for (std::size_t i = 0; i < text.lines.size(); ++i) {
                const RichTextLine& line = text.lines[i];
                if (i > 0 && line.top + line.height > g.height + kFitTolerance)
                    break;
                for (const PageItem& item : line.items)
                    items.push_back(Translated(item, origin));
            }
            return Atomic(c, std::move(items));
        }
        BandOutput output;
        for (const RichTextLine& line : text.lines) {
            Piece piece{g.top + line.top, line.height, {}};
            for (const PageItem& item : line.items)
                piece.items.push_back(Translated(item, origin));
            output.pieces.push_back(std::move(piece));
        }
        output.height = qMax(double(g.Bottom()), g.top + text.height);
        return output;
    }

    // The strokes of the screen at the layout's 96 units per inch, each along the middle of its
    // unit row or column.
    static BandOutput RenderLine(const Line& c)
    {
        const Geometry& g = c.geometry;
        std::vector<PageItem> items;
        for (const QLine& stroke : LineStrokes(c, QSize(g.width, g.height), 96)) {
            const bool horizontal = stroke.dy() == 0;
            // The half unit centres the stroke in its row or column, and the added 1 covers the
            // last unit, as a stroke's end point is inclusive. A horizontal stroke from 0 to 99 in
            // row 0 becomes 0 to 100 at y 0.5.
            const QPointF from(g.left + stroke.x1() + (horizontal ? 0 : 0.5), g.top + stroke.y1() + (horizontal ? 0.5 : 0));
            const QPointF to(g.left + stroke.x2() + (horizontal ? 1 : 0.5), g.top + stroke.y2() + (horizontal ? 0.5 : 1));
            items.push_back(LineItem{from, to, 1, c.color});
        }
        return Atomic(c, std::move(items));
    }

    static BandOutput RenderShape(const Shape& c)
    {
        const Geometry& g = c.geometry;
        const QColor fill = c.transparent ? QColor(Qt::transparent) : c.fill;
        return Atomic(c, {RectItem{QRectF(g.left, g.top, g.width, g.height), c.kind, c.penWidth, c.color, fill}});
    }

    BandOutput RenderImage(const Image& c)
    {
        const Geometry& g = c.geometry;
        const QByteArray bytes = c.source.pipeline.isEmpty() ? c.data : FieldValue(c.source).toByteArray();
        // An image without data draws nothing but keeps its designed height in the band.
        if (bytes.isEmpty())
            return Atomic(c, {});
        // Equal bytes share one entry, so a logo repeated on many pages is stored once.
        return Atomic(c, {ImageItem{QRectF(g.left, g.top, g.width, g.height), m_pages.AddImage(bytes)}});
    }

    static BandOutput RenderInput(const Input& c)
    {
        const bool memo = c.kind == InputKind::Memo || c.kind == InputKind::FixMemo;
        return RenderText(c, c.text, memo || c.wordWrap, false);
    }

    BandOutput RenderCheckBox(const CheckBox& c)
    {
        const Geometry& g = c.geometry;
        const bool checked = c.IsDataBound() ? c.CheckedForValue(FieldValue(c.source).toString()) : c.checked;
        const QColor background = c.transparent ? QColor() : QColor(Qt::white);
        // The symbol is a square as wide as the box is high, at the box's left side; the box's
        // width plays no part.
        return Atomic(c, CheckSymbolItems(QRectF(g.left, g.top, g.height, g.height), c.style, checked, c.color, background));
    }

    // A section only leaves its box and a pointer to itself, for the paged target to run once the
    // band is placed. Other modes run the child right here, on the master's current record, so a
    // detail pipeline yields just the matching rows.
    BandOutput RenderSubReport(const SubReport& c)
    {
        const Geometry& g = c.geometry;
        if (c.mode == SubReportMode::Section) {
            BandOutput output = Atomic(c, {});
            output.sections.push_back(&c);
            return output;
        }
        StackTarget child;
        RunReport(*c.report, WalkedPipeline(c), child);
        BandOutput output;
        output.Append(child.stack, QPointF(g.left, g.top));
        output.height = qMax(double(g.Bottom()), g.top + child.stack.height);
        return output;
    }

    const Layout& m_layout;
    const DataContext& m_context;
    const ReportEvaluator& m_evaluator;
    QLocale m_locale;
    QDateTime m_now;
    int m_pageCount;
    PipelineCursors m_cursors;
    PageList m_pages;
    // Declared after m_pages, which it refers to, since members are built in this order.
    Paginator m_paginator;
};

} // namespace

// The second pass starts afresh with new cursors and pages and keeps nothing of the first but its
// page total.
PageList ReportEngine::Generate(const Layout& layout, const DataContext& context, const GenerateOptions& options) const
{
    PageList pages = Generator(layout, context, m_evaluator, options, 0).Run();
    if (!UsesPageCount(layout.report))
        return pages;
    return Generator(layout, context, m_evaluator, options, int(pages.Pages().size())).Run();
}

} // namespace qor
