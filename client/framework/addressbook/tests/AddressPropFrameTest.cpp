/*
 * Drives the address frame through its child widgets and checks what it shows and what the
 * register holds after saving. Each test starts a session and calls LoadAddress before it touches
 * a control; a test that works on an existing address sets its ID first. Dialogs open inside the
 * tested call, so their answers are queued beforehand and their texts are read from
 * m_dialogs.Calls() afterwards. Stored rows are read back through CallAddressRegister, so they are
 * checked apart from the frame's own state.
 */
#include "AddressBookFixture.h"
#include "AddressRegister.h"
#include "ChildControls.h"
#include "DataSet.h"
#include "ImageModules.h"
#include "ModalDialogs.h"
#include "ZVAddressDuplicate.h"
#include "ZVAddressGroup.h"
#include "ZVAddressPropFrame.h"
#include "ZVMaskEdit.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// Stands in for a user's typing: QLineEdit::setText emits textChanged but not textEdited, so that
// signal is sent by hand. The zip code test depends on the difference.
void Type(QWidget& frame, const char* edit, const QString& text)
{
    auto* line = Control<QLineEdit>(frame, edit);
    line->setText(text);
    emit line->textEdited(text);
}

// Gives -1 when no address has the name, so a misspelt name reaches SetAddressID as -1 and shows
// up in the LoadAddress check that follows.
int AddressIdOf(const QString& name)
{
    const auto all = CallAddressRegister(AddressFacade::GetAddresses, 0, true);
    return all->Locate(QStringLiteral("Name"), name) ? all->FieldByName(QStringLiteral("AddressID")).AsInteger() : -1;
}

class AddressPropFrameTest : public test::AddressBookTest {};

// Walks one new address through the refusals of SaveAddress in turn, each answered with -1, and
// then through two successful saves. The steps build on each other, so their order matters.
TEST_F(AddressPropFrameTest, ANewAddressIsValidatedCheckedForDuplicatesAndSavedWithItsPersonAndGroup)
{
    StartSessionAs(QStringLiteral("anna"));
    TZVAddressPropFrame frame;
    int edits = 0;
    frame.SetOnModified([&edits] { ++edits; });
    frame.SetGroupID(-3);
    // No address ID was set, so this load prepares the frame for a new address.
    ASSERT_TRUE(frame.LoadAddress());
    EXPECT_EQ(edits, 0) << "loading is no edit";
    EXPECT_FALSE(Control<QLineEdit>(frame, "edtEID")->isEnabled());
    EXPECT_FALSE(frame.Pages()->isTabVisible(3)) << "the settings page is for administrators";

    // The message is modal and opens inside SaveAddress, so its answer has to be waiting before
    // the call.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(frame.SaveAddress(), -1);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Addressname is missing"));

    Type(frame, "edtName", QStringLiteral("Apoteket Kronan"));
    EXPECT_GT(edits, 0);
    // The handler runs only once the dialog opens inside the SaveAddress below. Its grid holds one
    // row, the existing address that the typed name collides with.
    test::OnNextModal<TZVAddressDuplicate>([](TZVAddressDuplicate& dialog) {
        EXPECT_EQ(Control<QTableWidget>(dialog, "grdAddresses")->rowCount(), 1);
        Control<QPushButton>(dialog, "btnNo")->click();
    });
    EXPECT_EQ(frame.SaveAddress(), -1) << "No to the duplicate question writes nothing";

    // A name without a duplicate lets the save get past the two earlier checks. The person added
    // by btnNew has no name yet, so this save stops at the person instead.
    Type(frame, "edtName", QStringLiteral("Hälsocentralen Öster"));
    Control<QPushButton>(frame, "btnNew")->click();
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(frame.SaveAddress(), -1);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Name of person is missing"));
    Type(frame, "edtPersonName", QStringLiteral("Eva Öst"));
    Type(frame, "edtPersonTitle", QStringLiteral("Barnmorska"));

    // The group selected here is the one the saved address must turn up in; the end of the test
    // reads it back with FocusedGroupID.
    QTreeWidget* groups = frame.findChild<TZVAddressGroup*>()->Tree();
    groups->setCurrentItem(groups->findItems(QStringLiteral("My contacts"), Qt::MatchRecursive).first());
    QTableWidget* codes = Control<QTableWidget>(frame, "sgCode");
    ASSERT_GE(codes->rowCount(), 1);
    // The term editor is looked up among the table's children, so the cell must be put into edit
    // mode first.
    codes->setCurrentCell(0, 1);
    codes->edit(codes->currentIndex());
    auto* cellEditor = codes->findChild<TZVMaskEdit*>();
    ASSERT_NE(cellEditor, nullptr) << "the code kind's term editor edits the cell";
    EXPECT_EQ(cellEditor->maxLength(), 50);
    codes->item(0, 1)->setText(QStringLiteral("212000-9999"));

    const int addressId = frame.SaveAddress();
    ASSERT_GT(addressId, 0);
    EXPECT_EQ(AddressIdOf(QStringLiteral("Hälsocentralen Öster")), addressId);
    const auto persons = CallAddressRegister(AddressFacade::GetAddressPersons, addressId);
    ASSERT_EQ(persons->RecordCount(), 1);
    EXPECT_EQ(persons->FieldByName(QStringLiteral("Title")).AsString(), QStringLiteral("Barnmorska"));
    EXPECT_EQ(CallAddressRegister(AddressFacade::GetAddressCodes, addressId)->RecordCount(), 1);

    // The first save gave the frame its address ID. The same ID and a person count still at 1 show
    // that the second save inserts neither the address nor the person again.
    EXPECT_EQ(frame.SaveAddress(), addressId) << "a second save changes the same address";
    EXPECT_EQ(CallAddressRegister(AddressFacade::GetAddressPersons, addressId)->RecordCount(), 1);

    const int groupId = frame.findChild<TZVAddressGroup*>()->FocusedGroupID();
    EXPECT_TRUE(
        CallAddressRegister(AddressFacade::GetGroupAddresses, groupId, true)->Locate(QStringLiteral("AddressID"), addressId));
    CallAddressRegister(AddressFacade::RemoveFromGroup, groupId, addressId);
}

