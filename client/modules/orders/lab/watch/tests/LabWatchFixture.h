/*
 * Gives the watch list tests their data and their handles on the frame. TrackedOrder and Answer
 * save orders and results through the facade as Anna, Open then builds a frame that reads them,
 * and Shown, RowOf, Select and Click read or operate it. A row saved after Open is not in the list
 * until the frame reads the facade again, which several tests build on.
 */
#pragma once

#include "Clock.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "LabCasebookTest.h"
#include "Lab_OrderWatch.h"
#include "Lab_ResultWatch.h"
#include "MacroCommand.h"
#include "OpenModuleCommand.h"
#include "ZVCustomSettings.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFramesetColor.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest/QTest>

namespace qor::test {

namespace lab = LabFacade;
using namespace LabFacade::Fields;

// The unit's lab traffic on the lab server itself: tracked orders and results of Märta, and the
// watch lists over Anna's session.
class LabWatchFixture : public LabCasebookTest {
protected:
    // The party, data module and module id are set before InitializeFrame, since that call already
    // fills the list. The caller owns the frame.
    template <typename Frame>
    std::unique_ptr<Frame> Open()
    {
        auto frame = std::make_unique<Frame>();
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetModuleId(TModuleID::miLab);
        frame->InitializeFrame();
        return frame;
    }

    // A signed order of Märta dated that many days back, with the requested sample time given.
    int TrackedOrder(int daysBack, const QDateTime& requested = {}, const QString& priority = QStringLiteral("R"))
    {
        // The order is dated back in the head dataset before the set is saved. TrackedOrder(2) is
        // dated exactly 48 hours before now, so it counts as 2 days. An invalid requested time
        // leaves that field as NewOrderSet made it.
        lab::OrderSet set = NewOrderSet({.priority = priority, .sign = true});
        DataSet& head = *std::get<0>(set);
        head.Edit();
        head.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(Now().addDays(-daysBack));
        if (requested.isValid())
            head.FieldByName(kRequestedSampleTime).SetAsDateTime(requested);
        head.Post();
        return Save(set, Anna());
    }

    // A result answering the order with the reply status given.
    int Answer(const QVariant& order, const QString& status, bool pathological = false)
    {
        // A null order gives a result that answers no order. The pathological flag is set on the
        // analysis line only, not on the head, and group id 1 ties that line to its group.
        auto [head, groups, lines, address, medication, copyTo] = FacadeProxy::Call(Anna(), lab::NewResult);
        head->Append();
        head->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_marta);
        head->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
        head->FieldByName(kOrderDataRowID).SetValue(order);
        head->FieldByName(kStatus).SetAsString(status);
        head->Post();
        groups->Append();
        groups->FieldByName(kGroupID).SetAsInteger(1);
        groups->Post();
        lines->Append();
        lines->FieldByName(kGroupID).SetAsInteger(1);
        lines->FieldByName(kAnalysis).SetAsString(QStringLiteral("P-Glukos"));
        lines->FieldByName(kPathological).SetAsBoolean(pathological);
        lines->Post();
        return FacadeProxy::Call(Anna(), lab::SaveResult, *head, *groups, *lines, *address, *medication, *copyTo);
    }

    // Each row as its first cell, its group rows in brackets.
    static QStringList Shown(const TLabWatchFrame& frame, int column)
    {
        QStringList rows;
        const TZVTreeList& list = *frame.TreeList();
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            // Brackets keep a group caption from being taken for a cell value, so one list can
            // check both the grouping and the order of rows.
            rows << (row->GetIsGroup() ? u'[' + row->GetCell(0)->GetText() + u']' : row->GetCell(column)->GetText());
        }
        return rows;
    }

    // Ids are compared as cell text, and -1 means that the list does not show the row.
    static int RowOf(const TLabWatchFrame& frame, int keyColumn, int dataRowId)
    {
        return frame.TreeList()->FindRow(keyColumn, QString::number(dataRowId));
    }

    static void Click(QWidget& frame, const QString& name) { frame.findChild<QAbstractButton*>(name)->click(); }

    // The row selected as a key moving there selects it.
    static void Select(TLabWatchFrame& frame, int index)
    {
        // Only the release of the key is sent, so the frame reacts to the index just set and the
        // selection does not move one row further.
        frame.TreeList()->SetSelectedIndex(index);
        QTest::keyRelease(&frame.TreeList()->GetGrid(), Qt::Key_Down);
    }

    QColor Highlight() { return m_session.FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor(); }

    std::unique_ptr<TZVMacroCommand> LastMacro() const
    {
        // Parses the newest executed command. At least one must have run, because last() needs a
        // list that is not empty.
        auto macro = std::make_unique<TZVMacroCommand>();
        macro->Parse(m_executed.last());
        return macro;
    }
};

using OrderList = TfrmLabOrderWatch;
using ResultList = TfrmLabResultWatch;

} // namespace qor::test
