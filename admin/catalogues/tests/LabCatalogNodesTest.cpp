/*
 * Exercises the laboratory catalogue of the administration console on an embedded demo server:
 * registers, analyses, specimens, locations, info types and groups. The fixture finds nodes by
 * caption from the server node down, and the tests act on them through menu actions, row handlers
 * and dialogs. A callback for a dialog is registered before the action that opens it, because that
 * action returns after the dialog has closed. Results are checked in the node's rows and, where
 * storage matters, by a remote facade call under the console's own session ticket.
 */
#include "AdminFacades.h"
#include "AdminLabListFacade.h"
#include "AdminServerWorld.h"
#include "CatalogueNodes.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditLabAnalysis.h"
#include "LabCatalogNodes.h"
#include "LabDialogs.h"
#include "ListWidgetCaptions.h"
#include "ModalDialogs.h"
#include "RegisterDialogs.h"
#include "ScriptedDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

namespace facade = AdminLabListFacade;

using test::CheckedCaptions;
using test::Child;
using test::ChildTexts;
using test::ResultRowTexts;
using test::Row;
using test::RowCaptions;
using test::Trigger;

constexpr auto kChemistry = "Klinisk kemi";

// Collects one field from all rows as text. It rewinds the set first, so the same result can be
// read again for another field, and it leaves the cursor at the end.
QStringList Column(const FacadeDataSet& rows, const char* field)
{
    QStringList texts;
    for (rows->First(); !rows->Eof(); rows->Next())
        texts << rows->FieldByName(QLatin1StringView(field)).AsString();
    return texts;
}

