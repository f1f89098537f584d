/*
 * Tests the tab order functions on layouts built in memory, without a dialog or a document. The
 * helpers build components and bands in one expression each, and the tests compare captions, item
 * positions and tags. Expected numbers depend on a component's index and on how many components
 * its band has, so adding one to FormWithTabs shifts them.
 */
#include "InputTabOrder.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Works for any component type with these three fields and returns it as the variant. With an
// empty user name the entry's caption falls back to the name.
template <class Kind>
Component Named(const char* name, int tag, const char* userName = "")
{
    Kind component;
    component.name = name;
    component.userName = userName;
    component.tag = tag;
    return component;
}

Component BoundBox(const char* name)
{
    CheckBox box;
    box.name = name;
    box.source = {"Warning", "Category"};
    return box;
}

Band BandOf(std::vector<Component> components)
{
    Band band;
    band.components = std::move(components);
    return band;
}

// Two bands: numbered fields, new ones (tag 0), and components that take no tab position.
Layout FormWithTabs()
{
    Layout layout;
    // Edit1 is listed under its user name, "Surname". This band counts five components, the next
    // one three; the label and the bound box count as well, although neither is listed.
    layout.report.bands.push_back(BandOf({Named<Input>("Edit1", 3, "Surname"), Named<Label>("Label1", 0),
                                          Named<CheckBox>("Box1", 0), BoundBox("DbBox1"), Named<Input>("Date1", 1)}));
    layout.report.bands.push_back(BandOf({Named<Memo>("Memo1", 0), Named<Input>("Diagnosis1", 2), Named<DbText>("DbText1", 0)}));
    return layout;
}

QStringList Captions(const std::vector<TabOrderEntry>& entries)
{
    QStringList captions;
    for (const TabOrderEntry& entry : entries)
        captions << entry.caption;
    return captions;
}

TEST(InputTabOrderTest, NumberedFieldsKeepTheirOrderAndNewOnesFollowByPlaceInTheBand)
{
    const auto entries = TabOrderEntries(FormWithTabs());
    // Date1 1, Diagnosis1 2, Surname 3; new: Memo1 at 0 + 3 = 3 after Surname, Box1 at 2 + 5 = 7.
    EXPECT_EQ(Captions(entries), QStringList({"Date1", "Diagnosis1", "Surname", "Memo1", "Box1"}));
    EXPECT_EQ(entries.at(3).item, ItemRef(1, 0));
    // Memo1 ties with Surname at 3 and comes second, because its band is collected later. The
    // entry holds the provisional number, while the component's own tag stays 0.
    EXPECT_EQ(entries.at(3).tag, 3);
    EXPECT_EQ(entries.at(4).item, ItemRef(0, 2));
    EXPECT_EQ(entries.at(4).tag, 7);
}

TEST(InputTabOrderTest, TheKindsThatTakeATabPosition)
{
    // The bound box is the only case that turns on a value; the others are decided by type alone.
    const struct {
        Component component;
        bool takes;
    } cases[] = {
        {Input{}, true},  {Memo{}, true},    {CheckBox{}, true}, {BoundBox("B"), false},
        {Label{}, false}, {DbMemo{}, false}, {DbText{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TakesTabPosition(c.component), c.takes) << c.component.index();
}

TEST(InputTabOrderTest, ANewOrderIsNumberedFromOneWithoutGaps)
{
    // The list names Box1, Diagnosis1, Edit1, Memo1 and Date1, across both bands, and they get 1
    // to 5 in that order whatever their tags were.
    const Layout layout = WithTabOrder(FormWithTabs(),
                                       {ItemRef(0, 2), ItemRef(1, 1), ItemRef(0, 0), ItemRef(1, 0), ItemRef(0, 4)});
    const auto& first = layout.report.bands.at(0).components;
    const auto& second = layout.report.bands.at(1).components;
    EXPECT_EQ(Common(first.at(2)).tag, 1);
    EXPECT_EQ(Common(second.at(1)).tag, 2);
    EXPECT_EQ(Common(first.at(0)).tag, 3);
    EXPECT_EQ(Common(second.at(0)).tag, 4);
    EXPECT_EQ(Common(first.at(4)).tag, 5);
    EXPECT_EQ(Common(first.at(1)).tag, 0) << "a label is left as it is";
    // Reading the order back gives the same sequence, so writing and collecting agree.
    EXPECT_EQ(Captions(TabOrderEntries(layout)), QStringList({"Box1", "Diagnosis1", "Surname", "Memo1", "Date1"}));
}

TEST(InputTabOrderTest, FieldsOfASubreportFollowTheBandTheSubreportIsIn)
{
    Layout layout;
    SubReport sub;
    sub.name = "Sub1";
    // The subreport's band has one component of its own, so Inner is counted against 1 and not
    // against the outer band's 2.
    sub.report->bands.push_back(BandOf({Named<Input>("Inner", 0)}));
    layout.report.bands.push_back(BandOf({Named<Input>("Outer", 0), std::move(sub)}));
    const auto entries = TabOrderEntries(layout);
    // Outer is collected first, but the sort by number puts Inner ahead of it.
    ASSERT_EQ(Captions(entries), QStringList({"Inner", "Outer"})) << "Inner counts 0 + 1, Outer 0 + 2";
    // The path {0, 1} says that the subreport is the second component of the first outer band; the
    // leading 0, 0 is the place inside it.
    EXPECT_EQ(entries.at(0).item, ItemRef(0, 0, {{0, 1}}));
}

} // namespace
} // namespace qor
