// The migrations of the zelk schema.
#include <optional>
#include <regex>
#include <set>

#include "constant/dbc_definition.hpp"
#include "database/migration/feature_seed.hpp"
#include "database/migration/migration.hpp"
#include "entity/zelk_record.hpp"

namespace zelk {

std::string quoteIdentifier(const std::string& name) {
  std::string out = "`";
  for (char c : name) {
    if (c == '`') out += '`';
    out += c;
  }
  return out + "`";
}

std::string quoteString(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') {
      out += "''";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out + "'";
}

namespace {

struct SeedRow {
  int sortOrder;
  const char* name;
  const char* description;
  const char* icon;
  const char* routerMenu;
  const char* category;
  int isPinned;
  int isFavorite;
};

constexpr SeedRow kSeed[] = {
#define ZELK_SEED_ROW(order, name, description, icon, menu, category, pinned, favorite) \
  {order, name, description, icon, menu, category, pinned, favorite},
    ZELK_FEATURE_SEED(ZELK_SEED_ROW)
#undef ZELK_SEED_ROW
};

// Rows whose module is already listed are left out, so a seed that ran before
// without being recorded (or ran twice at once) adds no duplicate modules.
void insertFeatures(const quib::Quib& quib, int firstOrder, int lastOrder) {
  std::set<std::string> present;
  for (const auto& value : quib.table("zelk.features").pluck("router_menu")) present.insert(coerceText(value));
  std::vector<quib::ValueMap> rows;
  for (const auto& seed : kSeed) {
    if (seed.sortOrder < firstOrder || seed.sortOrder > lastOrder) continue;
    if (present.count(seed.routerMenu) != 0) continue;
    rows.push_back({{"name", std::string(seed.name)},
                    {"description", std::string(seed.description)},
                    {"icon", std::string(seed.icon)},
                    {"router_menu", std::string(seed.routerMenu)},
                    {"category", std::string(seed.category)},
                    {"is_pinned", quib::toValue(seed.isPinned)},
                    {"is_favorite", quib::toValue(seed.isFavorite)},
                    {"sort_order", quib::toValue(seed.sortOrder)}});
  }
  if (!rows.empty()) quib.table("zelk.features").insert(rows);
}

class Migration202604260000 : public Migration {
 public:
  std::string name() const override { return "migration_202604260000"; }
  void migrate(const quib::Quib& quib) const override {
    quib.statement(
        "create table if not exists zelk.features ("
        "id int auto_increment primary key, "
        "name varchar(100) not null comment '功能名称', "
        "description varchar(255) not null comment '功能描述', "
        "icon varchar(50) not null comment 'Lucide 图标标识', "
        "router_menu varchar(50) not null comment 'RouterMenu 枚举值', "
        "category varchar(20) not null default 'database' comment '分类: database/dbc', "
        "is_pinned tinyint(1) not null default 0 comment '是否钉到侧边栏', "
        "is_favorite tinyint(1) not null default 0 comment '是否收藏到首页常用功能', "
        "sort_order int not null default 0 comment '排序号', "
        "created_at timestamp default current_timestamp, "
        "updated_at timestamp default current_timestamp on update current_timestamp"
        ") default charset=utf8mb4 collate=utf8mb4_unicode_ci");
  }
};

class Migration202604260001 : public Migration {
 public:
  std::string name() const override { return "migration_202604260001"; }
  void migrate(const quib::Quib& quib) const override { insertFeatures(quib, 1, 7); }
};

class Migration202604270000 : public Migration {
 public:
  std::string name() const override { return "migration_202604270000"; }
  void migrate(const quib::Quib& quib) const override { insertFeatures(quib, 8, 21); }
};

class Migration202604280000 : public Migration {
 public:
  std::string name() const override { return "migration_202604280000"; }
  void migrate(const quib::Quib& quib) const override {
    quib.statement(
        "create table if not exists zelk.activity_log ("
        "id int auto_increment primary key, "
        "module varchar(64) not null comment '模块名，如 creature_template', "
        "action_type enum('create','update','delete','copy') not null comment '操作类型', "
        "entity_id int not null comment '被操作实体的ID', "
        "entity_name varchar(255) default '' comment '实体可读名称', "
        "created_at timestamp default current_timestamp"
        ") default charset=utf8mb4 collate=utf8mb4_unicode_ci");
  }
};

class Migration202605010000 : public Migration {
 public:
  std::string name() const override { return "migration_202605010000"; }
  void migrate(const quib::Quib& quib) const override { insertFeatures(quib, 22, 26); }
};

class Migration202607190000 : public Migration {
 public:
  std::string name() const override { return "migration_202607190000"; }
  void migrate(const quib::Quib& quib) const override {
    const auto count = quib.table("information_schema.columns")
                           .where("table_schema", "zelk")
                           .where("table_name", "activity_log")
                           .where("column_name", "entity_id")
                           .count();
    if (count == 0) return;
    quib.statement(
        "update zelk.activity_log\n"
        "set entity_name = concat(module, ' #', entity_id)\n"
        "where entity_name is null or entity_name = ''");
    quib.statement("alter table zelk.activity_log drop column entity_id");
  }
};

// What a column keeps when its type changes: nullability, default and comment.
struct ColumnFacts {
  std::string columnType;  // e.g. "int(11)", "bigint(20) unsigned"
  bool nullable = true;
  std::optional<std::string> defaultValue;  // a number, or nothing
  std::string comment;
};

std::optional<ColumnFacts> columnFacts(const quib::Quib& quib, const std::string& table, const std::string& column) {
  const auto rows = quib.table("information_schema.columns")
                        .select({"column_type as column_type", "is_nullable as is_nullable",
                                 "column_default as column_default", "column_comment as column_comment"})
                        .where("table_schema", "zelk")
                        .where("table_name", table)
                        .where("column_name", column)
                        .get();
  if (rows.empty()) return std::nullopt;
  const auto& row = rows.front();
  ColumnFacts facts;
  facts.columnType = coerceText(row["column_type"]);
  facts.nullable = coerceText(row["is_nullable"]) == "YES";
  facts.comment = coerceText(row["column_comment"]);
  // MariaDB reports defaults as SQL literals ('5', NULL), MySQL as bare values.
  std::string def = coerceText(row["column_default"]);
  if (def.size() >= 2 && def.front() == '\'' && def.back() == '\'') def = def.substr(1, def.size() - 2);
  static const std::regex kNumber("^-?[0-9]+$");
  if (std::regex_match(def, kNumber)) facts.defaultValue = def;
  return facts;
}

// The column definition for a type change that keeps the other attributes.
std::string definition(const std::string& type, const ColumnFacts& facts, bool unsigned32) {
  std::string sql = type;
  if (!facts.nullable) sql += " not null";
  if (facts.defaultValue) {
    std::string value = *facts.defaultValue;
    if (unsigned32 && !value.empty() && value.front() == '-') value = std::to_string(std::stoll(value) + 4294967296LL);
    sql += " default " + value;
  }
  if (!facts.comment.empty()) sql += " comment " + quoteString(facts.comment);
  return sql;
}

class Migration202608030000 : public Migration {
 public:
  std::string name() const override { return "migration_202608030000"; }
  void migrate(const quib::Quib& quib) const override {
    std::vector<UnsignedDbcColumn> columns;
    for (const auto& definition : dbcDefinitions()) {
      for (const auto& field : definition.schema.fields) {
        if (field.type == gravik::FieldType::uint32) columns.push_back({definition.tableName, field.name, false});
        if (field.type == gravik::FieldType::uint64) columns.push_back({definition.tableName, field.name, true});
      }
    }
    makeDbcColumnsUnsigned(quib, columns);
  }
};

// The receipts of the editor's writes: each write's transaction adds its
// token, so a write whose COMMIT went unanswered is found landed or not by
// it. A day is long enough to decide any write; older ones are pruned.
class Migration202612160000 : public Migration {
 public:
  std::string name() const override { return "migration_202612160000"; }
  void migrate(const quib::Quib& quib) const override {
    quib.statement(
        "create table if not exists zelk.write_receipts (token char(32) character set ascii not null primary key, "
        "written_at timestamp not null default current_timestamp, key written_at (written_at)) "
        "engine=InnoDB default charset=utf8mb4 collate=utf8mb4_unicode_ci");
  }
};

// Each activity entry carries a token of its own, made by the editor, unique:
// a write of an entry whose answer was lost is tried again under the same
// token and so lands once. Old rows keep none (NULL). The key column holds
// the record's key values, which tell apart records of one name.
class Migration202612180000 : public Migration {
 public:
  std::string name() const override { return "migration_202612180000"; }
  void migrate(const quib::Quib& quib) const override {
    const auto has = [&quib](const char* column) {
      return quib.table("information_schema.columns")
                 .where("table_schema", "zelk")
                 .where("table_name", "activity_log")
                 .where("column_name", column)
                 .count() != 0;
    };
    if (!has("entity_key")) {
      quib.statement("alter table zelk.activity_log add column entity_key varchar(255) not null default '' "
                     "comment '实体主键' after entity_name");
    }
    if (!has("entry_token")) {
      quib.statement("alter table zelk.activity_log add column entry_token char(32) character set ascii null "
                     "comment '条目令牌', add unique key entry_token (entry_token)");
    }
  }
};

}  // namespace

void makeDbcColumnsUnsigned(const quib::Quib& quib, const std::vector<UnsignedDbcColumn>& columns) {
  std::string checkedTable;
  bool tableExists = false;
  for (const auto& entry : columns) {
    const std::string& table = entry.table;
    if (table != checkedTable) {
      checkedTable = table;
      tableExists = quib.table("information_schema.tables")
                        .where("table_schema", "zelk")
                        .where("table_name", table)
                        .count() != 0;
    }
    if (!tableExists) continue;
    const std::string qualified = "zelk." + quoteIdentifier(table);
    const std::string& column = entry.column;
    const auto facts = columnFacts(quib, table, column);
    if (!facts) continue;
    const std::string quoted = quoteIdentifier(column);
    const bool isUnsigned = facts->columnType.find("unsigned") != std::string::npos;
    if (!entry.wide) {
      if (!isUnsigned) {
        // A signed int cannot hold the corrected values: widen it first.
        if (facts->columnType.rfind("bigint", 0) != 0) {
          quib.statement("alter table " + qualified + " modify " + quoted + " " + definition("bigint", *facts, false));
        }
        quib.statement("update " + qualified + " set " + quoted + " = " + quoted + " + 4294967296 where " + quoted +
                       " < 0");
      }
      quib.statement("alter table " + qualified + " modify " + quoted + " " + definition("int unsigned", *facts, true));
      continue;
    }
    if (!isUnsigned && quib.table(qualified).where(quoted, 0, "<").count() > 0) {
      // Negative 64-bit values stand for the top half of the unsigned range:
      // carry their bit patterns over through a new column in the same place.
      const std::string temp = quoteIdentifier(column + "__unsigned");
      quib.statement("alter table " + qualified + " add column " + temp + " bigint unsigned after " + quoted);
      quib.statement("update " + qualified + " set " + temp + " = cast(" + quoted + " as unsigned)");
      quib.statement("alter table " + qualified + " drop column " + quoted);
      quib.statement("alter table " + qualified + " change " + temp + " " + quoted + " " +
                     definition("bigint unsigned", *facts, false));
      continue;
    }
    quib.statement("alter table " + qualified + " modify " + quoted + " " + definition("bigint unsigned", *facts, false));
  }
}

std::vector<std::unique_ptr<Migration>> allMigrations() {
  std::vector<std::unique_ptr<Migration>> list;
  list.push_back(std::make_unique<Migration202604260000>());
  list.push_back(std::make_unique<Migration202604260001>());
  list.push_back(std::make_unique<Migration202604270000>());
  list.push_back(std::make_unique<Migration202604280000>());
  list.push_back(std::make_unique<Migration202605010000>());
  list.push_back(std::make_unique<Migration202607190000>());
  list.push_back(std::make_unique<Migration202608030000>());
  list.push_back(std::make_unique<Migration202612160000>());
  list.push_back(std::make_unique<Migration202612180000>());
  return list;
}

}  // namespace zelk
