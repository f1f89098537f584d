/*
 * Exercises the base part against two owners: a plain widget, where the defaults must hold, and
 * the fake editor, where values must pass through in both directions. The remaining tests cover
 * component names, event handlers, the close request on Escape and the focus on first showing.
 * Parts on the stack are declared after their owner, so they are destroyed first and the owner
 * does not delete them as its children.
 */
#include "FakeDocumentEditor.h"
#include "frDocBase.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

using FakeEditor = test::FakeDocumentEditor;

// A part with an edit as its main control, its keys watched.
class EditPart : public TDocFrame {
public:
    // edit is created in the initializer list, so it exists when the filter is installed on it.
    explicit EditPart(QWidget* owner) : TDocFrame(owner), edit(new QLineEdit(this)) { WatchEditKeys(edit); }
    QWidget* MainControl() const override { return edit; }
    QLineEdit* edit;
};

TEST(DocFrameTest, OutsideTheEditorAPartAnswersTheDefaultsAndItsSettersDoNothing)
{
    // A plain QWidget is no IDocumentEditorHost, so the part finds no host.
    QWidget view;
    TDocFrame part(&view);
    EXPECT_FALSE(part.InEditor());
    EXPECT_EQ(part.GetViewState(), TViewState::vsView);
    EXPECT_EQ(part.GetReceiverAddressID(), -1);
    EXPECT_EQ(part.GetReceiverPersonID(), -1);
    EXPECT_EQ(part.GetImageScale(), 150);
    EXPECT_TRUE(part.GetImageFolder().isEmpty());
    EXPECT_FALSE(part.IsSendChecked());
    // 10 and 5 differ from the defaults, so a setter that kept its value in the part would show up
    // below.
    part.SetImageScale(10);
    part.SetReceiverAddress(5);
    EXPECT_EQ(part.GetImageScale(), 150);
    EXPECT_EQ(part.GetReceiverAddressID(), -1);
    EXPECT_FALSE(part.Sendable());
    EXPECT_TRUE(part.ReportName().isEmpty());
    EXPECT_FALSE(part.HasOwnPrint());
    EXPECT_EQ(part.GetDataSet(), nullptr);
}

TEST(DocFrameTest, InTheEditorAPartReadsAndWritesTheEditorsValues)
{
    FakeEditor editor;
    TDocFrame part(&editor);
    EXPECT_TRUE(part.InEditor());
    EXPECT_EQ(part.GetViewState(), TViewState::vsEdit);
    EXPECT_EQ(part.GetReceiverAddressID(), 12);
    EXPECT_EQ(part.GetReceiverPersonID(), 34);
    EXPECT_TRUE(part.IsSendChecked());
    part.SetReceiverAddress(-1);
    part.SetReceiverPersonID(-1);
    part.SetImageScale(200);
    part.SetImageFolder(QStringLiteral("/pictures"));
    // The receiver is checked on the editor and the image values through the part, which covers
    // writing as well as reading back.
    EXPECT_EQ(editor.ReceiverAddressID(), -1);
    EXPECT_EQ(editor.ReceiverPersonID(), -1);
    EXPECT_EQ(part.GetImageScale(), 200);
    EXPECT_EQ(part.GetImageFolder(), QStringLiteral("/pictures"));
}

TEST(DocFrameTest, EachPartHasItsOwnComponentName)
{
    QWidget view;
    TDocFrame first(&view);
    TDocFrame second(&view);
    EXPECT_TRUE(first.objectName().startsWith(QStringLiteral("Doc")));
    // "Doc" has 3 characters and a GUID without braces 36: 32 hex digits and 4 separators, which
    // are "_" here.
    EXPECT_EQ(first.objectName().size(), 3 + 36);
    EXPECT_FALSE(first.objectName().contains(QLatin1Char('-')));
    EXPECT_NE(first.objectName(), second.objectName());
}

TEST(DocFrameTest, EventsReachTheirHandlersOnlyOnceBound)
{
    QWidget view;
    TDocFrame part(&view);
    // No handler is bound yet. Calling an empty std::function would throw, so these calls pass
    // only if each notification checks its handler first.
    part.NotifyModified(1);
    part.NotifyNameChanged(QStringLiteral("x"));
    part.NotifySendStateChanged();
    part.NotifyLayoutChanged();
    part.NotifyReceiverNodeChanged(2);

    QStringList heard;
    part.SetOnModified([&](int flag) { heard << QStringLiteral("modified %1").arg(flag); });
    part.SetOnNameChanged([&](const QString& name) { heard << QStringLiteral("name ") + name; });
    part.SetOnSendStateChanged([&] { heard << QStringLiteral("send"); });
    part.SetOnLayoutChanged([&] { heard << QStringLiteral("layout"); });
    // The second number is 1 when the sender is the part itself.
    part.SetOnReceiverNodeChanged(
        [&](TDocFrame& sender, int node) { heard << QStringLiteral("node %1 %2").arg(node).arg(&sender == &part); });
    part.NotifyModified(1);
    part.NotifyNameChanged(QStringLiteral("Letter"));
    part.NotifySendStateChanged();
    part.NotifyLayoutChanged();
    part.NotifyReceiverNodeChanged(2);
    EXPECT_EQ(heard, QStringList({"modified 1", "name Letter", "send", "layout", "node 2 1"}));
}

TEST(DocFrameTest, EscapeInAWatchedEditAsksTheToolFrameToCloseAndTheFirstShowingFocusesTheMainControl)
{
    FakeEditor editor;
    auto* holder = new QWidget(&editor); // the part sits deeper than its owner in the widget tree
    auto* part = new EditPart(&editor);
    // Only the Qt parent changes; Owner() is still the editor. The close request therefore starts
    // at the editor, and the part is deleted along with holder.
    part->setParent(holder);
    // Showing the editor shows its children too, which runs the part's showEvent.
    editor.show();
    EXPECT_TRUE(part->FocusDone());
    // The window's focusWidget is known even when the window is not active, so the check does not
    // depend on the desktop.
    EXPECT_EQ(editor.window()->focusWidget(), part->edit);

    // An ordinary key takes the auto-correction path and must not ask for a close.
    QTest::keyClick(part->edit, Qt::Key_A);
    EXPECT_EQ(editor.closeRequests, 0);
    QTest::keyClick(part->edit, Qt::Key_Escape);
    EXPECT_EQ(editor.closeRequests, 1);
}

TEST(DocFrameTest, APartShownAfterTheHostMarkedItFocusDoneLeavesTheFocusAlone)
{
    QWidget view;
    auto* other = new QLineEdit(&view);
    auto* part = new EditPart(&view);
    // Must come before the showing; otherwise showEvent would move the focus from other to the
    // part's edit.
    part->SetFocusDone(true);
    other->setFocus();
    view.show();
    EXPECT_EQ(view.focusWidget(), other);
}

} // namespace
} // namespace qor
