#pragma once

#include "VexRecords.h"

#include <QHash>

namespace qor::vex {

// What the stand-in of the Danish drug web service knows: drugs, their packages, dosage and
// indication patterns by drug, and the data version.
struct VexCatalogue {
    VEXVersion version;
    QList<Drug> drugs;
    QList<Article> articles;
    QHash<QString, QList<DosagePattern>> dosagePatterns;
    QHash<QString, QList<IndicationPattern>> indicationPatterns;

    // A small made-up catalogue of invented drugs and makers.
    static VexCatalogue Demo();
};

} // namespace qor::vex
