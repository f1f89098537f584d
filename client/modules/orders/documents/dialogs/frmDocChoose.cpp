#include "frmDocChoose.h"

#include "DataSet.h"
#include "DocumentFacade.h"
#include "ExpandingSearchTree.h"
#include "FacadeProxy.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

// The node's data: its group or template id, whether it is a template, the description.
constexpr int kIdRole = Qt::UserRole;
constexpr int kIsTypeRole = Qt::UserRole + 1;
constexpr int kDescriptionRole = Qt::UserRole + 2;

bool IsTemplate(const QTreeWidgetItem* node)
{
    return node && node->data(0, kIsTypeRole).toInt() == 1;
}

} // namespace

TDocChoose::TDocChoose(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("DocChoose"))
{
    setWindowTitle(tr("Select document template"));
    SetHelpContext(kHelpContext);
    BuildControls();
    resize(420, 400);
}

void TDocChoose::BuildControls()
{
    m_cxTLDoc = new TExpandingSearchTree(this);
    m_cxTLDoc->setObjectName(QStringLiteral("cxTLDoc"));
    m_cxTLDoc->setColumnCount(1);
    m_cxTLDoc->header()->hide();
    m_memDescr = new QPlainTextEdit(this);
    m_memDescr->setObjectName(QStringLiteral("memDescr"));
    m_memDescr->setReadOnly(true);
    m_memDescr->setMaximumHeight(80);
    auto* descriptionLabel = new QLabel(tr("Description:"), this);
    m_cbxLinc = new QCheckBox(tr("&Link new document to:"), this);
    m_cbxLinc->setObjectName(QStringLiteral("cbxLinc"));
    m_lblDocName = new QLabel(this);
    m_lblDocName->setObjectName(QStringLiteral("lblDocName"));
    m_btnOK = new QPushButton(tr("OK"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setEnabled(false);
    auto* none = new QPushButton(tr("None"), this);
    none->setObjectName(QStringLiteral("btnNone"));
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));

    auto* link = new QHBoxLayout;
    link->addWidget(m_cbxLinc);
    link->addWidget(m_lblDocName, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(none);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_cxTLDoc, 1);
    layout->addWidget(descriptionLabel);
    layout->addWidget(m_memDescr);
    layout->addLayout(link);
    layout->addLayout(buttons);

    connect(m_cxTLDoc, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { FocusedNodeChanged(node); });
    connect(m_cxTLDoc, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (IsTemplate(node))
            OKClick();
    });
    connect(m_btnOK, &QPushButton::clicked, this, &TDocChoose::OKClick);
    connect(none, &QPushButton::clicked, this, &TDocChoose::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

void TDocChoose::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        Load();
    }
}

void TDocChoose::Load()
{
    const std::unique_ptr<DataSet> groups = FacadeProxy::Call(m_session, DocumentFacade::GetTemplateGroups, m_journalTypeId);
    QTreeWidgetItem* remembered = nullptr;
    for (groups->First(); !groups->Eof(); groups->Next()) {
        auto* group = new QTreeWidgetItem(m_cxTLDoc, {groups->FieldByName(kName).AsString()});
        const int groupId = groups->FieldByName(kDocGroupId).AsInteger();
        group->setData(0, kIdRole, groupId);
        group->setData(0, kIsTypeRole, 0);
        group->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        if (m_groupId > 0 && groupId == m_groupId)
            remembered = group;
    }
    if (m_cxTLDoc->topLevelItemCount() == 0)
        return;
    for (int i = 0; i < m_cxTLDoc->topLevelItemCount(); ++i)
        FillGroup(*m_cxTLDoc->topLevelItem(i));
    QTreeWidgetItem* focused = remembered ? remembered : m_cxTLDoc->topLevelItem(0);
    m_cxTLDoc->setCurrentItem(focused);
    m_cxTLDoc->scrollToItem(focused);
    if (m_groupId > 0)
        focused->setExpanded(true);
}

void TDocChoose::FillGroup(QTreeWidgetItem& group)
{
    const std::unique_ptr<DataSet> templates = FacadeProxy::Call(m_session, DocumentFacade::GetGroupTemplates,
                                                                 group.data(0, kIdRole).toInt());
    group.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    for (templates->First(); !templates->Eof(); templates->Next()) {
        if (!templates->FieldByName(kType).AsString().trimmed().isEmpty())
            continue; // templates of reply kinds are offered elsewhere
        auto* node = new QTreeWidgetItem(&group, {templates->FieldByName(kName).AsString()});
        node->setData(0, kIdRole, templates->FieldByName(kDocTypeId).AsInteger());
        node->setData(0, kIsTypeRole, 1);
        node->setData(0, kDescriptionRole, templates->FieldByName(kDescription).AsString());
    }
}

void TDocChoose::FocusedNodeChanged(QTreeWidgetItem* node)
{
    const bool isTemplate = IsTemplate(node);
    m_memDescr->setPlainText(isTemplate ? node->data(0, kDescriptionRole).toString() : QString());
    m_btnOK->setEnabled(isTemplate);
    m_btnOK->setDefault(isTemplate);
    m_chosenTemplateId = isTemplate ? node->data(0, kIdRole).toInt() : 0;
}

void TDocChoose::OKClick()
{
    QTreeWidgetItem* node = m_cxTLDoc->currentItem();
    if (!IsTemplate(node))
        return;
    m_groupId = node->parent()->data(0, kIdRole).toInt();
    accept();
}

void TDocChoose::reject()
{
    m_chosenTemplateId = 0;
    TZVStoredPosForm::reject();
}

} // namespace qor
