/*
 * Renders the note template editor on a demo template, saves the picture and checks that its tree
 * was painted. The template is looked up by name through the facade, its data sets are handed to
 * the editor, and Prepare() fills the widgets from them before an entry is selected.
 */
#include "AdminCBTemplateFacade.h"
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditCBTemplate.h"
#include "ScreenshotInk.h"
#include "SqlQuery.h"

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace notetemplates = AdminCBTemplateFacade;

// The note template editor on the demo's "Standard visit" with a sub-entry selected, saved as
// note-template-editor.png.
TEST(NoteTemplateScreenshotTest, TheEditorShowsTheTemplatesTreeBesideTheKeywords)
{
    test::TAdminServerWorld world;
    const QString ticket = world.LoggedInServer().GetSessionTicket();
    const int primary = SqlQuery(world.Db(), QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"))
                            .Bind(QStringLiteral("name"), QStringLiteral("Primary care"))
                            .ExecScalar()
                            .toInt();
    const TRemoteFacade remote = CoAdminCBTemplate::CreateRemote("embedded");
    const FacadeDataSet templates = remote.Call(ticket, notetemplates::GetCBTemplates, primary);
    // 0 stands for "not found" and stops the test before the editor is given a template that does
    // not exist.
    int standardVisit = 0;
    for (templates->First(); !templates->Eof(); templates->Next())
        if (templates->FieldByName("TemplateName").AsString() == "Standard visit")
            standardVisit = templates->FieldByName("TemplateID").AsInteger();
    ASSERT_NE(standardVisit, 0);

    TZVEditCBTemplate editor;
    editor.Template = remote.Call(ticket, notetemplates::GetCBTemplate, standardVisit);
    editor.TemplateTerms = remote.Call(ticket, notetemplates::GetCBTemplateTerms, standardVisit);
    editor.SessionTicket = ticket;
    editor.ServerName = "embedded";
    // Comes after the data sets, the ticket and the server name are set, since it builds the
    // editor's contents from them.
    editor.Prepare();
    // Body weight is a sub-entry, which findItems() reaches only with the recursive flag.
    const QList<QTreeWidgetItem*> weight = editor.TreeTemplate->findItems("Body weight", Qt::MatchRecursive);
    ASSERT_EQ(weight.size(), 1);
    editor.TreeTemplate->setCurrentItem(weight.first());
    editor.ListKeywords->setCurrentRow(0);
    editor.show();

    EXPECT_EQ(weight.first()->parent()->text(0), "Status");
    // Both buttons are enabled only for an entry with a sibling on either side, so this also pins
    // its place below Status.
    EXPECT_TRUE(editor.ButtonUp->isEnabled() && editor.ButtonDown->isEnabled()) << "the middle of three sub-entries";
    const QImage picture = editor.grab().toImage();
    EXPECT_TRUE(picture.save(QDir::current().filePath("note-template-editor.png"), "PNG"));
    const QRect treeArea(editor.TreeTemplate->mapTo(&editor, QPoint(0, 0)), editor.TreeTemplate->size());
    EXPECT_GT(test::InkPixels(picture, treeArea, editor.TreeTemplate->palette().color(QPalette::Base)), 200);
}

} // namespace
} // namespace qor
