// The few services of the application core that the kit uses: the shared
// number parsing and formatting of form fields, the user-facing error text and
// the error log. Kept behind one header so the kit's controls stay small.
#pragma once

#include <QString>
#include <QtGlobal>

#include <exception>

namespace zelk::kit {

qint64 parseInt(const QString& text);      // throws the format error of the field parser
double parseDouble(const QString& text);   // likewise
QString formatInt(qint64 value);
QString formatDouble(double value);      // the forms' text of a real (formatReal)

// The Chinese text shown for a caught failure.
QString errorText(std::exception_ptr error);
// `prefix` ("保存失败：") and that text; a write of unknown outcome is no
// failure, so its text stands alone.
QString failureText(const QString& prefix, std::exception_ptr error);
// The failure's own text, for log lines.
QString describe(std::exception_ptr error);
// An error-level log line with the failure attached.
void logError(const QString& message, std::exception_ptr error);

}  // namespace zelk::kit
