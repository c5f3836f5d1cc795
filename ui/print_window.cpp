/*
 * Builds the print window's widgets at fixed pixel positions: a bar with a tiled shaded picture,
 * carrying a tool bar with a print button, a page spin box and a zoom list, above a picture label
 * with a three-item context menu. The global Form7 is set by CreateForms and cleared by
 * DestroyForms. The constructor sets up no handlers for the button, the spin box, the list or the
 * menu items.
 */
#include "ui/print_window.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

TForm7* Form7 = nullptr;

namespace {

// The bar's background picture: a soft vertical shade, tiled.
QPixmap BarPicture() {
    // The tile is exactly as tall as the 25 px bar, so the shade runs once from top to bottom, and
    // the 16 px width repeats across the bar.
    QPixmap picture(16, 25);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, 0, 25);
    shade.setColorAt(0, QColor(250, 250, 252));
    shade.setColorAt(1, QColor(214, 219, 229));
    painter.fillRect(picture.rect(), shade);
    return picture;
}

}  // namespace

TForm7::TForm7(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form7");
    setWindowTitle("打印");
    setFont(kit::Font(kit::kSong, 13));
    resize(828, 563);
    // Closing this window only hides it, so the event loop keeps running; the loop ends only when
    // the main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);

    CoolBar1 = kit::Place(new QWidget(this), 0, 0, 828, 25);
    CoolBar1->setObjectName("CoolBar1");
    QPalette picture = CoolBar1->palette();
    picture.setBrush(QPalette::Window, QBrush(BarPicture()));
    CoolBar1->setPalette(picture);
    // A child widget paints its palette's Window brush only with auto-fill on, so without this
    // line the bar picture would not show.
    CoolBar1->setAutoFillBackground(true);

    ToolBar2 = new QToolBar(CoolBar1);
    ToolBar2->setObjectName("ToolBar2");
    ToolBar2->setMovable(false);
    ToolBar2->setFloatable(false);
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar2->setIconSize(QSize(33, 21));
    // A transparent tool bar lets the bar picture show through behind the buttons.
    ToolBar2->setStyleSheet("QToolBar { background: transparent; border: none; spacing: 0px; }");

    ToolButton36 = new QToolButton(ToolBar2);
    ToolButton36->setObjectName("ToolButton36");
    ToolButton36->setText("打印");
    ToolButton36->setAutoRaise(true);  // flat
    ToolButton36->setMinimumSize(33, 21);
    ToolBar2->addWidget(ToolButton36);

    SpinEdit4 = new QSpinBox(ToolBar2);
    SpinEdit4->setObjectName("SpinEdit4");
    SpinEdit4->setRange(1, 50);
    SpinEdit4->setValue(17);
    SpinEdit4->setFixedWidth(51);
    ToolBar2->addWidget(SpinEdit4);

    ComboBox1 = new kit::TComboBox(ToolBar2, "ComboBox1",
                                   {"10", "20", "50", "100", "150", "200", "300", "400"}, 0, 0, 58);
    // The edit shows "100", which is one of the listed values.
    ComboBox1->setEditText("100");
    ComboBox1->setFixedWidth(58);
    ToolBar2->addWidget(ComboBox1);
    // The bar's style sheet gives its controls the application's font; they
    // take the window's, like every other control.
    for (QWidget* control : {static_cast<QWidget*>(ToolButton36), static_cast<QWidget*>(SpinEdit4),
                             static_cast<QWidget*>(ComboBox1)})
        control->setFont(font());
    ToolBar2->adjustSize();
    // The tool bar is as wide as its controls need and exactly as tall as the 25 px bar.
    ToolBar2->setGeometry(0, 0, ToolBar2->sizeHint().width(), 25);

    // A window-sized picture area larger than the window: no scroll bars, the
    // rest is cut off.
    ImageM2 = kit::Place(new QLabel(this), -1, 25, 1279, 981);
    ImageM2->setObjectName("ImageM2");
    ImageM2->setAlignment(Qt::AlignCenter);
    // A loaded picture is stretched to fill the whole 1279 by 981 label, whatever its own size.
    ImageM2->setScaledContents(true);
    ImageM2->setCursor(Qt::CrossCursor);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    N1 = PopupMenu1->addAction("平移");
    N2 = PopupMenu1->addAction("缩放");
    N3 = PopupMenu1->addAction("复原");
    N1->setObjectName("N1");
    N2->setObjectName("N2");
    N3->setObjectName("N3");
    ImageM2->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the click point in the label's own coordinates, and popup needs screen
    // coordinates.
    connect(ImageM2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(ImageM2->mapToGlobal(at)); });

    // Centring comes last, once the window's final size is set.
    kit::PlaceFramed(this);
}
