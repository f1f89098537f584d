#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The measurement module's settings folder of the user, "dbUser\Module\miMeasurement" below the
// settings tree's root, made when missing.
TRegItem* MeasurementSettingsRoot(TRegItem& settingsTree);

// The order of a measurement's items in the overview.
enum class TMeasurementItemOrder { DateDescending = 0, DateAscending = 1, CreationOrder = 2 };
// The order of the measurements in the overview.
enum class TMeasurementOrder { DateDescending = 0, DateAscending = 1 };
// The catalogue page the editor shows first.
enum class TMeasurementCatalogPage { Templates = 0, ItemList = 1 };

// The measurement module's user settings, one value per key directly below the item given
// (kept, not owned), each read with its default when missing.
class TZVMeasurementSettings : public TZVCustomSettings {
public:
    explicit TZVMeasurementSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // The graph's date range starts this many years before today.
    int GetGridStartFrom() const { return ReadInteger(QStringLiteral("GridStartFrom"), 1); }
    void SetGridStartFrom(int years) { WriteInteger(QStringLiteral("GridStartFrom"), years); }
    // The overview's order of items (TMeasurementItemOrder as stored).
    int GetItemSortOrder() const { return ReadInteger(QStringLiteral("ItemSortOrder"), 2); }
    void SetItemSortOrder(int order) { WriteInteger(QStringLiteral("ItemSortOrder"), order); }
    // The overview's order of measurements (TMeasurementOrder as stored).
    int GetMeasuremSortOrder() const { return ReadInteger(QStringLiteral("MeasuremSortOrder"), 0); }
    void SetMeasuremSortOrder(int order) { WriteInteger(QStringLiteral("MeasuremSortOrder"), order); }
    // The number of measurement rows the overview shows expanded.
    int GetNodesToExpand() const { return ReadInteger(QStringLiteral("NodesToExpand"), 1); }
    void SetNodesToExpand(int count) { WriteInteger(QStringLiteral("NodesToExpand"), count); }
    // A new measurement saves only the items that have a value.
    bool GetRemoveEmpty() const { return ReadBool(QStringLiteral("RemoveEmpty"), false); }
    void SetRemoveEmpty(bool value) { WriteBool(QStringLiteral("RemoveEmpty"), value); }
    // The editor's first catalogue page (TMeasurementCatalogPage as stored; other values show
    // the templates).
    int GetCatalogStarts() const { return ReadInteger(QStringLiteral("CatalogStarts"), 0); }
    void SetCatalogStarts(int page) { WriteInteger(QStringLiteral("CatalogStarts"), page); }
    // The editor expands every template when it opens.
    bool GetTemplatesExp() const { return ReadBool(QStringLiteral("TemplatesExp"), false); }
    void SetTemplatesExp(bool value) { WriteBool(QStringLiteral("TemplatesExp"), value); }
};

} // namespace qor
