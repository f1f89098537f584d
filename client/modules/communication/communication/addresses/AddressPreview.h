#pragma once

#include <QString>

#include <memory>

namespace qor {

class DataSet;
class TfrmPreViewRich;

// The preview text of an address: its street lines and zip code with city, then telephone, fax
// and e-mail each on a line of its own where not blank, then the home page.
QString AddressPreviewText(const DataSet& address);
// The preview text of a person: name and title, then telephone, mobile phone and e-mail where
// not blank, then the pager.
QString PersonPreviewText(const DataSet& person);

// Shows the address (and the person when personId is 0 or more) in the preview; nothing for
// addressId -1. Returns the address read, nullptr for -1.
std::unique_ptr<DataSet> RenderAddressPreview(TfrmPreViewRich& preview, int addressId, int personId);

} // namespace qor
