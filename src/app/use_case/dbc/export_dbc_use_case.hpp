// The main side of a DBC export: lists the 61 tables with their row counts for
// the export dialog (a table the zelk schema does not hold is not imported, not
// a failed count; the list is read again only when something may have changed
// it, DbcExportCounts), checks a request and runs it through DbcSyncUtil,
// passing on every event and yielding the run's result. Reads the database only
// through DbcExportRegistry; never changes it and never stores the output
// directory. UI thread.
#pragma once

#include <QFuture>
#include <QObject>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "constant/dbc_definition.hpp"
#include "infrastructure/dbc/dbc_sync_progress.hpp"

namespace zelk {

class DbcExportCounts;
class DbcExportRegistry;
class DbcSyncUtil;

// One line of the table list: the count, its failure, or the table missing.
struct DbcExportTable {
  const DbcDefinition* definition = nullptr;
  std::optional<std::int64_t> recordCount;
  std::exception_ptr error;
  bool missing = false;  // the zelk schema has no such table: never imported
};

struct ExportDbcInput {
  std::vector<const DbcDefinition*> definitions;  // processed in this order
  std::string outputDirectory;
  std::function<void(const DbcSyncProgress&)> onProgress;
};

class ExportDbcUseCase : public QObject {
  Q_OBJECT

 public:
  // counts: the list kept between opens; none reads it on every call.
  ExportDbcUseCase(std::shared_ptr<DbcExportRegistry> registry, std::shared_ptr<DbcSyncUtil> sync,
                   std::shared_ptr<DbcExportCounts> counts = nullptr);

  // One line per definition, sorted by file name: the list kept while nothing
  // changed it, else counted on a few connections at once. A table whose
  // count the server refuses as not existing (error 1146 naming that very
  // table) is missing. Never fails because of a table.
  QFuture<std::vector<DbcExportTable>> loadTables();
  // Fails before anything runs with quib::ArgumentError (outputDirectory)
  // "select the DBC output directory first", ValidationException "select at
  // least one DBC table to export" or BusyException "another DBC task is
  // already running"; a run that started ends in its result.
  QFuture<DbcSyncResult> execute(ExportDbcInput input);
  // A DBC task of either kind runs.
  bool isBusy() const;

 private:
  std::shared_ptr<DbcExportRegistry> registry_;
  std::shared_ptr<DbcSyncUtil> sync_;
  std::shared_ptr<DbcExportCounts> counts_;
};

}  // namespace zelk
