/*
 * Turns calculation failures and exceptions raised in handlers into Chinese message-box texts.
 * FailureMessage chooses by error kind. Arithmetic failures get the stop sentence plus the inputs
 * to check. Io failures get the stop sentence plus the system's reason. Anything else gets the
 * failure's own message. ErrorMessage sends a CalcError through FailureMessage and wraps the
 * what() of any other exception.
 */
#include "ui/failure_texts.h"

#include <QMessageBox>
#include <QStringList>

#include "calc/arith.h"
#include "calc/input_catalogue.h"
#include "messages/failure_said.h"
#include "messages/system_reason.h"
#include "ui/guarded.h"

namespace kit {

QString ReasonText(int systemError, const std::string& detail) {
#ifndef _WIN32
    // Outside Windows a nonzero error number is worded by SystemReason. On Windows, or for 0, only
    // `detail` is used, and it may be empty.
    if (systemError != 0) return QString::fromStdString(karvelo::SystemReason(systemError, karvelo::Language::Chinese));
#endif
    return QString::fromStdString(detail);
}

// What made an arithmetic error: the inputs whose value alone made it, by
// caption, symbol and the value read ("原因：…初始弯距 Mi = 0"); where no
// single input can be named, the inputs behind the quantity at fault, one a
// line, to check.
static QString InputsToCheck(const karvelo::CalcFailure& failure) {
    QStringList causes;
    for (const karvelo::CalcFailure::Cause& cause : failure.causes)
        if (const karvelo::InputSpec* in = karvelo::FindInput(cause.input)) {
            QString line = QString::fromUtf8(in->caption.data(), qsizetype(in->caption.size()));
            if (!in->symbol.empty())
                line += QLatin1Char(' ') + QString::fromUtf8(in->symbol.data(), qsizetype(in->symbol.size()));
            causes << line + QStringLiteral(" = ") + QString::fromStdString(cause.value);
        }
    // One named cause reads as the reason. Several are listed under a heading saying any one of
    // them may be it.
    if (causes.size() == 1) return QStringLiteral("\n原因：") + causes.first();
    if (!causes.isEmpty()) return QStringLiteral("\n原因（其中任一项）：\n    ") + causes.join(QStringLiteral("\n    "));
    // With no nameable cause, the inputs behind the faulty quantity are listed. If none of those
    // is known either, a general request to check the input remains.
    QString lines;
    for (const std::string& name : failure.inputs)
        if (const karvelo::InputSpec* in = karvelo::FindInput(name)) {
            lines += QStringLiteral("\n    ") + QString::fromUtf8(in->caption.data(), qsizetype(in->caption.size()));
            if (!in->symbol.empty())
                lines += QLatin1Char(' ') + QString::fromUtf8(in->symbol.data(), qsizetype(in->symbol.size()));
        }
    return lines.isEmpty() ? QStringLiteral("\n请检查输入数据。") : QStringLiteral("\n请检查以下输入数据：") + lines;
}

// "计算 ψ 时除数为零，计算中止。": what stopped, in the command line's words.
static QString Stopped(const karvelo::Said& what) {
    return QString::fromStdString(what.chinese) + QStringLiteral("，计算中止。");
}

QString FailureMessage(const karvelo::CalcFailure& failure) {
    switch (failure.kind) {
    case karvelo::ErrorKind::DivisionByZero:
    case karvelo::ErrorKind::InvalidOperation:
    case karvelo::ErrorKind::Overflow:
        return Stopped(karvelo::FailureSaid(failure.kind, failure.quantity)) + InputsToCheck(failure);
    case karvelo::ErrorKind::Io: {
        const QString reason = ReasonText(failure.systemError, failure.detail);
        // The reason line is left out when ReasonText returns nothing.
        return Stopped(karvelo::FailureSaid(failure.kind, failure.quantity)) +
               (reason.isEmpty() ? QString() : QStringLiteral("\n原因：") + reason);
    }
    // None, and any kind not listed, falls through to the message the failure carries.
    case karvelo::ErrorKind::None:
        break;
    }
    return QString::fromStdString(failure.message);
}

QString ErrorMessage(const std::exception& error) {
    // A CalcError gets the same text as a reported failure.
    if (const auto* calc = dynamic_cast<const karvelo::CalcError*>(&error))
        return FailureMessage(karvelo::CalcFailure::Of(*calc));
    return QStringLiteral("程序出错：%1").arg(QString::fromUtf8(error.what()));
}

void ShowFailure(QWidget* owner, const karvelo::CalcFailure& failure) {
    QMessageBox::critical(owner, QStringLiteral("Karvelo"), FailureMessage(failure));
}

void ShowError(QWidget* owner, const std::exception& error) {
    QMessageBox::critical(owner, QStringLiteral("Karvelo"), ErrorMessage(error));
}

}  // namespace kit
