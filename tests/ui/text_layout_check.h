// Whether every caption of a window can be read: the pixels that each label,
// check box and radio button draws of its text, as it draws them, checked
// against the controls and the other captions around it and against the
// part of the window where it can be seen.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ui_test {

inline QString Describe(const QWidget* w) {
    QString name = w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName();
    if (auto* label = qobject_cast<const QLabel*>(w)) name += " \"" + label->text() + "\"";
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) name += " \"" + button->text() + "\"";
    return name;
}

inline QString Describe(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The pixels that `w` draws in ink (its text, and a check box's mark), in
// `window`'s coordinates: those at least halfway from the background colour
// towards the text colour, so that anti-aliased fringes do not count.
inline QRegion InkOf(QWidget* w, QWidget* window) {
    const QImage picture = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
    QRgb paper = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) paper = it.key(), most = it.value();
    const QRgb text = w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                         w->foregroundRole()).rgb();
    const int threshold = std::max(24, Distance(paper, text) / 2);

    QRegion ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width();) {
            if (Distance(picture.pixel(x, y), paper) < threshold) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < picture.width() && Distance(picture.pixel(x, y), paper) >= threshold) ++x;
            ink += QRect(from, y, x - from, 1);
        }
    return ink.translated(w->mapTo(window, QPoint(0, 0)));
}

// Where a check box or radio button lays out its caption.
inline QRect ButtonTextArea(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto element = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(element, &option, button);
}

inline bool IsAncestorOrSelf(const QWidget* ancestor, const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w == ancestor) return true;
    return false;
}

// An inner part of a compound control (the edit box of a list, the viewport
// of a text box), which the control itself already stands for.
inline bool IsInnerPart(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// Every caption in the visible part of `window` that is cut off, lies under
// a control or runs into another caption, one line each; empty when all of
// them can be read in full.
inline QStringList HiddenText(QWidget* window) {
    QStringList faults;
    QList<std::pair<QWidget*, QRegion>> captions;        // each caption's ink
    QList<std::pair<const QWidget*, QRegion>> controls;  // what each control covers
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || IsInnerPart(w)) continue;
        const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
        auto* label = qobject_cast<QLabel*>(w);
        auto* button = qobject_cast<QAbstractButton*>(w);
        const bool mark = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
        if ((label && !label->text().isEmpty()) || mark) {
            captions.append({w, InkOf(w, window)});
            // The whole caption fits the widget (the picture above cannot show
            // what the widget's own edge cuts off).
            const QString text = label ? label->text() : button->text();
            const QRect area = label ? label->contentsRect() : ButtonTextArea(button);
            const QSize needed = QFontMetrics(w->font()).size(Qt::TextSingleLine, text);
            const int right = area.left() + needed.width();
            if (right > w->width() || needed.height() > w->height())
                faults << Describe(w) + " is cut off by its own edge: needs " + QString::number(right) + "x" +
                              QString::number(needed.height()) + " in " + Describe(area);
        }
        if (label) continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            button || qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QGroupBox*>(w) ||
            qobject_cast<QTabBar*>(w) || qobject_cast<QToolBar*>(w)) {
            controls.append({w, QRegion(place)});
        } else if (auto* frame = qobject_cast<QFrame*>(w)) {
            // A panel or bevel hides only its own lines, unless it fills its inside.
            QRegion lines(place);
            if (!frame->autoFillBackground()) lines -= QRegion(frame->contentsRect().translated(place.topLeft()));
            if (!lines.isEmpty()) controls.append({w, lines});
        }
    }

    for (qsizetype i = 0; i < captions.size(); ++i) {
        const auto& [owner, ink] = captions[i];
        const QRegion visible = owner->visibleRegion().translated(owner->mapTo(window, QPoint(0, 0)));
        if (const QRegion cut = ink - visible; !cut.isEmpty())
            faults << Describe(owner) + " is cut off at " + Describe(cut.boundingRect());
        for (const auto& [control, covered] : controls)
            if (!IsAncestorOrSelf(control, owner))
                if (const QRegion under = ink & covered; !under.isEmpty())
                    faults << Describe(owner) + " is covered by " + Describe(control) + " at " +
                                  Describe(under.boundingRect());
        // Captions keep at least one clear pixel between them.
        QRegion around = ink;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) around += ink.translated(dx, dy);
        for (qsizetype j = i + 1; j < captions.size(); ++j)
            if (const QRegion both = around & captions[j].second; !both.isEmpty())
                faults << Describe(owner) + " runs into " + Describe(captions[j].first) + " at " +
                              Describe(both.boundingRect());
    }
    return faults;
}

}  // namespace ui_test
