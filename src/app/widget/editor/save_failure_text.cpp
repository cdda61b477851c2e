#include "widget/editor/save_failure_text.hpp"

#include <QApplication>
#include <QPointer>
#include <QStringList>

#include <stdexcept>
#include <string>
#include <string_view>

#include "infrastructure/database/check_constraint.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/error_chain.hpp"
#include "infrastructure/errors/refused_column_value.hpp"
#include "infrastructure/errors/required_value_exception.hpp"
#include "infrastructure/errors/unreadable_value_exception.hpp"
#include "infrastructure/errors/value_range_exception.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/quib_exception.hpp"
#include "widget/editor/refused_field.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/kit_support.hpp"

namespace zelk {

namespace {

// Every staged build of every window, finished: before a refused field is
// marked, as its control may be in a row still to come.
void finishStagedBuilds() {
  std::vector<QPointer<StagedBuild>> open;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    for (QObject* child : window->findChildren<QObject*>()) {
      if (auto* build = dynamic_cast<StagedBuild*>(child); build && !build->complete()) open.emplace_back(build);
    }
  }
  for (const auto& build : open) {
    if (build) build->finish();
  }
}

QString labelOfField(const std::vector<FormSectionSpec>& sections, std::string_view field) {
  for (const auto& section : sections) {
    for (const auto& row : section.rows) {
      for (const auto& f : row) {
        if (f.field == field) return f.label;
      }
    }
  }
  return {};
}

// The application's failure under any number of driver wrappers.
std::exception_ptr applicationFailure(std::exception_ptr failure) {
  const std::exception_ptr innermost = errorInChain(failure, [](const std::exception& link) {
    const auto* wrapper = dynamic_cast<const quib::QuibException*>(&link);
    return !wrapper || !wrapper->cause();
  });
  return innermost ? innermost : failure;
}

struct SaveFailure {
  QString text;
  std::optional<std::string> field;  // the field whose value was refused
  // All fields refused together (the shown parts of a taken key); else `field` alone.
  std::vector<std::string> fields = {};

  std::vector<std::string> marked() const {
    if (!fields.empty()) return fields;
    if (field) return {*field};
    return {};
  }
};

using FieldLabel = std::function<QString(std::string_view field)>;
using FieldOfColumn = std::function<std::optional<std::string>(const std::string& column)>;

// The sentence of a failed write, its refused columns named by `labelOf` (empty: no label) and
// marked as `fieldOf` says (none: nothing to mark).
SaveFailure describeFailure(const std::exception_ptr& failure, const ColumnLabel& labelOf,
                            const FieldOfColumn& fieldOf) {
  const auto rangeText = [](const QString& label, std::int64_t min, const std::optional<std::int64_t>& max) {
    return QStringLiteral("「%1」的值%2，请检查后重试").arg(label, QString::fromStdString(valueRangeRule(min, max)));
  };
  // A value checked before the write: named by its label where the form has one.
  try {
    if (failure) std::rethrow_exception(applicationFailure(failure));
  } catch (const ValueOutOfRangeException& range) {
    if (const QString label = labelOf(range.column()); !label.isEmpty()) {
      return {rangeText(label, range.min(), range.max()), fieldOf(range.column())};
    }
  } catch (const RequiredValueException& required) {
    if (const QString label = labelOf(required.column()); !label.isEmpty()) {
      return {QStringLiteral("「%1」不能为空，请检查后重试").arg(label), fieldOf(required.column())};
    }
  } catch (const UnreadableValueException& unreadable) {
    if (const QString label = labelOf(unreadable.column()); !label.isEmpty()) {
      return {QStringLiteral("「%1」的值格式不正确，请检查后重试").arg(label), fieldOf(unreadable.column())};
    }
  } catch (const RefusedColumnValue& refused) {
    return {QString::fromStdString(refused.userText()), fieldOf(refused.column())};
  } catch (const TakenKeyException& taken) {
    // The key's fields the form shows, all marked: it is their values together that are taken.
    QStringList labels;
    std::vector<std::string> typed;
    for (const std::string& column : taken.columns()) {
      if (const QString label = labelOf(column); !label.isEmpty()) {
        labels << QStringLiteral("「%1」").arg(label);
        if (auto field = fieldOf(column)) typed.push_back(std::move(*field));
      }
    }
    const std::optional<std::string> last =
        typed.empty() ? std::nullopt : std::optional<std::string>(typed.back());
    if (labels.size() == 1) {
      return {QStringLiteral("相同主键的记录已存在：%1已被占用，请换一个值后重试").arg(labels.front()), last, typed};
    }
    if (labels.size() > 1) {
      const QString lastLabel = labels.takeLast();
      const QString named = labels.join(QStringLiteral("、")) + QStringLiteral("与") + lastLabel;
      return {QStringLiteral("相同主键的记录已存在：%1的这组值已被占用，请换一个值后重试").arg(named), last, typed};
    }
  } catch (const InvalidPrimaryKeyException&) {
    // The one key column of the tables that require a key: the form's field of it.
    for (const char* column : {"ID", "entry", "spell_id"}) {
      if (const QString label = labelOf(column); !label.isEmpty()) {
        return {QStringLiteral("主键必须在新建时显式分配：请在「%1」中填写大于 0 的值").arg(label), fieldOf(column)};
      }
    }
  } catch (...) {
  }
  const auto refusal = MysqlErrorUtil::refusedValue(failure);
  if (refusal && !refusal->column.empty()) {
    QString label = labelOf(refusal->column);
    const std::optional<std::string> field = fieldOf(refusal->column);
    if (label.isEmpty()) label = QString::fromStdString(refusal->column);
    if (refusal->constraint) return {rangeText(label, refusal->constraint->min, refusal->constraint->max), field};
    switch (refusal->code) {
      case 1264:
        return {QStringLiteral("「%1」的值超出允许范围，请检查后重试").arg(label), field};
      case 1406:
        return {QStringLiteral("「%1」的内容过长，请检查后重试").arg(label), field};
      case 1048:
        return {QStringLiteral("「%1」不能为空，请检查后重试").arg(label), field};
      case 1265:
      case 1366:
        return {QStringLiteral("「%1」的值不合法，请检查后重试").arg(label), field};
      default:
        break;
    }
  }
  return {kit::errorText(failure), std::nullopt};
}

SaveFailure describeSaveFailure(const std::exception_ptr& failure, const FieldLabel& labelOfField,
                                const RecordFormFields& form) {
  return describeFailure(
      failure,
      [&](const std::string& column) {
        if (const auto field = form.fieldOfColumn(column)) return labelOfField(*field);
        return QString();
      },
      [&](const std::string& column) -> std::optional<std::string> {
        if (const auto field = form.fieldOfColumn(column)) return std::string(*field);
        return std::nullopt;
      });
}

}  // namespace

