/*
 * Converts between the kit's QString and the std::string of the core's helpers, and builds the
 * failure texts on the core's error message.
 */
#include "widget/kit_support.hpp"

#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "infrastructure/util/field_value_util.hpp"

namespace zelk::kit {

qint64 parseInt(const QString& text) { return parseIntField(text.toStdString()); }
double parseDouble(const QString& text) { return parseDoubleField(text.toStdString()); }
QString formatInt(qint64 value) { return QString::fromStdString(formatNum(value)); }
QString formatDouble(double value) { return QString::fromStdString(formatReal(value)); }

QString errorText(std::exception_ptr error) { return QString::fromStdString(zelkErrorMessage(error)); }

QString failureText(const QString& prefix, std::exception_ptr error) {
  // The prefix would claim a failure, so this case is decided before it is added.
  if (isWriteOutcomeUnknown(error)) return errorText(error);
  return prefix + errorText(error);
}

// Rethrowing is how the exception behind the pointer is reached; a null pointer returns empty text
// first, as rethrowing null is undefined.
QString describe(std::exception_ptr error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    // Reached for a thrown object not derived from std::exception, which has no what().
    return QStringLiteral("unknown error");
  }
}

void logError(const QString& message, std::exception_ptr error) {
  LoggerUtil::instance().e(message.toStdString(), error);
}

}  // namespace zelk::kit
