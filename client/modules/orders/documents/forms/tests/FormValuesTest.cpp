/*
 * Checks the functions that work on a form's layout without any controls: collecting its values
 * into pages, numbering its inputs and reading fields and variables from the current record. Each
 * test builds a layout, calls the function and compares the whole result, so an extra value fails
 * as surely as a lost one.
 */
#include "FormTestLayouts.h"
#include "FormValues.h"
#include "QtPrinters.h"
#include "ScopedDefaultLocale.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::BandOf;
using test::Box;
using test::DateField;
using test::EditField;
using test::MemoField;
using test::SubReportOf;
using Page = TXMLAttachmentDataType::TXMLReportPageType;

// Keeps the order of the pairs, which counts when pages are compared.
Page PageOf(std::initializer_list<std::pair<const char*, const char*>> data)
{
    Page page;
    for (const auto& [name, value] : data)
        page.Add(name, value);
    return page;
}

TEST(FormValuesTest, ANewFormStoresTheLayoutsOwnNonBlankTextsAndEveryCheckBox)
{
    // Three components have a value that must not be stored: Blank holds spaces only, When is
    // empty, and FromData is ticked but bound to a data field. The label is no input at all.
    Layout layout;
    CheckBox bound = Box("FromData", 80, true);
    bound.source = {"Patient", "Name"};
    Memo plainMemo;
    plainMemo.userName = "Plain";
    plainMemo.text = "a\nb";
    Input diagnosis = EditField("Diagnosis", 120, "J06 - Common cold");
    diagnosis.kind = InputKind::Diagnosis;
    layout.report.bands.push_back(
        BandOf(200, {EditField("Reason", 0, "Pain"), EditField("Blank", 20, "   "), Box("Urgent", 40, false),
                     Box("Fasting", 60, true), bound, MemoField("Notes", 100, "one\ntwo", InputKind::FixMemo), plainMemo,
                     diagnosis, DateField("When", 140, ""), Label{}}));

    // The values follow the order of the components, and the line breaks of both kinds of memo
    // become CR LF.
    EXPECT_EQ(CollectAttachmentData(layout.report).ReportPages(), QList<Page>({PageOf({{"Reason", "Pain"},
                                                                                       {"Urgent", "False"},
                                                                                       {"Fasting", "True"},
                                                                                       {"Notes", "one\r\ntwo"},
                                                                                       {"Plain", "a\r\nb"},
                                                                                       {"Diagnosis", "J06 - Common cold"}})}));
}

TEST(FormValuesTest, ADateTypedInTheShortFormatIsStoredAsXmlDateTimeAndOtherTextNot)
{
    // Written in the default locale of the machine, which is also the one the text is read back
    // with, so the test does not depend on where it runs.
    const QString typed = QLocale().toString(QDate(2026, 3, 5), QLocale::ShortFormat);
    Layout layout;
    Input when = DateField("When", 0);
    when.text = typed;
    layout.report.bands.push_back(BandOf(40, {when, DateField("Garbage", 20, "soon")}));

    // "soon" cannot be read as a date, so Garbage is left out and not stored as typed.
    EXPECT_EQ(CollectAttachmentData(layout.report).ReportPages(), QList<Page>({PageOf({{"When", "2026-03-05T00:00:00.000"}})}));
}

