#pragma once

#include <QString>

#include <optional>

namespace qor {

// What every edition's drug search shows of a drug or package row.
struct TDrugRowCells {
    QString Name;
    QString Strength;
    QString Form;
    QString Substance; // the manufacturer of a drug, the size of a package
    std::optional<float> Price;
    bool ShowsInterchangeable = false; // the image
    bool Interch = false;              // "Interchangeable" may be asked for the row
    QString DrugID;
    bool HasChildren = false;
};

} // namespace qor
