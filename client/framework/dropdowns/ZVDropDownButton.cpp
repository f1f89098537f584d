/*
 * Drops a check list down under a button and keeps the user's ticks in m_items, not in the widget.
 * A click runs DropDown, which lets a handler fill the items, rebuilds the list widget from them
 * and shows the pop-up at its stored size. Ticks come back one at a time through ItemChanged,
 * which relies on widget rows matching item indexes. When the pop-up hides, its size is stored
 * before OnCloseUp goes out.
 */
#include "ZVDropDownButton.h"

#include "ZVCustomSettings.h"
#include "ZVFrameData.h"
#include "ZVfrmPopUp.h"

#include <QListWidget>
#include <QSizeGrip>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kDefaultPopUpSide = 100;

// Null while there is no frame data; sizes then fall back to the default and nothing is stored.
TRegItem* SettingsTree()
{
    return FrameData() ? FrameData()->Settings() : nullptr;
}

// "250" gives 250; an empty text, "abc", "0" and "-5" all give 100.
int SideOrDefault(const QString& text)
{
    bool ok = false;
    const int side = text.toInt(&ok);
    return ok && side > 0 ? side : kDefaultPopUpSide;
}

} // namespace

TZVDropDownButton::TZVDropDownButton(QWidget* parent)
    : QToolButton(parent), m_popUp(new TZVfrmPopUp(this, 1)), m_list(new QListWidget)
{
    setAutoRaise(true);
    m_list->setObjectName(QStringLiteral("lstItems"));
    m_list->setFrameShape(QFrame::NoFrame);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_list);
    // The pop-up has no window frame, so this grip is the user's handle for resizing it.
    layout->addWidget(new QSizeGrip(content), 0, Qt::AlignBottom | Qt::AlignRight);
    m_popUp->SetContent(content);
    // ShowAt gives the focus to the content, which passes it on to the list so that the keys work
    // there.
    content->setFocusProxy(m_list);

    connect(this, &QToolButton::clicked, this, &TZVDropDownButton::DropDown);
    connect(m_list, &QListWidget::itemChanged, this, &TZVDropDownButton::ItemChanged);
    connect(m_popUp, &TZVfrmPopUp::OnPopHide, this, &TZVDropDownButton::PopUpHidden);
}

bool TZVDropDownButton::IsDroppedDown() const
{
    return m_popUp->isVisible();
}

void TZVDropDownButton::DropDown()
{
    if (IsDroppedDown())
        return;
    // Sent before the empty check, so a handler can add the items only when they are needed.
    emit OnDropDown();
    if (m_items.IsEmpty())
        return;
    FillList();
    // Must come before ShowAt, which places the pop-up by its current size.
    m_popUp->resize(StoredSize());
    m_popUp->ShowAt(QPoint(0, 0), height());
}

void TZVDropDownButton::CloseUp()
{
    m_popUp->HidePopUp();
}

QString TZVDropDownButton::SizeItemPath() const
{
    return QStringLiteral("IniUser\\Forms\\DropDown_") + objectName();
}

QSize TZVDropDownButton::StoredSize() const
{
    TRegItem* tree = SettingsTree();
    if (!tree)
        return QSize(kDefaultPopUpSide, kDefaultPopUpSide);
    const QStringList sides = TZVCustomSettings(tree).ReadArray(SizeItemPath());
    // Each side falls back on its own: a stored "300" alone gives 300 x 100.
    return QSize(SideOrDefault(sides.value(0)), SideOrDefault(sides.value(1)));
}

void TZVDropDownButton::StoreSize(QSize size) const
{
    if (TRegItem* tree = SettingsTree())
        TZVCustomSettings(tree).WriteArray(SizeItemPath(), {QString::number(size.width()), QString::number(size.height())});
}

void TZVDropDownButton::FillList()
{
    // Without the blocker each setCheckState below would reach ItemChanged and write back into
    // m_items during the fill.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (int index = 0; index < m_items.Count(); ++index) {
        const TZVCheckItem& checkItem = m_items.At(index);
        auto* item = new QListWidgetItem(checkItem.name, m_list);
        item->setData(Qt::UserRole, checkItem.id);
        item->setCheckState(checkItem.checked ? Qt::Checked : Qt::Unchecked);
        // The fixed item still shows its check box, but the user cannot toggle it.
        if (m_items.IsFixed(index))
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    }
}

void TZVDropDownButton::ItemChanged(QListWidgetItem* item)
{
    m_items.SetChecked(m_list->row(item), item->checkState() == Qt::Checked);
}

void TZVDropDownButton::PopUpHidden()
{
    StoreSize(m_popUp->size());
    emit OnCloseUp();
}

} // namespace qor
