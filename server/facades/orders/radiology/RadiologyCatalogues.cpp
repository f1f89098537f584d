/*
 * Answers the reads that an order is written from: the catalogues an address offers, the items of
 * one catalogue and the addresses that take radiology orders. Each function runs one SELECT and
 * turns its rows into a data set with the field list passed beside the query, so a change to the
 * columns has to keep the two in step.
 */
#include "RadiologyCatalogues.h"

#include "CallContext.h"
#include "DocumentRadiologyFacade.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor::RadiologyCatalogues {

using namespace DocumentRadiologyFacade;

FacadeDataSet Catalogues(CallContext& context, int addressId)
{
    // An inactive catalogue, an inactive laboratory and an address with no link all give an empty
    // set rather than an error. The id settles the order of catalogues with equal names.
    SqlQuery query(context.Db(), QStringLiteral("SELECT c.cat_id AS CatID, c.name AS Name, c.read_only_items AS ReadOnlyItems "
                                                "FROM radiology_catalogues c "
                                                "JOIN radiology_lab_catalogues l ON l.cat_id = c.cat_id "
                                                "JOIN radiology_labs r ON r.address_id = l.address_id "
                                                "WHERE l.address_id = :address AND c.active = :yes AND r.active = :yes "
                                                "ORDER BY c.name, c.cat_id"));
    query.Bind(QStringLiteral("address"), addressId).Bind(QStringLiteral("yes"), true);
    return ExecToDataSet(query, CatalogueFields());
}

FacadeDataSet CatalogueItems(CallContext& context, int catId)
{
    // Folders and examinations come in one flat list; the tree lies in ParentItemID, null at the
    // top.
    SqlQuery query(context.Db(), QStringLiteral("SELECT item_id AS ItemID, parent_item_id AS ParentItemID, folder AS Folder, "
                                                "name AS Name, code AS Code, price AS Price, info_url AS InfoURL, "
                                                "location AS Location, description AS Description, "
                                                "required_location AS RequiredLocation, required_creatinin AS RequiredCreatinin, "
                                                "required_length_weight AS RequiredLengthWeight, "
                                                "max_creatinin_age AS MaxCreatininAge "
                                                "FROM radiology_catalogue_items WHERE cat_id = :cat ORDER BY item_id"));
    query.Bind(QStringLiteral("cat"), catId);
    return ExecToDataSet(query, CatalogueItemFields());
}

FacadeDataSet Receivers(CallContext& context)
{
    // An address counts as a receiver by its message type, and switching that type off empties the
    // whole list.
    SqlQuery query(context.Db(), QStringLiteral("SELECT a.address_id AS AddressId FROM addresses a "
                                                "JOIN address_message_types m ON m.address_id = a.address_id "
                                                "JOIN msg_types t ON t.msg_type = m.msg_type "
                                                "WHERE m.msg_type = :type AND t.active = :yes ORDER BY a.name, a.address_id"));
    query.Bind(QStringLiteral("type"), QStringLiteral("QorRadiologyOrder")).Bind(QStringLiteral("yes"), true);
    return ExecToDataSet(query, ReceiverFields());
}

} // namespace qor::RadiologyCatalogues
