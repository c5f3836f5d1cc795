// What the window says when something fails: a calculation that stopped,
// a report that could not be written, an error raised in a handler, and the
// system's reason for an io error, in Chinese.
#pragma once

#include <QString>
#include <QWidget>

#include <exception>
#include <string>

#include "report/run_calculation.h"

namespace kit {

// The reason behind an io error in Chinese: the system's own text in Chinese
// for the error number where the system has one, else `detail` as given.
QString ReasonText(int systemError, const std::string& detail);

// The text of the message box for a calculation that stopped, or whose
// report could not be written: what, where, and the inputs to change.
QString FailureMessage(const karvelo::CalcFailure& failure);

// Shows `failure` in a modal message box over `owner`.
void ShowFailure(QWidget* owner, const karvelo::CalcFailure& failure);

// The text of the message box for an error raised in a handler.
QString ErrorMessage(const std::exception& error);

}  // namespace kit
