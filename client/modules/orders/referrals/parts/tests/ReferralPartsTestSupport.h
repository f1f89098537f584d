/*
 * Stands in for the editor and the server so that referral parts and views can be tested on their
 * own. The host keeps its view state, receiver address and opened links in public fields, which a
 * test sets beforehand or reads afterwards. The source builds a new record set for each call from
 * the rows the test has put into its fields. The content helpers carry a part's content in and out
 * as bytes, and the row helpers read back what a view has drawn, with Captions and ValueOf both
 * built on Rows.
 */
#pragma once

#include "DataSet.h"
#include "DocumentEditorHost.h"
#include "DocumentFacade.h"
#include "DocumentRadiologyFacade.h"
#include "PreViewRich.h"
#include "ReferralSource.h"
#include "ReferralView.h"

#include <QBuffer>
#include <QHash>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QWidget>

#include <memory>

namespace qor::test {

// The editor as the parts see it: its view state and receiver.
class FakeEditorHost : public QWidget, public IDocumentEditorHost {
public:
    TViewState DocumentViewState() const override { return viewState; }
    int ReceiverAddressID() const override { return addressId; }
    void TakeReceiverAddress(int id) override { addressId = id; }
    int ReceiverPersonID() const override { return -1; }
    void SetReceiverPersonID(int) override {}
    bool IsSendChecked() const override { return false; }
    double ImageScale() const override { return 100; }
    void SetImageScale(double) override {}
    QString ImageFolder() const override { return {}; }
    void SetImageFolder(const QString&) override {}
    void RequestReceiver() override {}
    void OpenLink(const QString& url, const QString&) override { openedLinks << url; }

    TViewState viewState = TViewState::vsNew;
    int addressId = -1;
    QStringList openedLinks;
};

// Values go to fields by position, so a row lists them in the order of the field definitions. An
// invalid QVariant, or a row shorter than the fields, leaves the field unset.
inline std::unique_ptr<DataSet> RowsOf(const QList<FieldDef>& fields, const QList<QVariantList>& rows)
{
    auto data = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        data->AddFieldDef(field);
    for (const QVariantList& row : rows) {
        data->Append();
        for (int column = 0; column < row.size(); ++column)
            if (row[column].isValid())
                data->FieldByIndex(column).SetValue(row[column]);
        data->Post();
    }
    return data;
}

// The server's answers as a test sets them, counting the calls.
class FakeReferralSource : public Referrals::IReferralSource {
public:
    std::unique_ptr<DataSet> AddressMessageTypes(int addressId) override
    {
        // An id the test has not set gives an empty list, hence a set with its fields and no rows
        // rather than a null pointer.
        return RowsOf(DocumentFacade::MessageTypeFields(), messageTypes.value(addressId));
    }
    std::unique_ptr<DataSet> RadiologyCatalogues(int addressId) override
    {
        return RowsOf(DocumentRadiologyFacade::CatalogueFields(), catalogues.value(addressId));
    }
    std::unique_ptr<DataSet> RadiologyCatalogueItems(int catId) override
    {
        // Lets a test tell a repeated read of catalogue items from one that was answered without
        // asking the source.
        ++itemReads;
        return RowsOf(DocumentRadiologyFacade::CatalogueItemFields(), items.value(catId));
    }
    std::unique_ptr<DataSet> RadiologyReceivers() override
    {
        return RowsOf(DocumentRadiologyFacade::ReceiverFields(), receivers);
    }

    QHash<int, QList<QVariantList>> messageTypes; // MsgType, Active
    QHash<int, QList<QVariantList>> catalogues;   // CatID, Name, ReadOnlyItems
    QHash<int, QList<QVariantList>> items;        // the catalogue item fields
    QList<QVariantList> receivers;
    int itemReads = 0;
};

inline QByteArray SavedContent(auto& part)
{
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    part.SaveToStream(stream);
    return stream.data();
}

inline void LoadContent(auto& part, const QByteArray& content)
{
    QBuffer stream;
    // QBuffer ignores setData once it is open, so the bytes go in first. An exception from the
    // load passes through to the test.
    stream.setData(content);
    stream.open(QIODevice::ReadOnly);
    part.LoadFromStream(stream);
}

// A view's preview rows as caption and plain value text (line breaks as LF), blanks around
// them cut; the empty first row of a preview without rows is left out.
inline QList<QStringList> Rows(TReferralView& view)
{
    QList<QStringList> rows;
    QTextTable* table = view.Preview().LayoutTable();
    for (int row = 0; row < table->rows(); ++row) {
        const auto text = [&](int column) {
            // The fragment's toPlainText turns paragraph ends into LF, whereas the cursor's
            // selectedText would leave them as U+2029.
            QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
            cursor.setPosition(table->cellAt(row, column).lastPosition(), QTextCursor::KeepAnchor);
            return cursor.selection().toPlainText().trimmed();
        };
        const QStringList cells{text(TfrmPreViewRich::CaptionColumn), text(TfrmPreViewRich::ValueColumn)};
        // A lone row is dropped only when both cells are blank; a lone row with no caption but the
        // value "Urgent!" stays.
        if (!(table->rows() == 1 && cells.join(QString()).isEmpty()))
            rows << cells;
    }
    return rows;
}

inline QStringList Captions(TReferralView& view)
{
    QStringList captions;
    for (const QStringList& row : Rows(view))
        captions << row[0];
    return captions;
}

// The first match wins, so of two "Method:" rows the earlier one answers. The marker text sets a
// missing row apart from one whose value is empty.
inline QString ValueOf(TReferralView& view, const QString& caption)
{
    for (const QStringList& row : Rows(view))
        if (row[0] == caption)
            return row[1];
    return QStringLiteral("<no row>");
}

} // namespace qor::test
