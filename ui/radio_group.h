// A captioned group of radio buttons with one selected index.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace kit {

// A captioned frame of radio buttons, one per item; ItemIndex is -1 when none
// is chosen. The keyboard reaches the group at its chosen item only.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(QWidget* parent, const char* name, const QString& caption,
                const QStringList& items, int x, int y, int width, int height);
    int ItemIndex() const;
    void SetItemIndex(int index);

private:
    void KeepOneTabStop();

    QButtonGroup* buttons_;
};

}  // namespace kit
