#pragma once

#include "EDkPrintData.h"

#include <QString>

class QTextDocumentFragment;

namespace qor {
class ImageList;
class TfrmPreViewRich;
} // namespace qor

namespace qor::economydk {

class TEconomyDk;

// What a bill preview draws with: the facade, the users and the module's pictures.
struct TBillPreviewSources {
    const TEconomyDk& economy;
    TUserOfDataID userOf;
    const ImageList& headerImages;
    const ImageList& statusImages;
};

inline constexpr int kBillHeaderImage = 2;

// The status picture of a patient card status: green for registered, telephone and home visit,
// red for unknown, yellow otherwise.
int CardStatusImageIndex(int patientCardStatus);
// The money in the locale's currency format.
QString CurrencyText(qint64 money);

// Quantity ("n*" unless 1), article number and text of each line from the first.
QTextDocumentFragment NewBillArticleTable(TPatientArticleSet& lines);
// The bill's card status picture and text.
QTextDocumentFragment NewPatientCardTable(const TBillSet& bill, const ImageList& statusImages);

// Fills the preview with the bill; nothing unless the text is an id above 0.
void ShowBillPreview(const TBillPreviewSources& sources, TfrmPreViewRich& preview, const QString& billIdText);

} // namespace qor::economydk
