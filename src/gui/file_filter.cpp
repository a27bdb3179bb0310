/*
 * Turns filter strings in the form "description|patterns|description|patterns" into Qt name
 * filters, with each glob made to match any letter case. It also strips a default extension down
 * to a bare suffix.
 */
#include "gui/file_filter.h"

namespace kelm::gui {

// Each letter becomes a bracket of both cases, and other characters stay as they are: "*.Dat"
// becomes "*.[dD][aA][tT]".
QString AnyCaseGlob(const QString& pattern) {
  QString glob;
  for (QChar c : pattern) {
    const QChar lower = c.toLower();
    const QChar upper = c.toUpper();
    if (lower == upper)
      glob += c;
    else
      glob += QStringLiteral("[%1%2]").arg(lower, upper);
  }
  return glob;
}

QStringList QtNameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList result;
  // Parts are taken in pairs, and a last part without a partner is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList globs;
    // "Data|*.dat;*.bak" gives "Data (*.[dD][aA][tT] *.[bB][aA][kK])"; empty pieces between
    // semicolons are skipped.
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
      globs << AnyCaseGlob(pattern.trimmed());
    result << QStringLiteral("%1 (%2)").arg(parts[i], globs.join(QLatin1Char(' ')));
  }
  return result;
}

QString DefaultSuffix(const std::string& defaultExt) {
  QString suffix = QString::fromStdString(defaultExt);
  // "*.sav" and ".sav" both become "sav".
  if (suffix.startsWith(QLatin1Char('*'))) suffix.remove(0, 1);
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  return suffix;
}

}  // namespace kelm::gui
