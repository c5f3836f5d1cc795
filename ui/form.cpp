#include "ui/form.h"

#include <QKeyEvent>

namespace kit {

Form::Form(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void Form::SetDefaultButton(QPushButton* button) {
    default_ = button;
    button->setDefault(true);
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Single-line fields, lists and check boxes leave Enter unhandled, so it
    // arrives here; a multi-line text box and a focused button keep it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && default_ && default_->isVisible() && default_->isEnabled()) {
        event->accept();
        default_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kit
