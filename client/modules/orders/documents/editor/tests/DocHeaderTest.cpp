#include "ChildControls.h"
#include "DocHeader.h"
#include "DocumentCasebookFixture.h"
#include "FakeDocumentEditor.h"
#include "SqlQuery.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// A header in an editor stand-in without receiver.
class DocHeaderTest : public ::testing::Test {
protected:
    DocHeaderTest()
    {
        m_editor.addressId = -1;
        m_editor.personId = -1;
        m_editor.sendChecked = false;
        m_header = new TDocHeader(&m_editor);
    }

    bool Ticked(const char* name) const { return Control<QCheckBox>(*m_header, name)->isChecked(); }
    // A control also counts as disabled when a widget around it is disabled.
    bool Enabled(const char* name) const { return Control<QWidget>(*m_header, name)->isEnabled(); }
    QString AddressLabel() const { return Control<QLabel>(*m_header, "lblAddress")->text(); }

    test::FakeDocumentEditor m_editor;
    TDocHeader* m_header;
};

TEST_F(DocHeaderTest, TheDirectionBoxesExcludeEachOtherAndNameTheReceiverAndEvaluation)
{
    auto* out = Control<QCheckBox>(*m_header, "cbxOut");
    auto* in = Control<QCheckBox>(*m_header, "cbxIn");
    EXPECT_EQ(AddressLabel(), QStringLiteral("Address:"));
    // click() runs the handlers as a user's click does, whereas setChecked would not emit clicked.
    in->click();
    EXPECT_EQ(AddressLabel(), QStringLiteral("From:"));
    EXPECT_TRUE(Enabled("cmbValidation"));
    int modified = 0;
    int sendStates = 0;
    // The callbacks are attached after the first click, so the counters see only what follows from
    // clicking cbxOut.
    m_header->SetOnModified([&](int) { ++modified; });
    m_header->SetOnSendStateChanged([&] { ++sendStates; });
    out->click();
    EXPECT_TRUE(Ticked("cbxOut"));
    EXPECT_FALSE(Ticked("cbxIn"));
    EXPECT_EQ(AddressLabel(), QStringLiteral("To:"));
    for (const char* control : {"cmbValidation", "cmbVPrio", "lblValidated", "lblPrio", "cbxTBValidate"})
        EXPECT_FALSE(Enabled(control)) << control;
    // One click changes two boxes and may be reported more than once, so the test asks for at
    // least one call.
    EXPECT_GE(modified, 1);
    EXPECT_GE(sendStates, 1);
    // A second click clears the box again. With neither direction ticked the label returns to its
    // neutral text and the evaluation can be used.
    out->click();
    EXPECT_EQ(AddressLabel(), QStringLiteral("Address:"));
    EXPECT_TRUE(Enabled("cmbValidation"));
    // The direction can also be set by its code; "I" has the same effect as clicking cbxIn.
    m_header->TickDirection(QStringLiteral("I"));
    EXPECT_TRUE(Ticked("cbxIn"));
    EXPECT_EQ(AddressLabel(), QStringLiteral("From:"));
}

TEST_F(DocHeaderTest, ATypedDocumentHidesTheHeadlineAndThePages)
{
    auto* pages = Control<QTabWidget>(*m_header, "PageControl1");
    auto* headline = Control<QComboBox>(*m_header, "cbDocHeadID");
    // isVisible() is false for every child of a window that is not shown, so the checks below need
    // this.
    m_editor.show();
    EXPECT_TRUE(pages->isVisible());
    // The number is used as the entry of the type list: 2 selects Confirmation, while 0 brings the
    // pages and the headline back.
    m_header->SetDocumentType(2);
    EXPECT_EQ(Control<QComboBox>(*m_header, "cmbType")->currentText(), QStringLiteral("Confirmation"));
    EXPECT_FALSE(pages->isVisible());
    EXPECT_FALSE(headline->isVisible());
    m_header->SetDocumentType(0);
    EXPECT_TRUE(pages->isVisible());
    EXPECT_TRUE(headline->isVisible());
    // A number outside the list selects nothing, index -1, and the document is then treated like
    // one without a type.
    m_header->SetDocumentType(7);
    EXPECT_EQ(Control<QComboBox>(*m_header, "cmbType")->currentIndex(), -1);
    EXPECT_TRUE(pages->isVisible());
}

