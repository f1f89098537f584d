/*
 * Saves results through the fixture, shows them in a real scroll area and compares the plain text
 * of the rendered document. Show sets the view up in the order it needs: party, row and version,
 * then the scroll area, then the load. Each test runs once for every backend.
 */
#include "ComponentNameForm.h"
#include "DataRowPreViewRich.h"
#include "FrameViewLabResult.h"
#include "LabCasebookTest.h"

#include <QScrollArea>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

class LabResultViewTest : public LabCasebookTest {
protected:
    // The result rendered in a scroll area; the view is the area's widget.
    TViewResult& Show(int dataRowId, int version = -1)
    {
        // The scroll area takes ownership and deletes the widget it held before, so a reference
        // from an earlier Show ends with the next one.
        auto* view = new TViewResult;
        view->SetParty(&m_party);
        view->SetDataRowID(dataRowId);
        view->SetVersion(version);
        m_box.resize(400, 200);
        m_box.setWidget(view);
        view->Load(true);
        return *view;
    }

    static QString Text(const TViewResult& view) { return view.Preview().RichView()->toPlainText(); }

    QScrollArea m_box;
};

TEST_P(LabResultViewTest, AResultShowsItsPrioritySampleAnalysesAndReferrer)
{
    const int result = SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9"), QStringLiteral("B-Hb=138")});
    TViewResult& view = Show(result);
    // The scroll area itself is never shown, so isVisible would be false here even after
    // rendering; isVisibleTo leaves the area's own state out.
    EXPECT_TRUE(view.isVisibleTo(&m_box));
    EXPECT_EQ(view.ShownVersion(), 1);
    // 0 shows that the result was read and has no order, as opposed to the initial -1.
    EXPECT_EQ(view.OrderDataRowId(), 0);
    const QString text = Text(view);
    for (const char* part : {"Priority:", "Routine", "Sample:", "Plasma", "Analysis:", "P-Glukos", "7.9", "B-Hb", "Referred by:"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Obs. Comment:")));
    // A missing caption would give index -1 and could pass as coming first; the contains checks
    // above rule that out.
    EXPECT_LT(text.indexOf(QStringLiteral("Priority:")), text.indexOf(QStringLiteral("Sample:")));
    EXPECT_LT(text.indexOf(QStringLiteral("Sample:")), text.indexOf(QStringLiteral("Referred by:")));
}

TEST_P(LabResultViewTest, EachViewHasANameOfItsOwn)
{
    // Both views exist at once below the same parent. As locals they are destroyed before the
    // scroll area, which therefore does not delete them.
    const TViewResult first(&m_box);
    const TViewResult second(&m_box);
    for (const TViewResult* view : {&first, &second})
        EXPECT_TRUE(test::HasUniqueComponentNameForm(view->objectName(), QStringLiteral("Lab")))
            << view->objectName().toStdString();
    EXPECT_NE(first.objectName(), second.objectName());
}

TEST_P(LabResultViewTest, AMissingResultLeavesTheViewHidden)
{
    // No result has this ID, so rendering stops before the order's ID is read and the initial -1
    // remains.
    TViewResult& view = Show(99999);
    EXPECT_FALSE(view.isVisibleTo(&m_box));
    EXPECT_EQ(view.OrderDataRowId(), -1);
}

TEST_P(LabResultViewTest, AnAttachedTextIsShownUntilItsLinkCollapsesIt)
{
    const int result = SaveResult(QVariant(), {QStringLiteral("B-Hb=138")}, QStringLiteral("Haemolysed sample, see note"));
    TViewResult& view = Show(result);
    // Has to stop the test on failure, since first() below needs an item.
    ASSERT_EQ(view.Attachments().Items().size(), 1);
    EXPECT_TRUE(Text(view).contains(QStringLiteral("Haemolysed sample, see note")));
    EXPECT_TRUE(Text(view).contains(QStringLiteral("Less..")));
    // Calls the toggle directly with the ID that the link would carry. The text is then read anew,
    // as the document has been rebuilt.
    view.ToggleAttachment(view.Attachments().Items().first().attaId);
    EXPECT_FALSE(Text(view).contains(QStringLiteral("Haemolysed sample, see note")));
    EXPECT_TRUE(Text(view).contains(QStringLiteral("More... See attached text.")));
}

INSTANTIATE_TEST_SUITE_P(Backends, LabResultViewTest, ::testing::ValuesIn(AllBackends()), BackendParamName);

} // namespace
} // namespace qor::test
