/*
 * Builds small layouts for the form tests and a report with one patient record to show them with.
 * The helpers return components by value, which BandOf and SubReportOf put together into bands and
 * nested reports.
 */
#include "FormTestLayouts.h"

#include "DataSetField.h"

namespace qor::test {

namespace {

// The component name gets the suffix "_c" so that it differs from the user name. Values are stored
// under the user name, and a mix-up of the two would show in the tests.
template <typename T>
T Placed(const char* userName, int top, int height)
{
    T component;
    component.name = QString::fromUtf8(userName) + QStringLiteral("_c");
    component.userName = QString::fromUtf8(userName);
    component.geometry = {10, top, 200, height};
    return component;
}

} // namespace

Input EditField(const char* userName, int top, const char* text, int tag)
{
    auto field = Placed<Input>(userName, top, 20);
    field.text = QString::fromUtf8(text);
    field.tag = tag;
    return field;
}

Input DateField(const char* userName, int top, const char* text)
{
    auto field = Placed<Input>(userName, top, 20);
    field.kind = InputKind::Date;
    field.text = QString::fromUtf8(text);
    return field;
}

Input MemoField(const char* userName, int top, const char* text, InputKind kind)
{
    auto field = Placed<Input>(userName, top, 60);
    field.kind = kind;
    field.text = QString::fromUtf8(text);
    return field;
}

CheckBox Box(const char* userName, int top, bool checked, int tag)
{
    auto box = Placed<CheckBox>(userName, top, 20);
    // Placed gives a width of 200; a box is 20 by 20.
    box.geometry.width = 20;
    box.checked = checked;
    box.tag = tag;
    return box;
}

Band BandOf(int height, std::vector<Component> components)
{
    Band band;
    band.height = height;
    band.components = std::move(components);
    return band;
}

SubReport SubReportOf(std::vector<Band> bands)
{
    SubReport sub;
    sub.name = QStringLiteral("Sub");
    sub.mode = SubReportMode::Section;
    sub.geometry = {0, 0, 300, 20};
    // A new SubReport already has its report object, so just the bands are replaced.
    sub.report->bands = std::move(bands);
    return sub;
}

// The record is posted before the pipeline is added, so the report finds a complete current
// record. The pipeline reads from patient, which is declared before report and so is destroyed
// after it.
FormReport::FormReport(Layout layout) : patient(std::make_unique<DataSet>())
{
    patient->AddFieldDef({QStringLiteral("Name"), FieldType::String});
    patient->Append();
    patient->FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Ada Lind"));
    patient->Post();
    report.AddPipeline(*patient, QStringLiteral("Patient"), false, QStringLiteral("Patient"));
    report.GetLayout() = std::move(layout);
}

} // namespace qor::test