TEST_F(DocHeaderTest, CodesMapToTheListsAndBack)
{
    struct Case {
        const char* evaluation;
        const char* evaluationRead;
        const char* priority;
        const char* priorityRead;
    };
    // Each row gives the code set and the code read back. The unknown code X is read back as U for
    // the evaluation and as N for the priority.
    const Case cases[] = {{"A", "A", "L", "L"}, {"N", "N", "H", "H"}, {"U", "U", "N", "N"}, {"X", "U", "X", "N"}};
    for (const Case& test : cases) {
        // Every round starts from priority N, so an L or H of the round before does not last into
        // this one. Both codes are read after both were set, which shows that neither setter
        // disturbs the other list.
        m_header->SetPriorityCode(QStringLiteral("N"));
        m_header->SetEvaluationCode(QString::fromLatin1(test.evaluation));
        m_header->SetPriorityCode(QString::fromLatin1(test.priority));
        EXPECT_EQ(m_header->GetEvaluationCode(), QString::fromLatin1(test.evaluationRead)) << test.evaluation;
        EXPECT_EQ(m_header->GetPriorityCode(), QString::fromLatin1(test.priorityRead)) << test.priority;
    }
}

TEST_F(DocHeaderTest, ADocumentNeedsANameInTheTreeOnlyWhenItMustBeAddressed)
{
    // A document that need not be addressed passes with an empty tree.
    EXPECT_TRUE(m_header->IsAddressed());
    m_header->SetToBeAddressed(true);
    EXPECT_FALSE(m_header->IsAddressed());
    auto* tree = Control<QTreeWidget>(*m_header, "cxTAddr");
    // The second top row holds the name and column 1 its value. A typed name is enough; no
    // register address is set in the editor.
    tree->topLevelItem(1)->setText(1, QStringLiteral("Clinic"));
    EXPECT_TRUE(m_header->IsAddressed());
    EXPECT_EQ(m_header->ReceiverText(TReceiverRow::Name), QStringLiteral("Clinic"));
}

TEST_F(DocHeaderTest, TheSentStateShowsInTheStatusLabels)
{
    // State 1 stands for a sent earlier version, 2 for this version and 0 for neither.
    m_header->ShowSentState(1, QStringLiteral("2026-01-05 10:00"));
    EXPECT_EQ(Control<QLabel>(*m_header, "lblSentstatus")->text(), QStringLiteral("Previous version has been sent."));
    EXPECT_EQ(Control<QLabel>(*m_header, "lblSentDate")->text(), QStringLiteral("2026-01-05 10:00"));
    m_header->ShowSentState(2, QStringLiteral("x"));
    EXPECT_EQ(Control<QLabel>(*m_header, "lblSentstatus")->text(), QStringLiteral("This document has been sent."));
    // With state 0 the date passed along is ignored and both labels become empty.
    m_header->ShowSentState(0, QStringLiteral("x"));
    EXPECT_TRUE(Control<QLabel>(*m_header, "lblSentstatus")->text().isEmpty());
    EXPECT_TRUE(Control<QLabel>(*m_header, "lblSentDate")->text().isEmpty());
}

TEST_F(DocHeaderTest, TheSentMarkIsInTheMarkingColourAndThePreviousOneInTheTextColour)
{
    const QColor text = m_header->palette().color(QPalette::WindowText);
    // If the palette's text colour were the marking colour, the comparisons below could not tell
    // the two states apart.
    ASSERT_NE(text, MarkingColor());
    for (const char* name : {"lblSentstatus", "lblSentDate"}) {
        // State 2 comes first, so that state 1 has to take the marking colour off again.
        m_header->ShowSentState(2, QStringLiteral("x"));
        EXPECT_EQ(Control<QLabel>(*m_header, name)->palette().color(QPalette::WindowText), MarkingColor()) << name;
        m_header->ShowSentState(1, QStringLiteral("x"));
        EXPECT_EQ(Control<QLabel>(*m_header, name)->palette().color(QPalette::WindowText), text) << name;
    }
}

