// Whether the account holds every right the editor needs on its own schema:
// CREATE and ALTER for the migrations, and on its tables what each use asks
// (the migrations' record, the feature list, the receipts every write ends
// with, the activity log). Checked at connect, before the migrations, so a
// refusal names everything that lacks at once, with the GRANT that gives it.
// The server answers each right alone, judged the way it judges the statement
// (grants on the table, the schema or the server, active roles, partial
// revokes), by statements that change nothing: an EXPLAIN of a read or a
// write, a CREATE TABLE with a column twice, an ALTER of a table that is not
// there. A table the migrations have not made yet is judged by the schema's
// rights. Synchronous; runs off the UI thread.
#pragma once

#include <string>
#include <vector>

#include "quib/query_builder/quib.hpp"

namespace zelk {

class ZelkRights {
 public:
  // schema: the editor's own ("zelk"); a plain identifier.
  explicit ZelkRights(quib::Quib quib, std::string schema = "zelk");

  struct Lacking {
    std::string right;       // "SELECT", "CREATE", ...
    std::string table;       // "write_receipts"; empty for the schema itself
    std::string serverText;  // the server's refusal
  };
  // What the account lacks, in the order of the editor's needs; nothing lacking
  // is an empty list. A failure other than a refusal of rights is passed on.
  std::vector<Lacking> missing() const;

  // Returns when nothing lacks; else throws a RefusedInputException that
  // names every missing right, what goes wrong without it, and one GRANT for
  // the account as the server knows it (CURRENT_USER()).
  void check() const;

 private:
  std::string grantee() const;

  quib::Quib quib_;
  std::string schema_;
};

}  // namespace zelk
