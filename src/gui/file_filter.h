#pragma once
// The model's dialog filters ("caption|*.a;*.b|caption|*.c") as Qt name
// filters. Patterns match without regard to case, as the game's and the
// users' files come from a system that ignores case; the patterns are hidden
// from the user, who reads the caption as the model wrote it.

#include <string>

#include <QStringList>

namespace kelm::gui {

QStringList QtNameFilters(const std::string& filter);
// "kelm" for "*.kelm" or ".kelm"; empty for none.
QString DefaultSuffix(const std::string& defaultExt);
// A glob that matches `pattern` in any case: "*.kelm" -> "*.[kK][eE][lL][mM]".
QString AnyCaseGlob(const QString& pattern);

}  // namespace kelm::gui
