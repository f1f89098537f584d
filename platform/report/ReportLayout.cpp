#include "ReportLayout.h"

#include "ReportError.h"

#include <QPageSize>
#include <QStringList>

namespace qor {

namespace {

QPageSize::PageSizeId PaperId(const QString& paper)
{
    static const std::pair<const char*, QPageSize::PageSizeId> papers[] = {
        {"A3", QPageSize::A3}, {"A4", QPageSize::A4}, {"A5", QPageSize::A5},
        {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}};
    for (const auto& [name, id] : papers) {
        if (paper == QLatin1String(name))
            return id;
    }
    return QPageSize::A4;
}

} // namespace

QSizeF PageSizePx96(const PageSetup& page)
{
    QSizeF px = QPageSize(PaperId(page.paper)).size(QPageSize::Millimeter) * (96 / 25.4);
    if (page.orientation == Orientation::Landscape)
        px.transpose();
    return px;
}

QString FontSpec::ToText() const
{
    QString text = family + u',' + QString::number(pointSize);
    if (bold)
        text += QStringLiteral(",bold");
    if (italic)
        text += QStringLiteral(",italic");
    if (underline)
        text += QStringLiteral(",underline");
    if (strikeOut)
        text += QStringLiteral(",strikeout");
    return text;
}

FontSpec FontSpec::Parse(const QString& text)
{
    const QStringList parts = text.split(u',');
    FontSpec font;
    bool sizeOk = false;
    if (parts.size() >= 2) {
        font.family = parts[0].trimmed();
        font.pointSize = parts[1].toDouble(&sizeOk);
    }
    for (qsizetype i = 2; sizeOk && i < parts.size(); ++i) {
        if (parts[i] == u"bold")
            font.bold = true;
        else if (parts[i] == u"italic")
            font.italic = true;
        else if (parts[i] == u"underline")
            font.underline = true;
        else if (parts[i] == u"strikeout")
            font.strikeOut = true;
        else
            sizeOk = false;
    }
    if (!sizeOk || font.family.isEmpty() || font.pointSize <= 0 || font.pointSize > 1000)
        throw ReportError(ReportFault::InvalidLayout, QStringLiteral("Invalid font \"%1\".").arg(text));
    return font;
}

SubReport::SubReport() : report(std::make_unique<Report>()) {}

SubReport::SubReport(const SubReport& other)
    : ComponentBase(other), pipeline(other.pipeline), mode(other.mode), report(std::make_unique<Report>(*other.report))
{
}

SubReport& SubReport::operator=(const SubReport& other)
{
    if (this != &other) {
        SubReport copy(other);
        *this = std::move(copy);
    }
    return *this;
}

SubReport::SubReport(SubReport&&) noexcept = default;
SubReport& SubReport::operator=(SubReport&&) noexcept = default;
SubReport::~SubReport() = default;

const ComponentBase& Common(const Component& component)
{
    return std::visit([](const auto& kind) -> const ComponentBase& { return kind; }, component);
}

ComponentBase& Common(Component& component)
{
    return std::visit([](auto& kind) -> ComponentBase& { return kind; }, component);
}

Qt::Alignment AlignmentOf(TextAlign align)
{
    switch (align) {
    case TextAlign::Center:
        return Qt::AlignHCenter;
    case TextAlign::Right:
        return Qt::AlignRight;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

bool CheckBox::CheckedForValue(const QString& value) const
{
    if (!booleanTrue.isEmpty())
        return value == booleanTrue;
    if (!booleanFalse.isEmpty())
        return value != booleanFalse;
    return !value.isEmpty();
}

const Band* Report::FindBand(BandKind kind) const
{
    for (const Band& band : bands) {
        if (band.kind == kind)
            return &band;
    }
    return nullptr;
}

} // namespace qor
