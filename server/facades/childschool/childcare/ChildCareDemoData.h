#pragma once

namespace qor {

class Database;

// Adds the demo child care: the centre "BVC Norrby" of the unit "Vårdcentralen Norrby" with the
// responsibles anna and admin, the care place "Förskolan Solrosen" and the school "Norrby
// skola"; the children Elsa Lindqvist and Theo Nilsson (added as patients) registered at the
// centre, admitted to child health care and in care today, and Björn Lindqvist's records of his
// years before school, discharged to Norrby skola. Needs the foundation and address demo data;
// rows that exist already are left alone and a missing unit or user gets no rows. Returns the
// number of rows it added.
int AddChildCareDemoData(Database& database);

} // namespace qor