TEST_F(DocHeaderTest, EnteringTheAddressTreeLandsOnAValueCellNeverOnACaption)
{
    m_editor.show();
    m_editor.activateWindow();
    // A widget receives the keyboard focus only in an active window, so the test stops here if the
    // window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_editor));
    auto* tree = Control<QTreeWidget>(*m_header, "cxTAddr");
    tree->setFocus();
    EXPECT_EQ(tree->currentIndex(), tree->model()->index(0, 1));
    const QModelIndex nameCaption = tree->indexFromItem(tree->topLevelItem(1), 0);
    // Choosing the caption in column 0 has to move the current cell to the value in column 1 of
    // the same row.
    tree->setCurrentIndex(nameCaption);
    EXPECT_EQ(tree->currentIndex(), nameCaption.siblingAtColumn(1));
    // Down leads from the name row to its first child and stays in the value column.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(1)->child(0));
    EXPECT_EQ(tree->currentIndex().column(), 1);
}

// The header against the register: the clinic takes documents, the lab only referrals.
class DocHeaderReceiverTest : public test::DocumentCasebookTest {
protected:
    // The header is made here and not in a constructor, because it needs the database and the
    // party that the base class prepares. In a skipped run m_header stays null.
    void SetUp() override
    {
        DocumentCasebookTest::SetUp();
        if (IsSkipped())
            return;
        // The clinic gets an electronic address and the lab none; LoadReceiver reports this
        // difference.
        m_clinic = Insert("INSERT INTO addresses (name, address1, city, eid) VALUES ('Clinic', 'Road 1', 'Lund', "
                          "'7350000000022') RETURNING address_id");
        m_doctor = Insert(QStringLiteral("INSERT INTO address_persons (address_id, name, title) VALUES (%1, 'Johan Ek', "
                                         "'Physician') RETURNING person_id")
                              .arg(m_clinic));
        m_lab = Insert("INSERT INTO addresses (name) VALUES ('Lab') RETURNING address_id");
        Insert(QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (%1, 'QorDocument') "
                              "RETURNING address_id")
                   .arg(m_clinic));
        Insert(QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (%1, 'QorGeneralReferral') "
                              "RETURNING address_id")
                   .arg(m_lab));
        m_editor.sendChecked = false;
        m_header = new TDocHeader(&m_editor);
        m_header->SetParty(&m_party);
    }

    // The statement must return a value, hence RETURNING in each INSERT; the first value of the
    // result becomes the id.
    int Insert(const QString& statement) { return SqlQuery(Db(), statement).ExecScalar().toInt(); }
    // Whether editing the row's value opens an editor.
    bool EditableRow(TReceiverRow row)
    {
        auto* tree = Control<QTreeWidget>(*m_header, "cxTAddr");
        const int index = int(row);
        // Maps the row number to the two-level tree: 0 is the first top row, 1 its child, 2 the
        // second top row, and from 3 on the children of that one. Row 4, for example, is child 1
        // of the second top row.
        QTreeWidgetItem* item = index < 2 ? (index == 0 ? tree->topLevelItem(0) : tree->topLevelItem(0)->child(0))
                                          : (index == 2 ? tree->topLevelItem(1) : tree->topLevelItem(1)->child(index - 3));
        tree->editItem(item, 1);
        QLineEdit* editor = nullptr;
        // An editor closed earlier can still be a hidden child waiting for its deletion, so only a
        // visible one counts.
        for (QLineEdit* open : tree->viewport()->findChildren<QLineEdit*>())
            if (open->isVisibleTo(tree))
                editor = open;
        // Escape closes the editor without writing to the cell, so the probe leaves the row as it
        // was.
        if (editor)
            QTest::keyClick(editor, Qt::Key_Escape);
        // Every probe also checks that MayEditRow gives the same answer as the tree.
        EXPECT_EQ(editor != nullptr, m_header->MayEditRow(row));
        return editor != nullptr;
    }

    test::FakeDocumentEditor m_editor;
    TDocHeader* m_header = nullptr;
    int m_clinic = 0;
    int m_doctor = 0;
    int m_lab = 0;
};

