#include "frmAttaCh.h"

#include "DataSet.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// The node's hidden values: whether it can be chosen, its kind and its form.
constexpr int kIsTypeRole = Qt::UserRole;
constexpr int kAttTypeRole = Qt::UserRole + 1;
constexpr int kFormIdRole = Qt::UserRole + 2;

constexpr int kFormsKind = 0;

struct TKindEntry {
    int kind;
    const char* caption;
    bool orderKind;
};

// In the order of the list (the result before the order).
constexpr TKindEntry kKindEntries[] = {
    {0, QT_TRANSLATE_NOOP("qor::TAttaCh", "Forms"), false},
    {1, QT_TRANSLATE_NOOP("qor::TAttaCh", "Images, from file"), false},
    {2, QT_TRANSLATE_NOOP("qor::TAttaCh", "Scanning, document"), false},
    {3, QT_TRANSLATE_NOOP("qor::TAttaCh", "Scanning, Userinterface"), false},
    {4, QT_TRANSLATE_NOOP("qor::TAttaCh", "Text"), false},
    {5, QT_TRANSLATE_NOOP("qor::TAttaCh", "PDF, from file"), false},
    {8, QT_TRANSLATE_NOOP("qor::TAttaCh", "Multiple, from files"), false},
    {7, QT_TRANSLATE_NOOP("qor::TAttaCh", "Radiology result"), true},
    {6, QT_TRANSLATE_NOOP("qor::TAttaCh", "Radiology order"), true},
    {9, QT_TRANSLATE_NOOP("qor::TAttaCh", "General referral"), true},
    {10, QT_TRANSLATE_NOOP("qor::TAttaCh", "General referral, answer"), true},
};

bool IsType(const QTreeWidgetItem* node)
{
    return node && node->data(0, kIsTypeRole).toInt() == 1;
}

QTreeWidgetItem* NewNode(const QString& name, bool isType, int attType, int formId)
{
    auto* node = new QTreeWidgetItem({name});
    node->setData(0, kIsTypeRole, isType ? 1 : 0);
    node->setData(0, kAttTypeRole, attType);
    node->setData(0, kFormIdRole, formId);
    return node;
}

} // namespace

TAttaCh::TAttaCh(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("AttaCh"))
{
    setWindowTitle(tr("Select type of attachment"));
    SetHelpContext(kHelpContext);
    BuildControls();
    resize(300, 340);
}

QString TAttaCh::KindCaption(int kind)
{
    for (const TKindEntry& entry : kKindEntries)
        if (entry.kind == kind)
            return tr(entry.caption);
    return QString();
}

void TAttaCh::BuildControls()
{
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("cxTLKinds"));
    m_list->setColumnCount(1);
    m_list->header()->hide();
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_btnOK = new QPushButton(tr("OK"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setEnabled(false);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { FocusedNodeChanged(node); });
    connect(m_list, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) { FillForms(*node); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (IsType(node))
            OKClick();
    });
    connect(m_btnOK, &QPushButton::clicked, this, &TAttaCh::OKClick);
    connect(cancel, &QPushButton::clicked, this, &TAttaCh::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

void TAttaCh::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    if (!m_built) {
        m_built = true;
        BuildList();
    }
}

void TAttaCh::BuildList()
{
    for (const TKindEntry& entry : kKindEntries) {
        if (!(m_kinds & 1 << entry.kind) || (entry.orderKind && m_hideOrderKinds))
            continue;
        const bool isForms = entry.kind == kFormsKind;
        QTreeWidgetItem* node = NewNode(tr(entry.caption), !isForms, entry.kind, 0);
        if (isForms)
            node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        m_list->addTopLevelItem(node);
    }
    if (m_list->topLevelItemCount() == 0) {
        m_btnOK->setEnabled(false);
        return;
    }
    QTreeWidgetItem* first = m_list->topLevelItem(0);
    m_list->setCurrentItem(first);
    FillForms(*first);
    FocusedNodeChanged(first);
    m_list->setFocus();
}

// Once per group: a later expansion finds its children.
void TAttaCh::FillForms(QTreeWidgetItem& group)
{
    if (group.childCount() > 0 || IsType(&group) || group.data(0, kAttTypeRole).toInt() != kFormsKind)
        return;
    group.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    if (!m_formsReader)
        return;
    const std::unique_ptr<DataSet> forms = m_formsReader();
    for (forms->First(); !forms->Eof(); forms->Next()) {
        if (!forms->FieldByName(QStringLiteral("Active")).AsBoolean())
            continue;
        group.addChild(NewNode(forms->FieldByName(QStringLiteral("FormName")).AsString(), true, kFormsKind,
                               forms->FieldByName(QStringLiteral("DocFormId")).AsInteger()));
    }
}

void TAttaCh::FocusedNodeChanged(QTreeWidgetItem* node)
{
    const bool choosable = IsType(node);
    m_btnOK->setEnabled(choosable);
    m_btnOK->setDefault(choosable);
}

void TAttaCh::OKClick()
{
    QTreeWidgetItem* node = m_list->currentItem();
    if (!IsType(node))
        return;
    m_attType = node->data(0, kAttTypeRole).toInt();
    m_formId = m_attType == kFormsKind ? node->data(0, kFormIdRole).toInt() : 0;
    accept();
}

} // namespace qor
