/*
 * Stores a resource's values and runs OnChanged when a setter brings a new one.
 */
#include "SPPlannerResource.h"

namespace qor {

namespace {

template <typename T>
bool Store(T& field, const T& value)
{
    // The answer tells the setter whether to notify, so repeating a value stays silent.
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void TSPPlannerResource::SetColor(const QColor& value)
{
    if (Store(m_color, value))
        NotifyChanged();
}

void TSPPlannerResource::SetName(const QString& value)
{
    if (Store(m_name, value))
        NotifyChanged();
}

void TSPPlannerResource::SetImageIndex(int value)
{
    if (Store(m_imageIndex, value))
        NotifyChanged();
}

// Copies the fields directly rather than through the setters, so the handler runs once, after all
// seven are in place, and even if none differed.
void TSPPlannerResource::Assign(const TSPPlannerResource& other)
{
    UnitID = other.UnitID;
    ResourceID = other.ResourceID;
    ResourceType = other.ResourceType;
    ShortName = other.ShortName;
    m_color = other.m_color;
    m_name = other.m_name;
    m_imageIndex = other.m_imageIndex;
    NotifyChanged();
}

void TSPPlannerResource::NotifyChanged()
{
    if (OnChanged)
        OnChanged();
}

} // namespace qor
