/*
 * Formats address register rows as plain text and shows them in the rich preview panel. The two
 * text builders read fields from a row that has already been fetched. RenderAddressPreview does
 * the fetching, fills the heading and the text rows between BeginLoad and EndLoad, and returns the
 * fetched address to its caller.
 */
#include "AddressPreview.h"

#include "AddressRegister.h"
#include "DataSet.h"
#include "PanelHead.h"
#include "PreViewRich.h"

namespace qor {

namespace {

constexpr QChar kLineFeed = u'\n';

// The fields' texts, each followed by a line feed, blank ones left out.
QString NonBlankLines(const DataSet& rows, std::initializer_list<const char*> fields)
{
    QString text;
    // Blankness is judged on the trimmed value, but the text is added untrimmed.
    for (const char* field : fields)
        if (const QString value = AddressFieldText(rows, field); !value.trimmed().isEmpty())
            text += value + kLineFeed;
    return text;
}

} // namespace

QString AddressPreviewText(const DataSet& address)
{
    // The street lines and the zip and city line stay even when blank: "Main St 1" without an
    // Address2 is followed by an empty line. The home page ends the text without a line feed.
    return AddressFieldText(address, "Address1") + kLineFeed + AddressFieldText(address, "Address2") + kLineFeed
         + AddressFieldText(address, "ZipCode") + QStringLiteral("   ") + AddressFieldText(address, "City") + kLineFeed
         + NonBlankLines(address, {"PhoneNumber", "FaxNumber", "Email"}) + AddressFieldText(address, "HomePage");
}

QString PersonPreviewText(const DataSet& person)
{
    return AddressFieldText(person, "Name") + QStringLiteral(",  ") + AddressFieldText(person, "Title") + kLineFeed
         + NonBlankLines(person, {"PhoneNumber", "MobilePhone", "Email"}) + AddressFieldText(person, "Pager");
}

std::unique_ptr<DataSet> RenderAddressPreview(TfrmPreViewRich& preview, int addressId, int personId)
{
    // Returns before the wait state starts, so the preview keeps its earlier content.
    if (addressId == -1)
        return nullptr;
    TZVFrameData& frameData = SessionFrameData();
    frameData.BeginWait();
    auto address = CallAddressRegister(AddressFacade::GetAddress, addressId);
    preview.BeginLoad();
    TZVPanelHead& head = *preview.Head();
    head.SetCols(3);
    head.GetColumn(0)->SetText(QObject::tr("Addresses"));
    head.GetColumn(1)->SetText(AddressFieldText(*address, "Name"));
    head.GetColumn(2)->SetText(QString());
    preview.SetTextRow(0, QObject::tr("Address:"), AddressPreviewText(*address));
    // Zero counts as a person id; a negative one leaves row 1 unset.
    if (personId >= 0) {
        const auto person = CallAddressRegister(AddressFacade::GetPerson, personId);
        preview.SetTextRow(1, QObject::tr("Person:"), PersonPreviewText(*person));
    }
    preview.EndLoad();
    frameData.EndWait();
    return address;
}

} // namespace qor
