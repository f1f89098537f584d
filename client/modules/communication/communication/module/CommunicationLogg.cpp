#include "CommunicationLogg.h"

#include "CommunicationVocabulary.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "MessagePreview.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

enum Column { DateColumn, CreatedByColumn, CodeColumn, TextColumn };

} // namespace

TfrmCommunicationLogg::TfrmCommunicationLogg(QWidget* owner) : QFrame(owner), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("frmCommunicationLogg"));
    m_list->setObjectName(QStringLiteral("TreeList"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Date"), tr("Created by"), tr("Code"), QString()});
    m_list->setColumnWidth(DateColumn, 130);
    m_list->setColumnWidth(CreatedByColumn, 150);
    m_list->setColumnHidden(CodeColumn, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
}

TfrmCommunicationLogg::~TfrmCommunicationLogg() = default;

void TfrmCommunicationLogg::SetLog(std::unique_ptr<DataSet> log)
{
    m_log = std::move(log);
    m_shownId = -1;
}

void TfrmCommunicationLogg::ShowLog(int msgInId)
{
    if (msgInId == m_shownId || !m_log)
        return;
    m_shownId = msgInId;
    m_list->clear();
    for (m_log->First(); !m_log->Eof(); m_log->Next()) {
        if (m_log->FieldByName(QStringLiteral("MsgInID")).AsInteger() != msgInId)
            continue;
        const QString code = m_log->FieldByName(QStringLiteral("Code")).AsString();
        new QTreeWidgetItem(m_list, {DateTimeToStr(m_log->FieldByName(QStringLiteral("Created")).AsDateTime()),
                                     LogAuthorName(m_log->FieldByName(QStringLiteral("CreatedBy")).AsInteger()), code,
                                     LogCodeText(code, m_log->FieldByName(QStringLiteral("Comment")).AsString())});
    }
    m_list->resizeColumnToContents(TextColumn);
}

} // namespace qor