TEST_P(DocHeaderReceiverTest, AnOutgoingDocumentToARegisterAddressCanBeSentWhenTheAddressTakesDocuments)
{
    m_editor.addressId = m_clinic;
    m_editor.personId = m_doctor;
    // LoadReceiver returns true when the address has no electronic address, so false is the good
    // case for sending.
    EXPECT_FALSE(m_header->LoadReceiver(nullptr)) << "the clinic has an electronic address";
    EXPECT_EQ(m_header->ReceiverText(TReceiverRow::Name), QStringLiteral("Clinic"));
    EXPECT_EQ(m_header->ReceiverText(TReceiverRow::Title), QStringLiteral("Physician"));
    EXPECT_FALSE(m_header->CanSend()) << "not outgoing";
    m_header->TickDirection(QStringLiteral("O"));
    EXPECT_TRUE(m_header->CanSend());

    // The direction is still outgoing from the step before, so what stops sending now is the lab
    // itself.
    m_editor.addressId = m_lab;
    m_editor.personId = -1;
    EXPECT_TRUE(m_header->LoadReceiver(nullptr)) << "the lab has no electronic address";
    EXPECT_FALSE(m_header->AcceptsDocuments());
    EXPECT_FALSE(m_header->CanSend());
    // Once another part decides sending, the header no longer objects, even though the lab takes
    // no documents.
    m_header->SetSendable(false); // an electronic attachment decides
    EXPECT_TRUE(m_header->CanSend());
}

TEST_P(DocHeaderReceiverTest, AnInactiveDocumentTypeIsNoWayToSend)
{
    // The clinic is still listed for this message type; only the type itself is switched off.
    SqlQuery(Db(), QStringLiteral("UPDATE msg_types SET active = :no WHERE msg_type = 'QorDocument'"))
        .Bind(QStringLiteral("no"), false)
        .Exec();
    m_editor.addressId = m_clinic;
    m_header->TickDirection(QStringLiteral("O"));
    // The receiver's state is read again here without filling the tree.
    m_header->RefreshReceiverState();
    EXPECT_FALSE(m_header->CanSend());
}

TEST_P(DocHeaderReceiverTest, WithoutARegisterPersonThePersonStaysTypeableUntilSendIsTicked)
{
    m_editor.addressId = m_clinic;
    m_editor.personId = -1;
    m_header->LoadReceiver(nullptr);
    EXPECT_TRUE(m_header->SetReceiverEditable(true));
    EXPECT_TRUE(EditableRow(TReceiverRow::Person));
    EXPECT_FALSE(EditableRow(TReceiverRow::Name)) << "the register's";
    // Writes straight into the person's value cell, as a user without a register person would type
    // it.
    Control<QTreeWidget>(*m_header, "cxTAddr")->topLevelItem(0)->setText(1, QStringLiteral("Karin Lund"));
    // This is the call the real editor makes on its frames when Send is ticked.
    EXPECT_FALSE(m_header->SetReceiverEditable(false));
    EXPECT_TRUE(m_header->ReceiverText(TReceiverRow::Person).isEmpty()) << "sending empties the typed person";
    EXPECT_FALSE(m_header->MayEditRow(TReceiverRow::Person));
}

TEST_P(DocHeaderReceiverTest, DeletingTheAddressClearsTheEditorsReceiverAndTheTree)
{
    m_editor.addressId = m_clinic;
    m_editor.personId = m_doctor;
    m_header->LoadReceiver(nullptr);
    // The button changes the editor's two ids as well as the header's own tree.
    Control<QPushButton>(*m_header, "btnRemAddr1")->click();
    EXPECT_EQ(m_editor.addressId, -1);
    EXPECT_EQ(m_editor.personId, -1);
    EXPECT_TRUE(m_header->ReceiverText(TReceiverRow::Name).isEmpty());
    EXPECT_FALSE(m_header->AcceptsDocuments());
    EXPECT_TRUE(m_header->MayEditRow(TReceiverRow::Name)) << "a typed address again";
}

TEST_P(DocHeaderReceiverTest, AnUnknownAddressLeavesTheTreeAsItWas)
{
    // Null data sets stand for no address and no person.
    m_header->FillAddressTree(nullptr, nullptr);
    Control<QTreeWidget>(*m_header, "cxTAddr")->topLevelItem(1)->setText(1, QStringLiteral("Typed"));
    // No row has this id. LoadReceiver reports that there is no electronic address but leaves the
    // typed name alone.
    m_editor.addressId = 99999;
    EXPECT_TRUE(m_header->LoadReceiver(nullptr));
    EXPECT_EQ(m_header->ReceiverText(TReceiverRow::Name), QStringLiteral("Typed"));
}

// The tests of a parameterised suite run only through an instantiation; this one repeats them for
// each backend.
INSTANTIATE_TEST_SUITE_P(Backends, DocHeaderReceiverTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
