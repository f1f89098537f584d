#include "FormValues.h"

#include "DataSet.h"
#include "Clock.h"
#include "DateUtils.h"
#include "Error.h"
#include "ExpressionEvaluator.h"
#include "ReportError.h"
#include "ReportPipeline.h"
#include "ReportValueFormat.h"

namespace qor {

namespace {

constexpr int kFirstAutomaticTag = 15000;

template <typename ReportRef, typename Out>
void CollectPages(ReportRef& main, Out& pages)
{
    pages.push_back(&main);
    for (auto& band : main.bands) {
        for (auto& component : band.components) {
            if (auto* sub = std::get_if<SubReport>(&component))
                pages.push_back(sub->report.get());
        }
    }
}

bool IsMemoInput(const Input& input)
{
    return input.kind == InputKind::Memo || input.kind == InputKind::FixMemo;
}

bool TakesAutomaticTag(const Component& component)
{
    if (std::holds_alternative<Memo>(component))
        return true;
    if (const auto* input = std::get_if<Input>(&component))
        return input->kind != InputKind::Diagnosis;
    if (const auto* box = std::get_if<CheckBox>(&component))
        return !box->IsDataBound();
    return false;
}

// A date in the short date format, or typed in its field order; invalid for other text.
QDate DateOfText(const QString& text)
{
    return StrToDateFlexible(text);
}

// The Value of a component with text; empty for blank.
QString TextValue(const Component& component)
{
    if (const auto* memo = std::get_if<Memo>(&component))
        return memo->text.trimmed().isEmpty() ? QString() : MemoValueText(memo->text);
    const auto& input = std::get<Input>(component);
    if (input.text.trimmed().isEmpty())
        return {};
    if (IsMemoInput(input))
        return MemoValueText(input.text);
    if (input.kind == InputKind::Date) {
        const QDate date = DateOfText(input.text.trimmed());
        return date.isValid() ? DateTimeToXMLDateTime(QDateTime(date, QTime())) : QString();
    }
    return input.text;
}

void FillPage(const Report& report, TXMLAttachmentDataType::TXMLReportPageType& page)
{
    for (const Band& band : report.bands) {
        for (const Component& component : band.components) {
            if (!IsFormValueComponent(component))
                continue;
            const QString& name = Common(component).userName;
            if (const auto* box = std::get_if<CheckBox>(&component)) {
                page.Add(name, box->checked ? QStringLiteral("True") : QStringLiteral("False"));
                continue;
            }
            const QString value = TextValue(component);
            if (!value.isEmpty())
                page.Add(name, value);
        }
    }
}

} // namespace

std::vector<Report*> FormPageReports(Report& main)
{
    std::vector<Report*> pages;
    CollectPages(main, pages);
    return pages;
}

std::vector<const Report*> FormPageReports(const Report& main)
{
    std::vector<const Report*> pages;
    CollectPages(main, pages);
    return pages;
}

bool IsFormValueComponent(const Component& component)
{
    if (std::holds_alternative<Memo>(component) || std::holds_alternative<Input>(component))
        return true;
    const auto* box = std::get_if<CheckBox>(&component);
    return box && !box->IsDataBound();
}

void NumberUntaggedInputs(Report& main)
{
    int next = kFirstAutomaticTag;
    for (Band& band : main.bands) {
        for (Component& component : band.components) {
            ComponentBase& common = Common(component);
            if (TakesAutomaticTag(component) && common.tag == 0)
                common.tag = next++;
        }
    }
}

TXMLAttachmentDataType CollectAttachmentData(const Report& main)
{
    TXMLAttachmentDataType values = NewAttachmentData();
    for (const Report* report : FormPageReports(main))
        FillPage(*report, values.AddReportPage());
    return values;
}

QString MemoValueText(const QString& memoText)
{
    return MemoTextOfValue(memoText).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString MemoTextOfValue(const QString& value)
{
    QString text = value;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QVariant CurrentFieldValue(const DataContext& context, const DataSource& source)
{
    try {
        const Pipeline& pipeline = context.Resolve(source.pipeline);
        const QString field = pipeline.ResolveField(source.field);
        const DataSet& data = pipeline.Data();
        if (field.isEmpty() || data.RecordCount() == 0)
            return {};
        return data.FieldByName(field).Value();
    } catch (const ReportError&) {
        return {};
    }
}

} // namespace qor

namespace qor {

QString FormVariableText(const Variable& variable, const DataContext& context)
{
    const QDateTime now = Now();
    const auto lookup = [&](const QString& identifier) -> std::optional<QVariant> {
        const qsizetype dot = identifier.indexOf(u'.');
        if (dot > 0)
            return CurrentFieldValue(context, {identifier.left(dot), identifier.mid(dot + 1)});
        if (identifier.compare(u"Page", Qt::CaseInsensitive) == 0 || identifier.compare(u"PageCount", Qt::CaseInsensitive) == 0)
            return QVariant(1);
        if (identifier.compare(u"Date", Qt::CaseInsensitive) == 0)
            return now.date();
        if (identifier.compare(u"Time", Qt::CaseInsensitive) == 0)
            return now.time();
        return std::nullopt;
    };
    try {
        return FormatReportValue(TExpressionEvaluator().Evaluate(variable.expression, lookup), variable.format, QLocale());
    } catch (const Exception&) {
        return {};
    }
}

} // namespace qor