TEST(FormValuesTest, ADateTypedUnderEachLocaleIsStoredOnItsDay)
{
    // The order of day, month and year follows the locale: "3/5/26" has the month first, "260305"
    // the year and "5-3-26" the day. Two-digit years must land in 2026, not 1926, and digits
    // without separators are read too.
    const struct {
        const char* locale;
        const char* typed; // 2026-03-05
    } cases[] = {
        {"C", "5 Mar 2026"}, {"C", "05032026"},   {"en_US", "3/5/26"},
        {"sv_SE", "260305"}, {"da_DK", "5-3-26"}, {"lv_LV", "05.03.26"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
        // Lives for one pass of the loop, so each case starts from the original default locale.
        const test::ScopedDefaultLocale locale(c.locale);
        Layout layout;
        Input when = DateField("When", 0);
        when.text = QString::fromLatin1(c.typed);
        layout.report.bands.push_back(BandOf(40, {when}));
        EXPECT_EQ(CollectAttachmentData(layout.report).ReportPages(),
                  QList<Page>({PageOf({{"When", "2026-03-05T00:00:00.000"}})}));
    }
}

TEST(FormValuesTest, SubreportsInTheMainBandsArePagesOfTheirOwnInBandOrder)
{
    Layout layout;
    // Sits two levels down, so its value "deep" must appear on no page, while the subreport around
    // it still counts as an empty one.
    SubReport inner = SubReportOf({BandOf(20, {EditField("Deep", 0, "deep")})});
    layout.report.bands.push_back(BandOf(40, {EditField("Main", 0, "m"), SubReportOf({BandOf(20, {inner})})}));
    layout.report.bands.push_back(BandOf(40, {SubReportOf({BandOf(20, {EditField("Second", 0, "s")})})}));

    // The main report and the two subreports directly in its bands make three.
    EXPECT_EQ(FormPageReports(layout.report).size(), 3u);
    EXPECT_EQ(CollectAttachmentData(layout.report).ReportPages(),
              QList<Page>({PageOf({{"Main", "m"}}), PageOf({}), PageOf({{"Second", "s"}})}))
        << "a subreport inside a subreport is no page of its own";
}

TEST(FormValuesTest, UntaggedInputsOfTheMainReportAreNumberedFrom15000)
{
    // A tag of 0 means untagged. The count runs on across the bands: B gets 15000, then the memo,
    // C and D get 15001 to 15003. The diagnosis and the label between them are skipped without
    // using up a number, and A keeps its 3.
    Layout layout;
    Input diagnosis = EditField("Diagnosis", 0);
    diagnosis.kind = InputKind::Diagnosis;
    Memo memo;
    layout.report.bands.push_back(BandOf(40, {EditField("A", 0, "", 3), EditField("B", 20), diagnosis, Label{}}));
    layout.report.bands.push_back(
        BandOf(40, {memo, Box("C", 0, true), DateField("D", 20), SubReportOf({BandOf(20, {EditField("E", 0)})})}));

    NumberUntaggedInputs(layout.report);

    // Components are variants, so Common is used to reach the tag whatever kind is held.
    const auto tagOf = [&](int band, int component) { return Common(layout.report.bands[band].components[component]).tag; };
    EXPECT_EQ(tagOf(0, 0), 3);
    EXPECT_EQ(tagOf(0, 1), 15000);
    EXPECT_EQ(tagOf(0, 2), 0) << "a diagnosis keeps its tag";
    EXPECT_EQ(tagOf(0, 3), 0);
    EXPECT_EQ(tagOf(1, 0), 15001);
    EXPECT_EQ(tagOf(1, 1), 15002);
    EXPECT_EQ(tagOf(1, 2), 15003);
    const auto& sub = std::get<SubReport>(layout.report.bands[1].components[3]);
    EXPECT_EQ(Common(sub.report->bands[0].components[0]).tag, 0) << "only the main report's inputs";
}

TEST(FormValuesTest, FieldsAndVariablesReadTheCurrentRecord)
{
    // The layout can be empty, because fields and variables are read from the pipeline and not
    // from components.
    test::FormReport form{Layout{}};
    const DataContext& context = form.report.Context();
    EXPECT_EQ(CurrentFieldValue(context, {"Patient", "Name"}).toString(), "Ada Lind");
    // An unknown field and an unknown pipeline both give a null value and no exception.
    EXPECT_TRUE(CurrentFieldValue(context, {"Patient", "Nothing"}).isNull());
    EXPECT_TRUE(CurrentFieldValue(context, {"Nobody", "Name"}).isNull());
    Variable variable;
    variable.expression = "Patient.Name";
    EXPECT_EQ(FormVariableText(variable, context), "Ada Lind");
    // An expression that cannot be parsed gives an empty text, so one bad variable does not stop
    // the form.
    variable.expression = "((";
    EXPECT_TRUE(FormVariableText(variable, context).isEmpty());
}

} // namespace
} // namespace qor
