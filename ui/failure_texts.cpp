#include "ui/failure_texts.h"

#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <locale.h>

#include "calc/arith.h"
#include "calc/input_catalogue.h"
#include "ui/form_kit.h"

namespace kit {

QString ReasonText(int systemError, const std::string& detail) {
#ifndef _WIN32
    if (systemError != 0) {
        // The C library's messages in Chinese, whatever the locale the window runs in.
        static const locale_t chinese = newlocale(LC_ALL_MASK, "zh_CN.UTF-8", locale_t(nullptr));
        if (chinese) {
            const QString text = QString::fromUtf8(strerror_l(systemError, chinese));
            const bool translated = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7F; });
            if (translated) return text;
        }
        switch (systemError) {  // where the system has no Chinese text
        case ENOENT: return QStringLiteral("没有那个文件或目录");
        case EACCES:
        case EPERM: return QStringLiteral("权限不够");
        case EISDIR: return QStringLiteral("是一个目录");
        case ENOTDIR: return QStringLiteral("不是目录");
        case ENOSPC: return QStringLiteral("设备上没有空间");
        case EROFS: return QStringLiteral("只读文件系统");
        case EFBIG: return QStringLiteral("文件过大");
        default: return QStringLiteral("系统错误 %1").arg(systemError);
        }
    }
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
    if (causes.size() == 1) return QStringLiteral("\n原因：") + causes.first();
    if (!causes.isEmpty()) return QStringLiteral("\n原因（其中任一项）：\n    ") + causes.join(QStringLiteral("\n    "));
    QString lines;
    for (const std::string& name : failure.inputs)
        if (const karvelo::InputSpec* in = karvelo::FindInput(name)) {
            lines += QStringLiteral("\n    ") + QString::fromUtf8(in->caption.data(), qsizetype(in->caption.size()));
            if (!in->symbol.empty())
                lines += QLatin1Char(' ') + QString::fromUtf8(in->symbol.data(), qsizetype(in->symbol.size()));
        }
    return lines.isEmpty() ? QStringLiteral("\n请检查输入数据。") : QStringLiteral("\n请检查以下输入数据：") + lines;
}

QString FailureMessage(const karvelo::CalcFailure& failure) {
    const QString quantity = QString::fromStdString(failure.quantity);
    switch (failure.kind) {
    case karvelo::ErrorKind::DivisionByZero:
        return QStringLiteral("计算 %1 时除数为零，计算中止。").arg(quantity) + InputsToCheck(failure);
    case karvelo::ErrorKind::InvalidOperation:
        return QStringLiteral("计算 %1 时出现无效运算（如 0/0，或取整超出整数范围），计算中止。").arg(quantity) +
               InputsToCheck(failure);
    case karvelo::ErrorKind::Overflow:
        return QStringLiteral("计算 %1 时数值溢出，计算中止。").arg(quantity) + InputsToCheck(failure);
    case karvelo::ErrorKind::Io: {
        const QString reason = ReasonText(failure.systemError, failure.detail);
        return QStringLiteral("报告文件“%1”无法写入或读取，计算中止。").arg(quantity) +
               (reason.isEmpty() ? QString() : QStringLiteral("\n原因：") + reason);
    }
    case karvelo::ErrorKind::None:
        break;
    }
    return QString::fromStdString(failure.message);
}

QString ErrorMessage(const std::exception& error) {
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
