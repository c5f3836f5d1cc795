#include "ui/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <algorithm>

#include "ui/controls.h"

namespace kit {

TRadioGroup::TRadioGroup(QWidget* parent, const char* name, const QString& caption,
                         const QStringList& items, int x, int y, int width, int height)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    setObjectName(QString::fromUtf8(name));
    Place(this, x, y, width, height);
    const int top = 22;
    const int step = items.isEmpty() ? 0 : (height - top - 4) / items.size();
    for (int i = 0; i < items.size(); ++i) {
        auto* button = Place(new QRadioButton(items[i], this), 10, top + i * step, width - 16, step);
        buttons_->addButton(button, i);
    }
    connect(buttons_, &QButtonGroup::buttonToggled, this, &TRadioGroup::KeepOneTabStop);
    KeepOneTabStop();
}

void TRadioGroup::KeepOneTabStop() {
    // Tab enters the group at its chosen item (the first when none is), so
    // that Space there cannot change the choice; the arrow keys move between
    // the items and choose as they go.
    const QList<QAbstractButton*> items = buttons_->buttons();
    const auto chosen = std::find_if(items.begin(), items.end(), [](auto* b) { return b->isChecked(); });
    QAbstractButton* stop = chosen != items.end() ? *chosen : items.value(0);
    for (QAbstractButton* button : items)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

int TRadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = buttons_->checkedButton()) {
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

}  // namespace kit
