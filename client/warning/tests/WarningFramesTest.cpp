/*
 * Tests the warning editor and the warning view by working them like a user. Open builds a frame
 * with its party, module and parameters; the test then finds controls by object name, fills or
 * clicks them, and reads the stored rows back through the facade. Messages on the application bus
 * are gathered by PostedMessages, whose Drain has to run before they are compared. The tests share
 * the fixture's party, module and session, so settings made on the party must come before the
 * frame that uses them.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ModuleParamCommand.h"
#include "SqlQuery.h"
#include "WarningCasebookTest.h"
#include "WarningFacade.h"
#include "Warning_View.h"
#include "ZVBusDispatcher.h"
#include "ZVTreeList.h"
#include "uWarning_Edit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace WarningFacade;
using namespace WarningFacade::Fields;

// The bus messages posted while it lives, as "message:lParam".
class PostedMessages : public QObject {
public:
    PostedMessages()
    {
        // Using this object as the connection's context ends the connection when it is destroyed,
        // so the lambda cannot write to a dead list.
        connect(&ApplicationBus(), &TZVBusDispatcher::WindowMessage, this,
                [this](uint msg, quintptr, qintptr lParam) { m_messages << QStringLiteral("%1:%2").arg(msg).arg(lParam); });
    }
    // Lets pending events run, then returns what was heard since construction. The list is not
    // emptied, so a later call also returns the earlier messages, and callers filter by message
    // number.
    const QStringList& Drain()
    {
        QCoreApplication::processEvents();
        return m_messages;
    }

private:
    QStringList m_messages;
};

class WarningFramesTest : public test::WarningCasebookTest {
protected:
    // The parameters have to be set before InitializeFrame, which reads the view state and row id
    // from them. The default id -1 opens a frame without a row, as for new warnings.
    template <typename Frame>
    std::unique_ptr<Frame> Open(TViewState viewState, int dataRowId = -1)
    {
        auto frame = std::make_unique<Frame>();
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetModuleId(TModuleID::miWarning);
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        frame->SetParams(params.ToString());
        // Only the editor has an ATC chooser; if constexpr keeps the call out of the other frames'
        // instantiations, where it would not compile. The lambda reads m_atcChoice when it is
        // called, so a test can set the choice just before the click.
        if constexpr (std::is_same_v<Frame, TfrmWarningEdit>)
            frame->SetAtcChooser([this](QWidget*) { return m_atcChoice; });
        frame->InitializeFrame();
        return frame;
    }

    // A name that is not found is reported with its text and comes back as null.
    template <typename Control>
    static Control* Find(QWidget& frame, const char* name)
    {
        auto* control = frame.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    static void Type(QWidget& frame, const QString& text) { Find<QLineEdit>(frame, "edtText")->setText(text); }

    // Reads the row from the server anew, so a test sees what was stored and not what a frame
    // holds.
    std::unique_ptr<DataSet> Row(int id) { return FacadeProxy::Call(Anna(), kRows.GetDataRow, id); }
    QStringList StoredTexts()
    {
        const auto rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary);
        QStringList texts;
        for (rows->First(); !rows->Eof(); rows->Next())
            texts << rows->FieldByName(kText).AsString();
        return texts;
    }

    std::optional<TAtcChoice> m_atcChoice;
    PostedMessages m_posted;
};

TEST_P(WarningFramesTest, SeveralNewWarningsAreSavedAsRowsOfTheParty)
{
    // Date, time flag and privacy are set on the party before the editor opens; the saved rows are
    // checked against them below.
    m_party.SetDataDate(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    m_party.SetUseTime(true);
    m_party.SetNewRowsPrivate(true);
    auto edit = Open<TfrmWarningEdit>(TViewState::vsNew);
    Find<QPushButton>(*edit, "btnNewWarning")->click();
    EXPECT_EQ(Find<TZVTreeList>(*edit, "TreeList")->GetRowCount(), 0) << "an empty record is not followed";

    Type(*edit, QStringLiteral("Penicillin"));
    m_atcChoice = TAtcChoice{QStringLiteral("J01CE02"), QStringLiteral("Phenoxymethylpenicillin")};
    Find<QPushButton>(*edit, "btnNewATC")->click();
    Find<QPushButton>(*edit, "btnNewWarning")->click();
    Type(*edit, QStringLiteral("Sulfa"));
    Find<QPlainTextEdit>(*edit, "memComment")->setPlainText(QStringLiteral("rash"));
    // Starts a third record that stays empty: the list counts 3, but only two rows are stored.
    Find<QPushButton>(*edit, "btnNewWarning")->click();
    EXPECT_EQ(Find<TZVTreeList>(*edit, "TreeList")->GetRowCount(), 3);
    m_posted.Drain();

    ASSERT_TRUE(edit->Save());
    EXPECT_EQ(StoredTexts(), (QStringList{"Penicillin", "Sulfa"})) << "the empty third is dropped";
    const auto rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        EXPECT_EQ(rows->FieldByName("DataDate").AsDateTime(), m_party.GetDataDate());
        EXPECT_EQ(rows->FieldByName("OwnedBy").AsInteger(), m_annaDataId);
        EXPECT_TRUE(rows->FieldByName("UseTime").AsBoolean());
        EXPECT_TRUE(rows->FieldByName("Private").AsBoolean());
        EXPECT_TRUE(rows->FieldByName("SignedBy").IsNull()) << "saved without signing";
    }
    // The loop above ran to the end, so the rows go back to the first, Penicillin, which was the
    // selected record when the ATC code was chosen.
    rows->First();
    EXPECT_EQ(rows->FieldByName(kATCCode).AsString(), QStringLiteral("J01CE02"));
    EXPECT_EQ(rows->FieldByName(kATCCodeDesc).AsString(), QStringLiteral("Phenoxymethylpenicillin"));
    // Two rows were saved, yet message 1042 is posted once for the whole save.
    EXPECT_EQ(m_posted.Drain().filter(QStringLiteral("1042:")).size(), 1);
    EXPECT_FALSE(edit->IsModified());
}

TEST_P(WarningFramesTest, DeletingARecordSelectsTheFirstAndRemovingTheAtcCodeEmptiesBoth)
{
    auto edit = Open<TfrmWarningEdit>(TViewState::vsNew);
    Type(*edit, QStringLiteral("one"));
    Find<QPushButton>(*edit, "btnNewWarning")->click();
    Type(*edit, QStringLiteral("two"));
    Find<QPushButton>(*edit, "btnNewWarning")->click();
    Type(*edit, QStringLiteral("three"));
    // Deletes the record just typed, "three". The selection then goes to index 0, "one", and not
    // to the neighbour "two".
    Find<QPushButton>(*edit, "btnDeleteWarning")->click();
    auto* list = Find<TZVTreeList>(*edit, "TreeList");
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    EXPECT_EQ(Find<QLineEdit>(*edit, "edtText")->text(), QStringLiteral("one"));

    // The choice applies to the selected record, which is "one" after the deletion.
    m_atcChoice = TAtcChoice{QStringLiteral("N02BE01"), QStringLiteral("Paracetamol")};
    Find<QPushButton>(*edit, "btnNewATC")->click();
    EXPECT_TRUE(Find<QPushButton>(*edit, "btnRemoveATC")->isEnabled());
    Find<QPushButton>(*edit, "btnRemoveATC")->click();
    EXPECT_EQ(Find<QLabel>(*edit, "lblATC")->text(), QString());
    EXPECT_EQ(Find<QLabel>(*edit, "lblATCDisc")->text(), QString());
    // The button is enabled only while the record has a code to remove.
    EXPECT_FALSE(Find<QPushButton>(*edit, "btnRemoveATC")->isEnabled());
    ASSERT_TRUE(edit->Save());
    EXPECT_EQ(StoredTexts(), (QStringList{"one", "two"}));
}

TEST_P(WarningFramesTest, EditingADiscontinuedWarningShowsItAndPostsForBothRows)
{
    const int id = AddWarningId({.text = QStringLiteral("Penicillin")});
    m_module->Discontinue(id, 1, QStringLiteral("resolved"));
    // Discontinuing is stored as a data row of its own, and the warning refers to it by this id.
    const int cancelId = Row(id)->FieldByName(kCancelDataRowID).AsInteger();
    auto edit = Open<TfrmWarningEdit>(TViewState::vsEdit, id);
    EXPECT_EQ(Find<QLabel>(*edit, "lblCanceledBy")->text(), QStringLiteral("Anna Berg"));
    EXPECT_FALSE(Find<QLabel>(*edit, "lblCanceledDate")->text().isEmpty());
    EXPECT_EQ(Find<QLineEdit>(*edit, "edtText")->text(), QStringLiteral("Penicillin"));
    m_posted.Drain();

    Type(*edit, QStringLiteral("Penicillin V"));
    ASSERT_TRUE(edit->Save());
    EXPECT_EQ(Row(id)->FieldByName(kText).AsString(), QStringLiteral("Penicillin V"));
    const QStringList posted = m_posted.Drain().filter(QStringLiteral("1038:"));
    // The comparison is exact and ordered: the warning's own row first, then the row that
    // discontinued it. As the list covers the whole test, it also shows that Discontinue added no
    // 1038 message.
    EXPECT_EQ(posted, (QStringList{QStringLiteral("1038:%1").arg(id), QStringLiteral("1038:%1").arg(cancelId)}));
}

TEST_P(WarningFramesTest, SignWithoutChangesSignsTheLoadedVersionAndWithChangesSavesAndSigns)
{
    const int unchanged = AddWarningId({.text = QStringLiteral("as is")});
    auto edit = Open<TfrmWarningEdit>(TViewState::vsEdit, unchanged);
    // Nothing was changed, so signing marks the loaded version 1 and writes no new one.
    Find<QToolButton>(*edit, "btnSign")->click();
    auto row = Row(unchanged);
    EXPECT_EQ(row->FieldByName("Version").AsInteger(), 1) << "nothing written";
    EXPECT_EQ(row->FieldByName("SignedBy").AsInteger(), m_annaDataId);

    const int changed = AddWarningId({.text = QStringLiteral("old")});
    auto second = Open<TfrmWarningEdit>(TViewState::vsEdit, changed);
    Type(*second, QStringLiteral("new"));
    // With changed text the same button saves first, which makes version 2, and the signature is
    // found on that version.
    Find<QToolButton>(*second, "btnSign")->click();
    row = Row(changed);
    EXPECT_EQ(row->FieldByName("Version").AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(kText).AsString(), QStringLiteral("new"));
    EXPECT_EQ(row->FieldByName("SignedBy").AsInteger(), m_annaDataId) << "signed by the session's user";
}

TEST_P(WarningFramesTest, TheViewShowsAPickedVersionAndEditReplacesItByTheEditor)
{
    const int id = AddWarningId({.text = QStringLiteral("first")});
    auto row = Row(id);
    // Stores a second version through the facade, so version 1 reads "first" and version 2
    // "second". The view is opened without naming a version and has to show the newer text.
    row->Edit();
    row->FieldByName(kText).SetAsString(QStringLiteral("second"));
    row->Post();
    FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);

    auto view = Open<TfrmWarningView>(TViewState::vsView, id);
    // Holds because the newest version is shown; the view ties link copying to that.
    EXPECT_TRUE(view->CanCopyLink());
    const QString shown = view->Preview()->RichView()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("second"))) << shown.toStdString();

    m_printAnswer = true;
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kWarningCardReport);
    // Only the version on screen is printed, so the text "first" must not appear.
    EXPECT_EQ(m_printed[0].texts, QStringList{"second"});

    Find<QToolButton>(*view, "btnEdit")->click();
    ASSERT_EQ(m_executed.size(), 1);
    // The view does not open the editor itself. It issues one command whose closing part comes
    // first, followed by the edit command for the same row id.
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close#")));
    EXPECT_TRUE(m_executed[0].contains(QStringLiteral("miWarning;mcEdit;vsEdit:%1:").arg(id)));
}

INSTANTIATE_TEST_SUITE_P(Backends, WarningFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
