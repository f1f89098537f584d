#pragma once

#include <QString>

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

// What the overview asks of the sick-leave data module: the preview of a certificate's newest
// version and the printout of a list of certificates.
class ISickListOverviewModule {
public:
    virtual ~ISickListOverviewModule() = default;
    virtual void FillPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version) = 0;
    virtual void PrintSickLeaveCertificates(DataSet& rows, const QString& reportItemName, bool directPrint) = 0;
};

} // namespace qor
