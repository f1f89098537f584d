/*
 * Runs the template dialog against a real template store, once for each backend. Templates are
 * added through the drawing facade, the dialog loads them for the party, and its button handlers
 * are called directly. The add and rename callbacks given to the dialog do the storing, as the
 * dialog itself only hands over names, so the reloaded list shows whether the whole round trip
 * worked. Message boxes are answered through m_dialogs, whose answer must be set before the click
 * that asks.
 */
#include "Clock.h"
#include "DataSetField.h"
#include "DrawCasebookTest.h"
#include "DrawTemplateEdit.h"
#include "FacadeProxy.h"
#include "ManualClock.h"

#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;

// Adds one test image to the casebook fixture, because the templates built here refer to an image,
// and helpers for storing templates and working the dialog.
class DrawTemplateEditTest : public test::DrawCasebookTest {
protected:
    void SetUp() override
    {
        DrawCasebookTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the code
        // below would go on without a usable database.
        if (IsSkipped())
            return;
        m_image = test::AddTestImage(Db(), QStringLiteral("Front"));
    }

    // Stores a template for the fixture's journal type with a single image and no items, and
    // returns its ID.
    int AddTemplate(const QString& name, const QString& comment = {})
    {
        // NewTemplate supplies the three data sets that SaveTemplate expects back; the items set
        // is passed on unfilled.
        auto [row, images, items] = FacadeProxy::Call(Anna(), NewTemplate);
        row->Append();
        row->FieldByName(kJournalTypeID).SetAsInteger(m_primary);
        row->FieldByName(kName).SetAsString(name);
        row->FieldByName(kComment).SetAsString(comment);
        row->Post();
        images->Append();
        images->FieldByName(kImageID).SetAsInteger(m_image);
        images->Post();
        auto [saved, savedImages, savedItems] = FacadeProxy::Call(Anna(), SaveTemplate, *row, *images, *items);
        // The ID is read from the saved row that SaveTemplate returns, not from the row sent in.
        return saved->FieldByName(kTemplateID).AsInteger();
    }

    // Names in the order the list shows them, so comparisons check the sorting as well as the
    // content.
    QStringList Names(const TDrawTemplateEdit& dialog) const
    {
        QStringList names;
        for (int i = 0; i < dialog.Templates().topLevelItemCount(); ++i)
            names << dialog.Templates().topLevelItem(i)->text(TDrawTemplateEdit::colName);
        return names;
    }

