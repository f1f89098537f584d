#pragma once

#include <QColor>
#include <QString>

#include <functional>

namespace qor {

// One resource column of a planner: a user or bookable resource of a unit. Setting the colour,
// the name or the image to a new value runs OnChanged (the owning planner's ResourcesChanged).
class TSPPlannerResource {
public:
    int UnitID = -1;
    int ResourceID = -1;
    int ResourceType = 0;
    QString ShortName;

    const QColor& Color() const { return m_color; }
    void SetColor(const QColor& value);
    const QString& Name() const { return m_name; }
    void SetName(const QString& value);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int value);

    // The seven values; not the change handler.
    void Assign(const TSPPlannerResource& other);

    std::function<void()> OnChanged;

private:
    void NotifyChanged();

    QColor m_color; // invalid = none
    QString m_name;
    int m_imageIndex = -1;
};

} // namespace qor
