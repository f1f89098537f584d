#include "RegItem.h"

#include <utility>

namespace qor {
namespace {

const QChar kPathDelimiter = u'\\';
const QLatin1String kIndexedSuffix("[]");
const QChar kArrayDelimiter = u';';

QStringList PathParts(const QString& path)
{
    return path.split(kPathDelimiter, Qt::SkipEmptyParts);
}

} // namespace

TRegItem::TRegItem(QString name, TRegDataType dataType, QVariant value)
    : m_name(std::move(name)), m_value(std::move(value)), m_dataType(dataType)
{
}

TRegItem::~TRegItem() = default;

void TRegItem::SetName(const QString& name)
{
    m_name = name;
}

void TRegItem::SetValue(const QVariant& value)
{
    if (m_value.metaType() == value.metaType() && m_value == value)
        return;
    m_value = value;
    SetChanged(true);
}

QString TRegItem::GetValueText() const
{
    return m_value.toString();
}

void TRegItem::SetDataType(TRegDataType dataType)
{
    if (m_dataType == dataType)
        return;
    m_dataType = dataType;
    SetChanged(true);
}

void TRegItem::SetChanged(bool changed)
{
    if (changed) {
        for (TRegItem* item = this; item; item = item->m_parent)
            item->m_changed = true;
        return;
    }
    m_changed = false;
    for (const auto& child : m_children)
        child->SetChanged(false);
}

TRegItem* TRegItem::GetChild(int index) const
{
    if (index < 0 || index >= Count())
        throw ERegItemError(QStringLiteral("Settings item \"%1\" has no child %2").arg(m_name).arg(index));
    return m_children[size_t(index)].get();
}

TRegItem* TRegItem::Add(std::unique_ptr<TRegItem> item)
{
    if (!item)
        throw ERegItemError(QStringLiteral("No item to add to settings item \"%1\"").arg(m_name));
    if (item->m_name.endsWith(kIndexedSuffix))
        item->m_name = FreeIndexedName(item->m_name.chopped(kIndexedSuffix.size()));
    item->m_parent = this;
    const bool changed = item->m_changed;
    m_children.push_back(std::move(item));
    if (changed)
        SetChanged(true);
    return m_children.back().get();
}

TRegItem* TRegItem::Find(const QString& path)
{
    TRegItem* item = this;
    for (const QString& part : PathParts(path)) {
        item = item->ChildNamed(part, Qt::CaseInsensitive);
        if (!item)
            return nullptr;
    }
    return item;
}

const TRegItem* TRegItem::Find(const QString& path) const
{
    return const_cast<TRegItem*>(this)->Find(path);
}

bool TRegItem::TryFind(const QString& path, TRegItem*& item)
{
    item = Find(path);
    return item != nullptr;
}

bool TRegItem::TryFind(const QString& path, const TRegItem*& item) const
{
    item = Find(path);
    return item != nullptr;
}

TRegItem* TRegItem::FindOrAdd(const QString& path, bool& create)
{
    const QStringList parts = PathParts(path);
    TRegItem* item = this;
    qsizetype depth = 0;
    for (; depth < parts.size(); ++depth) {
        TRegItem* child = item->ChildNamed(parts[depth], Qt::CaseInsensitive);
        if (!child)
            break;
        item = child;
    }
    if (depth == parts.size() || !create) {
        create = false;
        return depth == parts.size() ? item : nullptr;
    }
    for (; depth < parts.size(); ++depth) {
        const bool last = depth == parts.size() - 1;
        const TRegDataType type = last ? TRegDataType::dtString : TRegDataType::dtKey;
        item = item->Add(std::make_unique<TRegItem>(parts[depth], type));
    }
    return item;
}

std::unique_ptr<TRegItem> TRegItem::Clone(const QString& path) const
{
    const TRegItem* item = Find(path);
    if (!item)
        return nullptr;
    std::unique_ptr<TRegItem> copy = item->DeepCopy();
    copy->SetChanged(false);
    return copy;
}

std::unique_ptr<TRegItem> TRegItem::CloneOrEmpty(const QString& path) const
{
    std::unique_ptr<TRegItem> copy = Clone(path);
    if (copy)
        return copy;
    const QStringList parts = PathParts(path);
    auto empty = std::make_unique<TRegItem>(parts.isEmpty() ? QString() : parts.last());
    empty->SetChanged(false);
    return empty;
}

bool TRegItem::DeletePath(const QString& path)
{
    QStringList parts = PathParts(path);
    if (parts.isEmpty())
        return false;
    const QString name = parts.takeLast();
    TRegItem* parent = Find(parts.join(kPathDelimiter));
    if (!parent)
        return false;
    TRegItem* victim = parent->ChildNamed(name, Qt::CaseSensitive);
    if (!victim)
        victim = parent->ChildNamed(name, Qt::CaseInsensitive);
    if (!victim)
        return false;
    std::erase_if(parent->m_children, [victim](const auto& child) { return child.get() == victim; });
    parent->SetChanged(true);
    return true;
}

QStringList TRegItem::ReadArray() const
{
    const QString text = GetValueText();
    if (m_dataType != TRegDataType::dtString || text.isEmpty())
        return {};
    return text.split(kArrayDelimiter);
}

void TRegItem::WriteArray(const QStringList& values)
{
    SetDataType(TRegDataType::dtString);
    SetValue(values.join(kArrayDelimiter));
}

TRegItem* TRegItem::ChildNamed(const QString& name, Qt::CaseSensitivity sensitivity) const
{
    for (const auto& child : m_children) {
        if (child->m_name.compare(name, sensitivity) == 0)
            return child.get();
    }
    return nullptr;
}

QString TRegItem::FreeIndexedName(const QString& baseName) const
{
    for (int index = 0;; ++index) {
        const QString name = QStringLiteral("%1[%2]").arg(baseName).arg(index);
        if (!ChildNamed(name, Qt::CaseInsensitive))
            return name;
    }
}

std::unique_ptr<TRegItem> TRegItem::DeepCopy() const
{
    auto copy = std::make_unique<TRegItem>(m_name, m_dataType, m_value);
    for (const auto& child : m_children) {
        copy->m_children.push_back(child->DeepCopy());
        copy->m_children.back()->m_parent = copy.get();
    }
    return copy;
}

int GetItemNameIndex(const QString& name)
{
    const qsizetype open = name.lastIndexOf(u'[');
    if (open < 0 || !name.endsWith(u']'))
        return -1;
    const QString digits = name.mid(open + 1, name.size() - open - 2);
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
    }
    bool ok = false;
    const int index = digits.toInt(&ok);
    return ok ? index : -1;
}

} // namespace qor
