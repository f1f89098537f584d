#include "frmAddGroup.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "GroupFacade.h"
#include "GroupTexts.h"
#include "ImageModules.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace qor {

namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;

constexpr int kHelpContext = 133008;
constexpr int kUserPicture = 18;
constexpr int kPatientPicture = 0;
enum Column { NameColumn = 0, GroupIdColumn = 1, PatientIdColumn = 2, UserIdColumn = 3 };

QIcon Picture(int index)
{
    return ImageModule2().Common_Images16().Icons().value(index);
}

} // namespace

TAddGroup::TAddGroup(const FacadeSession& session, int leftOutGroupId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("AddGroup")), m_session(session), m_leftOutGroupId(leftOutGroupId),
      m_groups(Named(new QTreeWidget(this), QStringLiteral("cxTLGroups"))),
      m_btnOK(Named(new QPushButton(tr("OK"), this), QStringLiteral("btnOK")))
{
    setWindowTitle(tr("Select Group"));
    SetHelpContext(kHelpContext);
    m_groups->setHeaderHidden(true);
    m_groups->setColumnCount(4);
    for (const int hidden : {GroupIdColumn, PatientIdColumn, UserIdColumn})
        m_groups->setColumnHidden(hidden, true);
    m_groups->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* cancel = Named(new QPushButton(tr("Cancel"), this), QStringLiteral("btnCancel"));
    auto* help = Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp"));
    connect(m_btnOK, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* row = m_groups->currentItem(); row && !row->parent())
            LoadMembers(row);
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    m_groups->installEventFilter(this);
    connect(m_groups, &QTreeWidget::itemExpanded, this, &TAddGroup::LoadMembers);
    connect(m_groups, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_btnOK->isEnabled())
            m_btnOK->click();
    });
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_groups, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons, 1, 0);
}

TAddGroup::~TAddGroup() = default;

void TAddGroup::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    if (!m_loaded)
        LoadGroups();
}

bool TAddGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_groups || event->type() != QEvent::KeyPress)
        return TZVStoredPosForm::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const QString text = key.text();
    if (text.isEmpty() || !text.at(0).isPrint() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return TZVStoredPosForm::eventFilter(watched, event);
    const QDateTime now = Now();
    if (!m_lastKey.isValid() || m_lastKey.msecsTo(now) > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_lastKey = now;
    m_typed += text;
    Search(m_typed);
    return true;
}

void TAddGroup::Search(const QString& typed)
{
    const auto starts = [&typed](const QTreeWidgetItem* row) {
        return row->text(NameColumn).startsWith(typed, Qt::CaseInsensitive);
    };
    for (int index = 0; index < m_groups->topLevelItemCount(); ++index) {
        QTreeWidgetItem* group = m_groups->topLevelItem(index);
        if (starts(group)) {
            m_groups->setCurrentItem(group);
            return;
        }
        LoadMembers(group);
        for (int member = 0; member < group->childCount(); ++member) {
            if (starts(group->child(member))) {
                group->setExpanded(true);
                m_groups->setCurrentItem(group->child(member));
                return;
            }
        }
    }
}

void TAddGroup::LoadGroups()
{
    m_loaded = true;
    m_groups->clear();
    std::tie(m_groupRows, m_patients, m_users) = FacadeProxy::Call(m_session, GetActiveGroups, m_session.unitId, Now());
    for (m_groupRows->First(); !m_groupRows->Eof(); m_groupRows->Next()) {
        const int groupId = m_groupRows->FieldByName(kGrGroupId).AsInteger();
        if (groupId == m_leftOutGroupId)
            continue;
        auto* row = new QTreeWidgetItem(m_groups);
        row->setText(NameColumn, m_groupRows->FieldByName(kName).AsString());
        row->setText(GroupIdColumn, QString::number(groupId));
        row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    const bool any = m_groups->topLevelItemCount() > 0;
    m_btnOK->setEnabled(any);
    m_btnOK->setDefault(any);
    if (any) {
        m_groups->setCurrentItem(m_groups->topLevelItem(0));
        m_groups->setFocus();
    }
}

void TAddGroup::LoadMembers(QTreeWidgetItem* groupRow)
{
    if (!groupRow || groupRow->parent() || groupRow->childCount() > 0)
        return;
    const int groupId = groupRow->text(GroupIdColumn).toInt();
    const auto addMember = [&](const QString& name, Column idColumn, int id, int picture) {
        auto* member = new QTreeWidgetItem(groupRow);
        member->setText(NameColumn, name);
        member->setText(idColumn, QString::number(id));
        member->setText(GroupIdColumn, QString::number(groupId));
        member->setIcon(NameColumn, Picture(picture));
    };
    for (m_users->First(); !m_users->Eof(); m_users->Next())
        if (m_users->FieldByName(kGrGroupId).AsInteger() == groupId)
            addMember(m_users->FieldByName(kName).AsString(), UserIdColumn, m_users->FieldByName(kUserId).AsInteger(),
                      kUserPicture);
    for (m_patients->First(); !m_patients->Eof(); m_patients->Next())
        if (m_patients->FieldByName(kGrGroupId).AsInteger() == groupId)
            addMember(PatientRowName(*m_patients), PatientIdColumn, m_patients->FieldByName(kPatientId).AsInteger(),
                      kPatientPicture);
}

std::optional<TPickedGroup> TAddGroup::ChosenGroup()
{
    QTreeWidgetItem* row = m_groups->currentItem();
    if (!row)
        return std::nullopt;
    QTreeWidgetItem* groupRow = row->parent() ? row->parent() : row;
    LoadMembers(groupRow);
    TPickedGroup picked;
    picked.groupId = groupRow->text(GroupIdColumn).toInt();
    picked.name = groupRow->text(NameColumn);
    for (int i = 0; i < groupRow->childCount(); ++i) {
        const QTreeWidgetItem* member = groupRow->child(i);
        if (!member->text(UserIdColumn).isEmpty())
            picked.users << std::pair{member->text(UserIdColumn).toInt(), member->text(NameColumn)};
        else
            picked.patients << member->text(PatientIdColumn).toInt();
    }
    return picked;
}

} // namespace qor
