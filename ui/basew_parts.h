// What the main window's files (basew*.cpp) share: the catalogue's row of an
// input by its name, and the texts of the fields, as the calculation reads them.
#pragma once

#include <QLineEdit>
#include <QString>

#include <string>
#include <string_view>

#include "calc/input_catalogue.h"

namespace basew {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The catalogue's row of an input (or of a field that feeds none); a name
// without a row is a fault of the window.
inline const karvelo::InputSpec& Spec(const QString& name) {
    const karvelo::InputSpec* spec = karvelo::FindInput(name.toStdString());
    if (!spec) qFatal("no input is called %s", qPrintable(name));
    return *spec;
}

inline std::string Text(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace basew
