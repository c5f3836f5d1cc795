// The print window: a tool bar with a print button, a page spin box and a
// zoom list over an image area with a context menu. It is built at start-up,
// stays hidden and has no function yet.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include "ui/form_kit.h"

class TForm7 : public QWidget {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    QWidget* CoolBar1;
    QToolBar* ToolBar2;
    QToolButton* ToolButton36;
    QSpinBox* SpinEdit4;
    kit::TComboBox* ComboBox1;
    QLabel* ImageM2;
    QMenu* PopupMenu1;
    QAction *N1, *N2, *N3;
};

extern TForm7* Form7;
