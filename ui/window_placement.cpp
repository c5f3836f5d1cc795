#include "ui/window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace kit {

namespace {

// The frame assumed until the desktop tells its own: 4 pixels a side and a
// caption bar of 19 above.
const QMargins kAssumedFrame(4, 23, 4, 4);

QMargins FrameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QSize Grown(QSize size, const QMargins& m) { return size + QSize(m.left() + m.right(), m.top() + m.bottom()); }
QSize Shrunk(QSize size, const QMargins& m) { return size - QSize(m.left() + m.right(), m.top() + m.bottom()); }

// Keeps a top-level window where PlaceFramed puts it. A window manager frames
// a window only after it is shown, and tells the frame later still (Qt then
// moves the window, since the client area shifts inside the frame); the
// first move or resize after a showing that finds a frame places the window
// again, frame included. Later moves are the user's.
class FramePlacer : public QObject {
public:
    FramePlacer(QWidget* window, QSize outer) : QObject(window), window_(window), outer_(outer) {
        if (outer_.isValid()) window_->resize(Shrunk(outer_, kAssumedFrame));
        window_->installEventFilter(this);
        Centre();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        switch (event->type()) {
        case QEvent::Show:
            // The window is not yet where the platform puts it; some know
            // their frame once it is, without moving it.
            framed_ = false;
            QTimer::singleShot(0, this, [this] {
                if (!framed_ && window_->isVisible()) Place();
            });
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (!framed_ && window_->isVisible()) Place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Place() {
        const QMargins frame = FrameOf(window_);
        if (frame.isNull()) {  // not framed (yet): the window as it stands is centred
            Centre();
            return;
        }
        framed_ = true;
        if (outer_.isValid() && window_->frameGeometry().size() != outer_)
            window_->resize(Shrunk(outer_, frame));
        Centre();
    }

    void Centre() {
        QScreen* screen = window_->screen();
        if (!screen) return;
        QRect outer(window_->frameGeometry().topLeft(), Grown(window_->size(), FrameOf(window_)));
        outer.moveCenter(screen->availableGeometry().center());
        if (outer.topLeft() != window_->frameGeometry().topLeft()) window_->move(outer.topLeft());
    }

    QWidget* window_;
    QSize outer_;
    bool framed_ = false;
};

}  // namespace

void PlaceFramed(QWidget* window, QSize outer) { new FramePlacer(window, outer); }

// --- modal windows under a window manager -----------------------------------

namespace {

// Window managers that ignore the hints of a dialog frame (openbox) offer to
// minimise a modal window; minimised, it leaves its owner blocked with nothing
// on screen. Every such change is undone as soon as it is seen.
class ModalKeeper : public QObject {
public:
    explicit ModalKeeper(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange) return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || !(window->windowState() & Qt::WindowMinimized)) return false;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return false;  // nothing blocked: a main window may be minimised
        QTimer::singleShot(0, window, [window] { Restore(window); });
        if (modal != window) QTimer::singleShot(0, modal, [modal] { Restore(modal); });
        return false;
    }

private:
    static void Restore(QWidget* window) {
        if (!window->isVisible()) return;
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->showNormal();
        window->raise();
        window->activateWindow();
    }
};

}  // namespace

void KeepModalWindowsOnScreen() { qApp->installEventFilter(new ModalKeeper(qApp)); }  // owned by the application

}  // namespace kit