TEST_F(AddressPropFrameTest, APersonShowsTheActiveOrInactivePersonPictureAsItsMarkChanges)
{
    StartSessionAs(QStringLiteral("anna"));
    TZVAddressPropFrame frame;
    frame.SetAddressID(AddressIdOf(QStringLiteral("Vårdcentralen Söderby")));
    ASSERT_TRUE(frame.LoadAddress());
    const ImageList& common = ImageModule2().Common_Images16();
    // Reads the current item anew at each call, because its icon changes between the checks.
    // Without a current person it gives a null image, which fails the comparison. Both lambdas
    // convert to one format, as QImage counts images of different formats as unequal.
    const auto shown = [&frame] {
        const QTreeWidgetItem* person = Control<QTreeWidget>(frame, "TreeListPerson")->currentItem();
        return person ? person->icon(0).pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) : QImage();
    };
    const auto listed = [&common](int index) {
        return common.GetPixmap(index).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    auto* active = Control<QCheckBox>(frame, "cbActive");
    ASSERT_TRUE(active->isChecked());
    EXPECT_EQ(shown(), listed(34));
    // One click clears the mark and moves the picture from index 34 to 35; the next click brings
    // 34 back.
    active->click();
    EXPECT_EQ(shown(), listed(35));
    active->click();
    EXPECT_EQ(shown(), listed(34));
}

