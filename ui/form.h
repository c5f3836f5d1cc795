// A window with a default button that Enter presses from a single-line field.
#pragma once

#include <QPushButton>
#include <QWidget>

namespace kit {

// A window whose default button is pressed by Enter when the control with the
// focus does not use the key itself (single-line fields, lists, check boxes).
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    void SetDefaultButton(QPushButton* button);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* default_ = nullptr;
};

}  // namespace kit
