#pragma once

#include "ZVDataRowModule.h"

#include <QImage>

#include <memory>

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

inline const QString kSymbolCardReport = QStringLiteral("Symbol_Card1");
inline const QString kSymbolListReport = QStringLiteral("Symbol_List1");

// The symbol module: small pictures from the casebook type's catalogue in the casebook journal
// (the Symbol facade: data rows, the newest symbols, the catalogue), their frames by command, the
// preview, the journal line and the printouts of symbols.
class TZVSymbolData : public TZVdaModuleOf<TZVSymbolData, TZVDataRowModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miSymbol;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook;
    static constexpr int kImageIndex = 50;

    // Caption "Symbol".
    explicit TZVSymbolData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // At most maxRows of the casebook's symbols, newest first.
    std::unique_ptr<DataSet> LatestSymbols(int maxRows) const;
    // The patient's symbols of every casebook the session may read.
    std::unique_ptr<DataSet> PatientSymbols() const;
    // The symbols offered in the party's casebook type.
    std::unique_ptr<DataSet> SymbolCatalogue() const;

    // "Symbol_Card1" answers the print's result, "Symbol_List1" prints the rows as a list and
    // answers true whatever the dialog did; any other name prints nothing.
    bool PrintSymbols(const QString& reportName, DataSet& rows, bool directPrint);
    bool PrintCard(DataSet& row, bool directPrint) override;

    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // The picture (crossed out when the row is deleted), its name and its comment.
    void RenderDataRowPreview(IDataRow& target) override;

protected:
    QString PreviewCaption() const override;
    // The picture, then "Name:" and "Comment:" when not blank.
    void WritePreviewRows(TfrmDataRowPreViewRich& preview, const DataSet& row) override;

private:
    void AddFrames();
};

// The picture of a symbol row or catalogue entry; a null image for bytes that are no picture.
QImage SymbolImage(const DataSet& row);
// The picture crossed out in red from corner to corner with lines three pixels wide.
QImage CrossedOut(const QImage& picture);

// The symbol module of the frame; qor::Exception for a frame of another module.
TZVSymbolData& SymbolModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterSymbolModule();

} // namespace qor
