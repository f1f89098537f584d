/*
 * Fills a preview panel with one address and, if asked, one person. RenderAddressPreview fetches
 * the rows from the register, and the text functions turn their fields into lines.
 */
#include "AddressPreview.h"

#include "AddressRegister.h"
#include "Address_Data.h"
#include "DataSet.h"
#include "FrameDataWaitScope.h"
#include "PanelHead.h"
#include "PreViewRich.h"

namespace qor {

using namespace AddressFacade::Fields;

namespace {

constexpr QChar kLineFeed = u'\n';

// The fields' texts, each followed by a line feed, blank ones left out.
QString NonBlankLines(const DataSet& rows, std::initializer_list<QLatin1StringView> fields)
{
    QString text;
    for (const QLatin1StringView field : fields)
        if (const QString value = AddressFieldText(rows, field); !value.trimmed().isEmpty())
            text += value + kLineFeed;
    return text;
}

} // namespace

QString AddressPreviewText(const DataSet& address)
{
    // Both address lines and the postcode line keep their place even when blank; only phone, fax
    // and email are skipped. The home page comes last, without a line feed.
    return AddressFieldText(address, kAddress1) + kLineFeed + AddressFieldText(address, kAddress2) + kLineFeed +
           AddressFieldText(address, kZipCode) + QStringLiteral("   ") + AddressFieldText(address, kCity) + kLineFeed +
           NonBlankLines(address, {kPhoneNumber, kFaxNumber, kEmail}) + AddressFieldText(address, kHomePage);
}

QString PersonPreviewText(const DataSet& person)
{
    return AddressFieldText(person, kName) + QStringLiteral(",  ") + AddressFieldText(person, kTitle) + kLineFeed +
           NonBlankLines(person, {kPhoneNumber, kMobilePhone, kEmail}) + AddressFieldText(person, kPager);
}

std::unique_ptr<DataSet> RenderAddressPreview(TfrmPreViewRich& preview, int addressId, int personId)
{
    // Returns before the panel is touched, so it keeps what it showed.
    if (addressId == -1)
        return nullptr;
    const TFrameDataWaitScope wait;
    // Fetched before BeginLoad because the heading and the first row both need it.
    auto address = CallAddressRegister(AddressFacade::GetAddress, addressId);
    preview.BeginLoad();
    TZVPanelHead& head = *preview.Head();
    head.SetCols(3);
    head.SetModuleImage(TZVAddressData::kModuleImage);
    head.GetColumn(0)->SetText(QObject::tr("Addresses"));
    head.GetColumn(1)->SetText(AddressFieldText(*address, kName));
    head.GetColumn(2)->SetText(QString());
    preview.SetTextRow(0, QObject::tr("Address:"), AddressPreviewText(*address));
    // An ID of 0 counts as a person; a negative one leaves row 1 unset.
    if (personId >= 0) {
        const auto person = CallAddressRegister(AddressFacade::GetPerson, personId);
        preview.SetTextRow(1, QObject::tr("Person:"), PersonPreviewText(*person));
    }
    preview.EndLoad();
    // The caller takes over the fetched address and need not load it again.
    return address;
}

} // namespace qor
