// Whether the account may keep the receipts of its writes in
// <schema>.write_receipts: every write ends by adding its token (INSERT), the
// decision after an unknown outcome reads it (SELECT), and the hourly prune
// takes the tokens older than a day (DELETE). Checked at connect, after the
// migrations made the table. The server answers: an EXPLAIN of each
// statement needs the rights the statement does, judged the way the server
// judges the statement (grants on the table or the schema, global ones,
// active roles, partial revokes), and changes nothing. Synchronous; runs off
// the UI thread.
#pragma once

#include <string>
#include <vector>

#include "quib/query_builder/quib.hpp"

namespace zelk {

class WriteReceiptRights {
 public:
  // schema: the editor's own ("zelk"); a plain identifier.
  explicit WriteReceiptRights(quib::Quib quib, std::string schema = "zelk");

  struct Missing {
    std::vector<std::string> rights;       // in the order SELECT, INSERT, DELETE
    std::vector<std::string> serverTexts;  // the server's refusal of each
  };
  // What the account lacks on the table; nothing lacking is no rights. A
  // failure other than a refusal of rights is passed on.
  Missing missing() const;

  // Returns when nothing lacks; else throws a RefusedInputException that
  // names the missing rights and what goes wrong without them.
  void check() const;

 private:
  quib::Quib quib_;
  std::string schema_;
  std::string table_;  // quoted
};

}  // namespace zelk
