// The About window: the program's name, its version and its licence in a
// frame, and an OK button.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QLabel* Label1;  // "Karvelo"
    QLabel* Label2;  // "版本 0.1"
    QLabel* Label3;  // "许可证：GPL-3.0-or-later"
    QPushButton* Button1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

extern TForm8* Form8;