TEST_F(AddressPropFrameTest, AnAdministratorSetsMessageTypesUsagesAndMeetsTheTakenEid)
{
    StartSessionAs(QStringLiteral("admin"));
    const int addressId = AddressIdOf(QStringLiteral("Norrby skola"));
    TZVAddressPropFrame frame;
    frame.SetAddressID(addressId);
    ASSERT_TRUE(frame.LoadAddress());
    EXPECT_TRUE(frame.Pages()->isTabVisible(3));

    QListWidget* types = Control<QListWidget>(frame, "clbMessageType");
    const QList<QListWidgetItem*> document = types->findItems(QStringLiteral("QorDocument"), Qt::MatchExactly);
    ASSERT_EQ(document.size(), 1);
    // The type is made current before it is checked. The receipt box is then enabled but still
    // clear, and ticking it ends up as ReceiptWanted in this type's stored row.
    types->setCurrentItem(document.first());
    document.first()->setCheckState(Qt::Checked);
    QCheckBox* receipt = Control<QCheckBox>(frame, "cbReceiptWanted");
    EXPECT_TRUE(receipt->isEnabled());
    EXPECT_FALSE(receipt->isChecked());
    receipt->setChecked(true);
    // Row 3 of the list has to be the usage with ID 3, since the check after saving looks for that
    // ID.
    Control<QListWidget>(frame, "clbAddressUsage")->item(3)->setCheckState(Qt::Checked);

    Type(frame, "edtEID", QStringLiteral("7350000000015"));
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(frame.SaveAddress(), -1);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Incorrect EID. Stated EID already exits."));
    // hasFocus needs an active window, so having the first page in front is accepted as well.
    EXPECT_TRUE(Control<QLineEdit>(frame, "edtEID")->hasFocus() || frame.Pages()->currentIndex() == 0);

    // Emptying the EID is the only change after the refusal. The message type, receipt and usage
    // set earlier must therefore have survived the failed save to be stored now.
    Type(frame, "edtEID", QString());
    ASSERT_EQ(frame.SaveAddress(), addressId);
    const auto stored = CallAddressRegister(AddressFacade::GetAddressMessageTypes, addressId);
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_TRUE(stored->FieldByName(QStringLiteral("ReceiptWanted")).AsBoolean());
    const auto usages = CallAddressRegister(AddressFacade::GetAddressUsages, addressId);
    EXPECT_TRUE(usages->Locate(QStringLiteral("AddressUsageID"), 3));
    EXPECT_TRUE(usages->Locate(QStringLiteral("AddressUsageID"), 2)) << "the usage it had stays";
}

TEST_F(AddressPropFrameTest, LeavingAChangedZipCodeFillsCityStateAndDistrict)
{
    StartSessionAs(QStringLiteral("anna"));
    TZVAddressPropFrame frame;
    ASSERT_TRUE(frame.LoadAddress());
    auto* zip = Control<QLineEdit>(frame, "edtZipCode");
    auto* city = Control<QLineEdit>(frame, "edtCity");
    // Plain setText sends no textEdited, so the frame sees no typing and the lookup must stay out
    // even though editingFinished arrives.
    zip->setText(QStringLiteral("8000"));
    emit zip->editingFinished();
    EXPECT_TRUE(city->text().isEmpty()) << "a zip code set without typing is no change";

    Type(frame, "edtZipCode", QStringLiteral("8000"));
    emit zip->editingFinished();
    EXPECT_EQ(city->text(), QStringLiteral("Aarhus C"));
    // Marks the city with a text that a second lookup would overwrite with "Aarhus C".
    city->setText(QStringLiteral("typed by hand"));
    emit zip->editingFinished();
    EXPECT_EQ(city->text(), QStringLiteral("typed by hand")) << "leaving it unchanged looks nothing up again";
}

TEST_F(AddressPropFrameTest, BothCommentsRunTheUsersAutoCorrections)
{
    StartSessionAs(QStringLiteral("anna"));
    test::AddAutoCorrection(m_frameData, QStringLiteral("apo"), QStringLiteral("apotek"));
    TZVAddressPropFrame frame;
    frame.SetAddressID(AddressIdOf(QStringLiteral("Röntgen, Centralsjukhuset"))); // with a person
    ASSERT_TRUE(frame.LoadAddress());
    for (const char* name : {"memComment", "memPersonComment"}) {
        auto* memo = Control<QPlainTextEdit>(frame, name);
        // The person memo has to be enabled as well, which is why an address with a person is
        // loaded.
        ASSERT_TRUE(memo->isEnabled()) << name;
        memo->clear();
        // Real key events are sent, since the correction happens while typing. The space ends the
        // word: "ring apo" becomes "ring apotek " with the space kept.
        QTest::keyClicks(memo, QStringLiteral("ring apo"));
        QTest::keyClick(memo, Qt::Key_Space);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("ring apotek ")) << name;
    }
}

TEST_F(AddressPropFrameTest, AnAddressThatIsGoneIsReportedAndNotLoaded)
{
    StartSessionAs(QStringLiteral("anna"));
    TZVAddressPropFrame frame;
    // An ID that no address has makes LoadAddress show its message and return false.
    frame.SetAddressID(999999);
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(frame.LoadAddress());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Cannot find selected address"));
}

} // namespace
} // namespace qor
