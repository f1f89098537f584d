#include "CommunicationTestSupport.h"

#include "ImageList.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PreViewRich.h"

#include <QLabel>
#include <QTextCursor>
#include <QTextTable>

namespace qor::test {

namespace {

QString CellText(const QTextTable& table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

} // namespace

QList<QPair<QString, QString>> PreviewRows(const TfrmPreViewRich& preview)
{
    const QTextTable& table = *preview.LayoutTable();
    QList<QPair<QString, QString>> rows;
    for (int row = 0; row < table.rows(); ++row)
        rows.append({CellText(table, row, TfrmPreViewRich::CaptionColumn), CellText(table, row, TfrmPreViewRich::ValueColumn)});
    return rows;
}

QImage LabelPicture(const QWidget& frame, const QString& labelName)
{
    const auto* label = frame.findChild<QLabel*>(labelName);
    return label ? label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) : QImage();
}

QImage ListPicture(const ImageList& list, int index)
{
    return list.GetPixmap(index).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QWidget* CommunicationTest::Open(TModuleCommand kind, TViewState viewState, const QString& params)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miCommunication));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    command.ParamCommand().SetParamsText(params);
    QWidget* frame = nullptr;
    m_module.CreateFrameForCommand(&m_owner, frame, command);
    return frame;
}

int CommunicationTest::InboxIdOf(const QString& type)
{
    const auto inbox = CallCommunication(CommunicationFacade::GetInbox, SessionFrameData().UnitID(), QDate(2000, 1, 1),
                                         QDate(2100, 1, 1), QStringLiteral("UPR"));
    return inbox->Locate(QStringLiteral("MsgType"), type) ? inbox->FieldByName(QStringLiteral("MsgInID")).AsInteger() : -1;
}

int CommunicationTest::UnreadableInboxId()
{
    const auto inbox = CallCommunication(CommunicationFacade::GetInbox, SessionFrameData().UnitID(), QDate(2000, 1, 1),
                                         QDate(2100, 1, 1), QStringLiteral("UPR"));
    for (inbox->First(); !inbox->Eof(); inbox->Next()) {
        const int id = inbox->FieldByName(QStringLiteral("MsgInID")).AsInteger();
        auto [message, log, text] = CallCommunication(CommunicationFacade::GetInMessageInfo, id);
        if (log->Locate(QStringLiteral("Code"), QStringLiteral("XERR")))
            return id;
    }
    return -1;
}

} // namespace qor::test