    static QPushButton& Button(const TDrawTemplateEdit& dialog, const char* name)
    {
        return *dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Making an item current in code is no mouse click, so the click handler is called by hand to
    // bring the buttons and fields up to date.
    void Focus(TDrawTemplateEdit& dialog, int index)
    {
        dialog.Templates().setCurrentItem(dialog.Templates().topLevelItem(index));
        dialog.lvTemplatesClick();
    }

    int m_image = 0;
};

TEST_P(DrawTemplateEditTest, WithoutTemplatesOnlyAddAndCloseAreUsableAndAddHandsTheNewNameOver)
{
    TDrawTemplateEdit dialog;
    QStringList added;
    dialog.SetOnAddTemplate([&](const QString& name, const QString& comment) {
        added << name + u'/' + comment;
        // The callback really stores the template; otherwise the list reloaded after saving would
        // still be empty.
        AddTemplate(name, comment);
    });
    dialog.LoadTemplates(m_party);
    EXPECT_EQ(dialog.Templates().topLevelItemCount(), 0);
    for (const auto& [name, usable] :
         {std::pair{"btnAdd", true}, std::pair{"btnClose", true}, std::pair{"btnDelete", false}, std::pair{"btnRename", false}})
        EXPECT_EQ(Button(dialog, name).isEnabled(), usable) << name;

    dialog.btnAddClick();
    EXPECT_EQ(dialog.Mode(), TDrawTemplateEdit::TMode::Add);
    EXPECT_EQ(dialog.NameEdit().text(), QStringLiteral("[New template]"));
    // The list is locked while the fields are open, so the focused template cannot change under an
    // edit.
    EXPECT_FALSE(dialog.Templates().isEnabled());
    dialog.NameEdit().setText(QStringLiteral("Back pain"));
    dialog.CommentEdit().setPlainText(QStringLiteral("lower back"));
    dialog.btnSaveClick();
    EXPECT_EQ(added, QStringList({QStringLiteral("Back pain/lower back")}));
    EXPECT_EQ(Names(dialog), QStringList({QStringLiteral("Back pain")})) << "reloaded";
    // The date is compared in the locale's short format, so the test does not depend on the
    // machine's settings.
    EXPECT_EQ(dialog.Templates().topLevelItem(0)->text(TDrawTemplateEdit::colDate),
              QLocale().toString(Today(), QLocale::ShortFormat));
    EXPECT_EQ(dialog.Mode(), TDrawTemplateEdit::TMode::None);
    EXPECT_TRUE(dialog.Templates().isEnabled());
}

TEST_P(DrawTemplateEditTest, TheDateColumnShowsTheWholeDate)
{
    // Day and month both have two digits, which makes for a wide date text. The clock is a named
    // object so that it lives until the end of the test.
    const test::ManualClock wideDay(QDateTime(QDate(2026, 12, 28), QTime(10, 0)));
    AddTemplate(QStringLiteral("Back pain"));
    TDrawTemplateEdit dialog;
    dialog.LoadTemplates(m_party);
    dialog.show();
    const QTreeWidget& list = dialog.Templates();
    ASSERT_EQ(list.topLevelItemCount(), 1);
    const QString date = list.topLevelItem(0)->text(TDrawTemplateEdit::colDate);
    ASSERT_FALSE(date.isEmpty());
    // Item views leave the focus frame margin plus one pixel on each side of the text; a column
    // narrower than text and margins would cut the date off.
    const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    EXPECT_GE(list.columnWidth(TDrawTemplateEdit::colDate), list.fontMetrics().horizontalAdvance(date) + margins)
        << date.toStdString();
    EXPECT_GE(list.columnWidth(TDrawTemplateEdit::colDate), 70);
}

TEST_P(DrawTemplateEditTest, ANameInUseIsRefusedEvenTheRenamedTemplatesOwn)
{
    AddTemplate(QStringLiteral("Back pain"));
    const int knee = AddTemplate(QStringLiteral("Knee"), QStringLiteral("left"));
    TDrawTemplateEdit dialog;
    QList<int> renamed;
    // Records the IDs handed over, so the test can prove that a refused name never reaches the
    // callback.
    dialog.SetOnRenameTemplate([&](const QString& name, const QString&, int templateID) {
        renamed << templateID;
        FacadeProxy::Call(Anna(), UpdateTemplate, templateID, name, QString());
    });
    dialog.LoadTemplates(m_party);
    ASSERT_EQ(Names(dialog), QStringList({QStringLiteral("Back pain"), QStringLiteral("Knee")}));
    Focus(dialog, 1);
    EXPECT_EQ(dialog.CommentEdit().toPlainText(), QStringLiteral("left"));
    // First the focused template's own unchanged name, then another template's name: both count as
    // taken.
    for (const QString& taken : {QStringLiteral("Knee"), QStringLiteral("Back pain")}) {
        dialog.btnRenameClick();
        dialog.NameEdit().setText(taken);
        m_dialogs.AnswerMessage(mrOk);
        dialog.btnSaveClick();
        // Makes sure a message was shown before back() reads the last one.
        ASSERT_FALSE(m_dialogs.Calls().empty());
        EXPECT_EQ(m_dialogs.Calls().back().text,
                  QStringLiteral("Template with that name already exists. Please enter a different name"));
        EXPECT_EQ(dialog.Mode(), TDrawTemplateEdit::TMode::Rename) << "the fields stay open";
    }
    EXPECT_TRUE(renamed.isEmpty());
    // The fields are still open from the last refusal, so a free name can be saved without
    // pressing Rename again.
    dialog.NameEdit().setText(QStringLiteral("Left knee"));
    dialog.btnSaveClick();
    // Exactly one call, with the ID of the focused template.
    EXPECT_EQ(renamed, QList<int>({knee}));
    EXPECT_EQ(Names(dialog), QStringList({QStringLiteral("Back pain"), QStringLiteral("Left knee")}));
}

TEST_P(DrawTemplateEditTest, DeletingFocusesTheTemplateBeforeTheDeletedOne)
{
    for (const char* name : {"A", "B", "C", "D"})
        AddTemplate(QString::fromLatin1(name));
    TDrawTemplateEdit dialog;
    dialog.LoadTemplates(m_party);
    Focus(dialog, 2);
    // The question is asked inside btnDeleteClick, so the answer has to be ready beforehand.
    m_dialogs.AnswerMessage(mrCancel);
    dialog.btnDeleteClick();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete template C?"));
    EXPECT_EQ(Names(dialog).size(), 4) << "Cancel keeps it";

    m_dialogs.AnswerMessage(mrOk);
    dialog.btnDeleteClick();
    EXPECT_EQ(Names(dialog), QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")}));
    ASSERT_NE(dialog.Templates().currentItem(), nullptr);
    // C stood at index 2, so the focus goes to index 1, which is B, and the name field follows it.
    EXPECT_EQ(dialog.Templates().currentItem()->text(TDrawTemplateEdit::colName), QStringLiteral("B"));
    EXPECT_EQ(dialog.NameEdit().text(), QStringLiteral("B"));

    Focus(dialog, 0);
    m_dialogs.AnswerMessage(mrOk);
    dialog.btnDeleteClick();
    EXPECT_EQ(Names(dialog), QStringList({QStringLiteral("B"), QStringLiteral("D")}));
    // Nothing stands before index 0, so the focus is dropped rather than moved to the new first
    // template.
    EXPECT_EQ(dialog.Templates().currentItem(), nullptr) << "the first deleted: none focused";
    // Asks the store itself: four templates less two deleted leaves 2, so the rows are gone there
    // and not just from the list.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetTemplateList, m_primary)->RecordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, DrawTemplateEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