// Ticks or clears the one entry with exactly this text. A missing or doubled entry fails the test
// here, but the assert returns from this helper alone and the dialog callback carries on.
void Check(QListWidget& list, const QString& text, bool checked)
{
    const QList<QListWidgetItem*> items = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    items.first()->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// The console on the embedded demo server: "Klinisk kemi" holds five analyses of the specimens
// "Blod" and "Plasma", the locations "Vårdcentral" and "Hembesök", the group "Diabetes" and the
// information types "Fastande" and "Vikt" of P-Glukos.
class LabCatalogNodesTest : public ::testing::Test {
protected:
    // Looks the node up from the server node on each call, and the helpers below build on it.
    // Tests can therefore call them again after a change instead of holding on to a node.
    TZVLabCatalogRootItem& Registers()
    {
        return Child<TZVLabCatalogRootItem>(Child<TZVScopeItem>(m_world->LoggedInServer(), "Registers"), "Analysis registers");
    }
    TZVLabCatalogItem& Chemistry() { return Child<TZVLabCatalogItem>(Registers(), kChemistry); }
    // Finds a list below the "Klinisk kemi" register; the caller names the node type that belongs
    // to the caption.
    template <typename Node>
    Node& Below(const char* caption)
    {
        return Child<Node>(Chemistry(), caption);
    }
    QString Ticket() { return m_world->LoggedInServer().GetSessionTicket(); }
    TRemoteFacade Remote() { return CoAdminLabList::CreateRemote("embedded"); }
    int CatId() { return Chemistry().CatID; }

    // Opens the analysis editor on the row (or a new analysis), acts on it and confirms.
    void EditAnalysis(const QString& row, const std::function<void(TZVEditLabAnalysis&)>& act)
    {
        // The callback is set before the editor opens, and it presses OK itself after the test's
        // own steps. A test that needs more than one press has to register its own callback.
        test::OnNextModal<TZVEditLabAnalysis>([act](TZVEditLabAnalysis& dialog) {
            act(dialog);
            dialog.btnOKClick();
        });
        TZVLabCatalogItem& chemistry = Chemistry();
        // An empty row name stands for a new analysis, opened by the menu action; otherwise the
        // editor opens on the existing row through its properties handler.
        if (row.isEmpty())
            Trigger(chemistry, chemistry.ActionNewAnalysis());
        else
            chemistry.OnResultProperties(Row(chemistry, row));
    }

    // Declared before the dialogs, so it is built first and destroyed last.
    std::optional<test::TAdminServerWorld> m_world{std::in_place};
    test::ScriptedDialogs m_dialogs;
};

TEST_F(LabCatalogNodesTest, ARegisterShowsItsFourListsAndItsAnalysesAndAGroupItsMembers)
{
    EXPECT_EQ(ChildTexts(Registers()), (QStringList{kChemistry, "Mikrobiologi"}));
    TZVLabCatalogItem& chemistry = Chemistry();
    EXPECT_EQ(chemistry.ImageIndex(), 13);
    EXPECT_EQ(chemistry.SubItems(), QStringList{"Analyses of Klinisk kemi"});
    EXPECT_EQ(ChildTexts(chemistry), (QStringList{"Specimen", "Location", "Additional info types", "Analysis groups"}));
    EXPECT_EQ(ResultRowTexts(chemistry, "|").first(), QStringLiteral("B-HbA1c|mmol/mol|NPU27300|No|B-HbA1c"));
    EXPECT_EQ(RowCaptions(chemistry), (QStringList{"B-HbA1c", "B-Hemoglobin", "P-CRP", "P-Glukos", "P-Kreatinin"}));
    EXPECT_EQ(ResultRowTexts(Below<TZVLabSpecimenRootItem>("Specimen"), "|"), (QStringList{"Blod|B", "Plasma|P"}));
    EXPECT_EQ(RowCaptions(Below<TZVLabAddInfoRootItem>("Additional info types")), (QStringList{"Fastande", "Vikt"}));
    // In a group the caption of a row is its place, "001", "002", and the analysis name comes
    // first among the further columns. The sort order test below reads the names from there for
    // that reason.
    auto& diabetes = Child<TZVLabGroupItem>(Below<TZVLabGroupRootItem>("Analysis groups"), "Diabetes");
    EXPECT_EQ(ResultRowTexts(diabetes, "|"), (QStringList{"001|B-HbA1c|No|B-HbA1c", "002|P-CRP|No|P-CRP"}));
}

TEST_F(LabCatalogNodesTest, ANewRegisterIsActiveAndADeletedOneLeavesTheTree)
{
    test::OnNextModal<TZVEditRegName>([](TZVEditRegName& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Analysis register properties"));
        EXPECT_TRUE(dialog.DBCheckBoxActive->isChecked());
        dialog.DBEditName->setText(QStringLiteral("Allergi"));
        dialog.btnOKClick();
    });
    Trigger(Registers(), Registers().ActionNewCatalog());
    EXPECT_EQ(ChildTexts(Registers()), (QStringList{"Allergi", kChemistry, "Mikrobiologi"}));
    auto& allergy = Child<TZVLabCatalogItem>(Registers(), "Allergi");
    // One answer is queued per question. The handler's return value tells whether the node was
    // deleted: false after No, with the register still there for the second try, and true after
    // Yes.
    m_dialogs.AnswerMessage(mrNo);
    EXPECT_FALSE(allergy.OnScopeDelete());
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(allergy.OnScopeDelete());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete catalog: Allergi ?"));
    // Asks the server as well, so the deletion is known to be stored and not just gone from the
    // tree.
    EXPECT_EQ(Column(Remote().Call(Ticket(), facade::GetLabCatalogs), "Name"), (QStringList{kChemistry, "Mikrobiologi"}));
}

TEST_F(LabCatalogNodesTest, RegistersAndAnalysesAreListedByNameWhateverTheirCase)
{
    test::OnNextModal<TZVEditRegName>([](TZVEditRegName& dialog) {
        // Lower case on purpose. Compared by character code, "a" (97) would come after "K" (75)
        // and "M" (77) and put the register last; it has to come first.
        dialog.DBEditName->setText(QStringLiteral("allergi"));
        dialog.btnOKClick();
    });
    Trigger(Registers(), Registers().ActionNewCatalog());
    EXPECT_EQ(ChildTexts(Registers()), (QStringList{"allergi", kChemistry, "Mikrobiologi"}));

    // The same for analyses: "f" (102) lies after "P" (80) by code, but "fP-Lipider" must stand
    // between "B-Hemoglobin" and "P-CRP".
    EditAnalysis(QString(), [](TZVEditLabAnalysis& dialog) { dialog.edtAnalysis->setText(QStringLiteral("fP-Lipider")); });
    EXPECT_EQ(RowCaptions(Chemistry()),
              (QStringList{"B-HbA1c", "B-Hemoglobin", "fP-Lipider", "P-CRP", "P-Glukos", "P-Kreatinin"}));
}

TEST_F(LabCatalogNodesTest, ASpecimenKeepsItsNameAndItsCodeWhenTheCodeIsEmptied)
{
    auto& specimens = Below<TZVLabSpecimenRootItem>("Specimen");
    test::OnNextModal<TZVEditLabSpecimen>([](TZVEditLabSpecimen& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Specimen properties"));
        dialog.edtName->setText(QStringLiteral("Urin"));
        dialog.edtCode->setText(QStringLiteral("U"));
        dialog.accept();
    });
    Trigger(specimens, specimens.ActionNew());
    test::OnNextModal<TZVEditLabSpecimen>([](TZVEditLabSpecimen& dialog) {
        EXPECT_EQ(dialog.edtName->text(), QStringLiteral("Urin"));
        EXPECT_FALSE(dialog.edtName->isEnabled()) << "analyses name it";
        // Confirms the dialog with an empty code. The row must still read "Urin|U" afterwards:
        // emptying the code leaves the stored one as it was.
        dialog.edtCode->clear();
        dialog.accept();
    });
    specimens.OnResultProperties(Row(specimens, "Urin"));
    EXPECT_EQ(ResultRowTexts(specimens, "|"), (QStringList{"Blod|B", "Plasma|P", "Urin|U"}));

    m_dialogs.AnswerMessage(mrYes);
    specimens.OnResultDelete(Row(specimens, "Plasma"));
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete specimen: Plasma ?"));
    EXPECT_EQ(RowCaptions(specimens), (QStringList{"Blod", "Urin"}));
    // P-Glukos named the deleted specimen. The analysis itself survives, with its specimen field
    // now empty.
    EXPECT_EQ(Column(Remote().Call(Ticket(), facade::GetLabAnalysis, CatId(), QStringLiteral("P-Glukos")), "Specimen"),
              QStringList{""});

    auto& locations = Below<TZVLabLocationRootItem>("Location");
    m_dialogs.AnswerMessage(mrYes);
    // Deleting a location also takes it off the analyses that used it: P-CRP is left with
    // "Vårdcentral" alone.
    locations.OnResultDelete(Row(locations, "Hembesök"));
    EXPECT_EQ(RowCaptions(locations), QStringList{"Vårdcentral"});
    EXPECT_EQ(Column(Remote().Call(Ticket(), facade::GetAnalysisLocations, CatId(), QStringLiteral("P-CRP")), "Location"),
              QStringList{"Vårdcentral"});
}

TEST_F(LabCatalogNodesTest, TheAnalysisEditorWritesTheAnalysisAndRewritesItsLinks)
{
    EditAnalysis(QString(), [](TZVEditLabAnalysis& dialog) {
        EXPECT_TRUE(dialog.edtAnalysis->isEnabled());
        // A new analysis starts without a specimen and with no location ticked, while both
        // locations of the register are on offer.
        EXPECT_EQ(dialog.cmbSpecimen->currentText(), QStringLiteral("<None>"));
        EXPECT_TRUE(CheckedCaptions(*dialog.clbLocation).isEmpty());
        EXPECT_EQ(dialog.clbLocation->count(), 2);
        EXPECT_EQ(dialog.clbAddInfo->item(0)->text(), QStringLiteral("Fastande"));
        dialog.edtAnalysis->setText(QStringLiteral("U-Albumin"));
        dialog.edtCost->setText(QStringLiteral("12.5"));
        dialog.cmbSpecimen->setCurrentText(QStringLiteral("Plasma"));
        Check(*dialog.clbLocation, QStringLiteral("Hembesök"), true);
        Check(*dialog.clbAddInfo, QStringLiteral("Vikt"), true);
    });
    EXPECT_TRUE(RowCaptions(Chemistry()).contains(QStringLiteral("U-Albumin")));
    const FacadeDataSet added = Remote().Call(Ticket(), facade::GetLabAnalysis, CatId(), QStringLiteral("U-Albumin"));
    EXPECT_EQ(added->FieldByName("Specimen").AsString(), QStringLiteral("Plasma"));
    // The raw currency value counts ten-thousandths, so the typed 12.5 is stored as 12.5 x 10000 =
    // 125000. Comparing the integer avoids any rounding.
    EXPECT_EQ(added->FieldByName("Cost").AsCurrencyRaw(), 125000);

    // Opens the saved analysis again, which checks that the links come back ticked, and then swaps
    // one location for the other. The name is locked once the analysis exists.
    EditAnalysis(QStringLiteral("U-Albumin"), [](TZVEditLabAnalysis& dialog) {
        EXPECT_FALSE(dialog.edtAnalysis->isEnabled());
        EXPECT_EQ(dialog.cmbSpecimen->currentText(), QStringLiteral("Plasma"));
        EXPECT_EQ(CheckedCaptions(*dialog.clbLocation), QStringList{"Hembesök"});
        EXPECT_EQ(CheckedCaptions(*dialog.clbAddInfo), QStringList{"Vikt"});
        Check(*dialog.clbLocation, QStringLiteral("Hembesök"), false);
        Check(*dialog.clbLocation, QStringLiteral("Vårdcentral"), true);
        // Index 0 is the "<None>" entry seen for a new analysis; choosing it clears the specimen,
        // as the last check of this test reads from the server.
        dialog.cmbSpecimen->setCurrentIndex(0);
    });
    // Just the new location is left, so saving replaces the old links and does not add to them.
    // The info type was not touched, and its single row shows that rewriting does not double a
    // link either.
    EXPECT_EQ(Column(Remote().Call(Ticket(), facade::GetAnalysisLocations, CatId(), QStringLiteral("U-Albumin")), "Location"),
              QStringList{"Vårdcentral"});
    EXPECT_EQ(Column(Remote().Call(Ticket(), facade::GetAnalysisAddInfoTypes, CatId(), QStringLiteral("U-Albumin")), "InfoTypeID")
                  .size(),
              1);
    EXPECT_EQ(Column(Remote().Call(Ticket(), facade::GetLabAnalysis, CatId(), QStringLiteral("U-Albumin")), "Specimen"),
              QStringList{""});
}

TEST_F(LabCatalogNodesTest, TheAnalysisEditorKeepsAnInvalidInfoUrlOpenAndAnEmptyNameWritesNothing)
{
    const int before = Chemistry().ResultItems().Count();
    // Registered directly and not through EditAnalysis, because OK is pressed twice. The first
    // press meets the broken text and leaves the dialog open. At the second press the text is
    // still broken but the name is empty, and the unchanged row count shows that nothing was
    // written.
    test::OnNextModal<TZVEditLabAnalysis>([](TZVEditLabAnalysis& dialog) {
        dialog.edtAnalysis->setText(QStringLiteral("U-Albumin"));
        dialog.MemoInfoUrl->setPlainText(QStringLiteral("<a href=broken"));
        dialog.btnOKClick();
        EXPECT_TRUE(dialog.isVisible()) << "stays open";
        dialog.edtAnalysis->clear();
        dialog.btnOKClick();
    });
    // Queued before the editor opens, as the message appears while its callback is still running.
    m_dialogs.AnswerMessage(mrOk);
    Trigger(Chemistry(), Chemistry().ActionNewAnalysis());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Info Url syntax not valid."));
    EXPECT_EQ(Chemistry().ResultItems().Count(), before);
}

TEST_F(LabCatalogNodesTest, AddedAnalysesFollowTheGroupsLastAndTheSortOrderDialogRenumbers)
{
    auto& diabetes = Child<TZVLabGroupItem>(Below<TZVLabGroupRootItem>("Analysis groups"), "Diabetes");
    test::OnNextModal<TZVAddAnaItemList>([](TZVAddAnaItemList& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add analysis"));
        // The register has five analyses and two of them, B-HbA1c and P-CRP, are members already,
        // which leaves three to offer.
        EXPECT_EQ(dialog.tlItems->topLevelItemCount(), 3) << "the members are not offered";
        // The last entry is selected before the first one to show that the order of selection does
        // not count: "B-Hemoglobin", entry 0, still becomes member 003, ahead of "P-Kreatinin".
        dialog.tlItems->topLevelItem(2)->setSelected(true);
        dialog.tlItems->topLevelItem(0)->setSelected(true);
        dialog.accept();
    });
    Trigger(diabetes, diabetes.ActionAddAnalysis());
    EXPECT_EQ(RowCaptions(diabetes), (QStringList{"001", "002", "003", "004"}));
    EXPECT_EQ(diabetes.ResultItems().At(2).SubItems().first(), QStringLiteral("B-Hemoglobin"));

    // Starts from B-HbA1c, P-CRP, B-Hemoglobin, P-Kreatinin. Moving the first one up changes
    // nothing, and moving it down swaps it with P-CRP. Moving the last one down changes nothing
    // either, so exactly one swap is left when the order is saved.
    test::OnNextModal<TZVEditLabGroupSortOrder>([](TZVEditLabGroupSortOrder& dialog) {
        dialog.lbItems->setCurrentRow(0);
        dialog.MoveUp();
        EXPECT_EQ(dialog.lbItems->currentRow(), 0) << "the first stays";
        dialog.MoveDown();
        dialog.lbItems->setCurrentRow(3);
        dialog.MoveDown();
        dialog.btnOKClick();
    });
    Trigger(diabetes, diabetes.ActionEditSortOrder());
    QStringList members;
    for (int i = 0; i < diabetes.ResultItems().Count(); ++i)
        members << diabetes.ResultItems().At(i).SubItems().first();
    EXPECT_EQ(members, (QStringList{"P-CRP", "B-HbA1c", "B-Hemoglobin", "P-Kreatinin"}));

    // Accepts the dialog without a selection, which must count as a cancel and leave the four
    // members.
    test::OnNextModal<TZVAddAnaItemList>([](TZVAddAnaItemList& dialog) { dialog.accept(); });
    Trigger(diabetes, diabetes.ActionAddAnalysis());
    EXPECT_EQ(diabetes.ResultItems().Count(), 4) << "nothing chosen is cancelled";

    m_dialogs.AnswerMessage(mrYes);
    diabetes.OnResultDelete(diabetes.ResultItems().At(0));
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to remove analysis: P-CRP ?"));
    EXPECT_EQ(diabetes.ResultItems().Count(), 3);
}

TEST_F(LabCatalogNodesTest, GroupsOfTheSameNameKeepTheirOwnPlacesInTheSortOrder)
{
    auto& groups = Below<TZVLabGroupRootItem>("Analysis groups");
    // Makes two groups with the same name, so that anything matching groups by name would mix them
    // up in the steps that follow.
    for (int i = 0; i < 2; ++i) {
        test::OnNextModal<TZVEditLabGroupName>([](TZVEditLabGroupName& dialog) {
            EXPECT_TRUE(dialog.DBCheckBoxOrderGroup->isChecked());
            dialog.DBEditName->setText(QStringLiteral("Lipider"));
            dialog.DBCheckBoxResultGroup->setChecked(false);
            dialog.btnOKClick();
        });
        Trigger(groups, groups.ActionNewGroup());
    }
    test::OnNextModal<TZVEditLabGroupSortOrder>([](TZVEditLabGroupSortOrder& dialog) {
        EXPECT_EQ(dialog.lbItems->count(), 3);
        // Both new groups stand before Diabetes, which is therefore at index 2. Two moves up bring
        // it to the front, and saving numbers the three groups 1, 2 and 3.
        dialog.lbItems->setCurrentRow(2);
        dialog.MoveUp();
        dialog.MoveUp();
        dialog.btnOKClick();
    });
    Trigger(groups, groups.ActionEditSortOrder());
    QStringList orders;
    for (int i = 0; i < groups.ScopeItems().Count(); ++i)
        orders << groups.ScopeItems().At(i).Text() + QLatin1Char('|') + groups.ScopeItems().At(i).SubItems().value(1);
    EXPECT_EQ(orders, (QStringList{"Diabetes|1", "Lipider|2", "Lipider|3"})) << "the new groups came first, at 0";
    const FacadeDataSet stored = Remote().Call(Ticket(), facade::GetLabGroups, CatId());
    EXPECT_EQ(Column(stored, "ResultGroup"), (QStringList{"True", "False", "False"}));

    // Deletes the first of the two groups of this name, the one at place 2. The places left are 1
    // and 3, so its namesake stays and the remaining groups are not renumbered.
    auto& lipids = static_cast<TZVLabGroupItem&>(groups.ScopeItems().At(1));
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(lipids.OnScopeDelete());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete group: Lipider ?"));
    EXPECT_EQ(Column(Remote().Call(Ticket(), facade::GetLabGroups, CatId()), "SortOrder"), (QStringList{"1", "3"}));
}

TEST_F(LabCatalogNodesTest, AnInfoTypeShowsThePanelsOfItsKindAndWritesItsHiddenTextsToo)
{
    auto& types = Below<TZVLabAddInfoRootItem>("Additional info types");
    test::OnNextModal<TZVEditLabAddInfoType>([](TZVEditLabAddInfoType& dialog) {
        EXPECT_EQ(dialog.TypeIndex(), 0) << "a new type is a comment";
        // isVisibleTo asks whether the panel would show together with its dialog, so the answer
        // depends on the chosen kind and not on whether the dialog is on screen at that moment.
        EXPECT_FALSE(dialog.pnlLimit->isVisibleTo(&dialog));
        dialog.edtName->setText(QStringLiteral("Val"));
        dialog.SetTypeIndex(3);
        EXPECT_TRUE(dialog.pnlItems->isVisibleTo(&dialog));
        // The first press comes with the item list empty and must leave the dialog open; the
        // second, after two items have been entered one per line, closes it.
        dialog.btnOKClick();
        EXPECT_TRUE(dialog.isVisible()) << "an alternative needs its items";
        dialog.memItems->setPlainText(QStringLiteral("Höger\nVänster"));
        dialog.btnOKClick();
    });
    Trigger(types, types.ActionNew());
    EXPECT_EQ(RowCaptions(types), (QStringList{"Fastande", "Val", "Vikt"}));

    test::OnNextModal<TZVEditLabAddInfoType>([](TZVEditLabAddInfoType& dialog) {
        EXPECT_EQ(dialog.TypeIndex(), 1);
        EXPECT_TRUE(dialog.pnlLimit->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.edtMax->text(), QStringLiteral("300"));
        // validate() takes its arguments by non-const reference, hence the named variables. Two
        // decimal separators may be judged incomplete or invalid, so the check only rules out
        // acceptable; a sign with one separator must be accepted.
        int position = 0;
        QString twoSeparators = QStringLiteral("-1.5.2");
        EXPECT_NE(dialog.edtMin->validator()->validate(twoSeparators, position), QValidator::Acceptable);
        QString signedLimit = QStringLiteral("-1.5");
        EXPECT_EQ(dialog.edtMin->validator()->validate(signedLimit, position), QValidator::Acceptable);
        // Turns the limited type into a comment before saving. The limits panel disappears, yet
        // the 300 it holds must still be stored, together with the changed kind.
        dialog.SetTypeIndex(0);
        EXPECT_FALSE(dialog.pnlLimit->isVisibleTo(&dialog));
        dialog.btnOKClick();
    });
    types.OnResultProperties(Row(types, "Vikt"));
    // The row is looked up again after the edit to get its id, which the facade call below needs.
    const auto* weight = dynamic_cast<const TZVLabAddInfoItem*>(&Row(types, "Vikt"));
    ASSERT_TRUE(weight);
    const FacadeDataSet stored = Remote().Call(Ticket(), facade::GetLabAddInfoType, weight->InfoTypeID);
    EXPECT_EQ(stored->FieldByName("InfoType").AsString(), QStringLiteral("K"));
    EXPECT_EQ(stored->FieldByName("LimitHigh").AsString(), QStringLiteral("300")) << "hidden limits are written too";

    m_dialogs.AnswerMessage(mrYes);
    types.OnResultDelete(Row(types, "Vikt"));
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete additional info type: Vikt ?"));
    EXPECT_EQ(RowCaptions(types), (QStringList{"Fastande", "Val"}));
}

TEST_F(LabCatalogNodesTest, AnInfoTypeTakesANameOfAHundredCharacters)
{
    auto& types = Below<TZVLabAddInfoRootItem>("Additional info types");
    // The phrase has 49 characters, so three copies make 147 and exceed the limit of 100, where
    // two copies would give just 98. The field cuts the text while it is being set, and the same
    // 100 characters must come back in the list. The accented letters make those characters more
    // than 100 bytes in UTF-8.
    const QString typed = QStringLiteral("Antal timmar sedan senaste måltiden före provet, ").repeated(3);
    test::OnNextModal<TZVEditLabAddInfoType>([&typed](TZVEditLabAddInfoType& dialog) {
        dialog.edtName->setText(typed);
        EXPECT_EQ(dialog.edtName->text(), typed.left(100));
        dialog.btnOKClick();
    });
    Trigger(types, types.ActionNew());
    EXPECT_TRUE(RowCaptions(types).contains(typed.left(100))) << "stored and listed whole";
}

} // namespace
} // namespace qor