QString refusalText(std::exception_ptr failure, const ColumnLabel& labelOf) {
  return describeFailure(failure, labelOf, [](const std::string&) { return std::nullopt; }).text;
}

// The text names the refused field; the field's control, when a window shows
// it, is also scrolled to, focused and outlined, so the user sees what to correct.
QString saveFailureText(std::exception_ptr failure, const std::vector<FormSectionSpec>& sections,
                        const RecordFormFields& form) {
  // A field outside the sections (a typed cell, a data column) is named by the label its control carries.
  SaveFailure described = describeSaveFailure(
      failure,
      [&sections, &form](std::string_view field) {
        QString label = labelOfField(sections, field);
        if (label.isEmpty()) {
          if (const QWidget* control = findFieldControl(form, field)) label = fieldControlLabel(control);
        }
        return label;
      },
      form);
  if (const auto fields = described.marked(); !fields.empty()) {
    finishStagedBuilds();
    markRefusedFields(form, fields);
  }
  return described.text;
}

QString saveFailureText(std::exception_ptr failure, const QWidget* scope, const RecordFormFields* form) {
  SaveFailure described = describeFailure(
      failure, [&](const std::string& column) { return columnLabel(scope, form, column); },
      [&](const std::string& column) -> std::optional<std::string> {
        if (!findColumnControl(scope, form, column)) return std::nullopt;
        return column;
      });
  std::vector<QWidget*> controls;
  for (const std::string& column : described.marked()) controls.push_back(findColumnControl(scope, form, column));
  markRefusedControls(controls);
  return described.text;
}

QString saveFailureText(std::exception_ptr failure, const RecordFormFields& form) {
  SaveFailure described = describeSaveFailure(
      failure,
      [&form](std::string_view field) {
        const QWidget* control = findFieldControl(form, field);
        return control ? fieldControlLabel(control) : QString();
      },
      form);
  if (const auto fields = described.marked(); !fields.empty()) {
    finishStagedBuilds();
    markRefusedFields(form, fields);
  }
  return described.text;
}

namespace {

// A key another record holds, refused as such and without a text of its own.
bool isPlainDuplicateKey(const std::exception_ptr& failure) {
  try {
    if (failure) std::rethrow_exception(applicationFailure(failure));
  } catch (const RefusedColumnValue&) {
    return false;
  } catch (const DuplicateKeyException&) {
    return kit::errorText(failure) == QStringLiteral("相同主键的记录已存在");
  } catch (...) {
  }
  return false;
}

}  // namespace

QString keySaveFailureText(std::exception_ptr failure, const std::vector<FormSectionSpec>& sections,
                           const RecordFormFields& form, const FieldControllerBase& key, std::optional<qint64> typed) {
  if (isPlainDuplicateKey(failure)) {
    for (const auto& section : sections) {
      for (const auto& row : section.rows) {
        for (const auto& f : row) {
          try {
            if (&form.controller(f.field) != &key) continue;
          } catch (const std::logic_error&) {
            continue;  // a field without a controller
          }
          finishStagedBuilds();
          markRefusedField(form, f.field);
          const QString value = typed ? QStringLiteral("%1 ").arg(*typed) : QString();
          return QStringLiteral("相同主键的记录已存在：「%1」%2已被占用，请换一个值后重试").arg(f.label, value);
        }
      }
    }
  }
  return saveFailureText(std::move(failure), sections, form);
}

}  // namespace zelk
