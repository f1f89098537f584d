#include "BusMessages.h"
#include "FrameTestSupport.h"
#include "ModuleDataExchange.h"
#include "ZVShadowPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace ModuleDataExchange;

constexpr int kPatientId = 4711;

class FrameClipboardTest : public FrameFixture {
protected:
    FrameClipboardTest()
    {
        QApplication::clipboard()->clear();
        m_party.Patient().SetID(kPatientId);
    }

    TTestFrame* InitializedFrame(TModuleID moduleId = TModuleID::miLab)
    {
        TTestFrame* frame = NewFrame(moduleId);
        frame->InitializeFrame();
        return frame;
    }

    // A copied document of patientId with one row per module id, row ids 1, 2, ...
    static void PutRows(int patientId, const QList<TModuleID>& modules)
    {
        TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
        document.SetType(QStringLiteral("ClipBoardCopy"));
        document.Party().Patient().SetID(patientId);
        int rowId = 0;
        for (TModuleID module : modules) {
            TXMLQorDataRowType row = document.Datarow().Add();
            row.SetRowID(++rowId);
            row.SetModuleID(ModuleIDToInt(module));
        }
        TZVFrameData::CopyExchangeDataToClipboard(document);
    }

    static TXMLQorModuleDataExchange ClipboardDocument()
    {
        std::optional<TXMLQorModuleDataExchange> document = TZVFrameData::GetExchangeDataFromClipboard();
        if (!document)
            throw Exception(QStringLiteral("no exchange document on the clipboard"));
        return *document;
    }
};

TEST_F(FrameClipboardTest, CopyRowsPutsTheFramesDocumentOnTheClipboard)
{
    const struct {
        QString requestIdent;
        int requestModuleId;
    } cases[] = {{QString(), -1}, {QStringLiteral("row-12"), ModuleIDToInt(TModuleID::miLab)}};
    for (const auto& c : cases) {
        TTestFrame* frame = InitializedFrame();
        frame->requestIdent = c.requestIdent;

        frame->CopyRows();

        TXMLQorModuleDataExchange document = ClipboardDocument();
        EXPECT_EQ(document.Type(), QStringLiteral("ClipBoardCopy"));
        EXPECT_EQ(document.SourceModuleID(), ModuleIDToInt(TModuleID::miLab));
        EXPECT_EQ(document.RequestIdent(), c.requestIdent);
        EXPECT_EQ(document.RequestModuleID(), c.requestModuleId) << c.requestIdent.toStdString();
        delete frame;
    }
}

TEST_F(FrameClipboardTest, RowsCanBePastedOnlyIntoTheirOwnModulesFrame)
{
    TTestFrame* frame = InitializedFrame();
    EXPECT_FALSE(frame->CanPasteRows());

    PutRows(kPatientId, {TModuleID::miWarning, TModuleID::miLab});
    EXPECT_TRUE(frame->CanPasteRows());

    PutRows(kPatientId, {TModuleID::miWarning});
    EXPECT_FALSE(frame->CanPasteRows());

    auto* text = new QMimeData;
    text->setData(TZVFrameData::GetExchangeClipboardFormat(), "<not an exchange document");
    QApplication::clipboard()->setMimeData(text);
    EXPECT_FALSE(frame->CanPasteRows());
}

// Collects the paste refusals the frames log (each with a beep) while it lives.
class RefusalCollector {
public:
    RefusalCollector() { s_previous = qInstallMessageHandler(&Collect); }
    ~RefusalCollector() { qInstallMessageHandler(s_previous); }
    static inline int refusals = 0;

private:
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg && text.contains(QStringLiteral("paste refused")))
            ++refusals;
    }
    static inline QtMessageHandler s_previous = nullptr;
};

TEST_F(FrameClipboardTest, PastingHandsTheRowsOnWhenTheDocumentSuitsTheFrame)
{
    const struct {
        const char* name;
        TModuleID frameModule;
        int patientId;
        QList<TModuleID> rows;
        bool takesRows;
        QList<int> pasted;
        bool refused;
    } cases[] = {
        {"own patient and module", TModuleID::miLab, kPatientId, {TModuleID::miWarning, TModuleID::miLab}, true, {1, 2}, false},
        {"the frame takes none of them", TModuleID::miLab, kPatientId, {TModuleID::miLab}, false, {}, false},
        {"another patient", TModuleID::miLab, kPatientId + 1, {TModuleID::miLab}, true, {}, true},
        {"rows of other modules", TModuleID::miLab, kPatientId, {TModuleID::miWarning}, true, {}, true},
        {"any rows for a non-journal module", TModuleID::miMail, kPatientId + 1, {TModuleID::miWarning}, true, {1}, false},
        {"no rows", TModuleID::miMail, kPatientId, {}, true, {}, true},
    };
    const RefusalCollector collector;
    for (const auto& c : cases) {
        TTestFrame* frame = InitializedFrame(c.frameModule);
        frame->takesRows = c.takesRows;
        PutRows(c.patientId, c.rows);
        RefusalCollector::refusals = 0;

        frame->PasteRows();

        EXPECT_EQ(frame->pastedRowIds, c.pasted) << c.name;
        EXPECT_EQ(RefusalCollector::refusals, c.refused ? 1 : 0) << c.name;
        delete frame;
    }
}

TEST_F(FrameClipboardTest, TheMainWindowsCopyAndPasteReachTheFrameHoldingTheFocusedControl)
{
    TTestFrame* frame = InitializedFrame();
    TTestFrame* other = InitializedFrame();
    frame->decidesClipboard = true;
    other->decidesClipboard = true;
    frame->requestIdent = QStringLiteral("focused");
    other->requestIdent = QStringLiteral("other");
    auto* edit = new QLineEdit(frame->BackPanel());

    m_bus.PostFrom(nullptr, WM_COPY_TO_FRAME, quintptr(edit), 0);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(ClipboardDocument().RequestIdent(), QStringLiteral("focused"));

    PutRows(kPatientId, {TModuleID::miLab});
    m_bus.PostFrom(nullptr, WM_PASTE_TO_FRAME, quintptr(edit), 0);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(frame->pastedRowIds, QList<int>{1});
    EXPECT_TRUE(other->pastedRowIds.isEmpty());
}

} // namespace
} // namespace qor::test
